// The map view's pictures: tile sets by cell size, day or night and darkness, building,
// bridge and border sheets recoloured per owner, effect sheets and troop pictures.
#include <cstdio>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swColorFilter.h"
#include "framework/swDirectDraw.h"
#include "framework/swDirectDrawScreen.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swSurface.h"
#include "game/mapview/QMRCMapView.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const COLORREF kMagentaKey = 0x02FF00FF;
const COLORREF kRedKey = 0x020000FF;
const COLORREF kBlackKey = 0x02000000;
const COLORREF kNoKey = CLR_INVALID;

RECT Box(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

// A working picture the sheets are composed in before they become surfaces.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        HDC screen = GetDC(nullptr);
        bitmap_.CreateCompatible(screen, width, height);
        ReleaseDC(nullptr, screen);
        Fill(Box(0, 0, width, height), RGB(255, 0, 255));
    }
    void Fill(const RECT& area, COLORREF colour) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap_.Handle());
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    void Opaque(int x, int y, const swCBitmap& source, const RECT& rect) { bitmap_.BlitFrom(x, y, source.Handle(), rect); }
    void Keyed(int x, int y, const swCBitmap& source, const RECT& rect) {
        bitmap_.BlitKeyedFrom(x, y, source.Handle(), rect, RGB(255, 0, 255));
    }
    HBITMAP Handle() const { return bitmap_.Handle(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    swCBitmap bitmap_;
    int width_, height_;
};

// Loads a picture, recoloured by hue angle (mode RotateHueKeyed) or greyed (Desaturate).
void LoadFiltered(swCColorFilter& filter, const std::string& path) { filter.LoadFile(path.c_str(), 0); }

void CopyCanvasToSurface(swCSurface* surface, const Canvas& canvas) {
    if (!surface) return;
    if (surface->Surface()) {
        CopyBitmapToSurface(surface->Surface(), canvas.Handle(), 0, 0, canvas.Width(), canvas.Height());
    } else if (surface->Bitmap()) {
        surface->Bitmap()->BlitFrom(0, 0, canvas.Handle(), Box(0, 0, canvas.Width(), canvas.Height()));
    }
}

// "_d", "n", "_dn" or "" after a tile-set stem.
const char* Variant(bool dark, bool night) {
    if (dark) return night ? "_dn" : "_d";
    return night ? "n" : "";
}

}  // namespace

std::string QMRCMapView::BitmapPath(const char* fileName) const {
    std::string path;
    QMRCGameState::MakeDataPath(path, fileName, DataKindBitmap);
    return path;
}

void QMRCMapView::Forget(int slot) {
    if (!device_ || slot < 0 || slot >= kSlotCount) return;
    ReleaseLocks();  // the surface may be one held locked
    // Flattened hexes were made from the old pictures.
    if (slot != kSlotHexPictures) hexPictures_.Forget();
    cellBoxes_[slot].clear();
    pictureRuns_.Forget(slot);
    device_->DeleteSurface(slot);
    slots_[slot] = nullptr;
    if (static_cast<size_t>(slot) < masks_.size() && masks_[slot]) {
        DeleteObject(masks_[slot]);
        masks_[slot] = nullptr;
    }
}

void QMRCMapView::Adopt(int slot) {
    slots_[slot] = device_->Surface(slot);
    swCSurface* surface = slots_[slot];
    if (surface && !surface->Surface() && surface->Bitmap()) surface->Bitmap()->MakePixelSection();
}

void QMRCMapView::LoadPlain(int slot, const char* fileName, COLORREF key) {
    Forget(slot);
    const std::string path = BitmapPath(fileName);
    if (key == kNoKey)
        device_->LoadSurface(path.c_str(), slot);
    else
        device_->LoadKeyedSurface(path.c_str(), slot, key);
    Adopt(slot);
    if (slot == kSlotBlend || slot == kSlotBlendDark || slot == kSlotRoads || slot == kSlotCoast ||
        slot == kSlotCoastDark || slot == kSlotEffects)
        MeasureCells(slot, path);
}

void QMRCMapView::MeasureCells(int slot, const std::string& path) {
    cellBoxes_[slot].clear();
    cellBoxColumns_[slot] = 0;
    swCBitmap file;
    file.LoadFile(path.c_str(), 0);
    const SIZE size = file.GetSize();
    const int c = Cell();
    if (size.cx < c || size.cy < c) return;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!swReadPixels32(file.Handle(), pixels, width, height)) return;
    const int columns = width / c, rows = height / c;
    std::vector<RECT> boxes(static_cast<size_t>(columns) * rows);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k) {
            RECT box = {c, c, 0, 0};
            for (int y = 0; y < c; ++y)
                for (int x = 0; x < c; ++x) {
                    const uint32_t p = pixels[static_cast<size_t>(r * c + y) * width + k * c + x];
                    if (p == 0xFF00FF) continue;
                    if (x < box.left) box.left = x;
                    if (y < box.top) box.top = y;
                    if (x + 1 > box.right) box.right = x + 1;
                    if (y + 1 > box.bottom) box.bottom = y + 1;
                }
            boxes[static_cast<size_t>(r) * columns + k] = box;
        }
    cellBoxes_[slot] = std::move(boxes);
    cellBoxColumns_[slot] = columns;
}

