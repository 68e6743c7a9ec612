// The menu commands of the editor's frame and the rules that enable and check them.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindowFactory.h"
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor/mapview/QMRMECUnderlay.h"
#include "editor/scenario_dialogs/QMRMECScenarioCommands.h"
#include "editor/shell/QMRMECMapOpenDialog.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECListWindows.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "editor/shell/QMRMECMapCheckDialog.h"
#include "framework/swApplication.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "game/dialogs/QMRCAboutDialog.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/ScenarioFileFormat.h"
#include "resource.h"

namespace {

struct ModeCommand {
    int id;
    int mode;
};
const ModeCommand kModeCommands[] = {
    {IDM_ED_MODE_TERRAIN, kPlaceTerrain}, {IDM_ED_MODE_TROOP, kPlaceTroop},   {IDM_ED_MODE_REINFORCEMENT, kPlaceReinforcement},
    {IDM_ED_MODE_LABEL, kPlaceLabel},     {IDM_ED_MODE_BORDER, kPlaceBorderLine}, {IDM_ED_MODE_MINE, kPlaceMine},
    {IDM_ED_MODE_AREA, kPlaceArea},
};

int ModeOf(int id) {
    for (const ModeCommand& c : kModeCommands)
        if (c.id == id) return c.mode;
    return -1;
}

struct ValueCommand {
    int id;
    int value;
};
const ValueCommand kZoomCommands[] = {{IDM_ED_ZOOM_16, 0}, {IDM_ED_ZOOM_32, 1}, {IDM_ED_ZOOM_48, 2}};
const ValueCommand kDrawKindCommands[] = {{IDM_ED_DRAW_PEN, 0},  {IDM_ED_DRAW_LINE, 1}, {IDM_ED_DRAW_BOX, 2},
                                          {IDM_ED_DRAW_FILL, 5}, {IDM_ED_DRAW_COPY, 3}, {IDM_ED_DRAW_ERASE, 4}};
const ValueCommand kPenCommands[] = {{IDM_ED_PEN_SINGLE, 0}, {IDM_ED_PEN_MEGA, 1}};
const ValueCommand kTroopToolCommands[] = {{IDM_ED_TROOP_PLACE, 0}, {IDM_ED_TROOP_MOVE, 1}, {IDM_ED_TROOP_DELETE, 2}};
const ValueCommand kUnderlayCommands[] = {{IDM_ED_UNDERLAY_ONLY, 0}, {IDM_ED_MAP_ONLY, 1}, {IDM_ED_UNDERLAY_BLEND, 2}};
const ValueCommand kUnitIconCommands[] = {{IDM_ED_UNIT_ICON_UNIT, 1}, {IDM_ED_UNIT_ICON_TYPE, 0}};

template <size_t N>
const ValueCommand* Find(const ValueCommand (&table)[N], int id) {
    for (const ValueCommand& c : table)
        if (c.id == id) return &c;
    return nullptr;
}

// The commands this frame carries out itself (the others belong to the scenario commands,
// the lists and the floating windows).
const int kBuiltCommands[] = {
    IDM_ED_NEW, IDM_ED_OPEN, IDM_ED_SAVE_TEMP, IDM_ED_SAVE_TEMP_AS, IDM_ED_SAVE_MAP, IDM_ED_SAVE_SCENARIO,
    IDM_ED_MODE_SWITCH, IDM_ED_EXIT, IDM_ED_UNDO, IDM_ED_REDO, IDM_ED_MODE_TERRAIN, IDM_ED_MODE_TROOP,
    IDM_ED_MODE_REINFORCEMENT, IDM_ED_MODE_LABEL, IDM_ED_MODE_BORDER, IDM_ED_MODE_MINE, IDM_ED_MODE_AREA,
    IDM_ED_RENUMBER, IDM_ED_MAP_CHECK, IDM_ED_ZOOM_16, IDM_ED_ZOOM_32, IDM_ED_ZOOM_48, IDM_ED_HEX_FRAME,
    IDM_ED_SHOW_TROOPS, IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS, IDM_ED_SHOW_BORDER_LINES,
    IDM_ED_UNIT_ICON_UNIT, IDM_ED_UNIT_ICON_TYPE, IDM_ED_DRAW_PEN, IDM_ED_DRAW_LINE, IDM_ED_DRAW_BOX,
    IDM_ED_DRAW_FILL, IDM_ED_DRAW_COPY, IDM_ED_DRAW_ERASE, IDM_ED_PEN_SINGLE, IDM_ED_PEN_MEGA, IDM_ED_TROOP_PLACE,
    IDM_ED_TROOP_MOVE, IDM_ED_TROOP_DELETE, IDM_ED_UNDERLAY_ONLY, IDM_ED_MAP_ONLY, IDM_ED_UNDERLAY_BLEND,
    IDM_ED_HELP, IDM_ED_ABOUT, IDM_ED_IMPORT_LEGACY, IDM_ED_EXPORT_BITMAP,
    IDM_ED_UNDERLAY_OPEN, IDM_ED_UNDERLAY_PASTE, IDM_ED_UNDERLAY_MOVE, IDM_ED_RULE_LIST, IDM_ED_PRODUCT_EDIT,
    IDM_ED_PRODUCT_READ, IDM_ED_PRODUCT_WRITE, IDM_ED_CUSTOM_COLOURS,
};

}  // namespace

