// The search map's compose after a sight update writes only the hexes whose sight changed
// when the map and masks are as the last compose left them, and everything otherwise: along
// a turn's sequence of moves, jamming, loads, alliances and turn changes, each update gives
// exactly what composing the whole map gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/movement/QMRCSightMemo.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

typedef std::vector<std::vector<uint16_t>> LayerCopy;

// Read through the const layers: reading is no write and keeps the map's version.
LayerCopy CopyLayers(const QMRCCountryMaskLayers& map) {
    LayerCopy copy;
    for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l)
        copy.emplace_back(map.LayerData(l), map.LayerData(l) + map.EntryCount());
    return copy;
}

void RestoreLayers(QMRCCountryMaskLayers& map, const LayerCopy& copy) {
    for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l)
        std::copy(copy[l].begin(), copy[l].end(), map.LayerData(l));
}

enum class Update { kRebuild, kAfterMove, kAfterJamming };

void RunUpdate(QMRCRulesContext& game, Update update) {
    if (update == Update::kRebuild) QMRCFogOfWar::RebuildFogOfWar(game);
    else if (update == Update::kAfterMove) QMRCFogOfWar::UpdateSearchAfterMove(game);
    else QMRCFogOfWar::UpdateSearchForCurrent(game);
}

const int kColumns = 32, kRows = 14;

struct ComposeWorld {
    explicit ComposeWorld(bool layered) : world(std::vector<std::string>(kRows, std::string(kColumns, '.'))) {
        world.SetRule(RuleSwitchId::Search, true);
        world.SetRule(RuleSwitchId::LayeredSearch, layered);
        world.Weapon(kRifles).sight[3] = 2;
        world.Weapon(kTank).sight[3] = 3;
        world.Weapon(kFighter).sight[0] = 3;
        world.Weapon(kFighter).sight[3] = 1;
        world.LandSearch(kCity).searchRange[3] = 2;
        own = world.AddTroop(0, kRifles, 3, 3);
        world.AddTroop(0, kTank, 6, 9);
        enemy = world.AddTroop(1, kRifles, 20, 4);
        neighbour = world.AddTroop(1, kTank, 22, 5);  // its sight overlaps the rifles'
        fighter = world.AddTroop(1, kFighter, 27, 10);
        other = world.AddTroop(3, kTank, 14, 11);
        city = world.AddBuilding(kCity, 2, 17, 7);  // owner 2 is country 1
        world.AddBuilding(kCity, 1, 2, 11);
        world.SetCurrentCountry(0);
    }
    RulesWorld world;
    int own, enemy, neighbour, fighter, other, city;
};

enum class Written { kNothing, kPart, kAll };

struct ComposeStep {
    const char* name;
    std::function<void(ComposeWorld&)> apply;
    Update update;
    Written written;  // how much of the map the compose is to write
};