void QMRCMapView::CreateBlank(int slot, int width, int height, bool keyed) {
    Forget(slot);
    if (keyed)
        device_->CreateKeyedSurface(slot, width, height, kMagentaKey);
    else
        device_->CreateSurface(slot, width, height);
    Adopt(slot);
}

int QMRCMapView::CountryHue(int country) const {
    const QMRCCustomColorTable* colours = state_.customColors;
    if (!colours || country < 0 || country >= CountryCount) return 0;
    return colours->GetEntry(country + 4)[0];
}

// Rows o (picture) and 9 + o (second picture) for owner code o = 0 (none) to 8: the picture
// drawn opaque, then its owner parts recoloured for the owner.
void QMRCMapView::LoadBuildingSheet(int slot, const char* fileName) {
    const int c = Cell();
    const std::string path = BitmapPath(fileName);
    swCColorFilter plain(0, 0, 0, swCColorFilter::RotateHueKeyed);
    LoadFiltered(plain, path);
    Canvas canvas(27 * c, 18 * c);
    for (int owner = 0; owner <= CountryCount; ++owner) {
        swCColorFilter tinted(owner == 0 ? 0 : CountryHue(owner - 1), 0, 0, swCColorFilter::RotateHueKeyed);
        LoadFiltered(tinted, path);
        for (int second = 0; second < 2; ++second) {
            const int y = (owner + 9 * second) * c;
            canvas.Opaque(0, y, plain, Box(0, 2 * second * c, 27 * c, c));
            canvas.Keyed(0, y, tinted, Box(0, (owner == 0 ? 2 * second : 2 * second + 1) * c, 27 * c, c));
        }
    }
    CreateBlank(slot, canvas.Width(), canvas.Height(), true);
    CopyCanvasToSurface(slots_[slot], canvas);
}

void QMRCMapView::LoadBridgeSheet(int slot, int temporarySlot, const char* fileName) {
    const int c = Cell();
    const std::string path = BitmapPath(fileName);
    Canvas canvas(9 * c, 18 * c);
    for (int owner = 0; owner <= CountryCount; ++owner) {
        swCColorFilter tinted(owner == 0 ? 0 : CountryHue(owner - 1), 0, 0, swCColorFilter::RotateHueKeyed);
        LoadFiltered(tinted, path);
        const int first = owner == 0 ? 0 : 1;
        canvas.Opaque(0, owner * c, tinted, Box(0, first * c, 9 * c, c));
        canvas.Opaque(0, (9 + owner) * c, tinted, Box(0, (first + 2) * c, 9 * c, c));
    }
    CreateBlank(slot, canvas.Width(), canvas.Height(), true);
    CopyCanvasToSurface(slots_[slot], canvas);

    swCColorFilter plain(0, 0, 0, swCColorFilter::RotateHueKeyed);
    LoadFiltered(plain, path);
    Canvas pieces(9 * c, 2 * c);
    pieces.Opaque(0, 0, plain, Box(0, 4 * c, 9 * c, 2 * c));
    CreateBlank(temporarySlot, pieces.Width(), pieces.Height(), true);
    CopyCanvasToSurface(slots_[temporarySlot], pieces);
}

void QMRCMapView::LoadBorders() {
    const int c = Cell();
    char name[32];
    std::snprintf(name, sizeof name, "border%d.bmp", c);
    const std::string path = BitmapPath(name);
    Canvas canvas(6 * c, 36 * c);
    for (int block = 0; block <= CountryCount; ++block) {
        swCColorFilter filter(block < CountryCount ? CountryHue(block) : 0, 0, 0,
                              block < CountryCount ? swCColorFilter::RotateHueKeyed : swCColorFilter::Desaturate);
        LoadFiltered(filter, path);
        canvas.Opaque(0, 4 * block * c, filter, Box(0, 0, 6 * c, 4 * c));
    }
    CreateBlank(kSlotBorders, canvas.Width(), canvas.Height(), true);
    CopyCanvasToSurface(slots_[kSlotBorders], canvas);
}

