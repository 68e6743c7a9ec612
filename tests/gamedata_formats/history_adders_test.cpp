#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "game/rules/history/QMRCHistoryWriter.h"
#include "gamedata/TroopRecord.h"

namespace {

// Two countries play; country 1 sees only what stands in column 5 or beyond.
class FakeHistorySource : public QMRCHistorySource {
public:
    FakeHistorySource() {
        Add(0, 3, "戦車", 191, 4, 2, 4);
        Add(1, 0, "歩兵", 372, 6, 2, 1);
        Add(101, 2, "巡航ﾐｻｲﾙ", 341, 6, 3, 1);
    }
    void Add(int code, int index, const char* name, int weapon, int column, int row, int members) {
        TroopRecord t = {};
        t.SetState(1);
        std::strcpy(t.name, name);
        t.weaponId = static_cast<uint16_t>(weapon);
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        for (int m = 0; m < members; ++m) t.members[m] = 10;
        t.ammo[1] = 7;
        troops[{code, index}] = t;
    }
    int GetTurn() const override { return 12; }
    const TroopRecord* GetTroop(int code, int index) const override {
        auto found = troops.find({code, index});
        return found == troops.end() ? nullptr : &found->second;
    }
    bool TakesPart(int country) const override { return country < 2; }
    bool IsTroopVisibleTo(int country, int code, int index) const override {
        return country == 0 || GetTroop(code, index)->column >= 5;
    }
    bool IsTroopSeenAt(int country, int code, int index, int column, int) const override {
        return country == 0 || column >= 5 || code == country;
    }
    int GetWeaponMembers(int weapon) const override { return weapon == 372 ? 1 : 4; }
    int GetWeaponMemberStrength(int) const override { return 10; }
    bool GetHexBuilding(int column, int row, int& land, int& owner, int& missiles) const override {
        if (column != 9 || row != 9) return false;
        land = 45, owner = 2, missiles = 4;
        return true;
    }
    bool GetBuilding(int index, int& column, int& row, int& land, int& owner, int& missiles) const override {
        column = row = 9;
        return index == 0 && GetHexBuilding(9, 9, land, owner, missiles);
    }
    int GetEffectiveLandType(int, int) const override { return 1; }

    std::map<std::pair<int, int>, TroopRecord> troops;
};

}  // namespace

TEST(HistoryAdders, ParticipantsCarryWhoTookPartAndWhoSawThem) {
    FakeHistorySource source;
    QMRCHistoryLog log;
    QMRCHistoryWriter(log).AddProductionDone(0, 3);  // no source yet: nothing recorded
    EXPECT_EQ(0, log.Count());
    log.SetSource(&source);
    QMRCHistoryWriter(log).AddProductionDone(0, 3);
    QMRCHistoryWriter(log).AddProductionDone(0, 99);  // no such troop
    ASSERT_EQ(1, log.Count());
    const HistoryRecord& r = *log.Get(0);
    EXPECT_EQ(0, r.kind);
    EXPECT_EQ(12, r.turn);
    EXPECT_EQ(4, r.column);
    EXPECT_EQ(0x01, r.sideMask);
    EXPECT_STREQ("戦車", r.name0);
    EXPECT_EQ(191, r.weapon0);
    EXPECT_EQ(0x01, r.seenBy0);  // country 1 does not see column 4
}

TEST(HistoryAdders, BattleValuesAndOneWayVisibility) {
    FakeHistorySource source;
    QMRCHistoryLog log;
    log.SetSource(&source);
    HistoryCombatant tank, infantry;
    tank.code = 0, tank.index = 3, tank.column = 4, tank.row = 2;
    tank.machinesBefore = 4, tank.machinesAfter = 3;
    infantry.code = 1, infantry.index = 0, infantry.column = 6, infantry.row = 2;
    infantry.machinesBefore = infantry.machinesAfter = 1;
    infantry.singleMachine = true;
    infantry.strengthBefore = 10, infantry.strengthAfter = 4;
    QMRCHistoryWriter(log).AddBattle(tank, infantry, false, false, false);
    QMRCHistoryWriter(log).AddBattle(tank, infantry, true, true, true);
    const HistoryRecord& exchange = *log.Get(0);
    EXPECT_EQ(14, exchange.kind);
    EXPECT_EQ(0, exchange.flags);
    EXPECT_EQ((1u << 24) | (1u << 16) | (4u << 8) | 3u, static_cast<uint32_t>(exchange.value));
    EXPECT_EQ((10 << 8 | 4) << 16, exchange.value2);
    EXPECT_EQ(0x03, exchange.sideMask);
    const HistoryRecord& area = *log.Get(1);
    EXPECT_EQ(15, area.kind);
    EXPECT_EQ(1, area.flags);
    EXPECT_EQ(0x03, area.sideMask);  // the attacker sees the target: it stays
    EXPECT_EQ(0x03, area.seenBy1 & 0x03);
}

TEST(HistoryAdders, MissilesFromTroopsAndBuildings) {
    FakeHistorySource source;
    QMRCHistoryLog log;
    log.SetSource(&source);
    QMRCHistoryWriter(log).AddMissileLaunch(0, 3, 9, 9, 1);
    QMRCHistoryWriter(log).AddMissileLaunch(8, 0, 2, 3, 0);
    const HistoryRecord& troop = *log.Get(0);
    EXPECT_EQ(19, troop.kind);
    EXPECT_EQ(7, troop.value);                  // ammunition left in the slot
    EXPECT_EQ(8, troop.side1);                  // the target is a building
    EXPECT_EQ(45 | 2 << 8, troop.weapon1);
    EXPECT_STREQ("  9,  9", troop.name1);
    const HistoryRecord& base = *log.Get(1);
    EXPECT_EQ(8, base.side0);
    EXPECT_EQ(45 | 2 << 8, base.weapon0);
    EXPECT_EQ(0x02, base.sideMask);             // the owner's bit
    EXPECT_EQ(4, base.value);                   // missiles in store
    EXPECT_EQ(0, base.side1);
    EXPECT_EQ(1, base.weapon1);                 // open ground
}

TEST(HistoryAdders, MineHitsKeepStrengthsOnlyForOneMachine) {
    FakeHistorySource source;
    QMRCHistoryLog log;
    log.SetSource(&source);
    QMRCHistoryWriter(log).AddLandMineHit(1, 0, 6, 2, 1, 1, 10, 6);
    QMRCHistoryWriter(log).AddSeaMineHit(0, 3, 4, 2, 4, 2, 40, 20);
    EXPECT_EQ(20, log.Get(0)->kind);
    EXPECT_EQ(1 << 16 | 1, log.Get(0)->value);
    EXPECT_EQ(10 << 8 | 6, log.Get(0)->value2);
    EXPECT_EQ(18, log.Get(1)->kind);
    EXPECT_EQ(2 << 16 | 4, log.Get(1)->value);
    EXPECT_EQ(0, log.Get(1)->value2);
}
