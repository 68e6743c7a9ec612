#include "game/mapview/QMRCMapView.h"

#include <algorithm>

#include "framework/swBitmap.h"
#include "framework/swDirectDraw.h"
#include "framework/swDirectDrawScreen.h"
#include "framework/swError.h"
#include "framework/swSurface.h"
#include "framework/swWindow.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCOnePageLoop.h"

namespace {
const DWORD kFast = 0x10;       // DDBLTFAST_WAIT
const DWORD kKeyedFast = 0x11;  // with the source colour key
const COLORREF kMagentaKey = 0x02FF00FF;
}  // namespace

QMRCMapView::QMRCMapView(QMRCGameState& state, const QMRCMapViewBoard& board) : state_(state), board_(board) {
    geometry_.cell = QMRCMapViewGeometry::CellSizeForZoom(settings_.zoom);
}

QMRCMapView::~QMRCMapView() {
    QMRCMapDrawLock::Hold hold(lock_);
    device_.reset();
    for (HBITMAP mask : masks_)
        if (mask) DeleteObject(mask);
}

bool QMRCMapView::UsesDirectDraw() const { return device_ && device_->UsesDirectDraw(); }

void QMRCMapView::CreateDevice(swCWindow* window, int width, int height) {
    CreateDevice(window, width, height, state_.options.hel);
}

void QMRCMapView::CreateDevice(swCWindow* window, int width, int height, bool emulation) {
    QMRCMapDrawLock::Hold hold(lock_);
    std::fill(std::begin(slots_), std::end(slots_), nullptr);
    pictureRuns_.ForgetAll();
    hexPictures_.Reset(0, 0, 0);
    for (HBITMAP& mask : masks_)
        if (mask) DeleteObject(mask), mask = nullptr;
    screen_ = nullptr;
    device_.reset();
    window_ = window;
    geometry_.cell = QMRCMapViewGeometry::CellSizeForZoom(settings_.zoom);
    device_.reset(new swCDirectDraw(window, emulation));
    emulation_ = emulation;
    device_->AddScreen(window, 0, width, height);
    screen_ = device_->GetScreenList().front();
    // Without DirectDraw a redraw copies pixels itself on DIB sections (where the screen's
    // depth keeps the picture the same); device contexts still draw on them as before.
    if (!screen_->UsesDirectDraw()) screen_->FallbackBitmap().MakePixelSection();
    backWidth_ = width;
    backHeight_ = height;
    if (geometry_.clientWidth == 0) SetClientSize(width, height);
    PaintBackground();
    LoadPlain(kSlotDigits, "exnum.bmp", kMagentaKey);
    LoadUnitImages();
    LoadEffectSets();
    LoadPlain(kSlotExplosion, "bomb.bmp", kMagentaKey);
    LoadPlain(kSlotLayerDots, "maplayer.bmp", 0x02000000);
    LoadZoneMarks();
    LoadPlain(kSlotProductionMark, "seisan.bmp", kMagentaKey);
    LoadPlain(kSlotBridgeMask, "bridgemask.bmp", 0x020000FF);
    CreateBlank(kSlotComposition, 48, 48, true);
    CreateBlank(kSlotWorkCell, 48, 48, false);
    CreateBlank(kSlotWorkTwoCells, 96, 56, false);
    CreateBlank(kSlotWorkSevenCells, 336, 48, false);
    CreateBlank(kSlotScrollCopy, width, height, false);
    drawnCell_ = -1;
}

void QMRCMapView::SetClientSize(int width, int height) {
    QMRCMapDrawLock::Hold hold(lock_);
    geometry_.clientWidth = std::max(0, std::min(width, backWidth_ > 0 ? backWidth_ : width));
    geometry_.clientHeight = std::max(0, std::min(height, backHeight_ > 0 ? backHeight_ : height));
    if (device_) device_->SetScreenSize(geometry_.clientWidth, geometry_.clientHeight);
}

void QMRCMapView::ClampOrigin() {
    const int width = state_.mapContents.planes.Width(), height = state_.mapContents.planes.Height();
    int columns, rows;
    geometry_.GetVisibleCount(columns, rows);
    auto clamp = [](int origin, int extent, int visible) {
        if (extent < visible) return -(visible - extent) / 2;  // centred
        return std::max(0, std::min(origin, extent - visible));
    };
    geometry_.originColumn = clamp(geometry_.originColumn, width, columns);
    geometry_.originRow = clamp(geometry_.originRow, height, rows);
}

