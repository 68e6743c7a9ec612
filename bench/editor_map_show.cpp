// Shows the editor's map window on a small made-up map, with the tool window and the land
// and troop palettes beside it, for looking at it by hand and for the screenshots of
// tools/screens_editor_map.sh. Usage:
// editor_map_show.exe [map|property|windows|layers|area|buildcount] [zoom 0-2] [game folder]
// (`windows` shows the build-count window and the border-line and mine palettes as well;
// `layers` a temporary bridge over a river, mines some sides know of, a town holding troops,
// labels and painted territories with their border lines in border-line mode; `area` a
// campaign placement area over a tank and a town, in placement-area mode; `buildcount`
// the build-count window beside the map, with the pen set to paint towns of blue)
// It prints the screen points of two cells to drag the pen between.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_game_folder.h"
#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECBorderMinePalettes.h"
#include "editor/mapview/QMRMECBuildCountWindow.h"
#include "editor/mapview/QMRMECHqWindow.h"
#include "editor/mapview/QMRMECLandPalette.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor/mapview/QMRMECTroopPalette.h"
#include "editor/mapview/QMRMECTroopPropertyDialog.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {

const int kWidth = 1024, kHeight = 768;
const int kMapWidth = 640, kMapHeight = 560;

class Frame : public swCWindow {
public:
    Frame() : swCWindow("HexfrontEditorMapShow", nullptr, 0) {}
    int OnMessage(swCMessage& m) override {
        if (m.msg == WM_DESTROY) PostQuitMessage(0);
        return 0;
    }
};


// A land type of the kind, the last in the table (as the rules pick them).
int LandOfKind(const QMRCGameState& state, int kind) {
    int found = -1;
    for (int i = 0; i < state.GetLandCount(); ++i)
        if (state.lands[i].kind == kind && state.lands[i].name[0]) found = i;
    return found;
}

void SetCell(QMRMECDocument& doc, int col, int row, int land, int owner = 0) {
    ScenarioCellRecord* cell = doc.CellA(col, row);
    if (!cell || land < 0) return;
    cell->land = static_cast<uint8_t>(land);
    cell->owner = static_cast<uint8_t>(owner);
    cell->image = doc.Land(land)->image;
}

// Plains with a forest, a bay, a road and towns, and a few troops of two sides.
void MakeScene(QMRMECDocument& doc, QMRCGameState& state) {
    doc.NewMap();
    doc.sides[0].player = 1;
    doc.sides[1].player = 1;
    const int plain = 1, forest = 4;
    const int sea = LandOfKind(state, LandKindSea);
    for (int row = 0; row < doc.Height(); ++row)
        for (int col = 0; col < doc.Width(); ++col) {
            int land = plain;
            if (col + row / 2 > 34) land = sea;
            else if ((col - 8) * (col - 8) + (row - 6) * (row - 6) < 14) land = forest;
            SetCell(doc, col, row, land);
        }
    SetCell(doc, 5, 12, LandOfKind(state, LandKindLargeCity), 1);
    SetCell(doc, 20, 14, LandOfKind(state, LandKindLargeCity), 2);
    SetCell(doc, 14, 4, LandOfKind(state, LandKindAirport), 1);
    for (int col = 6; col < 20; ++col) doc.CellA(col, 12)->roadLinks = (1 << kHexWest) | (1 << kHexEast);
    doc.tool.side = 0;
    doc.tool.weaponId = 191;
    doc.PlaceToolTroop(7, 11, false);
    doc.PlaceToolTroop(9, 13, false);
    doc.tool.weaponId = 371;
    doc.PlaceToolTroop(6, 12, false);
    doc.tool.side = 1;
    doc.tool.weaponId = 191;
    doc.PlaceToolTroop(18, 13, false);
    doc.PlaceToolTroop(19, 15, false);
    doc.SetLabel(5, 12, "北の町", false);
    doc.SetLabel(20, 14, "港町", true);
    doc.ClearUndoLists();
    if (doc.redrawGrid) doc.redrawGrid->SetAll();
    doc.changesSaved = 1;
    // Ready to paint forest with the pen.
    doc.tool.placementMode = kPlaceTerrain;
    doc.tool.drawKind = 0;
    doc.tool.land = forest;
    doc.tool.value = doc.Land(forest)->image;
    doc.tool.owner = 0;
    doc.tool.side = 0;
    doc.tool.weaponId = 191;
}

