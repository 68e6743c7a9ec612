#include <gtest/gtest.h>

#include <cstring>

#include "game/rules/history/QMRCHistoryFormat.h"
#include "game_fixture.h"

namespace {

HistoryRecord Event(int kind, int turn, int column, int row) {
    HistoryRecord r = {};
    r.kind = static_cast<uint8_t>(kind);
    r.turn = static_cast<uint16_t>(turn);
    r.column = static_cast<uint8_t>(column);
    r.row = static_cast<uint8_t>(row);
    return r;
}

void Participant(HistoryRecord& r, int slot, int side, const char* name, int seenBy) {
    (slot ? r.side1 : r.side0) = static_cast<uint8_t>(side);
    std::strcpy(slot ? r.name1 : r.name0, name);
    (slot ? r.seenBy1 : r.seenBy0) = static_cast<uint8_t>(seenBy);
}

class HistoryLines : public LoadedGame {};

}  // namespace

TEST_F(HistoryLines, WhatTheViewerSawAndTheDetailsOfEachKind) {
    HistoryRecord battle = Event(14, 3, 5, 7);
    Participant(battle, 0, 0, "戦車A", 0x03);
    Participant(battle, 1, 1, "歩兵B", 0x02);  // country 0 did not see the target
    battle.value = (10 << 24) | (8 << 16) | (10 << 8) | 9;
    HistoryRecord oneWay = battle;
    oneWay.flags = 1;
    oneWay.value2 = (9 << 8 | 4) << 16;  // the target is one machine: its strengths

    HistoryRecord merge = Event(7, 12, 0, 1);
    Participant(merge, 0, 2, "偵察隊", 0);
    merge.value = -1;
    HistoryRecord supply = Event(4, 2, 3, 3);
    Participant(supply, 0, 0, "補給車", 0);

    HistoryRecord missile = Event(19, 1, 4, 4);
    missile.side0 = 8;
    missile.weapon0 = static_cast<uint16_t>(45 | (2 << 8));  // a missile base of RED
    missile.weapon1 = 1;                                    // aimed at open ground
    std::strcpy(missile.name1, " 10, 20");
    missile.value = 3;

    struct Case {
        const HistoryRecord* record;
        int viewer;
        const char* line;
    } cases[] = {
        {&battle, 0, "003,005.007,戦闘発生,[B]戦車A vs Unknwon,[B]戦車A10 →  9  Unknwon10 →  8"},
        {&battle, 1, "003,005.007,戦闘発生,[B]戦車A vs [R]歩兵B,[B]戦車A10 →  9  [R]歩兵B10 →  8"},
        {&oneWay, 1, "003,005.007,戦闘発生,[B]戦車A → [R]歩兵B,[R]歩兵B10 →  8 ( 9 →  4)"},
        {&merge, 2, "012,000.001,合流失敗,[G]偵察隊,"},
        {&supply, 0, "002,003.003,補給不可,[B]補給車,軍資金不足"},
        {&missile, 0, "001,004.004,ﾐｻｲﾙ発射,REDミサイル基地 → 平地 10, 20,残ミサイル数 3"},
    };
    for (const Case& c : cases) {
        std::string line;
        FormatHistoryLine(*c.record, c.viewer, *state, line);
        EXPECT_EQ(c.line, line);
    }
}
