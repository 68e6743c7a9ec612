// The placement choice popup: which entries can be chosen and opened in each mode, and the
// nested popups through which troops stored in a building or carried by another troop are
// picked from the map.
#include "editor/mapview/QMRMECPlacementChoice.h"
#include "editor_map_fixture.h"
#include "game/panels/QMRCProductionBar.h"

namespace {
const int kMediumCity = 33;
const int kApc = 211;

uint32_t Troop(int side, int slot) { return static_cast<uint32_t>(side) | static_cast<uint32_t>(slot) << 16; }
uint32_t Building(int col, int row) {
    return QMRMECChoiceBuilding | static_cast<uint32_t>(col) << 16 | static_cast<uint32_t>(row) << 24;
}

class PlacementChoiceTest : public EditorMapTest {
protected:
    void SetUp() override {
        EditorMapTest::SetUp();
        doc->rules.Set(RuleSwitchId::Storage, 1);
        ScenarioCellRecord* city = doc->CellA(4, 4);
        city->land = kMediumCity;
        city->owner = 1;
        city->image = state->FindLand(kMediumCity)->image;
        doc->tool.side = 0;
        doc->tool.weaponId = kInfantry;
        storedA = doc->PlaceToolTroop(4, 4, true);
        storedB = doc->PlaceToolTroop(4, 4, true);
        doc->tool.weaponId = kApc;
        apc = doc->PlaceToolTroop(6, 6, false);
        doc->tool.weaponId = kInfantry;
        aboard = doc->PlaceToolTroop(7, 7, false);
        ASSERT_TRUE(doc->LoadTroop(0, apc, 0, aboard));
        ASSERT_GE(storedA, 0);
        ASSERT_GE(storedB, 0);
        map->RedrawAll();
    }
    static void Click(HWND dialog, int id) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
    int storedA = -1, storedB = -1, apc = -1, aboard = -1;
};
}  // namespace

TEST_F(PlacementChoiceTest, EntriesAreEnabledAndOpenedByMode) {
    const struct {
        const char* name;
        uint32_t entry;
        int mode;
        bool enabled, expandable;
    } cases[] = {
        {"building, troops of a cell", Building(4, 4), QMRMECChoiceModeTroops, false, true},
        {"stored troop, troops of a cell", Troop(0, storedA), QMRMECChoiceModeTroops, true, false},
        {"carrier, troops of a cell", Troop(0, apc), QMRMECChoiceModeTroops, true, true},
        {"building, move target", Building(4, 4), QMRMECChoiceModeMoveTarget, false, true},
        {"carrier, move target", Troop(0, apc), QMRMECChoiceModeMoveTarget, false, false},
        {"place here, move target", QMRMECChoicePlaceHere, QMRMECChoiceModeMoveTarget, true, false},
        {"store here, move target", QMRMECChoiceStoreHere, QMRMECChoiceModeMoveTarget, true, false},
        {"building, placing", Building(4, 4), QMRMECChoiceModePlace, false, true},
        {"carrier that takes the tool's troop, placing", Troop(0, apc), QMRMECChoiceModePlace, false, true},
        {"load here, placing", QMRMECChoiceLoadHere, QMRMECChoiceModePlace, true, false},
        {"the cell, route target", QMRMECChoiceCell, QMRMECChoiceModeRouteTarget, true, false},
        {"building, mode 3", Building(4, 4), 3, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsChoiceEnabled(*doc, c.entry, c.mode), c.enabled) << c.name;
        EXPECT_EQ(IsChoiceExpandable(*doc, c.entry, c.mode), c.expandable) << c.name;
    }
    EXPECT_EQ(ExpandChoice(*doc, Building(4, 4), QMRMECChoiceModeTroops),
              (std::vector<uint32_t>{Troop(0, storedA), Troop(0, storedB)}));
    EXPECT_EQ(ExpandChoice(*doc, Building(4, 4), QMRMECChoiceModeMoveTarget),
              (std::vector<uint32_t>{Troop(0, storedA), Troop(0, storedB), QMRMECChoiceStoreHere | (4u << 16) | (4u << 24)}));
    EXPECT_EQ(ExpandChoice(*doc, Troop(0, apc), QMRMECChoiceModeTroops), std::vector<uint32_t>{Troop(0, aboard)});
}

