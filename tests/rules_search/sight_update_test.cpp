// The sight map's updates repaint only around the sources that changed: after each change
// below, the kept paintings give exactly what painting every building and troop afresh gives,
// for the turn's rebuild, the update after a move and the update after jamming.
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

LayerCopy CopyLayers(QMRCCountryMaskLayers& map) {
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

// The update as a whole-map repaint: clear what goes, paint every building and side anew.
void RepaintWholeMap(QMRCRulesContext& game, Update update) {
    QMRCCountryMaskLayers& map = rules::SearchMap(game);
    map.SetLayered(rules::RuleOn(game, RuleSwitchId::LayeredSearch));
    const int current = rules::CurrentSide(game);
    if (update == Update::kRebuild)
        for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l) map.ZeroLayer(l);
    else if (update == Update::kAfterMove)
        map.KeepOnlyCountry(current);
    else
        map.RemoveNonAllies(rules::AllyMask(game, current));
    QMRCFogOfWar::PaintBuildingSearchAreas(game);
    for (int side = 0; side <= 8; ++side) {
        const bool kept = update == Update::kAfterMove    ? side == current
                          : update == Update::kAfterJamming ? side == current || rules::IsAllied(game, current, side)
                                                            : false;
        if (!kept) QMRCFogOfWar::PaintSideSearchAreas(game, side);
    }
}

void RunUpdate(QMRCRulesContext& game, Update update) {
    if (update == Update::kRebuild) QMRCFogOfWar::RebuildFogOfWar(game);
    else if (update == Update::kAfterMove) QMRCFogOfWar::UpdateSearchAfterMove(game);
    else QMRCFogOfWar::UpdateSearchForCurrent(game);
}

struct SightWorld {
    explicit SightWorld(bool layered) : world(std::vector<std::string>(8, std::string(14, '.'))) {
        world.SetRule(RuleSwitchId::Search, true);
        world.SetRule(RuleSwitchId::LayeredSearch, layered);
        world.Ally(1, 2);
        world.Weapon(kRifles).sight[3] = 2;
        world.Weapon(kTank).sight[3] = 3;
        world.Weapon(kFighter).sight[0] = 4;
        world.Weapon(kFighter).sight[3] = 1;
        world.LandSearch(kCity).searchRange[3] = 2;
        own = world.AddTroop(0, kRifles, 1, 1);
        world.AddTroop(0, kTank, 3, 2);
        enemy = world.AddTroop(1, kRifles, 8, 3);
        neighbour = world.AddTroop(1, kTank, 10, 3);  // its sight overlaps the rifles'
        fighter = world.AddTroop(1, kFighter, 11, 6);
        ally = world.AddTroop(2, kRifles, 6, 6);
        city = world.AddBuilding(kCity, 2, 9, 4);  // owner 2 is country 1
        world.AddBuilding(kCity, 1, 2, 5);
        world.SetCurrentCountry(0);
    }
    RulesWorld world;
    int own, enemy, neighbour, fighter, ally, city;
};

struct SightChange {
    const char* name;
    std::function<void(SightWorld&)> apply;
    bool whole;  // the change touches most sources: a whole repaint is fine
};

TEST(SightUpdate, KeptPaintingsGiveWhatAWholeRepaintGives) {
    const std::vector<SightChange> changes = {
        {"nothing changed", [](SightWorld&) {}, false},
        {"an own troop moved", [](SightWorld& w) { w.world.Troop(0, w.own).column = 5; }, false},
        {"an enemy moved beside another", [](SightWorld& w) { w.world.Troop(1, w.enemy).column = 9; }, false},
        {"an enemy destroyed", [](SightWorld& w) { w.world.Troop(1, w.enemy).SetState(TroopRecord::kEmpty); }, false},
        {"an enemy added", [](SightWorld& w) { w.world.AddTroop(1, kTank, 12, 1); }, false},
        {"an enemy boarded", [](SightWorld& w) { w.world.Troop(1, w.neighbour).flags |= TroopRecord::kCarried; },
         false},
        {"an enemy still being produced",
         [](SightWorld& w) { w.world.Troop(1, w.neighbour).flags |= TroopRecord::kProducing; }, false},
        {"an aircraft moved to the map edge", [](SightWorld& w) { w.world.Troop(1, w.fighter).column = 13; }, false},
        {"an enemy jammed", [](SightWorld& w) { w.world.Troop(1, w.neighbour).jammedBy = 1 << 0; }, false},
        {"a building captured", [](SightWorld& w) { w.world.Building(w.city).owner = 1; }, false},
        {"a building destroyed", [](SightWorld& w) { w.world.Building(w.city).destroyed = 1; }, false},
        {"an allied troop moved", [](SightWorld& w) { w.world.Troop(2, w.ally).row = 5; }, false},
        {"night shortens every sight",
         [](SightWorld& w) {
             w.world.Weapon(kRifles).nightPercent = 50;
             w.world.SetNight(true);
         },
         true},
        {"the turn passed to the enemy", [](SightWorld& w) { w.world.SetCurrentCountry(1); }, false},
        {"the layered rule switched",
         [](SightWorld& w) {
             w.world.SetRule(RuleSwitchId::LayeredSearch,
                             !rules::RuleOn(w.world.Game(), RuleSwitchId::LayeredSearch));
         },
         true},
    };
    for (const bool layered : {false, true}) {
        for (const Update update : {Update::kRebuild, Update::kAfterMove, Update::kAfterJamming}) {
            for (const SightChange& change : changes) {
                SCOPED_TRACE(std::string(change.name) + (layered ? ", layered" : "") + ", update " +
                             std::to_string(static_cast<int>(update)));
                SightWorld w(layered);
                QMRCRulesContext& game = w.world.Game();
                QMRCFogOfWar::RebuildFogOfWar(game);
                // What country 0 saw earlier this turn, elsewhere: kept by the updates that keep it.
                QMRCFogOfWar::PaintTroopSearchArea(game, 12, 7, 0, w.own);
                change.apply(w);
                QMRCCountryMaskLayers& map = rules::SearchMap(game);
                const LayerCopy before = CopyLayers(map);

                RunUpdate(game, update);
                const LayerCopy kept = CopyLayers(map);
                ASSERT_TRUE(game.sightMemo);
                const int painted = game.sightMemo->lastPainted;

                RestoreLayers(map, before);
                RepaintWholeMap(game, update);
                EXPECT_TRUE(kept == CopyLayers(map));
                if (!change.whole) { EXPECT_LE(painted, 4) << "sources painted again"; }
            }
        }
    }
}

TEST(SightUpdate, AnUpdateWithNothingChangedPaintsNothing) {
    SightWorld w(false);
    QMRCFogOfWar::RebuildFogOfWar(w.world.Game());
    EXPECT_GE(w.world.Game().sightMemo->lastPainted, 8);  // the first paints every source
    QMRCFogOfWar::UpdateSearchAfterMove(w.world.Game());
    EXPECT_EQ(0, w.world.Game().sightMemo->lastPainted);
}

}  // namespace
