// Production-type files, the producible-weapon list and the exchange files.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data_folder_fixture.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCLegacyWeaponIds.h"
#include "master_lines.h"
#include "support/prompt_answers.h"

namespace {
std::string Int32(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

ProductionTypeRecord Type(const char* name, std::initializer_list<int> ids) {
    ProductionTypeRecord r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.name, name);
    for (int id : ids) r.Set(id);
    return r;
}

std::string Bytes(const ProductionTypeRecord& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

std::string UpdFile(const char* magic, const ProductionTypeRecord& r) {
    return std::string(magic, 16) + Int32(sizeof r) + Bytes(r);
}

// A small weapon set: ids 10, 20 (a warhead), 30 and its second form 31, 4999, 5000.
class ProductionFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string weapons = WeaponLine(30, "乙", "地上", "歩兵A", "歩兵").Set(73, 31).Set(37, 5).Text() +
                              WeaponLine(10, "甲", "地上", "キャタピラA", "主力戦車").Set(37, 9).Text() +
                              WeaponLine(20, "弾頭", "低空", "低空", "弾頭").Text() +
                              WeaponLine(31, "乙展開", "地上", "歩兵A", "歩兵").Set(73, 30).Text() +
                              WeaponLine(4999, "丙", "海上", "海上A", "空母").Set(7, 1).Text() +
                              WeaponLine(5000, "丁", "地上", "歩兵A", "歩兵").Set(2, "").Text();
        folder_.Write("warm.dat", "");
        folder_.Write("weapon.dat", weapons);
        state_.AllocateTables();
        state_.LoadArmamentData(false);
        state_.LoadWeaponData(false);
        state_.LoadUserProductionTypes();  // no file: 100 empty user types
    }
    ScratchFolder folder_;
    QMRCGameState state_;
    CurrentGameState current_{state_, folder_.Path()};
};
}  // namespace

TEST_F(ProductionFixture, RecordFilesOfEverySize) {
    ProductionTypeRecord a = Type("西", {10}), b = Type("東", {30}), c = Type("中", {4999});
    const struct {
        const char* what;
        std::string bytes;
        int count;
    } cases[] = {
        {"three records", Int32(2534) + Bytes(a) + Bytes(b) + Bytes(c), 3},
        {"no records", Int32(2534), 0},
        {"size zero", Int32(0) + Bytes(a), 0},
        {"negative size", Int32(-2534) + Bytes(a), 0},
        {"header cut short", std::string("\xE6\x09", 2), 0},
        {"shorter records", Int32(40) + std::string(40, 'x') + std::string(40, 'y'), 2},
        {"last record cut short", Int32(2534) + Bytes(a) + Bytes(b).substr(0, 1000), 1},
        {"longer records", Int32(3000) + Bytes(a) + std::string(466, 'z') + Bytes(b) + std::string(466, 'z'), 2},
    };
    for (const auto& t : cases) {
        folder_.Write("producttype.dat", t.bytes);
        state_.LoadProductionTypes();
        EXPECT_EQ(state_.GetProductionTypeCount(), t.count) << t.what;
    }
    folder_.Write("producttype.dat", cases[7].bytes);
    state_.LoadProductionTypes();
    EXPECT_STREQ(state_.GetProductionType(1)->name, "東");
    EXPECT_TRUE(state_.GetProductionType(1)->Has(30));
    folder_.Write("producttype.dat", cases[5].bytes);
    state_.LoadProductionTypes();
    EXPECT_EQ(state_.GetProductionType(0)->name[33], '\0');  // a name without terminator is cut
}

TEST_F(ProductionFixture, UserTypesFillToAHundredAndSaveAHundred) {
    ProductionTypeRecord a = Type("一", {10});
    state_.userProductionTypes.clear();
    folder_.Write("productutype.dat", Int32(2534) + Bytes(a) + Bytes(a) + Bytes(a));
    state_.LoadUserProductionTypes();
    ASSERT_EQ(state_.userProductionTypes.size(), 100u);
    EXPECT_STREQ(state_.GetProductionType(152)->name, "一");
    EXPECT_EQ(state_.GetProductionType(153)->name[0], '\0');
    EXPECT_EQ(state_.GetProductionType(250), nullptr);
    state_.SaveUserProductionTypes();
    EXPECT_EQ(folder_.Read("productutype.dat").size(), 4u + 100u * 2534u);

    state_.SetProductionType(2, Type("新", {30}));
    EXPECT_EQ(state_.GetProductionTypeCount(), 3);
    state_.CopyProductionType(151, 2);
    EXPECT_STREQ(state_.GetProductionType(151)->name, "新");
    state_.ClearProductionType(2);
    EXPECT_EQ(state_.GetProductionType(2)->name[0], '\0');
    EXPECT_EQ(folder_.Read("producttype.dat").size(), 4u + 3u * 2534u);
}

