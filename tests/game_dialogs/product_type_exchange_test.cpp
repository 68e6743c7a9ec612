// User production types carried in and out: an exported type reads back into another slot
// the same and is saved; a damaged exchange file is refused with its message and leaves
// the slot as it was; the weapon list holds exactly the producible, non-variant weapons.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "dialog_driver.h"
#include "game/dialogs/QMRCProductTypeExchange.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/WeaponRecord.h"
#include "support/temp_folder.h"

namespace {

const char* const kNotExchange = "選択されたファイルはユーザ定義生産タイプデータではありません。";

class ProductTypeExchangeTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Saved user types go to a folder of the test's own.
        data_ = folder.Path() + "\\";
        SetDataFolderOverride(data_.c_str());
        for (int i = 0; i < state->GetWeaponCount() && ids.size() < 3; ++i)
            if (state->GetWeaponAt(i).available == 1) ids.push_back(state->GetWeaponAt(i).id);
        ASSERT_EQ(3u, ids.size());
    }
    ProductionTypeRecord Type(const char* name, std::vector<int> weapons) {
        ProductionTypeRecord t = {};
        std::strncpy(t.name, name, sizeof t.name - 1);
        for (int id : weapons) t.Set(id);
        return t;
    }
    // A record written in place: each call counts as an edit of the tables.
    WeaponRecord& Weapon(int id) {
        state->NoteMasterRecordsEdited();
        return state->weapons[state->weaponMap[id] - 1];
    }
    bool SlotIs(int slot, const ProductionTypeRecord& t) {
        return std::memcmp(state->GetProductionType(FirstUserProductionType + slot), &t, sizeof t) == 0;
    }

    TempFolder folder;
    std::string data_;
    std::vector<int> ids;
};

TEST_F(ProductTypeExchangeTest, AnExportedTypeReadsBackIntoAnotherSlotAndIsSaved) {
    const ProductionTypeRecord type = Type("交換", ids);
    state->SetUserProductionType(0, type);
    const std::string path = folder.Path("out.upd");
    ASSERT_TRUE(state->ExportProductionType(path.c_str(), FirstUserProductionType));
    EXPECT_EQ(ProductTypeImport::Stored, ImportUserProductType(nullptr, *state, 7, path.c_str()));
    EXPECT_TRUE(SlotIs(7, type));
    EXPECT_TRUE(prompts.Prompts().empty());
    // Saved: read again as at the next start.
    state->SetUserProductionType(7, ProductionTypeRecord{});
    state->LoadUserProductionTypes();
    EXPECT_TRUE(SlotIs(7, type));
    EXPECT_EQ(folder.Path(""), FolderOfPath(path));
}

TEST_F(ProductTypeExchangeTest, ADamagedFileIsRefusedWholeAndTheSlotKeepsItsType) {
    const ProductionTypeRecord kept = Type("元", {ids[0]});
    state->SetUserProductionType(0, Type("交換", ids));
    const std::string good = folder.Path("good.upd");
    ASSERT_TRUE(state->ExportProductionType(good.c_str(), FirstUserProductionType));
    const std::string bytes = folder.ReadFile("good.upd");
    std::string negative = bytes;
    negative[16] = negative[17] = negative[18] = negative[19] = '\xFF';
    std::string wrongMagic = bytes;
    wrongMagic[0] = 'X';
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"wrong magic", wrongMagic},
        {"magic only", bytes.substr(0, 16)},
        {"record size cut short", bytes.substr(0, 18)},
        {"record cut short", bytes.substr(0, 20 + 1000)},
        {"negative record size", negative},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->SetUserProductionType(3, kept);
        DeleteFileA(folder.Path("productutype.dat").c_str());
        folder.WriteFile("bad.upd", c.content);
        const size_t before = prompts.Prompts().size();
        prompts.Push(IDOK);
        EXPECT_EQ(ProductTypeImport::NotExchangeFile,
                  ImportUserProductType(nullptr, *state, 3, folder.Path("bad.upd").c_str()));
        ASSERT_EQ(before + 1, prompts.Prompts().size());
        EXPECT_EQ(kNotExchange, prompts.Prompts().back().text);
        EXPECT_EQ("警告", prompts.Prompts().back().caption);
        EXPECT_TRUE(SlotIs(3, kept));
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("productutype.dat").c_str()));
    }
}

TEST_F(ProductTypeExchangeTest, TheWeaponListHoldsProducibleWeaponsThatAreNoLaterVariants) {
    // ids[0] listed; ids[1] not producible; ids[2] a variant of the lower ids[0].
    Weapon(ids[1]).available = 0;
    Weapon(ids[2]).transformTarget = static_cast<uint16_t>(ids[0] + 1);
    Weapon(ids[0]).transformTarget = static_cast<uint16_t>(ids[2] + 1);  // a later variant: still listed
    state->SetUserProductionType(0, Type("一覧", ids));
    const std::string path = folder.Path("list.txt");
    ASSERT_TRUE(WriteWeaponListFile(*state, FirstUserProductionType, path.c_str()));
    const WeaponRecord& w = Weapon(ids[0]);
    const std::string expected = std::string(GetUnitClassName(w.unitClass)) + "," +
                                 std::string(w.name, strnlen(w.name, sizeof w.name)) + "\r\n";
    EXPECT_EQ(expected, folder.ReadFile("list.txt"));

    state->SetUserProductionType(1, Type("空", {ids[1]}));
    ASSERT_TRUE(WriteWeaponListFile(*state, FirstUserProductionType + 1, path.c_str()));
    EXPECT_EQ("", folder.ReadFile("list.txt"));
}

}  // namespace
