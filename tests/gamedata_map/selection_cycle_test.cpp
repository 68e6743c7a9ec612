// Cycling the current side's troops and buildings.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "gamedata/QMRCGameState.h"

namespace {

class SelectionCycle : public ::testing::Test {
protected:
    int AddTroop(int side, int state, uint16_t flags = 0) {
        TroopRecord t{};
        t.SetState(static_cast<uint16_t>(state));
        t.flags = flags;
        return game->mapContents.troops.AddTroop(side, t);
    }
    void AddBuilding(int owner) {
        BuildingRecord b{};
        b.owner = static_cast<uint8_t>(owner);
        game->mapContents.buildings.push_back(b);
    }
    // The picks of n calls in a row.
    std::vector<int> NextTroops(int n) {
        std::vector<int> picks;
        for (int k = 0; k < n; ++k)
            picks.push_back(game->SelectNextTroop([this](int side, int i) {
                return cannotAct.count(std::make_pair(side, i)) == 0;
            }));
        return picks;
    }
    std::vector<int> NextBuildings(int n) {
        std::vector<int> picks;
        for (int k = 0; k < n; ++k)
            picks.push_back(game->SelectNextBuilding([this](const BuildingRecord& b, int) {
                return b.layerMask != 0;  // stands for the production mask
            }));
        return picks;
    }

    std::unique_ptr<QMRCGameState> game{new QMRCGameState};
    std::set<std::pair<int, int>> cannotAct;
};

TEST_F(SelectionCycle, TroopsThatMayStillActInTurnWrappingAround) {
    game->currentSide = 2;
    AddTroop(2, 1);                                 // 0
    AddTroop(2, 1, TroopRecord::kProducing);        // 1 being produced
    AddTroop(2, 5);                                 // 2 a reinforcement
    AddTroop(2, 1);                                 // 3 may not act
    AddTroop(2, 1, TroopRecord::kCarried);          // 4 carried: the act test decides
    AddTroop(2, 1);                                 // 5 emptied below
    AddTroop(3, 1);                                 // another country's
    game->mapContents.troops.GetTroop(2, 5)->SetState(0);
    cannotAct.insert({2, 3});
    EXPECT_EQ((std::vector<int>{0, 4, 0, 4}), NextTroops(4));
    EXPECT_EQ(4, game->lastSelectedTroop);

    // One candidate left: picked again and again; none left: -1, the last pick kept.
    cannotAct.insert({2, 0});
    EXPECT_EQ((std::vector<int>{4, 4}), NextTroops(2));
    cannotAct.insert({2, 4});
    EXPECT_EQ((std::vector<int>{-1}), NextTroops(1));
    EXPECT_EQ(4, game->lastSelectedTroop);
}

TEST_F(SelectionCycle, AStaleOrOutOfRangeLastPickStartsAtTheFirstTroop) {
    game->currentSide = 0;
    AddTroop(0, 1);
    AddTroop(0, 1);
    for (int stale : {-1, 2, 999}) {
        game->lastSelectedTroop = stale;
        EXPECT_EQ(0, NextTroops(1)[0]) << stale;
    }
    // Between turns, or the civilian side: nothing to pick.
    for (int side : {8, 9, -1}) {
        game->currentSide = static_cast<int16_t>(side);
        AddTroop(8, 1);
        EXPECT_EQ(-1, NextTroops(1)[0]) << side;
    }
}

TEST_F(SelectionCycle, OwnedBuildingsAndInTheProductionPhaseOnlyWhereItMayProduce) {
    game->currentSide = 1;
    AddBuilding(2);  // 0 country 1's, cannot produce
    AddBuilding(0);  // 1 ownerless
    AddBuilding(3);  // 2 country 2's
    AddBuilding(2);  // 3 country 1's, may produce
    AddBuilding(2);  // 4 country 1's, cannot produce
    game->mapContents.buildings[3].layerMask = 0x08;
    struct Case { int phase; std::vector<int> picks; };
    const Case cases[] = {
        {5, {0, 3, 4, 0}},   // action phase: every owned building
        {6, {3, 3, 3}},      // production phase: only where it may produce
    };
    for (const Case& c : cases) {
        game->phase = static_cast<int16_t>(c.phase);
        game->lastSelectedBuilding = -1;
        EXPECT_EQ(c.picks, NextBuildings(static_cast<int>(c.picks.size()))) << c.phase;
    }
    game->mapContents.buildings[3].layerMask = 0;
    EXPECT_EQ((std::vector<int>{-1}), NextBuildings(1));
    EXPECT_EQ(3, game->lastSelectedBuilding);
}

}  // namespace
