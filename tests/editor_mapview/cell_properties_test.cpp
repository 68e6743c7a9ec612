// The property dialogs of what a cell holds besides troops: a missile base's missiles, an
// air or naval base's production tiers, the border line's side kinds and the mine. Each
// writes the cell only after OK with valid entries, as one undo step.
#include <cstring>
#include <string>
#include <vector>

#include "editor/mapview/QMRMECBaseSettingDialogs.h"
#include "editor/mapview/QMRMECCellPropertyDialogs.h"
#include "editor_map_fixture.h"
#include "gamedata/QMRCCustomColorTable.h"

namespace {
using Missiles = QMRMECMissileSettingDialog;
using Tiers = QMRMECProductTierDialog;
using Border = QMRMECBorderLinePropertyDialog;
using Mine = QMRMECMinePropertyDialog;

void Click(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
void SelectData(HWND dialog, int id, int data) {
    HWND combo = GetDlgItem(dialog, id);
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, i, 0)) == data) SendMessageA(combo, CB_SETCURSEL, i, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}
int SelectedData(HWND dialog, int id) {
    HWND combo = GetDlgItem(dialog, id);
    const LRESULT i = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return i == CB_ERR ? -1 : static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, i, 0));
}
std::string Text(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}
bool Checked(HWND dialog, int id) { return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }

const char* const kCountRefused = "ミサイル数は1～10の値を設定してください。";
const char* const kIntervalRefused = "ミサイル発射間隔は0～255の値を設定してください。";
}  // namespace

class CellPropertyTest : public EditorMapTest {
protected:
    // The first land type of the kind (with a production mask when asked), or -1.
    int LandOfKind(int kind, bool withProduction = false) const {
        for (int i = 0; i < state->GetLandCount(); ++i) {
            const LandRecord* land = state->FindLand(i);
            if (land && land->kind == kind && (!withProduction || land->productionMask != 0)) return i;
        }
        return -1;
    }
    void SetLand(int col, int row, int land) {
        ScenarioCellRecord* cell = doc->CellA(col, row);
        cell->land = static_cast<uint8_t>(land);
        cell->image = state->FindLand(land)->image;
    }
};

struct MissileCase {
    const char* name;
    bool none;                 // "なし" chosen instead of the first missile
    const char* count;
    const char* interval;
    std::vector<const char*> refusals;  // empty: stored
    int storedCount, storedInterval;
};

