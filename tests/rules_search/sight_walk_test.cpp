// A walking troop's search area painted step by step from where it was painted before: the
// search map ends as painting the whole area at every hex of the walk leaves it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

struct WalkCase {
    const char* name;
    bool layered;
    bool night;
    int groundSight, airSight;
    std::vector<HexPos> walk;
};

std::vector<std::vector<uint16_t>> Layers(const QMRCCountryMaskLayers& map) {
    std::vector<std::vector<uint16_t>> out;
    for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l)
        out.emplace_back(map.LayerData(l), map.LayerData(l) + map.EntryCount());
    return out;
}

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class SightWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(SightWalk, StepByStepPaintsWhatTheWholeAreaAtEveryHexPaints) {
    const WalkCase& c = GetParam();
    RulesWorld world(std::vector<std::string>(9, std::string(12, '.')));
    world.SetRule(RuleSwitchId::Search, true);
    world.SetRule(RuleSwitchId::LayeredSearch, c.layered);
    world.SetNight(c.night);
    world.Weapon(kRifles).sight[3] = c.groundSight;
    world.Weapon(kRifles).sight[1] = c.airSight;
    world.Weapon(kRifles).nightPercent = 50;
    const int rifles = world.AddTroop(0, kRifles, c.walk[0].column, c.walk[0].row);
    QMRCCountryMaskLayers& map = rules::SearchMap(world.Game());
    map.SetLayered(c.layered);

    const auto walk = [&](bool stepwise) {
        for (int l = 0; l < QMRCCountryMaskLayers::kLayers; ++l) map.ZeroLayer(l);
        for (size_t i = 0; i < c.walk.size(); ++i) {
            const HexPos h = c.walk[i];
            world.MoveTroop(0, rifles, h.column, h.row);
            if (stepwise && i > 0)
                QMRCFogOfWar::PaintTroopSearchStep(world.Game(), c.walk[i - 1].column, c.walk[i - 1].row, h.column,
                                                   h.row, 0, rifles);
            else
                QMRCFogOfWar::PaintTroopSearchArea(world.Game(), h.column, h.row, 0, rifles);
        }
        return Layers(map);
    };
    const std::vector<std::vector<uint16_t>> whole = walk(false);
    EXPECT_EQ(whole, walk(true));
}

const WalkCase kWalks[] = {
    {"StraightEast", false, false, 3, 3, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},
    {"ZigzagOverOddAndEvenRows", false, false, 2, 2, {{2, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 6}, {4, 5}, {5, 4}}},
    {"LayeredWithTwoRadii", true, false, 1, 4, {{3, 1}, {3, 2}, {4, 3}, {4, 4}, {4, 5}, {3, 6}, {2, 6}}},
    {"AtNight", true, true, 4, 2, {{6, 6}, {5, 6}, {4, 6}, {4, 5}, {3, 4}}},
    {"AlongTheMapEdgeIntoTheCorner", false, false, 3, 3, {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}}},
    {"StandingStillAndTurningBack", false, false, 2, 2, {{5, 5}, {6, 5}, {6, 5}, {5, 5}, {4, 5}}},
    // Hexes that are not neighbours: the whole area is painted again.
    {"JumpsOverHexes", false, false, 2, 2, {{1, 1}, {3, 1}, {3, 4}, {9, 7}, {10, 7}}},
    {"NoSight", false, false, 0, 0, {{4, 4}, {5, 4}, {6, 4}}},
};

INSTANTIATE_TEST_SUITE_P(Walks, SightWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

}  // namespace
