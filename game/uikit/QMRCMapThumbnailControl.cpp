#include "game/uikit/QMRCMapThumbnailControl.h"

#include <algorithm>

#include "framework/swBitmap.h"

namespace {
BITMAPINFO TopDownInfo() { return swTopDownInfo32(QMRCMapThumbnailControl::kSize, QMRCMapThumbnailControl::kSize); }
}  // namespace

QMRCMapThumbnailControl::QMRCMapThumbnailControl() {
    // A DIB section: GDI draws into it and its pixels are read and written in place.
    BITMAPINFO info = TopDownInfo();
    void* bits = nullptr;
    picture_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    FillBlack();
}

QMRCMapThumbnailControl::~QMRCMapThumbnailControl() {
    if (picture_) DeleteObject(picture_);
}

bool QMRCMapThumbnailControl::Create(HWND dialog, int id, int x, int y) {
    window_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, x, y, kSize, kSize, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    return window_ != nullptr;
}

void QMRCMapThumbnailControl::SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells) {
    header_ = header;
    cells_ = cells;
}

void QMRCMapThumbnailControl::FillBlack() {
    if (bits_) std::fill(bits_, bits_ + kSize * kSize, 0u);
}

void QMRCMapThumbnailControl::DrawMap() {
    FillBlack();
    if (on_ && header_ && cells_ && picture_) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, picture_);
        PaintMap(dc, bits_);
        SelectObject(dc, old);
        DeleteDC(dc);
        GdiFlush();  // the pixels are read straight from the section
    }
    Repaint();
}

void QMRCMapThumbnailControl::Clear() {
    FillBlack();
    Repaint();
}

std::vector<uint32_t> QMRCMapThumbnailControl::Pixels() const {
    std::vector<uint32_t> pixels(kSize * kSize, 0);
    if (bits_)
        for (int i = 0; i < kSize * kSize; ++i) pixels[i] = bits_[i] & 0xFFFFFF;
    return pixels;
}

uint32_t QMRCMapThumbnailControl::Pixel(int x, int y) const {
    if (!bits_ || x < 0 || y < 0 || x >= kSize || y >= kSize) return 0;
    return bits_[y * kSize + x] & 0xFFFFFF;
}

void QMRCMapThumbnailControl::Repaint() const {
    if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void QMRCMapThumbnailControl::Draw(const DRAWITEMSTRUCT& item) const {
    if (!bits_) return;
    BITMAPINFO info = TopDownInfo();
    SetDIBitsToDevice(item.hDC, item.rcItem.left, item.rcItem.top, kSize, kSize, 0, 0, 0, kSize, bits_, &info,
                      DIB_RGB_COLORS);
}
