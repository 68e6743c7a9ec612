#include <gtest/gtest.h>

#include "game_fixture.h"
#include <windows.h>

#include <memory>
#include <set>
#include <utility>

#include "framework/swThread.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "gamedata/QMRCCampaignDeployment.h"

namespace {

// The second campaign map with the troops that survived the first in the pool.
class Deployment : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        ASSERT_TRUE(loader->OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
        pooled = map->troops.CountTroops(0);
        loader->PoolPlayerTroops();
        loaded->nextCampaignMap = 1;
        ASSERT_TRUE(loader->LoadNextCampaignMap());
        loader->CompactCampaignPool();
        ownTroops = map->troops.CountTroops(0);
        areaRules.reset(new QMRCGameStateDeploymentRules(*state));
    }
    int pooled = 0, ownTroops = 0;
    std::unique_ptr<QMRCGameStateDeploymentRules> areaRules;
};

}  // namespace

TEST_F(Deployment, AutomaticPlacementPutsCarriedOverTroopsNearTheCapital) {
    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    EXPECT_EQ(state->GetCountry(0).troopLimit - ownTroops, deploy.Allowance());
    EXPECT_TRUE(deploy.DeployClassMask() & 8);
    std::vector<HexPos> area = deploy.ListDeployHexes();
    ASSERT_FALSE(area.empty());
    deploy.AutoDeploy();

    int placed = 0;
    for (int i = 0; i < state->campaignPoolCount; ++i) {
        const TroopRecord* entry = deploy.PoolEntry(i);
        if (entry->GetState() != TroopRecord::kOnMap) continue;
        ++placed;
        bool inArea = false;
        for (const HexPos& h : area) inArea = inArea || (h.column == entry->column && h.row == entry->row);
        EXPECT_TRUE(inArea) << "pool entry " << i;
    }
    EXPECT_EQ(pooled, placed);  // room for every survivor on this map
    EXPECT_EQ(ownTroops + placed, map->troops.CountTroops(0));
    EXPECT_EQ(deploy.Allowance() - placed, deploy.RemainingAllowance());
    ExpectPlayableGame(*state, *map, *loader, "after deployment");
}

TEST_F(Deployment, WithdrawingGivesTheAllowanceBack) {
    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    deploy.AutoDeploy();
    int remaining = deploy.RemainingAllowance();
    deploy.UndeployPoolTroop(0);
    EXPECT_EQ(TroopRecord::kInCampaignPool, deploy.PoolEntry(0)->GetState());
    EXPECT_EQ(remaining + 1, deploy.RemainingAllowance());
    deploy.UndeployPlacedPoolTroops();
    EXPECT_EQ(deploy.Allowance(), deploy.RemainingAllowance());
    EXPECT_EQ(ownTroops, map->troops.CountTroops(0));
    ExpectPlayableGame(*state, *map, *loader, "after withdrawing");
}

TEST_F(Deployment, NoAllowanceNoPlacement) {
    state->GetCountry(0).troopLimit = static_cast<uint16_t>(ownTroops);
    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    EXPECT_EQ(0, deploy.Allowance());
    deploy.AutoDeploy();
    EXPECT_EQ(ownTroops, map->troops.CountTroops(0));
}

TEST_F(Deployment, ByHandOnlyWhereTheAltitudeIsAllowed) {
    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    for (int i = 0; i < state->campaignPoolCount; ++i) {
        const WeaponRecord* w = state->FindWeapon(deploy.PoolEntry(i)->weaponId);
        EXPECT_EQ((deploy.DeployClassMask() >> w->altitude & 1) != 0, deploy.CanDeployPoolTroop(i)) << i;
    }
}