void QMRCMapView::LoadMines() {
    const int c = Cell();
    const int x = c == 48 ? 0 : c == 32 ? 96 : 160;
    swCBitmap file;
    file.LoadFile(BitmapPath("jirai.bmp").c_str(), 0);
    Canvas canvas(2 * c, c);
    canvas.Opaque(0, 0, file, Box(x, 0, 2 * c, c));
    CreateBlank(kSlotMines, canvas.Width(), canvas.Height(), true);
    CopyCanvasToSurface(slots_[kSlotMines], canvas);
}

void QMRCMapView::LoadTileSets(bool night, bool force) {
    if (!device_) return;
    if (!force && night == nightTiles_) return;
    QMRCMapDrawLock::Hold hold(lock_);
    nightTiles_ = night;
    const int c = Cell();
    char name[64];
    auto named = [&](const char* format, const char* variant) {
        std::snprintf(name, sizeof name, format, c, variant);
        return name;
    };
    LoadPlain(kSlotTerrain, named("land%d_base%s.bmp", Variant(false, night)), kMagentaKey);
    if (c == 48)
        LoadPlain(kSlotBlend, night ? "hex_maskn.bmp" : "hex_mask.bmp", kMagentaKey);
    else
        Forget(kSlotBlend);
    LoadBuildingSheet(kSlotBuildings, named("land%d_build%s.bmp", Variant(false, night)));
    LoadBridgeSheet(kSlotBridges, kSlotTemporaryBridge, named("bridge%d%s.bmp", Variant(false, night)));
    LoadPlain(kSlotTerrainDark, named("land%d_base%s.bmp", Variant(true, night)), kMagentaKey);
    if (c == 48)
        LoadPlain(kSlotBlendDark, night ? "hex_mask_dn.bmp" : "hex_mask_d.bmp", kMagentaKey);
    else
        Forget(kSlotBlendDark);
    LoadBuildingSheet(kSlotBuildingsDark, named("land%d_build%s.bmp", Variant(true, night)));
    LoadBridgeSheet(kSlotBridgesDark, kSlotTemporaryBridgeDark, named("bridge%d%s.bmp", Variant(true, night)));
    LoadPlain(kSlotRoads, named("road_%d%s.bmp", night ? "n" : ""), kMagentaKey);
    LoadPlain(kSlotCoast, named("beach%d%s.bmp", Variant(false, night)), kMagentaKey);
    LoadPlain(kSlotCoastDark, named("beach%d%s.bmp", Variant(true, night)), kMagentaKey);
    LoadBorders();
    LoadMines();
}

void QMRCMapView::LoadEffectSets() {
    if (!device_) return;
    QMRCMapDrawLock::Hold hold(lock_);
    const int c = Cell();
    char name[64];
    auto sized = [&](const char* format) {
        std::snprintf(name, sizeof name, format, c);
        return name;
    };
    LoadPlain(kSlotEffects, sized("effect_%d.bmp"), kMagentaKey);
    LoadPlain(kSlotLevelIcons, sized("Lvicon_%d.bmp"), kMagentaKey);
    LoadPlain(kSlotCivilians, sized("minkan%d.bmp"), kMagentaKey);
    if (c == 16)
        LoadPlain(kSlotCiviliansActed, "minkan16_e.bmp", kMagentaKey);
    else
        Forget(kSlotCiviliansActed);
    LoadPlain(kSlotLargeExplosion, sized("megabomb_%d.bmp"), kMagentaKey);
    LoadPlain(kSlotSupplyLines, sized("hokyu%d.bmp"), kMagentaKey);
    LoadPlain(kSlotSupplyRings, sized("hokyu_build%d.bmp"), kMagentaKey);
    LoadPlain(kSlotPillbox, "tochika.bmp", kMagentaKey);
    LoadTileSets(nightTiles_, true);
}

void QMRCMapView::LoadZoneMarks() {
    if (!device_) return;
    QMRCMapDrawLock::Hold hold(lock_);
    const int c = Cell();
    Canvas canvas(28 * c, 4 * c);
    const QMRCCustomColorTable* colours = state_.customColors;
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "ecmint%d_%d.bmp", c, i + 1);
        swCColorFilter filter(colours ? colours->GetEntry(i)[0] : 0, 0, 0, swCColorFilter::RotateHueKeyed);
        LoadFiltered(filter, BitmapPath(name));
        canvas.Opaque(0, i * c, filter, Box(0, 0, 28 * c, c));
    }
    CreateBlank(kSlotZoneMarks, canvas.Width(), canvas.Height(), true);
    CopyCanvasToSurface(slots_[kSlotZoneMarks], canvas);
}

