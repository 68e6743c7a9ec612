// Terrain and troop pictures: the country-coloured strips and the icons drawn from them.
// A picture file that is missing draws nothing.
#include <cstdio>
#include <string>

#include "framework/swColorFilter.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "game/pictures/EmptyHexPicture.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/WeaponPictureNames.h"

namespace {

const COLORREF kMagenta = 0x02FF00FF;
const int kGeneratedPicture = 20000;
const int kFirstBuildingKind = 12;
const int kTemporaryBridgeKind = 10;
const int kBridgeKind = 20;
const int kTemporaryBridgeTerrain = 49;  // its tile is drawn from the building strip

RECT Cell(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

std::string PathOf(const char* name, int kind) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, kind);
    return path;
}

// Loads a picture through the filter; false (nothing loaded) when the file is missing.
bool LoadFiltered(swCColorFilter& filter, const std::string& path) {
    if (!FileExists(path.c_str())) return false;
    filter.LoadFile(path.c_str(), 0);
    return true;
}

void DrawKeyed(HDC dc, int x, int y, const swCBitmap& bitmap, const RECT& source) {
    swCDC(dc).DrawBitmapKeyed(x, y, bitmap.Handle(), source, kMagenta);
}

}  // namespace

void QMRCGamePictures::Build16pxTiles() {
    HDC screen = GetDC(nullptr);
    std::unique_ptr<swCBitmap> strip(new swCBitmap(screen, 432, 144));
    ReleaseDC(nullptr, screen);
    const std::string tiles = PathOf("land16_build.bmp", DataKindBitmap);
    const std::string bridges = PathOf("bridge16.bmp", DataKindBitmap);
    for (int k = 0; k <= CountryCount; ++k) {
        const int hue = k >= 1 && game_.customColors ? game_.customColors->GetEntry(k + 3)[0] : 0;
        const int sourceRow = k == 0 ? 0 : 16;
        swCColorFilter tile(hue, 0, 0, swCColorFilter::RotateHueKeyed);
        if (LoadFiltered(tile, tiles)) strip->BlitFrom(0, 16 * k, tile.Handle(), Cell(0, sourceRow, 432, 16));
        swCColorFilter bridge(hue, 0, 0, swCColorFilter::RotateHueKeyed);
        if (LoadFiltered(bridge, bridges))
            strip->BlitFrom(game_.GetSpecialLands().bridgeImage * 16, 16 * k, bridge.Handle(),
                            Cell(0, sourceRow, 16, 16));
    }
    buildingStrip16 = std::move(strip);
}

void QMRCGamePictures::LoadUnitStrip() {
    if (!unitStrip) {
        HDC screen = GetDC(nullptr);
        unitStrip.reset(new swCBitmap(screen, 1024, 512));
        ReleaseDC(nullptr, screen);
    }
    const std::string icons = PathOf("unit32.bmp", DataKindBitmap);
    for (int c = 0; c < CountryCount; ++c) {
        const int16_t* colour = game_.customColors ? game_.customColors->GetEntry(c + 4) : nullptr;
        swCColorFilter filter(colour ? colour[0] : 0, colour ? colour[1] : 0, colour ? colour[2] : 0,
                              swCColorFilter::RotateHueKeyed);
        if (LoadFiltered(filter, icons)) unitStrip->BlitFrom(128 * c, 0, filter.Handle(), Cell(0, 0, 128, 512));
    }
}

