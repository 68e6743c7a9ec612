// Naval advance: a ship heads along its route for an enemy harbour; with no harbour, shallows
// or enemy capital in play every sea hex ties as the nearest to the capital and it heads for
// one drawn among them; a harbour it cannot reach keeps it where it is.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/LandRecord.h"

namespace {

const int kKindNavalAdvance = 13;

class NavalActions : public AiActionTest {
protected:
    int FindShip() {
        for (int p = 0; p < state->GetWeaponCount(); ++p) {
            const WeaponRecord& w = state->GetWeaponAt(p);
            if (w.altitude == 4 && w.modes[w.defaultMode].fuel > 0 && w.modes[w.defaultMode].move > 0) return w.id;
        }
        return -1;
    }
};

TEST_F(NavalActions, ShipHeadsForAnEnemyHarbour) {
    for (bool harbour : {true, false}) {
        SCOPED_TRACE(harbour ? "enemy harbour" : "open sea only, no enemy capital");
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int sea = FindLandOfKind(LandKindSea);
        ASSERT_GE(sea, 0);
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 16; ++column)
                state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(sea);
        if (harbour) {
            const int port = FindLandOfKind(LandKindPort);
            ASSERT_GE(port, 0);
            AddBuilding(14, 8, 1, port);
        }
        const int ship = AddTroop(0, FindShip(), 2, 8, 1);
        RunKind(kKindNavalAdvance, ship);
        const QMRCThinkTask task = Task(ship);
        EXPECT_EQ(kTaskNavalAdvance, task.kind);
        EXPECT_FALSE(At(ship) == (HexPos{2, 8})) << "the ship sets out";
        if (harbour) { EXPECT_GT(task.key, 2); }
    }
}

// An enemy capital inland, with no water route to it: the ship still heads for the sea
// hexes nearest it.
TEST_F(NavalActions, ShipHeadsForTheSeaNearestAnInlandCapital) {
    const int sea = FindLandOfKind(LandKindSea);
    const int capital = FindLandOfKind(LandKindCapital);
    ASSERT_GE(sea, 0);
    ASSERT_GE(capital, 0);
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 11; ++column)
            state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(sea);
    AddBuilding(14, 8, 1, capital);
    state->GetCountry(1).hqColumn = 14;
    state->GetCountry(1).hqRow = 8;
    const int ship = AddTroop(0, FindShip(), 2, 8, 1);
    RunKind(kKindNavalAdvance, ship);
    const QMRCThinkTask task = Task(ship);
    ASSERT_EQ(kTaskNavalAdvance, task.kind);
    EXPECT_GE(task.key, 7);  // within three hexes of the sea's shore nearest the capital
    EXPECT_GT(At(ship).column, 2);
}

// The harbour picked (the country's own, on a lake no water route reaches) leaves the ship no
// way to walk: its own hex is the answer, and it holds there instead of turning to the sea
// nearest the enemy's capital.
TEST_F(NavalActions, ShipHoldsWhenTheHarbourItPickedGivesItsOwnHex) {
    const int sea = FindLandOfKind(LandKindSea);
    const int port = FindLandOfKind(LandKindPort);
    const int capital = FindLandOfKind(LandKindCapital);
    ASSERT_GE(sea, 0);
    ASSERT_GE(port, 0);
    ASSERT_GE(capital, 0);
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 11; ++column)
            state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(sea);
    AddBuilding(14, 8, 0, port);
    AddBuilding(14, 2, 1, capital);
    state->GetCountry(1).hqColumn = 14;
    state->GetCountry(1).hqRow = 2;
    const int ship = AddTroop(0, FindShip(), 2, 8, 1);
    RunKind(kKindNavalAdvance, ship);
    const QMRCThinkTask task = Task(ship);
    ASSERT_EQ(kTaskNavalAdvance, task.kind);
    EXPECT_EQ(2, task.key);
    EXPECT_EQ(8, task.value);
    EXPECT_EQ((HexPos{2, 8}), At(ship));
    EXPECT_TRUE(state->GetTroop(0, ship)->HasFlag(TroopRecord::kActed));
}

}  // namespace