TEST(SightCompose, EachUpdateGivesWhatComposingTheWholeMapGives) {
    const std::vector<ComposeStep> steps = {
        {"the turn's rebuild", [](ComposeWorld&) {}, Update::kRebuild, Written::kAll},
        {"the first move: other masks", [](ComposeWorld& w) { w.world.Troop(0, w.own).column = 5; },
         Update::kAfterMove, Written::kAll},
        {"an own troop moved", [](ComposeWorld& w) { w.world.Troop(0, w.own).column = 8; }, Update::kAfterMove,
         Written::kPart},
        {"nothing changed", [](ComposeWorld&) {}, Update::kAfterMove, Written::kNothing},
        {"an own troop moved under an enemy's sight",
         [](ComposeWorld& w) { w.world.Troop(0, w.own).column = 18; }, Update::kAfterMove, Written::kPart},
        {"an enemy destroyed",
         [](ComposeWorld& w) { w.world.Troop(1, w.enemy).SetState(TroopRecord::kEmpty); }, Update::kAfterMove,
         Written::kPart},
        {"a building captured", [](ComposeWorld& w) { w.world.Building(w.city).owner = 1; }, Update::kAfterMove,
         Written::kPart},
        {"an aircraft at the map edge", [](ComposeWorld& w) { w.world.Troop(1, w.fighter).column = 31; },
         Update::kAfterMove, Written::kPart},
        {"an enemy jammed: other masks", [](ComposeWorld& w) { w.world.Troop(1, w.neighbour).jammedBy = 1 << 0; },
         Update::kAfterJamming, Written::kAll},
        {"another enemy jammed", [](ComposeWorld& w) { w.world.Troop(1, w.fighter).jammedBy = 1 << 0; },
         Update::kAfterJamming, Written::kPart},
        {"a move after jamming", [](ComposeWorld& w) { w.world.Troop(0, w.own).row = 5; }, Update::kAfterMove,
         Written::kAll},
        {"the search map loaded",
         [](ComposeWorld& w) {
             QMRCCountryMaskLayers& map = rules::SearchMap(w.world.Game());
             for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l)
                 for (int k = 0; k < map.EntryCount(); k += 3) map.LayerData(l)[k] = 0x1FF;
         },
         Update::kAfterMove, Written::kAll},
        {"a bit painted on the map", [](ComposeWorld& w) { rules::SearchMap(w.world.Game()).SetBit(3, 0, 0, 3); },
         Update::kAfterMove, Written::kAll},
        {"an alliance made", [](ComposeWorld& w) { w.world.Ally(0, 3); }, Update::kAfterJamming, Written::kAll},
        {"the ally's troop moved", [](ComposeWorld& w) { w.world.Troop(3, w.other).column = 12; },
         Update::kAfterJamming, Written::kPart},
        {"the turn passed to the enemy", [](ComposeWorld& w) { w.world.SetCurrentCountry(1); }, Update::kAfterMove,
         Written::kAll},
        {"an enemy moved in its turn", [](ComposeWorld& w) { w.world.Troop(1, w.neighbour).row = 8; },
         Update::kAfterMove, Written::kPart},
        {"the next turn's rebuild", [](ComposeWorld&) {}, Update::kRebuild, Written::kAll},
    };
    const int entries = kColumns * kRows;
    for (const bool layered : {false, true}) {
        ComposeWorld w(layered);
        QMRCRulesContext& game = w.world.Game();
        QMRCCountryMaskLayers& map = rules::SearchMap(game);
        for (const ComposeStep& step : steps) {
            SCOPED_TRACE(std::string(step.name) + (layered ? ", layered" : ""));
            step.apply(w);
            const LayerCopy before = CopyLayers(map);
            RunUpdate(game, step.update);
            const LayerCopy updated = CopyLayers(map);
            ASSERT_TRUE(game.sightMemo);
            const int written = game.sightMemo->lastComposed;

            RestoreLayers(map, before);  // a write: the next compose takes the whole map
            RunUpdate(game, step.update);
            ASSERT_EQ(entries, game.sightMemo->lastComposed);
            EXPECT_TRUE(updated == CopyLayers(map));
            if (step.written == Written::kNothing) {
                EXPECT_EQ(0, written);
            } else if (step.written == Written::kPart) {
                EXPECT_GT(written, 0);
                EXPECT_LT(written, entries / 2);
            } else {
                EXPECT_EQ(entries, written);
            }
        }
    }
}

TEST(SightCompose, ACopiedMapIsOtherLayers) {
    QMRCCountryMaskLayers map(4, 4);
    const QMRCCountryMaskLayers copy(map);
    EXPECT_NE(map.Version(), copy.Version());
    const uint64_t version = map.Version();
    EXPECT_EQ(0, map.TestBit(0, 1, 1, 0) ? 1 : 0);
    EXPECT_EQ(version, map.Version()) << "a read is no write";
    map.SetBit(0, 1, 1, 0);
    EXPECT_NE(version, map.Version());
}

}  // namespace
