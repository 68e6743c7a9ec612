// The game state initialised from the game folder that the build writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "data_folder_fixture.h"
#include "framework/swSettings.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopRecord.h"
#include "support/prompt_answers.h"

namespace {
// Rows of a source table of the master data (its lines but the header).
int SourceRows(const char* table) {
    const char* root = std::getenv("HEXFRONT_SOURCE_DIR");
    std::string path = std::string(root ? root : "") + "/data/master/" + table;
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    std::ifstream in(path);
    int lines = 0;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) ++lines;
    return lines - 1;
}

class BundledData : public testing::Test {
protected:
    void SetUp() override {
        ClearSettingsFile();
        swCSettings("SimpleMode").WriteInt(mode_);
    }
    void Load() {
        current_ = new CurrentGameState(state_, GameFolder());
        state_.Initialize();
        pictures_.reset(new QMRCGamePictures(state_));
        pictures_->Load();
    }
    void TearDown() override { delete current_; }

    int mode_ = 0;
    PromptAnswers prompts_;  // any message box fails the test
    QMRCGameState state_;
    std::unique_ptr<QMRCGamePictures> pictures_;  // made as the programs make them, after the state
    CurrentGameState* current_ = nullptr;
};

class BundledSimpleData : public BundledData {
protected:
    BundledSimpleData() { mode_ = 1; }
};
}  // namespace

TEST_F(BundledData, CountsMatchTheSourceTables) {
    Load();
    EXPECT_EQ(state_.simpleMode, 0);
    EXPECT_EQ(state_.GetLandCount(), SourceRows("land.csv"));
    EXPECT_EQ(state_.GetLandCount(), 54);  // the rules name rows up to 53
    EXPECT_EQ(state_.GetArmamentCount(), SourceRows("armament.csv"));
    EXPECT_EQ(state_.GetWeaponCount(), SourceRows("weapon.csv"));
    EXPECT_EQ(state_.GetProductionTypeCount(), SourceRows("producttype.csv"));
    EXPECT_EQ(state_.userProductionTypes.size(), 100u);
    EXPECT_EQ(static_cast<int>(state_.GetAnthemNames().size()), SourceRows("anthem.csv"));
    EXPECT_TRUE(prompts_.Prompts().empty());
}

TEST_F(BundledData, SharedPicturesAreLoadedAtStartUp) {
    Load();
    for (int slot = 0; slot < QMRCGamePictures::SharedBitmapCount; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(pictures_->sharedBitmaps[slot] != nullptr);
        ASSERT_NE(pictures_->sharedBitmaps[slot]->Handle(), nullptr);
    }
    BITMAP strip = {};
    GetObjectA(pictures_->buildingStrip16->Handle(), sizeof strip, &strip);
    EXPECT_EQ(strip.bmWidth, 432);
    EXPECT_EQ(strip.bmHeight, 144);
    GetObjectA(pictures_->unitStrip->Handle(), sizeof strip, &strip);
    EXPECT_EQ(strip.bmWidth, 1024);
    EXPECT_EQ(strip.bmHeight, 512);
}

TEST_F(BundledData, SpecialTerrainTypesSitWhereTheRulesLookForThem) {
    Load();
    const SpecialLandTypes& s = state_.GetSpecialLands();
    EXPECT_EQ(s.river, 14);
    EXPECT_EQ(s.deepRiver, 15);
    EXPECT_EQ(s.frozenRiver, 26);
    EXPECT_EQ(s.road, 27);
    EXPECT_EQ(s.shallows, 28);
    EXPECT_EQ(s.sea, 30);
    EXPECT_EQ(s.largeCity, 32);
    EXPECT_EQ(s.missileBase, 45);
    EXPECT_EQ(s.bridge, 49);
    EXPECT_EQ(s.pillbox, 50);
    EXPECT_EQ(s.wasteland, 51);
    EXPECT_EQ(s.snowfield, 52);
    EXPECT_EQ(s.bridgeImage, state_.FindLand(49)->image);

    const struct { int row; int kind; } fixedRows[] = {
        {31, LandKindCapital}, {35, LandKindAirport}, {36, LandKindAirport}, {39, LandKindPort},
        {40, LandKindPort},    {41, LandKindBase},    {47, LandKindDam},     {48, LandKindTunnel},
        {53, LandKindTemporaryBridge}, {29, LandKindSea}, {1, LandKindBasic}, {13, LandKindStructure},
    };
    for (const auto& f : fixedRows) EXPECT_EQ(state_.FindLand(f.row)->kind, f.kind) << f.row;
    std::set<int> kinds;
    for (const LandRecord& land : state_.lands) kinds.insert(land.kind);
    EXPECT_EQ(kinds.size(), static_cast<size_t>(LandKindCount));
    // Nothing passes the void row; the sea is open to ships and closed to tanks.
    for (int t = 0; t < MoveTypeCount; ++t) EXPECT_EQ(state_.FindLand(0)->moveCost[t], 0) << t;
    EXPECT_GT(state_.FindLand(30)->moveCost[17], 0);
    EXPECT_EQ(state_.FindLand(30)->moveCost[3], 0);
}