void QMRCMapView::SetOrigin(int column, int row) {
    QMRCMapDrawLock::Hold hold(lock_);
    geometry_.originColumn = column;
    geometry_.originRow = row;
    ClampOrigin();
}

void QMRCMapView::MarkAllStale() {
    if (state_.redrawGrid) state_.redrawGrid->SetAll();
    drawnCell_ = -1;
}

void QMRCMapView::MarkStale(int column, int row) {
    if (state_.redrawGrid) state_.redrawGrid->Set(column, row);
}

void QMRCMapView::PaintBackground() {
    if (!device_) return;
    QMRCMapDrawLock::Hold hold(lock_);
    try {
        swCBitmap tile;
        tile.LoadFile(BitmapPath("bg.bmp").c_str(), 0);
        const SIZE size = tile.GetSize();
        if (size.cx <= 0 || size.cy <= 0) return;
        HDC dc = screen_->GetDC();
        if (!dc) return;
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, tile.Handle());
        for (int y = 0; y < backHeight_; y += size.cy)
            for (int x = 0; x < backWidth_; x += size.cx)
                BitBlt(dc, x, y, std::min<int>(size.cx, backWidth_ - x), std::min<int>(size.cy, backHeight_ - y),
                       memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
        screen_->ReleaseDC(dc);
    } catch (const swCError&) {  // a missing background leaves the buffer as it is
    }
}

void QMRCMapView::SetScreenPosition(int x, int y) {
    if (device_) device_->SetScreenPosition(x, y);
}

POINT QMRCMapView::ScreenPosition() const {
    const RECT rect = device_ ? device_->GetScreenRect() : RECT{0, 0, 0, 0};
    return POINT{rect.left, rect.top};
}

void QMRCMapView::BlitNow(int x, int y, int slot, RECT source) {
    swCSurface* surface = Slot(slot);
    if (!surface || !screen_) return;
    const int right = std::min<int>(geometry_.clientWidth, clip_.right);
    const int bottom = std::min<int>(geometry_.clientHeight, clip_.bottom);
    const int leftEdge = std::max<int>(0, clip_.left), topEdge = std::max<int>(0, clip_.top);
    if (x < leftEdge) source.left += leftEdge - x, x = leftEdge;
    if (y < topEdge) source.top += topEdge - y, y = topEdge;
    if (x + (source.right - source.left) > right) source.right = source.left + (right - x);
    if (y + (source.bottom - source.top) > bottom) source.bottom = source.top + (bottom - y);
    source.right = std::min<LONG>(source.right, surface->Width());
    source.bottom = std::min<LONG>(source.bottom, surface->Height());
    if (source.right <= source.left || source.bottom <= source.top || source.left < 0 || source.top < 0) return;
    const bool opaque = slot == kSlotWorkCell || slot == kSlotWorkTwoCells || slot == kSlotWorkSevenCells ||
                        slot == kSlotScrollCopy;
    ++copyCount_;
    if (session_ &&
        (OwnCopy(kBackBuffer, x, y, slot, source, !opaque) || FallbackBlit(x, y, surface, slot, source, !opaque)))
        return;
    DeviceCopy(kBackBuffer, x, y, slot, source, !opaque);
}

bool QMRCMapView::CopyCellStraight(int x, int y, int slot, int cellColumn, int cellRow, const RECT& part) {
    const int c = geometry_.cell;
    if (x + part.left < std::max<int>(0, clip_.left) || y + part.top < std::max<int>(0, clip_.top) ||
        x + part.right > std::min<int>(geometry_.clientWidth, clip_.right) ||
        y + part.bottom > std::min<int>(geometry_.clientHeight, clip_.bottom))
        return false;
    if (!(ownCopies_ || (session_ && ownCopiesEnabled_)) || !CopiedByRuns(slot)) return false;
    if (session_ && gdiPending_) {
        GdiFlush();  // the rows must hold what the device contexts drew
        gdiPending_ = false;
    }
    if (slot != straight_.slot) {
        straight_ = StraightPixels{};
        const QMRCSurfaceLocks::Pixels* from = PixelsOf(slot);
        const QMRCSurfaceLocks::Pixels* to = from ? PixelsOf(kBackBuffer) : nullptr;
        if (!to) return false;
        straight_ = StraightPixels{slot, from, to};
    }
    if (!pictureRuns_.CopyCell(slot, c, *straight_.to, x, y, *straight_.from, cellColumn, cellRow, part)) return false;
    ++copyCount_;
    return true;
}

