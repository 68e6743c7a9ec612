// Starting play: the country a loaded game resumes with, and cargo records repaired.
#include <gtest/gtest.h>

#include <memory>

#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCGameStart.h"
#include "gamedata/QMRCTroopTables.h"

namespace {

TEST(GameStart, LoadedGameResumesWithTheNextLivingUserCountry) {
    struct Case {
        const char* name;
        int players[8];
        int inGame[8];
        int current, expected;
    } cases[] = {
        {"user stays", {1, 2, 1, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0}, 0, 0},
        {"next user", {1, 2, 1, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0}, 1, 2},
        {"wraps round", {1, 2, 2, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0}, 2, 0},
        {"eliminated user skipped", {2, 1, 2, 1, 0, 0, 0, 0}, {1, 2, 1, 1, 0, 0, 0, 0}, 0, 3},
        {"no user: stays", {2, 2, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        CountryRecord countries[8] = {};
        for (int i = 0; i < 8; ++i) {
            countries[i].player = static_cast<uint8_t>(c.players[i]);
            countries[i].inGame = static_cast<uint16_t>(c.inGame[i]);
        }
        EXPECT_EQ(c.expected, ChooseResumeCountry(countries, c.current)) << c.name;
    }
}

struct CargoFixture : testing::Test {
    std::unique_ptr<QMRCTroopTables> troops{new QMRCTroopTables};
    int Add(int side, uint16_t flags) {
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.flags = flags;
        return troops->AddTroop(side, t);
    }
    TroopRecord& At(int side, int i) { return *troops->GetTroop(side, i); }
};

TEST_F(CargoFixture, GoneOrUnmarkedCargoIsDroppedAndAnEmptyCarrierStopsCarrying) {
    int carrier = Add(1, TroopRecord::kCarries);
    int aboard = Add(1, TroopRecord::kCarried);
    int notAboard = Add(1, 0);
    At(1, carrier).SetCargo(0, aboard);
    At(1, carrier).SetCargo(1, notAboard);
    At(1, carrier).SetCargo(2, 40);  // no such troop
    int empty = Add(1, TroopRecord::kCarries);
    At(1, empty).SetCargo(3, notAboard);
    CheckCarriedTroops(*troops);
    EXPECT_EQ(aboard + 1, At(1, carrier).cargo[0]);
    EXPECT_EQ(0, At(1, carrier).cargo[1]);
    EXPECT_EQ(0, At(1, carrier).cargo[2]);
    EXPECT_NE(0, At(1, carrier).flags & TroopRecord::kCarries);
    EXPECT_EQ(0, At(1, empty).cargo[3]);
    EXPECT_EQ(0, At(1, empty).flags & TroopRecord::kCarries);
}

TEST_F(CargoFixture, NestedCarriersAreCheckedAndLoopsEnd) {
    int outer = Add(0, TroopRecord::kCarries);
    int inner = Add(0, TroopRecord::kCarries | TroopRecord::kCarried);
    int gone = Add(0, 0);
    At(0, outer).SetCargo(0, inner);
    At(0, inner).SetCargo(0, gone);
    At(0, gone).SetState(TroopRecord::kEmpty);
    CheckCarriedTroop(*troops, 0, outer);
    EXPECT_EQ(0, At(0, inner).flags & TroopRecord::kCarries);  // its only cargo was gone
    EXPECT_NE(0, At(0, outer).flags & TroopRecord::kCarries);  // inner is still aboard

    int a = Add(2, TroopRecord::kCarries | TroopRecord::kCarried);
    int b = Add(2, TroopRecord::kCarries | TroopRecord::kCarried);
    At(2, a).SetCargo(0, b);
    At(2, b).SetCargo(0, a);
    CheckCarriedTroops(*troops);  // must return
    EXPECT_NE(0, At(2, a).flags & TroopRecord::kCarries);
}

}  // namespace
