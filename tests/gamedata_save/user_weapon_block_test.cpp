// The user-weapon block: read whole or refused when damaged; after a map's sections it is
// taken, after a saved game's it is not read.
#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCSaveGameFile.h"
#include "gamedata/QMRCUserWeaponBlock.h"
#include "save_fixture.h"

namespace {

bool ReadBlock(const std::string& bytes, std::vector<uint8_t>& out) {
    QMRCByteReader in(bytes.data(), bytes.size());
    return ReadUserWeaponBlock(in, out) && in.Remaining() == 0;
}

// The sample block with the 4 bytes at `offset` replaced by `value`.
std::string Patched(size_t offset, int value) {
    std::string block = SampleUserWeaponBlock();
    std::string v = Int32(value);
    block.replace(offset, 4, v);
    return block;
}

}  // namespace

TEST(UserWeaponBlock, AWholeBlockIsKeptAsItStands) {
    const std::string block = SampleUserWeaponBlock();
    std::vector<uint8_t> kept;
    ASSERT_TRUE(ReadBlock(block, kept));
    EXPECT_EQ(block, std::string(kept.begin(), kept.end()));

    const std::string empty = std::string("QMRWPN01") + Int32(0);
    ASSERT_TRUE(ReadBlock(empty, kept));
    EXPECT_EQ(12u, kept.size());
}

TEST(UserWeaponBlock, DamagedBlocksAreRefused) {
    const size_t entry = 12;  // the first entry's weapon size
    const size_t armaments = entry + 4 + 326;
    const size_t firstSlot = armaments + 4;
    const size_t unitPicture = firstSlot + 4 + 50 + 4 + 4 + 4 + 50 + 4;
    const size_t unitRecord = unitPicture + 4 + 5;
    const size_t marker = unitRecord + 4 + 58 + 4;
    struct Case { const char* what; std::string bytes; } cases[] = {
        {"wrong tag", "QMRWPN02" + SampleUserWeaponBlock().substr(8)},
        {"negative count", Patched(8, -1)},
        {"count beyond the weapons", Patched(8, 15001)},
        {"more entries than the block holds", Patched(8, 3)},
        {"weapon size 0", Patched(entry, 0)},
        {"weapon size past the end", Patched(entry, 1 << 30)},
        {"armament size negative", Patched(armaments, -50)},
        {"armament flag 2", Patched(firstSlot, 2)},
        {"picture size negative", Patched(unitPicture, -5)},
        {"unit record size 0", Patched(unitRecord, 0)},
        {"marker other than 1", Patched(marker, 7)},
        {"cut short", SampleUserWeaponBlock().substr(0, SampleUserWeaponBlock().size() - 1)},
        {"only the tag", std::string("QMRWPN01")},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> kept;
        QMRCByteReader in(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(ReadUserWeaponBlock(in, kept)) << c.what;
    }
}

class SavedGameWithBlock : public SavedGameTest {};

// A saved game is its sections: what follows them (a user-weapon block or anything else) is
// not read, and the game saves its sections only.
TEST_F(SavedGameWithBlock, BytesAfterASavesSectionsAreNotRead) {
    LoadMap("map\\bay32.v2m");
    state->turn = 7;
    const std::string plain = folder.Path("plain.v4m");
    ASSERT_TRUE(state->WriteSaveGame(plain.c_str(), false));
    EXPECT_EQ(0u, Read(plain).find("VH2004VHE0000002"));
    EXPECT_EQ(std::string::npos, Read(plain).find("QMRWPN01"));  // the game writes none of its own

    struct Case { const char* what; std::string tail; } cases[] = {
        {"a whole block", SampleUserWeaponBlock()},
        {"a cut block", SampleUserWeaponBlock().substr(0, 40)},
        {"bytes after a block", SampleUserWeaponBlock() + "x"},
        {"no block at all", "garbage"},
    };
    for (const Case& c : cases) {
        const std::string tailed = folder.Path("tailed.v4m");
        Write(tailed, Read(plain) + c.tail);
        LoadMap("map\\isles64.v2m");
        ASSERT_TRUE(state->ReadSaveGame(tailed.c_str())) << c.what;
        const std::string again = folder.Path("again.v4m");
        ASSERT_TRUE(state->WriteSaveGame(again.c_str(), false));
        EXPECT_EQ(Read(plain), Read(again)) << c.what;
    }
    EXPECT_EQ(0u, prompts.Pending());
}

// A map or scenario may end with a user-weapon block, named by the offset in its last four
// bytes: a whole block goes to its reader and the map loads; anything else is refused.
TEST_F(SavedGameWithBlock, AMapWithAWholeUserWeaponBlockLoads) {
    const std::string map = Read(GameFolder() + "map\\bay32.v2m");
    ASSERT_GT(map.size(), 4u);
    int32_t end = 0;
    std::memcpy(&end, map.data() + map.size() - 4, 4);
    ASSERT_EQ(map.size() - 4, static_cast<size_t>(end));  // the writer's empty block
    const std::string sections = map.substr(0, map.size() - 4);
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
    } const cases[] = {
        {"a whole block", sections + SampleUserWeaponBlock() + Int32(end), true},
        {"an empty block", sections + "QMRWPN01" + Int32(0) + Int32(end), true},
        {"a cut block", sections + SampleUserWeaponBlock().substr(0, 40) + Int32(end), false},
        {"a block and a byte more", sections + SampleUserWeaponBlock() + "x" + Int32(end), false},
        {"no block", sections + "garbage" + Int32(end), false},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Path("block.v2m");
        Write(path, c.bytes);
        if (!c.loads) prompts.Push(IDOK);  // the refusal
        EXPECT_EQ(c.loads, state->LoadScenarioFile(path.c_str())) << c.what;
        EXPECT_EQ(0u, prompts.Pending()) << c.what;
    }
}
