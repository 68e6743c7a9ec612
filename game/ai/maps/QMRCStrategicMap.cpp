#include "game/ai/maps/QMRCStrategicMap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/ai/maps/QMRCBlockScanners.h"
#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/search/QMRCPaintSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/QMRCMapLayers.h"

namespace {
const int kTerritoryCivilian = 9;  // the civilian side's territory byte (side 8 + 1)
const int kWideRadius = 5;
}  // namespace

QMRCStrategicMap::QMRCStrategicMap(QMRCThinkWorld& world) : world_(world), regions_(world) {}

void QMRCStrategicMap::TakeMapSize() {
    blocksWide_ = std::min((world_.Width() + 7) / 8, kMaxBlocks);
    blocksHigh_ = std::min((world_.Height() + 7) / 8, kMaxBlocks);
}

void QMRCStrategicMap::GetBlockCounts(int& width, int& height) const {
    width = blocksWide_;
    height = blocksHigh_;
}

void QMRCStrategicMap::GetBlockHexRange(int bx, int by, int& firstColumn, int& firstRow, int& lastColumn,
                                        int& lastRow) const {
    firstColumn = 8 * bx;
    firstRow = 8 * by;
    lastColumn = std::min(8 * bx + 7, world_.Width() - 1);
    lastRow = std::min(8 * by + 7, world_.Height() - 1);
}

// Each row of blocks starts on a byte of its own; even blocks in the low nibble.
int QMRCStrategicMap::GetNibble(const uint8_t* map, int bx, int by) const {
    const uint8_t b = map[by * ((blocksWide_ + 1) / 2) + bx / 2];
    return (bx & 1) ? b >> 4 : b & 0x0F;
}

void QMRCStrategicMap::SetNibble(uint8_t* map, int bx, int by, int value) {
    uint8_t& b = map[by * ((blocksWide_ + 1) / 2) + bx / 2];
    if (bx & 1)
        b = static_cast<uint8_t>((b & 0x0F) | ((value & 0x0F) << 4));
    else
        b = static_cast<uint8_t>((b & 0xF0) | (value & 0x0F));
}

void QMRCStrategicMap::Update(int country) {
    TakeMapSize();
    UpdateSightCoverage(country);
    UpdateBuildingShare(country);
    UpdateStrength(country);
    UpdateCapitalDistance(country);
    UpdateTerrainShares();
    regions_.Update(country);
    UpdatePermissionMaps(country);
}

void QMRCStrategicMap::UpdateSightCoverage(int country) {
    const QMRCCountryMaskLayers* sighting = world_.state.sightingMap.get();
    const uint16_t allies = static_cast<uint16_t>(world_.state.GetAllianceMask(country) | (1 << country));
    const int width = world_.Width();
    // Layers made for this map are read straight, row after row, as TestAllied reads them.
    const bool direct = sighting && sighting->EntryCount() == width * world_.Height();
    for (int layer = 0; layer < 6; ++layer) {
        std::memset(sight_[layer], 0, kNibbleBytes);
        const uint16_t* seenBy = direct ? sighting->LayerData(sighting->IsLayered() ? layer : 0) : nullptr;
        for (int by = 0; by < blocksHigh_; ++by)
            for (int bx = 0; bx < blocksWide_; ++bx) {
                int c0, r0, c1, r1;
                GetBlockHexRange(bx, by, c0, r0, c1, r1);
                int seen = 0;
                for (int r = r0; r <= r1; ++r)
                    for (int c = c0; c <= c1; ++c) {
                        if (seenBy)
                            seen += (seenBy[c + r * width] & allies) ? 1 : 0;
                        else if (sighting)
                            seen += sighting->TestAllied(allies, c, r, layer) ? 1 : 0;
                    }
                const int hexes = (c1 - c0 + 1) * (r1 - r0 + 1);
                SetNibble(sight_[layer], bx, by, hexes > 0 ? seen * 15 / hexes : 0);
            }
    }
}

