// The auto-move set window: which buttons apply in which state of the game, what the name
// and count fields show, and the round trip of its buttons through the main window's
// requests into the game's selection (start, destination, cancel, close during a selection).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "action_fixture.h"
#include "game/ai/automove/QMRCAutoMoveSetRequests.h"
#include "game/ai/automove/QMRCAutoMoveSetWindow.h"
#include "game/uikit/QMRCMessageIds.h"

namespace {

const int kTank = 191;
using W = QMRCAutoMoveSetWindow;

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A main window that only answers the auto-move window's requests and records what else
// reaches it.
class StandInMainWindow : public swCWindow {
public:
    explicit StandInMainWindow(QMRCAutoMoveSetRequests* requests) : swCWindow("AiAutoMoveMain"), requests_(requests) {
        style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        x = y = 0;
        width = 640;
        height = 400;
    }
    int OnMessage(swCMessage& m) override {
        if (m.msg >= WM_USER) received.push_back(m.msg);
        if (requests_ && requests_->Handle(this, m.msg, m.wParam, m.lParam)) return 1;
        return 0;
    }
    std::vector<UINT> received;

private:
    QMRCAutoMoveSetRequests* requests_;
};

class FixedFacts : public QMRCAutoMoveFactSource {
public:
    QMRCAutoMoveFacts AutoMoveFacts() const override { return facts; }
    QMRCAutoMoveFacts facts;
};

class RecordingPeers : public QMRCAutoMoveSetPeers {
public:
    explicit RecordingPeers(QMRCGameStateThreadHost* host) : host_(host) {}
    QMRCGameStateThreadHost* RunningGame() override { return host_; }
    void StartMapRoute() override { ++routesStarted; }
    void FinishMapRoute(WPARAM flag, LPARAM value) override { finished.push_back({flag, value}); }
    void CancelMapRoute() override { ++routesCancelled; }
    void EnablePhaseEnds(bool enabled) override { phaseEnds.push_back(enabled); }
    int routesStarted = 0, routesCancelled = 0;
    std::vector<std::pair<WPARAM, LPARAM>> finished;
    std::vector<bool> phaseEnds;

private:
    QMRCGameStateThreadHost* host_;
};

// The window alone, over facts the test sets.
class AutoMoveSetButtons : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        main.reset(new StandInMainWindow(nullptr));
        ASSERT_TRUE(main->Create());
        window = new W(main.get(), *state, source);
        ASSERT_TRUE(window->Create());
    }
    void TearDown() override {
        if (window && IsWindow(window->hwnd)) DestroyWindow(window->hwnd);  // deletes itself
        if (main && main->hwnd) {
            DestroyWindow(main->hwnd);
            main.release();
        }
        Pump();
        LoadedGameTest::TearDown();
    }
    void Refresh(const QMRCAutoMoveFacts& facts, UINT message = AutoMoveSetRefresh) {
        source.facts = facts;
        SendMessageA(window->hwnd, message, 0, 0);
    }
    // The enabled buttons as a string: S(elect), D(estination), C(onfirm), R(un), X cancel;
    // a held-down button in lower case.
    std::string Buttons() const {
        std::string shown;
        const std::pair<int, char> ids[] = {{W::SelectButton, 'S'}, {W::DestinationButton, 'D'},
                                            {W::ConfirmButton, 'C'}, {W::RunButton, 'R'}, {W::CancelButton, 'X'}};
        for (const auto& id : ids) {
            if (window->IsButtonEnabled(id.first)) shown += id.second;
            if (window->IsButtonHeld(id.first)) shown += static_cast<char>(id.second - 'A' + 'a');
        }
        return shown;
    }
    FixedFacts source;
    std::unique_ptr<StandInMainWindow> main;
    W* window = nullptr;
};

QMRCAutoMoveFacts Facts(bool action, bool waiting, bool busy, bool selecting, int step, int count, bool pending) {
    QMRCAutoMoveFacts f;
    f.actionPhase = action;
    f.waitingForUser = waiting;
    f.mapBusy = busy;
    f.selecting = selecting;
    f.step = step;
    f.count = count;
    f.firstName = count ? "第1戦車中隊" : "";
    f.pending = pending;
    return f;
}

