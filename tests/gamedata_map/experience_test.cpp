#include <gtest/gtest.h>

#include <string>

#include "gamedata/TroopExperience.h"
#include "gamedata/WeaponPictureNames.h"

namespace {

TEST(Experience, RanksMarksAndProgressAtEachThreshold) {
    struct Case { int experience, rank; const char* mark; int percent, current, width; };
    const Case cases[] = {
        {0, 0, "Ｅ", 0, 0, 20},
        {199, 0, "Ｅ", 99, 19, 20},
        {200, 1, "Ｄ", 0, 0, 30},
        {499, 1, "Ｄ", 99, 29, 30},
        {500, 2, "Ｃ", 0, 0, 50},
        {600, 2, "Ｃ", 20, 10, 50},
        {1000, 3, "Ｂ", 0, 0, 70},
        {1699, 3, "Ｂ", 99, 69, 70},
        {1700, 4, "Ａ", 0, 0, 80},
        {2499, 4, "Ａ", 99, 79, 80},
        {2500, 5, "★", 100, 100, 100},
        {2550, 5, "★", 100, 100, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rank, GetExperienceRank(c.experience)) << c.experience;
        EXPECT_STREQ(c.mark, GetExperienceMark(GetExperienceRank(c.experience))) << c.experience;
        EXPECT_EQ(c.percent, GetExperiencePercent(c.experience)) << c.experience;
        int current = -1, width = -1;
        GetExperienceBand(c.experience, current, width);
        EXPECT_EQ(c.current, current) << c.experience;
        EXPECT_EQ(c.width, width) << c.experience;
    }
    EXPECT_STREQ("", GetExperienceMark(6));
    EXPECT_STREQ("", GetExperienceMark(-1));
}

TEST(Experience, CampaignDivisorRoundsUpAndGivesAtLeastOne) {
    struct Case { int value, divisor, scaled; };
    const Case cases[] = {{10, 3, 4}, {9, 3, 3}, {1, 3, 1}, {-5, 3, -5}, {0, 3, 0},
                          {50, 1, 50}, {7, 0, 7}, {7, -2, 7}, {2, 100, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.scaled, ScaleByCampaignDivisor(c.value, c.divisor)) << c.value << "/" << c.divisor;
}

TEST(Experience, GainsByLiveMembers) {
    struct Case { int members, support, half; };
    const Case cases[] = {{0, 0, 0}, {1, 10, 1}, {2, 10, 1}, {3, 20, 2}, {10, 50, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.support, ExperienceSupportGain(c.members)) << c.members;
        EXPECT_EQ(c.half, ExperienceHalfGain(c.members)) << c.members;
    }
    EXPECT_EQ(10, ExperienceBaseGain());
    EXPECT_EQ(50, ExperienceLargeGain());
}

TEST(WeaponPictures, FileNamesByPictureNumber) {
    EXPECT_EQ("g06000.bmp", GetWeaponBitmapFileName(6000, 20000));
    EXPECT_EQ("0035.bmp", GetWeaponBitmapFileName(6000, 35));
    EXPECT_EQ("1234.bmp", GetWeaponBitmapFileName(6000, 1234));
    EXPECT_EQ("20000.bmp", GetWeaponBitmapFileName(4999, 20000));
    EXPECT_EQ("emi20001_32.bmp", GetWeaponMiFileName(20001, 32, true));
    EXPECT_EQ("gwt25000_16.bmp", GetWeaponWtFileName(25000, 16, false));
    EXPECT_EQ("", GetWeaponMiFileName(19999, 32, true));
}

}  // namespace
