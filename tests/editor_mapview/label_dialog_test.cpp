// The label tool: the label dialog stores, renames and removes a cell's label, with the
// victory flag only where the terrain allows it; the map shows the change.
#include <string>

#include "editor/mapview/QMRMECLabelDialog.h"
#include "editor_map_fixture.h"

namespace {
using L = QMRMECLabelDialog;
const int kLargeCity = 32;

struct LabelCase {
    const char* name;
    int land;
    const char* typed;
    bool tick;
    bool checkEnabled;
    const char* stored;  // null: no label afterwards
    int objective;
};
}  // namespace

TEST_F(EditorMapTest, TheLabelToolStoresRenamesAndRemovesLabels) {
    const LabelCase cases[] = {
        {"plain", EditorLands::kPlain, "北の丘", false, false, "北の丘", 0},
        {"trailing blanks", EditorLands::kPlain, "北の丘 　 ", false, false, "北の丘", 0},
        {"blanks only remove it", EditorLands::kPlain, "　 ", false, false, nullptr, 0},
        {"city marked", kLargeCity, "港町", true, true, "港町", 1},
        {"city marked without a name", kLargeCity, "", true, true, "", 1},
    };
    doc->tool.placementMode = kPlaceLabel;
    for (const LabelCase& c : cases) {
        doc->CellA(6, 6)->land = static_cast<uint8_t>(c.land);
        doc->SetLabel(6, 6, "古い名前", false);
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_EQ(request.templateId, L::kTemplate);
            HWND d = request.dialog;
            char before[64] = {};
            GetDlgItemTextA(d, L::NameEdit, before, sizeof before);
            EXPECT_STREQ(before, "古い名前") << c.name;
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(d, L::VictoryCheck)) != 0, c.checkEnabled) << c.name;
            // The cell's picture, as on the map, at the dialog's top left.
            HWND preview = GetDlgItem(d, L::Preview);
            EXPECT_TRUE(preview && (GetWindowLongA(preview, GWL_STYLE) & WS_VISIBLE)) << c.name;
            RECT r = {};
            if (preview) GetWindowRect(preview, &r);
            EXPECT_EQ(32, r.right - r.left) << c.name;
            SetDlgItemTextA(d, L::NameEdit, c.typed);
            if (c.tick) SendDlgItemMessageA(d, L::VictoryCheck, BM_CLICK, 0, 0);
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(L::OkButton, BN_CLICKED), 0);
            return 1;
        });
        Press(6, 6);
        const int slot = doc->FindLabel(6, 6);
        if (!c.stored) {
            EXPECT_LT(slot, 0) << c.name;
            continue;
        }
        ASSERT_GE(slot, 0) << c.name;
        std::string expected = c.stored;
        if (expected.empty()) {
            const LandRecord* land = state->FindLand(c.land);
            expected.assign(land->name, strnlen(land->name, sizeof land->name));
        }
        EXPECT_EQ(std::string(doc->labels[slot].text), expected) << c.name;
        EXPECT_EQ(doc->labels[slot].objective, c.objective) << c.name;
        EXPECT_EQ(doc->GetCellLabel(6, 6), slot + 1) << c.name;
    }
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_F(EditorMapTest, ARightClickInTerrainModeTakesTheCellsTerrain) {
    doc->CellA(9, 4)->land = EditorLands::kForest;
    doc->CellA(9, 4)->image = state->FindLand(EditorLands::kForest)->image;
    doc->tool.placementMode = kPlaceTerrain;
    SelectLand(EditorLands::kSea);
    const POINT p = Centre(9, 4);
    map->OnRightButtonDown(p.x, p.y, MK_RBUTTON);
    EXPECT_EQ(doc->tool.land, EditorLands::kForest);
    EXPECT_EQ(doc->tool.value, state->FindLand(EditorLands::kForest)->image);
    Press(2, 2);
    Release();
    EXPECT_EQ(Land(2, 2), EditorLands::kForest);
}

// In label mode a right click on a labelled cell opens the label's popup, whose "削除" asks
// and removes it; a cell without a label opens nothing.
TEST_F(EditorMapTest, ARightClickInLabelModeOpensTheLabelsPopup) {
    doc->SetLabel(6, 6, "丘", false);
    map->RedrawAll();
    doc->tool.placementMode = kPlaceLabel;
    const struct Case {
        const char* name;
        int col, row;
        bool popup;
    } cases[] = {{"no label", 8, 8, false}, {"a label", 6, 6, true}};
    for (const Case& c : cases) {
        std::vector<UINT> items;
        const size_t asked = prompts.Prompts().size();
        if (c.popup)
            prompts.Push([&](const swCPromptRequest& request) {
                EXPECT_EQ(request.kind, swPromptPopupMenu);
                for (int i = 0; i < GetMenuItemCount(request.menu); ++i) items.push_back(GetMenuItemID(request.menu, i));
                prompts.Push(IDYES);  // then: remove it?
                return 40306;         // "削除"
            });
        const POINT p = Centre(c.col, c.row);
        map->OnRightButtonDown(p.x, p.y, MK_RBUTTON);
        map->OnRightButtonUp();
        EXPECT_EQ(prompts.Prompts().size(), asked + (c.popup ? 2u : 0u)) << c.name;
        if (!c.popup) continue;
        EXPECT_EQ(items, (std::vector<UINT>{40305, 40306})) << c.name;
        EXPECT_EQ(prompts.Prompts().back().caption, "削除確認") << c.name;
        EXPECT_LT(doc->FindLabel(c.col, c.row), 0) << c.name << ": removed";
    }
}
