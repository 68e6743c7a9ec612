// The task a troop keeps in its record: every word comes back as written, and a hex kept in a
// word comes back as the hex.
#include <gtest/gtest.h>

#include "game/ai/QMRCThinkTask.h"
#include "gamedata/TroopRecord.h"

namespace {

TEST(ThinkTask, ATaskAndItsHexWordsReadBackFromTheRecord) {
    const HexPos hexes[] = {{0, 0}, {14, 8}, {255, 0}, {0, 255}, {255, 255}};
    for (const HexPos& hex : hexes) {
        TroopRecord troop{};
        QMRCThinkTask task;
        task.kind = kTaskBuildBridge;
        task.column = 300, task.row = 2;
        task.key = QMRCThinkTask::HexWord(hex);
        task.value = QMRCThinkTask::HexWord(HexPos{hex.row, hex.column});
        task.third = 7;
        task.Write(troop);
        const QMRCThinkTask read = QMRCThinkTask::Read(troop);
        EXPECT_EQ(kTaskBuildBridge, read.kind);
        EXPECT_EQ(300, read.column);
        EXPECT_EQ(2, read.row);
        EXPECT_EQ(hex, read.KeyHex()) << hex.column << "," << hex.row;
        EXPECT_EQ((HexPos{hex.row, hex.column}), read.ValueHex());
        EXPECT_EQ(7, read.third);
    }
}

}  // namespace
