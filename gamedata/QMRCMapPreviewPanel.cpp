#include "gamedata/QMRCMapPreviewPanel.h"

#include <algorithm>

#include "gamedata/QMRCGameState.h"

namespace {

// 0x00RRGGBB
uint32_t TerrainColour(int landType) {
    const QMRCGameState* state = QMRCGameState::Current();
    const LandRecord* land = state ? state->FindLand(landType) : nullptr;
    int kind = land ? land->kind : LandKindBasic;
    switch (kind) {
    case LandKindRiver: case LandKindDeepRiver: return 0x3060D0;
    case LandKindFrozenRiver: case LandKindSnowfield: return 0xE0E8F0;
    case LandKindShallows: return 0x4080E0;
    case LandKindSea: return 0x203890;
    case LandKindWasteland: return 0xA08050;
    case LandKindRoad: case LandKindTemporaryBridge: return 0x909090;
    case LandKindStructure: case LandKindPillbox: return 0x707070;
    default: return kind >= LandKindCapital ? 0xF0F0F0 : 0x40A040;
    }
}

// Owners: neutral grey, then one colour per country.
uint32_t OwnerColour(int ownerPlusOne) {
    static const uint32_t colours[9] = {0xA0A0A0, 0x3050F0, 0xF03030, 0x30C030, 0xF0E030,
                                        0xB040E0, 0x30E0E0, 0xF09020, 0xF060C0};
    return colours[ownerPlusOne >= 0 && ownerPlusOne <= 8 ? ownerPlusOne : 0];
}

}  // namespace

bool QMRCMapPreviewPanel::Create(HWND dialog, int id, int x, int y) {
    window_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, x, y, kSize, kSize,
                              dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
    return window_ != nullptr;
}

void QMRCMapPreviewPanel::SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells) {
    header_ = header;
    cells_ = cells;
}

void QMRCMapPreviewPanel::DrawMap() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    const int width = header_ ? header_->width : 0, height = header_ ? header_->height : 0;
    if (on_ && cells_ && width > 0 && height > 0 && width <= 256 && height <= 256) {
        // The whole map scaled into the square, keeping its proportions.
        const int longest = std::max(width, height);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                int column = x * longest / kSize, row = y * longest / kSize;
                if (column >= width || row >= height) continue;
                const ScenarioCellRecord& cell = cells_[row * width + column];
                uint32_t colour = TerrainColour(cell.land);
                if (mode_ == ModeOwners) colour = cell.owner ? OwnerColour(cell.owner) : (colour >> 2) & 0x3F3F3F;
                pixels_[y * kSize + x] = colour;
            }
    }
    Repaint();
}

void QMRCMapPreviewPanel::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    Repaint();
}

uint32_t QMRCMapPreviewPanel::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return 0;
    return pixels_[y * kSize + x];
}

void QMRCMapPreviewPanel::Repaint() const {
    if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void QMRCMapPreviewPanel::Draw(const DRAWITEMSTRUCT& item) const {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSize;
    info.bmiHeader.biHeight = -kSize;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(item.hDC, item.rcItem.left, item.rcItem.top, kSize, kSize, 0, 0, 0, kSize,
                      pixels_.data(), &info, DIB_RGB_COLORS);
}