// The things that lie on a hex in layers: a river with a temporary bridge over it, mines that
// some sides know of, the blue town holding an infantry troop, a labelled hex under a tank, and
// two painted territories with their border lines, shown as border-line mode shows them.
void AddLayers(QMRMECDocument& doc) {
    const uint8_t westEast = (1 << kHexWest) | (1 << kHexEast);
    for (int col = 2; col <= 10; ++col) doc.CellA(col, 7)->river = westEast;
    doc.CellA(6, 7)->temporaryBridge = 1;
    ScenarioCellRecord* mine = doc.CellA(10, 9);
    mine->mineKind = 1, mine->mineCount = 3, mine->mineKnownBy = 0x05;
    mine = doc.CellA(11, 10);
    mine->mineKind = 1, mine->mineCount = 10, mine->mineKnownBy = 0xA2;
    doc.tool.side = 0;
    doc.tool.weaponId = 371;
    doc.PlaceToolTroop(5, 12, true);
    doc.SetLabel(7, 11, "丘", false);  // a labelled hex with a troop: the frame lies under it
    doc.showTerrainLabels = 1, doc.showVictoryLabels = 1;
    for (int row = 2; row <= 5; ++row)
        for (int col = 9; col <= 12; ++col) {
            doc.tool.borderOwner = col <= 10 ? 1 : 2;
            doc.tool.borderKind = col <= 10 ? 3 : 1;
            doc.PlaceBorderLine(col, row);
        }
    for (int row = 0; row < doc.Height(); ++row)
        for (int col = 0; col < doc.Width(); ++col) doc.UpdateBorderLinks(col, row);
    doc.ClearUndoLists();
    doc.SetPlacementMode(kPlaceBorderLine);
    doc.tool.placementMode = kPlaceBorderLine;
    if (doc.redrawGrid) doc.redrawGrid->SetAll();
}