void QMRCMapView::SetOwnPixelCopies(bool enabled) {
    QMRCMapDrawLock::Hold hold(lock_);
    ownCopiesEnabled_ = enabled;
}

const QMRCSurfaceLocks::Pixels* QMRCMapView::PixelsOf(int slot) {
    if (session_) {
        if (slot == kBackBuffer) return locks_.Section(-1, &screen_->FallbackBitmap(), CLR_INVALID);
        swCSurface* surface = Slot(slot);
        return surface ? locks_.Section(slot, surface->Bitmap(), surface->Key()) : nullptr;
    }
    return slot == kBackBuffer ? locks_.BackBuffer(screen_) : locks_.Surface(slot, Slot(slot));
}

bool QMRCMapView::OwnCopy(int target, int x, int y, int slot, const RECT& source, bool keyed) {
    const bool mayCopy = ownCopies_ || (session_ && ownCopiesEnabled_);
    if (!mayCopy || target == slot) return false;
    if (session_ && gdiPending_) {
        GdiFlush();  // the rows must hold what the device contexts drew
        gdiPending_ = false;
    }
    const QMRCSurfaceLocks::Pixels* from = PixelsOf(slot);
    if (!from) return false;
    const QMRCSurfaceLocks::Pixels* to = PixelsOf(target);
    if (!to) return false;
    if (keyed && CopiedByRuns(slot)) return pictureRuns_.Copy(slot, Cell(), *to, x, y, *from, source);
    return QMRCSurfaceLocks::Copy(*to, x, y, *from, source, keyed);
}

// The slots whose pictures change while drawing (the work cells, the composition, the scroll
// copy) are not measured; a cell of the hex picture sheet is measured again when a new hex
// is drawn into it.
bool QMRCMapView::CopiedByRuns(int slot) {
    return slot >= 0 && slot < kSlotCount && slot != kSlotComposition && slot != kSlotWorkCell &&
           slot != kSlotWorkTwoCells && slot != kSlotWorkSevenCells && slot != kSlotScrollCopy;
}

void QMRCMapView::DeviceCopy(int target, int x, int y, int slot, const RECT& source, bool keyed) {
    if (OwnCopy(target, x, y, slot, source, keyed)) return;
    if (ownCopies_) {
        // The device cannot copy from or to a locked surface; and a copy that could not be
        // ours once (another pixel format, say) would not be the next time either.
        ReleaseLocks();
        ownCopies_ = false;
    }
    swCSurface* from = Slot(slot);
    if (!from) return;
    const DWORD flags = keyed ? kKeyedFast : kFast;
    if (!UsesDirectDraw()) gdiPending_ = true;
    if (target == kBackBuffer)
        screen_->DrawSurface(POINT{x, y}, from, source, flags);
    else if (swCSurface* to = Slot(target))
        to->DrawSurface(POINT{x, y}, from, source, flags);
}

// The session's contexts are made when first drawn with: a redraw made wholly of our own
// copies makes none, as making and selecting one costs more under Wine than a 16-pixel
// redraw's copies of a few hundred hexes. Its tables are kept for the next redraw.
void QMRCMapView::BeginFallbackSession() {
    if (session_ || !screen_ || screen_->UsesDirectDraw() || !screen_->FallbackBitmap().Handle()) return;
    straight_ = StraightPixels{};  // the pixels are the sections' from now on
    session_ = &sessionStore_;
    gdiPending_ = true;
    session_->back = nullptr;
    session_->sources.assign(kSlotCount, nullptr);
    session_->masks.assign(kSlotCount, nullptr);
    session_->savedSources.assign(kSlotCount, nullptr);
    session_->savedMasks.assign(kSlotCount, nullptr);
}

