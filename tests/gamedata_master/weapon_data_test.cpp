// Loading armaments and weapons from small files, and the values derived from a weapon.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data_folder_fixture.h"
#include "gamedata/QMRCGameState.h"
#include "master_lines.h"
#include "support/prompt_answers.h"

namespace {
class WeaponData : public testing::Test {
protected:
    void SetUp() override {
        // Armament ids are line numbers: 1 gun, 2 anti-air, 3 cruise missile, 4 supply,
        // 5 ECM, 6 self-destruct, 7 the gun again under the same names.
        armaments_ = ArmamentLine("砲", "砲", 1, 10, "通常").Set(AttackColumn(3), 80).Set(AttackColumn(6), 40).Set(13, 5).Text() +
                     ArmamentLine("対空弾", "対空", 3, 5, "対空").Set(AttackColumn(1), 50).Set(AttackColumn(2), 90).Set(AttackColumn(7), 30).Text() +
                     ArmamentLine("巡航弾", "巡航", 9, 0, "巡航ﾐｻｲﾙ").Set(23, 107).Text() +
                     ArmamentLine("物資", "物資", 1, 0, "補給").Text() +
                     ArmamentLine("妨害", "妨害", 0, 0, "ECM").Text() +
                     ArmamentLine("爆薬", "爆薬", 0, 9, "自爆").Text() +
                     ArmamentLine("砲", "砲", 2, 99, "通常").Text();
    }
    void Load(const std::string& weapons) {
        folder_.Write("warm.dat", armaments_);
        folder_.Write("weapon.dat", weapons);
        state_.AllocateTables();
        state_.LoadArmamentData(false);
        state_.LoadWeaponData(false);
    }
    std::string armaments_;
    ScratchFolder folder_;
    QMRCGameState state_;
    CurrentGameState current_{state_, folder_.Path()};
};

std::string DerivedFixture() {
    std::string text;
    text += WeaponLine(100, "戦車", "地上", "キャタピラA", "主力戦車").Set(21, "○")
                .Set(SlotColumn(0), "砲").Set(SlotColumn(0) + 1, "砲").Set(SlotColumn(0) + 2, 2)
                .Set(ModeColumn(0), 10).Set(ModeColumn(0) + 5, 6).Text();
    text += WeaponLine(101, "補給車両", "地上", "車両A", "補給車")
                .Set(SlotColumn(0), "物資").Set(SlotColumn(0) + 1, "物資").Set(SlotColumn(0) + 2, 1).Text();
    text += WeaponLine(102, "ホバー", "海上", "ホバークラフト", "ﾎﾊﾞｰｸﾗﾌﾄ").Text();
    text += WeaponLine(103, "駆逐艦", "海上", "海上A", "駆逐艦").Text();
    text += WeaponLine(104, "垂直機", "低空", "低空", "VTOL").Text();
    text += WeaponLine(105, "哨戒ヘリ", "低空", "低空", "対潜哨戒ﾍﾘ").Text();
    text += WeaponLine(106, "戦闘機", "高空", "高空", "戦闘機")
                .Set(SlotColumn(0), "対空弾").Set(SlotColumn(0) + 1, "対空").Set(SlotColumn(0) + 2, 2)
                .Set(SlotColumn(1), "妨害").Set(SlotColumn(1) + 1, "妨害").Set(SlotColumn(1) + 2, 1)
                .Set(ModeColumn(0), 4).Set(ModeColumn(1) + 1, 1).Set(32, 3)  // intercept high 3
                .Set(25, 3).Set(26, 3).Set(27, 2).Text();
    text += WeaponLine(107, "巡航ミサイル", "低空", "低空", "弾頭").Text();
    text += WeaponLine(108, "弾道弾", "超高空", "超高空", "弾頭").Text();
    text += WeaponLine(109, "野砲展開", "地上", "車両D", "牽引野砲").Set(73, 110).Set(ModeColumn(0) + 5, 1).Text();
    text += WeaponLine(110, "野砲", "地上", "車両D", "牽引野砲").Set(73, 109).Set(ModeColumn(0) + 5, 4).Text();
    text += WeaponLine(111, "民間人", "地上", "歩兵A", "歩兵").Text();
    text += WeaponLine(112, "発射機", "地上", "車両C", "弾道ﾐｻｲﾙ車両")
                .Set(SlotColumn(0), "巡航弾").Set(SlotColumn(0) + 1, "巡航").Set(SlotColumn(0) + 2, 1)
                .Set(SlotColumn(1), "爆薬").Set(SlotColumn(1) + 1, "爆薬").Set(SlotColumn(1) + 2, 1)
                .Set(ModeColumn(0), 1).Text();
    return text;
}
}  // namespace

