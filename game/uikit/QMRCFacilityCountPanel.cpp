#include "game/uikit/QMRCFacilityCountPanel.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kLabelWidth = 37, kCellPitch = 19, kRowPitch = 15, kTableHeight = 106;
const int kMarkWidth = 18, kMarkHeight = 14;

// Left edge of an owner's number column: countries in order under their marks, nobody last.
int ColumnX(int owner) { return owner == 0 ? kLabelWidth + 1 + 8 * kCellPitch : kLabelWidth + 1 + (owner - 1) * kCellPitch; }
int RowY(int kind) { return kRowPitch * (kind + 1) + 1; }
}  // namespace

QMRCFacilityCountPanel::QMRCFacilityCountPanel() { Blank(); }
QMRCFacilityCountPanel::~QMRCFacilityCountPanel() = default;

int QMRCFacilityCountPanel::KindOfLand(int landKind) {
    switch (landKind) {
    case LandKindCapital: return Capitals;
    case LandKindLargeCity: case LandKindMediumCity: case LandKindSmallCity: return Cities;
    case LandKindAirport: return Airports;
    case LandKindFactory: return Factories;
    case LandKindPort: return Ports;
    default: return landKind > LandKindFactory && landKind < LandKindCount ? Facilities : -1;
    }
}

bool QMRCFacilityCountPanel::Create(HWND dialog, int id, int x, int y) {
    Blank();
    window_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, x, y, kWidth, kHeight,
                              dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
    std::string path;
    QMRCGameState::MakeDataPath(path, "cmark18_14.bmp", 2);
    try {
        std::unique_ptr<swCBitmap> marks(new swCBitmap);
        marks->LoadFile(path.c_str(), 0);
        marks_ = std::move(marks);
    } catch (const swCError&) {  // the table is still readable without the marks above its columns
    }
    return window_ != nullptr;
}

void QMRCFacilityCountPanel::SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells) {
    header_ = header;
    cells_ = cells;
}

void QMRCFacilityCountPanel::Blank() {
    for (auto& owner : counts_)
        for (int& count : owner) count = -1;
}

void QMRCFacilityCountPanel::Update() {
    for (auto& owner : counts_)
        for (int& count : owner) count = 0;
    const QMRCGameState* state = QMRCGameState::Current();
    auto add = [&](int landType, int owner) {
        const LandRecord* land = state->FindLand(landType);
        const int kind = land ? KindOfLand(land->kind) : -1;
        if (kind >= 0 && owner >= 0 && owner < kOwners) ++counts_[owner][kind];
    };
    if (state && header_ && cells_) {
        const int width = header_->width, height = header_->height;
        if (width > 0 && height > 0 && width <= 256 && height <= 256)
            for (int k = 0; k < width * height; ++k) add(cells_[k].land, cells_[k].owner);
    } else if (state) {
        for (const BuildingRecord& b : state->mapContents.buildings) add(b.landType, b.owner);
    }
    if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void QMRCFacilityCountPanel::Clear() {
    Blank();
    if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void QMRCFacilityCountPanel::Draw(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int x = 0; x < kWidth; x = x == 0 ? kLabelWidth : x + kCellPitch) {
        MoveToEx(dc, x, 0, nullptr);
        LineTo(dc, x, kTableHeight);
    }
    for (int y = 0; y < kTableHeight; y += kRowPitch) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, kWidth, y);
    }
    SelectObject(dc, oldPen);

    if (marks_ && marks_->Handle()) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, marks_->Handle());
        for (int i = 0; i < kOwners; ++i)  // the normal looks: the strip's lower band
            BitBlt(dc, kLabelWidth + 1 + kCellPitch * i, 1, kMarkWidth, kMarkHeight, source, kMarkWidth * i,
                   kMarkHeight, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }

    const QMRCGamePictures* pictures = QMRCGamePictures::Current();
    HGDIOBJ oldFont = pictures && pictures->fonts[6] ? SelectObject(dc, pictures->fonts[6]) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    static const char* const labels[KindCount] = {"首 都", "都 市", "空 港", "工 場", "港", "施 設"};
    for (int k = 0; k < KindCount; ++k) {
        SetTextColor(dc, RGB(0, 0, 0));
        RECT label = {1, RowY(k), kLabelWidth, RowY(k) + kMarkHeight};
        DrawTextA(dc, labels[k], -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        for (int owner = 0; owner < kOwners; ++owner) {
            const int count = counts_[owner][k];
            if (count < 0) continue;
            char text[8];
            std::snprintf(text, sizeof text, "%3d", count > 999 ? 999 : count);
            SetTextColor(dc, count > 999 ? RGB(255, 0, 0) : RGB(0, 0, 0));
            RECT cell = {ColumnX(owner), RowY(k), ColumnX(owner) + kMarkWidth, RowY(k) + kMarkHeight};
            DrawTextA(dc, text, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    if (oldFont) SelectObject(dc, oldFont);
}
