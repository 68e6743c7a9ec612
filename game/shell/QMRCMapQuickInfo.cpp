// The quick information of the hex under the resting mouse: after the hover time the troops
// the viewer sees there (a line each) and the land with its flags, drawn on the game
// folder's picture in a small child window beside the hex. Moving on to another hex,
// scrolling, zooming, a click or a question drops it; the pointer leaving the map does not.
#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/swApplication.h"
#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "framework/swRegion.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/gamestate/QMRCQuickInfoMode.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const UINT_PTR kHoverTimer = MapTimerHover;
const int kTextFont = 6;  // the 12-pixel normal font
const int kPopupWidth = 226, kPopupHeight = 118;
const char* const kQuickClass = "QMRC_QUICKINFO_CNAME";

LRESULT CALLBACK QuickInfoProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_NCHITTEST:
            return HTTRANSPARENT;  // the map under it keeps the mouse
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            HBITMAP picture = reinterpret_cast<HBITMAP>(GetWindowLongPtrA(window, GWLP_USERDATA));
            if (picture) {
                HDC memory = CreateCompatibleDC(dc);
                HGDIOBJ old = SelectObject(memory, picture);
                RECT client;
                GetClientRect(window, &client);
                BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
                SelectObject(memory, old);
                DeleteDC(memory);
            }
            EndPaint(window, &paint);
            return 0;
        }
        default:
            return DefWindowProcA(window, msg, wParam, lParam);
    }
}

void Text(HDC dc, const std::string& text, RECT box, COLORREF colour) {
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), -1, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

std::string Name(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

bool QMRCMapWindow::IsQuickInfoHex(int column, int row) const {
    if (!state_.mapContents.planes.IsOnMap(column, row)) return false;
    const QMRCQuickInfoMode mode = GetQuickInfoMode(state_.options);
    if (mode == QuickInfoNone) return false;
    if (mode == QuickInfoTroops) return !SeenTroopsOnHex(column, row).empty();
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
    return cell && (cell->landType != 0 || cell->HasRiver());
}

std::vector<HexStackEntry> QMRCMapWindow::SeenTroopsOnHex(int column, int row) const {
    std::vector<HexStackEntry> seen, troops;
    const int viewer = state_.Board().GetViewingCountry();
    if (viewer < 0 || viewer >= CountryCount) return seen;
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Context().occupancy.ListHexTroops(column, row, troops); });
    for (const HexStackEntry& e : troops)
        if (board_.IsTroopSeen(e.code, e.index, column, row)) seen.push_back(e);
    return seen;
}

bool QMRCMapWindow::IsQuickInfoNameMarked(int code, int index) const {
    QMRCGameCommands& commands = starter_.Host().Commands();
    const TroopRecord* troop = state_.GetTroop(code, index);
    if (!troop || code != starter_.Host().Turn().currentCountry) return false;
    if (troop->autoMove) return true;
    // While the user picks the troops of an auto-move order, those picked so far.
    return commands.State().autoMoveSelectionMode && !autoMoveRoute_ && commands.Selection().IsTroopInSelection(index);
}

void QMRCMapWindow::OnHover(int x, int y) {
    if (!IsUsersTurn()) return;
    int column, row;
    view_.Geometry().PointToHex(x, y, column, row);
    if (column == hoverColumn_ && row == hoverRow_) return;
    KillTimer(hwnd, kHoverTimer);
    if (IsQuickInfoHex(column, row)) {
        const POINT cell = view_.Geometry().HexToPoint(column, row);
        const int c = view_.Cell(), width = view_.Geometry().clientWidth, height = view_.Geometry().clientHeight;
        int px = (cell.x > 0 ? cell.x : 0) + c + 4, py = cell.y > 0 ? cell.y : 0;
        bool below = false;
        if (px + kPopupWidth > width) {
            px = cell.x - 230;
            if (px < 0) px = 0, py = cell.y + c, below = true;
        }
        bool placed = true;
        if (py + kPopupHeight > height) {
            if (below) {
                py = cell.y - kPopupHeight;
                placed = py >= 0;  // no room above either: nothing new is shown
            } else {
                py = height - kPopupHeight;
            }
        }
        if (placed) {
            HideQuickInfo(false);
            quickX_ = px, quickY_ = py;
            SetTimer(hwnd, kHoverTimer, static_cast<UINT>(std::max(1, state_.options.showTimeQuickInfo) * 10), nullptr);
        }
    } else {
        HideQuickInfo(false);
    }
    hoverColumn_ = column, hoverRow_ = row;
}

