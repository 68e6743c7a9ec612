#include "editor/mapview/QMRMECCellPreview.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swColorFilter.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "game/pictures/EmptyHexPicture.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const COLORREF kMagenta = 0x02FF00FF;
const int kTile = 32;
const int kTemporaryBridgeLand = 53;
const int kTemporaryBridgeGround = 16;  // the land drawn under a temporary bridge
const int kButtonWidth = 216, kButtonHeight = 160;

std::string BitmapPath(const char* name) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
    return path;
}

void WhiteFrame(HDC dc) {
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RECT frame = {1, 1, 31, 31};  // (1, 1) to (30, 30) inclusive
    FrameRect(dc, &frame, white);
}

int SideHue(const QMRCGameState& state, int ownerRow) {
    const QMRCCustomColorTable* colours = const_cast<QMRCGameState&>(state).GetCustomColors();
    return ownerRow >= 1 && ownerRow <= 8 && colours ? colours->GetEntry(ownerRow + 3)[0] : 0;
}
}  // namespace

const swCBitmap* QMRMECTerrainTiles::Picture(const char* name, int hue) {
    std::unique_ptr<swCBitmap>& slot = pictures_[std::make_pair(std::string(name), hue)];
    if (!slot) {
        slot.reset(hue < 0 ? new swCBitmap : new swCColorFilter(hue, 0, 0, swCColorFilter::RotateHueKeyed));
        const std::string path = BitmapPath(name);
        if (FileExists(path.c_str())) {
            try {
                slot->LoadFile(path.c_str(), 0);
            } catch (const swCError&) {  // a damaged file draws nothing, as a missing one
            }
        }
    }
    return slot->Handle() ? slot.get() : nullptr;
}

// Draws a cell of a picture file keyed on magenta; a missing file draws nothing.
void QMRMECTerrainTiles::DrawCell(HDC dc, int x, int y, int size, const char* name, int hue, int sx, int sy) {
    if (const swCBitmap* picture = Picture(name, hue))
        swCDC(dc).DrawBitmapKeyed(x, y, picture->Handle(), RECT{sx, sy, sx + size, sy + size}, kMagenta);
}

void QMRMECTerrainTiles::Draw(QMRCGameState& state, HDC dc, int x, int y, int size, int ownerRow, int land, int image,
                              bool destroyed) {
    char base[32], build[32], bridgeStrip[32], effect[32];
    std::snprintf(base, sizeof base, "land%d_base.bmp", size);
    std::snprintf(build, sizeof build, "land%d_build.bmp", size);
    std::snprintf(bridgeStrip, sizeof bridgeStrip, "bridge%d.bmp", size);
    std::snprintf(effect, sizeof effect, "effect_%d.bmp", size);
    const LandRecord* record = state.FindLand(land);
    const int kind = record ? record->kind : 0;
    if (kind < LandKindCapital) {
        if (EmptyHexPicture::ShowsLand(land)) {
            EmptyHexPicture::Draw(dc, x, y, size);
        } else if (land == kTemporaryBridgeLand) {
            const LandRecord* ground = state.FindLand(kTemporaryBridgeGround);
            DrawCell(dc, x, y, size, base, -1, size * (ground ? ground->image : 0), 0);
            DrawCell(dc, x, y, size, bridgeStrip, -1, size * image, 4 * size);
        } else {
            DrawCell(dc, x, y, size, base, -1, size * image, 0);
        }
        return;
    }
    // A building: its plain picture, then its owner's parts turned to the side's colour (the
    // neutral owner keeps the plain parts); the destroyed form two rows lower.
    const bool bridge = kind == LandKindBridge;
    const int p = bridge ? state.GetSpecialLands().bridgeImage : image;
    const int offset = ownerRow >= 1 ? size : 0;
    const int hue = SideHue(state, ownerRow);
    const int top = destroyed ? 2 * size : 0;
    DrawCell(dc, x, y, size, build, -1, size * p, top);
    DrawCell(dc, x, y, size, build, hue, size * p, top + offset);
    if (destroyed && !bridge) DrawCell(dc, x, y, size, effect, -1, 5 * size, 0);
    if (bridge) {
        DrawCell(dc, x, y, size, bridgeStrip, hue, size * image, top + offset);
        if (destroyed) DrawCell(dc, x, y, size, effect, -1, 5 * size, 0);
    }
}

