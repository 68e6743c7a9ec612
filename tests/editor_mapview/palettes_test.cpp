// The land palette's items and clicks, and the troop place tool's loading into a carrier.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "editor/mapview/QMRMECLandPalette.h"
#include "editor/mapview/QMRMECPlacementChoice.h"
#include "editor/mapview/QMRMECTroopPalette.h"
#include "framework/swFourStateStripButton.h"
#include "gamedata/WeaponRecord.h"
#include "editor_map_fixture.h"

namespace {
int FindColumnOfKind(const QMRMECLandPaletteGrid& grid, const QMRMECDocument& doc, int kind, int row) {
    for (int c = 0; c < QMRMECLandPaletteGrid::kColumns; ++c) {
        const QMRMECLandItem& item = grid.Item(c, row);
        if (item.used && doc.LandKind(item.land) == kind) return c;
    }
    return -1;
}
}  // namespace

TEST_F(EditorMapTest, TheLandPaletteOffersBuildingsByOwnerAndNoNeutralCapital) {
    QMRMECLandPaletteGrid grid(*doc);
    grid.Rebuild(1);
    const int capital = FindColumnOfKind(grid, *doc, LandKindCapital, 1);
    ASSERT_GE(capital, 0);
    EXPECT_FALSE(grid.Item(capital, 0).used) << "a capital always has an owner";
    for (int owner = 1; owner <= 8; ++owner) {
        EXPECT_TRUE(grid.Item(capital, owner).used);
        EXPECT_EQ(grid.Item(capital, owner).owner, owner);
        EXPECT_EQ(grid.Item(capital, owner).destroyed, 0);
    }
    const int city = FindColumnOfKind(grid, *doc, LandKindLargeCity, 0);
    ASSERT_GE(city, 0);
    EXPECT_EQ(grid.ToolText(city, 0).substr(0, 4), "中立");
    // The destroyed tab keeps the capital's column empty, and marks the rest destroyed.
    grid.Rebuild(6);
    for (int owner = 0; owner <= 8; ++owner) EXPECT_FALSE(grid.Item(capital, owner).used);
    EXPECT_EQ(grid.Item(city, 3).destroyed, 1);
    // Every basic item is a terrain kind that is no building.
    grid.Rebuild(0);
    int basics = 0;
    for (int r = 0; r < QMRMECLandPaletteGrid::kRows; ++r)
        for (int c = 0; c < QMRMECLandPaletteGrid::kColumns; ++c)
            if (grid.Item(c, r).used) {
                ++basics;
                EXPECT_LT(doc->LandKind(grid.Item(c, r).land), LandKindStructure);
            }
    EXPECT_GT(basics, 3);
}

TEST_F(EditorMapTest, AClickOnTheLandPaletteSelectsTheItemAndLeavesCopyForThePen) {
    QMRMECLandPaletteGrid grid(*doc);
    grid.Rebuild(1);
    const int city = FindColumnOfKind(grid, *doc, LandKindLargeCity, 0);
    ASSERT_GE(city, 0);
    const int kinds[] = {0, 3, 4, 2};
    const int after[] = {0, 0, 0, 2};
    for (int i = 0; i < 4; ++i) {
        doc->tool.drawKind = kinds[i];
        const int cell = QMRMECLandPaletteGrid::kCell;
        ASSERT_TRUE(grid.Click(city * cell + 5, 2 * cell + 5, *doc));
        EXPECT_EQ(doc->tool.drawKind, after[i]) << "draw kind " << kinds[i];
        EXPECT_EQ(doc->tool.owner, 2);
        EXPECT_EQ(doc->LandKind(doc->tool.land), LandKindLargeCity);
        EXPECT_TRUE(grid.IsSelected(grid.Item(city, 2)));
        EXPECT_FALSE(grid.IsSelected(grid.Item(city, 3)));
    }
    EXPECT_FALSE(grid.Click(29 * QMRMECLandPaletteGrid::kCell + 1, 8 * QMRMECLandPaletteGrid::kCell + 1, *doc));
    // Painting with the selection places side 1's city.
    doc->tool.drawKind = 0;
    Press(7, 7);
    Release();
    EXPECT_EQ(doc->CellA(7, 7)->owner, 2);
    EXPECT_EQ(doc->CellLandKind(7, 7), LandKindLargeCity);
}