TEST_F(Deployment, TheGameThreadWaitsForTheWindowsAnswer) {
    struct Waiter {
        QMRCCampaignDeployment* deploy;
        volatile LONG play;
        static DWORD WINAPI Run(void* self) {
            Waiter* w = static_cast<Waiter*>(self);
            w->play = w->deploy->WaitDeployEvent() ? 1 : 0;
            return 0;
        }
    };
    for (int answer : {1, 0}) {
        QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
        deploy.Begin();
        EXPECT_TRUE(loaded->deployWindowOpen);
        Waiter waiter = {&deploy, -1};
        HANDLE game = CreateThread(nullptr, 0, Waiter::Run, &waiter, 0, nullptr);
        // The waiter publishes its event before it waits.
        for (int i = 0; i < 5000 && !*static_cast<swCEvent* volatile*>(&state->campaignDeploy.event); ++i)
            Sleep(1);
        ASSERT_NE(nullptr, *static_cast<swCEvent* volatile*>(&state->campaignDeploy.event));
        Sleep(200);  // and is waiting by now
        deploy.SignalDeployEvent(answer);
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(game, 10000));
        CloseHandle(game);
        EXPECT_EQ(answer == 1 ? 1 : 0, waiter.play);
        EXPECT_FALSE(loaded->deployWindowOpen);
        EXPECT_EQ(nullptr, state->campaignDeploy.event);
    }
    // No waiter: only the window flag goes.
    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    deploy.SignalDeployEvent(1);
    EXPECT_FALSE(loaded->deployWindowOpen);
}

namespace {

// Notes the searches the deployment asks for and marks nothing.
class RecordingRules : public QMRCDeploymentRules {
public:
    void MarkArea(int column, int row, int radius) override { calls.push_back({{column, row}, radius}); }
    bool CanStore(const BuildingRecord&, int, int) const override { return false; }
    std::vector<std::pair<HexPos, int>> calls;
};

}  // namespace

TEST_F(Deployment, TheAreaIsTheMapsOwnPlusEveryHexTheSearchReachesAroundTheKeyHexes) {
    std::set<std::pair<int, int>> premarked;  // the scenario's own placement area
    for (int row = 0; row < map->planes.Height(); ++row)
        for (int column = 0; column < map->planes.Width(); ++column)
            if (map->planes.Cell(column, row)->flags & 1) premarked.insert({column, row});

    RecordingRules recorder;
    QMRCCampaignDeployment asked(*state, *loaded, recorder);
    std::vector<HexPos> keys = asked.ListPlayerKeyHexes();
    ASSERT_FALSE(keys.empty());
    asked.Begin();
    ASSERT_EQ(keys.size(), recorder.calls.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        EXPECT_EQ(keys[k].column, recorder.calls[k].first.column) << k;
        EXPECT_EQ(keys[k].row, recorder.calls[k].first.row) << k;
        EXPECT_EQ(int{QMRCCampaignDeployment::kDeployRadius}, recorder.calls[k].second) << k;
    }

    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    ASSERT_NE(nullptr, state->sightingMap);
    int wrong = 0;
    for (int row = 0; row < map->planes.Height(); ++row)
        for (int column = 0; column < map->planes.Width(); ++column) {
            bool inReach = premarked.count({column, row}) != 0;
            for (const HexPos& k : keys)
                inReach = inReach || GetHexDistance(k, HexPos{column, row}) <= QMRCCampaignDeployment::kDeployRadius;
            bool marked = (map->planes.Cell(column, row)->flags & 1) != 0;
            if (inReach != marked && ++wrong <= 5) ADD_FAILURE() << "hex " << column << "," << row << " marked " << marked;
        }
    EXPECT_EQ(0, wrong);
    // The player sees the whole area in every layer.
    for (const HexPos& h : deploy.ListDeployHexes())
        for (int layer = 0; layer < 6; ++layer)
            ASSERT_TRUE(state->sightingMap->TestBit(0, h.column, h.row, layer)) << h.column << "," << h.row;
}