void QMRCMapWindow::OnHoverTimer() {
    KillTimer(hwnd, kHoverTimer);
    if (state_.gameRunning && IsWaitingForUser() && IsUsersTurn() && state_.inputAllowed &&
        IsQuickInfoHex(hoverColumn_, hoverRow_) && IsPointerOnMap())
        ShowQuickInfo(hoverColumn_, hoverRow_);
}

bool QMRCMapWindow::IsPointerOnMap() const {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return false;
    const HWND under = WindowFromPoint(cursor);
    return under == hwnd || (quickWindow_ && under == quickWindow_);
}

void QMRCMapWindow::ShowQuickInfo(int column, int row) {
    QMRCQuickInfoMode mode = GetQuickInfoMode(state_.options);
    if (mode == QuickInfoNone) {
        HideQuickInfo(true);
        return;
    }
    const std::vector<HexStackEntry> troops = SeenTroopsOnHex(column, row);
    if (mode == QuickInfoBoth && troops.empty()) mode = QuickInfoLand;
    const char* file = mode == QuickInfoTroops ? "quicktroop.bmp" : mode == QuickInfoLand ? "quickland.bmp" : "quicktroopland.bmp";
    const int landTop = mode == QuickInfoLand ? 4 : 112;
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    swCBitmap background;
    try {
        background.LoadFile(path.c_str(), 0);
    } catch (const swCError&) {  // no picture, no quick information; the map goes on
        return;
    }
    const SIZE size = background.GetSize();
    HDC screen = GetDC(hwnd);
    HBITMAP picture = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HDC dc = CreateCompatibleDC(screen);
    HDC source = CreateCompatibleDC(screen);
    HGDIOBJ oldPicture = SelectObject(dc, picture);
    HGDIOBJ oldSource = SelectObject(source, background.Handle());
    BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, oldSource);
    DeleteDC(source);
    ReleaseDC(hwnd, screen);
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kTextFont);
    SetBkMode(dc, TRANSPARENT);
    if (mode != QuickInfoLand) {
        for (const HexStackEntry& e : troops) {
            const TroopRecord* troop = state_.GetTroop(e.code, e.index);
            const WeaponRecord* weapon = troop ? state_.FindWeapon(troop->weaponId) : nullptr;
            if (!troop || !weapon) continue;
            // One line per stack slot: the troop's layer is its slot either way.
            const int line = weapon->GetAltitude();
            const int top = 18 * (line < 0 ? 0 : line > 5 ? 5 : line);
            // The class icon in the owner's row of the sheet (row 0 for the civilians).
            const int owner = e.code >= 100 ? e.code - 100 : e.code;
            if (const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get()) {
                HDC sheet = CreateCompatibleDC(dc);
                HGDIOBJ old = SelectObject(sheet, icons->Handle());
                const int iconRow = owner >= CountryCount ? 0 : owner + 1;
                GdiTransparentBlt(dc, 13, top + 4, 16, 16, sheet, 16 * weapon->GetClassIconIndex(state_), 16 * iconRow, 16,
                                  16, RGB(255, 0, 255));
                SelectObject(sheet, old);
                DeleteDC(sheet);
            }
            Text(dc, Name(troop->name, sizeof troop->name), RECT{30, top + 8, 222, top + 20},
                 IsQuickInfoNameMarked(e.code, e.index) ? RGB(0, 255, 0) : RGB(255, 255, 255));
        }
    }
    if (mode != QuickInfoTroops) {
        const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
        const BuildingRecord* building = state_.mapContents.GetHexBuilding(column, row);
        const LandRecord* land = cell ? state_.FindLand(building ? building->landType : cell->landType) : nullptr;
        std::string name = land ? Name(land->name, sizeof land->name) : std::string();
        if (building && building->owner >= 1 && building->owner <= CountryCount) {
            char owner[8];
            std::snprintf(owner, sizeof owner, "(%c)", GetSideColorName(building->owner - 1)[0]);
            name += owner;
        } else if (!building && cell && cell->HasRoad()) {
            name += "（道路）";
        }
        if (cell) {
            const int shownLand = building ? building->landType : cell->landType;
            const int ownerRow = building && building->owner <= CountryCount ? building->owner : 0;
            QMRCGamePictures::Current()->DrawLandIcon(dc, 4, landTop, shownLand, ownerRow, view_.Settings().hexFrame, 16);
        }
        Text(dc, name, RECT{22, landTop + 4, 118, landTop + 16}, RGB(255, 255, 255));
        const QuickLandingMarks marks = QuickLandingMarksAt(column, row);
        const int x[] = {34, 104, 194};
        for (int i = 0; i < 3; ++i) Text(dc, marks.text[i], RECT{x[i], landTop + 21, x[i] + 12, landTop + 33}, RGB(255, 255, 255));
    }
    if (oldFont) SelectObject(dc, oldFont);
    SelectObject(dc, oldPicture);
    DeleteDC(dc);

    if (!quickWindow_) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = QuickInfoProc;
        windowClass.hInstance = theApp.instance;
        windowClass.lpszClassName = kQuickClass;
        RegisterClassA(&windowClass);  // fails harmlessly once the class exists
        quickWindow_ = CreateWindowExA(0, kQuickClass, "", WS_CHILD, 0, 0, 0, 0, hwnd, nullptr, theApp.instance, nullptr);
    }
    if (!quickWindow_) {
        DeleteObject(picture);
        return;
    }
    if (quickPicture_) DeleteObject(quickPicture_);
    quickPicture_ = picture;
    SetWindowLongPtrA(quickWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture));
    // The picture of troops and land is taller than the placement allows for: the whole
    // popup stays inside the map, clear of the scroll bars.
    RECT client;
    GetClientRect(hwnd, &client);
    quickX_ = std::max(0, std::min<int>(quickX_, client.right - size.cx));
    quickY_ = std::max(0, std::min<int>(quickY_, client.bottom - size.cy));
    SetWindowPos(quickWindow_, HWND_TOP, quickX_, quickY_, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // The picture's magenta corners are see-through: the map shows there.
    if (HRGN shape = swRegionWithoutColour(background.Handle(), RGB(255, 0, 255)))
        if (!SetWindowRgn(quickWindow_, shape, FALSE)) DeleteObject(shape);
    InvalidateRect(quickWindow_, nullptr, FALSE);
    quickShown_ = true;
}

