// The supply and fill windows the main window runs for the game thread: the user's choice
// goes back to the waiting thread; the troop's hex is flashed (brought into view) first, while a
// user's own supply order in his action phase opens the window at once, the view staying where
// the user left it.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCPhaseWindows.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCMapWindow.h"
#include "shell_fixture.h"

namespace {

class PhaseWindowRequestsTest : public ShellTest {
protected:
    // The bundled scenario in the user's action phase, with the view scrolled away from a
    // troop of the user's country; false when the map leaves no troop out of view.
    bool PlayWithATroopOutOfView() {
        OpenMainWindow();
        MoveWindow(mainHwnd, 0, 0, 640, 480, TRUE);
        StartScenario();
        if (!PumpUntil([&] { return state->waitingForUser && main->Starter().Host().Turn().phase == PhaseAction; }))
            return false;
        map = dynamic_cast<QMRCMapWindow*>(main->mapWindow);
        if (!map) return false;
        map->View().Settings().framePause = 0;
        country = main->Starter().Host().Turn().currentCountry;
        const int columns = state->mapContents.planes.Width(), rows = state->mapContents.planes.Height();
        for (const HexPos corner : {HexPos{0, 0}, HexPos{columns - 1, rows - 1}}) {
            map->ScrollTo(corner.column, corner.row);
            PumpOnce();
            for (int i = 0; i < 1000 && troop < 0; ++i) {
                const TroopRecord* t = state->GetTroop(country, i);
                if (!t || !t->IsOnMap()) continue;
                if (!map->View().Geometry().IsHexInView(t->column, t->row)) {
                    troop = i;
                    return true;
                }
            }
        }
        return false;
    }
    SupplyRequest Request() const {
        SupplyRequest request;
        request.country = country;
        request.troop = troop;
        return request;
    }
    bool InView() {
        const TroopRecord* t = state->GetTroop(country, troop);
        return t && map->View().Geometry().IsHexInView(t->column, t->row);
    }
    // Asks as the game thread does, while this thread answers as the window thread; true when
    // the ask came back answered.
    bool AskFromTheGameThread(const std::function<bool(const std::atomic<bool>&)>& ask) {
        std::atomic<bool> stop{false}, done{false};
        bool answered = false;
        std::thread gameThread([&] {
            answered = ask(stop);
            done = true;
        });
        if (!PumpUntil([&] { return done.load(); })) stop = true;
        gameThread.join();
        return answered;
    }
    void Leave() {
        prompts.Push(IDNO);
        EXPECT_TRUE(CloseAndWait());
    }

    QMRCMapWindow* map = nullptr;
    int country = 0, troop = -1;
};

TEST_F(PhaseWindowRequestsTest, OnlyTheGameThreadsRequestFlashesTheTroopsHexFirst) {
    ASSERT_TRUE(PlayWithATroopOutOfView());
    const HexPos origin = map->ViewOrigin();

    // The user's own order, on the window thread: the window opens over the view as it is.
    bool shown = false;
    prompts.Push([&](const swCPromptRequest&) {
        shown = true;
        return IDOK;
    });
    SupplyRequest own = Request();
    EXPECT_TRUE(main->Starter().Host().UserAsk().AskSupply(own));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(InView()) << "the view followed the troop";
    EXPECT_EQ(origin.column, map->ViewOrigin().column);
    EXPECT_EQ(origin.row, map->ViewOrigin().row);

    // The game thread's request: the main window flashes the hex, which brings it into view.
    shown = false;
    bool inViewWhenShown = false;
    prompts.Push([&](const swCPromptRequest&) {
        shown = true;
        inViewWhenShown = InView();
        return IDOK;
    });
    SupplyRequest asked = Request();
    EXPECT_TRUE(AskFromTheGameThread([&](const std::atomic<bool>& stop) {
        return AskSupplyWindow(main->GameWindows(), asked, stop);
    }));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(inViewWhenShown) << "the hex was flashed before the window";
    Leave();
}

TEST_F(PhaseWindowRequestsTest, TheGameThreadGetsTheUsersFillChoiceBack) {
    OpenMainWindow();
    LoadScenario();
    prompts.Push([&](const swCPromptRequest& p) {
        SendMessageA(GetDlgItem(p.dialog, FillReplenishOnly), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(p.dialog, PhaseAccept), BM_CLICK, 0, 0);
        return 1;
    });
    QMRCFillRequest request;  // the thread's own proposal: both
    request.country = 0;
    request.troop = 0;
    request.repairPoints = 3;
    request.replenishCount = 2;
    request.doRepair = request.doReplenish = 1;
    EXPECT_TRUE(AskFromTheGameThread([&](const std::atomic<bool>& stop) {
        return AskFillWindow(main->GameWindows(), request, stop);
    }));
    EXPECT_EQ(0, request.doRepair) << "the user's choice, not the proposal";
    EXPECT_EQ(1, request.doReplenish);
    EXPECT_EQ(1u, prompts.Prompts().size());
}

}  // namespace
