// The fill phase's choice of troops to repair and replenish.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/rules/supply/QMRCFillPhase.h"
#include "gamedata/QMRCTroopTables.h"
#include "support/fixture_board.h"

namespace {

struct FakeFillTests : QMRCFillTests {
    FixtureBoard board;  // the fill switches
    std::set<int> headquarters, atBuilding, replenishable, repairable, carrierSupplies;
    const QMRCBoardQueries& Board() const override { return board; }
    bool IsHeadquarters(int, int t) const override { return headquarters.count(t) != 0; }
    bool HasBuildingAtTroop(int, int t) const override { return atBuilding.count(t) != 0; }
    bool CanReplenishThere(int, int t) const override { return replenishable.count(t) != 0; }
    bool CanRepairThere(int, int t) const override { return repairable.count(t) != 0; }
    bool CanBeSuppliedByCarrier(int, int t) const override { return carrierSupplies.count(t) != 0; }
};

struct FillWalkFixture : testing::Test {
    std::unique_ptr<QMRCTroopTables> troops{new QMRCTroopTables};
    FakeFillTests tests;
    std::vector<std::string> filled;
    const int c = 2;

    int Add(uint16_t flags) {
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.flags = flags;
        return troops->AddTroop(c, t);
    }
    void Load(int carrier, int entry, int cargo) {
        TroopRecord* carrierRecord = troops->GetTroop(c, carrier);
        carrierRecord->SetCargo(entry, cargo);
        carrierRecord->flags |= TroopRecord::kCarries;
        TroopRecord* cargoRecord = troops->GetTroop(c, cargo);
        cargoRecord->flags |= TroopRecord::kCarried;
        cargoRecord->carrierRef = static_cast<uint16_t>(carrier + 1);
        cargoRecord->carrierSide = static_cast<uint8_t>(c + 1);
    }
    void Run() {
        RunFillWalk(*troops, tests, c, [&](int country, int t, bool replenish, bool repair, bool carried) {
            filled.push_back(std::to_string(country) + ":" + std::to_string(t) + (replenish ? " replenish" : "") +
                             (repair ? " repair" : "") + (carried ? " carried" : ""));
        });
    }
};

TEST_F(FillWalkFixture, TroopsAtServingBuildingsUnderTheirRules) {
    tests.board.rules.Set(RuleSwitchId::Replenish, 1);
    tests.board.rules.Set(RuleSwitchId::Repair, 1);
    int both = Add(0);
    int onlyRepair = Add(0);
    int elsewhere = Add(0);
    int hq = Add(0);
    int producing = Add(TroopRecord::kProducing);
    for (int t : {both, onlyRepair, hq, producing}) tests.atBuilding.insert(t);
    tests.replenishable = {both, elsewhere, hq, producing};
    tests.repairable = {both, onlyRepair, elsewhere, hq, producing};
    tests.headquarters = {hq};
    Run();
    EXPECT_EQ((std::vector<std::string>{"2:0 replenish repair", "2:1 repair"}), filled);

    filled.clear();
    tests.board.rules.Set(RuleSwitchId::Replenish, 0);  // no replenishment
    Run();
    EXPECT_EQ((std::vector<std::string>{"2:0 repair", "2:1 repair"}), filled);
}

TEST_F(FillWalkFixture, WithStorageOnlyTroopsInsideTheBuildingQualify) {
    tests.board.rules.Set(RuleSwitchId::Storage, 1);
    tests.board.rules.Set(RuleSwitchId::Repair, 1);
    int standing = Add(0);                    // on the building's hex, not in it
    int stored = Add(TroopRecord::kStored);   // a stored carrier
    int aboard = Add(0);                      // carried by the stored carrier
    Load(stored, 0, aboard);
    int hq = Add(0);                          // a headquarters is not filled, its cargo is
    int hqCargo = Add(0);
    Load(hq, 0, hqCargo);
    troops->GetTroop(c, hq)->flags |= TroopRecord::kStored;
    for (int t : {standing, stored, aboard, hq, hqCargo}) {
        tests.atBuilding.insert(t);
        tests.repairable.insert(t);
    }
    tests.headquarters = {hq};
    tests.carrierSupplies = {aboard};
    Run();
    // The carried troop is filled twice: inside the building through its carrier, and by
    // its carrier as a carried troop.
    EXPECT_EQ((std::vector<std::string>{"2:1 repair", "2:2 repair", "2:2 repair carried",
                                        "2:4 repair"}),
              filled);
}

TEST_F(FillWalkFixture, CargoLoopsInADamagedTableEnd) {
    tests.board.rules.Set(RuleSwitchId::Repair, 1);
    int a = Add(0);
    int b = Add(0);
    Load(a, 0, b);
    troops->GetTroop(c, b)->SetCargo(0, a);  // b claims to carry a as well
    tests.atBuilding = {a, b};
    tests.repairable = {a};
    Run();
    EXPECT_FALSE(filled.empty());
    EXPECT_LT(filled.size(), 100u);
}

}  // namespace
