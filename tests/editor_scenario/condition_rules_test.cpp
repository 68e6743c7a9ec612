// The condition settings' rules without a window: alliance groups merging and splitting,
// the pact and alliance boxes that may be used, the civilians' group, and the order in which
// a form's faults are reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/scenario_dialogs/QMRMECConditionRules.h"

namespace {

// Rows written as groups: {0b0011, ...}; countries taking part as a mask.
AllianceRows MakeRows(unsigned taking, std::vector<unsigned> groups) {
    AllianceRows rows;
    for (int i = 0; i < kConditionCountries; ++i) {
        rows.taking[i] = (taking >> i) & 1;
        rows.row[i] = static_cast<uint8_t>(1u << i);
    }
    for (unsigned g : groups)
        for (int i = 0; i < kConditionCountries; ++i)
            if ((g >> i) & 1) rows.row[i] = static_cast<uint8_t>(g);
    return rows;
}

std::vector<unsigned> Rows(const AllianceRows& rows) {
    std::vector<unsigned> out;
    for (int i = 0; i < kConditionCountries; ++i) out.push_back(rows.row[i]);
    return out;
}

struct ClickCase {
    const char* name;
    unsigned taking;
    std::vector<unsigned> before;
    int r, c;
    bool checked;
    std::vector<unsigned> after;  // the eight rows
};

TEST(ConditionRules, AllianceClicksMergeAndSplitGroups) {
    const ClickCase cases[] = {
        {"two single countries join", 0x0F, {}, 0, 1, true, {0x3, 0x3, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}},
        {"a country joins a group", 0x0F, {0x3}, 2, 0, true, {0x7, 0x7, 0x7, 0x8, 0x10, 0x20, 0x40, 0x80}},
        {"two groups merge", 0x3F, {0x3, 0xC}, 1, 2, true, {0xF, 0xF, 0xF, 0xF, 0x10, 0x20, 0x40, 0x80}},
        // Everybody in one alliance would leave nobody to fight: the lowest other member leaves.
        {"the last missing member pushes the lowest out", 0x0F, {0x7}, 3, 2, true,
         {0x1, 0xE, 0xE, 0xE, 0x10, 0x20, 0x40, 0x80}},
        {"the lowest other is not a clicked one", 0x0F, {0x7}, 0, 3, true, {0xD, 0x2, 0xD, 0xD, 0x10, 0x20, 0x40, 0x80}},
        {"a second alliance beside another", 0x0F, {0x6}, 0, 3, true, {0x9, 0x6, 0x6, 0x9, 0x10, 0x20, 0x40, 0x80}},
        {"a country leaves, the rest stay together", 0x0F, {0x7}, 0, 2, false,
         {0x3, 0x3, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}},
        {"leaving from the other side", 0x0F, {0x7}, 2, 1, false, {0x5, 0x2, 0x5, 0x8, 0x10, 0x20, 0x40, 0x80}},
    };
    for (const ClickCase& c : cases) {
        AllianceRows rows = MakeRows(c.taking, c.before);
        // The clicked box already shows its new state when the click is handled.
        if (c.checked)
            rows.row[c.r] = static_cast<uint8_t>(rows.row[c.r] | (1u << c.c));
        else
            rows.row[c.r] = static_cast<uint8_t>(rows.row[c.r] & ~(1u << c.c));
        ClickAllianceBox(rows, c.r, c.c, c.checked);
        EXPECT_EQ(Rows(rows), c.after) << c.name;
    }
}

TEST(ConditionRules, BoxesAreUsableOnlyWhereAChoiceExists) {
    // Two countries: no alliance box, but a pact.
    AllianceRows two = MakeRows(0x03, {});
    EXPECT_FALSE(AllianceBoxEnabled(two, 0, 1));
    EXPECT_TRUE(PactBoxEnabled(two, 0, 1));
    EXPECT_FALSE(PactBoxEnabled(two, 0, 0));
    // Three: alliances, but no pact between allies and none with a country outside.
    AllianceRows three = MakeRows(0x07, {0x3});
    EXPECT_TRUE(AllianceBoxEnabled(three, 0, 2));
    EXPECT_FALSE(AllianceBoxEnabled(three, 1, 1));
    EXPECT_FALSE(AllianceBoxEnabled(three, 0, 5));
    EXPECT_FALSE(PactBoxEnabled(three, 0, 1));
    EXPECT_TRUE(PactBoxEnabled(three, 1, 2));
    EXPECT_FALSE(PactBoxEnabled(three, 1, 5));
    // One country alone has no pact partner.
    EXPECT_FALSE(PactBoxEnabled(MakeRows(0x01, {}), 0, 1));
}

TEST(ConditionRules, TakingACountryOutLeavesNoAllianceOfEverybody) {
    struct Case {
        const char* name;
        unsigned taking;
        std::vector<unsigned> before;
        int out;
        std::vector<unsigned> after;
    } const cases[] = {
        {"leaves its group", 0x0F, {0x7}, 2, {0x3, 0x3, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}},
        // Three of four allied; the fourth goes: the rest would be one alliance, so 0 leaves too.
        {"the lowest leaves an alliance of all", 0x0F, {0x7}, 3, {0x1, 0x6, 0x6, 0x8, 0x10, 0x20, 0x40, 0x80}},
        {"one country left keeps its row", 0x03, {0x3}, 1, {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}},
    };
    for (const Case& c : cases) {
        AllianceRows rows = MakeRows(c.taking, c.before);
        rows.taking[c.out] = false;
        TakeCountryOut(rows, c.out);
        EXPECT_EQ(Rows(rows), c.after) << c.name;
    }
}

TEST(ConditionRules, TheCiviliansFollowOneGroup) {
    const AllianceRows rows = MakeRows(0x0F, {0x3, 0xC});
    struct Case {
        const char* name;
        unsigned before;
        int clicked;  // -1: synchronisation only
        bool checked;
        unsigned after;
    } const cases[] = {
        {"none ticked: the lowest taking part's group", 0x0, -1, false, 0x3},
        {"the lowest ticked country's group", 0x8, -1, false, 0xC},
        {"mixed ticks follow the lowest", 0x6, -1, false, 0x3},
        {"ticking joins that group", 0x3, 2, true, 0xC},
        {"unticking goes to the lowest not allied", 0xC, 3, false, 0x3},
        {"unticking from the first group", 0x3, 0, false, 0xC},
    };
    for (const Case& c : cases) {
        const uint8_t after = c.clicked < 0 ? SyncCivilians(rows, static_cast<uint8_t>(c.before))
                                            : ClickCivilianBox(rows, static_cast<uint8_t>(c.before), c.clicked, c.checked);
        EXPECT_EQ(after, c.after) << c.name;
    }
    // Nobody taking part and nothing ticked: the boxes stay as they are.
    EXPECT_EQ(SyncCivilians(MakeRows(0, {}), 0), 0);
}

ConditionForm GoodForm() {
    ConditionForm f;
    f.turnLimit = 30;
    f.mapWidth = 32;
    f.mapHeight = 32;
    f.dayNightPeriod = 3;
    f.productionLimitRule = true;
    for (int i = 0; i < 2; ++i) {
        f.taking[i] = true;
        f.troopLimit[i] = 200;
        f.productionLimit[i] = 5;
        f.funds[i] = 1000;
        f.fundsCap[i] = 5000;
    }
    return f;
}

TEST(ConditionRules, FormFaultsAreReportedInOrder) {
    using namespace ConditionMessages;
    struct Case {
        const char* name;
        void (*change)(ConditionForm&);
        std::vector<std::string> shown;
    } const cases[] = {
        {"a good form", [](ConditionForm&) {}, {}},
        {"turn limit 0 and no day-night period: both, then stop",
         [](ConditionForm& f) { f.turnLimit = 0; f.dayNightPeriod = 0; }, {kTurnLimitZero, kDayNightUnset}},
        {"turn limit 0 with the period past it", [](ConditionForm& f) { f.turnLimit = 0; },
         {kTurnLimitZero, kDayNightPastTurnLimit}},
        {"turn limit before the last reinforcement",
         [](ConditionForm& f) { f.lastReinforcementTurn = 31; }, {kTurnLimitBeforeReinforcement}},
        {"turn limit equal to the last reinforcement is fine", [](ConditionForm& f) { f.lastReinforcementTurn = 30; }, {}},
        {"the turn limit hides the troop limit", [](ConditionForm& f) { f.turnLimit = 0; f.troopLimit[1] = 0; f.dayNightPeriod = 0; },
         {kTurnLimitZero, kDayNightUnset}},
        {"troop limit 0 and production limit 0", [](ConditionForm& f) { f.troopLimit[1] = 0; f.productionLimit[0] = 0; },
         {kTroopLimitRange, kProductionLimitRange}},
        {"a troop limit of 1000", [](ConditionForm& f) { f.troopLimit[0] = 1000; }, {kTroopLimitRange}},
        {"a country not taking part is not checked", [](ConditionForm& f) { f.troopLimit[5] = 0; f.fundsCap[5] = -1; }, {}},
        {"production limits only under their rule",
         [](ConditionForm& f) { f.productionLimitRule = false; f.productionLimit[0] = 0; }, {}},
        {"period equal to the turn limit is fine", [](ConditionForm& f) { f.dayNightPeriod = 30; }, {}},
        {"period past the turn limit", [](ConditionForm& f) { f.dayNightPeriod = 31; }, {kDayNightPastTurnLimit}},
        {"the period stops before the evacuation check",
         [](ConditionForm& f) { f.dayNightPeriod = 31; f.evacuationCol[0] = 40; }, {kDayNightPastTurnLimit}},
        {"a troop limit fault stops before the evacuation check",
         [](ConditionForm& f) { f.troopLimit[0] = 0; f.evacuationCol[0] = 40; }, {kTroopLimitRange}},
        {"an evacuation column off the map", [](ConditionForm& f) { f.evacuationCol[1] = 32; }, {kEvacuationOutside}},
        {"an evacuation row off the map", [](ConditionForm& f) { f.evacuationRow[0] = 32; }, {kEvacuationOutside}},
        {"funds cap below the funds", [](ConditionForm& f) { f.fundsCap[1] = 999; }, {kFundsCapBelowFunds}},
        {"funds cap equal to the funds is fine", [](ConditionForm& f) { f.fundsCap[1] = 1000; }, {}},
        {"the evacuation check comes before the funds",
         [](ConditionForm& f) { f.fundsCap[1] = 1; f.evacuationRow[1] = 99; }, {kEvacuationOutside}},
    };
    for (const Case& c : cases) {
        ConditionForm f = GoodForm();
        c.change(f);
        EXPECT_EQ(CheckConditionForm(f), c.shown) << c.name;
    }
}

}  // namespace