TEST_F(CellPropertyTest, TheMissileDialogStoresOnlyValidNumbers) {
    const int base = LandOfKind(LandKindMissileBase);
    ASSERT_GE(base, 0);
    const MissileCase cases[] = {
        {"kind, stock and interval", false, "10", "0", {}, 10, 0},
        {"largest interval", false, "1", "255", {}, 1, 255},
        {"none clears whatever the edits hold", true, "99", "abc", {}, 0, 0},
        {"no missiles", false, "0", "5", {kCountRefused}, -1, -1},
        {"too many missiles", false, "11", "5", {kCountRefused}, -1, -1},
        {"interval too long", false, "3", "256", {kIntervalRefused}, -1, -1},
        {"negative interval", false, "3", "-1", {kIntervalRefused}, -1, -1},
        {"not a number", false, "3", "1.5", {kIntervalRefused}, -1, -1},
        {"both wrong, in order", false, "", "999", {kCountRefused, kIntervalRefused}, -1, -1},
    };
    for (const MissileCase& c : cases) {
        SetLand(5, 5, base);
        ScenarioCellRecord* cell = doc->CellA(5, 5);
        cell->product = 0, cell->attribute1 = 7, cell->attribute2 = 4;
        doc->changesSaved = 1;
        const ScenarioCellRecord before = *cell;
        PromptAnswers answers;
        int firstMissile = 0;
        answers.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, Missiles::kTemplate) << c.name;
            HWND d = r.dialog;
            EXPECT_EQ(SelectedData(d, Missiles::KindList), 0) << c.name << ": no missiles yet";
            EXPECT_EQ(Text(d, Missiles::CountEdit), "4") << c.name;
            EXPECT_EQ(Text(d, Missiles::IntervalEdit), "7") << c.name;
            SendDlgItemMessageA(d, Missiles::CountEdit, WM_CHAR, 'x', 1);
            EXPECT_EQ(Text(d, Missiles::CountEdit), "4") << c.name << ": a letter is refused";
            HWND kinds = GetDlgItem(d, Missiles::KindList);
            EXPECT_GE(SendMessageA(kinds, CB_GETCOUNT, 0, 0), 2) << "the bundled warheads are offered";
            firstMissile = static_cast<int>(SendMessageA(kinds, CB_GETITEMDATA, 1, 0));
            SelectData(d, Missiles::KindList, c.none ? 0 : firstMissile);
            SetDlgItemTextA(d, Missiles::CountEdit, c.count);
            SetDlgItemTextA(d, Missiles::IntervalEdit, c.interval);
            for (size_t i = 0; i < c.refusals.size(); ++i) answers.Push(IDOK);
            Click(d, Missiles::OkButton);
            if (!c.refusals.empty()) {
                EXPECT_EQ(Text(d, Missiles::IntervalEdit), c.interval) << c.name << ": the entry is kept";
                Click(d, Missiles::CancelButton);
                return 0;
            }
            return 1;
        });
        const bool stored = map->EditBuildingSettings(5, 5);
        std::vector<std::string> expected(c.refusals.begin(), c.refusals.end());
        std::vector<std::string> shown;
        for (const RecordedPrompt& p : answers.Prompts())
            if (p.kind != swPromptModalDialog) shown.push_back(p.text);
        EXPECT_EQ(shown, expected) << c.name;
        EXPECT_EQ(stored, c.refusals.empty()) << c.name;
        if (c.refusals.empty()) {
            EXPECT_EQ(cell->product, c.none ? 0 : firstMissile) << c.name;
            EXPECT_EQ(cell->attribute2, c.storedCount) << c.name;
            EXPECT_EQ(cell->attribute1, c.storedInterval) << c.name;
            EXPECT_EQ(doc->changesSaved, 0) << c.name;
            doc->Undo();
            EXPECT_EQ(cell->product, before.product) << c.name << ": one undo step puts it back";
            EXPECT_EQ(cell->attribute1, before.attribute1) << c.name;
            EXPECT_EQ(cell->attribute2, before.attribute2) << c.name;
        } else {
            EXPECT_EQ(std::memcmp(cell, &before, sizeof before), 0) << c.name << ": the cell is unchanged";
            EXPECT_EQ(doc->changesSaved, 1) << c.name;
        }
    }
}

struct TierCase {
    const char* name;
    bool air;
    int before;
    bool openFirst, openSecond;
    bool first, second;  // the boxes when OK is pressed
    int stored;          // -1: refused
};