TEST_F(AutoMoveSetButtons, RefreshShowsTheButtonsOfTheGamesState) {
    struct Case {
        const char* what;
        QMRCAutoMoveFacts facts;
        const char* buttons;
    };
    const Case cases[] = {
        {"idle in the user's action phase", Facts(true, true, false, false, 0, 0, false), "S"},
        {"idle with auto-moves pending", Facts(true, true, false, false, 0, 0, true), "SR"},
        {"outside the action phase", Facts(false, true, false, false, 0, 0, true), ""},
        {"while the game thread does not wait", Facts(true, false, false, false, 0, 0, true), "R"},
        {"while a map command is busy", Facts(true, true, true, false, 0, 0, true), ""},
        {"picking troops, none yet", Facts(true, true, false, true, 0, 0, true), "sX"},
        // Going on is enabled only by the refresh that tells of a picked troop.
        {"picking troops, two picked", Facts(true, true, false, true, 0, 2, true), "sX"},
        {"choosing the destination", Facts(true, true, true, true, 1, 2, false), "dCX"},
    };
    for (const Case& c : cases) {
        Refresh(c.facts);
        EXPECT_EQ(c.buttons, Buttons()) << c.what;
    }
}

TEST_F(AutoMoveSetButtons, IdleRefreshFollowsTheTurnAndDisableTurnsEverythingOff) {
    Refresh(Facts(false, false, false, false, 0, 0, false));
    Refresh(Facts(true, true, false, false, 0, 0, true), AutoMoveSetIdle);
    EXPECT_EQ("SR", Buttons());
    SendMessageA(window->hwnd, AutoMoveSetDisable, 0, 0);
    EXPECT_EQ("", Buttons());
}

TEST_F(AutoMoveSetButtons, NameAndCountShowTheFirstPickedTroop) {
    Refresh(Facts(true, true, false, true, 0, 0, false));
    EXPECT_EQ("", window->ShownName());
    EXPECT_EQ("  0", window->ShownCount()) << "right-aligned in three places";
    Refresh(Facts(true, true, false, true, 0, 12, false), AutoMoveSetTroopAdded);
    EXPECT_EQ("第1戦車中隊", window->ShownName());
    EXPECT_EQ(" 12", window->ShownCount());
    EXPECT_TRUE(window->IsButtonEnabled(W::DestinationButton)) << "a picked troop lets the user go on";
}