void QMRCMapView::LoadUnitImages() {
    if (!device_) return;
    QMRCMapDrawLock::Hold hold(lock_);
    Forget(kSlotClassIcons);
    Forget(kSlotClassIconsActed);
    for (int slot = kSlotUnitPictures; slot < kSlotBorders; ++slot)
        if (slots_[slot]) Forget(slot);
    const int c = Cell();
    if (c == 16) {
        const char* files[2] = {"unit16.bmp", "unit16_e.bmp"};
        const int targets[2] = {kSlotClassIcons, kSlotClassIconsActed};
        for (int f = 0; f < 2; ++f) {
            Canvas canvas(512, 256);
            for (int k = 0; k < CountryCount; ++k) {
                swCColorFilter filter(CountryHue(k), 0, 0, swCColorFilter::RotateHueKeyed);
                LoadFiltered(filter, BitmapPath(files[f]));
                canvas.Opaque(64 * k, 0, filter, Box(0, 0, 64, 256));
            }
            CreateBlank(targets[f], 512, 256, true);
            CopyCanvasToSurface(slots_[targets[f]], canvas);
        }
        return;
    }
    auto takesPart = [&](int k) {
        const CountryRecord& country = state_.GetCountry(k);
        return country.player != 0 && country.inGame == 1;
    };
    if (state_.options.showUnitIcon) {
        for (int k = 0; k < CountryCount; ++k) {
            if (!takesPart(k)) continue;
            for (int n = 1; n <= 99; ++n) {
                char name[32];
                std::string path;
                bool widen = false;
                if (c == 48) {
                    std::snprintf(name, sizeof name, "unit%02d_2.bmp", n);
                    QMRCGameState::MakeDataPath(path, name, DataKindUserUnit);  // the munit folder
                    if (!FileExists(path.c_str())) widen = true;
                }
                if (c == 32 || widen) {
                    std::snprintf(name, sizeof name, "unit%02d_1.bmp", n);
                    QMRCGameState::MakeDataPath(path, name, DataKindUserUnit);  // the munit folder
                }
                if (!FileExists(path.c_str())) continue;
                swCColorFilter filter(CountryHue(k), 0, 0, swCColorFilter::RotateHueKeyed);
                LoadFiltered(filter, path);
                const SIZE size = filter.GetSize();
                const int slot = kSlotUnitPictures + 99 * k + (n - 1);
                if (widen) {
                    // A 32-pixel picture in a 48-pixel view: each frame centred in its cell.
                    const int frames = size.cx / 32;
                    Canvas canvas(frames * 48, 48);
                    for (int i = 0; i < frames; ++i) canvas.Opaque(48 * i + 8, 8, filter, Box(32 * i, 0, 32, 32));
                    CreateBlank(slot, canvas.Width(), canvas.Height(), true);
                    CopyCanvasToSurface(slots_[slot], canvas);
                } else {
                    Canvas canvas(size.cx, size.cy);
                    canvas.Opaque(0, 0, filter, Box(0, 0, size.cx, size.cy));
                    CreateBlank(slot, canvas.Width(), canvas.Height(), true);
                    CopyCanvasToSurface(slots_[slot], canvas);
                }
            }
        }
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "unit%d.bmp", c);
    Canvas canvas(32 * c, 16 * c);
    for (int k = 0; k < CountryCount; ++k) {
        if (!takesPart(k)) continue;
        swCColorFilter filter(CountryHue(k), 0, 0, swCColorFilter::RotateHueKeyed);
        LoadFiltered(filter, BitmapPath(name));
        canvas.Opaque(4 * c * k, 0, filter, Box(0, 0, 4 * c, 16 * c));
    }
    CreateBlank(kSlotClassIcons, canvas.Width(), canvas.Height(), true);
    CopyCanvasToSurface(slots_[kSlotClassIcons], canvas);
}

void QMRCMapView::SetProgramSheet(HBITMAP picture, int width, int height) {
    if (!device_ || !picture) return;
    QMRCMapDrawLock::Hold hold(lock_);
    CreateBlank(kSlotProgramSheet, width, height, true);
    swCSurface* surface = slots_[kSlotProgramSheet];
    if (!surface) return;
    if (surface->Surface())
        CopyBitmapToSurface(surface->Surface(), picture, 0, 0, width, height);
    else if (surface->Bitmap())
        surface->Bitmap()->BlitFrom(0, 0, picture, Box(0, 0, width, height));
}

void QMRCMapView::ReloadForZoom(int zoom) {
    if (!device_) return;
    QMRCMapDrawLock::Hold hold(lock_);
    settings_.zoom = zoom;
    geometry_.cell = QMRCMapViewGeometry::CellSizeForZoom(zoom);
    LoadZoneMarks();
    LoadUnitImages();
    LoadEffectSets();
    drawnCell_ = -1;
    MarkAllStale();
}