// Every item of the shown tab names itself in a tooltip over its cell.
TEST_F(EditorMapTest, TheLandPaletteNamesEachItemInATooltip) {
    auto* palette = new QMRMECLandPaletteWindow(nullptr, *doc);
    ASSERT_NE(palette->ToolTips(), nullptr);
    for (int tab : {0, 1, 5}) {
        palette->ShowTab(tab);
        int used = 0, column = -1, row = -1;
        for (int r = 0; r < QMRMECLandPaletteGrid::kRows; ++r)
            for (int c = 0; c < QMRMECLandPaletteGrid::kColumns; ++c)
                if (palette->Grid().Item(c, r).used && !used++) column = c, row = r;
        EXPECT_EQ(SendMessageA(palette->ToolTips(), TTM_GETTOOLCOUNT, 0, 0), used) << "tab " << tab;
        ASSERT_GE(column, 0);
        const int cell = QMRMECLandPaletteGrid::kCell;
        TTHITTESTINFOA hit = {};
        hit.hwnd = palette->hwnd;
        hit.pt = POINT{palette->GridOrigin().x + column * cell + cell / 2, palette->GridOrigin().y + row * cell + cell / 2};
        hit.ti.cbSize = TTTOOLINFOA_V2_SIZE;
        char text[80] = "";
        hit.ti.lpszText = text;
        ASSERT_TRUE(SendMessageA(palette->ToolTips(), TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(&hit))) << "tab " << tab;
        SendMessageA(palette->ToolTips(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&hit.ti));
        EXPECT_EQ(std::string(text), palette->Grid().ToolText(column, row)) << "tab " << tab;
    }
    DestroyWindow(palette->hwnd);
}