void QMRCMapView::EndFallbackSession() {
    if (!session_) return;
    straight_ = StraightPixels{};
    for (int i = 0; i < kSlotCount; ++i) {
        if (session_->sources[i]) {
            SelectObject(session_->sources[i], session_->savedSources[i]);
            DeleteDC(session_->sources[i]);
        }
        if (session_->masks[i]) {
            SelectObject(session_->masks[i], session_->savedMasks[i]);
            DeleteDC(session_->masks[i]);
        }
    }
    if (session_->back) {
        SelectObject(session_->back, session_->savedBack);
        DeleteDC(session_->back);
        session_->back = nullptr;
    }
    session_ = nullptr;
}

HDC QMRCMapView::SessionBackDC() {
    if (!session_->back) {
        session_->back = CreateCompatibleDC(nullptr);
        session_->savedBack = SelectObject(session_->back, screen_->FallbackBitmap().Handle());
        SetTextColor(session_->back, RGB(0, 0, 0));
        SetBkColor(session_->back, RGB(255, 255, 255));
    }
    return session_->back;
}

// The same three raster operations as the framework's keyed copy, with the contexts and
// the mask kept: the pixels come out the same.
HDC QMRCMapView::SessionSourceDC(int slot, swCSurface* surface) {
    gdiPending_ = true;  // the caller draws with it
    if (!session_->sources[slot]) {
        session_->sources[slot] = CreateCompatibleDC(nullptr);
        session_->savedSources[slot] = SelectObject(session_->sources[slot], surface->Bitmap()->Handle());
    }
    return session_->sources[slot];
}

bool QMRCMapView::FallbackBlit(int x, int y, swCSurface* surface, int slot, const RECT& source, bool keyed,
                               HDC target) {
    if (!surface->Bitmap() || !surface->Bitmap()->Handle()) return false;
    if (!target) target = SessionBackDC();
    gdiPending_ = true;
    HDC from = SessionSourceDC(slot, surface);
    const int w = source.right - source.left, h = source.bottom - source.top;
    if (!keyed) {
        BitBlt(target, x, y, w, h, from, source.left, source.top, SRCCOPY);
        return true;
    }
    if (masks_.size() < static_cast<size_t>(kSlotCount)) masks_.resize(kSlotCount, nullptr);
    if (!masks_[slot]) {
        masks_[slot] = CreateBitmap(surface->Width(), surface->Height(), 1, 1, nullptr);
        HDC maskDC = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(maskDC, masks_[slot]);
        const COLORREF oldBack = SetBkColor(from, surface->Key());
        BitBlt(maskDC, 0, 0, surface->Width(), surface->Height(), from, 0, 0, SRCCOPY);
        SetBkColor(from, oldBack);
        SelectObject(maskDC, old);
        DeleteDC(maskDC);
    }
    if (!session_->masks[slot]) {
        session_->masks[slot] = CreateCompatibleDC(nullptr);
        session_->savedMasks[slot] = SelectObject(session_->masks[slot], masks_[slot]);
    }
    HDC mask = session_->masks[slot];
    if ((surface->Key() & 0xFFFFFF) != 0) {
        BitBlt(target, x, y, w, h, from, source.left, source.top, SRCINVERT);
        BitBlt(target, x, y, w, h, mask, source.left, source.top, SRCAND);
        BitBlt(target, x, y, w, h, from, source.left, source.top, SRCINVERT);
    } else {
        BitBlt(target, x, y, w, h, mask, source.left, source.top, SRCAND);
        BitBlt(target, x, y, w, h, from, source.left, source.top, SRCPAINT);
    }
    return true;
}

void QMRCMapView::ForgetMask(int slot) {
    if (static_cast<size_t>(slot) >= masks_.size() || !masks_[slot]) return;
    if (session_ && session_->masks[slot]) {
        SelectObject(session_->masks[slot], session_->savedMasks[slot]);
        DeleteDC(session_->masks[slot]);
        session_->masks[slot] = nullptr;
    }
    DeleteObject(masks_[slot]);
    masks_[slot] = nullptr;
}

HDC QMRCMapView::BackDC() {
    if (session_) {
        gdiPending_ = true;
        return SessionBackDC();
    }
    ReleaseLocks();  // the device gives no context for a locked surface
    return screen_->GetDC();
}

