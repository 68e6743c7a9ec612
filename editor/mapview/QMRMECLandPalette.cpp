#include "editor/mapview/QMRMECLandPalette.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "framework/swApplication.h"
#include "framework/swDC.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/CountryRecord.h"
#include "game/pictures/EmptyHexPicture.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kBridgeLand = 49;
const int kTemporaryBridgeLand = 53;
const int kClientWidth = 372, kClientHeight = 226;
const int kTabId = 1000;

bool InGroupA(int kind) {
    return (kind >= LandKindCapital && kind <= LandKindBase) || kind == LandKindMissileBase;
}
bool InGroupB(int kind) {
    return kind == LandKindOilField || kind == LandKindNuclearPlant || (kind >= LandKindWeaponsFactory && kind <= LandKindFortress);
}
bool IsBasic(int kind) {
    return kind == LandKindBasic || (kind >= LandKindSnowfield && kind <= LandKindWasteland);
}
}  // namespace

void QMRMECLandPaletteGrid::Rebuild(int tab) {
    tab_ = std::max(0, std::min(tab, kTabs - 1));
    std::memset(items_, 0, sizeof items_);
    const QMRCGameState& master = doc_.Master();
    std::vector<int> order;
    for (int i = 0; i < master.GetLandCount(); ++i) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return master.lands[a].order < master.lands[b].order; });
    auto put = [&](int column, int row, int land, int owner, int image, bool destroyed) {
        if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return;
        QMRMECLandItem& item = items_[row][column];
        item.used = 1;
        item.owner = static_cast<int16_t>(owner);
        item.land = static_cast<int16_t>(land);
        item.image = static_cast<int16_t>(image);
        item.destroyed = destroyed ? 1 : 0;
    };
    const bool destroyed = tab_ >= 6;
    int n = 0;
    switch (tab_) {
        case 0:
            for (int land : order)
                if (IsBasic(master.lands[land].kind)) put(n % 12, n / 12, land, 0, master.lands[land].image, false), ++n;
            break;
        case 1:
        case 2:
        case 6:
        case 7: {
            const bool groupA = tab_ == 1 || tab_ == 6;
            for (int land : order) {
                const LandRecord& l = master.lands[land];
                if (!(groupA ? InGroupA(l.kind) : InGroupB(l.kind))) continue;
                const bool capital = l.kind == LandKindCapital;
                const int span = l.kind == LandKindPort ? 4 : 1;
                if (!(capital && destroyed))
                    for (int k = 0; k < span; ++k)
                        for (int owner = capital ? 1 : 0; owner <= 8; ++owner)
                            put(n + k, owner, land, owner, l.image + k, destroyed);
                n += span;
            }
            break;
        }
        case 3:
        case 8:
            for (int c = 0; c < 9; ++c)
                for (int owner = 0; owner <= 8; ++owner) put(c, owner, kBridgeLand, owner, c, destroyed);
            break;
        case 4:
            for (int c = 0; c < 9; ++c) put(c, 0, kTemporaryBridgeLand, 0, c, false);
            break;
        case 5:
            for (int land : order) {
                const int kind = master.lands[land].kind;
                const int column = kind == LandKindRoad ? 0 : kind == LandKindRiver ? 1 : kind == LandKindDeepRiver ? 2
                                                                   : kind == LandKindFrozenRiver ? 3 : -1;
                if (column >= 0) put(column, 0, land, 0, master.lands[land].image, false);
            }
            break;
        default:
            break;
    }
}

std::string QMRMECLandPaletteGrid::ToolText(int column, int row) const {
    const QMRMECLandItem& item = items_[row][column];
    if (!item.used) return std::string();
    const LandRecord* land = doc_.Land(item.land);
    const std::string name = land ? std::string(land->name, strnlen(land->name, sizeof land->name)) : std::string();
    if (tab_ == 0 || tab_ == 4 || tab_ == 5) return name;
    return std::string(item.owner == 0 ? "中立" : GetSideColorName(item.owner - 1)) + ":" + name;
}

bool QMRMECLandPaletteGrid::IsSelected(const QMRMECLandItem& item) const {
    const EditToolState& tool = doc_.tool;
    return item.used && tool.owner == static_cast<uint16_t>(item.owner) && tool.land == static_cast<uint16_t>(item.land) &&
           tool.value == static_cast<uint16_t>(item.image) && tool.destroyed == item.destroyed;
}

