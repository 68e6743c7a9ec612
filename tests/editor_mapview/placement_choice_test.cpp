// The placement choice popup: which entries can be chosen and opened in each mode, and the
// nested popups through which troops stored in a building or carried by another troop are
// picked from the map.
#include "editor/mapview/QMRMECPlacementChoice.h"
#include "editor_map_fixture.h"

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