bool QMRMECMainWindow::IsBuiltCommand(int id) {
    if (IsScenarioCommand(id)) return true;
    if (QMRMECListWindows::Handles(id)) return true;  // editor lists
    if (QMRMECFloatingWindows::Handles(id)) return true;
    for (int built : kBuiltCommands)
        if (built == id) return true;
    return false;
}

bool QMRMECMainWindow::IsCommandEnabled(int id) const {
    if (!IsBuiltCommand(id)) return false;
    const bool free = IsFree();
    if (QMRMECListWindows::Handles(id)) return lists_->IsEnabled(id, free);  // editor lists
    if (QMRMECFloatingWindows::Handles(id)) return floating_->IsEnabled(id);
    const int mode = doc_.tool.placementMode;
    if (ModeOf(id) >= 0) return free;
    if (Find(kZoomCommands, id)) return IsLoaded();
    if (Find(kUnitIconCommands, id)) return true;
    if (const ValueCommand* c = Find(kDrawKindCommands, id)) {
        if (!(mode == kPlaceTerrain || mode == kPlaceBorderLine || mode == kPlaceArea)) return false;
        switch (c->value) {
        case 1: case 2: case 5: return mode != kPlaceArea;
        case 3: return mode == kPlaceTerrain;
        case 4: return mode != kPlaceBorderLine;
        default: return true;
        }
    }
    if (Find(kPenCommands, id)) {
        if (!(mode == kPlaceTerrain || mode == kPlaceBorderLine || mode == kPlaceArea)) return false;
        return (mode == kPlaceTerrain && doc_.tool.drawKind != 3) || mode == kPlaceBorderLine ||
               mode == kPlaceMine || mode == kPlaceArea;
    }
    if (Find(kTroopToolCommands, id))
        return !doc_.tool.troopPicked && (mode == kPlaceTroop || mode == kPlaceReinforcement);
    if (Find(kUnderlayCommands, id)) return mode == kPlaceTerrain;
    if (id == IDM_ED_ENDING_PREVIEW) return free && doc_.scenarioHeader.endingShown == 1;  // an ending to show
    if (IsScenarioCommand(id)) return free;  // the campaign editor waits for a route or a held troop too
    switch (id) {
    case IDM_ED_SAVE_TEMP:
        return free && doc_.changesSaved == 0 && FileExists(doc_.fileName.c_str()) && doc_.IsIntermediateFileName();
    case IDM_ED_UNDERLAY_PASTE: return free && ClipboardHasBitmap();
    case IDM_ED_UNDERLAY_MOVE: return free && HasUnderlay();
    case IDM_ED_UNDO: return free && doc_.CanUndo();
    case IDM_ED_REDO: return free && doc_.CanRedo();
    case IDM_ED_HEX_FRAME: case IDM_ED_SHOW_TROOPS: case IDM_ED_SHOW_LAND_LABELS:
    case IDM_ED_SHOW_VICTORY_LABELS: case IDM_ED_SHOW_BORDER_LINES:
        return IsLoaded();
    case IDM_ED_MODE_SWITCH: case IDM_ED_EXIT: case IDM_ED_HELP: case IDM_ED_ABOUT: case IDM_ED_CUSTOM_COLOURS:
        return true;
    // Only the normal mode's menu offers rule making and the user production types; their
    // sub-menu as a whole waits while something else is under way.
    case IDM_ED_PRODUCT_EDIT: case IDM_ED_PRODUCT_READ: case IDM_ED_PRODUCT_WRITE:
        return !doc_.Master().IsSimpleMode();
    case IDM_ED_RULE_LIST:
        return free && !doc_.Master().IsSimpleMode();
    default:
        return free;  // the file commands, renumbering, the map check
    }
}