TEST_F(WeaponData, ClassificationsByWeapon) {
    PromptAnswers prompts;
    Load(DerivedFixture());
    const struct {
        int id;
        int craft, moveGroup, target, targetBasic, role, icon;
    } cases[] = {
        {100, CraftGround, 1, 3, 3, 3, 19},
        {101, CraftGround, 2, 6, 6, 6, 36},
        {102, CraftHovercraft, 5, 4, 4, 6, 51},
        {103, CraftShip, 4, 4, 4, 4, 44},
        {104, CraftVtol, 0, 2, 2, 3, 4},
        {105, CraftHelicopter, 0, 2, 2, 5, 17},  // the class keyword gives 17, never 18
        {106, CraftFixedWing, 0, 1, 1, 1, 1},
        {107, CraftFixedWing, 0, 8, 2, 6, 34},
        {108, CraftFixedWing, 0, 7, 0, 6, 34},
        {109, CraftGround, 2, 6, 6, 3, 57},  // deployed: its other form moves farther
        {110, CraftGround, 2, 6, 6, 3, 25},
        {111, CraftGround, 3, 6, 6, 3, 64},
    };
    for (const auto& c : cases) {
        const WeaponRecord* w = state_.GetWeapon(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->GetCraftCategory(), c.craft) << c.id;
        EXPECT_EQ(w->GetMoveGroup(), c.moveGroup) << c.id;
        EXPECT_EQ(w->GetTargetClass(), c.target) << c.id;
        EXPECT_EQ(w->GetTargetClassBasic(), c.targetBasic) << c.id;
        EXPECT_EQ(w->GetRoleGroup(), c.role) << c.id;
        EXPECT_EQ(w->GetClassIconIndex(state_), c.icon) << c.id;
    }
}

// Each named class is the one its keyword loads as, so a rule that tests a class by name tests
// the weapons the data gives that class.
TEST(UnitClasses, NamesMatchTheirKeywords) {
    const struct {
        UnitClass unitClass;
        const char* keyword;
    } cases[] = {
        {UnitClassInterceptor, "要撃機"},
        {UnitClassVtol, "VTOL"},
        {UnitClassElectronicWarfare, "電子戦機"},
        {UnitClassPatrolAircraft, "対潜哨戒機"},
        {UnitClassTanker, "給油機"},
        {UnitClassAttackHelicopter, "攻撃ﾍﾘ"},
        {UnitClassPatrolHelicopter, "対潜哨戒ﾍﾘ"},
        {UnitClassPatrolHelicopterB, "対潜哨戒ﾍﾘ"},
        {UnitClassTank, "主力戦車"},
        {UnitClassPersonnelCarrier, "兵員輸送車"},
        {UnitClassReconVehicle, "偵察車"},
        {UnitClassTowedGun, "牽引野砲"},
        {UnitClassAntiShipMissileVehicle, "対艦ﾐｻｲﾙ車両"},
        {UnitClassWarhead, "弾頭"},
        {UnitClassRadarVehicle, "ﾚｰﾀﾞｰ車両"},
        {UnitClassSupplyVehicle, "補給車"},
        {UnitClassInfantry, "歩兵"},
        {UnitClassEngineers, "工作部隊"},
        {UnitClassHeadquarters, "司令部"},
        {UnitClassBattleship, "戦艦"},
        {UnitClassCorvette, "ｺﾙﾍﾞｯﾄ"},
        {UnitClassCarrier, "空母"},
        {UnitClassHelicopterCarrier, "ﾍﾘ空母"},
        {UnitClassLandingShip, "揚陸艦"},
        {UnitClassHovercraft, "ﾎﾊﾞｰｸﾗﾌﾄ"},
        {UnitClassTransportShip, "輸送艦"},
        {UnitClassSupplyShip, "補給艦"},
        {UnitClassStrategicSubmarine, "戦略型潜水艦"},
        {UnitClassMidgetSubmarine, "特殊潜航艇"},
    };
    for (const auto& c : cases) EXPECT_STREQ(GetUnitClassName(c.unitClass), c.keyword) << c.unitClass;
}

