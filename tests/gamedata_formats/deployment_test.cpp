#include <gtest/gtest.h>

#include "game_fixture.h"
#include <windows.h>

#include "framework/swThread.h"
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
    }
    int pooled = 0, ownTroops = 0;
};

}  // namespace

TEST_F(Deployment, AutomaticPlacementPutsCarriedOverTroopsNearTheCapital) {
    QMRCCampaignDeployment deploy(*state, *loaded);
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
    QMRCCampaignDeployment deploy(*state, *loaded);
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
    QMRCCampaignDeployment deploy(*state, *loaded);
    deploy.Begin();
    EXPECT_EQ(0, deploy.Allowance());
    deploy.AutoDeploy();
    EXPECT_EQ(ownTroops, map->troops.CountTroops(0));
}

TEST_F(Deployment, ByHandOnlyWhereTheAltitudeIsAllowed) {
    QMRCCampaignDeployment deploy(*state, *loaded);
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
        QMRCCampaignDeployment deploy(*state, *loaded);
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
    QMRCCampaignDeployment deploy(*state, *loaded);
    deploy.Begin();
    deploy.SignalDeployEvent(1);
    EXPECT_FALSE(loaded->deployWindowOpen);
}