TEST_F(CellPropertyTest, TheProductionTierDialogMapsItsBoxesToLayers) {
    const int airBase = LandOfKind(LandKindAirport, true), navalBase = LandOfKind(LandKindPort, true);
    ASSERT_GE(airBase, 0);
    ASSERT_GE(navalBase, 0);
    const TierCase cases[] = {
        {"air, both", true, 0, true, true, true, true, 0},
        {"air, high only", true, 0, true, true, true, false, 3},
        {"air, low only", true, 3, true, false, false, true, 4},
        {"air, neither", true, 4, false, true, false, false, -1},
        {"naval, surface only", false, 0, true, true, true, false, 16},
        {"naval, under water only", false, 16, true, false, false, true, 32},
        {"naval, neither", false, 32, false, true, false, false, -1},
    };
    for (const TierCase& c : cases) {
        SetLand(3, 3, c.air ? airBase : navalBase);
        doc->CellA(3, 3)->attribute3 = static_cast<uint8_t>(c.before);
        doc->changesSaved = 1;
        PromptAnswers answers;
        answers.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, Tiers::kTemplate);
            HWND d = r.dialog;
            char caption[64] = {};
            GetWindowTextA(d, caption, sizeof caption);
            EXPECT_STREQ(caption, c.air ? "空軍基地生産階層設定" : "海軍基地生産階層設定") << c.name;
            EXPECT_EQ(Checked(d, Tiers::FirstTier), c.openFirst) << c.name;
            EXPECT_EQ(Checked(d, Tiers::SecondTier), c.openSecond) << c.name;
            SendDlgItemMessageA(d, Tiers::FirstTier, BM_SETCHECK, c.first ? BST_CHECKED : BST_UNCHECKED, 0);
            SendDlgItemMessageA(d, Tiers::SecondTier, BM_SETCHECK, c.second ? BST_CHECKED : BST_UNCHECKED, 0);
            if (c.stored < 0) answers.Push(IDOK);
            Click(d, Tiers::OkButton);
            if (c.stored < 0) Click(d, Tiers::CancelButton);
            return c.stored < 0 ? 0 : 1;
        });
        EXPECT_EQ(map->EditBuildingSettings(3, 3), c.stored >= 0) << c.name;
        if (c.stored >= 0) {
            EXPECT_EQ(doc->CellA(3, 3)->attribute3, c.stored) << c.name;
            EXPECT_EQ(doc->changesSaved, 0) << c.name;
        } else {
            EXPECT_EQ(doc->CellA(3, 3)->attribute3, c.before) << c.name;
            ASSERT_EQ(answers.Prompts().size(), 2u) << c.name;
            EXPECT_EQ(answers.Prompts()[1].text,
                      c.air ? "高空または低空どちらか１つは選択してください。" : "海上または海中どちらか１つは選択してください。")
                << c.name;
            EXPECT_EQ(answers.Prompts()[1].caption, "注意") << c.name;
        }
    }
}

TEST_F(CellPropertyTest, TheBorderDialogEditsOnlyTheDrawnSides) {
    // A cell of side 2 whose east neighbour belongs to side 2 too: five sides are drawn.
    doc->tool.placementMode = kPlaceBorderLine;
    doc->tool.drawKind = 0;
    doc->tool.borderOwner = 2, doc->tool.borderKind = 1;
    Press(8, 8), Release();
    Press(9, 8), Release();
    ASSERT_EQ(doc->CellB(8, 8)->borderEdges, 0x3F & ~(1 << 3));
    doc->changesSaved = 1;
    const std::vector<UndoRecord> undoBefore = doc->undoList;
    ASSERT_FALSE(undoBefore.empty());
    prompts.Push([&](const swCPromptRequest& r) {
        EXPECT_EQ(r.templateId, Border::kTemplate);
        HWND d = r.dialog;
        for (int side = 0; side < 6; ++side) {
            HWND list = GetDlgItem(d, Border::FirstSideList + side);
            EXPECT_EQ(IsWindowEnabled(list) != 0, side != 3) << side;
            EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), side != 3 ? 3 : 1) << side;
            EXPECT_EQ(SelectedData(d, Border::FirstSideList + side), 1) << side;
        }
        SelectData(d, Border::FirstSideList + 0, 3);
        SelectData(d, Border::FirstSideList + 5, 2);
        Click(d, Border::OkButton);
        return 1;
    });
    EXPECT_TRUE(map->EditBorderLine(8, 8));
    const ScenarioCellRecord& cell = *doc->CellA(8, 8);
    const int expected[6] = {3, 1, 1, 1, 1, 2};
    for (int side = 0; side < 6; ++side) EXPECT_EQ(CellBorderKind(cell, side), expected[side]) << side;
    EXPECT_EQ(doc->changesSaved, 0);
    // No undo record: the undo list still holds the last stroke, as it was.
    ASSERT_EQ(doc->undoList.size(), undoBefore.size());
    EXPECT_EQ(std::memcmp(doc->undoList.data(), undoBefore.data(), undoBefore.size() * sizeof(UndoRecord)), 0);
}