TEST_F(BundledData, KnownRecordsFieldByField) {
    Load();
    const LandRecord* capital = state_.FindLand(31);
    EXPECT_STREQ(capital->name, "首都");
    EXPECT_EQ(capital->storage, 12);
    EXPECT_EQ(capital->income, 300);
    EXPECT_EQ(capital->durability, 200);
    EXPECT_EQ(capital->productionMask, (1 << CraftHelicopter) | (1 << CraftGround) | (1 << CraftHovercraft));
    const LandRecord* forest = state_.FindLand(4);
    EXPECT_STREQ(forest->name, "森林");
    EXPECT_TRUE(forest->flags & LandFlagConcealing);
    EXPECT_EQ(forest->mineFlags, LandMineAllowed);

    int gun = state_.FindArmament("120mm滑腔砲", "120mm砲", false, 0);
    ASSERT_GT(gun, 0);
    const ArmamentRecord* a = state_.GetArmament(gun);
    EXPECT_EQ(a->range, 1);
    EXPECT_EQ(a->hitDamage, 10);
    EXPECT_EQ(a->attack[3], 90);  // ground, hard
    EXPECT_EQ(a->attack[6], 60);  // ground, soft
    EXPECT_EQ(a->attack[4], 30);  // sea surface
    EXPECT_EQ(a->kind, ArmamentNormal);
    EXPECT_EQ(a->flags, ArmamentDirectFire | ArmamentOnAttack | ArmamentOnCounter | ArmamentWhileMoving);

    const WeaponRecord* tank = state_.GetWeapon(191);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->id, 191);
    EXPECT_STREQ(tank->name, "主力戦車 XW-191");
    EXPECT_EQ(tank->available, 1);
    EXPECT_EQ(tank->altitude, 3);
    EXPECT_EQ(tank->moveType, 3);
    EXPECT_EQ(tank->unitClass, 19);
    EXPECT_EQ(tank->members, 10);
    EXPECT_EQ(tank->flags, WeaponProducible | WeaponHardTarget | WeaponCanCapture);
    EXPECT_EQ(tank->carriedBy, 0x10);
    EXPECT_EQ(tank->slots[0].armament, gun);
    EXPECT_EQ(tank->modes[0].move, 8);
    EXPECT_EQ(tank->GetTargetClass(), 3);
    EXPECT_EQ(tank->GetCraftCategory(), CraftGround);
    EXPECT_EQ(tank->wtPicture48, tank->wtPicture32);

    const WeaponRecord* carrier = state_.GetWeapon(481);  // class 48, western
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->unitClass, 48);
    EXPECT_EQ(carrier->CountCarrySlots(), 8);
    EXPECT_EQ(carrier->carryClass[0], 0xE0);
}

TEST_F(BundledData, IdMapsAndArmamentNamesResolve) {
    Load();
    for (int id = 1; id <= state_.GetArmamentCount(); ++id) EXPECT_EQ(state_.armamentMap[id], id);
    for (const WeaponRecord& w : state_.weapons) {
        EXPECT_EQ(state_.GetWeapon(w.id), &w) << w.name;
        EXPECT_EQ(&state_.GetWeaponAt(w.position), &w);
        for (int k = 0; k < ArmamentSlotCount; ++k) {
            if (!w.slots[k].name[0]) continue;
            const ArmamentRecord* a = w.GetSlotArmament(state_, k);
            ASSERT_NE(a, nullptr) << w.name << " slot " << k;
            EXPECT_STREQ(a->name, w.slots[k].name);
            if (w.IsMissileSlot(state_, k)) {
                const WeaponRecord* missile = state_.GetWeapon(a->missileWeapon);
                ASSERT_NE(missile, nullptr) << a->name;
                EXPECT_EQ(missile->unitClass, UnitClassWarhead);
            }
        }
        if (w.transformTarget) {
            EXPECT_NE(w.GetTransformTarget(state_), nullptr) << w.name;
        }
        EXPECT_TRUE(w.HasMode(w.defaultMode)) << w.name;
    }
    EXPECT_TRUE(prompts_.Prompts().empty());
}