void QMRCMapView::ReleaseBackDC(HDC dc) {
    if (!session_) screen_->ReleaseDC(dc);
}

void QMRCMapView::CopyPictureTo(HDC target, int x, int y, const RECT& area) {
    if (!screen_) return;
    QMRCMapDrawLock::Hold hold(lock_);
    HDC dc = BackDC();
    if (!dc) return;
    BitBlt(target, x, y, area.right - area.left, area.bottom - area.top, dc, area.left, area.top, SRCCOPY);
    ReleaseBackDC(dc);
}

void QMRCMapView::SaveBackBuffer(int x, int y, int slot, RECT area) {
    swCSurface* surface = Slot(slot);
    if (!surface || !screen_) return;
    if (area.left < 0) x -= area.left, area.left = 0;
    if (area.top < 0) y -= area.top, area.top = 0;
    area.right = std::min<LONG>(area.right, geometry_.clientWidth);
    area.bottom = std::min<LONG>(area.bottom, geometry_.clientHeight);
    if (x + (area.right - area.left) > surface->Width()) area.right = area.left + surface->Width() - x;
    if (y + (area.bottom - area.top) > surface->Height()) area.bottom = area.top + surface->Height() - y;
    if (area.right <= area.left || area.bottom <= area.top || x < 0 || y < 0) return;
    if (!UsesDirectDraw()) gdiPending_ = true;
    screen_->SaveToSurface(POINT{x, y}, surface, area, kFast);
}

// Its loop over the view's hexes runs once per hex: kept within one page of code.
HEXFRONT_ONE_PAGE_LOOP(4096) void QMRCMapView::DrawAll() {
    if (!device_ || !state_.redrawGrid) return;
    QMRCMapDrawLock::Hold hold(lock_);
    DrawingPass pass(*this);
    QMRCHexBitGrid& grid = *state_.redrawGrid;
    const int c = geometry_.cell;
    const int oc = geometry_.originColumn, orow = geometry_.originRow;
    const bool moved = drawnCell_ != c || oc != drawnOriginColumn_ || orow != drawnOriginRow_;
    if (drawnCell_ == c && moved) {
        // Keep the part of the picture that stays in view.
        const int dx = (oc - drawnOriginColumn_) * c, dy = (orow - drawnOriginRow_) * geometry_.RowPitch();
        const int w = geometry_.clientWidth - std::abs(dx), h = geometry_.clientHeight - std::abs(dy);
        if (w > 0 && h > 0 && slots_[kSlotScrollCopy]) {
            const RECT kept = {std::max(dx, 0), std::max(dy, 0), std::max(dx, 0) + w, std::max(dy, 0) + h};
            screen_->SaveToSurface(POINT{0, 0}, slots_[kSlotScrollCopy], kept, kFast);
            screen_->DrawSurface(POINT{std::max(-dx, 0), std::max(-dy, 0)}, slots_[kSlotScrollCopy],
                                 RECT{0, 0, w, h}, kFast);
            // The newly exposed band and one hex beside it: the corners of the cells along
            // the old edge were never drawn.
            int columns, rows;
            geometry_.GetDrawnCount(columns, rows);
            const int dcol = oc - drawnOriginColumn_, drow = orow - drawnOriginRow_;
            for (int vr = -1; vr < rows; ++vr)
                for (int vc = -1; vc < columns; ++vc) {
                    const bool newColumn = (dcol > 0 && vc >= columns - dcol - 1) || (dcol < 0 && vc <= -dcol);
                    const bool newRow = (drow > 0 && vr >= rows - drow - 1) || (drow < 0 && vr <= -drow);
                    if (newColumn || newRow) grid.Set(oc + vc, orow + vr);
                }
        } else {
            grid.SetAll();
        }
    } else if (drawnCell_ != c) {
        grid.SetAll();
    }
    int columns, rows;
    geometry_.GetDrawnCount(columns, rows);
    const int width = state_.mapContents.planes.Width(), height = state_.mapContents.planes.Height();
    if (moved) {
        // Hexes out of view are stale, so that they draw when they come in: those of the
        // last drawn view that leave it now (all others out of view were never cleared).
        if (drawnCell_ == c) {
            int oldColumns = columns, oldRows = rows;
            for (int vr = -1; vr < oldRows; ++vr)
                for (int vc = -1; vc < oldColumns; ++vc) {
                    const int column = drawnOriginColumn_ + vc, row = drawnOriginRow_ + vr;
                    if (column < oc - 1 || column >= oc + columns || row < orow - 1 || row >= orow + rows)
                        grid.Set(column, row);
                }
        } else {
            grid.SetAll();
        }
    }
    BeginFallbackSession();  // after the scroll copy, which selects the back buffer itself
    for (int vr = -1; vr < rows; ++vr) {
        POINT p = geometry_.HexToPoint(oc - 2, orow + vr);
        for (int vc = -1; vc < columns; ++vc) {
            const int column = oc + vc, row = orow + vr;
            p.x += c;
            const bool onMap = column >= 0 && row >= 0 && column < width && row < height;
            if (!onMap) {
                if (moved) {
                    ++drawnHexCount_;
                    if (!overlay_ || !overlay_->DrawOffMap(*this, p.x, p.y)) Cell(p.x, p.y, kSlotEffects, 8, 2);
                }
                continue;
            }
            DrawHex(column, row, p.x, p.y);
            const bool cut = p.x < 0 || p.x + c > geometry_.clientWidth || p.y < 0 || p.y + c > geometry_.clientHeight;
            if (cut)
                grid.Set(column, row);
            else
                grid.Clear(column, row);
        }
    }
    DrawAllLabels();
    drawnOriginColumn_ = oc;
    drawnOriginRow_ = orow;
    drawnCell_ = c;
    pass.Finish();
}

