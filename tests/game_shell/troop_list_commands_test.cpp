// The troop list during play: it shows the side in view as the players and the viewing
// country change, keeps the user's place in it while the phases of a turn go by, and its
// disband button disbands the selected troop as the map's command does, after the user's
// yes, unless a command on the map is under way.
#include <gtest/gtest.h>

#include "game/info/QMRCDestroyedTroopListWindow.h"
#include "game/info/QMRCInfoListWindows.h"
#include "game/info/QMRCTroopListBox.h"
#include "game/info/QMRCTroopListWindow.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/services/QMRCWindowServices.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "shell_fixture.h"

namespace {

const int kDisbandButton = 1014;
const int kRenameButton = 1012;

class TroopListCommandsTest : public ShellTest {
protected:
    // The bundled scenario in the user's action phase, with the troop list open.
    QMRCTroopListWindow* StartWithTroopList() {
        OpenMainWindow();
        StartScenario();
        EXPECT_TRUE(PumpUntil([&] { return state->waitingForUser && Turn().phase == PhaseAction; }));
        main->InfoLists().OpenTroopList();
        PumpOnce();
        return main->InfoLists().TroopList();
    }
    QMRCTurnState& Turn() { return main->Starter().Host().Turn(); }
    void Leave() {
        prompts.Push(IDNO);
        EXPECT_TRUE(CloseAndWait());
    }
    // Selects the list's row of the troop; false when the list does not show it.
    bool SelectTroop(QMRCTroopListWindow& list, int index) {
        const std::vector<int>& ids = list.List();
        for (size_t row = 0; row < ids.size(); ++row) {
            if (ids[row] != (index << 16 | list.Side())) continue;
            // The cursor is left where it is (the display is shared): over the serial column
            // the number chooser opens, which the commands below do not mind.
            HWND box = list.ListBox()->hwnd;
            SendMessageA(box, LB_SETCURSEL, row, 0);
            SendMessageA(list.hwnd, WM_COMMAND, MAKEWPARAM(QMRCTroopListBox::kControlId, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(box));
            return true;
        }
        return false;
    }
    // The first troop of the side that the rules let disband now; -1 when none.
    int DisbandableTroop(int side) {
        QMRCGameCommands& commands = main->Starter().Host().Commands();
        for (int i = 0; i < state->mapContents.troops.GetUsedCount(side); ++i) {
            const TroopRecord* t = state->GetTroop(side, i);
            if (t && t->IsOnMap() && !t->HasFlag(TroopRecord::kProducing) && !(t->condition & 7) &&
                commands.Availability().CanDoCommand(side, i, t->column, t->row, kCommandDisband, false))
                return i;
        }
        return -1;
    }
};

TEST_F(TroopListCommandsTest, TheListFollowsTheSideInView) {
    QMRCTroopListWindow* list = StartWithTroopList();
    ASSERT_NE(nullptr, list);
    const int user = Turn().currentCountry;
    ASSERT_EQ(user, list->Side());
    int other = -1;
    for (int c = 0; c < CountryCount && other < 0; ++c)
        if (c != user && state->GetCountry(c).inGame == 1) other = c;
    ASSERT_GE(other, 0);
    struct Case {
        const char* what;
        bool currentIsUsers;
        int viewer;
        int shown;
    };
    const Case cases[] = {
        {"the computer took over the current country: the viewer's side", false, other, other},
        {"no country in view", false, CountryCount, -1},
        {"the current country is the user's: its side, whoever views", true, other, user},
    };
    const int player = state->GetCountry(user).player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->GetCountry(user).player = c.currentIsUsers ? player : PlayerComputer;
        Turn().viewingCountry = c.viewer;
        main->InfoLists().Refresh(true);
        PumpOnce();
        EXPECT_EQ(c.shown, list->Side());
    }
    state->GetCountry(user).player = player;
    Turn().viewingCountry = user;
    Leave();
}

// A phase that begins renews the troop list's buttons only: the row the user selected, where
// he scrolled to and the serial chooser he opened stay, and the destroyed-troop list keeps
// the country it shows. A country's turn that begins shows both lists' side anew.
TEST_F(TroopListCommandsTest, APhaseKeepsTheUsersPlaceAndATurnShowsTheSideAnew) {
    QMRCTroopListWindow* list = StartWithTroopList();
    ASSERT_NE(nullptr, list);
    main->InfoLists().OpenDestroyedTroopList();
    QMRCDestroyedTroopListWindow* destroyed = main->InfoLists().DestroyedTroopList();
    ASSERT_NE(nullptr, destroyed);
    PumpOnce();
    const int side = list->Side();
    ASSERT_GE(side, 0);
    const int other = (side + 1) % CountryCount;
    const int troop = DisbandableTroop(side);  // a troop in play
    ASSERT_GE(troop, 0);
    const HWND box = list->ListBox()->hwnd;
    const HWND chooser = FindWindowExA(box, nullptr, "ComboBox", nullptr);
    ASSERT_NE(nullptr, chooser);
    QMRCWindowServices& services = main->Starter().WindowServices();
    struct Case {
        const char* what;
        QMRCRefresh refresh;
        bool kept;
    };
    const Case cases[] = {
        {"a phase begins", RefreshTurnDisplays, true},
        {"a country's turn begins", RefreshAllDisplays, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The user clicks the troop's serial number and scrolls; the destroyed-troop list
        // shows another country.
        POINT serial = {4, 40};
        ClientToScreen(list->hwnd, &serial);
        SetCursorPos(serial.x, serial.y);
        ASSERT_TRUE(SelectTroop(*list, troop));
        const LRESULT row = SendMessageA(box, LB_GETCURSEL, 0, 0);
        ASSERT_TRUE(IsWindowVisible(chooser)) << "the serial chooser opens";
        SendMessageA(box, LB_SETTOPINDEX, 1, 0);
        ASSERT_EQ(1, SendMessageA(box, LB_GETTOPINDEX, 0, 0));
        SendMessageA(destroyed->hwnd, QMRCDestroyedTroopListWindow::ShowGiven, static_cast<WPARAM>(other), 0);
        // The thread has stopped waiting for the user: renaming is no longer possible.
        state->waitingForUser = false;
        services.Refresh(c.refresh);
        PumpOnce();
        state->waitingForUser = true;
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(list->hwnd, kRenameButton))) << "the buttons are renewed";
        EXPECT_EQ(side, list->Side());
        if (c.kept) {
            EXPECT_EQ(row, SendMessageA(box, LB_GETCURSEL, 0, 0)) << "the selected row";
            EXPECT_EQ(1, SendMessageA(box, LB_GETTOPINDEX, 0, 0)) << "the scroll position";
            EXPECT_TRUE(IsWindowVisible(chooser)) << "the open serial chooser";
            EXPECT_EQ(other, destroyed->Country());
        } else {
            EXPECT_FALSE(IsWindowVisible(chooser));
            EXPECT_EQ(side, destroyed->Country());
        }
    }
    Leave();
}

