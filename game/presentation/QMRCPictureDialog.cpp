#include "game/presentation/QMRCPictureDialog.h"

#include "framework/swDC.h"
#include "framework/swError.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

RECT PlacementArea(HWND mainWindow, bool overWorkArea) {
    RECT area;
    if (!overWorkArea && mainWindow && IsWindow(mainWindow) && IsWindowVisible(mainWindow) && !IsIconic(mainWindow)) {
        GetClientRect(mainWindow, &area);
        MapWindowPoints(mainWindow, nullptr, reinterpret_cast<POINT*>(&area), 2);
        return area;
    }
    return GetWorkArea();
}

QMRCPictureDialog::QMRCPictureDialog(int templateId, swCWindow* parent, const char* file, int width, int height,
                                     bool keepClean)
    : swCDialog(templateId, parent, nullptr), state_(QMRCGameState::Current()), width_(width), height_(height) {
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    try {
        std::unique_ptr<swCBitmap> canvas(new swCBitmap);
        canvas->LoadFilePart(path.c_str(), 0, 0, width, height, 0);
        if (keepClean) {
            clean_.reset(new swCBitmap);
            clean_->LoadFilePart(path.c_str(), 0, 0, width, height, 0);
        }
        canvas_ = std::move(canvas);
    } catch (const swCError&) {
        // Without its picture the window still works; it just shows nothing.
        canvas_.reset();
        clean_.reset();
    }
}

QMRCPictureDialog::~QMRCPictureDialog() = default;

void QMRCPictureDialog::PlaceWindow(bool overWorkArea) {
    RECT frame = {0, 0, width_, height_};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    const RECT area = PlacementArea(parent ? parent->hwnd : nullptr, overWorkArea);
    MoveInWorkArea(area.left + (area.right - area.left - w) / 2, area.top + (area.bottom - area.top - h) / 2, w, h,
                   FALSE, 1);
}

HDC QMRCPictureDialog::CanvasDC() {
    if (!canvas_) return nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    SelectObject(dc, canvas_->Handle());
    return dc;
}

void QMRCPictureDialog::ReleaseCanvasDC(HDC dc) {
    if (dc) DeleteDC(dc);
}

COLORREF QMRCPictureDialog::CanvasPixel(int x, int y) {
    HDC dc = CanvasDC();
    if (!dc) return CLR_INVALID;
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseCanvasDC(dc);
    return colour;
}

void QMRCPictureDialog::WriteText(const std::string& text, const RECT& rect, UINT align, COLORREF colour,
                                  HFONT font) {
    if (!canvas_) return;
    HDC dc = CanvasDC();
    HGDIOBJ oldFont = nullptr;
    if (!font && QMRCGamePictures::Current()) font = QMRCGamePictures::Current()->fonts[6];
    if (font) oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    RECT r = rect;
    DrawTextA(dc, text.c_str(), -1, &r, align | DT_NOPREFIX | DT_SINGLELINE);
    if (oldFont) SelectObject(dc, oldFont);
    ReleaseCanvasDC(dc);
}

void QMRCPictureDialog::EraseRegion(const RECT& rect) {
    if (!canvas_ || !clean_) return;
    HDC dc = CanvasDC();
    swCDC(dc).DrawBitmap(rect.left, rect.top, clean_->Handle(), rect);
    ReleaseCanvasDC(dc);
}

RECT ClassIconCell(int iconIndex, int side) {
    const int row = side >= 0 && side < 8 ? side + 1 : 0;
    return RECT{iconIndex * 16, row * 16, iconIndex * 16 + 16, row * 16 + 16};
}

void QMRCPictureDialog::DrawClassIcon(int x, int y, int iconIndex, int side) {
    if (!canvas_ || !state_) return;
    swCBitmap* icons = PartsPicture("category.bmp");
    if (!icons) return;
    const RECT cell = ClassIconCell(iconIndex, side);
    HDC dc = CanvasDC();
    swCDC(dc).DrawBitmapKeyed(x, y, icons->Handle(), cell, RGB(255, 0, 255));
    ReleaseCanvasDC(dc);
}

void QMRCPictureDialog::DrawChip(HBITMAP picture, const RECT& part, int x, int y) {
    if (!canvas_ || !picture) return;
    HDC dc = CanvasDC();
    swCDC(dc).DrawBitmap(x, y, picture, part);
    ReleaseCanvasDC(dc);
}

void QMRCPictureDialog::DrawUnitPicture(int x, int y, int side, int weaponId) {
    if (!canvas_ || !state_) return;
    HDC dc = CanvasDC();
    QMRCGamePictures::Current()->DrawUnitIcon(dc, x, y, side, weaponId, true);
    ReleaseCanvasDC(dc);
}

swCBitmap* QMRCPictureDialog::PartsPicture(const char* file) {
    auto found = parts_.find(file);
    if (found != parts_.end()) return found->second.get();
    std::unique_ptr<swCBitmap>& picture = parts_[file];
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    try {
        picture.reset(new swCBitmap);
        picture->LoadFile(path.c_str(), 0);
        if (!picture->Handle()) picture.reset();
    } catch (const swCError&) {
        picture.reset();  // the parts are left out, as without the file
    }
    return picture.get();
}

void QMRCPictureDialog::Repaint() {
    if (!hwnd) return;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

int QMRCPictureDialog::OnMessage(swCMessage& message) {
    switch (message.msg) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (canvas_) swCDC(dc).DrawBitmap(0, 0, canvas_->Handle(), RECT{0, 0, width_, height_});
        EndPaint(hwnd, &paint);
        message.result = 0;
        return 1;
    }
    case WM_ERASEBKGND: {
        if (canvas_) {
            RECT update;
            if (!GetUpdateRect(hwnd, &update, FALSE)) GetClientRect(hwnd, &update);
            swCDC(reinterpret_cast<HDC>(message.wParam)).DrawBitmap(update.left, update.top, canvas_->Handle(), update);
        }
        message.result = 1;
        return 1;
    }
    case WM_NCHITTEST:
        // Dragged from any point.
        message.result = HTCAPTION;
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(message.lParam));
        message.result = TRUE;
        return 1;
    case WM_NCRBUTTONDOWN:
    case WM_CONTEXTMENU:
        // Every point drags the window, so a right click arrives as one on its frame: it
        // declines on release and opens no window menu.
        message.result = 0;
        return 1;
    case WM_CLOSE:
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
        Decline();
        return 1;
    default:
        break;
    }
    return swCDialog::OnMessage(message);
}

int QMRCPictureDialog::MeasureText(const std::string& text, HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (old) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