TEST_F(ProductionFixture, ProducibleWeaponList) {
    state_.SetProductionType(0, Type("型", {10, 20, 30, 31, 5000}));
    state_.BuildProducibleWeaponList(1);  // built-in number p - 1
    EXPECT_EQ(state_.GetProducibleWeapons(), (std::vector<int>{10, 30}));
    state_.BuildProducibleWeaponList(0);
    EXPECT_EQ(state_.GetProducibleWeapons(), (std::vector<int>{10, 30, 4999}));
    state_.SortProducibleWeaponList(3, false);  // price of a troop
    EXPECT_EQ(state_.GetProducibleWeapons(), (std::vector<int>{4999, 30, 10}));
    state_.SortProducibleWeaponList(0, false);  // class, then table position
    EXPECT_EQ(state_.GetProducibleWeapons(), (std::vector<int>{10, 30, 4999}));
    state_.SortProducibleWeaponList(0, true);
    EXPECT_EQ(state_.GetProducibleWeapons(), (std::vector<int>{4999, 30, 10}));
    state_.SortProducibleWeaponList(4, false);
    EXPECT_EQ(state_.GetProducibleWeapons().size(), 3u);
    state_.BuildProducibleWeaponList(77);  // no such type
    EXPECT_TRUE(state_.GetProducibleWeapons().empty());
}

TEST_F(ProductionFixture, ImportOfTheCurrentAndTheUnchangedOldMagics) {
    PromptAnswers prompts;
    EXPECT_EQ(state_.ImportProductionType((folder_.Path() + "none.upd").c_str(), 150), 0);
    folder_.Write("bad.upd", UpdFile("VH2004UPD0000009", Type("x", {10})));
    EXPECT_EQ(state_.ImportProductionType((folder_.Path() + "bad.upd").c_str(), 150), 0);
    folder_.Write("short.upd", "VH2004");
    EXPECT_EQ(state_.ImportProductionType((folder_.Path() + "short.upd").c_str(), 150), 0);

    const struct {
        const char* magic;
        int kind;
    } magics[] = {{"VH2004UPD0000001", 11}, {"QUILLMOO2UPD0001", 4}, {"QUILLMOO2UPD0002", 5}};
    for (const auto& m : magics) {
        EXPECT_EQ(QMRCGameState::IdentifyUpdMagic(m.magic), m.kind);
        folder_.Write("t.upd", UpdFile(m.magic, Type(m.magic, {10, 4999, 5000})));
        ASSERT_EQ(state_.ImportProductionType((folder_.Path() + "t.upd").c_str(), 151), 1) << m.magic;
        const ProductionTypeRecord* r = state_.GetProductionType(151);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->name, m.magic);
        EXPECT_TRUE(r->Has(10));
        EXPECT_TRUE(r->Has(4999));
        EXPECT_EQ(r->Has(5000), m.kind == 11) << m.magic;  // old numbers stop at 4999
    }
    folder_.Write("t.upd", UpdFile("VH2004UPD0000001", Type("built-in", {30})));
    EXPECT_EQ(state_.ImportProductionType((folder_.Path() + "t.upd").c_str(), 4), 1);
    EXPECT_EQ(state_.GetProductionTypeCount(), 5);
    EXPECT_TRUE(prompts.Prompts().empty());
}

TEST_F(ProductionFixture, ImportNamingAMissingWeaponStoresNothing) {
    PromptAnswers prompts;
    prompts.Push(IDOK);
    folder_.Write("t.upd", UpdFile("VH2004UPD0000001", Type("欠", {10, 16000})));
    EXPECT_EQ(state_.ImportProductionType((folder_.Path() + "t.upd").c_str(), 150), -1);
    EXPECT_EQ(state_.GetProductionType(150)->name[0], '\0');  // nothing stored
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "本製品に含まれていない兵器データが使用されています。");
    EXPECT_EQ(prompts.Prompts()[0].caption, "注意");
}

TEST_F(ProductionFixture, MissingWeaponCautionStandsOverTheMainWindow) {
    // Another window of the program may be the active one (the list the import was chosen
    // from); the caution still belongs to the main window, or to none before there is one.
    auto* main = new swCWindow("HexfrontImportMainWindow", nullptr, 0);  // deleted with its window
    main->style = WS_POPUP;
    main->width = main->height = 100;
    ASSERT_TRUE(main->Create());
    auto* other = new swCWindow("HexfrontImportOtherWindow", nullptr, 0);
    other->style = WS_POPUP | WS_VISIBLE;
    other->width = other->height = 100;
    ASSERT_TRUE(other->Create());
    SetActiveWindow(other->hwnd);
    folder_.Write("t.upd", UpdFile("VH2004UPD0000001", Type("欠", {10, 16000})));
    PromptAnswers prompts;
    for (const bool withMain : {true, false}) {
        SCOPED_TRACE(withMain ? "with a main window" : "without one");
        theApp.mainWindow = withMain ? main : nullptr;
        prompts.Push(IDOK);
        EXPECT_EQ(state_.ImportProductionType((folder_.Path() + "t.upd").c_str(), 150), -1);
        ASSERT_FALSE(prompts.Prompts().empty());
        EXPECT_EQ(prompts.Prompts().back().text, "本製品に含まれていない兵器データが使用されています。");
        EXPECT_EQ(prompts.Prompts().back().owner, withMain ? main->hwnd : nullptr);
    }
    theApp.mainWindow = nullptr;
    other->Destroy();
    main->Destroy();
}