TEST_F(TroopListCommandsTest, DisbandAsksAndStopsWhileTheMapIsBusy) {
    QMRCTroopListWindow* list = StartWithTroopList();
    ASSERT_NE(nullptr, list);
    const int side = list->Side();
    const int troop = DisbandableTroop(side);
    ASSERT_GE(troop, 0);
    enum Busy { Idle, ThisTroopActs, OtherTroopActs };
    struct Case {
        const char* what;
        Busy busy;
        int answer;  // to the box
        const char* text;
        bool disbanded;
    };
    const Case cases[] = {
        {"the troop is acting on the map", ThisTroopActs, IDOK, "行動中の部隊は、部隊表から解散を行うことはできません。",
         false},
        {"another troop is acting", OtherTroopActs, IDOK, "部隊行動処理中は、部隊表から解散を行うことはできません。", false},
        {"the user says no", Idle, IDNO, "部隊を解散します。\nよろしいですか？", false},
        {"the user says yes", Idle, IDYES, "部隊を解散します。\nよろしいですか？", true},
    };
    QMRCCommandState& command = main->Starter().Host().Commands().State();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SelectTroop(*list, troop));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(list->hwnd, kDisbandButton)));
        state->mapClickBusy = c.busy != Idle;
        command.actingUnitSet = c.busy != Idle;
        command.actingCountry = side;
        command.actingIndex = c.busy == ThisTroopActs ? troop : troop + 1;
        prompts.Push(c.answer);
        const size_t asked = prompts.Prompts().size();
        SendMessageA(list->hwnd, WM_COMMAND, MAKEWPARAM(kDisbandButton, BN_CLICKED), 0);
        state->mapClickBusy = false;
        command.actingUnitSet = false;
        ASSERT_EQ(asked + 1, prompts.Prompts().size());
        EXPECT_EQ(c.text, prompts.Prompts().back().text);
        EXPECT_EQ(!c.disbanded, state->GetTroop(side, troop)->IsOnMap());
    }
    PumpOnce();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(list->hwnd, kDisbandButton))) << "the troop is gone";
    Leave();
}

}  // namespace