void QMRCGamePictures::DrawLandIcon(HDC dc, int x, int y, int landType, int ownerRow, bool alternative,
                                    int /*width*/) const {
    const LandRecord* land = game_.FindLand(landType);
    if (!land) return;
    if (EmptyHexPicture::ShowsLand(landType)) {
        EmptyHexPicture::Draw(dc, x, y, 16);
        return;
    }
    if (land->kind < kFirstBuildingKind) {
        swCBitmap base;
        const std::string path = PathOf("land16_base.bmp", DataKindBitmap);
        if (!FileExists(path.c_str())) return;
        base.LoadFile(path.c_str(), 0);
        DrawKeyed(dc, x, y, base, Cell(land->image * 16, alternative ? 16 : 0, 16, 16));
        return;
    }
    if (!buildingStrip16 || ownerRow < 0 || ownerRow > CountryCount) return;
    DrawKeyed(dc, x, y, *buildingStrip16, Cell(land->image * 16, ownerRow * 16, 16, 16));
}

void QMRCGamePictures::DrawUnitIcon(HDC dc, int x, int y, int side, int weaponId, bool transparent) const {
    const WeaponRecord* weapon = game_.FindWeapon(weaponId);
    if (!weapon) return;
    const int country = side >= 100 ? side - 100 : side;
    const bool hasSide = country >= 0 && country < CountryCount;
    const int16_t* colour = hasSide && game_.customColors ? game_.customColors->GetEntry(country + 4) : nullptr;
    auto makeFilter = [&]() {
        return hasSide ? new swCColorFilter(colour ? colour[0] : 0, colour ? colour[1] : 0,
                                            colour ? colour[2] : 0, swCColorFilter::RotateHueKeyed)
                       : new swCColorFilter(0, 0, 0, swCColorFilter::Desaturate);
    };
    const int p32 = weapon->wtPicture32;
    const int m32 = weapon->miPicture32;
    const RECT whole = Cell(0, 0, 32, 32);

    // A generated picture ("g" name, "e" when missing) of the weapon; without a side it
    // covers the cell unless the caller asked for transparency.
    auto drawGenerated = [&](bool mi, int number) {
        for (bool e : {false, true}) {
            const std::string name = mi ? GetWeaponMiFileName(number, 32, e) : GetWeaponWtFileName(number, 32, e);
            std::unique_ptr<swCColorFilter> picture(makeFilter());
            if (!LoadFiltered(*picture, PathOf(name.c_str(), DataKindUnit))) continue;
            if (!hasSide && !transparent)
                swCDC(dc).DrawBitmap(x, y, picture->Handle(), whole);
            else
                DrawKeyed(dc, x, y, *picture, whole);
            return;
        }
    };
    const bool generated = (game_.options.showUnitIcon && p32 < 100 && m32 >= kGeneratedPicture) ||
                           (!(game_.options.showUnitIcon && p32 < 100) && p32 >= kGeneratedPicture);
    if (!transparent && !(generated && !hasSide)) {
        RECT cell = Cell(x, y, 32, 32);
        FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    if (game_.options.showUnitIcon && p32 < 100) {
        if (m32 < kGeneratedPicture) {
            char name[32];
            std::snprintf(name, sizeof name, "unit%02d_1.bmp", m32 / 100);
            std::unique_ptr<swCColorFilter> sheet(makeFilter());
            if (LoadFiltered(*sheet, PathOf(name, DataKindUserUnit)))
                DrawKeyed(dc, x, y, *sheet, Cell((m32 % 100) * 32 - 32, 0, 32, 32));
        } else {
            drawGenerated(true, m32);
        }
        return;
    }
    if (p32 < kGeneratedPicture) {
        if (p32 < 100 && hasSide) {
            if (unitStrip) DrawKeyed(dc, x, y, *unitStrip, Cell(128 * country + p32 / 16 * 32, p32 % 16 * 32, 32, 32));
        } else if (p32 < 100) {
            swCColorFilter grey(0, 0, 0, swCColorFilter::Desaturate);
            if (LoadFiltered(grey, PathOf("unit32.bmp", DataKindBitmap)))
                DrawKeyed(dc, x, y, grey, Cell(p32 / 16 * 32, p32 % 16 * 32, 32, 32));
        } else {
            swCBitmap civilians;
            const std::string path = PathOf("minkan32.bmp", DataKindBitmap);
            if (!FileExists(path.c_str())) return;
            civilians.LoadFile(path.c_str(), 0);
            DrawKeyed(dc, x, y, civilians, Cell((p32 - 100) * 32, game_.options.showUnitIcon ? 32 : 0, 32, 32));
        }
        return;
    }
    drawGenerated(false, p32);
}

void QMRCGamePictures::DrawHex32(HDC dc, int x, int y, int column, int row) const {
    const MapCellRecord* cell = game_.mapContents.planes.Cell(column, row);
    if (!cell) return;
    const int type = game_.GetEffectiveLandType(*cell);
    const LandRecord* land = game_.FindLand(type);
    if (!land) return;
    const int buildingIndex = game_.mapContents.GetHexBuildingIndex(column, row);
    const BuildingRecord* building = buildingIndex >= 0 ? &game_.mapContents.buildings[buildingIndex] : nullptr;
    if (building) {
        const std::string path = PathOf("land32_build.bmp", DataKindBitmap);
        if (!FileExists(path.c_str())) return;
        swCBitmap base;
        base.LoadFile(path.c_str(), 0);
        DrawKeyed(dc, x, y, base, Cell(land->image * 32, 0, 32, 32));
        const int owner = building->owner;
        const int hue = owner >= 1 && owner <= CountryCount && game_.customColors
                            ? game_.customColors->GetEntry(owner + 3)[0]
                            : 0;
        const int sourceRow = (owner != 0 ? 32 : 0) + (building->destroyed == 1 ? 64 : 0);
        swCColorFilter coloured(hue, 0, 0, swCColorFilter::RotateHueKeyed);
        coloured.LoadFile(path.c_str(), 0);
        DrawKeyed(dc, x, y, coloured, Cell(land->image * 32, sourceRow, 32, 32));
        if (land->kind == kBridgeKind) {
            const int d = building->directionOrReload;
            swCColorFilter bridge(hue, 0, 0, swCColorFilter::RotateHueKeyed);
            if (LoadFiltered(bridge, PathOf("bridge32.bmp", DataKindBitmap)))
                DrawKeyed(dc, x, y, bridge, Cell(d >= 1 ? (d - 1) * 32 : 0, sourceRow, 32, 32));
        }
        if (building->destroyed == 1) {
            swCBitmap effect;
            const std::string effectPath = PathOf("effect_32.bmp", DataKindBitmap);
            if (FileExists(effectPath.c_str())) {
                effect.LoadFile(effectPath.c_str(), 0);
                DrawKeyed(dc, x, y, effect, Cell(160, 0, 32, 32));
            }
        }
        return;
    }
    if (land->kind == kTemporaryBridgeKind) {
        const LandRecord* bridgeLand = game_.FindLand(kTemporaryBridgeTerrain);
        swCBitmap tiles, bridges;
        const std::string tilePath = PathOf("land32_build.bmp", DataKindBitmap);
        const std::string bridgePath = PathOf("bridge32.bmp", DataKindBitmap);
        if (bridgeLand && FileExists(tilePath.c_str())) {
            tiles.LoadFile(tilePath.c_str(), 0);
            DrawKeyed(dc, x, y, tiles, Cell(bridgeLand->image * 32, 0, 32, 32));
        }
        if (FileExists(bridgePath.c_str())) {
            bridges.LoadFile(bridgePath.c_str(), 0);
            DrawKeyed(dc, x, y, bridges, Cell(cell->image * 32, 128, 32, 32));
        }
        return;
    }
    if (EmptyHexPicture::ShowsLand(type)) {
        EmptyHexPicture::Draw(dc, x, y, 32);
        return;
    }
    swCBitmap base;
    const std::string path = PathOf("land32_base.bmp", DataKindBitmap);
    if (!FileExists(path.c_str())) return;
    base.LoadFile(path.c_str(), 0);
    DrawKeyed(dc, x, y, base, Cell(land->image * 32, 0, 32, 32));
}
