// The map cut into regions: connected areas of hexes of land table B (land a ground troop
// crosses), each with a small record of what it holds from one country's point of view. The
// computer player tells by it whether a goal can be reached over land.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/HexGeometry.h"
#include "gamedata/HexStackEntry.h"

class QMRCThinkWorld;

struct QMRCRegionRecord {
    uint8_t ownBuildings;
    uint8_t alliedBuildings;
    uint8_t otherBuildings;    // owned by countries not allied with the country
    uint8_t neutralBuildings;
    uint8_t ownTroops;
    uint8_t otherTroops;       // of sides not allied with the country
    uint8_t terrain;           // QMRCRegionTerrain bits
    uint8_t ownSpecial;        // 0x03 an own building of land type 31, 0x02 of land type 32
};

enum QMRCRegionTerrain : uint8_t {
    kRegionAirborneLand = 0x01,  // land flag 0x10
    kRegionClass2Landing = 0x02,
    kRegionShallows = 0x04,
    kRegionHarbour = 0x08,       // always with kRegionShallows
    kRegionAirfield = 0x10,
    kRegionSpecialMove = 0x20,   // a building passable for movement type 22
    kRegionNoMoveType = 0x40,    // a building passable for movement type 23
};

class QMRCRegionMap {
public:
    explicit QMRCRegionMap(QMRCThinkWorld& world);

    void Update(int country);
    int GetRegion(int column, int row) const { return labels_[column + row * width_]; }  // 0 none
    void SetRegion(int column, int row, int label) { labels_[column + row * width_] = static_cast<uint16_t>(label); }
    int GetRegionCount() const { return static_cast<int>(records_.size()); }
    // The record of label index + 1.
    const QMRCRegionRecord& GetRegionRecord(int index) const { return records_[index]; }
    int Country() const { return country_; }

private:
    void Flood(int column, int row, int label, const std::vector<uint8_t>& landB);
    void CountHex(int column, int row, QMRCRegionRecord& record);
    bool IsUsableBase(int owner) const;
    bool HasSlotOccupant(int column, int row) const;
    // A land type's flags and kind (0 and -1 for a type the table lacks), read once an update.
    struct LandFacts {
        bool read = false;
        int flags = 0;
        int kind = -1;
    };
    LandFacts ReadFacts(int landType) const;
    const LandFacts& FactsOf(int landType);
    static const int kLandTypes = 256;

    QMRCThinkWorld& world_;
    std::vector<uint16_t> labels_;
    int width_ = 0;
    int country_ = 0;
    std::vector<QMRCRegionRecord> records_;
    std::vector<HexPos> pending_;  // the hexes a flood still spreads from
    std::vector<HexStackEntry> hexTroops_;  // one hex's troops while counting, kept for its room
    LandFacts landFacts_[kLandTypes];
    LandFacts outside_;  // the facts of a land type beyond the table's numbers
};
