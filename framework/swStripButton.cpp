#include "framework/swStripButton.h"

namespace {
swStripPathMaker pathMaker = nullptr;
const DWORD kStripStyle = BS_OWNERDRAW | WS_TABSTOP;
}  // namespace

void swSetStripPathMaker(swStripPathMaker maker) { pathMaker = maker; }

std::string swMakeStripPath(const char* fileName) {
    std::string path;
    if (pathMaker)
        pathMaker(path, fileName);
    else
        path = fileName;
    return path;
}

swCStripButton::swCStripButton(swCWindow* parent, int id, int x, int y, int cellWidth,
                               int cellHeight)
    : swCBitmapButton(parent, id, kStripStyle) {
    CreateAt(x, y, cellWidth, cellHeight);
}

swCStripButton::swCStripButton(swCWindow* parent, int id, int x, int y, const swCStripCells& cells)
    : swCStripButton(parent, id, x, y, cells.width, cells.height) {
    std::string path = swMakeStripPath(cells.file);
    // A strip that cannot be read has been told once; its focus cell is not asked for again.
    if (LoadImages(path.c_str(), cells.normal, cells.pushed, cells.disabled) && cells.hasFocus)
        LoadFocusImage(path.c_str(), cells.focus);
    latch = cells.latch;
}

void swCStripButton::DropQueuedMouseInput() {
    // Clicks made before the button appeared were not meant for the screen it belongs to.
    MSG queued;
    while (PeekMessageA(&queued, nullptr, WM_MOUSEFIRST, 0x209, PM_REMOVE)) {
    }
}

int swCStripButton::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_ERASEBKGND: {
        swCBitmap* lastImage = FaceImage(lastFace_);
        if (!lastImage) break;
        RECT update;
        if (!GetUpdateRect(hwnd, &update, FALSE)) return 0;
        // Repaint the last face at once, so a latched button never flashes its background.
        DrawImage(reinterpret_cast<HDC>(m.wParam), lastImage, 0, 0, false);
        InvalidateRect(hwnd, &update, FALSE);
        m.result = 1;
        return 1;
    }
    case WM_SHOWWINDOW:
        if (m.wParam == 1) DropQueuedMouseInput();
        break;
    case WM_LBUTTONUP:
        if (latch) released_ = true;
        break;
    default:
        break;
    }
    return swCBitmapButton::OnMessage(m);
}

void swCStripButton::DrawStrip(DRAWITEMSTRUCT* item) {
    if (!(released_ && drawnOnce_) && normalImage_ && pushedImage_) {
        const UINT state = item->itemState;
        Face face;
        if ((state & ODS_SELECTED) || alwaysPushed)
            face = PushedFace;
        else if (!ignoreDisabled && (state & ODS_DISABLED) && disabledImage_)
            face = DisabledFace;
        else if ((state & ODS_FOCUS) && focusImage_)
            face = FocusFace;
        else
            face = NormalFace;
        DrawImage(item->hDC, FaceImage(face), 0, 0, false);
        lastFace_ = face;
    }
    released_ = false;
    drawnOnce_ = true;
}

swCBitmap* swCStripButton::FaceImage(Face face) const {
    switch (face) {
    case NormalFace: return normalImage_;
    case PushedFace: return pushedImage_;
    case DisabledFace: return disabledImage_;
    case FocusFace: return focusImage_;
    default: return nullptr;
    }
}

void swCStripButton::DrawItem(DRAWITEMSTRUCT* item) { DrawStrip(item); }
