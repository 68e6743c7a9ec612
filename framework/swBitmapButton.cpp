#include "framework/swBitmapButton.h"

#include <memory>

#include "framework/swDC.h"
#include "framework/swError.h"

namespace {
// The picture of the rectangle, or null after showing the load error.
std::unique_ptr<swCBitmap> LoadPart(const char* path, const RECT& rect) {
    std::unique_ptr<swCBitmap> image(new swCBitmap);
    image->LoadFilePart(path, rect.left, rect.top, rect.right, rect.bottom, 0);
    return image;
}
}  // namespace

swCBitmapButton::swCBitmapButton(swCWindow* parent, int id, DWORD style)
    : swCControl("Button", parent, id, style) {}

swCBitmapButton::~swCBitmapButton() {
    delete normalImage_;
    delete pushedImage_;
    delete disabledImage_;
    delete focusImage_;
}

bool swCBitmapButton::LoadImages(const char* path, const RECT& normal, const RECT& pushed,
                                 const RECT& disabled) {
    std::unique_ptr<swCBitmap> newNormal, newPushed, newDisabled;
    try {
        newNormal = LoadPart(path, normal);
        newPushed = LoadPart(path, pushed);
        newDisabled = LoadPart(path, disabled);
    } catch (const swCError& error) {
        // Told without an owner of its own: over the main window, as every framework error.
        error.Show(nullptr, nullptr);
        return false;
    }
    imageRect_ = {0, 0, normal.right - normal.left, normal.bottom - normal.top};
    delete normalImage_;
    delete pushedImage_;
    delete disabledImage_;
    normalImage_ = newNormal.release();
    pushedImage_ = newPushed.release();
    disabledImage_ = newDisabled.release();
    return true;
}

bool swCBitmapButton::LoadFocusImage(const char* path, const RECT& rect) {
    std::unique_ptr<swCBitmap> image;
    try {
        image = LoadPart(path, rect);
    } catch (const swCError& error) {
        error.Show(nullptr, nullptr);
        return false;
    }
    delete focusImage_;
    focusImage_ = image.release();
    return true;
}

void swCBitmapButton::DrawImage(HDC dc, swCBitmap* image, int x, int y, bool allowKey) {
    swCDC target(dc);
    if (keyed && allowKey)
        target.DrawBitmapKeyed(x, y, image->Handle(), imageRect_, keyColour);
    else
        target.DrawBitmap(x, y, image->Handle(), imageRect_);
}

void swCBitmapButton::DrawItem(DRAWITEMSTRUCT* item) {
    HDC dc = item->hDC;
    swCDC target(dc);
    const UINT state = item->itemState;
    const bool selected = (state & ODS_SELECTED) || alwaysPushed;
    const bool disabled = (state & ODS_DISABLED) != 0;
    const bool focused = (state & ODS_FOCUS) != 0;
    if (normalImage_ && pushedImage_) {
        if (selected)
            DrawImage(dc, pushedImage_, 0, 0);
        else if (!ignoreDisabled && disabled && disabledImage_)
            DrawImage(dc, disabledImage_, 0, 0);
        else if (focused && focusImage_)
            DrawImage(dc, focusImage_, 0, 0);
        else
            DrawImage(dc, normalImage_, 0, 0);
    } else if (selected) {
        if (normalImage_) DrawImage(dc, normalImage_, 1, 1);
        target.DrawSunkenEdge(item->rcItem);
    } else if (focused && focusImage_) {
        DrawImage(dc, focusImage_, 0, 0);
    } else {
        if (normalImage_) DrawImage(dc, normalImage_, 0, 0);
        if (!disabled) target.DrawRaisedEdge(item->rcItem);
    }

    if (showText) {
        char text[256] = {};
        GetWindowTextA(hwnd, text, sizeof text);
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
        HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
        COLORREF oldColour = SetTextColor(dc, RGB(255, 255, 255));
        int oldMode = SetBkMode(dc, TRANSPARENT);
        RECT rect = item->rcItem;
        ::DrawTextA(dc, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SetBkMode(dc, oldMode);
        SetTextColor(dc, oldColour);
        if (font) SelectObject(dc, oldFont);
    }
    if (focused && !focusImage_)
        target.FrameRect(imageRect_.left + 3, imageRect_.top + 3, imageRect_.right - 4,
                         imageRect_.bottom - 4, PALETTERGB(64, 64, 64));
}
