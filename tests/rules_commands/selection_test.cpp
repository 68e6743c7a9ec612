#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "command_world.h"
#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "open_map_services.h"

namespace {

// A range where every hex costs its distance from the start.
class FakeRange : public QMRCActingRange {
public:
    explicit FakeRange(QMRCMapContents& map) : map_(map) {}
    HexPos start{0, 0};
    int points = 0;
    std::set<std::pair<int, int>> zoc;

    bool safePass = false, markTroops = false;
    void InitForTroop(int country, int index, bool safe, bool mark) override {
        safePass = safe;
        markTroops = mark;
        const TroopRecord* t = map_.troops.GetTroop(country, index);
        start = HexPos{t->column, t->row};
    }
    void Compute(int p) override { points = p; }
    void MarkBand(int lo, int hi, uint16_t bits) override {
        for (int r = 0; r < map_.planes.Height(); ++r)
            for (int c = 0; c < map_.planes.Width(); ++c) {
                const int cost = GetCost(c, r);
                if (cost >= lo && cost <= hi) *map_.planes.Mark(c, r) |= bits;
            }
    }
    void MarkDangerAndBlocked() override {}
    int GetCost(int column, int row) const override {
        const int d = GetHexDistance(start, HexPos{column, row});
        return d <= points ? d : -1;
    }
    bool TraceRoute(int column, int row, std::vector<HexPos>& route) const override {
        if (GetCost(column, row) < 0) return false;
        for (int c = start.column + 1; c <= column; ++c) route.push_back(HexPos{c, start.row});
        return true;
    }
    void SetStart(int column, int row) override { start = HexPos{column, row}; }
    bool IsZoc(int column, int row) const override { return zoc.count({column, row}) != 0; }

private:
    QMRCMapContents& map_;
};

class Selection : public ::testing::Test {
protected:
    uint16_t Mark(int c, int r) { return *w->map.planes.Mark(c, r); }
    std::unique_ptr<CommandWorld> w = MakeWorld();
    FakeRange range{w->map};
    QMRCCommandAvailability checks{w->values, kPhaseAction};
    QMRCCommandSelection selection{w->values, w->state, range, checks};
};

TEST_F(Selection, ATroopThatMayNotActReachesOnlyItsOwnHex) {
    const int t = w->Add(0, kTank, 1, 1);
    w->T(0, t).flags |= TroopRecord::kActed;
    selection.SelectTroop(0, t, false);
    EXPECT_EQ(0, w->state.movePoints);
    EXPECT_EQ(kMarkReachable | kMarkSelected | kMarkRouteStart, Mark(1, 1));
    EXPECT_EQ(0, Mark(2, 1));
}

TEST_F(Selection, FastMoveMarksTheFuelBand) {
    w->game.rules.Set(RuleSwitchId::FastMove, 1);
    w->W(kTank).modes[0].move = 2;
    w->W(kTank).modes[0].halfFuelMove = 4;
    const int t = w->Add(0, kTank, 1, 1);
    selection.SelectTroop(0, t, false);
    EXPECT_EQ(2, w->state.movePoints);
    EXPECT_EQ(4, w->state.fuelPoints);
    EXPECT_EQ(kMarkReachable, Mark(3, 1));
    EXPECT_EQ(kMarkFuelReach, Mark(5, 1));
    EXPECT_EQ(0, Mark(6, 1));
}

TEST_F(Selection, AWaypointInAZoneEndsTheRangeAndUndoRestoresIt) {
    const int t = w->Add(0, kTank, 1, 1);
    selection.SelectTroop(0, t, false);
    range.zoc.insert({3, 1});
    selection.SetRouteTarget(3, 1);
    ASSERT_EQ(1u, w->state.waypoints.size());
    EXPECT_EQ(2, w->state.waypoints[0].cumulativeCost);
    EXPECT_EQ(2u, w->state.routeHexes.size());
    EXPECT_EQ(kMarkReachable, Mark(3, 1) & kMarkRangeBits);
    EXPECT_EQ(0, Mark(4, 1) & kMarkRangeBits);  // nothing beyond the zone

    const HexPos back = selection.UndoWaypoint();
    EXPECT_EQ((HexPos{1, 1}), back);
    EXPECT_TRUE(w->state.waypoints.empty());
    EXPECT_TRUE(w->state.routeHexes.empty());
    EXPECT_EQ(6, range.points);  // the full move points again
    EXPECT_TRUE(Mark(1, 1) & kMarkRouteStart);
    EXPECT_TRUE(Mark(7, 1) & kMarkReachable);
}

// A troop that counts for victory or carries a transport mark wears a label wider than its
// hex: the rows around it are drawn again when it is selected; other troops redraw only
// the hexes whose marks change.
TEST_F(Selection, SelectingAConditionTroopRedrawsTheRowsAroundIt) {
    for (uint8_t condition : {0x00, 0x01, 0x02, 0x04}) {
        std::unique_ptr<CommandWorld> v = MakeWorld();
        FakeRange own{v->map};
        QMRCCommandAvailability availability{v->values, kPhaseAction};
        QMRCCommandSelection select{v->values, v->state, own, availability};
        const int t = v->Add(0, kTank, 4, 5);
        v->T(0, t).condition = condition;
        v->T(0, t).flags |= TroopRecord::kActed;  // its range is its own hex
        select.SelectTroop(0, t, false);
        const std::set<std::pair<int, int>>& redrawn = v->game.redrawn;
        for (int row : {4, 5, 6})
            EXPECT_EQ(condition != 0, redrawn.count({9, row}) == 1) << int(condition) << " row " << row;
        EXPECT_EQ(0u, redrawn.count({9, 3})) << int(condition);
        EXPECT_EQ(0u, redrawn.count({9, 7})) << int(condition);
    }
}

TEST_F(Selection, AWaypointAddedAsItIsEndsTheShownRange) {
    const int t = w->Add(0, kTank, 1, 1);
    selection.SelectTroop(0, t, false);
    ASSERT_TRUE(Mark(3, 1) & kMarkReachable);
    selection.AddWaypoint(2, 1);
    ASSERT_EQ(1u, w->state.routeHexes.size());
    EXPECT_EQ((HexPos{2, 1}), w->state.routeHexes[0]);
    EXPECT_EQ(0, Mark(3, 1) & kMarkRangeBits);
    EXPECT_EQ(0, Mark(1, 1) & kMarkRangeBits);
    EXPECT_TRUE(Mark(1, 1) & kMarkSelected);
}

// Only a troop picked for an auto-move order builds its range without the other troops.
TEST_F(Selection, TheOtherTroopsBearOnTheRangeUnlessTheTroopIsPickedForAnAutoMove) {
    const int t = w->Add(0, kTank, 1, 1);
    selection.SelectTroop(0, t, false);
    EXPECT_TRUE(range.markTroops);
    EXPECT_TRUE(range.safePass);
    w->state.autoMoveSelectionMode = 1;
    selection.SelectTroop(0, t, false);
    EXPECT_FALSE(range.markTroops);
}

TEST_F(Selection, AnAutoMoveOrderKeepsEightIntermediatePoints) {
    const int a = w->Add(0, kTank, 0, 0);
    const int b = w->Add(0, kTank, 0, 2);
    w->state.actingCountry = 0;
    selection.AddTroopSelection(0, a);
    selection.AddTroopSelection(0, b);
    EXPECT_TRUE(Mark(0, 2) & kMarkMultiSelected);
    for (int k = 0; k < 11; ++k) w->state.waypoints.push_back({k, 5, static_cast<int16_t>(k), 0});
    selection.SetAutoMoveRoute(false, 0, 0);
    EXPECT_EQ(8, w->T(0, a).waypointCount);
    EXPECT_EQ(7, w->T(0, a).waypoints[14]);
    EXPECT_EQ(10, w->T(0, a).autoTargetColumn);
    EXPECT_EQ(1, w->T(0, b).autoMove);
    EXPECT_EQ(a + 26, w->T(0, b).followValue);
    EXPECT_EQ(0, w->T(0, a).followValue);
    selection.ClearTroopSelection();
    EXPECT_FALSE(Mark(0, 2) & kMarkMultiSelected);
    EXPECT_FALSE(selection.IsActingOrSelected(0, b));
}

class EndHost : public CommandWorldGame {
public:
    bool active = true;
    bool over = false;
    int released = -1;
    bool IsSidePlayingOn(int) const override { return active; }
    bool IsGameOver() const override { return over; }
    void SignalPhaseEnd(int answer) override { released = answer; }
};

// A selection whose after-command step reports to an EndHost.
struct EndWorld {
    std::unique_ptr<CommandWorld> v = MakeWorld();
    EndHost host;
    FakeRange ownRange{v->map};
    QMRCCombatValues values{v->map, v->game, v->troops, v->occupancy, v->pool, host};
    QMRCCommandAvailability availability{values, kPhaseAction};
    QMRCCommandSelection end{values, v->state, ownRange, availability};
};

TEST_F(Selection, TheStepAfterACommandReleasesTheTurnOfADefeatedCountry) {
    for (bool active : {true, false}) {
        EndWorld world;
        const std::unique_ptr<CommandWorld>& v = world.v;
        EndHost& host = world.host;
        host.active = active;
        QMRCCommandSelection& end = world.end;
        *v->map.planes.Mark(2, 2) = kMarkSelected | kMarkRoute | 0x0080;  // 0x0080 is not a troop's
        v->state.changeFlags = kChangeTroopsLost;
        v->state.actingUnitSet = true;
        end.EndTroopAction();
        EXPECT_EQ(0x0080, *v->map.planes.Mark(2, 2));
        EXPECT_TRUE(host.Shown("victory 1"));
        EXPECT_EQ(active ? -1 : 1, host.released);
        EXPECT_FALSE(v->state.actingUnitSet);
    }
}

// A missile base belongs to no country that could drop out: after its launch only the game's
// end releases the turn, and the windows are told what changed as after a troop's command.
TEST_F(Selection, TheStepAfterABasesLaunchReleasesTheTurnOnlyWhenTheGameIsOver) {
    const int kBaseActing = 200;
    for (bool over : {false, true}) {
        EndWorld world;
        const std::unique_ptr<CommandWorld>& v = world.v;
        EndHost& host = world.host;
        host.active = false;  // no country 200 plays on
        host.over = over;
        QMRCCommandSelection& end = world.end;
        v->state.actingCountry = kBaseActing;
        v->state.changeFlags = kChangeTroopsLost;
        v->state.actingUnitSet = true;
        end.EndBuildingAction();
        EXPECT_TRUE(host.Shown("victory 1")) << over;
        EXPECT_EQ(over ? 1 : -1, host.released) << over;
        EXPECT_FALSE(v->state.actingUnitSet);
    }
}

// The auto-move's and the computer player's end of an action: the map, the gauge while the
// game goes on, the battle results when a battle or a loss changed them; only a country's own
// turn is released (a missile base acts as no country).
TEST_F(Selection, TheDirectStepAfterAnActionTellsTheGaugeAndTheBattleResults) {
    struct Case {
        const char* name;
        int acting;
        bool playingOn, over;
        uint8_t battleChanged, changeFlags;
        bool gauge, battleResults;
        int released;
    };
    const Case cases[] = {
        {"a move", 0, true, false, 0, 0, true, false, -1},
        {"a battle", 0, true, false, 1, 0, true, true, -1},
        {"a loss", 0, true, false, 0, kChangeTroopsLost, true, true, -1},
        {"the game's end", 0, true, true, 0, kChangeTroopsLost, false, true, 1},
        {"the country out", 0, false, false, 0, kChangeTroopsLost, true, true, 1},
        {"a base's launch", 200, false, false, 1, 0, true, true, -1},
    };
    for (const Case& c : cases) {
        EndWorld world;
        world.host.active = c.playingOn;
        world.host.over = c.over;
        world.v->state.actingCountry = c.acting;
        world.v->state.battleResultsChanged = c.battleChanged;
        world.v->state.changeFlags = c.changeFlags;
        world.v->state.actingUnitSet = true;
        world.end.EndActionDirect();
        EXPECT_TRUE(world.host.Shown("map drawn")) << c.name;  // at once, not asked for later
        EXPECT_FALSE(world.host.Shown("map")) << c.name;
        EXPECT_EQ(c.gauge, world.host.Shown("gauge")) << c.name;
        EXPECT_EQ(c.battleResults, world.host.Shown("battle results")) << c.name;
        EXPECT_EQ(0, world.v->state.battleResultsChanged) << c.name;
        EXPECT_EQ(c.released, world.host.released) << c.name;
        EXPECT_FALSE(world.v->state.actingUnitSet) << c.name;
    }
}

}  // namespace

