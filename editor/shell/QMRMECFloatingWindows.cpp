#include "editor/shell/QMRMECFloatingWindows.h"

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECBorderMinePalettes.h"
#include "editor/mapview/QMRMECBuildCountWindow.h"
#include "editor/mapview/QMRMECHqWindow.h"
#include "editor/mapview/QMRMECLandPalette.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor/mapview/QMRMECTroopPalette.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "framework/swSettings.h"
#include "resource.h"

namespace {
using F = QMRMECFloatingWindows;

// Each window: its settings key, its menu command, the frame messages that open and close
// it, the tool window's button for it and the message that makes the tool window re-read it.
struct FloatingEntry {
    F::Kind kind;
    const char* key;
    int command;
    UINT show, hide;
    int button;
    UINT mirror;
};
const FloatingEntry kEntries[] = {
    {F::Tool, "ShowToolWin", IDM_ED_TOOL_WINDOW, 0, 1139, 0, 0},
    {F::Hq, "ShowHq", IDM_ED_HQ_WINDOW, 1134, 1135, 1000, 1129},
    {F::BuildCount, "ShowBuildCnt", IDM_ED_BUILD_COUNT, 1136, 1137, 1005, 1131},
    {F::LandPalette, "ShowLandPaletteWin", IDM_ED_LAND_PALETTE, 1140, 1141, 1001, 1134},
    {F::TroopPalette, "ShowTroopPaletteWin", IDM_ED_TROOP_PALETTE, 1142, 1143, 1002, 1135},
    {F::BorderPalette, "ShowBorderLinePaletteWin", IDM_ED_BORDER_PALETTE, 1169, 1170, 1003, 1157},
    {F::MinePalette, "ShowMinePaletteWin", IDM_ED_MINE_PALETTE, 1171, 1172, 1004, 1158},
};
// The windows opened at start-up when they were open at the last end, in this order.
const F::Kind kStartOrder[] = {F::Hq, F::LandPalette, F::TroopPalette, F::BorderPalette, F::MinePalette, F::Tool};

const FloatingEntry& EntryOf(F::Kind kind) {
    for (const FloatingEntry& e : kEntries)
        if (e.kind == kind) return e;
    return kEntries[0];
}
const FloatingEntry* EntryOfCommand(int id) {
    for (const FloatingEntry& e : kEntries)
        if (e.command == id) return &e;
    return nullptr;
}
bool IsPalette(F::Kind kind) {
    return kind == F::TroopPalette || kind == F::BorderPalette || kind == F::MinePalette;
}
// Tool window messages that refresh its selection preview.
const UINT kToolLandSelection = 1138, kToolCursorCell = 1139, kToolTroopSelection = 1144;
// Overview messages.
const UINT kHqRedrawAll = 1129, kHqRedrawCell = 1130, kHqViewMoved = 1131, kHqNewMap = 1132;
const UINT kBuildCountRecount = 1129, kBuildCountRemoved = 1130, kBuildCountAdded = 1131;
const UINT kLandPaletteRefresh = 1129, kTroopPaletteRefresh = 1130;
}  // namespace

QMRMECFloatingWindows::QMRMECFloatingWindows(QMRMECMainWindow& frame, QMRMECDocument& doc) : frame_(frame), doc_(doc) {
    // Every building a tool places or removes reaches the build-count window one by one, so its
    // figures stay current without a recount.
    doc_.onBuildingChanged = [this](int land, int owner, bool added) {
        Post(BuildCount, added ? kBuildCountAdded : kBuildCountRemoved, static_cast<WPARAM>(land), owner);
    };
    // A reinforcement turn set anywhere: the frame shows that turn's troops and tells the
    // windows that did not set it.
    doc_.onReinforcementTurnSet = [this](QMRMECDocument::ReinforcementTurnSetter setter) {
        if (frame_.hwnd) PostMessageA(frame_.hwnd, QMRMECMainMsg::TroopsEdited, setter, 0);
    };
}

QMRMECFloatingWindows::~QMRMECFloatingWindows() {
    doc_.onBuildingChanged = nullptr;
    doc_.onReinforcementTurnSet = nullptr;
}