void QMRCStrategicMap::UpdateBuildingShare(int country) {
    std::memset(buildingShare_, 0, kNibbleBytes);
    std::vector<int> count(blocksWide_ * blocksHigh_, 0), allied(blocksWide_ * blocksHigh_, 0);
    for (const BuildingRecord& b : world_.state.mapContents.buildings) {
        if (!world_.OnMap(b.column, b.row)) continue;
        const int i = ByteIndex(b.column / 8, b.row / 8);
        ++count[i];
        if (b.owner != 0 && world_.board.IsAllied(country, b.owner - 1)) ++allied[i];
    }
    for (int by = 0; by < blocksHigh_; ++by)
        for (int bx = 0; bx < blocksWide_; ++bx) {
            const int i = ByteIndex(bx, by);
            SetNibble(buildingShare_, bx, by, count[i] == 0 ? 0 : allied[i] * 14 / count[i] + 1);
        }
}

void QMRCStrategicMap::UpdateStrength(int country) {
    for (auto& m : altitude_) std::memset(m, 0, kByteMapBytes);
    for (auto& m : role_) std::memset(m, 0, kByteMapBytes);
    for (int side = 0; side < CountryCount; ++side) {
        if (!world_.board.TakesPart(side)) continue;
        const int sideClass = side == country ? 0 : world_.board.IsAllied(country, side) ? 1 : 2;
        for (int t = 0; t < world_.TroopCount(side); ++t) {
            const TroopRecord* troop = world_.Troop(side, t);
            if (!QMRCThinkWorld::IsActive(troop)) continue;
            if (sideClass == 2 && !world_.IsTroopVisibleTo(country, side, t)) continue;
            const WeaponRecord* weapon = world_.WeaponOf(*troop);
            if (!weapon || !world_.OnMap(troop->column, troop->row)) continue;
            const int value = (world_.GetCarrySize(side, t) + 1) / 2;
            const int i = ByteIndex(troop->column / 8, troop->row / 8);
            const int altitude = std::min<int>(weapon->altitude, 5);
            uint8_t& a = altitude_[sideClass * 6 + altitude][i];
            a = static_cast<uint8_t>(std::min(255, a + value));
            const int group = weapon->GetRoleGroup();
            if (group < 6) {
                uint8_t& r = role_[sideClass * 6 + group][i];
                r = static_cast<uint8_t>(std::min(255, r + value));
            }
        }
    }
    // Side class 1 holds the country together with its allies.
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < blocksWide_ * blocksHigh_; ++i) {
            altitude_[6 + k][i] = static_cast<uint8_t>(std::min(255, altitude_[6 + k][i] + altitude_[k][i]));
            role_[6 + k][i] = static_cast<uint8_t>(std::min(255, role_[6 + k][i] + role_[k][i]));
        }
}

void QMRCStrategicMap::UpdateCapitalDistance(int country) {
    std::memset(capitalDistance_, 0, kByteMapBytes);
    int minColumn = 256, minRow = 256, maxColumn = -1, maxRow = -1;
    for (const BuildingRecord& b : world_.state.mapContents.buildings) {
        minColumn = std::min<int>(minColumn, b.column);
        minRow = std::min<int>(minRow, b.row);
        maxColumn = std::max<int>(maxColumn, b.column);
        maxRow = std::max<int>(maxRow, b.row);
    }
    const HexPos capital = world_.CapitalHex(country);
    QMRCBlockRingPainter painter(world_, *this, capitalDistance_, blocksWide_, blocksHigh_);
    painter.Run(capital.column / 8, capital.row / 8, 0, 100);
    for (int by = 0; by < blocksHigh_; ++by)
        for (int bx = 0; bx < blocksWide_; ++bx) {
            const bool inside = maxColumn >= 0 && bx >= minColumn / 8 && bx <= maxColumn / 8 && by >= minRow / 8 &&
                                by <= maxRow / 8;
            if (!inside) capitalDistance_[ByteIndex(bx, by)] += 100;
        }
}

