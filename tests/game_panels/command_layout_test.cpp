// The troop command window's buttons: which exist under which rule switches, where the
// optional ones close up, and that each is enabled exactly by its command's bit.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <windows.h>

#include "game/panels/QMRCTroopCommandLayout.h"
#include "gamedata/TroopRecord.h"

namespace {

std::map<int, QMRCCommandButtonSpec> ById(const std::vector<QMRCCommandButtonSpec>& buttons) {
    std::map<int, QMRCCommandButtonSpec> out;
    for (const QMRCCommandButtonSpec& b : buttons) out[b.id] = b;
    return out;
}

TEST(CommandLayout, RuleSwitchesDecideWhichButtonsExistAndWhereTheyStand) {
    struct Case {
        const char* what;
        QMRCCommandPaletteRules rules;
        std::vector<int> absent;
        std::map<int, int> x;  // id -> expected x
    };
    QMRCCommandPaletteRules all;
    all.bombing = all.reinforce = all.store = all.merge = all.split = true;
    QMRCCommandPaletteRules noBombing = all;
    noBombing.bombing = false;
    QMRCCommandPaletteRules supplyPhase = all;
    supplyPhase.supplyPhase = true;
    QMRCCommandPaletteRules simple = all;
    simple.simpleMode = true;
    QMRCCommandPaletteRules none;
    const Case cases[] = {
        {"every switch on", all, {}, {{kButtonExchangeArms, 132}, {kButtonReinforce, 84}, {kButtonStore, 108},
                                       {kButtonSplit, 60}, {kButtonDisband, 84}}},
        {"no bombing", noBombing, {kButtonDestroy, kButtonRepair},
         {{kButtonExchangeArms, 108}, {kButtonReinforce, 60}, {kButtonStore, 84}}},
        {"a supply phase", supplyPhase, {kButtonSupply}, {}},
        {"simple mode", simple, {kButtonTakeInCivilians, kButtonReleaseCivilians}, {}},
        {"every switch off", none,
         {kButtonDestroy, kButtonRepair, kButtonReinforce, kButtonStore, kButtonMerge, kButtonSplit},
         {{kButtonExchangeArms, 108}, {kButtonDisband, 36}, {kButtonSupply, 132}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<int, QMRCCommandButtonSpec> buttons = ById(LayOutCommandButtons(c.rules, 0));
        for (int id : c.absent) EXPECT_EQ(0u, buttons.count(id)) << id;
        for (const auto& expected : c.x) {
            ASSERT_EQ(1u, buttons.count(expected.first)) << expected.first;
            EXPECT_EQ(expected.second, buttons.at(expected.first).x) << expected.first;
        }
        // Every button present but the optional ones, and the two wide ones at the foot.
        EXPECT_EQ(26u - c.absent.size(), buttons.size());
        EXPECT_TRUE(buttons.at(kButtonEndAction).wide);
        EXPECT_EQ(196, buttons.at(kButtonCancel).y);
    }
}

TEST(CommandLayout, EachButtonIsEnabledByItsOwnCommandBitAndCancelAlways) {
    QMRCCommandPaletteRules all;
    all.bombing = all.reinforce = all.store = all.merge = all.split = true;
    EXPECT_TRUE(ById(LayOutCommandButtons(all, 0)).at(kButtonCancel).enabled);
    for (int kind = 1; kind <= 25; ++kind) {
        SCOPED_TRACE(kind);
        const std::vector<QMRCCommandButtonSpec> buttons = LayOutCommandButtons(all, CommandMask(1) << kind);
        int enabled = 0;
        for (const QMRCCommandButtonSpec& b : buttons) {
            if (b.id == kButtonCancel) continue;
            enabled += b.enabled;
            EXPECT_EQ(b.kind == kind, b.enabled) << b.caption;
        }
        EXPECT_EQ(1, enabled);
    }
}

TEST(CommandLayout, TheFireButtonShowsTheLastReloadingSlotWithAmmunition) {
    struct Case {
        uint8_t ammo[5], reload[5];
        int count;
    };
    const Case cases[] = {
        {{5, 5, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},  // nothing reloads
        {{5, 5, 0, 0, 0}, {2, 3, 0, 0, 0}, 3},  // the last one wins
        {{5, 0, 0, 0, 0}, {2, 3, 0, 0, 0}, 2},  // an empty slot does not count
        {{0, 0, 0, 0, 4}, {0, 0, 0, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        TroopRecord troop = {};
        for (int s = 0; s < 5; ++s) troop.ammo[s] = c.ammo[s], troop.reloadCountdown[s] = c.reload[s];
        EXPECT_EQ(c.count, GetFireButtonCount(troop));
    }
}

}  // namespace

// Under every combination of the rule switches each button lies whole on the palette's body
// (inside the client area, clear of the 8-pixel shadow at the right and bottom) and no two
// buttons overlap: a button reaching into the shadow would be cut off by the window region.
TEST(CommandLayout, EveryButtonLiesWholeOnTheBodyUnderEveryRuleSet) {
    const int kShadow = 8;
    for (int bits = 0; bits < 1 << 7; ++bits) {
        QMRCCommandPaletteRules rules;
        rules.bombing = bits & 1;
        rules.reinforce = bits & 2;
        rules.store = bits & 4;
        rules.supplyPhase = bits & 8;
        rules.merge = bits & 16;
        rules.split = bits & 32;
        rules.simpleMode = bits & 64;
        SCOPED_TRACE(bits);
        const std::vector<QMRCCommandButtonSpec> buttons = LayOutCommandButtons(rules, ~CommandMask(0));
        std::vector<RECT> placed;
        for (const QMRCCommandButtonSpec& b : buttons) {
            const RECT r = {b.x, b.y, b.x + (b.wide ? 72 : 24), b.y + 24};
            EXPECT_GE(r.left, 0) << b.caption;
            EXPECT_GE(r.top, 0) << b.caption;
            EXPECT_LE(r.right, kCommandPaletteWidth - kShadow) << b.caption;
            EXPECT_LE(r.bottom, kCommandPaletteHeight - kShadow) << b.caption;
            for (const RECT& other : placed) {
                RECT overlap;
                EXPECT_FALSE(IntersectRect(&overlap, &r, &other)) << b.caption << " overlaps another button";
            }
            placed.push_back(r);
        }
    }
}
