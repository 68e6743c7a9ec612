// The troops of a hex as the rules list them: onto a growing list, or held in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

struct Listed {
    int code, index, owner;
    bool operator==(const Listed& o) const { return code == o.code && index == o.index && owner == o.owner; }
};

template <class List>
std::vector<Listed> Copy(const List& list) {
    std::vector<Listed> out;
    for (const rules::HexTroopRef& r : list) out.push_back(Listed{r.code, r.index, r.owner});
    return out;
}

}  // namespace

TEST(HexTroopList, BothFormsGiveTheStackInSlotOrderAndTheHeldOneIsReplaced) {
    RulesWorld world({"........", "........", "........"});
    world.SetRule(RuleSwitchId::Stacking, true);
    const int rifles = world.AddTroop(0, kRifles, 2, 1);    // the ground slot
    const int fighter = world.AddTroop(1, kFighter, 2, 1);  // the lower air slot: listed first
    const int tank = world.AddTroop(2, kTank, 5, 2);
    world.Game().map.planes.Occupancy(6, 2)->slotSide[2] = 104;  // country 4's missile 9
    world.Game().map.planes.Occupancy(6, 2)->slotIndex[2] = 9;
    struct Case { HexPos hex; std::vector<Listed> troops; };
    const Case cases[] = {
        {{2, 1}, {{1, fighter, 1}, {0, rifles, 0}}},
        {{5, 2}, {{2, tank, 2}}},
        {{6, 2}, {{104, 9, 4}}},
        {{0, 0}, {}},
        {{2, 1}, {{1, fighter, 1}, {0, rifles, 0}}},
        {{-1, 0}, {}},  // off the map
        {{8, 2}, {}},
    };
    rules::HexTroopRefs held;  // kept from case to case: each listing replaces the last
    for (const Case& c : cases) {
        const int count = static_cast<int>(c.troops.size());
        EXPECT_EQ(count, rules::ListHexTroops(world.Game(), c.hex.column, c.hex.row, held))
            << c.hex.column << "," << c.hex.row;
        EXPECT_EQ(c.troops, Copy(held)) << c.hex.column << "," << c.hex.row;

        std::vector<rules::HexTroopRef> list{rules::HexTroopRef{7, 7, 7}};
        EXPECT_EQ(count, rules::ListHexTroops(world.Game(), c.hex.column, c.hex.row, list));
        std::vector<Listed> expected{{7, 7, 7}};  // what the list held stays first
        expected.insert(expected.end(), c.troops.begin(), c.troops.end());
        EXPECT_EQ(expected, Copy(list)) << c.hex.column << "," << c.hex.row;
    }
}
