#include "game/rules/services/QMRCThreadRequests.h"

#include "framework/swThread.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "gamedata/QMRCHandshake.h"

void PostRestartDisplays(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    PublishPostAndWait(windows.mapResetEvent, [&windows] {
        windows.PostMain(MainReopenInfoWindows);
        windows.PostMain(MainStopMusic);
        windows.PostMain(MainRestartDisplays);
        bool posted = windows.PostMap(MapReset);
        windows.PostPanel(PanelRestart);
        windows.PostMain(MainGameStarted);
        return posted;
    }, stop);
}

void PostPhaseAnnouncement(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    swCEvent* event = new swCEvent(false);
    if (!windows.PostMain(MainPhaseAnnouncement, reinterpret_cast<WPARAM>(event), 0)) {
        delete event;
        return;
    }
    // A stop leaves the request in the window's queue; its event must outlive it.
    if (WaitAnswered(*event, stop)) delete event;
}

void PostIncomeWindow(QMRCGameWindows& windows, int income, const std::atomic<bool>& stop) {
    windows.incomeValue = income;
    PublishPostAndWait(windows.pendingUiEvent, [&windows] { return windows.PostMain(MainIncomeWindow); }, stop);
}

void PostGameEnd(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    PublishPostAndWait(windows.pendingUiEvent, [&windows] { return windows.PostMain(MainGameEnd); }, stop);
}

QMRCProductionAnswer PostProductionQuestion(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    // The window fills the record in: on a stop it must outlive the request.
    QMRCHandshake* question = new QMRCHandshake;
    question->event = new swCEvent(false);
    const bool posted = windows.PostMain(MainProductionQuestion, reinterpret_cast<WPARAM>(question), 0);
    if (posted && !WaitAnswered(*question->event, stop)) return QMRCProductionAnswer::Stopped;
    const int answer = question->answer;
    delete question->event;
    delete question;
    return answer == IDYES ? QMRCProductionAnswer::ByUser : QMRCProductionAnswer::ByComputer;
}

void PostCentreMap(QMRCGameWindows& windows, HexPos hex, const std::atomic<bool>& stop) {
    PublishPostAndWait(windows.mapRequestEvent, [&] {
        return windows.PostMap(MapCentreHex, static_cast<WPARAM>(hex.column), static_cast<LPARAM>(hex.row));
    }, stop);
}

void PostThinkOpen(QMRCGameWindows& windows) { windows.PostMain(MainThinkOpen, 1, 0); }

void PostThinkStep(QMRCGameWindows& windows, int percent, bool wait, const std::atomic<bool>& stop) {
    if (!wait) {
        // Nobody waits: a step still waiting for its acknowledgement is let go.
        windows.progressEvent.store(nullptr);
        windows.PostMain(MainThinkProgress, static_cast<WPARAM>(percent), 0);
        return;
    }
    PublishPostAndWait(windows.progressEvent,
                       [&] { return windows.PostMain(MainThinkProgress, static_cast<WPARAM>(percent), 0); },
                       stop);
}

void PostThinkClose(QMRCGameWindows& windows, bool wait, const std::atomic<bool>& stop) {
    if (!wait) {
        windows.PostMain(MainThinkClose, 0, 0);
        return;
    }
    swCEvent* done = new swCEvent(false);
    if (!windows.PostMain(MainThinkClose, reinterpret_cast<WPARAM>(done), 0)) {
        delete done;  // nobody will answer
        return;
    }
    // The event travels in the message: after a stop it is left to the window.
    if (WaitAnswered(*done, stop)) delete done;
}

void PostShowHex(QMRCGameWindows& windows, HexPos hex, const std::atomic<bool>& stop) {
    PublishPostAndWait(windows.mapRequestEvent, [&] {
        return windows.PostMap(MapShowHex, QMRCGameWindows::PackHex(hex.column, hex.row));
    }, stop);
}
