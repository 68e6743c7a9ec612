#include "game/presentation/QMRCBriefingBitmapWindow.h"

#include <algorithm>

#include "framework/swDC.h"

const char* const QMRCBriefingBitmapWindow::kClassName = "QMRC_BRIEFINTBITMAPWINDOW_CNAME";

namespace {

const int kBoxWidth = 216, kBoxHeight = 160;
const COLORREF kWhite = 0x2FFFFFF;

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info;
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

}  // namespace

RECT FitPhotoIntoBox(int w, int h) {
    if (w <= 0 || h <= 0) return RECT{0, 0, 0, 0};
    int width = w, height = h;
    if (w <= kBoxWidth && h > kBoxHeight) {
        height = kBoxHeight;
        width = w * kBoxHeight / h;
        const int left = (kBoxWidth - width) / 2;
        return RECT{left, 0, left + width, height};
    }
    if (w > kBoxWidth) {
        height = h * kBoxWidth / w;
        if (height <= kBoxHeight) {
            width = kBoxWidth;
        } else {
            width = w * kBoxHeight / h;
            height = kBoxHeight;
        }
    }
    const int left = (kBoxWidth - width) / 2, top = (kBoxHeight - height) / 2;
    return RECT{left, top, left + width, top + height};
}

void DrawFittedPhoto(HDC dc, HBITMAP photo, int x, int y) {
    const SIZE size = BitmapSize(photo);
    const RECT at = FitPhotoIntoBox(size.cx, size.cy);
    if (at.right <= at.left || at.bottom <= at.top) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, photo);
    // Whole pixels are copied, so a picture made for the box keeps its sharp lines.
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x + at.left, y + at.top, at.right - at.left, at.bottom - at.top, source, 0, 0, size.cx, size.cy,
               SRCCOPY);
    SetStretchBltMode(dc, oldMode);
    SelectObject(source, old);
    DeleteDC(source);
}

int ScrollPositionAfter(int code, int p, int track, int minimum, int maximum, int page) {
    int next = p;
    switch (code) {
    case SB_LINEUP: next = p - 12; break;
    case SB_LINEDOWN: next = p + 12; break;
    case SB_PAGEUP: next = p - page * 3 / 4; break;
    case SB_PAGEDOWN: next = p + page * 3 / 4; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: next = track; break;
    default: break;
    }
    next = std::min(next, maximum - page + 1);
    return std::max(next, minimum);
}

QMRCBriefingBitmapWindow::QMRCBriefingBitmapWindow(swCWindow* dialog) : swCWindow(kClassName, dialog) {
    // Never erased by the system: every pixel comes from the buffer.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL;
    x = kLeft;
    y = kTop;
    width = kWidth;
    height = kHeight;
}

bool QMRCBriefingBitmapWindow::Create() {
    if (!swCWindow::Create()) return false;
    HDC dc = GetDC(hwnd);
    buffer_.reset(new swCBitmap(dc, kBufferWidth, kHeight));
    ReleaseDC(hwnd, dc);
    return true;
}

void QMRCBriefingBitmapWindow::SetScrollHeight(int height) {
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, height - 1, kHeight, 0, 0};
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

int QMRCBriefingBitmapWindow::ScrollPosition() const {
    SCROLLINFO info = {sizeof info, SIF_POS};
    return hwnd && GetScrollInfo(hwnd, SB_VERT, &info) ? info.nPos : 0;
}

POINT QMRCBriefingBitmapWindow::MapPosition() const {
    const SIZE size = BitmapSize(map_);
    const int d = (192 - size.cy) / 2;
    const int p = ScrollPosition();
    if (layout_ == BriefingLayout) return POINT{415 + d, d - p};
    return POINT{7 + d, 156 + d - p};
}

void QMRCBriefingBitmapWindow::Compose() {
    if (!buffer_ || !buffer_->Handle()) return;
    const int p = ScrollPosition();
    HDC screen = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldBuffer = SelectObject(dc, buffer_->Handle());
    HDC source = CreateCompatibleDC(screen);
    if (background_) {
        HGDIOBJ old = SelectObject(source, background_);
        BitBlt(dc, 0, 0, kBufferWidth, kHeight, source, kLeft, kTop, SRCCOPY);
        SelectObject(source, old);
    } else {
        PatBlt(dc, 0, 0, kBufferWidth, kHeight, WHITENESS);
    }
    if (layout_ == BriefingLayout && photo_) DrawFittedPhoto(dc, photo_, 0, 172 - p);
    if (map_) {
        const SIZE size = BitmapSize(map_);
        const POINT at = MapPosition();
        HGDIOBJ old = SelectObject(source, map_);
        BitBlt(dc, at.x, at.y, size.cx, size.cy, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
    }
    if (text_) {
        const SIZE size = BitmapSize(text_);
        const int rows = std::min<int>(kHeight, size.cy - p);
        if (rows > 0) {
            HGDIOBJ old = SelectObject(source, text_);
            TransparentBlt(dc, 0, 1, size.cx, rows, source, 0, p, size.cx, rows, kWhite);
            SelectObject(source, old);
        }
    }
    DeleteDC(source);
    SelectObject(dc, oldBuffer);
    DeleteDC(dc);
    ReleaseDC(hwnd, screen);
}

void QMRCBriefingBitmapWindow::RedrawMap() {
    if (!buffer_ || !buffer_->Handle() || !map_) return;
    const SIZE size = BitmapSize(map_);
    const POINT at = MapPosition();
    buffer_->BlitFrom(at.x, at.y, map_, RECT{0, 0, size.cx, size.cy});
}

void QMRCBriefingBitmapWindow::ScrollTo(int position) {
    SCROLLINFO info = {sizeof info, SIF_POS};
    info.nPos = position;
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    Compose();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

int QMRCBriefingBitmapWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_VSCROLL: {
        SCROLLINFO info = {sizeof info, SIF_ALL};
        GetScrollInfo(hwnd, SB_VERT, &info);
        const int code = LOWORD(m.wParam);
        const int track = code == SB_THUMBTRACK ? info.nTrackPos : static_cast<int>(HIWORD(m.wParam));
        const int next = ScrollPositionAfter(code, info.nPos, track, info.nMin, info.nMax, static_cast<int>(info.nPage));
        if (next != info.nPos) ScrollTo(next);
        return 0;  // the default handling follows
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (buffer_ && buffer_->Handle())
            swCDC(dc).DrawBitmap(0, 0, buffer_->Handle(), RECT{0, 0, kBufferWidth, kHeight});
        EndPaint(hwnd, &paint);
        m.result = 0;
        return 1;
    }
    case WM_ERASEBKGND: {
        if (!buffer_ || !buffer_->Handle()) return 0;
        RECT update;
        if (!GetUpdateRect(hwnd, &update, FALSE)) GetClientRect(hwnd, &update);
        swCDC(reinterpret_cast<HDC>(m.wParam)).DrawBitmap(update.left, update.top, buffer_->Handle(), update);
        InvalidateRect(hwnd, &update, FALSE);
        m.result = 1;
        return 1;
    }
    default: break;
    }
    return 0;
}
