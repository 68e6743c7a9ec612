// The game's own windows opened from the editor's menu over the frame: the rule list, the
// user production types in their three modes and the side colours. A production type
// written to a file reads back into another slot and the troop palette offers it at once;
// new side colours redraw the troops on the map. The dialogs' own writes go to the test's
// folder, never the game folder.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECTroopPalette.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "game/dialogs/QMRCCustomColorDialog.h"
#include "game/dialogs/QMRCProductTypeListWindow.h"
#include "game/dialogs/QMRCRuleListWindow.h"
#include "gamedata/WeaponRecord.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

using L = QMRCProductTypeListWindow;
using C = QMRCCustomColorDialog;

void Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control != nullptr) << "no control " << id;
    ASSERT_TRUE(IsWindowEnabled(control)) << "control " << id << " is disabled";
    SendMessageA(control, BM_CLICK, 0, 0);
}

// Typed keys, through the field's own filter.
void Type(HWND dialog, int id, const char* text) {
    HWND field = GetDlgItem(dialog, id);
    ASSERT_TRUE(field != nullptr) << "no control " << id;
    SendMessageA(field, EM_SETSEL, 0, -1);
    SendMessageA(field, WM_CLEAR, 0, 0);
    for (const char* p = text; *p; ++p) SendMessageA(field, WM_CHAR, static_cast<unsigned char>(*p), 1);
}

