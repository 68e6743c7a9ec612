// The words a search keeps in its hits, read back as the troops and hexes they name.
#include <gtest/gtest.h>

#include "game/rules/search/QMRCRoadLinkSearch.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "game/rules/search/QMRCTroopSearches.h"

namespace {

TEST(HitWords, ATroopInAHitIsItsCodeAndIndex) {
    const TroopRef cases[] = {{0, 0}, {2, 17}, {8, 499}, {108, 3}};
    for (const TroopRef& troop : cases) {
        EXPECT_EQ(troop, HitTroop(PackTroop(troop.code, troop.index))) << troop.code << "/" << troop.index;
    }
}

TEST(HitWords, ABridgeLinkKeepsBothHexesAndAMissingBankStaysOffTheMap) {
    struct Case {
        const char* name;
        HexPos first, second, secondRead;
    };
    const Case cases[] = {
        {"a two-hex bridge", {4, 5}, {6, 5}, {6, 5}},
        {"the map's far corner", {255, 254}, {254, 255}, {254, 255}},
        {"no far bank", {4, 5}, {-1, -1}, {255, 255}},
    };
    for (const Case& c : cases) {
        const int32_t packed = QMRCRoadLinkSearch::PackHexes(c.first, c.second);
        EXPECT_EQ(c.first, QMRCRoadLinkSearch::FirstHex(packed)) << c.name;
        EXPECT_EQ(c.secondRead, QMRCRoadLinkSearch::SecondHex(packed)) << c.name;
    }
}

TEST(HitWords, AnAttackHitNamesTheBuildingsHexRowHigh) {
    HexSearchHit hit{};
    hit.extra = 300 * 65536 + 30;
    EXPECT_EQ((HexPos{30, 300}), QMRCAttackHexSearch::TargetOf(hit));
}

}  // namespace