HWND QMRMECFloatingWindows::Window(Kind kind) const {
    HWND w = windows_[kind];
    return w && IsWindow(w) ? w : nullptr;
}

void QMRMECFloatingWindows::Post(Kind kind, UINT message, WPARAM wParam, LPARAM lParam) const {
    if (HWND w = Window(kind)) PostMessageA(w, message, wParam, lParam);
}

void QMRMECFloatingWindows::AttachMap(HWND mapWindow) {
    map_ = mapWindow;
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(mapWindow));
    if (!map) return;
    QMRMECMapWindowListener& l = map->Listener();
    l.viewMoved = [this] { Post(Hq, kHqViewMoved); };
    l.cellDrawn = [this](int col, int row) { Post(Hq, kHqRedrawCell, col, row); };
    l.allCellsDrawn = [this] { Post(Hq, kHqRedrawAll); };
    l.cursorCell = [this](int col, int row) { Post(Tool, kToolCursorCell, col, row); };
    l.buildingsRecount = [this] { Post(BuildCount, kBuildCountRecount); };
    l.enablePalettes = [this](bool on) {
        for (Kind kind : {LandPalette, TroopPalette, BorderPalette, MinePalette})
            if (HWND palette = Window(kind)) EnableWindow(palette, on ? TRUE : FALSE);
    };
    l.toolStateChanged = [this] {
        Post(Tool, kToolLandSelection);
        Post(Tool, kToolTroopSelection);
        Post(Tool, 1140);  // draw kinds
        Post(Tool, 1155);  // troop tools
        Post(LandPalette, kLandPaletteRefresh);
    };
    if (HWND tool = Window(Tool))
        if (auto* t = dynamic_cast<QMRMECToolWindow*>(swCWindow::FromHandle(tool))) t->SetMapWindow(map_);
}

void QMRMECFloatingWindows::OpenRemembered() {
    for (Kind kind : kStartOrder)
        if (swCSettings(EntryOf(kind).key).ReadBool(false)) Show(kind, !IsPalette(kind));
}

