#include "game/rules/services/QMRCThreadRequests.h"

#include "game/rules/services/QMRCGameWindows.h"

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
    QMRCNoRecord seen;
    windows.phaseAnnouncement.Ask(seen, [&windows] { return windows.PostMain(MainPhaseAnnouncement); }, stop);
}

void PostIncomeWindow(QMRCGameWindows& windows, int income, const std::atomic<bool>& stop) {
    windows.incomeValue = income;
    PublishPostAndWait(windows.pendingUiEvent, [&windows] { return windows.PostMain(MainIncomeWindow); }, stop);
}

void PostGameEnd(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    PublishPostAndWait(windows.pendingUiEvent, [&windows] { return windows.PostMain(MainGameEnd); }, stop);
}

QMRCProductionAnswer PostProductionQuestion(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    int answer = IDNO;
    bool posted = false;
    const bool answered = windows.productionQuestion.Ask(answer, [&] {
        posted = windows.PostMain(MainProductionQuestion);
        return posted;
    }, stop);
    if (posted && !answered) return QMRCProductionAnswer::Stopped;
    // Nobody to ask: the computer produces.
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
    QMRCNoRecord closed;
    windows.thinkClose.Ask(closed, [&windows] { return windows.PostMain(MainThinkClose); }, stop);
}

void PostLevelChange(QMRCGameWindows& windows, const QMRCLevelChangeRequest& change, const std::atomic<bool>& stop) {
    QMRCLevelChangeRequest shown = change;
    windows.levelChange.Ask(shown, [&windows] { return windows.PostMap(MapLevelChange); }, stop);
}

void PostMapRefresh(QMRCGameWindows& windows, const std::atomic<bool>* stop) {
    if (!stop) {
        windows.PostMap(MapRefresh, 0, 0);
        return;
    }
    PublishPostAndWait(windows.mapRequestEvent, [&] { return windows.PostMap(MapRefresh, kMapRefreshAcknowledged, 0); },
                       *stop);
}

void PostShowHex(QMRCGameWindows& windows, HexPos hex, const std::atomic<bool>& stop) {
    PublishPostAndWait(windows.mapRequestEvent, [&] {
        return windows.PostMap(MapShowHex, QMRCGameWindows::PackHex(hex.column, hex.row));
    }, stop);
}
