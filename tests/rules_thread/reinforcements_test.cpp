// Scheduled reinforcements arriving in the fill phase.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/turn/QMRCReinforcements.h"
#include "gamedata/QMRCTroopTables.h"

namespace {

struct Hit {
    int column, row, building;
};

struct FakeHooks : QMRCReinforcementHooks {
    std::map<int, Hit> hits;  // troop -> where it may appear
    bool shown = true;
    int fielded = 0;
    std::vector<std::string> log;
    bool FindAppearHex(int, int t, bool stored, int& column, int& row, int& building) override {
        log.push_back("find " + std::to_string(t) + (stored ? " stored" : ""));
        auto it = hits.find(t);
        if (it == hits.end()) return false;
        column = it->second.column, row = it->second.row, building = it->second.building;
        return true;
    }
    void PlaceOnHex(int, int t) override { log.push_back("hex " + std::to_string(t)); }
    void StoreInBuilding(int b, int, int t) override {
        log.push_back("building " + std::to_string(b) + " " + std::to_string(t));
    }
    void AddMembersFielded(int, int n) override { fielded += n; }
    bool IsShown(int, int) override { return shown; }
    void Show(int, int t) override { log.push_back("show " + std::to_string(t)); }
    void Arrived(int, int t) override { log.push_back("arrived " + std::to_string(t)); }
    void AfterArrivals() override { log.push_back("after"); }
};

struct ReinforcementFixture : testing::Test {
    std::unique_ptr<QMRCTroopTables> troops{new QMRCTroopTables};
    FakeHooks hooks;
    int Add(int state, uint16_t flags = 0, int members = 1) {
        TroopRecord t = {};
        t.SetState(state);
        t.flags = flags;
        for (int i = 0; i < members; ++i) t.members[i] = 10;
        return troops->AddTroop(4, t);
    }
    TroopRecord& At(int i) { return *troops->GetTroop(4, i); }
    using Lines = std::vector<std::string>;
};

TEST_F(ReinforcementFixture, DueTroopsArriveWhereTheyMayAndOthersWait) {
    int onMap = Add(1);
    int due = Add(3, TroopRecord::kStored, 4);  // no building where it appears: not stored
    int later = Add(6);
    int nowhere = Add(2);
    int intoDepot = Add(3);
    (void)onMap;
    hooks.hits[due] = {5, 6, -1};
    hooks.hits[later] = {1, 1, -1};
    hooks.hits[intoDepot] = {2, 2, 7};
    hooks.shown = false;
    EXPECT_EQ(2, PlaceReinforcements(*troops, 4, 3, hooks));
    EXPECT_EQ((Lines{"find 1 stored", "hex 1", "arrived 1", "find 3", "find 4", "building 7 4",
                     "arrived 4", "after"}),
              hooks.log);
    EXPECT_TRUE(At(due).IsOnMap());
    EXPECT_EQ(5, At(due).column);
    EXPECT_EQ(6, At(due).row);
    EXPECT_EQ(0, At(due).flags & TroopRecord::kStored);
    EXPECT_NE(0, At(intoDepot).flags & TroopRecord::kStored);
    EXPECT_EQ(6, At(later).GetState());
    EXPECT_EQ(2, At(nowhere).GetState());  // tried again next time
    EXPECT_EQ(5, hooks.fielded);
}

TEST_F(ReinforcementFixture, CargoArrivesWithItsCarrier) {
    int carrier = Add(2, TroopRecord::kCarries);
    int cargo = Add(2, TroopRecord::kCarried | TroopRecord::kCarries);
    int deep = Add(2, TroopRecord::kCarried);
    At(carrier).SetCargo(0, cargo);
    At(cargo).SetCargo(0, deep);
    hooks.hits[carrier] = {3, 4, -1};
    EXPECT_EQ(3, PlaceReinforcements(*troops, 4, 2, hooks));
    EXPECT_EQ((Lines{"find 0", "hex 0", "show 0", "arrived 0", "show 1", "arrived 1", "show 2",
                     "arrived 2", "after"}),
              hooks.log);
    for (int t : {cargo, deep}) {
        EXPECT_TRUE(At(t).IsOnMap());
        EXPECT_EQ(3, At(t).column);
        EXPECT_EQ(4, At(t).row);
    }
}

// Cargo already in play aboard an arriving carrier still arrives with it: at its hex, shown
// and told.
TEST_F(ReinforcementFixture, CargoInPlayAboardAnArrivingCarrierArrivesWithIt) {
    int carrier = Add(2, TroopRecord::kCarries);
    int cargo = Add(1, TroopRecord::kCarried);
    At(carrier).SetCargo(0, cargo);
    At(cargo).column = 9;
    At(cargo).row = 9;
    hooks.hits[carrier] = {3, 4, -1};
    EXPECT_EQ(2, PlaceReinforcements(*troops, 4, 2, hooks));
    EXPECT_EQ((Lines{"find 0", "hex 0", "show 0", "arrived 0", "show 1", "arrived 1", "after"}), hooks.log);
    EXPECT_EQ(3, At(cargo).column);
    EXPECT_EQ(4, At(cargo).row);
}

TEST_F(ReinforcementFixture, NothingDueNothingAsked) {
    Add(5);
    EXPECT_EQ(0, PlaceReinforcements(*troops, 4, 4, hooks));
    EXPECT_TRUE(hooks.log.empty());
}

}  // namespace