void QMRCStrategicMap::UpdateTerrainShares() {
    std::memset(terrainA_, 0, kByteMapBytes);
    std::memset(terrainB_, 0, kByteMapBytes);
    for (int by = 0; by < blocksHigh_; ++by)
        for (int bx = 0; bx < blocksWide_; ++bx) {
            int c0, r0, c1, r1;
            GetBlockHexRange(bx, by, c0, r0, c1, r1);
            int a = 0, b = 0;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    a += rules::HexInLandTableA(world_.game, c, r) ? 1 : 0;
                    b += rules::HexInLandTableB(world_.game, c, r) ? 1 : 0;
                }
            const int hexes = (c1 - c0 + 1) * (r1 - r0 + 1);
            terrainA_[ByteIndex(bx, by)] = static_cast<uint8_t>(a * 100 / hexes);
            terrainB_[ByteIndex(bx, by)] = static_cast<uint8_t>(b * 100 / hexes);
        }
}

void QMRCStrategicMap::UpdatePermissionMaps(int side) {
    if (side >= CountryCount || side < 0) {
        std::memset(allowed_, 0xFF, kBitmapBytes);
        std::memset(allowedWide_, 0xFF, kBitmapBytes);
        return;
    }
    int attitude = world_.state.GetCountry(side).attitude;
    const bool human = world_.state.IsHumanSide(side);
    if (human) attitude = 1;
    if (attitude == 0 && !human) {
        std::memset(allowed_, 0xFF, kBitmapBytes);
        std::memset(allowedWide_, 0xFF, kBitmapBytes);
        return;
    }
    std::memset(allowed_, 0, kBitmapBytes);
    std::memset(allowedWide_, 0, kBitmapBytes);
    const QMRCMapPlanes& planes = world_.state.mapContents.planes;
    const int width = world_.Width(), height = world_.Height();
    QMRCBitmapPaintSearch wide(width, height, allowedWide_);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const int territory = planes.Cell(column, row)->territory;
            const int owner = territory - 1;
            bool permitted;
            if (territory == 0 || owner == side)
                permitted = true;
            else if (territory == kTerritoryCivilian || world_.board.IsAllied(side, owner))
                permitted = attitude == 2 || human;
            else
                permitted = human && world_.board.IsHostile(side, owner);
            if (!permitted) continue;
            SetBit(allowed_, column, row);
            SetBit(allowedWide_, column, row);
            if (attitude == 2 && planes.Occupancy(column, row)->territoryBorder != 0) wide.Run(column, row, kWideRadius);
        }
}

void QMRCStrategicMap::MoveTroopStrength(int country, int troop, int oldColumn, int oldRow, int oldSize, int altitude,
                                         int group) {
    const int oldValue = (oldSize + 1) / 2;
    const int oldIndex = ByteIndex(oldColumn / 8, oldRow / 8);
    const TroopRecord* record = world_.Troop(country, troop);
    int newIndex = -1, newValue = 0;
    if (QMRCThinkWorld::IsActive(record) && world_.OnMap(record->column, record->row)) {
        newIndex = ByteIndex(record->column / 8, record->row / 8);
        newValue = (world_.GetCarrySize(country, troop) + 1) / 2;
    }
    altitude = std::min(std::max(altitude, 0), 5);
    auto add = [&](int index, int delta) {
        for (int sideClass = 0; sideClass < 2; ++sideClass) {
            uint8_t& a = altitude_[sideClass * 6 + altitude][index];
            a = static_cast<uint8_t>(std::min(255, std::max(0, a + delta)));
            if (group >= 0 && group < 6) {
                uint8_t& r = role_[sideClass * 6 + group][index];
                r = static_cast<uint8_t>(std::min(255, std::max(0, r + delta)));
            }
        }
    };
    int change;
    if (newIndex == oldIndex) {
        change = newValue - oldValue;
    } else {
        add(oldIndex, -oldValue);
        change = newValue;
    }
    if (change != 0 && newIndex >= 0) add(newIndex, change);
}
