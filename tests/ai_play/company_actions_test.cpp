// Escorts and followers: a transport ship gets one escort while empty and two once loaded,
// and a follower keeps close to its leader.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/QMRCThinkActionsEscort.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

namespace {

const int kFrigate = 451, kTransportShip = 521, kTank = 191, kReconCar = 221;
const int kKindEscortShip = 14, kKindFollowTanks = 17;

class CompanyActions : public AiActionTest {
protected:
    // Sea over the whole map.
    void Flood() {
        const int sea = FindLandOfKind(LandKindSea);
        ASSERT_GE(sea, 0);
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 16; ++column)
                state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(sea);
    }
};

TEST_F(CompanyActions, TransportShipHasOneEscortWhileEmptyAndTwoWhenLoaded) {
    struct Case {
        bool loaded;
        int escortsTaken;
    } cases[] = {{false, 1}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded ? "loaded" : "empty");
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_NO_FATAL_FAILURE(Flood());
        const int ship = AddTroop(0, kTransportShip, 8, 8, 1);
        if (c.loaded) state->GetTroop(0, ship)->flags |= TroopRecord::kCarries;
        const int first = AddTroop(0, kFrigate, 3, 8, 1);
        const int second = AddTroop(0, kFrigate, 3, 10, 1);
        RunKind(kKindEscortShip, first);
        RunKind(kKindEscortShip, second);
        int escorts = 0;
        for (int t : {first, second})
            if (Task(t).kind == kTaskEscortShip && Task(t).key == ship) ++escorts;
        EXPECT_EQ(c.escortsTaken, escorts);
        // The first escort went to the ship.
        EXPECT_LE(GetHexDistance(At(first), At(ship)), 3);
    }
}

TEST_F(CompanyActions, GroundFollowerKeepsWithinTwoHexesOfItsTank) {
    const int tank = AddTroop(0, kTank, 10, 6, 10);
    const int car = AddTroop(0, kReconCar, 4, 6, 10);
    RunKind(kKindFollowTanks, car);
    EXPECT_EQ(kTaskFollow, Task(car).kind);
    EXPECT_EQ(tank, Task(car).key);
    EXPECT_LE(GetHexDistance(At(car), At(tank)), 2);
    EXPECT_FALSE(At(car) == At(tank));
}

}  // namespace