TEST_F(WeaponData, ArmamentDerivedValues) {
    PromptAnswers prompts;
    Load(DerivedFixture());
    const WeaponRecord* tank = state_.GetWeapon(100);
    EXPECT_EQ(tank->slots[0].armament, 1);  // the first of two armaments with the same names
    EXPECT_TRUE(tank->CanModeHitClass(state_, 0, 3));
    EXPECT_TRUE(tank->CanModeHitClass(state_, 0, 6));
    EXPECT_FALSE(tank->CanModeHitClass(state_, 0, 2));
    EXPECT_FALSE(tank->CanModeHitClass(state_, 1, 3));  // no ammunition in mode 1
    EXPECT_EQ(tank->GetBestTargetClass(state_, 0), 3);
    EXPECT_EQ(tank->GetBestTargetClass(state_, 1), 6);
    EXPECT_TRUE(tank->HasDirectArmament(state_));
    EXPECT_EQ(tank->GetBestDirectRange(state_, 0), 1);
    EXPECT_TRUE(tank->HasActiveArmament(state_));
    EXPECT_FALSE(tank->HasSeveralModes());
    EXPECT_EQ(tank->GetSlotKindOrLinked(state_, 1), 13);

    const WeaponRecord* fighter = state_.GetWeapon(106);
    EXPECT_TRUE(fighter->HasSeveralModes());
    EXPECT_TRUE(fighter->HasEcmArmament(state_));
    EXPECT_TRUE(fighter->CanModeHitClass(state_, 0, 1));
    EXPECT_TRUE(fighter->CanAttackAnyLayer(state_));
    EXPECT_EQ(fighter->GetMainInterceptLayer(), 1);
    EXPECT_EQ(fighter->GetMaxSight(), 3);
    EXPECT_EQ(fighter->GetMainSightLayer(), 1);  // layers 0 and 1 tie
    EXPECT_FALSE(tank->CanAttackAnyLayer(state_));

    const WeaponRecord* launcher = state_.GetWeapon(112);
    EXPECT_TRUE(launcher->IsMissileSlot(state_, 0));
    EXPECT_EQ(launcher->GetArmamentMissileWeapon(state_, 0), 107);
    EXPECT_TRUE(launcher->HasSelfDestructArmament(state_));
    EXPECT_FALSE(launcher->HasDirectArmament(state_));
    EXPECT_TRUE(state_.GetWeapon(101)->HasSupplyArmament(state_));
    // An empty slot takes the kind of the other form's slot.
    EXPECT_EQ(state_.GetWeapon(109)->GetSlotKindOrLinked(state_, 0), 13);
    EXPECT_TRUE(prompts.Prompts().empty());
}

