// Fire at a point on the ground: a troop with an area armament fires at a hex next to an enemy
// from exactly one hex beyond its range, only at a target it may fire at; a troop shells a
// point where known land mines gather.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTank = 191;
const int kKindShellMinefield = 40, kKindAreaFire = 43;
const int kRuleIndirectGroundTarget = 46;
const int kAreaArmament = 0x04, kWhileMoving = 0x80;
const int kVictoryTargetBit = 0x02;

class AreaFireActions : public AiActionTest {
protected:
    // A ground weapon with an area armament that hurts ground troops from two hexes or more
    // and is not fired while moving; its range in `range`.
    int FindAreaWeapon(int& range) {
        for (int p = 0; p < state->GetWeaponCount(); ++p) {
            const WeaponRecord& w = state->GetWeaponAt(p);
            if (w.altitude != 3) continue;
            for (int i = 0; i < 5; ++i) {
                const int flags = w.GetArmamentFlags(*state, i);
                if (w.HasArmament(*state, i) && (flags & kAreaArmament) && !(flags & kWhileMoving) &&
                    w.GetArmamentTargetValue(*state, i, 3) > 0 && w.GetArmamentRange(*state, i) >= 2 && w.modes[w.defaultMode].ammunition[i] > 0) {
                    range = w.GetArmamentRange(*state, i);
                    return w.id;
                }
            }
        }
        return -1;
    }
    bool Acted(int troop) { return state->GetTroop(0, troop)->HasFlag(TroopRecord::kActed); }
};

TEST_F(AreaFireActions, FiresNextToATargetItMayFireAtFromOneBeyondItsRange) {
    struct Case {
        const char* name;
        int rule;
        int enemies;     // the side's troops
        bool producing;  // the second of them is still being produced
        int condition;   // the firing troop's victory-condition bits
        int extraDistance;  // beyond range + 1
        bool fires;
    };
    const Case cases[] = {
        {"a side's last troop", 1, 1, false, 0, 0, true},
        {"one of several without a victory bit", 1, 2, false, 0, 0, false},
        // The side's troops are counted whole, the one still in its factory too.
        {"the last on the map, another being produced", 1, 2, true, 0, 0, false},
        {"one of several with the target bit", 1, 2, false, kVictoryTargetBit, 0, true},
        {"standing a hex too far", 1, 1, false, 0, 1, false},
        {"rule off", 0, 1, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        int range = 0;
        const int weapon = FindAreaWeapon(range);
        ASSERT_GE(weapon, 0);
        ASSERT_LE(range, 10);
        SetRule(kRuleIndirectGroundTarget, c.rule);
        AddTroop(1, kTank, 13, 6, 10);
        if (c.enemies > 1) {
            const int second = AddTroop(1, kTank, 13, 12, 10);
            if (c.producing) state->GetTroop(1, second)->flags |= TroopRecord::kProducing;
        }
        const int gun = AddTroop(0, weapon, 13 - (range + 1) - c.extraDistance, 6, 3);
        state->GetTroop(0, gun)->condition = static_cast<uint8_t>(c.condition);
        const HexPos from = At(gun);
        RunKind(kKindAreaFire, gun);
        EXPECT_EQ(c.fires, Acted(gun));
        EXPECT_EQ(c.fires ? 1 : 0, context->stats.attacks);
        EXPECT_EQ(from, At(gun));
    }
}

TEST_F(AreaFireActions, ShellsAPointWhereTwoKnownMinesGather) {
    struct Case {
        const char* name;
        int mines;  // known land mines around the point
        bool shells;
    };
    const Case cases[] = {{"two mines", 2, true}, {"one mine", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        int range = 0;
        const int weapon = FindAreaWeapon(range);
        ASSERT_GE(weapon, 0);
        SetRule(kRuleIndirectGroundTarget, 1);
        const int gun = AddTroop(0, weapon, 3, 6, 3);
        const HexPos point{3 + range, 6};
        for (int m = 0; m < c.mines; ++m) {
            HexPos at = point;
            if (m > 0) GetHexNeighbor(at, point.column, point.row, 3, 16, 16);
            MapCellRecord* cell = state->mapContents.planes.Cell(at.column, at.row);
            cell->mineKind = MapCellRecord::kLandMine;
            cell->mineCount = 1;
            cell->mineKnownBy = 1;
        }
        RunKind(kKindShellMinefield, gun);
        EXPECT_EQ(c.shells, Acted(gun));
        EXPECT_EQ(c.shells ? 1 : 0, context->stats.attacks);
    }
}

}  // namespace
