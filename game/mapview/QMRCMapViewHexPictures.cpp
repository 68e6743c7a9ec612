// Whole hexes drawn from flattened pictures. The keyed copies of one hex's layers are
// gathered instead of drawn; at the end (or before a copy that cannot be flattened) the run
// is drawn into a cell of the hex picture sheet, once per distinct run, and copied to the
// picture in one keyed copy. The sheet starts as the key colour and every layer is a keyed
// copy with that same key, so a pixel of the flattened cell is the last layer's pixel that
// is not the key, or the key where no layer draws: copied keyed, it leaves exactly the
// pixels the layers would have left one by one.
#include <algorithm>

#include "framework/swBitmap.h"
#include "framework/swDirectDrawScreen.h"
#include "framework/swError.h"
#include "framework/swSurface.h"
#include "game/mapview/QMRCMapView.h"

namespace {
const COLORREF kMagentaKey = 0x02FF00FF;

bool HasMagentaKey(const swCSurface& surface) { return (surface.Key() & 0xFFFFFF) == 0xFF00FF; }
}  // namespace

void QMRCMapView::SetHexPicturesEnabled(bool enabled) {
    QMRCMapDrawLock::Hold hold(lock_);
    hexPicturesEnabled_ = enabled;
}

void QMRCMapView::SetHexPictureSheetSide(int side) {
    QMRCMapDrawLock::Hold hold(lock_);
    hexPictureSheetSide_ = side;
    hexPictures_.Reset(0, 0, 0);  // made again at the next hex
}

void QMRCMapView::BeginHexCopies(int x, int y) {
    gathered_.clear();
    gatherX_ = x, gatherY_ = y;
    // Without DirectDraw the mask of the sheet is kept up to date only inside a session.
    gathering_ = hexPicturesEnabled_ && screen_ && (screen_->UsesDirectDraw() || session_) && PrepareHexPictures();
}

void QMRCMapView::AbandonHexCopies() {
    gathering_ = false;
    gathered_.clear();
}

bool QMRCMapView::PrepareHexPictures() {
    if (hexPictures_.CellSize() == Cell() && Slot(kSlotHexPictures)) return true;
    try {
        CreateBlank(kSlotHexPictures, hexPictureSheetSide_, hexPictureSheetSide_, true);
    } catch (const swCError&) {  // no room for the sheet: draw layer by layer
        hexPicturesEnabled_ = false;
        return false;
    }
    if (!Slot(kSlotHexPictures)) return false;
    hexPictures_.Reset(Cell(), hexPictureSheetSide_, hexPictureSheetSide_);
    ClearHexPictureSheet();
    return true;
}

void QMRCMapView::ClearHexPictureSheet() {
    pictureRuns_.Forget(kSlotHexPictures);
    swCSurface* sheet = Slot(kSlotHexPictures);
    if (!sheet) return;
    const RECT all = {0, 0, sheet->Width(), sheet->Height()};
    HBRUSH brush = CreateSolidBrush(kMagentaKey);
    if (sheet->Surface()) {
        ReleaseLocks();  // no device context for a locked surface
        if (HDC dc = sheet->GetDC()) {
            FillRect(dc, &all, brush);
            sheet->ReleaseDC(dc);
        }
    } else if (sheet->Bitmap() && sheet->Bitmap()->Handle()) {
        if (session_) {
            FillRect(SessionSourceDC(kSlotHexPictures, sheet), &all, brush);
        } else {
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, sheet->Bitmap()->Handle());
            FillRect(dc, &all, brush);
            SelectObject(dc, old);
            DeleteDC(dc);
        }
    }
    DeleteObject(brush);
}