TEST_F(CellPropertyTest, ABorderInsideOneTerritoryOffersNothingToChange) {
    doc->tool.placementMode = kPlaceBorderLine;
    doc->tool.borderOwner = 4, doc->tool.borderKind = 2;
    Press(8, 8), Release();
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        ASSERT_TRUE(doc->Neighbor(8, 8, d, n));
        Press(n.column, n.row), Release();
    }
    ASSERT_EQ(doc->CellB(8, 8)->borderEdges, 0);
    QMRMECMapWindow::CellPopup popup{};
    ASSERT_TRUE(map->CellPopupAt(8, 8, popup));
    EXPECT_FALSE(popup.enabled) << "no side is drawn: the property item is grey";
    const ScenarioCellRecord before = *doc->CellA(8, 8);
    prompts.Push([&](const swCPromptRequest& r) {
        for (int side = 0; side < 6; ++side)
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(r.dialog, Border::FirstSideList + side))) << side;
        Click(r.dialog, Border::OkButton);
        return 1;
    });
    map->EditBorderLine(8, 8);
    EXPECT_EQ(std::memcmp(doc->CellA(8, 8), &before, sizeof before), 0);
}

// The preview shows the hex's territory tint (ecmcc32.bmp) in the hue of custom colour entry
// owner + 3, also for the neutral owner (entry 12), whose tint is not greyed.
TEST_F(CellPropertyTest, TheBorderPreviewTintsTheHexInItsOwnersColour) {
    doc->tool.placementMode = kPlaceBorderLine;
    doc->tool.borderOwner = 9, doc->tool.borderKind = 2;  // neutral
    Press(8, 8), Release();
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        ASSERT_TRUE(doc->Neighbor(8, 8, d, n));
        Press(n.column, n.row), Release();
    }
    ASSERT_EQ(doc->CellB(8, 8)->borderEdges, 0) << "no border line: only the tint can colour the preview";
    ASSERT_EQ(state->customColors->GetEntry(12)[0], 0) << "entry 12 keeps the owner blue";
    int blue = 0;
    prompts.Push([&](const swCPromptRequest& r) {
        auto* dialog = dynamic_cast<Border*>(swCWindow::FromHandle(r.dialog));
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, dialog->Preview());
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const COLORREF c = GetPixel(dc, x, y);
                    if (GetBValue(c) > GetRValue(c) + 60 && GetBValue(c) > GetGValue(c) + 60) ++blue;
                }
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        Click(r.dialog, Border::CancelButton);
        return 1;
    });
    map->EditBorderLine(8, 8);
    EXPECT_GT(blue, 100);
}

struct MineCase {
    const char* name;
    int count;
    uint8_t known;
};

