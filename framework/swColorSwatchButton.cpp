#include "framework/swColorSwatchButton.h"

#include <atomic>

namespace {
std::atomic<swHexPicturePainter> hexPainter{nullptr};
const DWORD kSwatchStyle = 0x1000B;  // owner-drawn push button, no border
}  // namespace

void swSetHexPicturePainter(swHexPicturePainter painter) { hexPainter = painter; }

swCColorSwatchButton::swCColorSwatchButton(swCWindow* parent, int id, int x, int y, int column,
                                           int row)
    : swCBitmapButton(parent, id, kSwatchStyle) {
    CreateAt(x, y, 32, 32);
    HDC dc = GetDC(hwnd);
    normalImage_ = new swCBitmap(dc, 32, 32);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, normalImage_->Handle());
    PatBlt(memory, 0, 0, 32, 32, BLACKNESS);
    if (swHexPicturePainter painter = hexPainter.load()) painter(memory, 0, 0, column, row);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(hwnd, dc);
    imageRect_ = {0, 0, 32, 32};
    EnableWindow(hwnd, FALSE);
}