// "なし" (no land) carries the plain's tile number; the palette shows it as the empty hex the
// map draws beyond its edge, not as grass.
TEST_F(EditorMapTest, TheLandPaletteShowsNoLandAsTheEmptyHex) {
    auto* palette = new QMRMECLandPaletteWindow(nullptr, *doc);
    palette->ShowTab(0);
    const int none = FindColumnOfKind(palette->Grid(), *doc, doc->LandKind(0), 0);
    ASSERT_GE(none, 0);
    ASSERT_EQ(palette->Grid().Item(none, 0).land, 0) << "なし comes first by its order";
    int plain = -1;
    for (int c = 0; c < QMRMECLandPaletteGrid::kColumns; ++c)
        if (palette->Grid().Item(c, 0).used && palette->Grid().Item(c, 0).land == EditorLands::kPlain) plain = c;
    ASSERT_GE(plain, 0);

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, 400, 260);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, picture);
    palette->Paint(dc);
    HBITMAP marks = static_cast<HBITMAP>(
        LoadImageA(nullptr, (GetDataFolder() + "bmp\\effect_16.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(marks, nullptr);
    HDC sheet = CreateCompatibleDC(nullptr);
    HGDIOBJ keep = SelectObject(sheet, marks);
    const int cell = QMRMECLandPaletteGrid::kCell;
    const POINT at = {palette->GridOrigin().x + none * cell + 2, palette->GridOrigin().y + 2};
    int opaque = 0, wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const COLORREF want = GetPixel(sheet, 8 * 16 + x, 2 * 16 + y) & 0xFFFFFF;  // the off-map hex
            if (want == RGB(255, 0, 255)) continue;
            ++opaque;
            if ((GetPixel(dc, at.x + x, at.y + y) & 0xFFFFFF) != want) ++wrong;
        }
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(wrong, 0) << "なし is drawn as the empty hex";
    const COLORREF plainMiddle = GetPixel(dc, palette->GridOrigin().x + plain * cell + 10, palette->GridOrigin().y + 10);
    EXPECT_NE(GetPixel(dc, at.x + 8, at.y + 8), plainMiddle) << "and does not look like the plain";
    SelectObject(sheet, keep);
    DeleteDC(sheet);
    DeleteObject(marks);
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    DestroyWindow(palette->hwnd);
}

TEST_F(EditorMapTest, ThePlaceToolLoadsANewTroopIntoACarrierOfTheCell) {
    const int kApc = 211;  // carries one infantry troop
    doc->tool.side = 0;
    doc->tool.weaponId = kApc;
    const int apc = doc->PlaceToolTroop(6, 6, false);
    ASSERT_GE(apc, 0);
    map->RedrawAll();
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 0;
    doc->tool.weaponId = kInfantry;
    std::vector<uint32_t> offered;
    map->chooseCandidate = [&](const std::vector<uint32_t>& entries, int mode) -> int64_t {
        offered = entries;
        EXPECT_EQ(mode, QMRMECChoiceModePlace);
        for (uint32_t e : entries)
            if ((e & 0xFFFF) == QMRMECChoiceLoadHere) return e;
        return -1;
    };
    Press(6, 6);
    ASSERT_FALSE(offered.empty());
    const TroopRecord* carrier = doc->Troop(0, apc);
    ASSERT_TRUE(carrier->flags & TroopRecord::kCarries);
    int side = 0;
    const int cargo = carrier->GetCargo(0, side);
    ASSERT_GT(cargo, 0);
    const TroopRecord* loaded = doc->Troop(0, cargo - 1);
    EXPECT_EQ(loaded->weaponId, kInfantry);
    EXPECT_TRUE(loaded->flags & TroopRecord::kCarried);
    EXPECT_EQ(loaded->carrierRef, apc + 1);
    EXPECT_EQ(loaded->column, 6);
    doc->Undo();
    EXPECT_FALSE(doc->Troop(0, apc)->flags & TroopRecord::kCarries);
    EXPECT_TRUE(doc->Troop(0, cargo - 1)->IsEmpty());
}

TEST_F(EditorMapTest, TheTroopPaletteListsWeaponsThroughItsFilters) {
    const int all = 0x3F;
    const std::vector<int> civilian = FilterPaletteWeapons(*doc, QMRMECDocument::kCivilians, -1, -1, all);
    ASSERT_FALSE(civilian.empty());
    for (int id : civilian) EXPECT_EQ(std::string(doc->Weapon(id)->name, 4), "民間") << id;
    const std::vector<int> country = FilterPaletteWeapons(*doc, 0, -1, -1, all);
    bool headquarters = false;
    for (int id : country) {
        const WeaponRecord* w = doc->Weapon(id);
        EXPECT_NE(w->unitClass, 34) << "no warheads";
        EXPECT_NE(std::string(w->name, 4), "民間");
        headquarters = headquarters || id == 391;
    }
    EXPECT_TRUE(headquarters);
    // Sorted by class, then by id.
    for (size_t i = 1; i < country.size(); ++i) {
        const WeaponRecord* a = doc->Weapon(country[i - 1]);
        const WeaponRecord* b = doc->Weapon(country[i]);
        EXPECT_TRUE(a->unitClass < b->unitClass || (a->unitClass == b->unitClass && country[i - 1] < country[i]));
    }
    // The altitude filter: ground only.
    const int ground = 1 << doc->Weapon(kTank)->GetAltitude();
    for (int id : FilterPaletteWeapons(*doc, 0, -1, -1, ground)) EXPECT_EQ(1 << doc->Weapon(id)->GetAltitude(), ground);
    // A production type lists its own weapons (and headquarters), nothing else it lacks.
    const ProductionTypeRecord type = doc->GetProductionType(0);
    const std::vector<int> typed = FilterPaletteWeapons(*doc, 0, 0, -1, all);
    ASSERT_FALSE(typed.empty());
    for (int id : typed) {
        bool linked = false;
        for (int other : typed) {
            const WeaponRecord* o = doc->Weapon(other);
            linked = linked || (o->transformTarget == id + 1 && type.Has(other));
        }
        EXPECT_TRUE(type.Has(id) || doc->Weapon(id)->unitClass == 39 || linked) << id;
    }
    EXPECT_LT(typed.size(), country.size() + 1);
}

// Each weapon of the troop palette's list shows its class icon in the chosen side's colours.
TEST_F(EditorMapTest, TheTroopPalettesWeaponsShowTheirClassIconsInTheSidesRow) {
    using P = QMRMECTroopPaletteWindow;
    P* palette = new P(parent->window.hwnd, *doc);
    ASSERT_NE(palette->hwnd, nullptr);
    HWND list = GetDlgItem(palette->hwnd, P::WeaponList);
    ASSERT_GT(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), P::kWeaponItemHeight);
    const int weaponId = static_cast<int>(SendMessageA(list, LB_GETITEMDATA, 0, 0));
    const int column = doc->Weapon(weaponId)->GetClassIconIndex(doc->Master());
    const swCBitmap* icons = pictures->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    ASSERT_TRUE(icons && icons->Handle());

    HDC dc = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, 266, P::kWeaponItemHeight);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, picture);
    auto draw = [&](UINT state) {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_LISTBOX;
        item.CtlID = P::WeaponList;
        item.itemID = 0;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = list;
        item.hDC = dc;
        item.rcItem = RECT{0, 0, 266, P::kWeaponItemHeight};
        item.itemData = static_cast<ULONG_PTR>(weaponId);
        SendMessageA(palette->hwnd, WM_DRAWITEM, P::WeaponList, reinterpret_cast<LPARAM>(&item));
    };
    // The icon's opaque pixels, row 1 + side of the class icons (side 0 is chosen first).
    std::vector<std::pair<POINT, COLORREF>> opaque;
    {
        HDC sheet = CreateCompatibleDC(nullptr);
        HGDIOBJ keep = SelectObject(sheet, icons->Handle());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const COLORREF c = GetPixel(sheet, 16 * column + x, 16 + y) & 0xFFFFFF;
                if (c != RGB(255, 0, 255)) opaque.push_back({POINT{x, y}, c});
            }
        SelectObject(sheet, keep);
        DeleteDC(sheet);
    }
    ASSERT_FALSE(opaque.empty());
    draw(0);
    int wrong = 0;
    for (const auto& p : opaque)
        if ((GetPixel(dc, p.first.x, p.first.y) & 0xFFFFFF) != p.second) ++wrong;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(GetPixel(dc, 200, P::kWeaponItemHeight - 1) & 0xFFFFFF, RGB(128, 128, 128)) << "the line below";
    EXPECT_EQ(GetPixel(dc, 260, 8) & 0xFFFFFF, RGB(255, 255, 255));
    draw(ODS_SELECTED);
    EXPECT_EQ(GetPixel(dc, 260, 8) & 0xFFFFFF, RGB(0, 0, 0)) << "a chosen weapon is drawn inverted";
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    DestroyWindow(palette->hwnd);
}