bool QMRMECMainWindow::IsCommandChecked(int id) const {
    if (QMRMECListWindows::Handles(id)) return lists_->IsChecked(id);  // editor lists
    if (QMRMECFloatingWindows::Handles(id)) return floating_->IsChecked(id);
    const int mode = ModeOf(id);
    if (mode >= 0) return IsFree() && doc_.tool.placementMode == mode;
    if (const ValueCommand* c = Find(kZoomCommands, id)) return IsLoaded() && doc_.zoom == c->value;
    if (const ValueCommand* c = Find(kDrawKindCommands, id)) return doc_.tool.drawKind == c->value;
    if (const ValueCommand* c = Find(kPenCommands, id)) return doc_.penSize == c->value;
    if (const ValueCommand* c = Find(kTroopToolCommands, id)) return doc_.tool.troopTool == c->value;
    if (const ValueCommand* c = Find(kUnderlayCommands, id)) return doc_.underlayMode == c->value;
    if (const ValueCommand* c = Find(kUnitIconCommands, id)) return doc_.showUnitIcon == c->value;
    switch (id) {
    case IDM_ED_HEX_FRAME: return IsLoaded() && doc_.showHexFrame;
    case IDM_ED_SHOW_TROOPS: return IsLoaded() && doc_.showTroops;
    case IDM_ED_SHOW_LAND_LABELS: return IsLoaded() && doc_.showTerrainLabels;
    case IDM_ED_SHOW_VICTORY_LABELS: return IsLoaded() && doc_.showVictoryLabels;
    case IDM_ED_SHOW_BORDER_LINES: return IsLoaded() && doc_.showBorderLines;
    default: return false;
    }
}

int QMRMECMainWindow::OnCommand(swCMessage&, int id, int) {
    if (!IsBuiltCommand(id)) return 0;
    if (!IsCommandEnabled(id)) return 1;  // greyed: a key or a late message does nothing
    if (QMRMECListWindows::Handles(id)) {  // editor lists
        lists_->Run(id);
        lists_->MirrorCommand(id);  // the tool window's button
        return 1;
    }
    if (QMRMECFloatingWindows::Handles(id)) {
        floating_->Run(id);
        return 1;
    }
    if (ModeOf(id) >= 0) {
        SetPlacementMode(ModeOf(id));
        return 1;
    }
    if (const ValueCommand* c = Find(kZoomCommands, id)) {
        SetZoom(c->value);
        return 1;
    }
    if (const ValueCommand* c = Find(kUnitIconCommands, id)) {
        SetUnitIconStyle(c->value);
        return 1;
    }
    // The tool window's buttons show the same settings: each change tells it which to re-read.
    if (const ValueCommand* c = Find(kDrawKindCommands, id)) {
        doc_.tool.drawKind = c->value;
        floating_->PostToTool(QMRMECToolWindow::ToolMsgDrawKind);
        return 1;
    }
    if (const ValueCommand* c = Find(kPenCommands, id)) {
        doc_.penSize = c->value;
        floating_->PostToTool(QMRMECToolWindow::ToolMsgBrush);
        return 1;
    }
    if (const ValueCommand* c = Find(kTroopToolCommands, id)) {
        doc_.tool.troopTool = c->value;
        if (c->value != 1) CancelEditorMapTroopPick(mapWindow_);  // only the move tool keeps a pick
        floating_->PostToTool(QMRMECToolWindow::ToolMsgTroopTool);
        return 1;
    }
    if (const ValueCommand* c = Find(kUnderlayCommands, id)) {
        doc_.underlayMode = c->value;
        RedrawMap();
        floating_->PostToTool(QMRMECToolWindow::ToolMsgUnderlay);
        return 1;
    }
    if (IsScenarioCommand(id)) {
        // The campaign editor asks for its maps with the editor's map-open dialog.
        const bool simple = doc_.Master().IsSimpleMode();
        auto askMapFile = [simple](swCWindow* owner) {
            QMRMECMapOpenDialog dialog(owner, simple, 0, true, MapFileKindScenario);
            if (!dialog.ShowModal() || dialog.result != 1) return std::string();
            return dialog.SelectedPath();
        };
        if (RunScenarioCommand(this, doc_, id, askMapFile)) {
            // The underlay picture traced the map as it was: its size or its sides changed.
            if (id == IDM_ED_MAP_SIZE) StartEditorMapAfresh(mapWindow_);
            if (id == IDM_ED_SIDE_COLOUR_SWAP) ClearEditorMapUnderlay(mapWindow_);
            RefreshAfterDocumentChange();
        }
        return 1;
    }
    switch (id) {
    case IDM_ED_NEW: NewMap(); break;
    case IDM_ED_OPEN: OpenMap(); break;
    case IDM_ED_IMPORT_LEGACY: ImportLegacy(); break;
    case IDM_ED_EXPORT_BITMAP: ExportBitmap(); break;
    case IDM_ED_UNDERLAY_OPEN: OpenEbauche(); break;
    case IDM_ED_UNDERLAY_PASTE: PasteEbauche(); break;
    case IDM_ED_UNDERLAY_MOVE: MoveEbauche(); break;
    case IDM_ED_SAVE_TEMP: SaveIntermediate(); break;
    case IDM_ED_SAVE_TEMP_AS: SaveIntermediateAs(); break;
    case IDM_ED_SAVE_MAP: SaveAsScenario(0); break;
    case IDM_ED_SAVE_SCENARIO: SaveAsScenario(1); break;
    case IDM_ED_MODE_SWITCH: SwitchMode(); break;
    case IDM_ED_EXIT: Exit(); break;
    case IDM_ED_UNDO: Undo(false); break;
    case IDM_ED_REDO: Undo(true); break;
    case IDM_ED_RENUMBER: {
        HCURSOR previous = theApp.cursor;
        theApp.SetWaitCursor();
        doc_.RenumberTroops();
        theApp.SetCursor(previous);
        if (!previous) ::SetCursor(LoadCursor(nullptr, IDC_ARROW));  // windows show their own again
        RedrawMap();
        break;
    }
    case IDM_ED_MAP_CHECK: ShowMapCheckFindings(); break;
    case IDM_ED_HEX_FRAME: FlipDisplay(doc_.showHexFrame, QMRMECToolWindow::ToolMsgHexFrame); break;
    case IDM_ED_SHOW_TROOPS: FlipDisplay(doc_.showTroops, QMRMECToolWindow::ToolMsgTroopsShown); break;
    case IDM_ED_SHOW_LAND_LABELS:
        FlipDisplay(doc_.showTerrainLabels, QMRMECToolWindow::ToolMsgTerrainLabelsShown);
        break;
    case IDM_ED_SHOW_VICTORY_LABELS:
        FlipDisplay(doc_.showVictoryLabels, QMRMECToolWindow::ToolMsgVictoryLabelsShown);
        break;
    case IDM_ED_SHOW_BORDER_LINES:
        FlipDisplay(doc_.showBorderLines, QMRMECToolWindow::ToolMsgBorderLinesShown);
        break;
    case IDM_ED_HELP: OpenHelp(); break;
    case IDM_ED_RULE_LIST: OpenRuleList(); break;
    case IDM_ED_PRODUCT_EDIT: case IDM_ED_PRODUCT_READ: case IDM_ED_PRODUCT_WRITE: OpenProductTypes(id); break;
    case IDM_ED_CUSTOM_COLOURS: CustomizeColours(); break;
    case IDM_ED_ABOUT: {
        QMRCAboutDialog dialog(this, IDD_EDITOR_ABOUT, IDI_EDITOR);
        dialog.ShowModal();
        break;
    }
    default: break;
    }
    return 1;
}

