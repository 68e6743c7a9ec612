// Every request of the game thread that waits for an answer gets it from the main window
// (or its map window), also where the window that will show the request is not built yet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <atomic>
#include <functional>
#include <thread>

#include "framework/swThread.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/services/QMRCThreadRequests.h"
#include "game/rules/turn/QMRCPhaseWindows.h"
#include "game/rules/services/QMRCWindowServices.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowServices.h"
#include "game/uikit/QMRCMessageIds.h"
#include "shell_fixture.h"

namespace {

// Where the request carries its event; HeldRequest: the game thread's own request, which
// the window claims from the game windows and holds while it answers.
enum Carrier { InWParam, InLParam, PendingUi, Progress, MapResetSlot, MapRequestSlot, DeployHandshake, HeldRequest };

using Ask = std::function<void(QMRCGameWindows&, const std::atomic<bool>&)>;

struct Request {
    const char* name;
    UINT message;
    bool toMap;
    Carrier carrier;
    int prompt;  // the answer to the dialog or box the request shows; 0: none
    Ask ask;     // a held request: the game thread's call that posts it and waits
};

void AskFill(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    QMRCFillRequest request;
    AskFillWindow(windows, request, stop);
}
void AskSupply(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    SupplyRequest request;
    AskSupplyWindow(windows, request, stop);
}
void AskLevelChange(QMRCGameWindows& windows, const std::atomic<bool>& stop) {
    PostLevelChange(windows, QMRCLevelChangeRequest{1, 0, 0, 3, 3}, stop);
}
void AskThinkClose(QMRCGameWindows& windows, const std::atomic<bool>& stop) { PostThinkClose(windows, true, stop); }

const Request kRequests[] = {
    {"income window", QMRCMainMsg::IncomeWindow, false, PendingUi, IDOK},
    {"progress window closes", QMRCMainMsg::CloseThinkProgress, false, HeldRequest, 0, AskThinkClose},
    {"progress", QMRCMainMsg::ThinkProgress, false, Progress, 0},
    {"fill window", QMRCMainMsg::FillWindow, false, HeldRequest, IDOK, AskFill},
    {"supply window", QMRCMainMsg::SupplyWindow, false, HeldRequest, IDOK, AskSupply},
    {"deployment", QMRCMainMsg::OpenDeployment, false, DeployHandshake, 0},
    {"phase announcement", QMRCMainMsg::PhaseAnnouncement, false, HeldRequest, IDOK, PostPhaseAnnouncement},
    {"game end", QMRCMainMsg::GameEnd, false, PendingUi, IDOK},
    {"map view ready", MapReset, true, MapResetSlot, 0},
    {"map shows a hex", MapShowHex, true, MapRequestSlot, 0},
    {"map centres a hex", MapCentreHex, true, MapRequestSlot, 0},
    {"map refresh", MapRefresh, true, InLParam, 0},
    {"level change", MapLevelChange, true, HeldRequest, 0, AskLevelChange},
};

class RequestEventsTest : public ShellTest {
protected:
    // The game thread's game-end request with a follow-up map, answered by the window; true
    // when the window let the thread go on.
    bool EndTheGame() {
        swCEvent event(false);
        main->GameWindows().pendingUiEvent = &event;
        prompts.Push(IDOK);
        main->Starter().Host().Turn().nextMapIndex = 5;  // a follow-up map: the thread goes on
        PostMessageA(mainHwnd, QMRCMainMsg::GameEnd, 0, 0);
        return PumpUntil([&] { return WaitForSingleObject(event.handle, 0) == WAIT_OBJECT_0; });
    }
    bool CloseAfterTheEnd() {
        main->Starter().Host().Turn().nextMapIndex = -1;
        prompts.Push(IDNO);  // the save question when closing
        return CloseAndWait();
    }
};

TEST_F(RequestEventsTest, EveryRequestWithAnEventHasItSet) {
    OpenMainWindow();
    LoadScenario();
    QMRCGameWindows& windows = main->GameWindows();
    ASSERT_NE(nullptr, windows.mapWindow);
    for (const Request& r : kRequests) {
        if (r.carrier == HeldRequest) {
            if (r.prompt) prompts.Push(r.prompt);
            std::atomic<bool> stop{false}, answered{false};
            std::thread gameThread([&] {
                r.ask(windows, stop);
                answered = true;
            });
            EXPECT_TRUE(PumpUntil([&] { return answered.load(); })) << r.name;
            stop = true;
            gameThread.join();
            EXPECT_EQ(0u, prompts.Pending()) << r.name;
            continue;
        }
        std::unique_ptr<swCEvent> event(new swCEvent(false));
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        switch (r.carrier) {
        case InWParam: wParam = reinterpret_cast<WPARAM>(event.get()); break;
        case InLParam: lParam = reinterpret_cast<LPARAM>(event.get()); break;
        case PendingUi: windows.pendingUiEvent = event.get(); break;
        case Progress: windows.progressEvent = event.get(); break;
        case MapResetSlot: windows.mapResetEvent = event.get(); break;
        case MapRequestSlot: windows.mapRequestEvent = event.get(); break;
        case DeployHandshake:
            WaitForSingleObject(state->campaignDeploy.event->handle, 0);
            break;
        case HeldRequest: break;
        }
        if (r.prompt) prompts.Push(r.prompt);
        HWND target = r.toMap ? windows.mapWindow : windows.mainWindow;
        ASSERT_TRUE(PostMessageA(target, r.message, wParam, lParam)) << r.name;
        HANDLE handle = r.carrier == DeployHandshake ? state->campaignDeploy.event->handle : event->handle;
        if (r.carrier == DeployHandshake) {
            // The deployment window opens and waits for the user; its start button answers.
            HWND deploy = nullptr;
            EXPECT_TRUE(PumpUntil([&] {
                deploy = FindWindowExA(windows.mainWindow, nullptr, "QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAME", nullptr);
                return deploy != nullptr;
            }, 5000)) << "the deployment window opens";
            EXPECT_NE(WAIT_OBJECT_0, WaitForSingleObject(handle, 0)) << "the thread waits for the user";
            if (deploy) SendMessageA(deploy, WM_COMMAND, MAKEWPARAM(1020, BN_CLICKED), 0);
        }
        EXPECT_TRUE(PumpUntil([&] { return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0; })) << r.name;
        EXPECT_EQ(0u, prompts.Pending()) << r.name;
        windows.pendingUiEvent = windows.progressEvent = windows.mapResetEvent = windows.mapRequestEvent = nullptr;
    }
    EXPECT_EQ(1, state->campaignDeploy.answer);
    std::string autosave = GameFolder() + "save\\autosave\\gameend." + state->GetSaveExtension();
    DeleteFileA(autosave.c_str());
}

TEST_F(RequestEventsTest, ProductionQuestionWritesTheButtonIntoItsAnswer) {
    OpenMainWindow();
    QMRCGameWindows& windows = main->GameWindows();
    for (int button : {IDYES, IDNO}) {
        prompts.Push(button);
        std::atomic<bool> stop{false}, answered{false};
        QMRCProductionAnswer answer = QMRCProductionAnswer::Stopped;
        std::thread gameThread([&] {
            answer = PostProductionQuestion(windows, stop);
            answered = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return answered.load(); }));
        stop = true;
        gameThread.join();
        EXPECT_EQ(button == IDYES ? QMRCProductionAnswer::ByUser : QMRCProductionAnswer::ByComputer, answer);
        EXPECT_EQ("部隊の生産指示を行いますか？", prompts.Prompts().back().text);
    }
}