TEST_F(PlacementChoiceTest, ATroopInProductionShowsItsTurnsInGrey) {
    TroopRecord* t = const_cast<TroopRecord*>(doc->Troop(0, apc));
    EXPECT_EQ(ChoiceProductionText(*doc, Troop(0, apc)), "");
    EXPECT_EQ(ChoiceNameColour(*doc, Troop(0, apc)), RGB(0, 0, 0));
    t->flags |= TroopRecord::kProducing;
    t->productionCountdown = 7;
    EXPECT_EQ(ChoiceProductionText(*doc, Troop(0, apc)), "生産  7t");
    EXPECT_EQ(ChoiceNameColour(*doc, Troop(0, apc)), RGB(128, 128, 128));
    t->flags &= ~TroopRecord::kProducing;
    t->autoMove = 1;
    EXPECT_EQ(ChoiceNameColour(*doc, Troop(0, apc)), RGB(0, 128, 0));
}

// The delete tool on a building: its entry cannot be chosen itself, its arrow opens the
// stored troops, and the troop chosen there is the one deleted.
TEST_F(PlacementChoiceTest, AStoredTroopIsPickedThroughTheNestedPopup) {
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 2;
    bool nestedShown = false;
    prompts.Push([&](const swCPromptRequest& outer) {
        EXPECT_EQ(outer.templateId, kPlacementChoiceTemplate);
        EXPECT_FALSE(Enabled(outer.dialog, kChoiceFirstEntry));  // the building
        EXPECT_TRUE(Enabled(outer.dialog, kChoiceFirstExpand));
        prompts.Push([&](const swCPromptRequest& nested) {
            nestedShown = true;
            EXPECT_TRUE(Enabled(nested.dialog, kChoiceFirstEntry));
            EXPECT_TRUE(Enabled(nested.dialog, kChoiceFirstEntry + 1));
            prompts.Push(IDYES);  // then: delete it?
            Click(nested.dialog, kChoiceFirstEntry + 1);
            return 1;
        });
        Click(outer.dialog, kChoiceFirstExpand);
        return 1;
    });
    Press(4, 4);
    Release();
    EXPECT_TRUE(nestedShown);
    EXPECT_TRUE(doc->TroopExists(0, storedA));
    EXPECT_FALSE(doc->TroopExists(0, storedB));
    EXPECT_EQ(prompts.Pending(), 0u);
}

// The entries are owner-drawn buttons that the popup itself paints: a white row, whatever
// the dialog's own colour.
TEST_F(PlacementChoiceTest, ThePopupDrawsItsEntries) {
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 2;
    COLORREF painted = CLR_INVALID;
    prompts.Push([&](const swCPromptRequest& popup) {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 260, 18);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT row = {0, 0, 260, 18};
        FillRect(dc, &row, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = kChoiceFirstEntry;
        item.itemAction = ODA_DRAWENTIRE;
        item.hwndItem = GetDlgItem(popup.dialog, kChoiceFirstEntry);
        item.hDC = dc;
        item.rcItem = row;
        SendMessageA(popup.dialog, WM_DRAWITEM, kChoiceFirstEntry, reinterpret_cast<LPARAM>(&item));
        painted = GetPixel(dc, 255, 1);
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return 0;
    });
    Press(4, 4);
    Release();
    EXPECT_EQ(painted, RGB(255, 255, 255));
}

// The expand buttons show the production bars' arrow, the one picture the editor loads when it
// starts: a popup reads no picture of its own.
TEST_F(PlacementChoiceTest, TheExpandArrowIsTheOneLoadedAtStartUp) {
    doc->rules.Set(RuleSwitchId::ProductionCount, 0);  // a 25-pixel column, the arrow at x 16
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 2;
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "arrow loaded" : "arrow released");
        if (loaded)
            QMRCProductionBar::LoadArrowBitmap();
        else
            QMRCProductionBar::ReleaseArrowBitmap();
        COLORREF tip = CLR_INVALID;
        prompts.Push([&](const swCPromptRequest& popup) {
            HDC screen = GetDC(nullptr);
            HDC dc = CreateCompatibleDC(screen);
            HBITMAP bitmap = CreateCompatibleBitmap(screen, 25, 18);
            ReleaseDC(nullptr, screen);
            HGDIOBJ old = SelectObject(dc, bitmap);
            DRAWITEMSTRUCT item = {};
            item.CtlType = ODT_BUTTON;
            item.CtlID = kChoiceFirstExpand;
            item.itemAction = ODA_DRAWENTIRE;
            item.hwndItem = GetDlgItem(popup.dialog, kChoiceFirstExpand);
            item.hDC = dc;
            item.rcItem = RECT{0, 0, 25, 18};
            SendMessageA(popup.dialog, WM_DRAWITEM, kChoiceFirstExpand, reinterpret_cast<LPARAM>(&item));
            tip = GetPixel(dc, 16 + 5, 9);  // inside the arrow's dark triangle, drawn at x 16
            SelectObject(dc, old);
            DeleteObject(bitmap);
            DeleteDC(dc);
            return 0;
        });
        Press(4, 4);
        Release();
        EXPECT_EQ(prompts.Pending(), 0u);
        if (loaded)
            EXPECT_NE(tip, RGB(255, 255, 255));
        else
            EXPECT_EQ(tip, RGB(255, 255, 255));
    }
}