// The side's limit counts the troops that exist: a gap left in the table by a deleted troop
// leaves room for one more, loaded into a carrier as placed on the map.
TEST_F(EditorMapTest, LoadingIntoACarrierCountsTheTroopsThatExist) {
    const int kApc = 211;  // carries one infantry troop
    const struct Case {
        const char* name;
        int side, row;
        int limit;
        bool loaded;
    } cases[] = {{"room left by the gap", 0, 4, 3, true}, {"the side full", 1, 10, 2, false}};
    for (const Case& c : cases) {
        doc->tool.side = c.side;
        doc->tool.weaponId = kApc;
        const int apc = doc->PlaceToolTroop(6, c.row, false);
        doc->tool.weaponId = kInfantry;
        const int gone = doc->PlaceToolTroop(8, c.row, false);
        ASSERT_GE(doc->PlaceToolTroop(9, c.row, false), 0) << c.name;
        doc->DeleteTroop(c.side, gone, false, false);
        ASSERT_EQ(doc->GetUsedTroopCount(c.side), 3) << c.name;
        ASSERT_EQ(doc->CountTroops(c.side), 2) << c.name;
        doc->sides[c.side].troopLimit = static_cast<uint16_t>(c.limit);
        map->RedrawAll();
        doc->tool.placementMode = kPlaceTroop;
        doc->tool.troopTool = 0;
        map->chooseCandidate = [&](const std::vector<uint32_t>& entries, int) -> int64_t {
            for (uint32_t e : entries)
                if ((e & 0xFFFF) == QMRMECChoiceLoadHere) return e;
            return -1;
        };
        if (!c.loaded) prompts.Push(IDOK);
        const size_t asked = prompts.Prompts().size();
        Press(6, c.row);
        Release();
        EXPECT_EQ((doc->Troop(c.side, apc)->flags & TroopRecord::kCarries) != 0, c.loaded) << c.name;
        if (!c.loaded) {
            ASSERT_EQ(prompts.Prompts().size(), asked + 1) << c.name;
            EXPECT_EQ(prompts.Prompts().back().text, "選択陣営の配置部隊数が最大に達しています。") << c.name;
        }
    }
}

