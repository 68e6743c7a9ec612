// Relations between sides, anthems, the custom colour table, night turns and the handshake.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data_folder_fixture.h"
#include "framework/swThread.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCGameState.h"

TEST(Relations, AlliancesPactsAndTheCivilianSide) {
    QMRCGameState state;
    state.GetCountry(0).allianceMask = 0x01 | 0x02;  // 0 counts 1 as an ally
    state.GetCountry(1).allianceMask = 0x02;          // but 1 does not count 0
    state.GetCountry(2).pactMask = 0x08;
    state.CivilianAllianceMask() = 0x08;              // country 3 sides with the civilians
    state.GetCountry(4).player = PlayerUser;
    state.GetCountry(4).troopLimit = 321;

    EXPECT_TRUE(state.IsAllied(3, 3));
    EXPECT_TRUE(state.IsAllied(0, 1));
    EXPECT_FALSE(state.IsAllied(1, 0));
    EXPECT_TRUE(state.IsHostile(1, 0));
    EXPECT_TRUE(state.HasPact(2, 3));
    EXPECT_FALSE(state.IsHostile(2, 3));
    EXPECT_TRUE(state.IsHostile(3, 2));
    EXPECT_TRUE(state.IsAllied(3, 8));
    EXPECT_TRUE(state.IsAllied(8, 3));
    EXPECT_FALSE(state.IsAllied(2, 8));
    EXPECT_FALSE(state.HasPact(3, 8));
    EXPECT_TRUE(state.IsAllied(8, 8));
    EXPECT_EQ(state.GetAllianceMask(3), 0x100);
    EXPECT_EQ(state.GetAllianceMask(0), 0x03);
    EXPECT_EQ(state.GetAllianceMask(8), 0x108);
    EXPECT_TRUE(state.IsHumanSide(4));
    EXPECT_FALSE(state.IsHumanSide(8));
    EXPECT_EQ(state.GetTroopLimit(4), 321);
    EXPECT_EQ(state.GetTroopLimit(8), 200);
    EXPECT_STREQ(GetSideColorName(8), "民間人");
    EXPECT_EQ(GetSideColor(1), PALETTERGB(0, 80, 240));

    state.GetCountry(5).occupationCondition = 2;
    state.GetCountry(5).conditionFlags = 3;
    state.GetCountry(5).turnLimitOutcome = 1;
    CountryConditionFlags saved[CountryCount];
    state.SaveCountryFlags(saved);
    std::memset(&state.GetCountry(5).occupationCondition, 0, 5);
    state.RestoreCountryFlags(saved);
    EXPECT_EQ(state.GetCountry(5).occupationCondition, 2);
    EXPECT_EQ(state.GetCountry(5).conditionFlags, 3);
    EXPECT_EQ(state.GetCountry(5).turnLimitOutcome, 1);
}

TEST(Anthems, ListLinesAndFallbacks) {
    ScratchFolder folder;
    folder.Write("anthem.lst", "行進曲,BGM\\March.WAV\r\n三つ,a,b\r\n\r\n讃歌,bgm\\hymn.wav\r\n終わり,bgm\\End.wav");
    QMRCGameState state;
    CurrentGameState current(state, folder.Path());
    state.LoadAnthemList();
    ASSERT_EQ(state.GetAnthemNames().size(), 3u);
    EXPECT_EQ(state.GetAnthemNames()[1], "讃歌");
    std::string file;
    state.GetAnthemFileName(0, file);
    EXPECT_EQ(file, "bgm\\march.wav");
    state.GetAnthemFileName(99, file);
    EXPECT_EQ(file, "bgm\\end.wav");
    EXPECT_TRUE(state.IsAnthemFile("bgm\\hymn.wav"));
    EXPECT_FALSE(state.IsAnthemFile("bgm\\Hymn.wav"));
}

