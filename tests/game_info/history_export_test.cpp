// The history text export: which entries are written, in which order, with which bytes,
// and that a file that cannot be written is reported and leaves the old one whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/info/QMRCHistoryExport.h"
#include "game/info/QMRCHistoryWindow.h"
#include "game/rules/history/QMRCHistoryFormat.h"
#include "gamedata/HistoryKind.h"
#include "support/game_state_fixture.h"
#include "support/temp_folder.h"

namespace {

HistoryRecord Record(int kind, int turn, int sideMask, int side, const char* name) {
    HistoryRecord r = {};
    r.kind = static_cast<uint8_t>(kind);
    r.turn = static_cast<uint16_t>(turn);
    r.sideMask = static_cast<uint8_t>(sideMask);
    r.side0 = static_cast<uint8_t>(side);
    r.seenBy0 = static_cast<uint8_t>(sideMask);
    std::strncpy(r.name0, name, sizeof r.name0 - 1);
    r.column = 3;
    r.row = 4;
    return r;
}

TEST(HistoryListing, ViewerMaskAndEventGroups) {
    EXPECT_EQ(HistoryViewerMask(0), 1);
    EXPECT_EQ(HistoryViewerMask(7), 128);
    EXPECT_EQ(HistoryViewerMask(8), 255);
    EXPECT_EQ(HistoryViewerMask(-1), 255);
    struct Case {
        int kind, sideMask, viewerMask, optionMask;
        bool listed;
    } cases[] = {
        {14, 0x04, 0x04, -1, true},
        {14, 0x04, 0x08, -1, false},           // another country's entry
        {14, 0x0C, 0x08, -1, true},            // shared by both
        {14, 0x04, 255, -1, true},             // a viewer above 7 sees every country's
        {14, 0x04, 0x04, ~(1 << 14), false},   // its group switched off
        {31, 0x01, 0x01, 1 << 31, true},
        {32, 0x01, 0x01, -1, false},           // no such kind
    };
    for (const Case& c : cases) {
        HistoryRecord r = Record(c.kind, 1, c.sideMask, 0, "x");
        EXPECT_EQ(IsHistoryRecordListed(r, c.viewerMask, c.optionMask), c.listed)
            << c.kind << " " << c.sideMask << " " << c.viewerMask;
    }
}

// Each check box of the option window switches the bits of its group's kinds, and every kind
// is switched by exactly one box.
TEST(HistoryListing, EveryKindHasOneBox) {
    unsigned seen = 0;
    for (int g = 0; g < kHistoryGroupCount; ++g) {
        const unsigned bits = HistoryGroupOptionBits(g);
        EXPECT_NE(bits, 0u) << kHistoryGroupLabels[g];
        EXPECT_EQ(seen & bits, 0u) << kHistoryGroupLabels[g];
        seen |= bits;
    }
    EXPECT_EQ(seen, 0xFFFFFFFFu);
    struct Case {
        HistoryGroup group;
        unsigned bits;
    } cases[] = {
        {kGroupProduction, 1u << kHistoryProduced | 1u << kHistoryProductionStart},
        {kGroupFuelOut, 1u << kHistoryCrash | 1u << kHistoryFuelOut},
        {kGroupBattle, 1u << kHistoryBattle | 1u << kHistoryGroundAttack},
        {kGroupFriendlyFire, 1u << kHistoryFriendlyFire | 1u << kHistoryGroundFriendlyFire},
        {kGroupTransport, 1u << kHistoryTransportDone},
        {kGroupSeaMineSweep, 1u << kHistorySeaMineSweep},
    };
    for (const Case& c : cases) EXPECT_EQ(HistoryGroupOptionBits(c.group), c.bits) << kHistoryGroupLabels[c.group];
}

// The remembered option has 32 bits: a kind past them is shown and hidden with the first kind
// of its group, and no box reaches for a bit the option does not have.
TEST(HistoryListing, KindsPastThirtyTwoFollowTheirGroup) {
    std::vector<HistoryKindInfo> kinds(40, kHistoryKinds[0]);
    for (int k = 0; k < 32; ++k) kinds[k].group = static_cast<HistoryGroup>(k % kHistoryGroupCount);
    kinds[35].group = kGroupBattle;   // kind 4 is the first of the battle group here
    kinds[36].group = kGroupTransport;  // kind 2
    const int n = static_cast<int>(kinds.size());
    EXPECT_EQ(HistoryOptionBitIn(kinds.data(), n, 35), static_cast<int>(kGroupBattle));
    EXPECT_EQ(HistoryOptionBitIn(kinds.data(), n, 36), static_cast<int>(kGroupTransport));
    EXPECT_EQ(HistoryOptionBitIn(kinds.data(), n, 31), 31);
    for (int g = 0; g < kHistoryGroupCount; ++g) {
        unsigned expected = 1u << g;
        if (g + kHistoryGroupCount < 32) expected |= 1u << (g + kHistoryGroupCount);
        EXPECT_EQ(HistoryGroupOptionBitsIn(kinds.data(), n, g), expected) << g;
    }
    const unsigned battleOff = ~(1u << kGroupBattle);
    EXPECT_FALSE(IsHistoryKindShownIn(kinds.data(), n, battleOff, 35));
    EXPECT_TRUE(IsHistoryKindShownIn(kinds.data(), n, battleOff, 36));
    EXPECT_TRUE(IsHistoryKindShownIn(kinds.data(), n, ~0u, 39));
    EXPECT_FALSE(IsHistoryKindShownIn(kinds.data(), n, ~0u, 40));  // no such kind
}

TEST(HistoryWindowText, TurnRangesAndHeightSnapping) {
    EXPECT_EQ(HistoryTurnRanges(1), (std::vector<std::string>{"001-001ターン"}));
    EXPECT_EQ(HistoryTurnRanges(25),
              (std::vector<std::string>{"001-009ターン", "010-019ターン", "020-025ターン"}));
    EXPECT_EQ(SnapHistoryHeight(100 + 20 + 18 * 5 + 17, 100), 100 + 20 + 18 * 5);
    EXPECT_EQ(SnapHistoryHeight(100 + 20 + 18 * 5, 100), 100 + 20 + 18 * 5);
    std::string cells[4];
    SplitHistoryLine("012,003.004,戦闘発生,[B]a vs [R]b,10 → 7", cells);
    EXPECT_EQ(cells[0], "012");
    EXPECT_EQ(cells[1], "003.004");
    EXPECT_EQ(cells[2], "戦闘発生 [B]a vs [R]b");
    EXPECT_EQ(cells[3], "10 → 7");
}

// The proposed file is the map's name and the turn; a map without a name proposes "_<turn>.txt",
// and a character no file name may hold becomes '_' (a double-byte character's trail byte stays).
TEST(HistoryWindowText, TheExportProposesTheMapsNameAndTheTurn) {
    struct Case {
        const char* mapName;
        int turn;
        const char* proposed;
    };
    const Case cases[] = {
        {"abc", 12, "abc_12.txt"},
        {"", 3, "_3.txt"},
        {"a:b/c", 1, "a_b_c_1.txt"},
        {"\x95\x5c", 7, "\x95\x5c_7.txt"},  // a kanji whose trail byte is a backslash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        char name[42] = {};
        std::strncpy(name, c.mapName, sizeof name - 1);
        EXPECT_EQ(HistoryExportFileName(name, sizeof name, c.turn), c.proposed);
    }
    char full[4];
    std::memcpy(full, "abcd", 4);  // no terminating zero within the field
    EXPECT_EQ(HistoryExportFileName(full, sizeof full, 2), "abcd_2.txt");
}

class HistoryExportTest : public LoadedGameTest {};

TEST_F(HistoryExportTest, WritesTheListedEntriesOfEveryTurnInLogOrder) {
    QMRCHistoryLog log;
    log.Append(Record(0, 1, 0x04, 2, "first"));
    log.Append(Record(0, 2, 0x08, 3, "other country"));
    log.Append(Record(14, 25, 0x04, 2, "battle"));
    log.Append(Record(24, 30, 0x04, 2, "last"));
    std::vector<std::string> lines;
    CollectHistoryExportLines(log, 2, HistoryViewerMask(2), -1, *state, lines);
    ASSERT_EQ(lines.size(), 3u);
    const int expected[3] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        std::string line;
        FormatHistoryLine(*log.Get(expected[i]), 2, *state, line);
        EXPECT_EQ(lines[i], line);
    }
    EXPECT_NE(lines[0].find("first"), std::string::npos);
    EXPECT_NE(lines[2].find("last"), std::string::npos);

