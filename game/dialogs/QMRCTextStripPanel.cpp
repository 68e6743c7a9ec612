#include "game/dialogs/QMRCTextStripPanel.h"

#include <algorithm>

#include "game/dialogs/QMRCDialogKit.h"

namespace {
COLORREF Grey(int g) { return PALETTERGB(g, g, g); }

int Clamp4(int value) { return std::min(std::max(value, 0), 4); }

// The same face and size with every pixel either ink or not; null when the font is unknown.
HFONT UnsmoothedCopy(HFONT font) {
    LOGFONTA look = {};
    if (!font || !GetObjectA(font, sizeof look, &look)) return nullptr;
    look.lfQuality = NONANTIALIASED_QUALITY;
    return CreateFontIndirectA(&look);
}
}  // namespace

QMRCTextStripPanel::QMRCTextStripPanel(swCWindow* dialog, int id, int x, int y)
    : swCControl("Button", dialog, id, BS_OWNERDRAW | BS_NOTIFY | WS_TABSTOP) {
    notifyFocus = true;
    CreateAt(x, y, kWidth, kHeight);
}

void QMRCTextStripPanel::SetColors(int style, int background) {
    style_ = Clamp4(style);
    background_ = Clamp4(background);
}

void QMRCTextStripPanel::SetText(const char* text) {
    text_.assign(text ? text : "");
    if (text_.size() > 41) text_.resize(41);
}

void QMRCTextStripPanel::Draw() {
    if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
}

void QMRCTextStripPanel::Render(HDC dc) const {
    static const int greys[5] = {178, 140, 99, 64, 33};
    RECT all = {0, 0, kWidth, kHeight};
    HBRUSH brush = CreateSolidBrush(Grey(greys[background_]));
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    if (text_.empty()) return;

    // The largest font in which the title fits on one line, drawn without smoothing: the
    // outline and the shadow are one pixel wide, and smoothed edges blend them into the
    // grey behind, which leaves pale letters on pale grey.
    const HFONT fonts[3] = {DialogFont(16, true), DialogFont(14, true), DialogFont(14, false)};
    SIZE size = {};
    HGDIOBJ old = nullptr;
    HFONT crisp = nullptr;
    for (HFONT font : fonts) {
        if (crisp) DeleteObject(crisp);
        crisp = UnsmoothedCopy(font);
        HGDIOBJ previous = SelectObject(dc, crisp ? crisp : font);
        if (!old) old = previous;
        GetTextExtentPoint32A(dc, text_.c_str(), static_cast<int>(text_.size()), &size);
        if (size.cx <= kWidth) break;
    }
    const int x = (kWidth - size.cx) / 2, y = (kHeight - size.cy) / 2;
    SetBkMode(dc, TRANSPARENT);
    auto put = [&](int px, int py, int grey) {
        SetTextColor(dc, Grey(grey));
        TextOutA(dc, px, py, text_.c_str(), static_cast<int>(text_.size()));
    };
    switch (style_) {
    case 0: case 3: {  // outline
        const int first = style_ == 0 ? 32 : 231;
        put(x - 1, y, first);
        put(x, y - 1, first);
        put(x + 1, y, first);
        put(x, y + 1, first);
        put(x, y, style_ == 0 ? 231 : 32);
        break;
    }
    case 1: case 4:  // shadow
        put(x + 1, y + 1, style_ == 1 ? 231 : 32);
        put(x, y, style_ == 1 ? 32 : 231);
        break;
    default:
        put(x, y, 231);
        break;
    }
    SelectObject(dc, old);
    if (crisp) DeleteObject(crisp);
}

void QMRCTextStripPanel::DrawItem(DRAWITEMSTRUCT* item) {
    HDC memory = CreateCompatibleDC(item->hDC);
    HBITMAP bitmap = CreateCompatibleBitmap(item->hDC, kWidth, kHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);
    Render(memory);
    BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, kWidth, kHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    if (item->itemState & ODS_FOCUS) {
        // A red frame two pixels wide inside the edge.
        HBRUSH red = CreateSolidBrush(PALETTERGB(255, 0, 0));
        RECT r = item->rcItem;
        FrameRect(item->hDC, &r, red);
        InflateRect(&r, -1, -1);
        FrameRect(item->hDC, &r, red);
        DeleteObject(red);
    }
}
