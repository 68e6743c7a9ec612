// Auto-move routes laid in the editor's document: the movement range they are laid in,
// waypoints added and taken back, the route written into the chosen troops with undo,
// the stored route shown again, and the order as the game reads and walks it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_lists_fixture.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "gamedata/LandRecord.h"
#include "gamedata/WeaponRecord.h"
#include "playable_game_fixture.h"
#include "support/temp_folder.h"

namespace {

using Doc = QMRMECDocument;

class AutoMoveRoute : public EditorListsTest {
protected:
    void SetUp() override {
        EditorListsTest::SetUp();
        ClearTroops();
        step = doc->GetMoveCost(0, 0, doc->Weapon(kTankWeapon)->moveType);
        ASSERT_GT(step, 0);
    }
    // A tank of side 0 that can go `hexes` plain hexes on its fuel.
    int Tank(int col, int row, int hexes, int side = 0, int weapon = kTankWeapon) {
        const int slot = Place(side, col, row, 1, weapon);
        doc->Troop(side, slot)->fuel = static_cast<uint16_t>(hexes * doc->GetMoveCost(col, row, doc->Weapon(weapon)->moveType));
        return slot;
    }
    uint16_t Marks(int col, int row) const { return doc->cellMarks[doc->CellIndex(col, row)]; }
    bool InRange(int col, int row) const { return (Marks(col, row) & Doc::kMarkAutoMoveRange) != 0; }
    // Chooses the troops and starts laying the route of the first.
    void Lay(std::vector<int> slots, int side = 0) {
        doc->BeginAutoMoveSelection();
        for (int slot : slots) doc->AddAutoMoveTroop(side, slot);
        doc->BuildAutoMoveRange();
    }
    int step = 0;
};

TEST_F(AutoMoveRoute, TheRangeFollowsTheFuelLeftAfterEachWaypoint) {
    const int tank = Tank(2, 2, 3);
    Lay({tank});
    EXPECT_TRUE(InRange(5, 2));
    EXPECT_FALSE(InRange(6, 2));
    EXPECT_FALSE(doc->AddWaypoint(6, 2)) << "a hex beyond the fuel is no waypoint";
    EXPECT_TRUE(doc->AutoMoveWaypoints().empty());

    ASSERT_TRUE(doc->AddWaypoint(4, 2));
    ASSERT_EQ(1u, doc->AutoMoveWaypoints().size());
    EXPECT_EQ(2 * step, doc->AutoMoveWaypoints()[0].cost);
    EXPECT_EQ(2u, doc->AutoMoveRouteHexes().size());
    // One hex of fuel is left, counted from the waypoint.
    EXPECT_TRUE(InRange(5, 2));
    EXPECT_FALSE(InRange(6, 2));
    EXPECT_FALSE(InRange(2, 2));

    doc->RemoveLastWaypoint();
    EXPECT_TRUE(doc->AutoMoveRouteHexes().empty());
    EXPECT_TRUE(InRange(2, 2));
    EXPECT_TRUE(InRange(5, 2));
}

// A bridge over a sea channel (column 4): ground troops other than infantry, and ships, may
// not cross one held by a side they are not allied with.
TEST_F(AutoMoveRoute, AForeignBridgeStopsVehiclesButNotInfantry) {
    int sea = -1, bridge = -1;
    for (int t = 0; t < state->GetLandCount(); ++t) {
        const LandRecord* land = state->FindLand(t);
        if (!land) continue;
        if (land->kind == LandKindBridge && bridge < 0) bridge = t;
        if (t == 30) sea = t;
    }
    ASSERT_GE(bridge, 0);
    ASSERT_GE(sea, 0);
    struct Case {
        const char* what;
        int owner;  // side + 1
        int weapon;
        bool crosses;
    };
    const Case cases[] = {
        {"no owner", 0, kTankWeapon, true},
        {"own bridge", 1, kTankWeapon, true},
        {"enemy bridge, tank", 2, kTankWeapon, false},
        {"enemy bridge, infantry", 2, kInfantryWeapon, true},
    };
    for (const Case& c : cases) {
        for (int row = 0; row < doc->Height(); ++row) {
            ScenarioCellRecord* cell = doc->CellA(4, row);
            cell->land = static_cast<uint8_t>(sea);
            cell->image = state->FindLand(sea)->image;
        }
        ScenarioCellRecord* b = doc->CellA(4, 2);
        b->land = static_cast<uint8_t>(bridge);
        b->image = state->FindLand(bridge)->image;
        b->attribute1 = 3;  // the west-east picture: entered and left across those sides only
        b->owner = static_cast<uint8_t>(c.owner);
        ClearTroops();
        const int slot = Place(0, 2, 2, 1, c.weapon);
        doc->Troop(0, slot)->fuel = 2000;
        Lay({slot});
        EXPECT_EQ(c.crosses, InRange(6, 2)) << c.what;
        EXPECT_FALSE(InRange(4, 1)) << c.what;
        doc->ClearAutoMoveSelection();
    }
}

// Two tanks of side 0 are given one route; the first is the one it is laid for.
TEST_F(AutoMoveRoute, TheRouteIsWrittenIntoEveryChosenTroopWithoutAnUndoStep) {
    struct Case {
        const char* what;
        std::vector<HexPos> waypoints;
        bool toTroop;
        int pairs;
        HexPos destination;
    };
    const Case cases[] = {
        {"no waypoint: the first troop's own hex", {}, false, 0, {2, 2}},
        {"one waypoint is the destination only", {{4, 2}}, false, 0, {4, 2}},
        {"three waypoints: two pairs and the last", {{3, 2}, {3, 4}, {5, 4}}, false, 2, {5, 4}},
        {"a troop as the destination", {{4, 2}}, true, 0, {1, 7}},
    };
    for (const Case& c : cases) {
        ClearTroops();
        const int first = Tank(2, 2, 8);
        const int second = Tank(2, 3, 8);
        Lay({first, second});
        for (const HexPos& w : c.waypoints) ASSERT_TRUE(doc->AddWaypoint(w.column, w.row)) << c.what;
        doc->ApplyAutoMoveRoute(c.toTroop, 1, 7);
        doc->ClearAutoMoveSelection();
        for (int slot : {first, second}) {
            const TroopRecord& t = *doc->Troop(0, slot);
            EXPECT_EQ(1, t.autoMove) << c.what;
            EXPECT_EQ(c.pairs, t.waypointCount) << c.what;
            for (int k = 0; k < c.pairs; ++k) {
                EXPECT_EQ(c.waypoints[k].column, t.waypoints[2 * k]) << c.what << " pair " << k;
                EXPECT_EQ(c.waypoints[k].row, t.waypoints[2 * k + 1]) << c.what << " pair " << k;
            }
            EXPECT_EQ(c.toTroop ? 1 : 0, t.autoTargetKind) << c.what;
            EXPECT_EQ(c.destination.column, t.autoTargetColumn) << c.what;
            EXPECT_EQ(c.destination.row, t.autoTargetRow) << c.what;
            EXPECT_EQ(slot == first ? 0 : 26, t.followValue) << c.what;
        }
        EXPECT_FALSE(doc->IsAutoMoveEditing()) << c.what;
        EXPECT_EQ(0, doc->changesSaved) << c.what;
        // Ctrl+Z takes back the step before the route: the second tank's placing.
        ASSERT_TRUE(doc->CanUndo()) << c.what;
        doc->Undo();
        EXPECT_TRUE(doc->Troop(0, second)->IsEmpty()) << c.what;
        EXPECT_EQ(1, doc->Troop(0, first)->autoMove) << c.what;
    }
}

TEST_F(AutoMoveRoute, TakingBackTheOnlyWaypointUnmarksTheFirstTroopAlone) {
    const int first = Tank(2, 2, 6);
    const int second = Tank(6, 6, 6);
    Lay({first, second});
    EXPECT_TRUE(Marks(2, 2) & Doc::kMarkAutoMoveRoute);
    // As the map window lays a waypoint: the path is shown, then taken.
    EXPECT_TRUE(doc->PreviewRoute(4, 2));
    ASSERT_TRUE(doc->AddWaypoint(4, 2));
    EXPECT_TRUE(Marks(3, 2) & Doc::kMarkAutoMoveRoute);
    EXPECT_TRUE(Marks(4, 2) & Doc::kMarkAutoMoveRoute);

    doc->RemoveLastWaypoint();
    EXPECT_FALSE(Marks(2, 2) & Doc::kMarkAutoMoveRoute);
    EXPECT_FALSE(Marks(3, 2) & Doc::kMarkAutoMoveRoute);
    EXPECT_FALSE(Marks(4, 2) & Doc::kMarkAutoMoveRoute);
    EXPECT_TRUE(Marks(6, 6) & Doc::kMarkAutoMoveRoute) << "the other chosen troop keeps its mark";
    doc->ClearAutoMoveSelection();
    EXPECT_FALSE(Marks(6, 6) & Doc::kMarkAutoMoveRoute);
    EXPECT_FALSE(InRange(2, 3));
}

// A troop ordered to follow another shows the followed troop's hex as its route's end,
// when that troop stands on the map.
TEST_F(AutoMoveRoute, AStoredRouteToATroopEndsOnThatTroopWhileItStandsOnTheMap) {
    struct Case {
        const char* what;
        uint16_t targetFlags;
        bool shown;
    };
    const Case cases[] = {
        {"on the map", 0, true},
        {"carried", TroopRecord::kCarried, false},
    };
    for (const Case& c : cases) {
        ClearTroops();
        const int tank = Tank(2, 2, 6);
        const int target = Tank(7, 5, 6, 1);
        doc->Troop(1, target)->flags = c.targetFlags;
        TroopRecord& t = *doc->Troop(0, tank);
        t.autoMove = 1;
        t.waypoints[0] = 4, t.waypoints[1] = 2;
        t.waypointCount = 1;
        t.autoTargetKind = 1;
        t.autoTargetColumn = 1;
        t.autoTargetRow = static_cast<uint16_t>(target);
        Lay({tank});
        EXPECT_TRUE(Marks(3, 2) & Doc::kMarkStoredRoute) << c.what;
        EXPECT_TRUE(Marks(4, 2) & Doc::kMarkStoredLegEnd) << c.what;
        EXPECT_EQ(c.shown, (Marks(7, 5) & Doc::kMarkStoredLegEnd) != 0) << c.what;
        doc->ClearRoutePreview();
        EXPECT_FALSE(Marks(4, 2) & Doc::kMarkStoredLegEnd) << c.what;
        doc->ClearAutoMoveSelection();
    }
}

// The editor writes a scenario with an auto-move order; the game loads it and its troop
// walks the order through the waypoint to the end within one move.
class AutoMoveRoundTrip : public PlayableGameTest {};

TEST_F(AutoMoveRoundTrip, TheGameWalksTheRouteTheEditorWrote) {
    QMRCGameState master;
    theApp.document = &master;
    master.Initialize();
    theApp.document = state.get();
    QMRMECDocument editor(master);
    editor.NewMap();
    editor.rules.Set(RuleSwitchId::Stacking, 0);
    for (int row = 0; row < editor.Height(); ++row)
        for (int col = 0; col < editor.Width(); ++col) {
            editor.CellA(col, row)->land = kPlainLand;
            editor.CellA(col, row)->image = master.FindLand(kPlainLand)->image;
        }
    for (int side = 0; side < 2; ++side) {
        editor.sides[side].player = 1;
        editor.sides[side].allianceMask = static_cast<uint8_t>(1 << side);
        editor.sides[side].troopLimit = 100;
    }
    editor.tool.placementMode = kPlaceTroop;
    editor.tool.members = 10;
    const int tank = editor.PlaceTroop(1, 1, 0, kTankWeapon, false);
    ASSERT_GE(tank, 0);
    editor.PlaceTroop(10, 6, 1, kTankWeapon, false);
    editor.BeginAutoMoveSelection();
    editor.AddAutoMoveTroop(0, tank);
    editor.BuildAutoMoveRange();
    ASSERT_TRUE(editor.AddWaypoint(3, 1));
    ASSERT_TRUE(editor.AddWaypoint(3, 2));
    editor.ApplyAutoMoveRoute(false, 0, 0);
    editor.ClearAutoMoveSelection();
    TempFolder folder;
    const std::string path = folder.Path("route.v2s");
    ASSERT_TRUE(editor.SaveScenario(path.c_str(), true));

    ASSERT_TRUE(state->LoadScenarioFile(path.c_str()));
    const TroopRecord& loaded = *state->GetTroop(0, tank);
    ASSERT_EQ(1, loaded.autoMove);
    ASSERT_EQ(1, loaded.waypointCount);
    EXPECT_EQ(3, loaded.waypoints[0]);
    EXPECT_EQ(1, loaded.waypoints[1]);
    EXPECT_EQ(3, loaded.autoTargetColumn);
    EXPECT_EQ(2, loaded.autoTargetRow);

    MakeStarter();
    QMRCGameStateThreadHost& host = starter->Host();
    host.Turn().turn = 1;
    host.Turn().phase = PhaseAction;
    host.Turn().currentCountry = 0;
    host.Turn().viewingCountry = 0;
    host.PrepareCountryTurn(0);
    QMRCGameCommands& commands = host.Commands();
    commands.RunAutoMoves();

    const TroopRecord& after = *state->GetTroop(0, tank);
    EXPECT_EQ(3, after.column);
    EXPECT_EQ(2, after.row);
    bool passed = false;
    for (int i = 0; i < commands.GetWaypointCount(); ++i) {
        int column, row;
        ASSERT_TRUE(commands.GetWaypoint(i, column, row));
        passed |= column == 3 && row == 1;
    }
    EXPECT_TRUE(passed) << "the walk goes through the waypoint";
    EXPECT_EQ(0, state->GetTroop(0, tank)->autoMove) << "the order is done";
}

}  // namespace