    CollectHistoryExportLines(log, 2, HistoryViewerMask(2), ~(1 << 14), *state, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].find("battle"), std::string::npos);
}

TEST(HistoryTextFile, ShiftJisLinesWithCrLfReplaceTheOldFile) {
    TempFolder folder;
    folder.WriteFile("out.txt", "an old and longer content that must go entirely\r\n");
    std::string error;
    const std::vector<std::string> lines = {"001,003.004,生産完了,[B]歩兵", "ascii only"};
    ASSERT_TRUE(WriteHistoryTextFile(folder.Path("out.txt"), lines, error)) << error;
    // The literal is compiled to code page 932: the file holds exactly its bytes.
    const std::string expected = std::string("001,003.004,生産完了,[B]歩兵") + "\r\nascii only\r\n";
    EXPECT_EQ(folder.ReadFile("out.txt"), expected);
    EXPECT_EQ(static_cast<unsigned char>(std::string("生")[0]), 0x90u);  // Shift-JIS, not UTF-8
    EXPECT_EQ(GetFileAttributesA(folder.Path("out.txt.tmp").c_str()), INVALID_FILE_ATTRIBUTES);

    ASSERT_TRUE(WriteHistoryTextFile(folder.Path("empty.txt"), {}, error));
    EXPECT_EQ(folder.ReadFile("empty.txt"), "");
}