// A campaign placement area of five by four hexes over a tank and a blue town, shown as
// placement-area mode shows it.
void AddPlacementArea(QMRMECDocument& doc, const QMRCGameState& state) {
    SetCell(doc, 6, 5, LandOfKind(state, LandKindLargeCity), 1);
    doc.tool.side = 0;
    doc.tool.weaponId = 371;
    doc.PlaceToolTroop(4, 4, true);
    for (int row = 3; row <= 6; ++row)
        for (int col = 3; col <= 7; ++col) doc.CellA(col, row)->placementArea = 1;
    doc.ClearUndoLists();
    doc.tool.placementMode = kPlaceArea;
    doc.SetPlacementMode(kPlaceArea);
    if (doc.redrawGrid) doc.redrawGrid->SetAll();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "map";
    const int zoom = argc > 2 ? std::atoi(argv[2]) : 1;
    const std::string folder = argc > 3 ? argv[3] : DefaultGameFolder();
    swCSettings("SimpleMode").WriteInt(0);
    QMRCGameState* state = new QMRCGameState;
    theApp.document = state;
    SetDataFolderOverride(folder.c_str());
    state->Initialize();
    QMRCGamePictures pictures(*state);
    pictures.Load();
    QMRMECDocument doc(*state);
    MakeScene(doc, *state);
    doc.zoom = static_cast<uint8_t>(zoom);

    Frame frame;
    int miniatureStyle = 0;  // the HQ window's look, as the editor's frame remembers it
    frame.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_CLIPCHILDREN;
    frame.text = "Hexfront editor map";
    frame.x = 0, frame.y = 0, frame.width = kWidth, frame.height = kHeight;
    frame.Create();
    const RECT area = {0, 0, kMapWidth, kMapHeight};
    QMRMECMapWindow* map = new QMRMECMapWindow(frame.hwnd, area, doc);
    map->CreateSurface(kWidth, kHeight);
    ShowWindow(map->hwnd, SW_SHOW);
    map->Resize(kMapWidth, kMapHeight);
    map->NewMap();
    QMRMECToolWindow* tools = new QMRMECToolWindow(frame.hwnd, doc);
    tools->SetMapWindow(map->hwnd);
    SetWindowPos(tools->hwnd, HWND_TOP, 660, 10, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    QMRMECLandPaletteWindow* land = new QMRMECLandPaletteWindow(frame.hwnd, doc);
    SetWindowPos(land->hwnd, HWND_TOP, 640, 230, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    QMRMECTroopPaletteWindow* troops = new QMRMECTroopPaletteWindow(frame.hwnd, doc);
    SetWindowPos(troops->hwnd, HWND_TOP, 20, 380, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    land->selectionChanged = [&] { PostMessageA(tools->hwnd, QMRMECToolWindow::ToolMsgLandSelection, 0, 0); };
    troops->selectionChanged = [&] { PostMessageA(tools->hwnd, QMRMECToolWindow::ToolMsgTroopSelection, 0, 0); };
    if (scene == "pane") SetWindowPos(land->hwnd, HWND_TOP, 640, 420, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    if (scene == "layers") {  // the map alone, so that every layer shows at 48 pixels too
        ShowWindow(troops->hwnd, SW_HIDE);
        ShowWindow(land->hwnd, SW_HIDE);
        AddLayers(doc);
        map->RedrawAll();
    }
    if (scene == "area") {
        ShowWindow(troops->hwnd, SW_HIDE);
        ShowWindow(land->hwnd, SW_HIDE);
        AddPlacementArea(doc, *state);
        map->RedrawAll();
    }
    if (scene == "buildcount") {
        QMRMECBuildCountWindow* count = new QMRMECBuildCountWindow(frame.hwnd, doc);
        SetWindowPos(count->hwnd, HWND_TOP, 360, 380, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        doc.onBuildingChanged = [count](int l, int owner, bool added) {
            PostMessageA(count->hwnd, added ? 1131 : 1130, static_cast<WPARAM>(l), owner);
        };
        const int town = LandOfKind(*state, LandKindLargeCity);
        doc.tool.land = static_cast<uint16_t>(town);
        doc.tool.value = doc.Land(town)->image;
        doc.tool.owner = 1;
    }
    if (scene == "windows") {
        land->ShowTab(1);
        QMRMECBuildCountWindow* count = new QMRMECBuildCountWindow(frame.hwnd, doc);
        SetWindowPos(count->hwnd, HWND_TOP, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        doc.onBuildingChanged = [count](int l, int owner, bool added) {
            PostMessageA(count->hwnd, added ? 1131 : 1130, static_cast<WPARAM>(l), owner);
        };
        QMRMECBorderLinePaletteWindow* border = new QMRMECBorderLinePaletteWindow(frame.hwnd, doc);
        SetWindowPos(border->hwnd, HWND_TOP, 660, 600, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        QMRMECMinePaletteWindow* mines = new QMRMECMinePaletteWindow(frame.hwnd, doc);
        SetWindowPos(mines->hwnd, HWND_TOP, 820, 600, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }

    // A missile base, a mine and a border line for the cell popups, and the overview; the
    // scene's name is the placement mode the right click is made in.
    if (scene == "building" || scene == "mine" || scene == "border") {
        SetCell(doc, 12, 8, LandOfKind(*state, LandKindMissileBase), 1);
        for (int i = 0; i < state->GetWeaponCount(); ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            if (w.available == 1 && w.unitClass == UnitClassWarhead) {
                doc.CellA(12, 8)->product = static_cast<uint16_t>(w.id + 1);
                break;
            }
        }
        doc.CellA(12, 8)->attribute1 = 5, doc.CellA(12, 8)->attribute2 = 2;
        ScenarioCellRecord* mine = doc.CellA(10, 6);
        mine->mineKind = 1, mine->mineCount = 3, mine->mineKnownBy = 0x05;
        doc.tool.borderOwner = 1, doc.tool.borderKind = 2;
        for (int col = 15; col <= 17; ++col) doc.PlaceBorderLine(col, 8);
        for (int col = 14; col <= 18; ++col)
            for (int row = 7; row <= 9; ++row) doc.UpdateBorderLinks(col, row);
        doc.ClearUndoLists();
        doc.tool.placementMode = scene == "mine" ? kPlaceMine : scene == "border" ? kPlaceBorderLine : kPlaceTerrain;
        doc.SetPlacementMode(doc.tool.placementMode);
        if (doc.redrawGrid) doc.redrawGrid->SetAll();
        map->RedrawAll();
        QMRMECHqWindow* hq = new QMRMECHqWindow(frame.hwnd, map->hwnd, doc, miniatureStyle);
        SetWindowPos(hq->hwnd, HWND_TOP, 460, 560, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        map->Listener().viewMoved = [hq] { PostMessageA(hq->hwnd, QMRMECHqWindow::HqMsgViewMoved, 0, 0); };
    }

    auto screenPoint = [&](int col, int row) {
        POINT p = map->CellToClient(col, row);
        p.x += map->View().Cell() / 2;
        p.y += map->View().Cell() / 2;
        ClientToScreen(map->hwnd, &p);
        return p;
    };
    const POINT from = screenPoint(3, 3), to = screenPoint(8, 9);
    std::printf("stroke %d %d %d %d\n", static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
                static_cast<int>(to.y));
    const POINT popupCell = scene == "mine" ? screenPoint(10, 6) : scene == "border" ? screenPoint(16, 8) : screenPoint(12, 8);
    std::printf("popup %d %d\n", static_cast<int>(popupCell.x), static_cast<int>(popupCell.y));
    // The tool window's button that opens its hex pane, and a hex with a troop to describe.
    map->Listener().cursorCell = [tools](int col, int row) {
        PostMessageA(tools->hwnd, QMRMECToolWindow::ToolMsgDescribeHex, static_cast<WPARAM>(col), row);
    };
    RECT extend;
    GetWindowRect(GetDlgItem(tools->hwnd, QMRMECToolWindow::ExtendButton), &extend);
    const POINT troopCell = screenPoint(7, 11);
    std::printf("pane %d %d %d %d\n", static_cast<int>((extend.left + extend.right) / 2),
                static_cast<int>((extend.top + extend.bottom) / 2), static_cast<int>(troopCell.x),
                static_cast<int>(troopCell.y));
    std::fflush(stdout);
    if (scene == "property") {
        const POINT at = map->CellToClient(7, 11);
        RunTroopPropertyDialog(map->hwnd, doc, 0, 0, POINT{at.x + map->View().Cell(), at.y + map->View().Cell()});
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
