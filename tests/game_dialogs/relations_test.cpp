// The relations the map settings keep: alliance groups merge and split with one shared
// mask, an enemy always remains, pacts only between non-allies and always both ways, and
// the civilian side stays with exactly one group.
#include <gtest/gtest.h>

#include "dialog_driver.h"
#include "game/dialogs/QMRCCountryRelations.h"
#include "game/dialogs/QMRCMapSettingsDialog.h"

namespace {

QMRCCountryRelations Relations(int takingPart, bool civilianTroops = false) {
    QMRCCountryRelations r;
    for (int c = 0; c < 8; ++c) {
        r.alliance[c] = static_cast<uint8_t>(1u << c);
        r.takesPart[c] = c < takingPart;
    }
    r.listedCount = takingPart;
    r.civilianTroops = civilianTroops;
    return r;
}

TEST(CountryRelations, AlliancesMergeAndSplitWithOneMaskPerGroup) {
    struct Step {
        int s, j;
        bool allied;
    };
    struct Case {
        const char* name;
        int countries;
        std::vector<Step> steps;
        uint8_t expected[4];
    } cases[] = {
        {"two join", 4, {{0, 1, true}}, {0x03, 0x03, 0x04, 0x08}},
        {"groups merge", 5, {{0, 1, true}, {2, 3, true}, {1, 2, true}}, {0x0F, 0x0F, 0x0F, 0x0F}},
        // Allying 2 with 0 would ally all three: the lowest other member, 1, leaves.
        {"an enemy remains", 3, {{0, 1, true}, {0, 2, true}}, {0x05, 0x02, 0x05, 0x08}},
        {"one leaves", 4, {{0, 1, true}, {0, 2, true}, {0, 1, false}}, {0x05, 0x02, 0x05, 0x08}},
        {"two countries cannot ally", 2, {{0, 1, true}}, {0x01, 0x02, 0x04, 0x08}},
    };
    for (const Case& c : cases) {
        QMRCCountryRelations r = Relations(c.countries);
        for (const Step& step : c.steps) r.SetAlliance(step.s, step.j, step.allied);
        for (int country = 0; country < 4; ++country)
            EXPECT_EQ(c.expected[country], r.alliance[country]) << c.name << " country " << country;
    }
}

TEST(CountryRelations, PactsAreMutualAndEndWhenTheCountriesAlly) {
    QMRCCountryRelations r = Relations(4);
    ASSERT_TRUE(r.SetPact(0, 2, true));
    EXPECT_EQ(0x04, r.pact[0]);
    EXPECT_EQ(0x01, r.pact[2]);
    r.SetAlliance(2, 0, true);
    EXPECT_EQ(0, r.pact[0]);
    EXPECT_EQ(0, r.pact[2]);
    EXPECT_FALSE(r.SetPact(0, 2, true));  // allies have no pacts
    EXPECT_FALSE(r.SetPact(1, 1, true));
    r.takesPart[3] = false;
    EXPECT_FALSE(r.SetPact(1, 3, true));
    ASSERT_TRUE(r.SetPact(3, 1, false));
    EXPECT_EQ(0, r.pact[1]);
}

TEST(CountryRelations, TheCivilianSideStaysWithExactlyOneGroup) {
    QMRCCountryRelations r = Relations(4, true);
    r.SyncCivilian();
    EXPECT_EQ(0x01, r.civilian);  // the lowest taking-part country's group
    r.SetAlliance(0, 2, true);
    EXPECT_EQ(0x05, r.civilian);
    r.SetCivilian(1, true);
    EXPECT_EQ(0x02, r.civilian);
    r.SetCivilian(1, false);      // to the lowest group not allied with 1
    EXPECT_EQ(0x05, r.civilian);
    r.SetCivilian(0, false);
    EXPECT_EQ(0x02, r.civilian);

    QMRCCountryRelations none = Relations(4, false);
    none.SetCivilian(1, true);
    EXPECT_EQ(0, none.civilian);  // no civilian troops: nothing to ally
}

TEST(CountryRelations, WhenACountryLeavesEveryoneElseAlliedTheLowestStandsAlone) {
    QMRCCountryRelations r = Relations(3);
    r.SetAlliance(0, 1, true);
    r.takesPart[2] = false;  // 0 and 1 are now all that remain, allied
    r.KeepEnemyAfterDropOut();
    EXPECT_EQ(0x01, r.alliance[0]);
    EXPECT_EQ(0x02, r.alliance[1]);
}

class RelationsDialogTest : public DialogTest {};

TEST_F(RelationsDialogTest, APactSetInOneColumnShowsInTheOtherAndIsStoredBothWays) {
    LoadMap("map\\continent128.v2m");  // BLUE to CYAN: PURPLE and CYAN on the second page
    using M = QMRCMapSettingsDialog;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, M::PactBox(0, 1));  // BLUE with RED
        EXPECT_TRUE(driver::Checked(d, M::PactBox(1, 0)));
        driver::Click(d, M::PactBox(0, 5));  // BLUE with CYAN, on the other page
        driver::SelectTab(d, M::Tabs, 1);
        EXPECT_TRUE(driver::Checked(d, M::PactBox(1, 0)));  // CYAN's column
        driver::Click(d, M::AllianceBox(1, 4));  // CYAN allies with PURPLE
        EXPECT_TRUE(driver::Checked(d, M::AllianceBox(0, 5)));
        driver::Click(d, M::OkButton);
        return 1;
    });
    ASSERT_TRUE(RunMapSettingsDialog(nullptr, *state));
    EXPECT_EQ(0x22, state->GetCountry(0).pactMask);
    EXPECT_EQ(0x01, state->GetCountry(1).pactMask);
    EXPECT_EQ(0x01, state->GetCountry(5).pactMask);
    EXPECT_EQ(0x30, state->GetCountry(4).allianceMask);
    EXPECT_EQ(0x30, state->GetCountry(5).allianceMask);
    EXPECT_TRUE(state->IsAllied(4, 5));
    EXPECT_TRUE(state->HasPact(0, 5) && state->HasPact(5, 0));
}

}  // namespace