TEST_F(CellPropertyTest, TheMineDialogStoresCountAndKnowingSides) {
    const MineCase cases[] = {
        {"no side knows it", 1, 0x00},
        {"two sides", 10, 0x21},
        {"every side", 5, 0xFF},
    };
    for (const MineCase& c : cases) {
        ScenarioCellRecord* cell = doc->CellA(4, 6);
        cell->mineKind = 1, cell->mineCount = 3, cell->mineKnownBy = 0x5A;
        doc->changesSaved = 1;
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, Mine::kTemplate);
            HWND d = r.dialog;
            EXPECT_EQ(SelectedData(d, Mine::CountList), 3) << c.name;
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(Checked(d, Mine::FirstSide + i), ((0x5A >> i) & 1) != 0) << c.name << i;
                SendDlgItemMessageA(d, Mine::FirstSide + i, BM_SETCHECK, (c.known >> i) & 1 ? BST_CHECKED : BST_UNCHECKED,
                                    0);
            }
            SelectData(d, Mine::CountList, c.count);
            Click(d, Mine::OkButton);
            return 1;
        });
        EXPECT_TRUE(map->EditMine(4, 6)) << c.name;
        EXPECT_EQ(cell->mineKind, 1) << c.name;
        EXPECT_EQ(cell->mineCount, c.count) << c.name;
        EXPECT_EQ(cell->mineKnownBy, c.known) << c.name;
        EXPECT_EQ(doc->changesSaved, 0) << c.name;
    }
    // The settings make no undo record: the last undoable edit (here the hex beside) stays so.
    doc->BeginUndoGroup();
    doc->PushUndoCell(5, 6);
    const uint8_t besideLand = doc->CellA(5, 6)->land;
    doc->CellA(5, 6)->land = static_cast<uint8_t>(besideLand + 1);
    prompts.Push([&](const swCPromptRequest& r) {
        SelectData(r.dialog, Mine::CountList, 7);
        Click(r.dialog, Mine::OkButton);
        return 1;
    });
    EXPECT_TRUE(map->EditMine(4, 6));
    EXPECT_EQ(doc->CellA(4, 6)->mineCount, 7);
    ASSERT_TRUE(doc->CanUndo());
    doc->Undo();
    EXPECT_EQ(doc->CellA(5, 6)->land, besideLand);
    EXPECT_EQ(doc->CellA(4, 6)->mineCount, 7);
    // Cancel leaves the mine as it was.
    prompts.Push([&](const swCPromptRequest& r) {
        SendDlgItemMessageA(r.dialog, Mine::FirstSide, BM_SETCHECK, BST_UNCHECKED, 0);
        Click(r.dialog, Mine::CancelButton);
        return 0;
    });
    EXPECT_FALSE(map->EditMine(4, 6));
    EXPECT_EQ(doc->CellA(4, 6)->mineKnownBy, 0xFF);
}

struct PopupCase {
    const char* name;
    int mode;
    int land;  // -1: plain
    int borderOwner, mineKind;
    bool opens;
    UINT command;
};

TEST_F(CellPropertyTest, ARightClickOffersTheCellsPropertiesByMode) {
    const int missileBase = LandOfKind(LandKindMissileBase);
    const int port = LandOfKind(LandKindPort, true);
    const int plainPort = [&] {
        for (int i = 0; i < state->GetLandCount(); ++i) {
            const LandRecord* land = state->FindLand(i);
            if (land && (land->kind == LandKindAirport || land->kind == LandKindPort) && land->productionMask == 0)
                return i;
        }
        return -1;
    }();
    ASSERT_GE(missileBase, 0);
    ASSERT_GE(port, 0);
    std::vector<PopupCase> cases = {
        {"plain ground", kPlaceTerrain, -1, 0, 0, false, 0},
        {"missile base", kPlaceTerrain, missileBase, 0, 0, true, 40307},
        {"producing port", kPlaceTerrain, port, 0, 0, true, 40307},
        {"border line", kPlaceBorderLine, -1, 3, 0, true, 40309},
        {"no border", kPlaceBorderLine, -1, 0, 0, false, 0},
        {"mine", kPlaceMine, -1, 0, 2, true, 40310},
        {"no mine", kPlaceMine, -1, 0, 0, false, 0},
        {"a mine in terrain mode", kPlaceTerrain, -1, 0, 2, false, 0},
    };
    if (plainPort >= 0) cases.push_back({"base producing nothing", kPlaceTerrain, plainPort, 0, 0, false, 0});
    for (const PopupCase& c : cases) {
        SetLand(7, 7, c.land >= 0 ? c.land : EditorLands::kPlain);
        doc->CellA(7, 7)->borderOwner = static_cast<uint8_t>(c.borderOwner);
        doc->CellA(7, 7)->mineKind = static_cast<uint8_t>(c.mineKind);
        doc->tool.placementMode = c.mode;
        QMRMECMapWindow::CellPopup popup{};
        EXPECT_EQ(map->CellPopupAt(7, 7, popup), c.opens) << c.name;
        if (c.opens) {
            EXPECT_EQ(popup.command, c.command) << c.name;
        }
    }
}