// Every weapon in use is offered, what factories build or not: a deployed form (a radar set up)
// is placed as it stands; the civilian side gets the civilians and nothing else.
TEST_F(EditorMapTest, TheTroopPaletteOffersEveryWeaponInUseAndCivilians) {
    const int all = 0x3F;
    const int kDeployedRadar = 355, kOtherDeployedRadar = 356, kCivilianVehicle = 219, kCivilians = 379, kRadar = 351;
    ASSERT_FALSE(doc->Weapon(kDeployedRadar)->flags & WeaponProducible);
    ASSERT_FALSE(doc->Weapon(kCivilians)->flags & WeaponProducible);
    auto listed = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    const std::vector<int> country = FilterPaletteWeapons(*doc, 0, -1, -1, all);
    EXPECT_TRUE(listed(country, kDeployedRadar));
    EXPECT_TRUE(listed(country, kOtherDeployedRadar));
    EXPECT_TRUE(listed(country, kRadar));
    EXPECT_FALSE(listed(country, kCivilians));
    const std::vector<int> civilian = FilterPaletteWeapons(*doc, QMRMECDocument::kCivilians, -1, -1, all);
    EXPECT_TRUE(listed(civilian, kCivilianVehicle));
    EXPECT_TRUE(listed(civilian, kCivilians));
    EXPECT_FALSE(listed(civilian, kRadar));
    // A weapon taken out of use (its byte cleared) is offered to nobody.
    WeaponRecord* radar = const_cast<WeaponRecord*>(doc->Weapon(kDeployedRadar));
    const uint8_t kept = radar->available;
    radar->available = 0;
    EXPECT_FALSE(listed(FilterPaletteWeapons(*doc, 0, -1, -1, all), kDeployedRadar));
    radar->available = kept;
}

// After a refill that keeps the position, the weapon on top stays on top, also when it is the
// first of the list; when it is gone, the first with a larger id comes to the top.
TEST_F(EditorMapTest, TheTroopPaletteKeepsItsTopWeaponOverARefill) {
    const struct Case {
        const char* name;
        std::vector<int> ids;
        int top;
        int index;
    } cases[] = {
        {"first item", {5, 7, 9}, 5, 0},
        {"middle item", {5, 7, 9}, 7, 1},
        {"gone: the next larger id", {5, 7, 9}, 6, 1},
        {"a later class first", {30, 10, 20}, 20, 2},
        {"gone: a larger id earlier in the list", {30, 10, 20}, 15, 0},
        {"nothing larger", {5, 7, 9}, 11, 0},
        {"none remembered", {5, 7, 9}, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PaletteTopAfterRefill(c.ids, c.top), c.index) << c.name;

    using P = QMRMECTroopPaletteWindow;
    P* palette = new P(parent->window.hwnd, *doc);
    ASSERT_NE(palette->hwnd, nullptr);
    HWND list = GetDlgItem(palette->hwnd, P::WeaponList);
    ASSERT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
    const LRESULT first = SendMessageA(list, LB_GETITEMDATA, 0, 0);
    // Another layer's filter switched off: the first weapon stays where it is.
    const int layer = doc->Weapon(static_cast<int>(first))->GetAltitude() == 5 ? 4 : 5;
    SendMessageA(palette->hwnd, WM_COMMAND, MAKEWPARAM(P::FirstAltitudeButton + layer, BN_CLICKED), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 0, 0), first);
    DestroyWindow(palette->hwnd);
}