// A troop standing on a building leaves no room to place another there, but the new one can
// still be stored: the choice opens, and its building's arrow offers "store here".
TEST_F(PlacementChoiceTest, ATroopIsStoredBesideOneStandingOnTheBuilding) {
    doc->tool.weaponId = kTank;
    const int tank = doc->PlaceToolTroop(4, 4, false);
    ASSERT_GE(tank, 0);
    doc->tool.weaponId = kInfantry;
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 0;
    std::vector<uint32_t> offered;
    map->chooseCandidate = [&](const std::vector<uint32_t>& entries, int mode) -> int64_t {
        offered = entries;
        EXPECT_EQ(mode, QMRMECChoiceModePlace);
        return ExpandChoice(*doc, Building(4, 4), mode).back();
    };
    Press(4, 4);
    Release();
    EXPECT_EQ(offered, (std::vector<uint32_t>{Building(4, 4), Troop(0, tank)}));
    EXPECT_EQ(doc->CollectStoredTroops(4, 4).size(), 3u);
    EXPECT_TRUE(prompts.Prompts().empty());
}

// While the choice is open the palettes cannot change the tool under it.
TEST_F(PlacementChoiceTest, ThePalettesWaitWhileTheChoiceIsOpen) {
    std::vector<bool> told;
    map->Listener().enablePalettes = [&](bool on) { told.push_back(on); };
    map->chooseCandidate = [&](const std::vector<uint32_t>&, int) -> int64_t {
        EXPECT_EQ(told, std::vector<bool>{false});
        return -1;
    };
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 2;
    Press(4, 4);
    Release();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

// A right click in troop mode reaches the troops a building stores whether or not storage is
// switched on, and a lone carrier's cargo through the choice; only a lone troop carrying
// nothing goes straight to its popup.
TEST_F(PlacementChoiceTest, ARightClickReachesStoredAndCarriedTroops) {
    doc->tool.weaponId = kInfantry;
    const int lone = doc->PlaceToolTroop(9, 9, false);
    ASSERT_GE(lone, 0);
    map->RedrawAll();
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 0;
    const struct Case {
        const char* name;
        int col, row;
        int storage;
        std::vector<uint32_t> offered;  // empty: the troop popup of the lone troop opens instead
    } cases[] = {
        {"a building's troops, storage on", 4, 4, 1, {Building(4, 4)}},
        {"a building's troops, storage off", 4, 4, 0, {Building(4, 4)}},
        {"a lone carrier", 6, 6, 1, {Troop(0, apc)}},
        {"a lone troop carrying nothing", 9, 9, 1, {}},
    };
    for (const Case& c : cases) {
        doc->rules.Set(RuleSwitchId::Storage, c.storage);
        std::vector<uint32_t> offered;
        int choices = 0;
        map->chooseCandidate = [&](const std::vector<uint32_t>& entries, int mode) -> int64_t {
            ++choices;
            offered = entries;
            EXPECT_EQ(mode, QMRMECChoiceModeTroops) << c.name;
            return -1;
        };
        UINT firstItem = 0;
        if (c.offered.empty())
            prompts.Push([&](const swCPromptRequest& request) {
                EXPECT_EQ(request.kind, swPromptPopupMenu);
                firstItem = GetMenuItemID(request.menu, 0);
                return 0;
            });
        const POINT p = Centre(c.col, c.row);
        map->OnRightButtonDown(p.x, p.y, MK_RBUTTON);
        map->OnRightButtonUp();
        if (c.offered.empty()) {
            EXPECT_EQ(choices, 0) << c.name;
            EXPECT_EQ(firstItem, 40300u) << c.name << ": the troop popup's プロパティ";
        } else {
            EXPECT_EQ(choices, 1) << c.name;
            EXPECT_EQ(offered, c.offered) << c.name;
        }
        EXPECT_EQ(prompts.Pending(), 0u) << c.name;
    }
}
