// The troop layer of a hex: at most one troop's picture with its marks, the dots of the
// altitude layers holding troops there, and a bridge's deck over a ship beneath it. A troop
// being produced shows half through a screen, with the turns it still needs.
#include <algorithm>
#include <cstdio>

#include "framework/swSurface.h"
#include "game/mapview/QMRCMapView.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCBoardQueries.h"
#include "gamedata/QMRCGameState.h"

namespace {

RECT Box(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

const int kTurnsFont = 6;  // the game state's 12-pixel font

// Surface and underwater ships.
bool IsShipLayer(int layer) { return layer == 4 || layer == 5; }

}  // namespace

void QMRCMapView::DrawTroopLayer(const HexFacts& hex) {
    const HexOccupancyRecord& occupancy = hex.occupancy;
    const int column = hex.column, row = hex.row, x = hex.x, y = hex.y;
    const uint16_t mark = hex.mark;
    const bool stacking = rules_.stacking;
    const int slots = stacking ? 6 : 1;
    const int actingCode = rules_.actingCode, actingIndex = rules_.actingIndex;
    const bool acting = rules_.acting;
    uint8_t dots = 0;
    int drawnCode = -1, drawnIndex = -1;
    auto layerOf = [&](const TroopRecord& troop) {
        const WeaponRecord* weapon = state_.FindWeapon(troop.weaponId);
        return weapon ? weapon->GetAltitude() : 0;
    };

    bool actingDrawn = false;
    if ((mark & 0x00A0) && acting && !((mark & 0x0100) && actingCode == hiddenCode_ && actingIndex == hiddenIndex_)) {
        DrawTroop(x, y, actingCode, actingIndex, true);
        drawnCode = actingCode, drawnIndex = actingIndex;
        actingDrawn = true;
    }
    // Beside the acting troop passing through, only stacked slots show their dots: without
    // stacking the hex's one troop is not where the moving one is drawn.
    if (!actingDrawn || stacking) {
        for (int s = 0; s < slots; ++s) {
            // A slot's troop, or else the troop being produced for it.
            const bool standing = occupancy.slotSide[s] != 0;
            const int side = standing ? occupancy.slotSide[s] : occupancy.pendingSide[s];
            const int index = standing ? occupancy.slotIndex[s] : occupancy.pendingIndex[s];
            if (side == 0) continue;
            const int code = side >= 100 ? side : side - 1;
            const TroopRecord* troop = nullptr;
            if (!TroopAt(code, index, troop)) continue;
            if ((mark & 0x0010) && acting && code == actingCode && index == actingIndex) continue;
            if ((mark & 0x0100) && code == hiddenCode_ && index == hiddenIndex_) continue;
            if (!board_.IsTroopSeen(code, index, column, row)) continue;
            const int layer = layerOf(*troop);
            if (!(settings_.troopLayerMask & (1 << layer))) continue;
            dots |= static_cast<uint8_t>(1 << (stacking ? s : layer));
            if (drawnCode < 0) {
                DrawTroop(x, y, code, index, true);
                drawnCode = code, drawnIndex = index;
            }
        }
    }
    if (drawnCode < 0) return;
    const TroopRecord* drawn = nullptr;
    if (TroopAt(drawnCode, drawnIndex, drawn) && IsShipLayer(layerOf(*drawn)) && BridgeBuildingAt(column, row)) {
        // The bridge's deck passes over the ship beneath it.
        const BridgeTile tile = BridgeTileAt(column, row, hex.hidden);
        const int c = geometry_.cell;
        if (ComposeCutOut(tile.slot, Box(tile.column * c, tile.row * c, c, c))) {
            BlitClipped(x, y, kSlotComposition, Box(0, 0, c, c));
            DrawZoneLayer(hex);
        }
    }
    if (geometry_.cell >= 32) DrawLayerDots(x, y, dots);
}

void QMRCMapView::DrawLayerDots(int x, int y, uint8_t layers) {
    for (int d = 0; d < 6; ++d) {
        if (!(layers & (1 << d))) continue;
        if (geometry_.cell == 32)
            BlitClipped(x + 24 + 4 * (d / 3), y + 12 + 4 * (d % 3), kSlotLayerDots, Box(4 * d, 0, 4, 4));
        else if (geometry_.cell == 48)
            BlitClipped(x + 36 + 6 * (d / 3), y + 19 + 6 * (d % 3), kSlotLayerDots, Box(5 * d, 4, 5, 5));
    }
}

void QMRCMapView::DrawTroop(int x, int y, int code, int index, bool actedMarks) {
    const int side = code >= 100 ? code - 100 : code;
    const TroopRecord* troop = nullptr;
    if (!TroopAt(code, index, troop)) return;
    const WeaponRecord* weapon = state_.FindWeapon(troop->weaponId);
    if (!weapon) return;
    const int c = geometry_.cell;
    const bool showIcons = state_.options.showUnitIcon;
    const bool acted = (troop->flags & TroopRecord::kActed) != 0;
    const bool producing = (troop->flags & TroopRecord::kProducing) != 0;
    int slot = -1;
    RECT source = {};
    if (showIcons && c >= 32 && weapon->wtPicture32 < 100 && side < 8) {
        const int code2 = c == 48 ? weapon->miPicture48 : weapon->miPicture32;
        if (code2 >= 20000 || code2 < 101) {
            slot = kSlotUnitPictures + 99 * side;
            source = Box(0, 0, c, c);
        } else {
            slot = kSlotUnitPictures + 99 * side + (code2 / 100 - 1);
            source = Box((code2 % 100 - 1) * c, 0, c, c);
        }
    } else {
        const int value = c == 16 ? (showIcons ? weapon->miPicture16 : weapon->wtPicture16)
                                  : (c == 48 ? weapon->wtPicture48 : weapon->wtPicture32);
        if (value < 100 && side < 8) {
            slot = c == 16 && actedMarks && acted ? kSlotClassIconsActed : kSlotClassIcons;
            source = Box((value / 16 + 4 * side) * c, (value % 16) * c, c, c);
        } else if (value >= 100) {
            slot = c == 16 && actedMarks && acted ? kSlotCiviliansActed : kSlotCivilians;
            source = Box((value - 100) * c, (c >= 32 && showIcons ? 1 : 0) * c, c, c);
        }
    }
    if (slot < 0) return;
    // The picture shows through the cut-out mask while it is being produced.
    if (producing && ComposeCutOut(slot, source))
        BlitClipped(x, y, kSlotComposition, Box(0, 0, c, c));
    else
        BlitClipped(x, y, slot, source);
    if (c < 32) return;
    const bool large = c == 48;
    const int top = large ? 10 : 0, height = large ? 12 : 10;
    int live = 0;
    for (uint8_t m : troop->members) live += m != 0;
    if (producing) {
        if (Slot(kSlotProductionMark)) BlitClipped(x, y + (c - 10) / 2, kSlotProductionMark, Box(0, 0, 12, 12));
        DrawProductionTurns(x, y, troop->productionCountdown);
    } else if (state_.options.mapOnTroopNum && live >= 1) {
        const int n = std::min(live, 10);
        BlitClipped(x, y + (large ? 24 : 14), kSlotDigits, Box(10 * n - 10, top, 10, height));
    }
    const int markX = x + (large ? 19 : 12);
    if (actedMarks && acted && !producing)
        BlitClipped(markX, y + (large ? 34 : 20), kSlotDigits, Box(110, top, 10, height));
    else if (troop->autoMove != 0)
        BlitClipped(markX, y + (large ? 34 : 20), kSlotDigits, Box(120, top, 10, height));
    if (troop->flags & TroopRecord::kCarries) BlitClipped(markX, y + 2, kSlotDigits, Box(100, top, 10, height));
    if (!actedMarks) DrawLayerDots(x, y, static_cast<uint8_t>(1 << weapon->GetAltitude()));
}

// Slot 27 takes the cell of a picture with the screen of the bridge mask over it: keyed, it
// leaves the picture only where the mask does not keep its own colour. False when the cell
// lies outside its sheet (nothing to draw) or a surface is missing.
bool QMRCMapView::ComposeCutOut(int slot, const RECT& source) {
    swCSurface* picture = Slot(slot);
    swCSurface* composition = Slot(kSlotComposition);
    swCSurface* mask = Slot(kSlotBridgeMask);
    const int c = geometry_.cell;
    if (!picture || !composition || !mask || source.left < 0 || source.top < 0 ||
        source.right > picture->Width() || source.bottom > picture->Height() || c > composition->Width())
        return false;
    const RECT cell = Box(0, 0, c, c);
    if (session_) {
        // The session's contexts hold the pictures: a copy of the device's own would find the
        // composition's bitmap taken.
        HDC target = SessionSourceDC(kSlotComposition, composition);
        if (!FallbackBlit(0, 0, picture, slot, source, false, target) ||
            !FallbackBlit(0, 0, mask, kSlotBridgeMask, cell, true, target))
            return false;
    } else {
        DeviceCopy(kSlotComposition, 0, 0, slot, source, false);
        DeviceCopy(kSlotComposition, 0, 0, kSlotBridgeMask, cell, true);
    }
    ForgetMask(kSlotComposition);  // its transparency is the new picture's
    return true;
}

void QMRCMapView::DrawProductionTurns(int x, int y, int turns) {
    if (!screen_) return;
    if (gathering_) FlushHexCopies();  // the text lies above the layers drawn so far
    HDC dc = BackDC();
    if (!dc) return;
    const int c = geometry_.cell;
    const int top = y + (c - 12) / 2;
    const RECT box = {x, top, x + c, top + c};
    char text[8];
    std::snprintf(text, sizeof text, "%d", turns);
    const int savedMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF savedColour = GetTextColor(dc);
    HGDIOBJ savedFont = QMRCGamePictures::Current()->SelectFont(dc, kTurnsFont);
    // Cut like the copies: a hex drawn again for its neighbour's edge draws only that edge.
    HRGN clip = CreateRectRgn(std::max<LONG>(0, clip_.left), std::max<LONG>(0, clip_.top),
                              std::min<LONG>(geometry_.clientWidth, clip_.right),
                              std::min<LONG>(geometry_.clientHeight, clip_.bottom));
    SelectClipRgn(dc, clip);
    DrawLabelLine(dc, box, text, -1, -1, RGB(0, 0, 0));
    DrawLabelLine(dc, box, text, 1, 1, RGB(0, 0, 0));
    DrawLabelLine(dc, box, text, 0, 0, RGB(255, 255, 255));
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    if (savedFont) SelectObject(dc, savedFont);
    SetTextColor(dc, savedColour);
    SetBkMode(dc, savedMode);
    ReleaseBackDC(dc);
}