TEST_F(WeaponData, ColumnsAndKeywords) {
    PromptAnswers prompts;
    std::string text;
    text += WeaponLine(1, "輸送艦", "海上", "海上B", "輸送艦")
                .Set(38, "10100000").Set(39, 5).Set(40, "重車両").Set(41, 10).Set(42, "なし")
                .Set(54, "ホバークラフト").Set(55, "揚陸艦").Set(63, "○").Set(65, "○")
                .Set(56, 1).Set(57, 2).Set(58, 3).Set(59, 4).Set(60, 7).Set(61, 5).Set(62, 6)
                .Set(130, 11).Set(132, 32).Set(133, 16).Set(134, 33).Cut(135).Text();
    text += WeaponLine(2, "全列", "地上", "歩兵B", "歩兵").Set(73, 1).Set(132, 32).Set(135, 48)
                .Set(136, 17).Set(137, 49).Text();
    Load(text);
    const WeaponRecord* ship = state_.GetWeapon(1);
    EXPECT_EQ(ship->carryClass[0], 0xA0);
    EXPECT_EQ(ship->carryMembers[0], 5);
    EXPECT_EQ(ship->carryClass[1], 0x1E);
    EXPECT_EQ(ship->carryClass[2], 0);
    EXPECT_EQ(ship->CountCarrySlots(), 2);
    EXPECT_EQ(ship->carriedBy, 0x01);
    EXPECT_TRUE(ship->flags & WeaponLandingShip);
    EXPECT_EQ(ship->supplyFlags, 0x02 | 0x04);
    for (int c = 0; c < DefenceClassCount; ++c) EXPECT_EQ(ship->defence[c], c + 1) << c;
    // Without columns 135-137 the third sizes repeat columns 132-134.
    EXPECT_EQ(ship->wtPicture48, 32);
    EXPECT_EQ(ship->miPicture16, 16);
    EXPECT_EQ(ship->miPicture48, 33);
    const WeaponRecord* full = state_.GetWeapon(2);
    EXPECT_EQ(full->wtPicture48, 48);
    EXPECT_EQ(full->miPicture16, 17);
    EXPECT_EQ(full->miPicture48, 49);
    EXPECT_EQ(full->transformTarget, 2);  // the id plus one
    EXPECT_EQ(full->moveType, 15);
    EXPECT_EQ(full->position, 1);
    EXPECT_STREQ(GetMoveTypeShortName(3), "ｷｬﾀﾋﾟﾗA");
    EXPECT_STREQ(GetMoveTypeName(26), "なし");
}

TEST_F(WeaponData, DamagedLinesNeverReachPastTheTables) {
    PromptAnswers prompts;
    prompts.Push(IDOK);
    std::string text;
    text += "5,短い行\r\n";  // a short line: the missing columns read as empty
    text += WeaponLine(20000, "範囲外", "地上", "歩兵A", "歩兵").Text();  // id beyond the map
    text += WeaponLine(-3, "負のid", "地上", "歩兵A", "歩兵").Text();
    text += WeaponLine(6, "未知", "宇宙", "徒歩", "未知の兵科").Set(72, 9).Set(7, 300).Text();
    text += WeaponLine(7, "武装なし", "地上", "歩兵A", "歩兵").Set(SlotColumn(0), "無い武装")
                .Set(SlotColumn(0) + 1, "無").Text();
    text += ",空の名前\r\n";  // no first field: no record
    text += WeaponLine(6, "同じid", "地上", "歩兵A", "歩兵").Text();
    text += std::string("8,") + std::string(3000, 'x') + "\r\n";
    Load(text);
    EXPECT_EQ(state_.GetWeaponCount(), 5);
    const WeaponRecord* shortLine = state_.GetWeapon(5);
    ASSERT_NE(shortLine, nullptr);
    EXPECT_EQ(shortLine->members, 0);
    EXPECT_EQ(shortLine->available, 0);
    EXPECT_EQ(state_.GetWeapon(20000), nullptr);
    const WeaponRecord* unknown = &state_.GetWeaponAt(1);
    EXPECT_EQ(unknown->altitude, 0);
    EXPECT_EQ(unknown->moveType, 0);
    EXPECT_EQ(unknown->unitClass, 0);
    EXPECT_EQ(unknown->defaultMode, 0);  // mode 9 does not exist
    EXPECT_STREQ(state_.GetWeapon(6)->name, "同じid");  // the later record takes the id
    EXPECT_EQ(state_.GetWeapon(7)->slots[0].armament, 0);
    EXPECT_FALSE(state_.GetWeapon(7)->HasArmament(state_, 0));
    EXPECT_EQ(std::string(state_.GetWeapon(8)->name), std::string(33, 'x'));
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "一致する武装がみつかりませんでした。\n無い武装 無");
    EXPECT_EQ(prompts.Prompts()[0].caption, "武装なし");
    EXPECT_EQ(state_.FindArmament(0), nullptr);
    EXPECT_EQ(state_.FindArmament(59999), nullptr);
    EXPECT_EQ(state_.FindArmament(-1), nullptr);
}