TEST(CustomColours, FileSizesAndDefaults) {
    const struct {
        const char* what;
        int bytes;  // -1: no file
        int entry9, entry10, entry12;
    } cases[] = {
        {"no file: defaults", -1, 330, 170, 0},
        {"60 bytes: entries 0-9 only", 60, 9, 0, 0},
        {"longer file: 120 bytes read", 200, 9, 10, 12},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        if (c.bytes >= 0) {
            std::string bytes;
            for (int i = 0; i * 2 < c.bytes; ++i) {
                int16_t v = static_cast<int16_t>(i % 3 == 0 ? i / 3 : 0);  // entry n: (n, 0, 0)
                bytes.append(reinterpret_cast<const char*>(&v), 2);
            }
            folder.Write("cstmcl.dat", bytes.substr(0, c.bytes));
        }
        QMRCCustomColorTable table;
        table.Load(folder.Path().c_str());
        EXPECT_EQ(table.GetEntry(9)[0], c.entry9) << c.what;
        EXPECT_EQ(table.GetEntry(10)[0], c.entry10) << c.what;
        EXPECT_EQ(table.GetEntry(12)[0], c.entry12) << c.what;
    }
    ScratchFolder folder;
    SetDataFolderOverride(folder.Path().c_str());
    QMRCCustomColorTable table;
    table.Load(folder.Path().c_str());
    int16_t entry[3] = {12, 34, 56};
    table.SetEntry(19, entry);
    table.Save();
    SetDataFolderOverride(nullptr);
    std::string saved = folder.Read("cstmcl.dat");
    ASSERT_EQ(saved.size(), 120u);
    QMRCCustomColorTable back;
    back.Load(folder.Path().c_str());
    EXPECT_EQ(back.GetEntry(19)[2], 56);
    EXPECT_EQ(back.GetEntry(4)[0], 0);
    EXPECT_EQ(back.GetEntry(5)[0], 130);
    EXPECT_EQ(QMRCCustomColorTable::GetDefault(3)[0], 175);
}

TEST(TurnState, NightByPeriod) {
    QMRCGameState state;
    state.dayNightPeriod = 3;
    const struct {
        int rule, turn, startsAtNight;
        bool night;
    } cases[] = {
        {0, 5, 0, false}, {1, 1, 0, false}, {1, 3, 0, false}, {1, 4, 0, true}, {1, 6, 0, true},
        {1, 7, 0, false}, {1, 1, 1, true},  {1, 3, 1, true},  {1, 4, 1, false}, {1, 0, 0, false},
    };
    for (const auto& c : cases) {
        state.activeRules.Set(RuleSwitchId::DayNight, static_cast<uint8_t>(c.rule));
        state.turn = static_cast<int16_t>(c.turn);
        state.startsAtNight = static_cast<uint8_t>(c.startsAtNight);
        EXPECT_EQ(state.IsNight(), c.night) << c.turn << "/" << c.startsAtNight;
    }
    state.dayNightPeriod = 0;  // counts as 1: night every other turn
    state.startsAtNight = 0;
    state.turn = 2;
    EXPECT_TRUE(state.IsNight());
}

TEST(TurnState, HandshakeReleasesEveryWait) {
    QMRCGameState state;
    state.AllocateTables();
    EXPECT_TRUE(state.CanUserAct());
    EXPECT_FALSE(state.CanUserActNow());
    state.gameRunning = true;
    state.waitingForUser = true;
    EXPECT_TRUE(state.CanUserActNow());
    state.attackRunning = true;
    EXPECT_FALSE(state.CanUserActNow());
    state.mapClickBusy = true;
    EXPECT_FALSE(state.CanUserAct());
    state.waitingForUser = false;
    EXPECT_FALSE(state.CanUserAct());
    state.pauseRequested = true;
    EXPECT_TRUE(state.CanUserAct());

    EXPECT_TRUE(state.ResetHandshake());
    EXPECT_FALSE(state.gameRunning);
    EXPECT_EQ(state.phaseEnd.answer, 0);
    EXPECT_EQ(state.pause.answer, 1);
    EXPECT_EQ(WaitForSingleObject(state.turnEnd.event->handle, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(state.campaignDeploy.event->handle, 0), WAIT_OBJECT_0);
}