void QMRMECFloatingWindows::Show(Kind kind, bool visible) {
    if (HWND existing = Window(kind)) {
        if (visible) {
            ShowWindow(existing, SW_SHOWNOACTIVATE);
            SetForegroundWindow(existing);
        }
        return;
    }
    swCSettings(EntryOf(kind).key).WriteBool(true);
    HWND owner = frame_.hwnd;
    swCWindow* made = nullptr;
    switch (kind) {
        case Tool: {
            auto* tool = new QMRMECToolWindow(owner, doc_);
            tool->SetMapWindow(map_);
            tool->windowOpen = [this](int button) {
                for (const FloatingEntry& e : kEntries)
                    if (e.button == button && e.button != 0) return IsOpen(e.kind);
                return otherWindowOpen && otherWindowOpen(button);
            };
            tool->RefreshWindowButtons();
            made = tool;
            break;
        }
        case Hq:
            made = new QMRMECHqWindow(owner, map_, doc_, frame_.Remembered().miniatureStyle);
            break;
        case BuildCount:
            made = new QMRMECBuildCountWindow(owner, doc_);
            break;
        case LandPalette: {
            auto* palette = new QMRMECLandPaletteWindow(owner, doc_);
            palette->selectionChanged = [this] {
                Post(Tool, kToolLandSelection);
                Post(Tool, 1140);
            };
            made = palette;
            break;
        }
        case TroopPalette: {
            auto* palette = new QMRMECTroopPaletteWindow(owner, doc_);
            palette->selectionChanged = [this] {
                Post(Tool, kToolTroopSelection);
                Post(Tool, 1155);
            };
            made = palette;
            break;
        }
        case BorderPalette:
            made = new QMRMECBorderLinePaletteWindow(owner, doc_);
            break;
        case MinePalette:
            made = new QMRMECMinePaletteWindow(owner, doc_);
            break;
        default:
            return;
    }
    if (!made || !made->hwnd) return;  // a window that could not be made deletes itself with nothing
    windows_[kind] = made->hwnd;
    if (IsPalette(kind)) {
        ShowWindow(made->hwnd, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
        SetWindowPos(made->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        UpdateWindow(made->hwnd);
    }
}

void QMRMECFloatingWindows::Hide(Kind kind) {
    HWND w = Window(kind);
    windows_[kind] = nullptr;
    if (!w) return;
    swCSettings(EntryOf(kind).key).WriteBool(false);
    DestroyWindow(w);
}

void QMRMECFloatingWindows::Mirror(Kind kind) {
    const FloatingEntry& e = EntryOf(kind);
    if (e.mirror) Post(Tool, e.mirror);
}

bool QMRMECFloatingWindows::Handles(int id) { return EntryOfCommand(id) != nullptr; }

bool QMRMECFloatingWindows::IsEnabled(int id) const {
    const int mode = doc_.tool.placementMode;
    switch (id) {
        case IDM_ED_LAND_PALETTE: return mode == kPlaceTerrain;
        case IDM_ED_TROOP_PALETTE: return mode == kPlaceTroop || mode == kPlaceReinforcement;
        case IDM_ED_BORDER_PALETTE: return mode == kPlaceBorderLine;
        case IDM_ED_MINE_PALETTE: return mode == kPlaceMine;
        default: return Handles(id);
    }
}

bool QMRMECFloatingWindows::IsChecked(int id) const {
    const FloatingEntry* e = EntryOfCommand(id);
    return e && IsOpen(e->kind);
}

void QMRMECFloatingWindows::Run(int id) {
    const FloatingEntry* e = EntryOfCommand(id);
    if (!e) return;
    if (IsOpen(e->kind))
        Hide(e->kind);
    else
        Show(e->kind, true);
    Mirror(e->kind);
}

bool QMRMECFloatingWindows::OnFrameMessage(UINT message, WPARAM wParam) {
    for (const FloatingEntry& e : kEntries) {
        if (e.show && message == e.show) {
            Show(e.kind, true);
            return true;
        }
        if (message == e.hide) {
            Hide(e.kind);
            // The two map-tool palettes mirror on any non-zero flag, the others on exactly 1.
            const bool mirror = e.kind == BorderPalette || e.kind == MinePalette ? wParam != 0 : wParam == 1;
            if (mirror) Mirror(e.kind);
            return true;
        }
    }
    return false;
}

void QMRMECFloatingWindows::ShowPalettesForMode() {
    const int mode = doc_.tool.placementMode;
    const bool troops = mode == kPlaceTroop || mode == kPlaceReinforcement;
    const struct {
        Kind kind;
        bool shown;
    } palettes[] = {
        {LandPalette, mode == kPlaceTerrain},
        {TroopPalette, troops},
        {BorderPalette, mode == kPlaceBorderLine},
        {MinePalette, mode == kPlaceMine},
    };
    for (const auto& p : palettes)
        if (HWND w = Window(p.kind)) ShowWindow(w, p.shown ? SW_SHOWNOACTIVATE : SW_HIDE);
    Post(TroopPalette, kTroopPaletteRefresh);
}

void QMRMECFloatingWindows::DocumentReplaced() {
    if (HWND hq = Window(Hq)) {
        auto* overview = dynamic_cast<QMRMECHqWindow*>(swCWindow::FromHandle(hq));
        const bool sameSize = overview && overview->Geometry().columns == doc_.Width() &&
                              overview->Geometry().rows == doc_.Height();
        PostMessageA(hq, sameSize ? kHqRedrawAll : kHqNewMap, 0, 0);
    }
    Post(BuildCount, kBuildCountRecount);
    Post(LandPalette, kLandPaletteRefresh);
    Post(Tool, kToolLandSelection);
    Post(Tool, kToolTroopSelection);
    Post(Tool, 1143);  // placement mode
}

void QMRMECFloatingWindows::DocumentOpened() { Post(TroopPalette, kTroopPaletteTakeSide); }

void QMRMECFloatingWindows::ViewMoved() { Post(Hq, kHqViewMoved); }
