// The country table: what another country may see of a country's figures, the state texts
// and their grey, the alliance and pact marks, and where the anthem cells lie.
#include <gtest/gtest.h>

#include "details_fixture.h"
#include "game/info/QMRCCountryTable.h"
#include "game/info/QMRCDetailPicture.h"

namespace {

using CountryTableTest = DetailsTest;

TEST_F(CountryTableTest, AnotherCountrysFiguresAreHiddenUnlessTheRuleOpensThem) {
    CountryRecord& red = state->GetCountry(1);
    red.funds = 4321;
    red.fundsLimit = 90000;
    red.troopLimit = 40;
    AddTroop(1, FindWeapon([](const WeaponRecord& w) { return w.GetAltitude() == 3; }), 3, 3);
    struct Case {
        bool openRule;
        int viewer;
        bool hide;
        const char* funds;
        const char* income;
        const char* troops;
    } cases[] = {
        {false, 0, true, "????????" "/90000   ", "?????????", "????" "/40  "},  // another country, rule off
        {true, 0, true, "    4321/90000   ", "        0", "   1/40  "},   // the rule opens the figures
        {false, 1, true, "    4321/90000   ", "        0", "   1/40  "},  // its own figures
        {false, 0, false, "    4321/90000   ", "        0", "   1/40  "}, // the ending screens show all
    };
    for (const Case& c : cases) {
        SetRule(RuleSwitchId::OpenCountryInfo, c.openRule);
        const QMRCCountryColumn column = MakeCountryColumn(*state, 1, c.viewer, c.hide);
        SCOPED_TRACE(testing::Message() << "rule " << c.openRule << " viewer " << c.viewer << " hide " << c.hide);
        EXPECT_EQ(column.funds, c.funds);
        EXPECT_EQ(column.income, c.income);
        EXPECT_EQ(column.buildings, c.openRule || c.viewer == 1 || !c.hide ? "        0" : "?????????");
        EXPECT_EQ(column.troops, c.troops);
    }
}

// The troops cell counts every troop against the limit, a reinforcement still waiting to
// arrive too, as production and the ending screens count them.
TEST_F(CountryTableTest, TheTroopsCellCountsWaitingReinforcements) {
    CountryRecord& red = state->GetCountry(1);
    red.troopLimit = 40;
    const int weapon = FindWeapon([](const WeaponRecord& w) { return w.GetAltitude() == 3; });
    AddTroop(1, weapon, 3, 3);
    TroopRecord waiting = MakeTroop(weapon, 4, 4);
    waiting.SetState(5);  // arrives in turn 5
    state->mapContents.troops.AddTroop(1, waiting);
    ASSERT_EQ(2, state->CountTroops(1));
    EXPECT_EQ("   2/40  ", MakeCountryColumn(*state, 1, 1, true).troops);
}

// An ally's mark in the table has the marks' normal look, as the facility tables show it.
TEST_F(CountryTableTest, AllianceMarksHaveTheirNormalLook) {
    Ally(0, 1);
    std::unique_ptr<swCBitmap> marks = LoadBitmapFolderPicture("cmark18_14.bmp");
    ASSERT_TRUE(marks);
    HDC screen = GetDC(nullptr);
    HDC table = CreateCompatibleDC(screen), strip = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 603, 513);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldTable = SelectObject(table, canvas), oldStrip = SelectObject(strip, marks->Handle());
    DrawCountryTableValues(table, *state, 0, nullptr, false, false, false);
    const int left = 107 + (122 - 18) / 2, top = 196 + 21;  // blue's column, its one ally: red
    int same = 0, differ = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 18; ++x) {
            const COLORREF drawn = GetPixel(table, left + x, top + y);
            same += drawn == GetPixel(strip, 18 + x, 14 + y);
            differ += GetPixel(strip, 18 + x, 14 + y) != GetPixel(strip, 18 + x, y);
        }
    SelectObject(table, oldTable);
    SelectObject(strip, oldStrip);
    DeleteObject(canvas);
    DeleteDC(table);
    DeleteDC(strip);
    ASSERT_GT(differ, 0) << "the two looks differ";
    EXPECT_EQ(18 * 14, same);
}

TEST_F(CountryTableTest, StateTextFollowsAliveFlagAndResult) {
    struct Case {
        int inGame;
        int result;
        const char* text;
        bool grey;
    } cases[] = {
        {1, 0, "健　　在", false}, {1, 100, "健　　在", false}, {1, 1, "勝　　利", false},
        {1, 111, "敗　　北", true}, {2, 0, "滅　　亡", true},  {2, 111, "敗　　北", true},
    };
    for (const Case& c : cases) {
        state->GetCountry(1).inGame = static_cast<uint16_t>(c.inGame);
        state->GetCountry(1).result = static_cast<uint16_t>(c.result);
        const QMRCCountryColumn column = MakeCountryColumn(*state, 1, 0, true);
        EXPECT_EQ(column.state, c.text) << c.inGame << "/" << c.result;
        EXPECT_EQ(column.grey, c.grey) << c.inGame << "/" << c.result;
    }
}

TEST_F(CountryTableTest, CountriesOutOfTheGameLeaveTheirColumnEmptyAndAreNoPartners) {
    SetUpCountry(2);
    SetUpCountry(3, PlayerComputer);
    Ally(0, 2);
    Ally(0, 3);
    state->GetCountry(0).pactMask |= 1 << 1;
    state->GetCountry(1).pactMask |= 1 << 0;
    state->GetCountry(0).allianceMask |= 1 << 5;  // country 5 does not take part
    const QMRCCountryColumn blue = MakeCountryColumn(*state, 0, 0, true);
    EXPECT_EQ(blue.allies, (std::vector<int>{2, 3}));
    EXPECT_EQ(blue.pacts, (std::vector<int>{1}));
    EXPECT_EQ(MakeCountryColumn(*state, 3, 0, true).player, "ＣＯＭＰ");
    EXPECT_EQ(blue.player, "ＵＳＥＲ");
    EXPECT_FALSE(MakeCountryColumn(*state, 5, 0, true).takesPart);
}

TEST(CountryTableGeometry, OnlyTheAnthemBandsAnswerClicks) {
    struct Case {
        int x, y;
        bool simple;
        int country;
    } cases[] = {
        {107, 193, false, 0},          {107 + 121, 211, false, 0},  {107 + 122, 200, false, -1},
        {107 + 123, 200, false, -1},   {107, 212, false, -1},       {106, 200, false, -1},
        {107 + 124, 193, false, 1},    {107 + 372, 200 + 257, false, 7}, {107, 200 + 236, true, 4},
        {107, 200 + 236, false, -1},   {107 + 496, 200, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryAtAnthemCell(c.x, c.y, c.simple), c.country) << c.x << "," << c.y << " simple " << c.simple;
}

}  // namespace
