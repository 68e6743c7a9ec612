#include "editor/mapview/QMRMECMapThumbnail.h"

#include "editor/mapview/QMRMECMapMiniature.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/ScenarioFileFormat.h"

namespace {

// Runs `draw` with the picture selected into a memory device context.
template <typename Draw>
void WithPicture(const swCBitmap& picture, Draw draw) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture.Handle());
    draw(dc);
    SelectObject(dc, old);
    DeleteDC(dc);
}

void FillBlack(HDC dc) {
    const RECT all = {0, 0, QMRMECMapThumbnail::kSize, QMRMECMapThumbnail::kSize};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

}  // namespace

bool QMRMECMapThumbnail::Create(HWND dialog, int id, int x, int y) {
    window_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, x, y, kSize, kSize, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (MakePicture()) WithPicture(picture_, FillBlack);
    return window_ != nullptr;
}

bool QMRMECMapThumbnail::MakePicture() {
    if (picture_.Handle()) return true;
    HDC screen = GetDC(nullptr);
    picture_.CreateCompatible(screen, kSize, kSize);
    ReleaseDC(nullptr, screen);
    return picture_.Handle() != nullptr;
}

void QMRMECMapThumbnail::SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells) {
    header_ = header;
    cells_ = cells;
}

void QMRMECMapThumbnail::DrawMap() {
    if (!MakePicture()) return;
    // The land types and the overview's pictures are the master data's.
    const QMRCGameState* master = QMRCGameState::Current();
    WithPicture(picture_, [&](HDC dc) {
        FillBlack(dc);
        if (on_ && master && header_ && cells_) DrawMapThumbnail(dc, *master, *header_, cells_, mode_);
    });
    Repaint();
}

void QMRMECMapThumbnail::Clear() {
    if (MakePicture()) WithPicture(picture_, FillBlack);
    Repaint();
}

std::vector<uint32_t> QMRMECMapThumbnail::Pixels() const {
    std::vector<uint32_t> pixels(kSize * kSize, 0);
    if (!picture_.Handle()) return pixels;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSize;
    info.bmiHeader.biHeight = -kSize;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, picture_.Handle(), 0, kSize, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

uint32_t QMRMECMapThumbnail::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return 0;
    return Pixels()[y * kSize + x];
}

void QMRMECMapThumbnail::Repaint() const {
    if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void QMRMECMapThumbnail::Draw(const DRAWITEMSTRUCT& item) const {
    if (!picture_.Handle()) return;
    WithPicture(picture_, [&](HDC source) {
        BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, kSize, kSize, source, 0, 0, SRCCOPY);
    });
}