// The side list starts on its first side; a refill of the production types keeps the one chosen.
TEST_F(EditorMapTest, TheTroopPalettesListsStartAndStayAsChosen) {
    using P = QMRMECTroopPaletteWindow;
    doc->tool.side = 3;
    P* palette = new P(parent->window.hwnd, *doc);
    ASSERT_NE(palette->hwnd, nullptr);
    HWND sides = GetDlgItem(palette->hwnd, P::SideList);
    EXPECT_EQ(SendMessageA(sides, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(doc->tool.side, 3) << "the side placed changes with the next weapon chosen";
    HWND types = GetDlgItem(palette->hwnd, P::ProductionList);
    ASSERT_GT(SendMessageA(types, CB_GETCOUNT, 0, 0), 2);
    // A type that is not side 0's own.
    int chosen = 1;
    if (static_cast<int>(SendMessageA(types, CB_GETITEMDATA, chosen, 0)) == doc->sides[0].productionType) chosen = 2;
    SendMessageA(types, CB_SETCURSEL, chosen, 0);
    const LRESULT data = SendMessageA(types, CB_GETITEMDATA, chosen, 0);
    SendMessageA(palette->hwnd, 1129, 0, 0);  // the user production types changed
    const LRESULT now = SendMessageA(types, CB_GETCURSEL, 0, 0);
    ASSERT_NE(now, CB_ERR);
    EXPECT_EQ(SendMessageA(types, CB_GETITEMDATA, now, 0), data);
    DestroyWindow(palette->hwnd);
}

namespace {
// The palette's picture as painted into a bitmap of the client's size.
struct PalettePicture {
    explicit PalettePicture(QMRMECLandPaletteWindow& palette) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 400, 260);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
        palette.Paint(dc);
        origin = palette.GridOrigin();
    }
    ~PalettePicture() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // The top 13 rows of a grid cell's 16 x 16 tile, row by row (no mark drawn below the tile
    // counts).
    std::vector<COLORREF> Tile(int column, int row) const {
        std::vector<COLORREF> pixels;
        const int c = QMRMECLandPaletteGrid::kCell;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back(GetPixel(dc, origin.x + column * c + 2 + x, origin.y + row * c + 2 + y) & 0xFFFFFF);
        return pixels;
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    POINT origin;
};
}  // namespace

// A building's tile shows its owner: the same building differs from owner to owner in the
// tile itself, and its destroyed form differs from the standing one.
TEST_F(EditorMapTest, TheLandPalettesBuildingsShowTheirOwnersColours) {
    auto* palette = new QMRMECLandPaletteWindow(nullptr, *doc);
    palette->ShowTab(1);
    const int column = FindColumnOfKind(palette->Grid(), *doc, LandKindFactory, 1);
    ASSERT_GE(column, 0);
    std::vector<std::vector<COLORREF>> owners;
    {
        PalettePicture picture(*palette);
        for (int row = 0; row <= 8; ++row) owners.push_back(picture.Tile(column, row));
    }
    for (int a = 0; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) EXPECT_NE(owners[a], owners[b]) << "owner rows " << a << " and " << b;
    palette->ShowTab(6);
    PalettePicture destroyed(*palette);
    ASSERT_TRUE(palette->Grid().Item(column, 1).destroyed);
    EXPECT_NE(destroyed.Tile(column, 1), owners[1]);
    DestroyWindow(palette->hwnd);
}

// Opened where it was left, the palette is still kept wholly inside the work area.
TEST_F(EditorMapTest, TheLandPaletteOpensWhollyInsideTheWorkArea) {
    const std::string ini = swCSettings::IniPath();
    const char* const keys[] = {"QMRMEC_LANDPALETTEWINDOW_CNAMEWindowPosLeft", "QMRMEC_LANDPALETTEWINDOW_CNAMEWindowPosTop"};
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const std::string left = std::to_string(work.right - 50), top = std::to_string(work.bottom - 40);
    WritePrivateProfileStringA("WindowInfo", keys[0], left.c_str(), ini.c_str());
    WritePrivateProfileStringA("WindowInfo", keys[1], top.c_str(), ini.c_str());
    auto* palette = new QMRMECLandPaletteWindow(nullptr, *doc);
    RECT placed;
    GetWindowRect(palette->hwnd, &placed);
    EXPECT_LE(placed.right, work.right);
    EXPECT_LE(placed.bottom, work.bottom);
    EXPECT_GE(placed.left, work.left);
    EXPECT_GE(placed.top, work.top);
    DestroyWindow(palette->hwnd);  // saves where it stands now
    for (const char* key : keys) WritePrivateProfileStringA("WindowInfo", key, nullptr, ini.c_str());
}

// The altitude filters are the tool strip's held-down buttons: all held at first, a click
// releases one and its layer's weapons leave the list.
TEST_F(EditorMapTest, TheTroopPalettesAltitudeFiltersAreHeldDownButtons) {
    using P = QMRMECTroopPaletteWindow;
    P* palette = new P(parent->window.hwnd, *doc);
    ASSERT_NE(palette->hwnd, nullptr);
    for (int layer = 0; layer < 6; ++layer) {
        auto* filter = dynamic_cast<swCFourStateStripButton*>(
            swCWindow::FromHandle(GetDlgItem(palette->hwnd, P::FirstAltitudeButton + layer)));
        ASSERT_NE(filter, nullptr) << layer;
        EXPECT_TRUE(filter->HeldDown()) << layer;
    }
    const int ground = doc->Weapon(kTank)->GetAltitude();
    SendMessageA(palette->hwnd, WM_COMMAND, MAKEWPARAM(P::FirstAltitudeButton + ground, BN_CLICKED), 0);
    EXPECT_FALSE(palette->IsAltitudeShown(ground));
    HWND list = GetDlgItem(palette->hwnd, P::WeaponList);
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i)
        EXPECT_NE(doc->Weapon(static_cast<int>(SendMessageA(list, LB_GETITEMDATA, i, 0)))->GetAltitude(), ground) << i;
    SendMessageA(palette->hwnd, WM_COMMAND, MAKEWPARAM(P::FirstAltitudeButton + ground, BN_CLICKED), 0);
    EXPECT_TRUE(palette->IsAltitudeShown(ground));
    DestroyWindow(palette->hwnd);
}

