// The user production types: what the slot rows count (variants once), which weapons the
// edit window offers, the list window's buttons per mode, delete, copy, import, export and
// the weapon list through the window with their questions, and the edit window's save,
// refusals and closing question. A failed write of productutype.dat keeps the old file and
// the slot's type.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>

#include "dialog_driver.h"
#include "game/dialogs/QMRCCustomColorDialog.h"
#include "game/dialogs/QMRCProductTypeEditWindow.h"
#include "game/dialogs/QMRCProductTypeListWindow.h"
#include "game/dialogs/QMRCProductTypeSummary.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/WeaponRecord.h"
#include "support/temp_folder.h"

namespace {

using L = QMRCProductTypeListWindow;
using E = ProductTypeEditWindow;
using C = ProductTypeCopyDialog;

void SelectRow(HWND dialog, int id, int row) {
    HWND list = GetDlgItem(dialog, id);
    ASSERT_TRUE(list != nullptr);
    SendMessageA(list, LB_SETCURSEL, row, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    driver::Pump();
}

// Selects the rows of a multiple-selection list that hold these weapons.
void SelectWeapons(HWND dialog, int id, const std::vector<int>& weapons) {
    HWND list = GetDlgItem(dialog, id);
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        for (int w : weapons)
            if (SendMessageA(list, LB_GETITEMDATA, row, 0) == w + 1) SendMessageA(list, LB_SETSEL, TRUE, row);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    driver::Pump();
}

bool Contains(const std::vector<int>& rows, int id) { return std::find(rows.begin(), rows.end(), id) != rows.end(); }

class ProductTypesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        data_ = folder.Path() + "\\";
        CreateDirectoryA(folder.Path("bmp").c_str(), nullptr);
        for (const char* picture : {"edit_btn.bmp", "slot_type.bmp", "edit_bg.bmp", "category.bmp"})
            ASSERT_TRUE(CopyFileA((GameFolder() + "bmp\\" + picture).c_str(), (folder.Path("bmp\\") + picture).c_str(),
                                  FALSE))
                << picture;
        SetDataFolderOverride(data_.c_str());
        for (int i = 0; i < UserProductionTypeCount; ++i) state->SetUserProductionType(i, ProductionTypeRecord{});
        // Producible weapons of the ground layer, of classes no filter of the window leaves out.
        for (int i = 0; i < state->GetWeaponCount() && ids.size() < 4; ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            if (w.available == 1 && w.transformTarget == 0 && w.GetAltitude() == 3 && w.unitClass != UnitClassWarhead &&
                w.unitClass != UnitClassInfantry && w.unitClass != 21)
                ids.push_back(w.id);
        }
        ASSERT_EQ(4u, ids.size());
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
    const ProductionTypeRecord& Slot(int slot) { return *state->GetProductionType(FirstUserProductionType + slot); }
    bool SlotIs(int slot, const ProductionTypeRecord& t) { return std::memcmp(&Slot(slot), &t, sizeof t) == 0; }
    // The user types as the next start reads them from productutype.dat.
    ProductionTypeRecord Saved(int slot) {
        const std::vector<ProductionTypeRecord> kept(state->userProductionTypes);
        state->LoadUserProductionTypes();
        ProductionTypeRecord saved = Slot(slot);
        state->userProductionTypes = kept;
        return saved;
    }
    // Runs the list window in a mode; `drive` works it and gives the answer.
    int RunList(ProductTypeListMode mode, std::function<int(HWND, L&)> drive) {
        prompts.Push([&, drive](const swCPromptRequest& request) {
            EXPECT_EQ(L::kTemplate, request.templateId);
            auto* window = static_cast<L*>(swCWindow::FromHandle(request.dialog));
            if (!window) return 0;
            return drive(request.dialog, *window);
        });
        L window(nullptr, *state, mode);
        EXPECT_TRUE(window.ShowModal());
        return window.result;
    }
    int RunEdit(int slot, std::function<int(HWND, E&)> drive) {
        prompts.Push([&, drive](const swCPromptRequest& request) {
            EXPECT_EQ(E::kTemplate, request.templateId);
            auto* window = static_cast<E*>(swCWindow::FromHandle(request.dialog));
            if (!window) return 0;
            return drive(request.dialog, *window);
        });
        E window(nullptr, *state, slot);
        EXPECT_TRUE(window.ShowModal());
        return window.result;
    }
    // A file dialog answered with this path; `proposed` gets the name it proposed.
    void AnswerFile(int promptId, const std::string& path, std::string* proposed = nullptr) {
        prompts.Push([=](const swCPromptRequest& request) {
            EXPECT_EQ(promptId, request.templateId);
            if (proposed) *proposed = request.text;
            std::snprintf(const_cast<char*>(request.text), MAX_PATH, "%s", path.c_str());
            return IDOK;
        });
    }

    TempFolder folder;
    std::string data_;
    std::vector<int> ids;
};

TEST(ProductTypeRows, AnEmptySlotShowsDashesAndAUsedOneItsNumbers) {
    ProductTypeSummaryRecord row = {};
    std::string columns[9];
    L::FormatRow(row, columns);
    EXPECT_EQ("--------------------------------", columns[0]);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ("----", columns[i]) << i;
    EXPECT_EQ("--------", columns[8]);

    std::strcpy(row.name, "Armour");
    row.count = 12;
    row.perLayer[3] = 7;
    row.priceSum = 123456;
    L::FormatRow(row, columns);
    EXPECT_EQ("Armour", columns[0]);
    EXPECT_EQ("  12", columns[1]);
    EXPECT_EQ("   0", columns[2]);
    EXPECT_EQ("   7", columns[5]);
    EXPECT_EQ("  123456", columns[8]);
}

TEST_F(ProductTypesTest, ALinkedVariantIsCountedOnceAndOfferedOnce) {
    // ids[0] links to ids[1]; their movements decide which of the two stands for both.
    const struct {
        const char* name;
        int ownMove, linkedMove;
        bool linkedLower;
        bool counted;
    } cases[] = {
        {"the variant moves further", 4, 6, false, false},
        {"equal, the variant has the lower id", 5, 5, true, false},
        {"equal, the variant has the higher id", 5, 5, false, true},
        {"the variant moves less", 6, 4, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int own = c.linkedLower ? ids[1] : ids[0];
        const int linked = c.linkedLower ? ids[0] : ids[1];
        WeaponRecord& w = Weapon(own);
        WeaponRecord& v = Weapon(linked);
        w.transformTarget = static_cast<uint16_t>(linked + 1);
        v.transformTarget = 0;
        w.modes[w.defaultMode].move = static_cast<uint8_t>(c.ownMove);
        v.modes[v.defaultMode].move = static_cast<uint8_t>(c.linkedMove);
        const ProductionTypeRecord type = Type("V", {own, linked});
        EXPECT_EQ(c.counted ? 2 : 1, SummariseProductType(*state, type).count);
        EXPECT_EQ(2, TotalProductType(*state, type).count);  // the strip counts every weapon
        EXPECT_EQ(c.counted, IsListedCandidate(*state, ProductionTypeRecord{}, w, ProductTypeFilter{}));
        w.transformTarget = 0;
    }
}

TEST_F(ProductTypesTest, TheCandidatesLeaveOutWarheadsCiviliansMembersAndFilteredWeapons) {
    WeaponRecord& w = Weapon(ids[0]);
    const WeaponRecord original = w;
    const struct {
        const char* name;
        int unitClass;
        const char* weaponName;
        bool member;
        ProductTypeFilter filter;
        bool offered;
    } cases[] = {
        {"a plain weapon", original.unitClass, nullptr, false, {}, true},
        {"a warhead", UnitClassWarhead, nullptr, false, {}, false},
        {"civilian infantry", UnitClassInfantry, "民間人", false, {}, false},
        {"a civilian carrier", 21, "民間バス", false, {}, false},
        {"military infantry", UnitClassInfantry, "歩兵", false, {}, true},
        {"already a member", original.unitClass, nullptr, true, {}, false},
        {"its layer hidden", original.unitClass, nullptr, false, {0xFF & ~(1 << 3), kAllUnitClasses}, false},
        {"another class chosen", original.unitClass, nullptr, false, {0xFF, original.unitClass + 1}, false},
        {"its class chosen", original.unitClass, nullptr, false, {0xFF, original.unitClass}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = original;
        w.unitClass = static_cast<uint8_t>(c.unitClass);
        if (c.weaponName) std::strncpy(w.name, c.weaponName, sizeof w.name - 1);
        const ProductionTypeRecord type = c.member ? Type("M", {ids[0]}) : ProductionTypeRecord{};
        EXPECT_EQ(c.offered, IsListedCandidate(*state, type, w, c.filter));
    }
    w = original;
}

TEST_F(ProductTypesTest, EachModeShowsItsButtonsEnabledForTheSelectedSlot) {
    state->SetUserProductionType(1, Type("Used", {ids[0]}));
    struct Expect {
        bool act, remove, copy, list;
    };
    const struct {
        const char* name;
        ProductTypeListMode mode;
        bool hasEditButtons;
        Expect empty, used;
    } cases[] = {
        {"edit", ProductTypeListMode::Edit, true, {true, false, true, false}, {true, true, false, true}},
        {"read", ProductTypeListMode::Read, false, {true, false, false, false}, {true, false, false, false}},
        {"write", ProductTypeListMode::Write, false, {false, false, false, false}, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunList(c.mode, [&](HWND d, L& window) {
            EXPECT_EQ(0, window.Selected());
            EXPECT_EQ(c.hasEditButtons, GetDlgItem(d, L::DeleteButton) != nullptr);
            EXPECT_EQ(c.hasEditButtons, GetDlgItem(d, L::CopyButton) != nullptr);
            EXPECT_EQ(c.hasEditButtons, GetDlgItem(d, L::WeaponListButton) != nullptr);
            EXPECT_EQ(100, SendDlgItemMessageA(d, L::SlotList, LB_GETCOUNT, 0, 0));
            for (int slot : {0, 1}) {
                SelectRow(d, L::SlotList, slot);
                EXPECT_EQ(slot, window.Selected());
                const Expect& e = slot == 0 ? c.empty : c.used;
                EXPECT_EQ(e.act, driver::Enabled(d, L::ActButton)) << slot;
                if (!c.hasEditButtons) continue;
                EXPECT_EQ(e.remove, driver::Enabled(d, L::DeleteButton)) << slot;
                EXPECT_EQ(e.copy, driver::Enabled(d, L::CopyButton)) << slot;
                EXPECT_EQ(e.list, driver::Enabled(d, L::WeaponListButton)) << slot;
            }
            driver::Click(d, L::CloseButton);
            return 1;
        });
    }
    EXPECT_TRUE(prompts.Prompts().size() == 3u);
}

TEST_F(ProductTypesTest, DeleteAsksWithTheNameAndNoKeepsTheType) {
    const ProductionTypeRecord used = Type("Gone", {ids[0], ids[1]});
    state->SetUserProductionType(2, used);
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        RunList(ProductTypeListMode::Edit, [&](HWND d, L& window) {
            SelectRow(d, L::SlotList, 2);
            prompts.Push(answer);
            driver::Click(d, L::DeleteButton);
            EXPECT_EQ(answer == IDYES ? 0 : 2, window.Summary(2).count);
            EXPECT_EQ(answer == IDYES, driver::Enabled(d, L::CopyButton));
            driver::Click(d, L::CloseButton);
            return 1;
        });
        EXPECT_EQ("生産タイプ[ Gone ]を削除しますか？", prompts.Prompts()[prompts.Prompts().size() - 1].text);
    }
    EXPECT_FALSE(IsUsedProductType(Slot(2)));
    EXPECT_FALSE(IsUsedProductType(Saved(2)));
}

TEST_F(ProductTypesTest, CopyListsNamedTypesBuiltInFirstAndStoresTheChosenOne) {
    state->SetUserProductionType(5, Type("Mine", {ids[0]}));
    int builtIn = -1;
    for (int i = 0; i < state->GetProductionTypeCount() && builtIn < 0; ++i)
        if (IsUsedProductType(*state->GetProductionType(i))) builtIn = i;
    ASSERT_GE(builtIn, 0);
    RunList(ProductTypeListMode::Edit, [&](HWND d, L& window) {
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_EQ(C::kTemplate, request.templateId);
            HWND c = request.dialog;
            const int rows = static_cast<int>(SendDlgItemMessageA(c, C::TypeList, LB_GETCOUNT, 0, 0));
            std::vector<int> listed;
            for (int r = 0; r < rows; ++r)
                listed.push_back(static_cast<int>(SendDlgItemMessageA(c, C::TypeList, LB_GETITEMDATA, r, 0)));
            EXPECT_EQ(builtIn, listed.front());
            EXPECT_EQ(FirstUserProductionType + 5, listed.back());  // the only named user type, last
            for (int index : listed) EXPECT_TRUE(IsUsedProductType(*state->GetProductionType(index))) << index;
            driver::Click(c, C::OkButton);
            return 1;
        });
        driver::Click(d, L::CopyButton);
        EXPECT_TRUE(driver::Enabled(d, L::DeleteButton));
        EXPECT_FALSE(driver::Enabled(d, L::CopyButton));
        EXPECT_STREQ(state->GetProductionType(builtIn)->name, window.Summary(0).name);
        driver::Click(d, L::CloseButton);
        return 1;
    });
    EXPECT_TRUE(SlotIs(0, *state->GetProductionType(builtIn)));
    const ProductionTypeRecord saved = Saved(0);
    EXPECT_EQ(0, std::memcmp(&saved, state->GetProductionType(builtIn), sizeof saved));
}

TEST_F(ProductTypesTest, ImportAsksBeforeOverwritingAndRefusesADamagedFile) {
    const ProductionTypeRecord incoming = Type("Incoming", {ids[0], ids[2]});
    const ProductionTypeRecord kept = Type("Kept", {ids[1]});
    state->SetUserProductionType(9, incoming);
    const std::string good = folder.Path("in.upd");
    ASSERT_TRUE(state->ExportProductionType(good.c_str(), FirstUserProductionType + 9));
    state->SetUserProductionType(9, ProductionTypeRecord{});
    folder.WriteFile("bad.upd", "QMRUPT99 not an exchange file");

    state->SetUserProductionType(3, kept);
    CreateDirectoryA(folder.Path("sub").c_str(), nullptr);
    folder.WriteFile("sub\\bad.upd", "broken");
    RunList(ProductTypeListMode::Read, [&](HWND d, L& window) {
        SelectRow(d, L::SlotList, 3);
        // Used slot, "no": nothing is asked further.
        prompts.Push(IDNO);
        driver::Click(d, L::ActButton);
        // A damaged file: refused, the slot keeps its type, the folder is remembered.
        prompts.Push(IDYES);
        AnswerFile(ImportTypeFilePrompt, folder.Path("sub\\bad.upd"));
        prompts.Push(IDOK);
        driver::Click(d, L::ActButton);
        EXPECT_STREQ("Kept", window.Summary(3).name);
        EXPECT_EQ(folder.Path("sub\\"), state->options.userProductPath);
        // The good file.
        prompts.Push(IDYES);
        AnswerFile(ImportTypeFilePrompt, good);
        driver::Click(d, L::ActButton);
        EXPECT_STREQ("Incoming", window.Summary(3).name);
        EXPECT_EQ(2, window.Summary(3).count);
        // An empty slot is not asked about.
        SelectRow(d, L::SlotList, 4);
        AnswerFile(ImportTypeFilePrompt, good);
        driver::Click(d, L::ActButton);
        driver::Click(d, L::CloseButton);
        return 1;
    });
    const auto& p = prompts.Prompts();
    ASSERT_EQ(8u, p.size());
    EXPECT_EQ("既存の生産タイプに上書きしますか？", p[1].text);
    EXPECT_EQ("選択されたファイルはユーザ定義生産タイプデータではありません。", p[4].text);
    EXPECT_EQ("警告", p[4].caption);
    EXPECT_EQ(ImportTypeFilePrompt, p[7].templateId);  // slot 4: straight to the file
    EXPECT_TRUE(SlotIs(3, incoming));
    EXPECT_TRUE(SlotIs(4, incoming));
    const ProductionTypeRecord saved = Saved(3);
    EXPECT_EQ(0, std::memcmp(&saved, &incoming, sizeof saved));
    EXPECT_EQ(folder.Path(""), state->options.userProductPath);
}

TEST_F(ProductTypesTest, ExportProposesTheTypeNameAndAsksBeforeOverwriting) {
    state->SetUserProductionType(0, Type("Armour", {ids[0], ids[1]}));
    std::string proposed;
    RunList(ProductTypeListMode::Write, [&](HWND d, L&) {
        AnswerFile(ExportTypeFilePrompt, folder.Path("Armour"), &proposed);
        driver::Click(d, L::ActButton);
        // Written: it reads back as the same type.
        EXPECT_EQ(1, state->ImportProductionType(folder.Path("Armour.upd").c_str(), FirstUserProductionType + 1));
        EXPECT_TRUE(SlotIs(1, Slot(0)));
        // Again to the same file: "no" writes nothing.
        AnswerFile(ExportTypeFilePrompt, folder.Path("Armour.upd"));
        prompts.Push(IDNO);
        folder.WriteFile("Armour.upd", "older");
        driver::Click(d, L::ActButton);
        driver::Click(d, L::CloseButton);
        return 1;
    });
    EXPECT_EQ("Armour", proposed);
    EXPECT_EQ("older", folder.ReadFile("Armour.upd"));
    EXPECT_EQ("同じ名前のファイルが存在しています。\n上書きしますか？", prompts.Prompts()[3].text);
    EXPECT_EQ(folder.Path(""), state->options.userProductPath);
}

TEST_F(ProductTypesTest, TheWeaponListProposesItsNameAndAFailedWriteIsReported) {
    state->SetUserProductionType(0, Type("Armour", {ids[0]}));
    std::string proposed;
    const std::string unwritable = folder.Path("missing\\list.txt");
    RunList(ProductTypeListMode::Edit, [&](HWND d, L&) {
        AnswerFile(WeaponListFilePrompt, folder.Path("list"), &proposed);
        driver::Click(d, L::WeaponListButton);
        AnswerFile(WeaponListFilePrompt, unwritable);
        prompts.Push(IDOK);
        driver::Click(d, L::WeaponListButton);
        driver::Click(d, L::CloseButton);
        return 1;
    });
    EXPECT_EQ("Armour.txt", proposed);
    const WeaponRecord& w = Weapon(ids[0]);
    EXPECT_EQ(std::string(GetUnitClassName(w.unitClass)) + "," + std::string(w.name, strnlen(w.name, sizeof w.name)) +
                  "\r\n",
              folder.ReadFile("list.txt"));
    ASSERT_EQ(4u, prompts.Prompts().size());
    EXPECT_NE(std::string::npos, prompts.Prompts()[3].text.find(unwritable)) << prompts.Prompts()[3].text;
}

TEST_F(ProductTypesTest, AFailedSaveOfTheUserTypesKeepsTheOldFileAndTheSlot) {
    const ProductionTypeRecord kept = Type("Kept", {ids[0]});
    state->SetUserProductionType(0, kept);
    state->SaveUserProductionTypes();
    const std::string before = folder.ReadFile("productutype.dat");
    // The file is written beside itself first: a folder in that place makes the write fail.
    ASSERT_TRUE(CreateDirectoryA(folder.Path("productutype.dat.tmp").c_str(), nullptr));
    RunList(ProductTypeListMode::Edit, [&](HWND d, L& window) {
        prompts.Push(IDYES);
        prompts.Push(IDOK);
        driver::Click(d, L::DeleteButton);
        EXPECT_STREQ("Kept", window.Summary(0).name);
        driver::Click(d, L::CloseButton);
        return 1;
    });
    RemoveDirectoryA(folder.Path("productutype.dat.tmp").c_str());
    EXPECT_TRUE(SlotIs(0, kept));
    EXPECT_TRUE(before == folder.ReadFile("productutype.dat"));
    ASSERT_EQ(3u, prompts.Prompts().size());
    EXPECT_NE(std::string::npos, prompts.Prompts()[2].text.find("productutype.dat")) << prompts.Prompts()[2].text;
}

// Every writer of the user's files tells a failed write the same way: an error box captioned
// エラー naming what was being written and where, "… に書き込めませんでした。".
TEST_F(ProductTypesTest, EveryFailedWriteIsToldInTheSameForm) {
    for (const char* picture : {"land48_base.bmp", "land48_build.bmp", "border48.bmp", "ecmcc.bmp", "unit48.bmp"})
        ASSERT_TRUE(CopyFileA((GameFolder() + "bmp\\" + picture).c_str(), (folder.Path("bmp\\") + picture).c_str(),
                              FALSE))
            << picture;
    state->SetUserProductionType(0, Type("Armour", {ids[0]}));
    // Each file's place, or the place it is first written to beside itself, is taken by a folder.
    ASSERT_TRUE(CreateDirectoryA(folder.Path("list.txt").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(folder.Path("productutype.dat.tmp").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(folder.Path("cstmcl.dat.tmp").c_str(), nullptr));
    const struct {
        const char* writer;
        std::string expected;
        std::function<void()> write;
    } cases[] = {
        {"weapon list", "兵器リスト " + folder.Path("list.txt") + " に書き込めませんでした。",
         [&] {
             RunList(ProductTypeListMode::Edit, [&](HWND d, L&) {
                 AnswerFile(WeaponListFilePrompt, folder.Path("list.txt"));
                 prompts.Push(IDOK);
                 driver::Click(d, L::WeaponListButton);
                 driver::Click(d, L::CloseButton);
                 return 1;
             });
         }},
        {"production types", "生産タイプファイル " + folder.Path("productutype.dat") + " に書き込めませんでした。",
         [&] {
             RunList(ProductTypeListMode::Edit, [&](HWND d, L&) {
                 prompts.Push(IDYES);
                 prompts.Push(IDOK);
                 driver::Click(d, L::DeleteButton);
                 driver::Click(d, L::CloseButton);
                 return 1;
             });
         }},
        {"custom colours", "色設定ファイル " + folder.Path("cstmcl.dat") + " に書き込めませんでした。",
         [&] {
             QMRCCustomColorTable table;
             table.Load(data_.c_str());
             QMRCCustomColorDialog dialog(nullptr, table);
             prompts.Push([&](const swCPromptRequest& request) {
                 prompts.Push(IDOK);
                 driver::Click(request.dialog, QMRCCustomColorDialog::OkButton);
                 driver::Click(request.dialog, QMRCCustomColorDialog::CancelButton);
                 return dialog.result;
             });
             dialog.ShowModal();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        const size_t before = prompts.Prompts().size();
        c.write();
        ASSERT_GT(prompts.Prompts().size(), before);
        const RecordedPrompt* told = nullptr;
        for (size_t i = before; i < prompts.Prompts().size(); ++i)
            if (prompts.Prompts()[i].kind == swPromptMessageBox && (prompts.Prompts()[i].style & MB_ICONERROR))
                told = &prompts.Prompts()[i];
        ASSERT_NE(nullptr, told) << "no error box";
        EXPECT_TRUE(told->hasCaption);
        EXPECT_EQ("エラー", told->caption);
        EXPECT_EQ(c.expected, told->text);
    }
    for (const char* taken : {"list.txt", "productutype.dat.tmp", "cstmcl.dat.tmp"})
        RemoveDirectoryA(folder.Path(taken).c_str());
}

TEST_F(ProductTypesTest, AddedWeaponsAreSavedUnderTheTrimmedNameAndNothingBefore) {
    RunEdit(6, [&](HWND d, E& window) {
        EXPECT_FALSE(driver::Enabled(d, E::SaveButton));  // loading the name is no change
        EXPECT_TRUE(window.Rows(E::MemberList).empty());
        const std::vector<int> candidates = window.Rows(E::CandidateList);
        EXPECT_TRUE(Contains(candidates, ids[0]) && Contains(candidates, ids[1]));
        SelectWeapons(d, E::CandidateList, {ids[0], ids[1]});
        driver::Click(d, E::AddButton);
        const std::vector<int> members = window.Rows(E::MemberList);
        EXPECT_EQ(2u, members.size());
        EXPECT_FALSE(Contains(window.Rows(E::CandidateList), ids[0]));
        EXPECT_TRUE(window.Modified());
        EXPECT_FALSE(IsUsedProductType(Slot(6)));  // nothing stored yet
        // A blank name is refused and nothing is stored.
        driver::Type(d, E::NameEdit, "   ");
        prompts.Push(IDOK);
        driver::Click(d, E::SaveButton);
        EXPECT_FALSE(IsUsedProductType(Slot(6)));
        driver::Type(d, E::NameEdit, "Tanks  ");
        driver::Click(d, E::SaveButton);
        EXPECT_FALSE(window.Modified());
        EXPECT_FALSE(driver::Enabled(d, E::SaveButton));
        // Remove one again, unsaved.
        SelectWeapons(d, E::MemberList, {ids[1]});
        driver::Click(d, E::RemoveButton);
        EXPECT_TRUE(Contains(window.Rows(E::CandidateList), ids[1]));
        prompts.Push(IDYES);
        driver::Click(d, E::CloseButton);
        return 1;
    });
    ASSERT_EQ(3u, prompts.Prompts().size());
    EXPECT_EQ("生産タイプ名を入力してください。", prompts.Prompts()[1].text);
    EXPECT_EQ("保存されていない生産タイプですが、編集を終了してよろしいですか？", prompts.Prompts()[2].text);
    EXPECT_STREQ("Tanks", Slot(6).name);
    EXPECT_TRUE(Slot(6).Has(ids[0]) && Slot(6).Has(ids[1]));
    EXPECT_STREQ("Tanks", Saved(6).name);
    EXPECT_TRUE(Saved(6).Has(ids[1]));
}

TEST_F(ProductTypesTest, NamesRefuseFileCharactersAndLongText) {
    state->SetUserProductionType(0, Type("Old", {ids[0]}));
    RunEdit(0, [&](HWND d, E& window) {
        EXPECT_EQ("Old", driver::Text(d, E::NameEdit));
        driver::Type(d, E::NameEdit, "a.b\\c/d:e;f*g?h\"i<j>k|lmnopqrstu");
        EXPECT_EQ("abcdefghijklmn", driver::Text(d, E::NameEdit));  // 14 bytes, none refused
        EXPECT_TRUE(window.Modified());
        // "no" keeps the window open with its changes.
        prompts.Push(IDNO);
        driver::Click(d, E::CloseButton);
        EXPECT_TRUE(IsWindow(d));
        return 0;
    });
    EXPECT_STREQ("Old", Slot(0).name);
}

// Escape and a close request (Alt+F4) end the edit window as its close button does: with
// unsaved changes they ask first, "no" keeps the window and its changes.
TEST_F(ProductTypesTest, EscapeAndACloseRequestAskBeforeDroppingUnsavedChanges) {
    const struct {
        const char* how;
        std::function<void(HWND)> end;
    } ways[] = {
        {"escape key", [](HWND d) {
             SetFocus(GetDlgItem(d, E::NameEdit));
             MSG key = {GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0x00010001, 0, {}};
             IsDialogMessageA(d, &key);
         }},
        {"close request", [](HWND d) { SendMessageA(d, WM_CLOSE, 0, 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        state->SetUserProductionType(2, Type("Kept", {ids[0]}));
        const size_t first = prompts.Prompts().size();
        int ended = -1;
        RunEdit(2, [&](HWND d, E& window) {
            way.end(d);  // unchanged: closes without asking
            ended = window.result;
            return 1;
        });
        EXPECT_EQ(1, ended);
        EXPECT_EQ(first + 1, prompts.Prompts().size());
        bool stayed = false;
        RunEdit(2, [&](HWND d, E& window) {
            SelectWeapons(d, E::CandidateList, {ids[1]});
            driver::Click(d, E::AddButton);
            prompts.Push(IDNO);
            window.result = -1;
            way.end(d);
            stayed = IsWindow(d) && window.result == -1 && window.Modified();
            prompts.Push(IDYES);
            way.end(d);
            ended = window.result;
            return 1;
        });
        EXPECT_TRUE(stayed);
        EXPECT_EQ(1, ended);
        ASSERT_EQ(first + 4, prompts.Prompts().size());
        for (size_t asked : {first + 2, first + 3})
            EXPECT_EQ("保存されていない生産タイプですが、編集を終了してよろしいですか？", prompts.Prompts()[asked].text);
        EXPECT_FALSE(Slot(2).Has(ids[1]));  // nothing saved by leaving
    }
}

TEST_F(ProductTypesTest, HeadersSortAndReverseAndLayerButtonsFilterBothLists) {
    state->SetUserProductionType(0, Type("Mixed", {ids[0], ids[1], ids[2]}));
    RunEdit(0, [&](HWND d, E& window) {
        auto sortedBy = [&](int list, bool (*before)(const WeaponRecord&, const WeaponRecord&)) {
            const std::vector<int> rows = window.Rows(list);
            for (size_t i = 1; i < rows.size(); ++i)
                if (before(*state->FindWeapon(rows[i]), *state->FindWeapon(rows[i - 1]))) return false;
            return rows.size() > 1;
        };
        auto byPrice = [](const WeaponRecord& a, const WeaponRecord& b) { return TroopPrice(a) < TroopPrice(b); };
        auto byPriceDown = [](const WeaponRecord& a, const WeaponRecord& b) { return TroopPrice(a) > TroopPrice(b); };
        auto byClass = [](const WeaponRecord& a, const WeaponRecord& b) { return a.unitClass < b.unitClass; };
        EXPECT_TRUE(sortedBy(E::CandidateList, byClass));
        driver::Click(d, E::CandidateByPrice);
        EXPECT_TRUE(sortedBy(E::CandidateList, byPrice));
        driver::Click(d, E::CandidateByPrice);
        EXPECT_TRUE(sortedBy(E::CandidateList, byPriceDown));
        // The ground layer hidden: the ground weapons leave both lists.
        driver::Click(d, E::FirstLayerButton + 3);
        EXPECT_EQ(0, window.Filter().layerMask & (1 << 3));
        EXPECT_TRUE(window.Rows(E::MemberList).empty());
        for (int id : window.Rows(E::CandidateList)) EXPECT_NE(3, state->FindWeapon(id)->GetAltitude()) << id;
        driver::Click(d, E::FirstLayerButton + 3);
        EXPECT_EQ(3u, window.Rows(E::MemberList).size());
        driver::Click(d, E::CloseButton);  // unchanged: closes without asking
        return 1;
    });
    EXPECT_EQ(1u, prompts.Prompts().size());
}

}  // namespace

// The map behind takes no input while any of the production-type windows is open (the arrow
// keys would scroll it), and gets back what it had.
TEST_F(ProductTypesTest, TheMapTakesNoInputWhileAWindowIsOpen) {
    const struct {
        const char* name;
        std::function<void()> run;
    } windows[] = {
        {"list", [this] { L(nullptr, *state, ProductTypeListMode::Edit).ShowModal(); }},
        {"edit", [this] { E(nullptr, *state, 0).ShowModal(); }},
        {"copy", [this] { C(nullptr, *state).ShowModal(); }},
    };
    for (const auto& w : windows) {
        for (const bool before : {true, false}) {
            SCOPED_TRACE(testing::Message() << w.name << (before ? ", input on before" : ", input off before"));
            state->inputAllowed = before;
            bool seen = false;
            prompts.Push([&](const swCPromptRequest&) {
                seen = true;
                EXPECT_FALSE(state->inputAllowed);
                return 0;
            });
            w.run();
            EXPECT_TRUE(seen);
            EXPECT_EQ(before, state->inputAllowed.load());
            state->inputAllowed = true;
        }
    }
}