TEST(HistoryTextFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    TempFolder folder;
    std::string error;
    const std::string missing = folder.Path("no such folder\\out.txt");
    EXPECT_FALSE(WriteHistoryTextFile(missing, {"line"}, error));
    EXPECT_NE(error.find(missing), std::string::npos);
    EXPECT_EQ(GetFileAttributesA(missing.c_str()), INVALID_FILE_ATTRIBUTES);

    // The temporary file's place is taken by a folder: the old file stays as it was.
    folder.WriteFile("kept.txt", "old\r\n");
    ASSERT_TRUE(CreateDirectoryA(folder.Path("kept.txt.tmp").c_str(), nullptr));
    error.clear();
    EXPECT_FALSE(WriteHistoryTextFile(folder.Path("kept.txt"), {"new"}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.ReadFile("kept.txt"), "old\r\n");
    RemoveDirectoryA(folder.Path("kept.txt.tmp").c_str());

    // A folder of that name is no file to write.
    ASSERT_TRUE(CreateDirectoryA(folder.Path("adir").c_str(), nullptr));
    EXPECT_FALSE(WriteHistoryTextFile(folder.Path("adir"), {"x"}, error));
}

// However the write fails, the user is told in the one form every failed write of the
// game's files takes: what was being written, where, and that it could not be written.
TEST(HistoryTextFile, EveryFailedWriteIsToldInTheGamesOneForm) {
    TempFolder folder;
    ASSERT_TRUE(CreateDirectoryA(folder.Path("adir").c_str(), nullptr));
    folder.WriteFile("kept.txt", "old\r\n");
    ASSERT_TRUE(CreateDirectoryA(folder.Path("kept.txt.tmp").c_str(), nullptr));
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"no such folder", folder.Path("no such folder\\out.txt")},
        {"temporary file's place taken", folder.Path("kept.txt")},
        {"a folder of that name", folder.Path("adir")},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteHistoryTextFile(c.path, {"line"}, error)) << c.what;
        EXPECT_EQ("履歴ファイル " + c.path + " に書き込めませんでした。", error) << c.what;
    }
    RemoveDirectoryA(folder.Path("kept.txt.tmp").c_str());
}

}  // namespace

// The whole export as the history window makes it, from a log of several kinds: the file
// holds exactly these bytes (Shift-JIS, CR LF): another country's entry and a switched-off
// group are left out, the numbers padded as a player reads them in the window.
TEST_F(HistoryExportTest, TheExportedFileHoldsExactlyTheExpectedBytes) {
    QMRCHistoryLog log;
    log.Append(Record(0, 1, 0x01, 0, "歩兵"));
    HistoryRecord battle = Record(14, 12, 0x03, 0, "戦車");
    battle.column = 10;
    battle.row = 20;
    battle.side1 = 1;
    battle.seenBy1 = 0x01;
    std::strncpy(battle.name1, "歩兵", sizeof battle.name1 - 1);
    battle.value = (10 << 24) | (7 << 16) | (10 << 8) | 9;
    log.Append(battle);
    HistoryRecord split = Record(8, 12, 0x01, 0, "歩兵");
    split.column = 5;
    split.row = 6;
    split.value = (4 << 16) | 6;
    log.Append(split);
    log.Append(Record(3, 12, 0x02, 1, "red"));        // red's own: blue does not list it
    log.Append(Record(23, 13, 0x01, 0, "switched off"));
    HistoryRecord crash = Record(21, 100, 0x01, 0, "攻撃ヘリ");
    crash.column = 7;
    crash.row = 8;
    log.Append(crash);

    std::vector<std::string> lines;
    CollectHistoryExportLines(log, 0, HistoryViewerMask(0), ~(1 << 23), *state, lines);
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(WriteHistoryTextFile(folder.Path("history.txt"), lines, error)) << error;
    const std::string expected =
        "001,003.004,生産完了,[B]歩兵,\r\n"
        "012,010.020,戦闘発生,[B]戦車 vs [R]歩兵,[B]戦車10 →  9  [R]歩兵10 →  7\r\n"
        "012,005.006,分散完了,[B]歩兵,分散後機数 6  分散元残機数 4\r\n"
        "100,007.008,燃料切れ,[B]攻撃ヘリ,墜落\r\n";
    EXPECT_EQ(folder.ReadFile("history.txt"), expected);
}
