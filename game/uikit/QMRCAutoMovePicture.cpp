#include "game/uikit/QMRCAutoMovePicture.h"

#include <cstdio>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "game/uikit/QMRCBitmapDc.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const RECT kNameBox = {88, 16, 282, 30};
const RECT kNameText = {89, 17, 281, 29};
const RECT kCountBox = {239, 38, 257, 50};

std::unique_ptr<swCBitmap> LoadPicture(HWND reportTo) {
    std::string path;
    QMRCGameState::MakeDataPath(path, "automove.bmp", DataKindBitmap);
    std::unique_ptr<swCBitmap> picture(new swCBitmap);
    try {
        picture->LoadFile(path.c_str(), 0);
    } catch (const swCError& error) {
        if (reportTo) error.Show(reportTo, nullptr);
        return nullptr;
    }
    return picture;
}

void Copy(swCBitmap& to, swCBitmap& from, const RECT& r) {
    QMRCBitmapDc target(to.Handle()), source(from.Handle());
    BitBlt(target.dc, r.left, r.top, r.right - r.left, r.bottom - r.top, source.dc, r.left, r.top, SRCCOPY);
}
}  // namespace

QMRCAutoMovePicture::QMRCAutoMovePicture(HWND reportTo) : back_(LoadPicture(reportTo)) {
    if (back_) clean_ = LoadPicture(nullptr);
    if (!clean_) back_.reset();
}

QMRCAutoMovePicture::~QMRCAutoMovePicture() = default;

std::string QMRCAutoMovePicture::CountText(int count) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", count);
    return number;
}

void QMRCAutoMovePicture::Draw(const std::string& firstName, int count, HFONT font, HWND window) {
    if (!back_) return;
    Copy(*back_, *clean_, kCountBox);
    QMRCBitmapDc canvas(back_->Handle());
    SetTextColor(canvas.dc, RGB(255, 255, 255));
    SetBkMode(canvas.dc, TRANSPARENT);
    HGDIOBJ oldFont = font ? SelectObject(canvas.dc, font) : nullptr;
    FillRect(canvas.dc, &kNameBox, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (count > 0 && !firstName.empty()) {
        RECT r = kNameText;
        DrawTextA(canvas.dc, firstName.c_str(), static_cast<int>(firstName.size()), &r,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    const std::string number = CountText(count);
    RECT r = kCountBox;
    DrawTextA(canvas.dc, number.c_str(), -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (oldFont) SelectObject(canvas.dc, oldFont);
    if (window) {
        InvalidateRect(window, &kNameBox, FALSE);
        InvalidateRect(window, &kCountBox, FALSE);
    }
}

bool QMRCAutoMovePicture::Blit(HDC dc, const RECT& r) const {
    if (!back_) return false;
    QMRCBitmapDc source(back_->Handle());
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, source.dc, r.left, r.top, SRCCOPY);
    return true;
}
