// Auto-move orders set on the map: troops picked while the selection mode is on, the route
// stage with its via points, the receiver question at the destination and the route stored
// in every picked troop when the main window finishes the order.
#include "map_window_fixture.h"

namespace {

class MapAutoMoveTest : public MapWindowTest {
protected:
    // The receiver the map window told its parent about: {flag, reference}, or {-1, 0}.
    std::pair<int, LPARAM> TakeReceiverMessage() {
        MSG msg;
        if (!PeekMessageA(&msg, parent->window.hwnd, QMRCMainMsg::AutoMoveChosen, QMRCMainMsg::AutoMoveChosen,
                          PM_REMOVE))
            return {-1, 0};
        return {static_cast<int>(msg.wParam), msg.lParam};
    }
    void Finish(const std::pair<int, LPARAM>& receiver) {
        SendMessageA(map->hwnd, MapMsgFinishAutoMove, static_cast<WPARAM>(receiver.first), receiver.second);
    }
    QMRCGameCommands& SelectionStage() {
        QMRCGameCommands& commands = ActionPhase();
        commands.State().autoMoveSelectionMode = 1;
        return commands;
    }
};

TEST_F(MapAutoMoveTest, PickedTroopsTakeTheRouteToTheLastViaPoint) {
    const int first = AddTroop(0, kTank, 3, 3);
    const int second = AddTroop(0, kTank, 3, 6);
    const int other = AddTroop(0, kTank, 10, 8);
    QMRCGameCommands& commands = SelectionStage();

    Click(3, 3);
    Click(3, 6);
    Click(3, 3);  // already picked: not twice
    ASSERT_EQ((std::vector<int>{first, second}), commands.State().selection);
    EXPECT_TRUE(MarkAt(3, 3) & 0x2000);
    EXPECT_TRUE(MarkAt(3, 6) & 0x2000);
    EXPECT_FALSE(map->IsCommandActive()) << "picking troops acts with none of them";

    SendMessageA(map->hwnd, MapMsgStartTroopSelection, 0, 0);
    ASSERT_TRUE(map->IsSettingAutoMoveRoute());
    EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode());
    EXPECT_EQ(first, commands.State().actingIndex) << "the first picked troop leads";

    Click(5, 3);
    Click(7, 4);
    Click(7, 4);  // the last via point again: the destination, where nobody stands
    EXPECT_EQ(0, peers.commandWindowOpened) << "no troop command window for an order";
    const std::pair<int, LPARAM> receiver = TakeReceiverMessage();
    ASSERT_EQ(0, receiver.first);
    EXPECT_EQ(0, receiver.second);
    Finish(receiver);

    for (int index : {first, second}) {
        const TroopRecord* troop = state->GetTroop(0, index);
        EXPECT_EQ(1, troop->autoMove) << index;
        EXPECT_EQ(1, troop->waypointCount) << "the via point before the last one";
        EXPECT_EQ(5, troop->waypoints[0]);
        EXPECT_EQ(3, troop->waypoints[1]);
        EXPECT_EQ(7, troop->autoTargetColumn);
        EXPECT_EQ(4, troop->autoTargetRow);
        EXPECT_FALSE(troop->HasFlag(TroopRecord::kActed)) << "setting an order is no action";
    }
    EXPECT_EQ(0, state->GetTroop(0, other)->autoMove);
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_FALSE(map->IsSettingAutoMoveRoute());
    EXPECT_TRUE(commands.State().selection.empty());
    EXPECT_EQ(0, commands.State().autoMoveSelectionMode);
    EXPECT_EQ(0, MarkAt(3, 6) & 0x2000);
}

// At a destination where another troop stands the chooser offers the hex itself and that
// troop; the answer goes to the main window as it was chosen.
TEST_F(MapAutoMoveTest, TheDestinationAsksWhichTroopToFollow) {
    struct Case {
        const char* name;
        int row;       // where the case's troops stand
        int pickRow;   // the chooser row picked: 1 the hex, 2 the troop; -1 nothing
        int flag;      // what the main window hears (-1: nothing yet)
        bool follows;  // the order follows the troop
    };
    const Case cases[] = {
        {"the hex itself", 2, 1, 0, false},
        {"the troop there", 5, 2, 1, true},
        {"nothing picked", 8, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int mover = AddTroop(0, kInfantry, 3, c.row);
        const int leader = AddTroop(0, kTank, 5, c.row);
        SelectionStage();
        Click(3, c.row);
        SendMessageA(map->hwnd, MapMsgStartTroopSelection, 0, 0);
        std::vector<uint32_t> offered;
        peers.choose = [&](const std::vector<uint32_t>& candidates) -> int64_t {
            offered = candidates;
            return c.pickRow < 0 ? int64_t{-1} : int64_t{candidates[c.pickRow]};
        };
        Click(5, c.row);
        Click(5, c.row);
        ASSERT_EQ(3u, offered.size());
        EXPECT_EQ(0x8000u | 3u << 16, offered[0]) << "the prompt row";
        EXPECT_EQ(250u | (5u | static_cast<uint32_t>(c.row) << 8) << 16, offered[1]) << "the hex itself";
        EXPECT_EQ(0u | static_cast<uint32_t>(leader) << 16, offered[2]);
        EXPECT_EQ(4, peers.chooserMode);
        const std::pair<int, LPARAM> receiver = TakeReceiverMessage();
        EXPECT_EQ(c.flag, receiver.first);
        if (c.flag < 0) {
            EXPECT_TRUE(map->IsSettingAutoMoveRoute()) << "still setting the route";
            SendMessageA(map->hwnd, MapMsgCancelAutoMove, 0, 0);
            EXPECT_EQ(0, state->GetTroop(0, mover)->autoMove);
        } else {
            Finish(receiver);
            const TroopRecord* troop = state->GetTroop(0, mover);
            EXPECT_EQ(1, troop->autoMove);
            EXPECT_EQ(c.follows ? 1 : 0, troop->autoTargetKind);
            if (c.follows) { EXPECT_EQ(leader, troop->autoTargetRow) << "the receiver's index"; }
        }
        EXPECT_FALSE(map->IsCommandActive());
        EXPECT_FALSE(map->IsSettingAutoMoveRoute());
    }
}

// Eight via points before the destination at most: a ninth click is refused with a notice.
TEST_F(MapAutoMoveTest, AnOrderTakesAtMostEightViaPointsAndTheDestination) {
    AddTroop(0, kTank, 1, 2);
    QMRCGameCommands& commands = SelectionStage();
    Click(1, 2);
    SendMessageA(map->hwnd, MapMsgStartTroopSelection, 0, 0);
    for (int column = 2; column <= 10; ++column) Click(column, 2);
    ASSERT_EQ(9u, commands.State().waypoints.size());
    prompts.Push(IDOK);
    Click(11, 2);
    EXPECT_EQ(9u, commands.State().waypoints.size());
    ASSERT_FALSE(prompts.Prompts().empty());
    EXPECT_EQ("オート移動では移動経由地点は８地点までしか設定できません。", prompts.Prompts().back().text);
    SendMessageA(map->hwnd, MapMsgCancelAutoMove, 0, 0);
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_TRUE(commands.State().selection.empty());
}

}  // namespace
