// The destroyed-troop list tells a free entry from a loss whose turn byte wrapped to 0.
#include <gtest/gtest.h>

#include "gamedata/QMRCTroopTables.h"

namespace {

TroopRecord LostTroop(int weaponId) {
    TroopRecord t = {};
    t.SetState(TroopRecord::kOnMap);
    t.weaponId = static_cast<uint16_t>(weaponId);
    return t;
}

// Two losses in turns whose low byte is 0 or not; the second must never overwrite the first.
TEST(DestroyedListTurns, ALossInAWrappedTurnKeepsItsEntry) {
    const struct {
        int firstTurn, secondTurn;
    } cases[] = {{256, 3}, {512, 512}, {3, 256}, {255, 256}};
    for (const auto& c : cases) {
        QMRCTroopTables tables;
        tables.AddDestroyedTroop(1, LostTroop(11), c.firstTurn, 0);
        tables.AddDestroyedTroop(1, LostTroop(22), c.secondTurn, 0);
        EXPECT_EQ(11, tables.GetDestroyedTroop(1, 0)->weaponId) << c.firstTurn << "," << c.secondTurn;
        EXPECT_EQ(22, tables.GetDestroyedTroop(1, 1)->weaponId) << c.firstTurn << "," << c.secondTurn;
        EXPECT_FALSE(tables.GetDestroyedTroop(1, 0)->IsFree());
        EXPECT_TRUE(tables.GetDestroyedTroop(1, 2)->IsFree());
    }
}

// Lists saved before the marker have 0 in its byte: their entries still count by the turn.
TEST(DestroyedListTurns, AnEntryFromAnOlderListCountsByItsTurn) {
    QMRCTroopTables tables;
    DestroyedTroopRecord* old = tables.GetDestroyedTroop(4, 0);
    old->turn = 7;
    old->weaponId = 33;
    tables.AddDestroyedTroop(4, LostTroop(44), 8, 0);
    EXPECT_EQ(33, tables.GetDestroyedTroop(4, 0)->weaponId);
    EXPECT_EQ(44, tables.GetDestroyedTroop(4, 1)->weaponId);
}

}  // namespace