// A temporary bridge is offered as the land palette's strip shows it: the bridge piece over
// the ground of land type 16, in each of its nine shapes.
TEST_F(EditorMapTest, TheLandPalettesTemporaryBridgesStandOnTheirGround) {
    auto* palette = new QMRMECLandPaletteWindow(nullptr, *doc);
    palette->ShowTab(4);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, 400, 260);
    HDC expected = CreateCompatibleDC(screen);
    HBITMAP cellPicture = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, picture);
    HGDIOBJ oldExpected = SelectObject(expected, cellPicture);
    palette->Paint(dc);
    auto load = [](const char* name) {
        return static_cast<HBITMAP>(
            LoadImageA(nullptr, (GetDataFolder() + "bmp\\" + name).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    };
    HBITMAP base = load("land16_base.bmp"), bridges = load("bridge16.bmp");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(bridges, nullptr);
    HDC sheet = CreateCompatibleDC(nullptr);
    HGDIOBJ keep = SelectObject(sheet, base);
    const int ground = state->FindLand(16)->image;
    const int cell = QMRMECLandPaletteGrid::kCell;
    for (int c = 0; c < 9; ++c) {
        ASSERT_EQ(palette->Grid().Item(c, 0).land, 53) << c;
        const RECT all = {0, 0, 16, 16};
        FillRect(expected, &all, GetSysColorBrush(COLOR_BTNFACE));
        SelectObject(sheet, base);
        TransparentBlt(expected, 0, 0, 16, 16, sheet, 16 * ground, 0, 16, 16, RGB(255, 0, 255));
        SelectObject(sheet, bridges);
        TransparentBlt(expected, 0, 0, 16, 16, sheet, 16 * c, 64, 16, 16, RGB(255, 0, 255));
        const POINT at = {palette->GridOrigin().x + c * cell + 2, palette->GridOrigin().y + 2};
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((GetPixel(dc, at.x + x, at.y + y) & 0xFFFFFF) != (GetPixel(expected, x, y) & 0xFFFFFF)) ++wrong;
        EXPECT_EQ(wrong, 0) << "shape " << c;
    }
    SelectObject(sheet, keep);
    DeleteDC(sheet);
    DeleteObject(base);
    DeleteObject(bridges);
    SelectObject(expected, oldExpected);
    DeleteObject(cellPicture);
    DeleteDC(expected);
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    DestroyWindow(palette->hwnd);
}