void QMRMECMainWindow::Undo(bool redo) {
    if (doc_.tool.troopPicked) return;
    if (redo)
        doc_.Redo();
    else
        doc_.Undo();
    doc_.changesSaved = 0;
    RedrawMap();
}

void QMRMECMainWindow::SetPlacementMode(int mode) {
    if (mode == kPlaceReinforcement && doc_.mapHeader.turnLimit == 1) {
        swMessageBox(hwnd, "ターン制限が１になっています。\n増援部隊は配置できません。", "注意", MB_OK | MB_ICONWARNING);
        return;
    }
    doc_.SetPlacementMode(mode);
    ShowWindowsForMode();
    floating_->PostToTool(QMRMECToolWindow::ToolMsgPlacementMode);
    floating_->PostToTool(QMRMECToolWindow::ToolMsgDrawKind);
    RedrawMap();
}

void QMRMECMainWindow::SetZoom(int zoom) {
    if (zoom == doc_.zoom) return;
    doc_.zoom = static_cast<uint8_t>(zoom);
    ReloadEditorMapPictures(mapWindow_);  // the tile sets of the new cell size
    RedrawMap();
    floating_->ViewMoved();  // the overview's frame of the shown part
    if (HWND tool = floating_->Window(QMRMECFloatingWindows::Tool))
        PostMessageA(tool, QMRMECToolWindow::ToolMsgSwitches, 0, 0);
}

void QMRMECMainWindow::FlipDisplay(unsigned char& flag, UINT toolMessage) {
    flag = flag ? 0 : 1;
    RedrawMap();
    floating_->PostToTool(toolMessage);
}

void QMRMECMainWindow::SetUnitIconStyle(int style) {
    if (style == doc_.showUnitIcon) return;
    doc_.showUnitIcon = static_cast<uint8_t>(style);
    ReloadEditorMapPictures(mapWindow_);  // unit pictures or weapon-type symbols
    RedrawMap();
    floating_->PostToTool(QMRMECToolWindow::ToolMsgTroopSelection);  // its troop preview too
}

void QMRMECMainWindow::ShowMapCheckFindings() {
    QMRMECMapCheckDialog dialog(this, doc_);
    dialog.ShowModal();
}

void QMRMECMainWindow::OpenHelp() {
    std::string path;
    QMRCGameState::MakeDataPath(path, "help\\index.html", DataKindRoot);
    ShellExecuteA(hwnd, nullptr, path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
