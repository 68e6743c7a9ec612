// The user-weapon block after a saved game's sections: kept byte for byte, refused when
// damaged.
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

TEST_F(SavedGameWithBlock, ASaveWithABlockLoadsAndSavesAgainUnchanged) {
    LoadMap("map\\bay32.v2m");
    const QMRCRandomPool pool = state->randomPool;  // every map load draws a pool of its own
    const std::string plain = folder.Path("plain.v4m");
    ASSERT_TRUE(state->WriteSaveGame(plain.c_str(), false));
    EXPECT_EQ(0u, Read(plain).find("VH2004VHE0000002"));
    EXPECT_EQ(std::string::npos, Read(plain).find("QMRWPN01"));  // the game writes none of its own

    const std::string withBlock = folder.Path("block.v4m");
    Write(withBlock, Read(plain) + SampleUserWeaponBlock());
    ASSERT_TRUE(state->ReadSaveGame(withBlock.c_str()));
    const std::string again = folder.Path("again.v4m");
    ASSERT_TRUE(state->WriteSaveGame(again.c_str(), false));
    EXPECT_EQ(Read(withBlock), Read(again));

    // A map loaded afterwards brings no block of its own.
    LoadMap("map\\bay32.v2m");
    state->randomPool = pool;
    ASSERT_TRUE(state->WriteSaveGame(again.c_str(), false));
    EXPECT_EQ(Read(plain), Read(again));
}

TEST_F(SavedGameWithBlock, ADamagedBlockRefusesTheSaveAndKeepsTheGame) {
    LoadMap("map\\bay32.v2m");
    const std::string plain = folder.Path("plain.v4m");
    ASSERT_TRUE(state->WriteSaveGame(plain.c_str(), false));
    state->turn = 7;
    const std::string before = folder.Path("before.v4m");
    ASSERT_TRUE(state->WriteSaveGame(before.c_str(), false));

    struct Case { const char* what; std::string tail; } cases[] = {
        {"cut block", SampleUserWeaponBlock().substr(0, 40)},
        {"bytes after the block", SampleUserWeaponBlock() + "x"},
        {"no block at all", "garbage"},
    };
    for (const Case& c : cases) {
        const std::string damaged = folder.Path("damaged.v4m");
        Write(damaged, Read(plain) + c.tail);
        prompts.Push(IDOK);  // the read error
        EXPECT_FALSE(state->ReadSaveGame(damaged.c_str())) << c.what;
        const std::string after = folder.Path("after.v4m");
        ASSERT_TRUE(state->WriteSaveGame(after.c_str(), false));
        EXPECT_EQ(Read(before), Read(after)) << c.what;
    }
    EXPECT_EQ(0u, prompts.Pending());
}
