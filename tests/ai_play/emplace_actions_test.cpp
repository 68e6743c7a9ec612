// Emplacement: a weapon with a slower firing form goes to a position near an own building
// (never the capital while storage is off), changes form there and fires from where it stands;
// with no target for more than eight turns, or out of ammunition, it changes back.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTravelForm = 191, kFiringForm = 371;  // two bundled ground weapons linked here
const int kTank = 191;
const int kKindEmplace = 22;
const int kSmallCityLand = 34;

class EmplaceActions : public AiActionTest {
protected:
    void LinkForms() {
        state->EditWeapon(kTravelForm)->transformTarget = kFiringForm + 1;
        state->EditWeapon(kFiringForm)->transformTarget = kTravelForm + 1;
    }
};

TEST_F(EmplaceActions, GoesToAPositionNearAnOwnBuildingButNotTheCapital) {
    struct Case {
        const char* name;
        bool city;          // an own city besides the capital
        bool capturedCapital;  // the capital building is a foreign one taken, the country's own stands elsewhere
    };
    const Case cases[] = {
        {"a city and the capital", true, false},
        {"the capital only", false, false},
        {"a captured capital", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        LinkForms();
        const int capitalLand = FindLandOfKind(LandKindCapital);
        ASSERT_GE(capitalLand, 0);
        const int capital = AddBuilding(c.capturedCapital ? 11 : 2, c.capturedCapital ? 8 : 2, 0, capitalLand);
        state->GetCountry(0).hqColumn = c.capturedCapital ? 0 : 2;
        state->GetCountry(0).hqRow = c.capturedCapital ? 15 : 2;
        const int city = c.city ? AddBuilding(11, 8, 0, kSmallCityLand) : c.capturedCapital ? capital : -1;
        const int gun = AddTroop(0, kTravelForm, 3, 8, 3);
        RunKind(kKindEmplace, gun);
        const QMRCThinkTask task = Task(gun);
        if (city < 0) {
            EXPECT_EQ(0, task.kind);
            continue;
        }
        ASSERT_EQ(kTaskEmplace, task.kind);
        EXPECT_EQ(city + 1, task.key);
        EXPECT_EQ(kFiringForm, task.third);
        EXPECT_LE(GetHexDistance(HexPos{task.column, task.row}, HexPos{11, 8}), 4);
        EXPECT_GT(At(gun).column, 3);
    }
}

TEST_F(EmplaceActions, FiresFromItsPositionOrChangesBackWhenIdleOrEmpty) {
    struct Case {
        const char* name;
        int settledTurnsAgo;
        bool enemyBeside, noAmmunition;
        bool changesBack, attacks;
    };
    const Case cases[] = {
        {"eight idle turns", 8, false, false, false, false},
        {"nine idle turns", 9, false, false, true, false},
        {"out of ammunition", 1, false, true, true, false},
        {"enemy beside it", 1, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        LinkForms();
        host->Turn().turn = 20;
        const int city = AddBuilding(10, 8, 0, kSmallCityLand);
        if (c.enemyBeside) AddTroop(1, kTank, 9, 8, 3);
        const int gun = AddTroop(0, kFiringForm, 8, 8, 10);
        TroopRecord* t = state->GetTroop(0, gun);
        if (c.noAmmunition) std::fill(t->ammo, t->ammo + 5, 0);
        QMRCThinkTask task;
        task.kind = kTaskEmplace;
        task.column = 8, task.row = 8;
        task.key = city + 1;
        task.value = 20 - c.settledTurnsAgo;
        task.third = kFiringForm;
        task.Write(*t);
        RunKind(kKindEmplace, gun);
        EXPECT_EQ(c.changesBack ? kTravelForm : kFiringForm, state->GetTroop(0, gun)->weaponId);
        EXPECT_EQ(c.changesBack ? 0 : kTaskEmplace, Task(gun).kind);
        EXPECT_EQ(c.attacks ? 1 : 0, context->stats.attacks);
        EXPECT_TRUE(At(gun) == (HexPos{8, 8}));
    }
}

}  // namespace