bool QMRCMapView::GatherCopy(int x, int y, int slot, const RECT& source) {
    swCSurface* surface = Slot(slot);
    if (!surface) return true;  // nothing to draw either way
    const bool flattens = slot != kSlotHexPictures && slot != kSlotComposition && slot != kSlotWorkCell &&
                          slot != kSlotWorkTwoCells && slot != kSlotWorkSevenCells && slot != kSlotScrollCopy &&
                          HasMagentaKey(*surface);
    RECT from = source;
    from.right = std::min<LONG>(from.right, surface->Width());
    from.bottom = std::min<LONG>(from.bottom, surface->Height());
    const int dx = x - gatherX_, dy = y - gatherY_, c = Cell();
    if (!flattens || from.left < 0 || from.top < 0 || dx < 0 || dy < 0 || dx + (from.right - from.left) > c ||
        dy + (from.bottom - from.top) > c) {
        FlushHexCopies();  // keeps the order of the layers
        return false;
    }
    if (from.right <= from.left || from.bottom <= from.top) return true;
    gathered_.push_back(QMRCHexPictureCache::Copy{
        static_cast<int16_t>(slot), static_cast<int16_t>(dx), static_cast<int16_t>(dy),
        static_cast<int16_t>(from.left), static_cast<int16_t>(from.top), static_cast<int16_t>(from.right),
        static_cast<int16_t>(from.bottom)});
    return true;
}

void QMRCMapView::FlushHexCopies() {
    if (gathered_.empty()) return;
    auto drawEach = [&] {
        for (const QMRCHexPictureCache::Copy& k : gathered_)
            BlitNow(gatherX_ + k.x, gatherY_ + k.y, k.slot, RECT{k.left, k.top, k.right, k.bottom});
    };
    // A single copy is drawn as it is: flattening would not save any.
    const QMRCHexPictureCache::Found found =
        gathered_.size() > 1 ? hexPictures_.Find(gathered_) : QMRCHexPictureCache::Found{};
    if (found.index < 0) {
        drawEach();
        gathered_.clear();
        return;
    }
    if (found.restart) ClearHexPictureSheet();
    const RECT cell = hexPictures_.CellRect(found.index);
    if (found.fresh) {
        pictureRuns_.ForgetCell(kSlotHexPictures, cell.left, cell.top);
        DrawIntoHexPicture(cell);
    }
    const int c = Cell();
    RECT box = {c, c, 0, 0};
    for (const QMRCHexPictureCache::Copy& k : gathered_) {
        box.left = std::min<LONG>(box.left, k.x);
        box.top = std::min<LONG>(box.top, k.y);
        box.right = std::max<LONG>(box.right, k.x + (k.right - k.left));
        box.bottom = std::max<LONG>(box.bottom, k.y + (k.bottom - k.top));
    }
    gathered_.clear();
    // The flattened hex is a part of one cell of the sheet, as a layer's picture is.
    if (CopyCellStraight(gatherX_, gatherY_, kSlotHexPictures, cell.left / c, cell.top / c, box)) return;
    BlitNow(gatherX_ + box.left, gatherY_ + box.top, kSlotHexPictures,
            RECT{cell.left + box.left, cell.top + box.top, cell.left + box.right, cell.top + box.bottom});
}

void QMRCMapView::DrawIntoHexPicture(const RECT& cell) {
    swCSurface* sheet = Slot(kSlotHexPictures);
    if (!sheet) return;
    HDC target = session_ ? SessionSourceDC(kSlotHexPictures, sheet) : nullptr;
    for (const QMRCHexPictureCache::Copy& k : gathered_) {
        const RECT from = {k.left, k.top, k.right, k.bottom};
        const POINT at = {cell.left + k.x, cell.top + k.y};
        if (target)
            FallbackBlit(at.x, at.y, Slot(k.slot), k.slot, from, true, target);
        else
            DeviceCopy(kSlotHexPictures, at.x, at.y, k.slot, from, true);
    }
    // The sheet's transparency mask, once made, follows the new cell.
    if (!target || masks_.size() <= static_cast<size_t>(kSlotHexPictures) || !masks_[kSlotHexPictures]) return;
    if (!session_->masks[kSlotHexPictures]) {
        session_->masks[kSlotHexPictures] = CreateCompatibleDC(nullptr);
        session_->savedMasks[kSlotHexPictures] =
            SelectObject(session_->masks[kSlotHexPictures], masks_[kSlotHexPictures]);
    }
    const COLORREF oldBack = SetBkColor(target, sheet->Key());
    BitBlt(session_->masks[kSlotHexPictures], cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
           target, cell.left, cell.top, SRCCOPY);
    SetBkColor(target, oldBack);
}