TEST_F(WeaponData, ArmamentColumns) {
    PromptAnswers prompts;
    armaments_ = ArmamentLine("長い名前の兵装です十文字", "短名", 4, 7, "未知").Set(13, 3).Set(15, 12)
                     .Set(16, "○").Set(17, "○").Set(18, "×").Set(21, "○").Set(22, "○").Set(24, 3).Text() +
                 "短い,行\r\n";
    Load("");
    ASSERT_EQ(state_.GetArmamentCount(), 2);
    const ArmamentRecord* a = state_.GetArmament(1);
    EXPECT_STREQ(a->name, "長い名前の兵装で");  // cut whole within 17 bytes
    EXPECT_EQ(a->kind, 0);
    EXPECT_EQ(a->shotPrice, 12);
    EXPECT_EQ(a->flags, ArmamentDirectFire | ArmamentIndirectFire | ArmamentGuided | ArmamentWhileMoving);
    EXPECT_EQ(a->reload, 3);
    EXPECT_EQ(state_.GetArmament(2)->range, 0);
    EXPECT_EQ(state_.FindArmament("短い", "行", false, 0), 2);
    EXPECT_EQ(state_.FindArmament("短い", "行", false, 2), 0);
}

// The troop values are worked out once at loading; every weapon still answers with its own.
TEST_F(WeaponData, TroopValuesAnswerForTheirOwnWeapon) {
    PromptAnswers prompts;
    Load(DerivedFixture());
    for (int id = 100; id <= 112; ++id) {
        const WeaponRecord* record = state_.GetWeapon(id);
        ASSERT_NE(nullptr, record) << id;
        TroopWeapon w;
        ASSERT_TRUE(state_.GetTroopWeapon(id, w)) << id;
        EXPECT_EQ(id, w.id);
        EXPECT_EQ(record->moveType, w.moveType) << id;
        EXPECT_EQ(record->unitClass, w.unitClass) << id;
        EXPECT_EQ(record->transformTarget, w.transformTarget) << id;
    }
    TroopWeapon tank;
    ASSERT_TRUE(state_.GetTroopWeapon(100, tank));
    EXPECT_EQ(80, tank.slots[0].targetValue[3]);
    TroopWeapon none;
    EXPECT_FALSE(state_.GetTroopWeapon(113, none));
}

// A weapon put in after loading (as missile bases do with their missiles' copies), even under
// an id that was loaded, answers with its own values, not those worked out at loading.
TEST_F(WeaponData, AWeaponAddedAfterLoadingAnswersWithItsOwnValues) {
    PromptAnswers prompts;
    Load(DerivedFixture());
    TroopWeapon before;
    ASSERT_TRUE(state_.GetTroopWeapon(100, before));
    WeaponRecord copy = *state_.GetWeapon(100);
    copy.members = static_cast<uint8_t>(before.membersPerTroop + 3);
    copy.moveType = static_cast<uint8_t>(before.moveType + 1);
    state_.weapons.push_back(copy);
    state_.weapons.back().position = static_cast<uint16_t>(state_.weapons.size());
    state_.weaponMap[100] = static_cast<uint16_t>(state_.weapons.size());
    state_.NoteMasterRecordsEdited();
    TroopWeapon after;
    ASSERT_TRUE(state_.GetTroopWeapon(100, after));
    EXPECT_EQ(before.membersPerTroop + 3, after.membersPerTroop);
    EXPECT_EQ(before.moveType + 1, after.moveType);
    EXPECT_EQ(before.slots[0].targetValue[3], after.slots[0].targetValue[3]);
}

// A weapon or armament record edited in place after loading is answered as it is now.
TEST_F(WeaponData, TroopValuesFollowRecordsEditedInPlace) {
    PromptAnswers prompts;
    Load(DerivedFixture());
    TroopWeapon before;
    ASSERT_TRUE(state_.GetTroopWeapon(100, before));
    ASSERT_EQ(80, before.slots[0].targetValue[3]);
    state_.EditArmament(1)->attack[3] = 55;
    TroopWeapon afterArmament;
    ASSERT_TRUE(state_.GetTroopWeapon(100, afterArmament));
    EXPECT_EQ(55, afterArmament.slots[0].targetValue[3]);

    {
        auto tank = state_.EditWeapon(100);
        tank->members = static_cast<uint8_t>(tank->members + 2);
        tank->slots[0].armament = 2;  // now the anti-air armament
    }
    TroopWeapon afterWeapon;
    ASSERT_TRUE(state_.GetTroopWeapon(100, afterWeapon));
    EXPECT_EQ(before.membersPerTroop + 2, afterWeapon.membersPerTroop);
    EXPECT_EQ(90, afterWeapon.slots[0].targetValue[2]);
}