TEST_F(AutoMoveSetButtons, PressesThatNoLongerApplyPostNothing) {
    struct Case {
        int button;
        UINT request;
        QMRCAutoMoveFacts atPress;
        bool posted;
    };
    const Case cases[] = {
        {W::SelectButton, QMRCMainMsg::AutoMoveSelect, Facts(true, true, false, false, 0, 0, true), true},
        {W::SelectButton, QMRCMainMsg::AutoMoveSelect, Facts(true, false, false, false, 0, 0, true), false},
        {W::SelectButton, QMRCMainMsg::AutoMoveSelect, Facts(false, true, false, false, 0, 0, true), false},
        {W::RunButton, QMRCMainMsg::RunAutoMoves, Facts(true, true, false, false, 0, 0, true), true},
        {W::RunButton, QMRCMainMsg::RunAutoMoves, Facts(true, false, false, false, 0, 0, true), false},
        {W::RunButton, QMRCMainMsg::RunAutoMoves, Facts(false, true, false, false, 0, 0, true), false},
        {W::CancelButton, QMRCMainMsg::AutoMoveClear, Facts(true, true, false, true, 0, 0, true), true},
    };
    for (const Case& c : cases) {
        Refresh(Facts(true, true, false, false, 0, 0, true));
        source.facts = c.atPress;  // the game moved on after the last refresh
        main->received.clear();
        SendMessageA(window->hwnd, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
        // Read before pumping: the window's idle timer may look at the game again later.
        if (c.button == W::RunButton) {
            EXPECT_FALSE(window->IsButtonEnabled(W::RunButton)) << "disabled at once";
        }
        Pump();
        const bool posted = std::find(main->received.begin(), main->received.end(), c.request) != main->received.end();
        EXPECT_EQ(c.posted, posted) << c.button << " waiting " << c.atPress.waitingForUser;
    }
}

// The window and the main window's requests over a running game.
class AutoMoveSetRequests : public AiActionTest {
protected:
    void SetUp() override {
        AiActionTest::SetUp();
        state->gameRunning = true;
        state->waitingForUser = true;
        peers.reset(new RecordingPeers(host.get()));
        requests.reset(new QMRCAutoMoveSetRequests(*state, *peers));
        main.reset(new StandInMainWindow(requests.get()));
        ASSERT_TRUE(main->Create());
        requests->Toggle(main.get());
        ASSERT_TRUE(requests->IsOpen());
    }
    void TearDown() override {
        requests->Close();
        if (main && main->hwnd) {
            DestroyWindow(main->hwnd);
            main.release();
        }
        Pump();
        requests.reset();
        peers.reset();
        state->waitingForUser = false;
        state->gameRunning = false;
        AiActionTest::TearDown();
    }
    void Press(int button) {
        SendMessageA(requests->Window()->hwnd, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        Pump();
    }
    const QMRCCommandState& Command() { return host->Commands().State(); }

    std::unique_ptr<RecordingPeers> peers;
    std::unique_ptr<QMRCAutoMoveSetRequests> requests;
    std::unique_ptr<StandInMainWindow> main;
};

TEST_F(AutoMoveSetRequests, SelectPickDestinationAndCancelChangeTheGamesSelection) {
    const int first = AddTroop(0, kTank, 3, 3, 4);
    const int second = AddTroop(0, kTank, 5, 3, 4);
    std::strcpy(state->GetTroop(0, first)->name, "先頭の戦車");
    W* window = requests->Window();
    ASSERT_TRUE(window->IsButtonEnabled(W::SelectButton));

    Press(W::SelectButton);
    EXPECT_EQ(1, Command().autoMoveSelectionMode);
    EXPECT_EQ(0, Command().autoMoveStep);
    EXPECT_EQ(std::vector<bool>{false}, peers->phaseEnds) << "no phase end while troops are picked";
    EXPECT_TRUE(window->IsButtonHeld(W::SelectButton));
    EXPECT_TRUE(window->IsButtonEnabled(W::CancelButton));

    Press(W::DestinationButton);  // nobody picked yet: nothing to route
    EXPECT_EQ(0, Command().autoMoveStep);
    EXPECT_EQ(0, peers->routesStarted);

    host->Commands().Selection().AddTroopSelection(0, first);
    host->Commands().Selection().AddTroopSelection(0, second);
    requests->PostTroopAdded();
    Pump();
    EXPECT_EQ("先頭の戦車", window->ShownName());
    EXPECT_EQ("  2", window->ShownCount());

    Press(W::DestinationButton);
    EXPECT_EQ(1, Command().autoMoveStep);
    EXPECT_EQ(1, peers->routesStarted);
    EXPECT_TRUE(window->IsButtonHeld(W::DestinationButton));
    EXPECT_TRUE(window->IsButtonEnabled(W::ConfirmButton));

    Press(W::CancelButton);
    EXPECT_EQ(0, Command().autoMoveSelectionMode);
    EXPECT_EQ(0, Command().autoMoveStep);
    EXPECT_TRUE(Command().selection.empty());
    EXPECT_EQ(1, peers->routesCancelled);
    EXPECT_EQ((std::vector<bool>{false, true}), peers->phaseEnds);
    EXPECT_EQ("", window->ShownName());
    EXPECT_EQ("  0", window->ShownCount());
    EXPECT_TRUE(window->IsButtonEnabled(W::SelectButton));
}

// The game thread's turn and phase refresh (the main window relays it as WM_USER + 107)
// turns a selection's buttons into the idle ones of the new phase.
TEST_F(AutoMoveSetRequests, TheGameThreadsPhaseRefreshShowsTheIdleButtons) {
    const int first = AddTroop(0, kTank, 3, 3, 4);
    Press(W::SelectButton);
    host->Commands().Selection().AddTroopSelection(0, first);
    requests->PostTroopAdded();
    Pump();
    W* window = requests->Window();
    ASSERT_TRUE(window->IsButtonEnabled(W::DestinationButton));
    state->waitingForUser = false;  // the game thread goes on to its next phase
    std::thread game([this] { requests->PostIdle(); });
    game.join();
    Pump();
    EXPECT_FALSE(window->IsButtonEnabled(W::SelectButton));
    EXPECT_FALSE(window->IsButtonHeld(W::SelectButton));
    EXPECT_FALSE(window->IsButtonEnabled(W::DestinationButton));
    EXPECT_FALSE(window->IsButtonEnabled(W::ConfirmButton));
}

TEST_F(AutoMoveSetRequests, ConfirmHandsTheRouteToTheMapWindow) {
    const int first = AddTroop(0, kTank, 3, 3, 4);
    Press(W::SelectButton);
    host->Commands().Selection().AddTroopSelection(0, first);
    requests->PostTroopAdded();
    Pump();
    Press(W::DestinationButton);
    Press(W::ConfirmButton);
    ASSERT_EQ(1u, peers->finished.size());
    EXPECT_EQ(0u, peers->finished[0].first) << "no receiver chosen";
    EXPECT_EQ(0, peers->finished[0].second);
}

TEST_F(AutoMoveSetRequests, AStartArrivingAfterTheWaitEndedStartsNothing) {
    state->waitingForUser = false;
    SendMessageA(main->hwnd, QMRCMainMsg::AutoMoveSelect, 0, 0);
    Pump();
    EXPECT_EQ(0, Command().autoMoveSelectionMode);
    EXPECT_TRUE(peers->phaseEnds.empty());
}

// The destination is asked for only while the game thread waits for the user and no map
// command is busy; a press refused otherwise leaves the window as it was, so the picked
// troops can still be sent on once the map is free.
TEST_F(AutoMoveSetRequests, ARefusedDestinationLeavesTheWindowAsItWas) {
    const int first = AddTroop(0, kTank, 3, 3, 4);
    Press(W::SelectButton);
    host->Commands().Selection().AddTroopSelection(0, first);
    requests->PostTroopAdded();
    Pump();
    W* window = requests->Window();
    ASSERT_TRUE(window->IsButtonEnabled(W::DestinationButton));
    struct Case {
        const char* name;
        bool waiting, clickBusy, dragBusy;
    } const cases[] = {
        {"the game thread does not wait for the user", false, false, false},
        {"a map click is busy", true, true, false},
        {"a map drag is busy", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->waitingForUser = c.waiting;
        state->mapClickBusy = c.clickBusy;
        state->mapDragBusy = c.dragBusy;
        SendMessageA(main->hwnd, QMRCMainMsg::AutoMoveDestination, 0, 0);
        Pump();
        EXPECT_EQ(0, Command().autoMoveStep);
        EXPECT_EQ(0, peers->routesStarted);
        EXPECT_TRUE(window->IsButtonEnabled(W::DestinationButton)) << "the picked troops can still be sent on";
        EXPECT_TRUE(window->IsButtonHeld(W::SelectButton));
    }
    state->waitingForUser = true;
    state->mapClickBusy = state->mapDragBusy = false;
    Press(W::DestinationButton);
    EXPECT_EQ(1, Command().autoMoveStep);
    EXPECT_EQ(1, peers->routesStarted);
}

TEST_F(AutoMoveSetRequests, ClosingDuringASelectionCancelsIt) {
    const int first = AddTroop(0, kTank, 3, 3, 4);
    Press(W::SelectButton);
    host->Commands().Selection().AddTroopSelection(0, first);
    SendMessageA(requests->Window()->hwnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(requests->IsOpen());
    EXPECT_EQ(0, Command().autoMoveSelectionMode);
    EXPECT_TRUE(Command().selection.empty());
    EXPECT_EQ(1, peers->routesCancelled);

    requests->Toggle(main.get());  // opens again, idle
    ASSERT_TRUE(requests->IsOpen());
    EXPECT_TRUE(requests->Window()->IsButtonEnabled(W::SelectButton));
    EXPECT_FALSE(requests->Window()->IsButtonEnabled(W::CancelButton));
}

}  // namespace
