// The campaign's list of surviving troops: layers in order under their four header rows,
// troops by rank (highest first) then weapon class, no list without troops, and a list
// built from a bundled map's troops.
#include <gtest/gtest.h>

#include <vector>

#include "game/presentation/QMRCCampaignResultList.h"
#include "support/game_state_fixture.h"

namespace {

QMRCCampaignRow Troop(int index, int layer, int rank, int unitClass) {
    QMRCCampaignRow r{0, index};
    r.layer = layer;
    r.rank = rank;
    r.unitClass = unitClass;
    return r;
}

// A row as "T<index>" for a troop, "H<layer><row>" for a header.
std::vector<std::string> Names(const std::vector<QMRCCampaignRow>& rows) {
    std::vector<std::string> out;
    for (const QMRCCampaignRow& r : rows)
        out.push_back(r.code == kCampaignListHeaderCode ? "H" + std::to_string(r.index) : "T" + std::to_string(r.index));
    return out;
}

TEST(CampaignResultList, LayersHeadersRanksAndClasses) {
    const struct {
        const char* name;
        std::vector<QMRCCampaignRow> troops;
        std::vector<std::string> expected;
    } cases[] = {
        {"no troops, no list", {}, {}},
        {"one ground layer: four headers first", {Troop(0, 3, 1, 5), Troop(1, 3, 1, 2)},
         {"H30", "H31", "H32", "H33", "T1", "T0"}},
        {"a higher rank first, then the class", {Troop(0, 3, 1, 2), Troop(1, 3, 5, 9), Troop(2, 3, 1, 1)},
         {"H30", "H31", "H32", "H33", "T1", "T2", "T0"}},
        {"layers from high air to under the sea", {Troop(0, 5, 0, 0), Troop(1, 1, 0, 0), Troop(2, 3, 0, 0)},
         {"H10", "H11", "H12", "H13", "T1", "H30", "H31", "H32", "H33", "T2", "H50", "H51", "H52", "H53", "T0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QMRCCampaignRow> rows = c.troops;
        CompleteCampaignResultRows(rows);
        EXPECT_EQ(c.expected, Names(rows));
        EXPECT_EQ(rows.empty() ? 0 : static_cast<int>(rows.size()) * 20 + 400, CampaignListHeight(rows));
    }
}

class CampaignResultListGame : public LoadedGameTest {};

TEST_F(CampaignResultListGame, ListsEveryTroopOfThePlayerGroupedByLayer) {
    LoadMap("map\\strait_crisis.v2s");
    const std::vector<QMRCCampaignRow> rows = BuildCampaignResultRows(*state, 0);
    const int troops = state->mapContents.troops.CountTroops(0);
    ASSERT_GT(troops, 0);
    int listed = 0, headers = 0, lastLayer = -1;
    for (const QMRCCampaignRow& r : rows) {
        EXPECT_GE(r.Layer(), lastLayer) << "layers never go back";
        lastLayer = r.Layer();
        if (r.code == kCampaignListHeaderCode) ++headers;
        else ++listed;
    }
    EXPECT_EQ(troops, listed);
    EXPECT_EQ(0, headers % 4);
    EXPECT_GT(headers, 0);
    EXPECT_TRUE(BuildCampaignResultRows(*state, -1).empty()) << "no country and an empty pool: no list";
}

}  // namespace