namespace {

// Whatever the last action attacked, changed or used up, the next selection of any kind of
// acting unit starts from nothing; only how its battles are shown is its own.
TEST_F(Selection, EverySelectionStartsAFreshAction) {
    const int t = w->Add(0, kTank, 1, 1);
    const int base = w->AddBuilding(3, 3, kPlain, 0);
    const int kLeftAsItWas = -1;
    OpenMapServices services;
    QMRCRulesContext context{w->map, w->game, services};
    QMRCMoveRange planned(context), earlier(context);
    struct Case {
        const char* name;
        std::function<void()> select;
        CommandKind kind;
        int battleByMessage;
        const QMRCMoveRange* moveRange;  // the range the move walks: only the computer's own
        bool marksGameChanged;           // a troop or missile base picked: leaving asks whether to save
    };
    const Case cases[] = {
        {"user's troop", [&] { selection.SelectTroop(0, t, false); }, kCommandNoCommand, 0, nullptr, true},
        {"acting troop", [&] { selection.SetActingTroop(0, t); }, kCommandDisband, 0, nullptr, false},  // keeps the kind
        {"computer's move", [&] { selection.SetMoveSelection(0, t, planned); }, kCommandNoCommand, 1, &planned, false},
        {"missile in flight", [&] { w->missiles.SetAttackingTroop(0, 0); }, kCommandAttack, 0, nullptr, false},
        {"missile base", [&] { w->missiles.SelectMissileBase(base); }, kCommandAttack, kLeftAsItWas, nullptr, true},
    };
    for (const Case& c : cases) {
        const int changes = w->game.windows.CallCount("MarkGameChanged");
        QMRCCommandState& s = w->state;
        s.commandKind = kCommandDisband;
        s.attackedCountries = 0x0006;
        s.changeFlags = kChangeTroopsLost;
        s.battleResultsChanged = 1;
        s.lastAttacker = 2;
        s.interceptorsUsed = {0x00030001u};
        s.battleByMessage = 5;
        s.moveRange = &earlier;
        c.select();
        EXPECT_EQ(c.moveRange, s.moveRange) << c.name;
        EXPECT_EQ(c.kind, s.commandKind) << c.name;
        EXPECT_EQ(0, s.attackedCountries) << c.name;
        EXPECT_EQ(0, s.changeFlags) << c.name;
        EXPECT_EQ(0, s.battleResultsChanged) << c.name;
        EXPECT_EQ(255, s.lastAttacker) << c.name;
        EXPECT_TRUE(s.interceptorsUsed.empty()) << c.name;
        EXPECT_EQ(c.battleByMessage == kLeftAsItWas ? 5 : c.battleByMessage, s.battleByMessage) << c.name;
        EXPECT_TRUE(s.actingUnitSet) << c.name;
        EXPECT_EQ(c.marksGameChanged, w->game.windows.CallCount("MarkGameChanged") > changes) << c.name;
    }
}

TEST_F(Selection, TheCommandWalksThroughTheWaypoints) {
    const int t = w->Add(0, kTank, 1, 1);
    selection.SelectTroop(0, t, false);
    selection.SetRouteTarget(3, 1);
    std::vector<HexPos> route;
    ASSERT_TRUE(selection.BuildWaypointRoute(route, 5, 1));
    EXPECT_EQ((std::vector<HexPos>{{2, 1}, {3, 1}, {4, 1}, {5, 1}}), route);
    selection.PickWaypoint(5, 1, false);
    EXPECT_TRUE(selection.HasHexMarkB(5, 1));
    EXPECT_TRUE(*w->map.planes.Mark(4, 1) & kMarkRoute);
    EXPECT_TRUE(*w->map.planes.Mark(5, 1) & kMarkRouteStart);
    selection.ExecuteAlongWaypoints(w->move, HexPos{5, 1}, kCommandNone, CommandTarget::None(), false);
    EXPECT_EQ(5, w->T(0, t).column);
    EXPECT_FALSE(*w->map.planes.Mark(5, 1) & kMarkRouteStart);
}

}  // namespace