TEST_F(RequestEventsTest, GameEndWritesTheAutomaticSave) {
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    std::string autosave = GameFolder() + "save\\autosave\\gameend." + state->GetSaveExtension();
    DeleteFileA(autosave.c_str());
    // The thread stands parked for the user, so the window may save as the game end does.
    EXPECT_TRUE(EndTheGame());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(autosave.c_str())) << autosave;
    DeleteFileA(autosave.c_str());
    EXPECT_TRUE(CloseAfterTheEnd());
}

TEST_F(RequestEventsTest, TheGameEndTakesTheMapAndTheToolWindowButKeepsTheToolSetting) {
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    auto* map = dynamic_cast<QMRCMapWindow*>(main->mapWindow);
    ASSERT_NE(nullptr, map);
    ASSERT_TRUE(PumpUntil([&] { return map->IsViewReady() && main->toolWindow != nullptr; }));
    ASSERT_TRUE(state->options.showTool);
    EXPECT_TRUE(EndTheGame());
    // The ended game's map is no longer shown, nor a tool window acting on it; the user's
    // choice to have the tool window stays for the next game.
    EXPECT_FALSE(map->IsViewReady());
    EXPECT_EQ(nullptr, main->toolWindow);
    EXPECT_TRUE(state->options.showTool);
    EXPECT_TRUE(CloseAfterTheEnd());
}

}  // namespace

namespace {

TEST_F(RequestEventsTest, AnErrorOfTheGameThreadIsShownByTheWindow) {
    OpenMainWindow();
    const char text[] = "自動保存に失敗しました。";
    char* copy = new char[sizeof text];
    std::memcpy(copy, text, sizeof text);
    prompts.Push(IDOK);
    PostMessageA(mainHwnd, QMRCMainMsg::ShowError, 0, reinterpret_cast<LPARAM>(copy));
    EXPECT_TRUE(PumpUntil([&] { return prompts.Pending() == 0; }));
    ASSERT_FALSE(prompts.Prompts().empty());
    EXPECT_EQ(text, prompts.Prompts().back().text);
}

}  // namespace

namespace {

TEST_F(RequestEventsTest, TheGameCallsTheMainWindowsServicesAlsoAfterAReset) {
    OpenMainWindow();
    // The map window answers its effects and passes every other call on to the main window.
    QMRCWindowServices* services = &main->Starter().WindowServices();
    ASSERT_NE(nullptr, dynamic_cast<QMRCMapWindowServices*>(services));
    main->Starter().ResetForNewGame();
    EXPECT_EQ(services, &main->Starter().WindowServices());
    // The thread's error report reaches the player through the window thread.
    prompts.Push(IDOK);
    services->ReportError("自動保存に失敗しました。");
    EXPECT_TRUE(PumpUntil([&] { return prompts.Pending() == 0; }));
    // A command's refreshes mark the game changed, so leaving asks again.
    EXPECT_FALSE(main->IsGameSaved());
    services->PostCommandRefreshes(false, false);
    EXPECT_FALSE(main->IsGameSaved());
    EXPECT_FALSE(services->IsChimePlaying());  // no sound device: never waits for a chime
}

}  // namespace