namespace QMRMECCellPictures {

void DrawTerrain(QMRCGameState& state, HDC dc, int ownerRow, int land, int image, bool destroyed) {
    RECT whole = {0, 0, kTile, kTile};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    QMRMECTerrainTiles tiles;
    tiles.Draw(state, dc, 0, 0, kTile, ownerRow, land, image, destroyed);
    WhiteFrame(dc);
}

void DrawUnit(QMRCGameState& state, HDC dc, int side, int weaponId) {
    RECT whole = {0, 0, kTile, kTile};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    QMRCGamePictures::Current()->DrawUnitIcon(dc, 0, 0, side >= 0 && side < 8 ? side : -1, weaponId, true);
    WhiteFrame(dc);
}

COLORREF RowColour(int rowNumber) {
    static const COLORREF kRows[6] = {PALETTERGB(255, 0, 0),   PALETTERGB(239, 159, 0), PALETTERGB(255, 255, 0),
                                      PALETTERGB(0, 255, 0),   PALETTERGB(0, 255, 255), PALETTERGB(0, 0, 255)};
    return kRows[std::max(0, std::min(rowNumber, 5))];
}

void DrawSideClass(QMRCGameState& state, HDC dc, int rowNumber, int side, int weaponId) {
    HBRUSH colour = CreateSolidBrush(RowColour(rowNumber));
    RECT square = {0, 0, 16, 16};
    FillRect(dc, &square, colour);
    DeleteObject(colour);
    HBRUSH frame = CreateSolidBrush(PALETTERGB(32, 27, 32));
    FrameRect(dc, &square, frame);
    DeleteObject(frame);
    RECT icon = {16, 0, 32, 16};
    FillRect(dc, &icon, GetSysColorBrush(COLOR_BTNFACE));
    const WeaponRecord* weapon = weaponId >= 0 ? state.FindWeapon(weaponId) : nullptr;
    const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    if (!weapon || !icons || !icons->Handle()) return;
    const int row = side >= 0 && side < 8 ? side + 1 : 0;  // row 0: the civilian side
    const int column = weapon->GetClassIconIndex(state);
    // Copied as the cell stands: each class icon lies on a plate of its own.
    swCDC(dc).DrawBitmap(16, 0, icons->Handle(), RECT{16 * column, 16 * row, 16 * column + 16, 16 * row + 16});
}

RECT FitPicture(int width, int height) {
    int w = width, h = height;
    if (width > kButtonWidth) {
        w = kButtonWidth;
        h = height * kButtonWidth / width;
        if (h > kButtonHeight) {
            h = kButtonHeight;
            w = width * kButtonHeight / height;
        }
    } else if (height > kButtonHeight) {
        h = kButtonHeight;
        w = width * kButtonHeight / height;
    }
    const int x = (kButtonWidth - w) / 2, y = (kButtonHeight - h) / 2;
    return RECT{x, y, x + w, y + h};
}

}  // namespace QMRMECCellPictures

// ---- Previews ---------------------------------------------------------------------------------