bool QMRMECLandPaletteGrid::Click(int x, int y, QMRMECDocument& doc) const {
    if (x < 0 || y < 0) return false;
    const int column = x / kCell, row = y / kCell;
    if (column >= kColumns || row >= kRows || !items_[row][column].used) return false;
    const QMRMECLandItem& item = items_[row][column];
    EditToolState& tool = doc.tool;
    tool.paletteCode = item.used;
    tool.owner = static_cast<uint16_t>(item.owner);
    tool.land = static_cast<uint16_t>(item.land);
    tool.value = static_cast<uint16_t>(item.image);
    tool.destroyed = item.destroyed;
    if (tool.drawKind == 3 || tool.drawKind == 4) tool.drawKind = 0;
    return true;
}

// ---- The window -----------------------------------------------------------------------------------

namespace {
const UINT kClosedMessage = 1141;
}  // namespace

const char* const QMRMECLandPaletteWindow::kClassName = "QMRMEC_LANDPALETTEWINDOW_CNAME";

QMRMECLandPaletteWindow::QMRMECLandPaletteWindow(HWND owner, QMRMECDocument& doc)
    : swCWindow(kClassName, nullptr, 0), doc_(doc), grid_(doc) {
    windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
    POINT corner = {0, 0};
    if (owner) ClientToScreen(owner, &corner);
    HWND created = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "地形パレット", style, corner.x, corner.y,
                                   frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                                   theApp.instance, nullptr);
    if (!created) return;
    Attach(created);
    tabs_ = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_MULTILINE |
                                                       TCS_FOCUSNEVER,
                            0, 0, kClientWidth, kClientHeight, hwnd, reinterpret_cast<HMENU>(kTabId),
                            theApp.instance, nullptr);
    HFONT font = QMRCGamePictures::Current()->fonts[6] ? QMRCGamePictures::Current()->fonts[6] : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    static const char* const kTabNames[] = {"基本地形", "建物Ａ", "建物Ｂ", "橋", "仮設橋", "道路/河川",
                                           "破壊建物Ａ", "破壊建物Ｂ", "破壊橋"};
    for (int i = 0; i < QMRMECLandPaletteGrid::kTabs; ++i) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(kTabNames[i]);
        SendMessageA(tabs_, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
    }
    // The grid lies inside the tabs' frame: as far from the tab control's left edge as the first
    // tab, and below the first tab by twice that.
    RECT first = {};
    SendMessageA(tabs_, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    const int margin = std::max<int>(0, first.left);
    POINT gridCorner = {margin, first.bottom + 2 * margin};
    MapWindowPoints(tabs_, hwnd, &gridCorner, 1);
    origin_ = gridCorner;
    // Only the tab control's frame and tabs are drawn: the palette picture shows through the middle.
    HRGN outer = CreateRectRgn(0, 0, kClientWidth, kClientHeight);
    HRGN hole = CreateRectRgn(origin_.x, origin_.y, kClientWidth - margin, kClientHeight - margin);
    CombineRgn(outer, outer, hole, RGN_DIFF);
    DeleteObject(hole);
    SetWindowRgn(tabs_, outer, FALSE);
    HDC screen = GetDC(nullptr);
    picture_ = CreateCompatibleBitmap(screen, kPictureWidth, kPictureHeight);
    ReleaseDC(nullptr, screen);
    tips_ = new swCToolTip(this);
    tips_->Create();
    Rebuild(0);
    // Where it was last, or at the frame's client corner; wholly inside the work area.
    RestorePlacement(kClassName, false, false);
    RECT placed;
    GetWindowRect(hwnd, &placed);
    MoveInWorkArea(placed.left, placed.top, frame.right - frame.left, frame.bottom - frame.top, FALSE, 1);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
}

QMRMECLandPaletteWindow::~QMRMECLandPaletteWindow() {
    if (picture_) DeleteObject(picture_);
}