void SelectRow(HWND dialog, int id, int row) {
    HWND list = GetDlgItem(dialog, id);
    ASSERT_TRUE(list != nullptr);
    SendMessageA(list, LB_SETCURSEL, row, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

bool ComboHas(HWND window, int id, const char* text) {
    return SendDlgItemMessageA(window, id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(text)) != CB_ERR;
}

class GameWindowsTest : public EditorShellTest {
protected:
    // The dialog's writes (productutype.dat, cstmcl.dat) go to the test's folder while
    // `drive` works it; its pictures were read from the game folder when it was made.
    void Drive(std::function<void(HWND)> drive, int answer) {
        prompts.Push([this, drive, answer](const swCPromptRequest& request) {
            opened.push_back(request.templateId);
            owners.push_back(request.owner);
            const std::string data = folder.Path() + "\\";
            SetDataFolderOverride(data.c_str());
            drive(request.dialog);
            SetDataFolderOverride(GameFolder().c_str());
            return answer;
        });
    }
    void AnswerFile(int promptId, const std::string& path) {
        prompts.Push([=](const swCPromptRequest& request) {
            if (request.templateId != promptId) {  // not the file dialog: nothing to write into
                ADD_FAILURE() << "prompt " << request.templateId << " instead of the file dialog";
                return IDCANCEL;
            }
            std::snprintf(const_cast<char*>(request.text), MAX_PATH, "%s", path.c_str());
            return IDOK;
        });
    }
    int ProducibleWeapon() const {
        for (int i = 0; i < state->GetWeaponCount(); ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            if (w.available == 1 && w.transformTarget == 0) return w.id;
        }
        return 0;
    }

    std::vector<int> opened;
    std::vector<HWND> owners;
};

TEST_F(GameWindowsTest, EachCommandOpensItsWindowOverTheFrame) {
    const struct {
        int command;
        int templateId;
        int mode;  // the production type list's, -1 for the other windows
    } cases[] = {
        {IDM_ED_RULE_LIST, QMRCRuleListWindow::kTemplate, -1},
        {IDM_ED_PRODUCT_EDIT, L::kTemplate, static_cast<int>(ProductTypeListMode::Edit)},
        {IDM_ED_PRODUCT_READ, L::kTemplate, static_cast<int>(ProductTypeListMode::Read)},
        {IDM_ED_PRODUCT_WRITE, L::kTemplate, static_cast<int>(ProductTypeListMode::Write)},
        {IDM_ED_CUSTOM_COLOURS, C::kTemplate, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        opened.clear();
        owners.clear();
        int mode = -1;
        Drive(
            [&](HWND dialog) {
                if (auto* list = dynamic_cast<L*>(swCWindow::FromHandle(dialog)))
                    mode = static_cast<int>(list->Mode());
            },
            0);
        Command(c.command);
        ASSERT_EQ(1u, opened.size());
        EXPECT_EQ(c.templateId, opened[0]);
        EXPECT_EQ(hwnd, owners[0]);
        EXPECT_EQ(c.mode, mode);
    }
}

TEST_F(GameWindowsTest, ATypeWrittenToAFileReadsBackIntoAnotherSlotAndThePaletteOffersIt) {
    ProductionTypeRecord armour = {};
    std::strncpy(armour.name, "Armour", sizeof armour.name - 1);
    const int weapon = ProducibleWeapon();
    ASSERT_NE(0, weapon);
    armour.Set(weapon);
    state->SetUserProductionType(0, armour);
    state->SetUserProductionType(1, ProductionTypeRecord{});
    const std::string file = folder.Path("armour.upd");

    Drive(
        [&](HWND d) {
            SelectRow(d, L::SlotList, 0);
            AnswerFile(ExportTypeFilePrompt, file);
            Click(d, L::ActButton);
            Click(d, L::CloseButton);
        },
        1);
    Command(IDM_ED_PRODUCT_WRITE);
    ASSERT_EQ(1u, opened.size());
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str())) << "written";

    // The slot emptied; the palette, opened now, does not offer the type.
    state->SetUserProductionType(0, ProductionTypeRecord{});
    main->Floating().Show(QMRMECFloatingWindows::TroopPalette);
    Pump();
    HWND palette = main->Floating().Window(QMRMECFloatingWindows::TroopPalette);
    ASSERT_TRUE(palette != nullptr);
    ASSERT_FALSE(ComboHas(palette, QMRMECTroopPaletteWindow::ProductionList, "Armour"));

    Drive(
        [&](HWND d) {
            SelectRow(d, L::SlotList, 1);  // an empty slot: straight to the file
            AnswerFile(ImportTypeFilePrompt, file);
            Click(d, L::ActButton);
            Click(d, L::CloseButton);
        },
        1);
    Command(IDM_ED_PRODUCT_READ);
    ASSERT_EQ(2u, opened.size());
    const ProductionTypeRecord* read = state->GetProductionType(FirstUserProductionType + 1);
    ASSERT_TRUE(read != nullptr);
    EXPECT_EQ(0, std::memcmp(read, &armour, sizeof armour));
    EXPECT_TRUE(ComboHas(palette, QMRMECTroopPaletteWindow::ProductionList, "Armour"))
        << "the palette takes the user types again";
    EXPECT_NE(std::string::npos, folder.ReadFile("productutype.dat").find("Armour")) << "kept for the next start";
    EXPECT_EQ(4u, prompts.Prompts().size()) << "no question or message besides the files";
    main->Floating().Hide(QMRMECFloatingWindows::TroopPalette);  // not remembered open
}

TEST_F(GameWindowsTest, NewSideColoursRedrawTheTroopsOnTheMapAndCancelKeepsThem) {
    const int kPlain = 1, kTank = 191;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            doc->CellA(col, row)->land = kPlain;
            doc->CellA(col, row)->image = state->FindLand(kPlain)->image;
        }
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.members = 10;
    ASSERT_GE(doc->PlaceTroop(3, 3, 0, kTank, false), 0);
    doc->tool.placementMode = kPlaceTerrain;
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(main->MapWindow()));
    ASSERT_TRUE(map != nullptr);
    map->ScrollTo(0, 0);
    map->RedrawAll();
    const std::vector<uint32_t> before = map->View().ReadPixels();
    const std::string gameColours = GameFolder() + "cstmcl.dat";
    const bool gameHadColours = GetFileAttributesA(gameColours.c_str()) != INVALID_FILE_ATTRIBUTES;
    const int hueBefore = state->customColors->GetEntry(4)[0];
    ASSERT_NE(180, hueBefore);

    const struct {
        const char* what;
        int button;  // ends the dialog
        bool redrawn;
    } cases[] = {{"cancelled", C::CancelButton, false}, {"confirmed", C::OkButton, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Drive(
            [&](HWND d) {
                Type(d, C::HueField, "180");  // side 0, chosen first
                Click(d, C::ApplyButton);
                Click(d, c.button);
            },
            c.button == C::OkButton ? 1 : 0);
        Command(IDM_ED_CUSTOM_COLOURS);
        EXPECT_EQ(c.redrawn ? 180 : hueBefore, state->customColors->GetEntry(4)[0]);
        EXPECT_EQ(c.redrawn, map->View().ReadPixels() != before) << "the troop in its side's new colour";
        EXPECT_EQ(c.redrawn, GetFileAttributesA(folder.Path("cstmcl.dat").c_str()) != INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_EQ(gameHadColours, GetFileAttributesA(gameColours.c_str()) != INVALID_FILE_ATTRIBUTES);
}

}  // namespace