QMRMECCellPreviewControl::QMRMECCellPreviewControl(swCWindow* parent, int id, int x, int y, int width, int height,
                                                   QMRCGameState& state)
    : swCBitmapButton(parent, id, BS_OWNERDRAW | WS_TABSTOP | WS_DISABLED), state_(state) {
    HDC screen = GetDC(nullptr);
    normalImage_ = new swCBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    imageRect_ = RECT{0, 0, width, height};
    {
        Canvas canvas(*this);
        RECT whole = imageRect_;
        FillRect(canvas.dc, &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    CreateAt(x, y, width, height);
    EnableWindow(hwnd, FALSE);
}

int QMRMECCellPreviewControl::OnMessage(swCMessage& m) {
    if (m.msg == WM_SHOWWINDOW && m.wParam) {
        MSG pending;
        while (PeekMessageA(&pending, nullptr, WM_MOUSEFIRST, WM_MBUTTONDBLCLK, PM_REMOVE)) {
        }
    }
    return swCBitmapButton::OnMessage(m);
}

QMRMECCellPreviewControl::Canvas::Canvas(QMRMECCellPreviewControl& control)
    : dc(CreateCompatibleDC(nullptr)), control_(control) {
    old_ = SelectObject(dc, control.normalImage_->Handle());
}

QMRMECCellPreviewControl::Canvas::~Canvas() {
    SelectObject(dc, old_);
    DeleteDC(dc);
    if (control_.hwnd) InvalidateRect(control_.hwnd, nullptr, FALSE);
}

int CellPreviewImage(const QMRMECDocument& doc, const ScenarioCellRecord& cell) {
    return doc.LandKind(cell.land) == LandKindBridge ? std::max(0, cell.attribute1 - 1) : cell.image;
}

QMRMECTerrainPreview::QMRMECTerrainPreview(swCWindow* parent, int id, int x, int y, QMRCGameState& state)
    : QMRMECCellPreviewControl(parent, id, x, y, 32, 32, state) {}

void QMRMECTerrainPreview::SetCell(int ownerRow, int land, int image, bool destroyed) {
    Canvas canvas(*this);
    QMRMECCellPictures::DrawTerrain(state_, canvas.dc, ownerRow, land, image, destroyed);
}

QMRMECUnitPreview::QMRMECUnitPreview(swCWindow* parent, int id, int x, int y, QMRCGameState& state)
    : QMRMECCellPreviewControl(parent, id, x, y, 32, 32, state) {}

void QMRMECUnitPreview::SetUnit(int side, int weaponId) {
    Canvas canvas(*this);
    QMRMECCellPictures::DrawUnit(state_, canvas.dc, side, weaponId);
}

QMRMECSideClassPreview::QMRMECSideClassPreview(swCWindow* parent, int id, int x, int y, int rowNumber,
                                               QMRCGameState& state)
    : QMRMECCellPreviewControl(parent, id, x, y, 32, 16, state), row_(rowNumber) {
    Clear();
}

void QMRMECSideClassPreview::SetWeapon(int side, int weaponId) {
    Canvas canvas(*this);
    QMRMECCellPictures::DrawSideClass(state_, canvas.dc, row_, side, weaponId);
}

void QMRMECSideClassPreview::Clear() {
    Canvas canvas(*this);
    QMRMECCellPictures::DrawSideClass(state_, canvas.dc, row_, 0, -1);
}

// ---- Image button -------------------------------------------------------------------------------

QMRMECImageButton::QMRMECImageButton(swCWindow* parent, int id) : swCControl("Button", parent, id, 0) {}

QMRMECImageButton::~QMRMECImageButton() {
    if (picture_) DeleteObject(picture_);
}

bool QMRMECImageButton::Create(int x, int y, const void* image, size_t length, DWORD extraStyle) {
    style |= WS_TABSTOP | BS_OWNERDRAW | extraStyle;
    HDC screen = GetDC(nullptr);
    picture_ = CreateCompatibleBitmap(screen, kButtonWidth, kButtonHeight);
    ReleaseDC(nullptr, screen);
    Fit(nullptr);
    if (image && length) {
        swCBitmap loaded;
        try {
            loaded.LoadImage(image, length, swCBitmap::NoColour, swCBitmap::NoColour);
            Fit(loaded.Handle());
        } catch (const swCError&) {  // a picture that cannot be read: the button stays blank
        }
    }
    return CreateAt(x, y, kButtonWidth, kButtonHeight);
}

bool QMRMECImageButton::SetPicture(const char* fileName) {
    swCBitmap loaded;
    try {
        loaded.LoadFile(fileName, 0);
    } catch (const swCError&) {  // the caller hears false; the picture is kept
        return false;
    }
    Fit(loaded.Handle());
    if (hwnd) {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    }
    return true;
}

void QMRMECImageButton::Fit(HBITMAP source) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture_);
    RECT face = {0, 0, kButtonWidth, kButtonHeight};
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    BITMAP info;
    if (source && GetObjectA(source, sizeof info, &info)) {
        const RECT at = QMRMECCellPictures::FitPicture(info.bmWidth, info.bmHeight);
        HDC from = CreateCompatibleDC(dc);
        HGDIOBJ oldFrom = SelectObject(from, source);
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, at.left, at.top, at.right - at.left, at.bottom - at.top, from, 0, 0, info.bmWidth,
                   info.bmHeight, SRCCOPY);
        SelectObject(from, oldFrom);
        DeleteDC(from);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
}

void QMRMECImageButton::DrawItem(DRAWITEMSTRUCT* item) {
    HDC dc = item->hDC;
    RECT r = item->rcItem;
    UINT look = DFCS_BUTTONPUSH;
    if (item->itemState & ODS_DISABLED)
        look |= DFCS_INACTIVE;
    else if (item->itemState & ODS_SELECTED)
        look |= DFCS_PUSHED;
    DrawFrameControl(dc, &r, DFC_BUTTON, look);
    if (picture_) {
        HDC from = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(from, picture_);
        BitBlt(dc, r.left + 4, r.top + 4, 208, 152, from, 0, 0, SRCCOPY);
        SelectObject(from, old);
        DeleteDC(from);
    }
    if (item->itemState & ODS_FOCUS) {
        RECT focus = r;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}
