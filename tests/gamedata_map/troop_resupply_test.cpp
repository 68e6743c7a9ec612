#include <gtest/gtest.h>

#include <memory>

#include "fake_game_services.h"
#include "game/rules/movement/QMRCHexOccupancy.h"
#include "game/rules/supply/TroopResupply.h"
#include "game/rules/supply/TroopSupplier.h"
#include "support/prompt_answers.h"

namespace {

const int kTruck = 1, kTank = 2, kCarrier = 3;

// Records which source was asked, and fills the troop as that source would.
class RecordingSources : public QMRCSupplySources {
public:
    explicit RecordingSources(QMRCMapContents& map) : map_(map) {}
    std::vector<std::string> calls;
    bool warn = true;
    bool fills = true;

    void ApplyCarrierSupply(SupplyRequest& r) override { Record("carrier", r); }
    void ApplyBuildingSupply(int building, SupplyRequest& r) override {
        Record("building " + std::to_string(building), r);
    }
    void ApplyTroopSupply(SupplyRequest& r, int supplier) override {
        Record("troop " + std::to_string(supplier), r);
    }
    bool ShouldWarnNoFunds(int) const override { return warn; }

private:
    void Record(const std::string& call, SupplyRequest& r) {
        calls.push_back(call);
        if (fills) map_.troops.GetTroop(r.country, r.troop)->fuel = 100;
    }
    QMRCMapContents& map_;
};

class TroopResupply : public ::testing::Test {
protected:
    void SetUp() override {
        map->planes.SetMapSize(8, 8);
        for (int id : {kTruck, kTank, kCarrier}) {
            TroopWeapon& w = game.weapons[id];
            w.id = id;
            w.membersPerTroop = 4;
            w.strengthPerMember = 10;
            w.altitude = 3;
            w.modes[0].fuel = 100;
            w.supplyFlags = 0x01;
        }
        game.weapons[kTruck].unitClass = UnitClassSupplyVehicle;
        game.weapons[kTruck].slots[0].present = true;
        game.weapons[kTruck].slots[0].kind = kArmamentSupply;
        game.weapons[kCarrier].slots[0] = game.weapons[kTruck].slots[0];
        game.lands[0] = LandTraits();
        BuildingRecord depot{};
        map->buildings.push_back(depot);
        map->planes.Occupancy(3, 3)->building = 1;

        tank = Add(kTank, 3, 3, 50);
        truck = Add(kTruck, 4, 3, 100);  // east of the tank
        map->troops.GetTroop(1, truck)->ammo[0] = 9;
        hexes.SetHexTroop(3, 3, 0, 2, tank);
        hexes.SetHexTroop(4, 3, 0, 2, truck);
    }
    int Add(int weapon, int column, int row, int fuel) {
        TroopRecord t{};
        t.SetState(1);
        t.weaponId = static_cast<uint16_t>(weapon);
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        t.fuel = static_cast<uint16_t>(fuel);
        for (int i = 0; i < 4; ++i) t.members[i] = 10;
        return map->troops.AddTroop(1, t);
    }
    TroopRecord& At(int index) { return *map->troops.GetTroop(1, index); }

    std::unique_ptr<QMRCMapContents> map{new QMRCMapContents};
    FakeGameServices game;
    QMRCTroopRules rules{*map, game};
    QMRCHexOccupancy hexes{*map, game};
    RecordingSources sources{*map};
    QMRCTroopResupply resupply{rules, hexes, *map, game, sources};
    int tank = 0, truck = 0;
};

TEST_F(TroopResupply, BuildingFirstThenATroopBeside) {
    resupply.Resupply(1, tank);  // rule 6 off: the building of the hex serves any troop
    EXPECT_EQ((std::vector<std::string>{"building 0", "troop " + std::to_string(truck)}), sources.calls);
    sources.calls.clear();
    map->planes.Occupancy(3, 3)->building = 0;
    At(tank).fuel = 50;
    At(truck).ammo[0] = 0;  // an empty truck supplies no one
    resupply.Resupply(1, tank);
    EXPECT_TRUE(sources.calls.empty());
}

TEST_F(TroopResupply, ASupplierOnTheTroopsOwnHexServesOnlyWithStackingAndAfterTheNeighbours) {
    At(truck).ammo[0] = 0;  // the truck beside supplies no one
    const int stacked = Add(kTruck, 3, 3, 100);
    At(stacked).ammo[0] = 9;
    hexes.SetHexTroop(3, 3, 1, 2, stacked);
    EXPECT_EQ(-1, FindAdjacentSupplier(hexes, rules, *map, game, 1, tank, 3, 3));
    game.rules.Set(RuleSwitchId::Stacking, 1);
    EXPECT_EQ(stacked, FindAdjacentSupplier(hexes, rules, *map, game, 1, tank, 3, 3));
    At(truck).ammo[0] = 9;
    EXPECT_EQ(truck, FindAdjacentSupplier(hexes, rules, *map, game, 1, tank, 3, 3));
}

TEST_F(TroopResupply, WithStorageOnlyAStoredTroopUsesTheBuilding) {
    game.rules.Set(RuleSwitchId::Storage, 1);
    resupply.Resupply(1, tank);
    EXPECT_EQ((std::vector<std::string>{"troop " + std::to_string(truck)}), sources.calls);
    sources.calls.clear();
    At(tank).fuel = 50;
    At(tank).flags |= TroopRecord::kStored;
    resupply.Resupply(1, tank);
    EXPECT_EQ((std::vector<std::string>{"building 0"}), sources.calls);  // and no troop beside
}

TEST_F(TroopResupply, ACarriedTroopIsNeverSuppliedFromBeside) {
    game.rules.Set(RuleSwitchId::Storage, 1);
    sources.fills = false;
    const int carrier = Add(kCarrier, 3, 3, 100);
    At(carrier).ammo[0] = 5;
    At(carrier).PutCargo(tank, false);
    At(tank).flags |= TroopRecord::kCarried;
    At(tank).carrierSide = 2;
    At(tank).carrierRef = static_cast<uint16_t>(carrier + 1);
    resupply.Resupply(1, tank);
    EXPECT_EQ((std::vector<std::string>{"carrier"}), sources.calls);
    // A stored carrier lets its cargo use the building too.
    sources.calls.clear();
    At(carrier).flags |= TroopRecord::kStored;
    resupply.Resupply(1, tank);
    EXPECT_EQ((std::vector<std::string>{"carrier", "building 0"}), sources.calls);
}

TEST_F(TroopResupply, NoFundsWarnsAUserActingInPerson) {
    game.rules.Set(RuleSwitchId::SupplyCosts, 1);
    game.funds[1] = 0;
    PromptAnswers answers;
    answers.Push(IDOK);
    resupply.Resupply(1, tank);
    ASSERT_EQ(1u, answers.Prompts().size());
    EXPECT_EQ("軍資金が不足しているため、補給を行うことができません。", answers.Prompts()[0].text);
    EXPECT_EQ("注意", answers.Prompts()[0].caption);
    EXPECT_TRUE(sources.calls.empty());
    sources.warn = false;
    resupply.AutoResupply(1, tank);  // a computer turn: silent
    EXPECT_EQ(1u, answers.Prompts().size());
}

TEST_F(TroopResupply, AutomaticSupplyUsesOnlyATroopBeside) {
    resupply.AutoResupply(1, tank);
    EXPECT_EQ((std::vector<std::string>{"troop " + std::to_string(truck)}), sources.calls);
    sources.calls.clear();
    resupply.AutoResupply(1, tank);  // nothing missing any more
    EXPECT_TRUE(sources.calls.empty());
}

}  // namespace