void QMRMECLandPaletteWindow::ShowTab(int tab) {
    if (tabs_) SendMessageA(tabs_, TCM_SETCURSEL, tab, 0);
    Rebuild(tab);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void QMRMECLandPaletteWindow::Rebuild(int tab) {
    grid_.Rebuild(tab);
    DrawPicture();
    if (!tips_) return;
    tips_->RemoveAllTools();
    const int c = QMRMECLandPaletteGrid::kCell;
    for (int row = 0; row < QMRMECLandPaletteGrid::kRows; ++row)
        for (int column = 0; column < QMRMECLandPaletteGrid::kColumns; ++column) {
            if (!grid_.Item(column, row).used) continue;
            const RECT cell = {origin_.x + column * c, origin_.y + row * c, origin_.x + (column + 1) * c,
                               origin_.y + (row + 1) * c};
            tips_->AddRectTool(static_cast<UINT_PTR>(row * QMRMECLandPaletteGrid::kColumns + column + 1), cell,
                               grid_.ToolText(column, row).c_str());
        }
}

// The shown tab's items into the palette picture: each in a raised cell (sunken when it is the
// land selection) with its 16-pixel tile, a building in its owner's colours.
void QMRMECLandPaletteWindow::DrawPicture() {
    if (!picture_) return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture_);
    RECT whole = {0, 0, kPictureWidth, kPictureHeight};
    FillRect(dc, &whole, GetSysColorBrush(COLOR_BTNFACE));
    const int c = QMRMECLandPaletteGrid::kCell;
    for (int row = 0; row < QMRMECLandPaletteGrid::kRows; ++row)
        for (int column = 0; column < QMRMECLandPaletteGrid::kColumns; ++column) {
            const QMRMECLandItem& item = grid_.Item(column, row);
            if (!item.used) continue;
            RECT cell = {column * c, row * c, (column + 1) * c, (row + 1) * c};
            DrawEdge(dc, &cell, grid_.IsSelected(item) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
            tiles_.Draw(doc_.Master(), dc, cell.left + 2, cell.top + 2, 16, item.owner, item.land, item.image,
                        item.destroyed != 0);
        }
    SelectObject(dc, old);
    DeleteDC(dc);
}

void QMRMECLandPaletteWindow::Paint(HDC dc) {
    if (!picture_) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture_);
    BitBlt(dc, origin_.x, origin_.y, kPictureWidth, kPictureHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

int QMRMECLandPaletteWindow::OnNotify(swCMessage& m, int id, NMHDR* header) {
    if (id == kTabId && header->code == TCN_SELCHANGE) {
        Rebuild(static_cast<int>(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0)));
        InvalidateRect(hwnd, nullptr, FALSE);
        return 1;
    }
    return swCWindow::OnNotify(m, id, header);
}

int QMRMECLandPaletteWindow::OnMessage(swCMessage& m) {
    // The items' tooltips see the mouse first.
    if (tips_ && tips_->hwnd && m.msg >= WM_MOUSEMOVE && m.msg <= WM_MBUTTONUP && m.msg != WM_LBUTTONDBLCLK &&
        m.msg != WM_RBUTTONDBLCLK) {
        MSG relayed = {hwnd, m.msg, m.wParam, m.lParam, 0, {}};
        SendMessageA(tips_->hwnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    switch (m.msg) {
        case WM_DESTROY:
            SavePlacement(kClassName);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            Paint(dc);
            EndPaint(hwnd, &paint);
            return 1;
        }
        case WM_LBUTTONDOWN: {
            const int x = static_cast<short>(LOWORD(m.lParam)) - origin_.x;
            const int y = static_cast<short>(HIWORD(m.lParam)) - origin_.y;
            if (grid_.Click(x, y, doc_)) {
                DrawPicture();  // the chosen item sunken
                InvalidateRect(hwnd, nullptr, FALSE);
                if (selectionChanged) selectionChanged();
            }
            return 1;
        }
        case WM_CLOSE:  // the frame closes it and tells the tool window
            if (HWND owner = GetWindow(hwnd, GW_OWNER)) PostMessageA(owner, kClosedMessage, 1, 0);
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            m.result = TRUE;
            return 1;
        case 1129:
        case 1130:
            Rebuild(grid_.Tab());
            InvalidateRect(hwnd, nullptr, FALSE);
            return 1;
        default:
            return 0;
    }
}
