#include "gamedata/QMRCFacilityCountPanel.h"

#include <cstdio>
#include <cstring>

#include "gamedata/QMRCGameState.h"

namespace {
int ColumnOfKind(int kind) {
    switch (kind) {
    case LandKindCapital: return QMRCFacilityCountPanel::Capitals;
    case LandKindLargeCity: case LandKindMediumCity: case LandKindSmallCity: return QMRCFacilityCountPanel::Cities;
    case LandKindAirport: return QMRCFacilityCountPanel::Airports;
    case LandKindFactory: case LandKindWeaponsFactory: return QMRCFacilityCountPanel::Factories;
    default: return kind > LandKindCapital ? QMRCFacilityCountPanel::Others : -1;
    }
}
}  // namespace

bool QMRCFacilityCountPanel::Create(HWND dialog, int id, int x, int y) {
    Blank();
    window_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, x, y, kWidth, kHeight,
                              dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
    return window_ != nullptr;
}

void QMRCFacilityCountPanel::SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells) {
    header_ = header;
    cells_ = cells;
}

void QMRCFacilityCountPanel::Blank() {
    for (auto& row : counts_)
        for (int& count : row) count = -1;
}

void QMRCFacilityCountPanel::Update() {
    for (auto& row : counts_)
        for (int& count : row) count = 0;
    const QMRCGameState* state = QMRCGameState::Current();
    const int width = header_ ? header_->width : 0, height = header_ ? header_->height : 0;
    if (state && cells_ && width > 0 && height > 0 && width <= 256 && height <= 256)
        for (int k = 0; k < width * height; ++k) {
            const LandRecord* land = state->FindLand(cells_[k].land);
            int column = land ? ColumnOfKind(land->kind) : -1;
            int owner = cells_[k].owner;
            if (column >= 0 && owner >= 0 && owner < kRows) ++counts_[owner][column];
        }
    if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void QMRCFacilityCountPanel::Clear() {
    Blank();
    if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void QMRCFacilityCountPanel::Draw(const DRAWITEMSTRUCT& item) const {
    FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(item.hDC, TRANSPARENT);
    static const char* const headings[ColumnCount] = {"首都", "都市", "空港", "工場", "他"};
    const int rowHeight = kHeight / (kRows + 1), labelWidth = 49, cellWidth = (kWidth - labelWidth) / ColumnCount;
    for (int c = 0; c < ColumnCount; ++c)
        TextOutA(item.hDC, labelWidth + c * cellWidth, 0, headings[c], static_cast<int>(strlen(headings[c])));
    for (int r = 0; r < kRows; ++r) {
        const char* name = r == 0 ? "中立" : GetSideColorName(r - 1);
        TextOutA(item.hDC, 2, (r + 1) * rowHeight, name, static_cast<int>(strlen(name)));
        for (int c = 0; c < ColumnCount; ++c) {
            if (counts_[r][c] < 0) continue;
            char text[16];
            int n = std::snprintf(text, sizeof text, "%d", counts_[r][c]);
            TextOutA(item.hDC, labelWidth + c * cellWidth, (r + 1) * rowHeight, text, n);
        }
    }
}