TEST_F(ProductionFixture, ExportWritesTheRecordAndAnEmptyWeaponBlock) {
    state_.SetProductionType(0, Type("輸出", {10, 30}));
    std::string path = folder_.Path() + "out.upd";
    EXPECT_TRUE(state_.ExportProductionType(path.c_str(), 0));
    std::string bytes = folder_.Read("out.upd");
    ASSERT_EQ(bytes.size(), 16u + 4u + 2534u + 8u + 4u);
    EXPECT_EQ(bytes.substr(0, 16), "VH2004UPD0000001");
    EXPECT_EQ(bytes.substr(20 + 2534, 8), "QMRWPN01");
    EXPECT_EQ(state_.ImportProductionType(path.c_str(), 3), 1);
    EXPECT_EQ(std::memcmp(state_.GetProductionType(3), state_.GetProductionType(0), 2534), 0);

    EXPECT_TRUE(state_.ExportProductionType(path.c_str(), 130));  // no such built-in type
    bytes = folder_.Read("out.upd");
    EXPECT_EQ(bytes, std::string("VH2004UPD0000001") + Int32(0) + "QMRWPN01" + Int32(0));
}

TEST_F(ProductionFixture, AnExportThatCannotBeWrittenFailsAndKeepsTheOldFile) {
    state_.SetProductionType(0, Type("輸出", {10, 30}));
    folder_.Write("out.upd", "older");
    const std::string path = folder_.Path() + "out.upd";
    // The file is written beside itself first: a folder in that place makes the write fail.
    ASSERT_TRUE(CreateDirectoryA((path + ".tmp").c_str(), nullptr));
    PromptAnswers prompts;
    prompts.Push(IDOK);
    const bool written = state_.ExportProductionType(path.c_str(), 0);
    RemoveDirectoryA((path + ".tmp").c_str());
    EXPECT_FALSE(written);
    EXPECT_EQ("older", folder_.Read("out.upd"));
    ASSERT_EQ(1u, prompts.Prompts().size());  // the failure is told once
    EXPECT_EQ(0u, prompts.Pending());
}

TEST(LegacyExchange, OldNumbersBecomeWeaponsOfTheBundledSet) {
    ClearSettingsFile();
    swCSettings("SimpleMode").WriteInt(0);
    PromptAnswers prompts;
    QMRCGameState state;
    CurrentGameState current(state, GameFolder());
    state.Initialize();
    // Every pair of every table names a weapon of the set, or an id of the older products'
    // own conversions that the set does not have.
    const std::set<int> notOurs = {6, 7, 23, 24, 67, 77, 86, 3887, 4796};
    for (int kind = 1; kind <= 3; ++kind) {
        int count = 0;
        const LegacyWeaponPair* table = GetLegacyWeaponTable(kind, count);
        ASSERT_GT(count, 0);
        for (int i = 0; i < count; ++i)
            EXPECT_NE(state.GetWeapon(table[i].value) == nullptr, notOurs.count(table[i].value) == 0) << kind << ":" << i;
    }
    const struct {
        const char* magic;
        int kind;
        int oldNumber;  // as stored in the old file
        int expected;   // our id
    } cases[] = {
        {"QUILLMOORUPD0000", 1, 19, 191},
        {"VHS2003UPD000000", 2, 39, 192},
        {"QMRREALUSEPD0000", 3, 39, 191},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QMRCGameState::IdentifyUpdMagic(c.magic), c.kind);
        ScratchFolder folder;
        // Old number 999 has no pair and is dropped without a word.
        folder.Write("old.upd", UpdFile(c.magic, Type("旧", {c.oldNumber, 999})));
        ASSERT_EQ(state.ImportProductionType((folder.Path() + "old.upd").c_str(), 160), 1) << c.magic;
        const ProductionTypeRecord* r = state.GetProductionType(160);
        int set = 0;
        for (int id = 0; id < ProductionWeaponIdCount; ++id) set += r->Has(id);
        EXPECT_EQ(set, 1) << c.magic;
        EXPECT_TRUE(r->Has(c.expected)) << c.magic;
    }
    EXPECT_TRUE(prompts.Prompts().empty());
    // Old number 0 stands for a weapon our set does not have: the type is refused, and said so.
    ScratchFolder folder;
    folder.Write("old.upd", UpdFile("VHS2003UPD000000", Type("旧", {39, 0})));
    prompts.Push(IDOK);
    EXPECT_EQ(state.ImportProductionType((folder.Path() + "old.upd").c_str(), 161), -1);
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "本製品に含まれていない兵器データが使用されています。");
}