// Values already handed out (and so checked) follow every way of writing a record after
// loading, including reads while the edit is still going on. The writers follow each other
// on one load; -1 is a value the writer leaves as it was.
TEST_F(WeaponData, TroopValuesFollowEachKindOfWriter) {
    PromptAnswers prompts;
    const struct {
        const char* name;
        std::function<void(QMRCGameState&)> write;
        int members, gunValue;  // of weapon 100 afterwards
    } cases[] = {
        {"a weapon record through its edit", [](QMRCGameState& s) { s.EditWeapon(100)->members = 7; }, 7, -1},
        {"an armament record through its edit", [](QMRCGameState& s) { s.EditArmament(1)->attack[3] = 55; }, -1, 55},
        {"an edit read from before it ends",
         [](QMRCGameState& s) {
             auto tank = s.EditWeapon(100);
             tank->members = 9;
             s.FindTroopWeapon(100);
             tank->slots[0].armament = 7;  // the second gun, without attack values
         },
         9, 0},
        {"a record written directly, then noted",
         [](QMRCGameState& s) {
             s.weapons[s.weaponMap[100] - 1].members = 5;
             s.NoteMasterRecordsEdited();
         },
         5, -1},
    };
    Load(DerivedFixture());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TroopWeapon* before = state_.FindTroopWeapon(100);
        ASSERT_NE(nullptr, before);
        const int members = before->membersPerTroop, gunValue = before->slots[0].targetValue[3];
        ASSERT_EQ(before, state_.FindTroopWeapon(100));  // checked at the present count of edits
        c.write(state_);
        const TroopWeapon* after = state_.FindTroopWeapon(100);
        ASSERT_NE(nullptr, after);
        EXPECT_EQ(c.members < 0 ? members : c.members, after->membersPerTroop);
        EXPECT_EQ(c.gunValue < 0 ? gunValue : c.gunValue, after->slots[0].targetValue[3]);
    }
}

// Values read in place stay where they were handed out: an edited record's values are
// worked out again there, and weapons put in later leave them where they are.
TEST_F(WeaponData, TroopValuesReadInPlaceStayWhereTheyWereHandedOut) {
    PromptAnswers prompts;
    Load(DerivedFixture());
    const TroopWeapon* tank = state_.FindTroopWeapon(100);
    ASSERT_NE(nullptr, tank);
    ASSERT_EQ(80, tank->slots[0].targetValue[3]);
    EXPECT_EQ(nullptr, state_.FindTroopWeapon(113));

    state_.EditArmament(1)->attack[3] = 55;
    EXPECT_EQ(tank, state_.FindTroopWeapon(100));
    EXPECT_EQ(55, tank->slots[0].targetValue[3]);

    const TroopWeapon* other = state_.FindTroopWeapon(101);
    ASSERT_NE(nullptr, other);
    const int otherMembers = other->membersPerTroop;
    for (int i = 0; i < 40; ++i) {
        WeaponRecord copy = *state_.GetWeapon(101);
        copy.members = static_cast<uint8_t>(i + 1);
        state_.weapons.push_back(copy);
        state_.weapons.back().position = static_cast<uint16_t>(state_.weapons.size());
        state_.weaponMap[101] = static_cast<uint16_t>(state_.weapons.size());
        state_.NoteMasterRecordsEdited();
        const TroopWeapon* added = state_.FindTroopWeapon(101);
        ASSERT_NE(nullptr, added);
        EXPECT_EQ(i + 1, added->membersPerTroop);
    }
    EXPECT_EQ(tank, state_.FindTroopWeapon(100));
    EXPECT_EQ(55, tank->slots[0].targetValue[3]);
    EXPECT_EQ(otherMembers, other->membersPerTroop);  // the first record's values, kept
}
