// The common executor: a ship stored in port whose every way out is closed by sea mines it
// knows of and cannot sweep makes no move at all, not even one deferred to later; a store
// goal where the troop may not be stored waits for the deferred pass, which then walks there.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kKindWander = 42;  // moves through the executor to a neighbour
const int kSeaLand = 29;
const int kSweepsSeaMines = 0x0002;

class ExecutorTest : public AiActionTest {
protected:
    int FindShip() {
        for (int p = 0; p < state->GetWeaponCount(); ++p) {
            const WeaponRecord& w = state->GetWeaponAt(p);
            if (w.altitude == 4 && w.modes[w.defaultMode].fuel > 0) return w.id;
        }
        return -1;
    }
};

TEST_F(ExecutorTest, AStoredShipBehindKnownSeaMinesStaysInPort) {
    struct Case {
        const char* name;
        bool stored;
        bool oneMineUnknown;
        bool blocked;
    };
    const Case cases[] = {
        {"stored, every way out mined", true, false, true},
        {"stored, one mine not known", true, true, false},
        {"not stored", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 16; ++column) state->mapContents.planes.Cell(column, row)->landType = kSeaLand;
        const int shipWeapon = FindShip();
        ASSERT_GE(shipWeapon, 0);
        state->EditWeapon(shipWeapon)->flags &= ~kSweepsSeaMines;
        const HexPos port{6, 6};
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            GetHexNeighbor(n, port.column, port.row, d, 16, 16);
            MapCellRecord* cell = state->mapContents.planes.Cell(n.column, n.row);
            cell->mineKind = MapCellRecord::kSeaMine;
            cell->mineCount = 1;
            cell->mineKnownBy = c.oneMineUnknown && d == 0 ? 0 : 1;
        }
        const int ship = AddTroop(0, shipWeapon, port.column, port.row, 1);
        if (c.stored) state->GetTroop(0, ship)->flags |= TroopRecord::kStored;
        RunKind(kKindWander, ship);
        const TroopRecord* after = state->GetTroop(0, ship);
        const bool somethingHappened = !context->deferred.empty() || !(At(ship) == port) ||
                                       after->HasFlag(TroopRecord::kActed);
        EXPECT_EQ(!c.blocked, somethingHappened);
    }
}

// Stores its troop through the common executor at a given hex, deferring or not.
class StoreAt : public QMRCThinkProcAction {
public:
    StoreAt(QMRCThinkContext& context, int troop, HexPos at, bool mayDefer)
        : QMRCThinkProcAction(context, 0, troop, 2), at_(at) {
        SetMayDefer(mayDefer);
    }

protected:
    bool PlanA() override { return true; }
    void Execute() override { MoveAndAct(at_, kGoalStore); }

private:
    HexPos at_;
};

TEST_F(ExecutorTest, AStoreWhereTheTroopMayNotBeStoredIsLeftToTheDeferredPass) {
    const int kTank = 191, kSmallCityLand = 34;
    const struct Case {
        const char* name;
        bool mayDefer;
        bool walks;
    } cases[] = {
        {"first pass: deferred", true, false},
        {"deferred re-run: walks to the building", false, true},
    };
    const HexPos start{2, 8}, city{5, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        AddBuilding(city.column, city.row, 1, kSmallCityLand);  // the enemy's: it stores no troop of ours
        const int tank = AddTroop(0, kTank, start.column, start.row, 1);
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, tank);
        StoreAt action(*context, tank, city, c.mayDefer);
        action.SetRanges(&ranges);
        action.Run();
        EXPECT_EQ(c.walks ? city : start, At(tank));
        EXPECT_EQ(!c.walks, context->deferred.size() == 1);
        EXPECT_FALSE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kStored));
    }
}

}  // namespace
