#include "game/panels/QMRCInfoPanelOverview.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swDC.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCBoardQueries.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "gamedata/QMRCGameState.h"

QMRCOverviewGeometry QMRCOverviewGeometry::ForMap(int columns, int rows) {
    QMRCOverviewGeometry g;
    g.columns = columns;
    g.rows = rows;
    g.scale = columns <= 64 && rows <= 64 ? 2 : 1;
    int w = columns, h = rows;
    if (columns > BoxSize || rows > BoxSize) {
        g.step = 2;
        w /= 2;
        h /= 2;
    }
    g.width = w * g.scale;
    g.height = h * g.scale;
    g.left = (BoxSize - g.width) / 2 + BoxLeft;
    g.top = (BoxSize - g.height) / 2 + BoxTop;
    return g;
}

bool QMRCOverviewGeometry::ViewFrame(int column, int row, int visibleColumns, int visibleRows, RECT& frame) const {
    if (visibleColumns >= columns && visibleRows >= rows) return false;
    int l = scale * column / step, t = scale * row / step;
    int w = (scale * visibleColumns + step - 1) / step, h = (scale * visibleRows + step - 1) / step;
    l = std::max(0, l);
    t = std::max(0, t);
    w = std::min(w, width - l);
    h = std::min(h, height - t);
    if (w <= 0 || h <= 0) return false;
    frame = RECT{l, t, l + w - 1, t + h - 1};
    return true;
}

POINT QMRCOverviewGeometry::DragOrigin(int x, int y, int visibleColumns, int visibleRows) const {
    int column = step * (x - left) / scale - visibleColumns / 2;
    int row = step * (y - top) / scale - visibleRows / 2;
    if (column + visibleColumns > columns) column = columns - visibleColumns;
    if (row + visibleRows > rows) row = rows - visibleRows;
    return POINT{std::max(0, column), std::max(0, row)};
}

namespace {

// The format both pictures are read and written in: 32 bits a pixel, top row first.
BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    return format;
}

// A strip's pixels, 32 bits each, top row first: the overview copies its cells pixel by
// pixel, as one copy per cell through the system would cost a second and more on a large map.
class StripPixels {
public:
    bool Read(HBITMAP bitmap) {
        BITMAP info = {};
        if (!bitmap || !GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return false;
        width_ = info.bmWidth;
        height_ = info.bmHeight;
        pixels_.assign(static_cast<size_t>(width_) * height_, 0);
        BITMAPINFO format = TopDown32(width_, height_);
        HDC screen = GetDC(nullptr);
        const int rows = GetDIBits(screen, bitmap, 0, height_, pixels_.data(), &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        return rows == height_;
    }
    // Outside the strip a copy would find nothing: black.
    uint32_t At(int x, int y) const {
        return x >= 0 && x < width_ && y >= 0 && y < height_ ? pixels_[static_cast<size_t>(y) * width_ + x] : 0;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

// The overview picture being made, 32 bits a pixel, top row first.
class OverviewPixels {
public:
    OverviewPixels(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(std::max(0, width)) * std::max(0, height)) {}
    // The strip's s x s cell at (sx, sy) to (x, y), cut at the picture's edge.
    void Copy(const StripPixels& strip, int sx, int sy, int s, int x, int y) {
        for (int dy = 0; dy < s && y + dy < height_; ++dy)
            for (int dx = 0; dx < s && x + dx < width_; ++dx)
                pixels_[static_cast<size_t>(y + dy) * width_ + x + dx] = strip.At(sx + dx, sy + dy);
    }
    void DrawTo(HDC dc) const {
        if (width_ <= 0 || height_ <= 0) return;
        BITMAPINFO format = TopDown32(width_, height_);
        SetDIBitsToDevice(dc, 0, 0, width_, height_, 0, 0, 0, height_, pixels_.data(), &format, DIB_RGB_COLORS);
    }

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace

void DrawOverviewPicture(HDC dc, const QMRCGameState& state, const QMRCMapViewBoard& board,
                         const QMRCOverviewGeometry& g, int page) {
    const swCBitmap* terrain = QMRCGamePictures::Current()->sharedBitmaps[g.scale == 2 ? QMRCGamePictures::Overview2 : QMRCGamePictures::Overview1].get();
    const swCBitmap* owners =
        QMRCGamePictures::Current()->sharedBitmaps[g.scale == 2 ? QMRCGamePictures::OverviewColours2 : QMRCGamePictures::OverviewColours1].get();
    if (!terrain || !owners || !terrain->Handle() || !owners->Handle()) return;
    StripPixels terrainStrip, ownerStrip;
    if (!terrainStrip.Read(terrain->Handle()) || !ownerStrip.Read(owners->Handle())) return;
    OverviewPixels picture(g.width, g.height);
    const QMRCMapPlanes& planes = state.mapContents.planes;
    const int viewer = board.Queries().GetViewingCountry();
    const int offsets[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const int covered = g.step == 2 ? 4 : 1;
    const int s = g.scale;
    for (int j = 0; j * s < g.height; ++j) {
        for (int k = 0; k * s < g.width; ++k) {
            const int column = k * g.step, row = j * g.step;
            const int x = k * s, y = j * s;
            bool done = false;
            if (page == 2 && viewer >= 0 && viewer < CountryCount) {
                for (int c = 0; c < covered && !done; ++c) {
                    const int cc = column + offsets[c][0], cr = row + offsets[c][1];
                    const HexOccupancyRecord* occupancy = planes.Occupancy(cc, cr);
                    if (!occupancy) continue;
                    // The stack's entries are its occupied slots: with stacking by layer a
                    // ground troop's is the fourth, and the first may be empty.
                    bool seen = false;
                    int first = 0;
                    for (int e = 0; e < 6 && !seen; ++e) {
                        const int code = occupancy->slotSide[e];
                        if (code == 0) continue;
                        if (first == 0) first = code;
                        const int side = code >= 100 ? code : code - 1;
                        seen = board.IsTroopSeen(side, occupancy->slotIndex[e], cc, cr);
                    }
                    if (!seen) continue;
                    int owner = first >= 100 ? first - 100 : first - 1;
                    if (owner < 0 || owner > 8) owner = 8;
                    picture.Copy(ownerStrip, owner * s, 0, s, x, y);
                    done = true;
                }
            }
            if (done) continue;
            int buildingIndex = -1, landCell = 0;
            for (int c = 0; c < covered && buildingIndex < 0; ++c) {
                buildingIndex = state.mapContents.GetHexBuildingIndex(column + offsets[c][0], row + offsets[c][1]);
                if (buildingIndex >= 0) landCell = c;
            }
            const MapCellRecord* cell = planes.Cell(column + offsets[landCell][0], row + offsets[landCell][1]);
            if (!cell) cell = planes.Cell(column, row);
            if (!cell) continue;
            const LandRecord* land = state.FindLand(state.GetEffectiveLandType(*cell));
            if (buildingIndex >= 0 && land && land->kind >= LandKindCapital) {
                const BuildingRecord& building = state.mapContents.buildings[buildingIndex];
                int owner = building.owner == 0 ? 8 : building.owner - 1;
                if (owner > 8 || page == 2) owner = 8;
                picture.Copy(ownerStrip, owner * s, 0, s, x, y);
                continue;
            }
            const int colour = land ? land->previewTile : 0;
            picture.Copy(terrainStrip, colour * s, page == 0 ? 0 : s, s, x, y);
        }
    }
    picture.DrawTo(dc);
}
