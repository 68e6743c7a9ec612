// The computer player's coarse view of the map for one country: per block of 8 x 8 hexes,
// how much the country and its allies see in each altitude layer, how many of the block's
// buildings are allied, how strong the own side, the allies and the enemies are there (by
// altitude and by role), how far the block lies from the capital and how much of it is
// terrain of the two tables; beside them two per-hex permission bitmaps that say where the
// computer player may move under its attitude, and the country's region map.
#pragma once
#include <cstdint>
#include <memory>

#include "game/ai/maps/QMRCRegionMap.h"

class QMRCThinkWorld;

class QMRCStrategicMap {
public:
    static const int kMaxBlocks = 32;
    static const int kNibbleBytes = 512;
    static const int kByteMapBytes = 1024;
    static const int kBitmapBytes = 65536 / 8;  // bit index column + row * 256

    explicit QMRCStrategicMap(QMRCThinkWorld& world);

    // Everything for the country (0-7): sight coverage, building share, strength, capital
    // distance, terrain shares, the region map and the permission bitmaps.
    void Update(int country);
    // Only the permission bitmaps; every hex for the civilian side.
    void UpdatePermissionMaps(int side);

    // Block geometry of the current map.
    void GetBlockCounts(int& width, int& height) const;
    void GetBlockHexRange(int bx, int by, int& firstColumn, int& firstRow, int& lastColumn, int& lastRow) const;
    static void HexToBlock(int column, int row, int& bx, int& by) {
        bx = column / 8;
        by = row / 8;
    }

    int GetSightCoverage(int bx, int by, int layer) const { return GetNibble(sight_[layer], bx, by); }
    int GetBuildingShare(int bx, int by) const { return GetNibble(buildingShare_, bx, by); }
    // Side class 0 the country, 1 the country with its allies, 2 the countries not allied.
    int GetAltitudeStrength(int sideClass, int bx, int by, int altitude) const {
        return altitude_[sideClass * 6 + altitude][ByteIndex(bx, by)];
    }
    int GetRoleStrength(int sideClass, int bx, int by, int group) const {
        return role_[sideClass * 6 + group][ByteIndex(bx, by)];
    }
    int GetAltitudeStrengthAtHex(int sideClass, int column, int row, int altitude) const {
        return GetAltitudeStrength(sideClass, column / 8, row / 8, altitude);
    }
    int GetRoleStrengthAtHex(int sideClass, int column, int row, int group) const {
        return GetRoleStrength(sideClass, column / 8, row / 8, group);
    }
    int GetCapitalDistance(int bx, int by) const { return capitalDistance_[ByteIndex(bx, by)]; }
    int GetTerrainAShare(int bx, int by) const { return terrainA_[ByteIndex(bx, by)]; }
    int GetTerrainBShare(int bx, int by) const { return terrainB_[ByteIndex(bx, by)]; }
    void SetAltitudeStrength(int sideClass, int bx, int by, int altitude, int value) {
        altitude_[sideClass * 6 + altitude][ByteIndex(bx, by)] = static_cast<uint8_t>(value);
    }
    void SetRoleStrength(int sideClass, int bx, int by, int group, int value) {
        role_[sideClass * 6 + group][ByteIndex(bx, by)] = static_cast<uint8_t>(value);
    }

    // After a command: the acting troop's strength leaves its old block for its new one
    // (side classes 0 and 1 only).
    void MoveTroopStrength(int country, int troop, int oldColumn, int oldRow, int oldSize, int altitude, int group);

    bool IsHexAllowed(int column, int row) const { return TestBit(allowed_, column, row); }
    bool IsHexAllowedWide(int column, int row) const { return TestBit(allowedWide_, column, row); }

    QMRCRegionMap& Regions() { return regions_; }
    const QMRCRegionMap& Regions() const { return regions_; }

    // The sight coverage alone, after a scout moved, so that the next scout sees it.
    void RefreshSightCoverage(int country) { UpdateSightCoverage(country); }

private:
    int ByteIndex(int bx, int by) const { return by * blocksWide_ + bx; }
    int GetNibble(const uint8_t* map, int bx, int by) const;
    void SetNibble(uint8_t* map, int bx, int by, int value);
    static bool TestBit(const uint8_t* bits, int column, int row) {
        const int bit = column + row * 256;
        return (bits[bit >> 3] >> (bit & 7)) & 1;
    }
    static void SetBit(uint8_t* bits, int column, int row) {
        const int bit = column + row * 256;
        bits[bit >> 3] |= static_cast<uint8_t>(1 << (bit & 7));
    }
    void TakeMapSize();
    void UpdateSightCoverage(int country);
    void UpdateBuildingShare(int country);
    void UpdateStrength(int country);
    void UpdateCapitalDistance(int country);
    void UpdateTerrainShares();

    QMRCThinkWorld& world_;
    int blocksWide_ = 0, blocksHigh_ = 0;
    uint8_t sight_[6][kNibbleBytes] = {};
    uint8_t buildingShare_[kNibbleBytes] = {};
    uint8_t altitude_[18][kByteMapBytes] = {};
    uint8_t role_[18][kByteMapBytes] = {};
    uint8_t capitalDistance_[kByteMapBytes] = {};
    uint8_t terrainA_[kByteMapBytes] = {};
    uint8_t terrainB_[kByteMapBytes] = {};
    uint8_t allowed_[kBitmapBytes] = {};
    uint8_t allowedWide_[kBitmapBytes] = {};
    QMRCRegionMap regions_;
};