void QMRCMapView::DrawHexAt(int column, int row) {
    if (!device_ || !state_.redrawGrid) return;
    if (!state_.mapContents.planes.IsOnMap(column, row)) return;
    QMRCMapDrawLock::Hold hold(lock_);
    const int c = geometry_.cell;
    const POINT p = geometry_.HexToPoint(column, row);
    if (p.x > -c && p.y > -c && p.x < geometry_.clientWidth + c && p.y < geometry_.clientHeight + c) {
        DrawingPass pass(*this);
        BeginFallbackSession();
        DrawHex(column, row, p.x, p.y);
        if (geometry_.IsHexInView(column, row)) state_.redrawGrid->Clear(column, row);
        DrawAllLabels();
        pass.Finish();
    }
}

QMRCMapView::DrawingPass::DrawingPass(QMRCMapView& view)
    : view_(view), allowed_(view.paintMayPresent_), clip_(view.clip_) {
    view_.paintMayPresent_ = false;
    view_.ownCopies_ = view_.ownCopiesEnabled_ && view_.UsesDirectDraw();
    view_.ReadRedrawRules();
}

QMRCMapView::DrawingPass::~DrawingPass() {
    view_.ReleaseLocks();
    view_.ownCopies_ = false;
    view_.AbandonHexCopies();
    view_.clip_ = clip_;
    view_.EndFallbackSession();
    if (!finished_) view_.MarkAllStale();
    view_.paintMayPresent_ = allowed_;
}

void QMRCMapView::Present() {
    if (!device_ || !window_ || !window_->hwnd) return;
    HWND top = GetAncestor(window_->hwnd, GA_ROOT);
    if (!IsWindowVisible(top) || IsIconic(top)) return;
    QMRCMapDrawLock::Hold hold(lock_);
    try {
        device_->PresentRect(0, RECT{0, 0, geometry_.clientWidth, geometry_.clientHeight});
    } catch (const swCError&) {  // a lost frame: the next paint presents again
    }
}

std::vector<uint32_t> QMRCMapView::ReadPixels() {
    QMRCMapDrawLock::Hold hold(lock_);
    const int w = geometry_.clientWidth, h = geometry_.clientHeight;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    if (!screen_ || w <= 0 || h <= 0) return pixels;
    HDC dc = screen_->GetDC();
    if (!dc) return pixels;
    BITMAPINFO info = swTopDownInfo32(w, h);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, section);
    BitBlt(memory, 0, 0, w, h, dc, 0, 0, SRCCOPY);
    GdiFlush();
    const uint32_t* source = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = source[i] & 0xFFFFFF;
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(section);
    screen_->ReleaseDC(dc);
    return pixels;
}