TEST_F(BundledData, EveryWarheadAnAuthorMayGiveAMissileBaseIsOneItCanLaunch) {
    // A base stores its missile as weapon id + 1 and reads it back only from 4000 on: a
    // warhead numbered below would leave an author's missile base unable to fire.
    Load();
    int warheads = 0;
    for (const WeaponRecord& w : state_.weapons) {
        if (w.available != 1 || w.unitClass != UnitClassWarhead) continue;
        ++warheads;
        BuildingRecord base = {};
        base.weapon = static_cast<uint16_t>(w.id + 1);
        EXPECT_EQ(w.id + 1, base.GetProductId()) << w.name;
    }
    EXPECT_GE(warheads, 1);
}

TEST_F(BundledData, JammingReachesBeyondTheJammersOwnHex) {
    // Jamming blinds the enemies within the armament's range: at 0 it would blind nobody.
    Load();
    int jammers = 0;
    for (const ArmamentRecord& a : state_.armaments) {
        if (a.kind != ArmamentEcm) continue;
        ++jammers;
        EXPECT_GE(a.range, 1) << a.name;
    }
    EXPECT_GE(jammers, 1);
}

TEST_F(BundledData, ProductionTypesTogetherCoverEveryClass) {
    Load();
    std::set<int> classes;
    for (int type = 0; type < state_.GetProductionTypeCount(); ++type) {
        EXPECT_NE(state_.GetProductionType(type)->name[0], '\0');
        state_.BuildProducibleWeaponList(type + 1);
        EXPECT_FALSE(state_.GetProducibleWeapons().empty());
        for (int id : state_.GetProducibleWeapons()) classes.insert(state_.GetWeapon(id)->unitClass);
    }
    for (int c = 0; c < UnitClassCount; ++c) {
        if (c == 18 || c == UnitClassWarhead) continue;  // unnameable in data; never produced
        EXPECT_TRUE(classes.count(c)) << GetUnitClassName(c);
    }
}

TEST_F(BundledData, RulesAnthemsAndColours) {
    Load();
    for (int i = 0; i < RuleSetCount; ++i) {
        EXPECT_EQ(state_.GetRuleSet(i).rules.preset, i);
        EXPECT_FALSE(state_.GetRuleSet(i).name.empty()) << i;
    }
    EXPECT_EQ(state_.GetRuleSet(0).name, "標準ルール");
    EXPECT_EQ(state_.GetRuleSet(0).rules.Get(RuleSwitchId::Production), 1);  // production on

    std::string anthem;
    state_.GetAnthemFileName(0, anthem);
    EXPECT_EQ(anthem, "bgm\\anthem01.wav");
    EXPECT_TRUE(state_.IsAnthemFile("bgm\\anthem08.wav"));

    const int16_t* blue = state_.GetCustomColors()->GetEntry(4);
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(state_.GetCustomColors()->GetEntry(9)[0], 330);
}

TEST_F(BundledSimpleData, SimpleModeReadsTheSimpleFiles) {
    Load();
    EXPECT_EQ(state_.simpleMode, 1);
    EXPECT_GT(state_.GetWeaponCount(), 0);
    EXPECT_LT(state_.GetWeaponCount(), SourceRows("weapon.csv"));
    EXPECT_EQ(state_.GetProductionTypeCount(), SourceRows("sproducttype.csv"));
    EXPECT_EQ(state_.GetRuleSet(0).name, "シンプルルール");
    EXPECT_TRUE(state_.GetRuleSet(1).name.empty());
    EXPECT_FALSE(state_.options.showUnitIcon);
    EXPECT_FALSE(state_.options.supplyLine);
    for (const WeaponRecord& w : state_.weapons)
        for (int k = 0; k < ArmamentSlotCount; ++k)
            if (w.slots[k].name[0]) {
                EXPECT_NE(w.slots[k].armament, 0) << w.name;
            }
}

TEST_F(BundledData, ValuesForTheMapAndTroopRules) {
    Load();
    LandTraits port;
    ASSERT_TRUE(state_.GetLandTraits(40, port));
    EXPECT_EQ(port.kind, LandKindPort);
    EXPECT_EQ(port.moveCost[17], state_.FindLand(40)->moveCost[17]);
    EXPECT_EQ(port.storageCapacity, 10);
    EXPECT_FALSE(state_.GetLandTraits(54, port));

    TroopWeapon launcher;
    ASSERT_TRUE(state_.GetTroopWeapon(331, launcher));  // ballistic missile vehicle, western
    EXPECT_EQ(launcher.unitClass, 33);
    EXPECT_EQ(launcher.craftCategory, CraftGround);
    EXPECT_TRUE(launcher.slots[0].present);
    EXPECT_EQ(launcher.slots[0].kind, ArmamentBallisticMissile);
    EXPECT_EQ(launcher.slots[0].usable, 4342);  // the missile it launches
    EXPECT_EQ(launcher.slots[1].kind, 13);     // empty, no second form
    EXPECT_EQ(launcher.carriedBy, 0x10);
    EXPECT_FALSE(state_.GetTroopWeapon(14999, launcher));
}