TEST_F(Deployment, WithdrawingACarrierRemovesItAndWhatItCarriesWithoutALoss) {
    struct Case {
        const char* name;
        bool intoBuilding;
    } const cases[] = {{"standing on a hex", false}, {"stored in the capital", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_GE(state->campaignPoolCount, 2);
        // Pool entry 0 carries entry 1 (pool references are pool index + 1).
        TroopRecord* carrier = state->GetPoolTroop(0);
        TroopRecord* cargo = state->GetPoolTroop(1);
        for (int k = 0; k < TroopRecord::kCargoEntries; ++k) carrier->ClearCargo(k), cargo->ClearCargo(k);
        cargo->flags = static_cast<uint16_t>((cargo->flags & ~TroopRecord::kCarries) | TroopRecord::kCarried);
        cargo->carrierRef = 1;
        cargo->carrierSide = 1;
        carrier->flags = static_cast<uint16_t>((carrier->flags & ~TroopRecord::kCarried) | TroopRecord::kCarries);
        carrier->SetCargo(0, 1);

        QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
        deploy.Begin();
        HexPos hex = {-1, -1};
        if (c.intoBuilding) {
            hex = deploy.ListPlayerKeyHexes().front();
            ASSERT_NE(nullptr, map->GetHexBuilding(hex.column, hex.row));
        } else {
            for (const HexPos& h : deploy.ListDeployHexes())
                if (hex.column < 0 && !map->GetHexBuilding(h.column, h.row) && deploy.CanPlaceTroopAt(0, h.column, h.row))
                    hex = h;
            ASSERT_GE(hex.column, 0);
        }
        const int membersLost = state->GetCountry(0).membersLost;
        ASSERT_TRUE(deploy.PlacePoolTroop(0, 0, hex.column, hex.row, c.intoBuilding));

        // Where the carrier went: its stack slot, or its building's storage.
        int placed = -1;
        HexOccupancyRecord* occupancy = map->planes.Occupancy(hex.column, hex.row);
        BuildingRecord* building = map->GetHexBuilding(hex.column, hex.row);
        for (int s = 0; s < 6 && !c.intoBuilding; ++s)
            if (occupancy->slotSide[s] == 1 && state->GetTroop(0, occupancy->slotIndex[s])->HasFlag(TroopRecord::kCarries))
                placed = occupancy->slotIndex[s];
        for (int s = 0; s < BuildingRecord::kStorageSlots && c.intoBuilding; ++s)
            if (building->storage[s].side == 1 && state->GetTroop(0, building->storage[s].index)->HasFlag(TroopRecord::kCarries))
                placed = building->storage[s].index;
        ASSERT_GE(placed, 0);
        int side = 0;
        const int aboard = state->GetTroop(0, placed)->GetCargo(0, side) - 1;
        ASSERT_GE(aboard, 0);
        EXPECT_EQ(placed + 1, state->GetTroop(0, aboard)->carrierRef);
        EXPECT_EQ(TroopRecord::kOnMap, state->GetPoolTroop(1)->GetState());  // placed with its carrier
        EXPECT_EQ(deploy.Allowance() - 2, deploy.RemainingAllowance());
        EXPECT_EQ(ownTroops + 2, map->troops.CountTroops(0));

        deploy.UndeployPoolTroop(0);
        EXPECT_TRUE(state->GetTroop(0, placed)->IsEmpty());
        EXPECT_TRUE(state->GetTroop(0, aboard)->IsEmpty());
        for (int s = 0; s < 6; ++s)
            EXPECT_FALSE(occupancy->slotSide[s] == 1 && occupancy->slotIndex[s] == placed) << "stack slot " << s;
        for (int s = 0; building && s < BuildingRecord::kStorageSlots; ++s)
            EXPECT_FALSE(building->storage[s].side == 1 && building->storage[s].index == placed) << "storage " << s;
        EXPECT_EQ(TroopRecord::kInCampaignPool, state->GetPoolTroop(0)->GetState());
        EXPECT_EQ(TroopRecord::kInCampaignPool, state->GetPoolTroop(1)->GetState());
        EXPECT_EQ(deploy.Allowance(), deploy.RemainingAllowance());
        EXPECT_EQ(ownTroops, map->troops.CountTroops(0));
        EXPECT_EQ(membersLost, state->GetCountry(0).membersLost);  // taken back, not lost
        // The carrier still carries its pool entry, ready to be placed again.
        EXPECT_EQ(2, state->GetPoolTroop(0)->GetCargo(0, side));
    }
}

TEST_F(Deployment, CargoReferencesThatLoopInADamagedPoolArePlacedOnceAndTakenBack) {
    ASSERT_GE(state->campaignPoolCount, 2);
    // Pool entries 0 and 1 each claim to carry the other.
    TroopRecord* first = state->GetPoolTroop(0);
    TroopRecord* second = state->GetPoolTroop(1);
    for (TroopRecord* t : {first, second}) {
        for (int k = 0; k < TroopRecord::kCargoEntries; ++k) t->ClearCargo(k);
        t->flags = static_cast<uint16_t>(t->flags | TroopRecord::kCarries);
    }
    first->SetCargo(0, 1);
    second->SetCargo(0, 0);

    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    ASSERT_GE(deploy.Allowance(), 4);
    HexPos hex = {-1, -1};
    for (const HexPos& h : deploy.ListDeployHexes())
        if (hex.column < 0 && !map->GetHexBuilding(h.column, h.row) && deploy.CanPlaceTroopAt(0, h.column, h.row))
            hex = h;
    ASSERT_GE(hex.column, 0);
    ASSERT_TRUE(deploy.PlacePoolTroop(0, 0, hex.column, hex.row, false));
    EXPECT_EQ(ownTroops + 2, map->troops.CountTroops(0));
    EXPECT_EQ(deploy.Allowance() - 2, deploy.RemainingAllowance());

    deploy.UndeployPoolTroop(0);
    EXPECT_EQ(TroopRecord::kInCampaignPool, state->GetPoolTroop(0)->GetState());
    EXPECT_EQ(TroopRecord::kInCampaignPool, state->GetPoolTroop(1)->GetState());
    EXPECT_EQ(deploy.Allowance(), deploy.RemainingAllowance());
    EXPECT_EQ(ownTroops, map->troops.CountTroops(0));
}

TEST_F(Deployment, AFullBuildingTakesNoTroopAndNothingIsPlaced) {
    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    const HexPos hex = deploy.ListPlayerKeyHexes().front();
    BuildingRecord* building = map->GetHexBuilding(hex.column, hex.row);
    ASSERT_NE(nullptr, building);
    for (BuildingRecord::StorageSlot& slot : building->storage) slot.side = 2, slot.index = 0;
    const int remaining = deploy.RemainingAllowance();

    EXPECT_FALSE(deploy.PlacePoolTroop(0, 0, hex.column, hex.row, true));
    EXPECT_EQ(TroopRecord::kInCampaignPool, state->GetPoolTroop(0)->GetState());
    EXPECT_EQ(remaining, deploy.RemainingAllowance());
    EXPECT_EQ(ownTroops, map->troops.CountTroops(0));
}

// The land type's storage capacity bounds the building, not the six slots of its record.
TEST_F(Deployment, ABuildingTakesNoMoreTroopsThanItsLandTypeStores) {
    struct Case { const char* name; int taken; bool placed; };
    const Case cases[] = {{"capacity reached, record slots left", 2, false},
                          {"one place left", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
        deploy.Begin();
        const HexPos hex = deploy.ListPlayerKeyHexes().front();
        BuildingRecord* building = map->GetHexBuilding(hex.column, hex.row);
        ASSERT_NE(nullptr, building);
        state->lands[building->landType].storage = 2;
        for (BuildingRecord::StorageSlot& slot : building->storage) slot.side = slot.index = 0;
        for (int s = 0; s < c.taken; ++s) building->storage[s].side = 2;
        const int remaining = deploy.RemainingAllowance();

        EXPECT_EQ(c.placed, deploy.PlacePoolTroop(0, 0, hex.column, hex.row, true));
        EXPECT_EQ(c.placed, deploy.RemainingAllowance() < remaining);
        EXPECT_EQ(c.placed ? TroopRecord::kOnMap : TroopRecord::kInCampaignPool, state->GetPoolTroop(0)->GetState());
        EXPECT_EQ(c.placed ? 1 : 2, building->storage[1].side);  // placed, or still the other side's
        for (int s = 2; s < BuildingRecord::kStorageSlots; ++s) EXPECT_EQ(0, building->storage[s].side) << s;
    }
}

namespace {
class CampaignPool : public LoadedGame {};
}  // namespace

TEST_F(CampaignPool, ACarrierGoesIntoThePoolWithItsOwnCargoButNotWithCivilians) {
    struct Case {
        const char* name;
        bool ownCargo;
    } const cases[] = {{"civilians only", false}, {"civilians and an own troop", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(loader->OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
        QMRCTroopTables& troops = map->troops;
        // Two troops of the player: the first carries a civilian and maybe the second.
        std::vector<int> own;
        for (int i = 0; i < troops.GetUsedCount(0) && own.size() < 2; ++i)
            if (troops.GetTroop(0, i)->IsOnMap() && !troops.GetTroop(0, i)->HasFlag(TroopRecord::kCarried)) own.push_back(i);
        ASSERT_EQ(2u, own.size());
        TroopRecord civilian = {};
        civilian.SetState(TroopRecord::kOnMap);
        civilian.members[0] = 10;
        const int civilianIndex = troops.AddTroop(8, civilian);
        ASSERT_GE(civilianIndex, 0);
        TroopRecord& carrier = *troops.GetTroop(0, own[0]);
        const uint16_t kMarker = 1234;  // experience goes along into the pool
        carrier.experience = kMarker;
        ASSERT_TRUE(carrier.PutCargo(civilianIndex, true));
        if (c.ownCargo) {
            ASSERT_TRUE(carrier.PutCargo(own[1], false));
            TroopRecord& aboard = *troops.GetTroop(0, own[1]);
            aboard.flags |= TroopRecord::kCarried;
            aboard.carrierSide = 1;
            aboard.carrierRef = static_cast<uint16_t>(own[0] + 1);
        }

        loader->PoolPlayerTroops();

        const TroopRecord* pooledCarrier = nullptr;
        int carrierEntry = -1;
        for (int i = 0; i < state->campaignPoolCount && !pooledCarrier; ++i)
            if (state->GetPoolTroop(i)->experience == kMarker)
                pooledCarrier = state->GetPoolTroop(carrierEntry = i);
        ASSERT_NE(nullptr, pooledCarrier);
        int civilianSlots = 0, ownSlots = 0;
        for (int k = 0; k < TroopRecord::kCargoEntries; ++k) {
            int side = 0;
            int ref = pooledCarrier->GetCargo(k, side);
            if (ref == 0) continue;
            if (side == 8) {
                ++civilianSlots;
                continue;
            }
            ++ownSlots;
            EXPECT_EQ(carrierEntry + 1, state->GetPoolTroop(ref - 1)->carrierRef);
        }
        EXPECT_EQ(0, civilianSlots);
        EXPECT_EQ(c.ownCargo ? 1 : 0, ownSlots);
        EXPECT_EQ(c.ownCargo, pooledCarrier->HasFlag(TroopRecord::kCarries));
    }
}

TEST_F(Deployment, IntoABuildingOnlyWithStorageOnAndWhatTheOwnBuildingTakes) {
    auto weaponOf = [&](int craft) -> int {
        for (int p = 0; p < state->GetWeaponCount(); ++p) {
            TroopWeapon w;
            if (state->GetTroopWeapon(state->GetWeaponAt(p).id, w) && w.craftCategory == craft) return state->GetWeaponAt(p).id;
        }
        return -1;
    };
    struct Case {
        const char* name;
        bool storageRule;
        int craft;
        bool ownBuilding;
        bool expected;
    } const cases[] = {
        {"ground troop into its own capital", true, kCraftGround, true, true},
        {"storage rule off", false, kCraftGround, true, false},
        {"fixed-wing aircraft the capital cannot take", true, kCraftFixedWing, true, false},
        {"someone else's building", true, kCraftGround, false, false},
    };
    QMRCCampaignDeployment deploy(*state, *loaded, *areaRules);
    deploy.Begin();
    const HexPos capital = deploy.ListPlayerKeyHexes().front();
    BuildingRecord* building = map->GetHexBuilding(capital.column, capital.row);
    ASSERT_NE(nullptr, building);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int weapon = weaponOf(c.craft);
        ASSERT_GE(weapon, 0);
        state->GetPoolTroop(0)->weaponId = static_cast<uint16_t>(weapon);
        state->activeRules.Set(RuleSwitchId::Storage, c.storageRule ? 1 : 0);
        building->owner = static_cast<uint8_t>(c.ownBuilding ? 1 : 2);
        EXPECT_EQ(c.expected, deploy.CanDeployIntoBuilding(0, capital.column, capital.row));
    }
}