void QMRCMapWindow::HideQuickInfo(bool noRedraw) {
    (void)noRedraw;  // the map under the child window was never drawn over
    if (!quickShown_) return;
    quickShown_ = false;
    if (quickWindow_) ShowWindow(quickWindow_, SW_HIDE);
}

void QMRCMapWindow::DropQuickInfo() {
    KillTimer(hwnd, kHoverTimer);
    HideQuickInfo(true);
    hoverColumn_ = hoverRow_ = -1;
}

void QMRCMapWindow::DestroyQuickInfo() {
    KillTimer(hwnd, kHoverTimer);
    if (quickWindow_) DestroyWindow(quickWindow_);
    quickWindow_ = nullptr;
    if (quickPicture_) DeleteObject(quickPicture_);
    quickPicture_ = nullptr;
    quickShown_ = false;
}

QuickLandingMarks QMRCMapWindow::QuickLandingMarksAt(int column, int row) const {
    QuickLandingMarks marks;
    bool drop = false, class2 = false, class1 = false;  // no rules in play: no hex is open
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) {
        const QMRCHexOccupancy& hexes = rules.Context().occupancy;
        drop = hexes.HexHasLandFlag10(column, row);
        class2 = hexes.IsLandingHexForClass2(column, row, -1);
        class1 = hexes.IsLandingHexForClass1(column, row, -1);
    });
    marks.text[0] = drop ? "○" : "×";
    const BuildingRecord* building = const_cast<QMRCMapContents&>(state_.mapContents).GetHexBuilding(column, row);
    // On a building it depends on who holds it: anyone's with the rule, else an ally's.
    const char* const open = !building ? "○" : state_.GetRuleOption(RuleSwitchId::CarryAtAnyBuilding) ? "全" : "味";
    marks.text[1] = class2 ? open : "×";
    marks.text[2] = class1 ? open : "×";
    return marks;
}
