// What the troops' attack areas are worked out from, kept between updates: a troop whose record
// and whose surroundings did not change keeps its areas, and only whether the viewer sees it
// is looked at again (the sight map changes with every move).
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/HexGeometry.h"
#include "gamedata/TroopRecord.h"

struct QMRCRulesContext;

// Everything outside the troops' own records that every troop's areas depend on.
struct QMRCAreaInputs {
    int viewer = -1;
    uint16_t allies[9] = {};
    uint16_t takingPart = 0;
    uint8_t rules = 0;
    bool night = false;

    static QMRCAreaInputs Now(const QMRCRulesContext& game, int viewer);
    bool operator==(const QMRCAreaInputs& o) const;
    bool operator!=(const QMRCAreaInputs& o) const { return !(*this == o); }
};

// How the viewer's sight of one enemy troop was worked out: whether its side searched the
// troop's hex, and the troop's concealment radius there and the land it came from.
struct QMRCAreaSight {
    // The troop's layer on the map (-1 off it): it stays while the troop's record does.
    int layer = -1;
    bool searched = false;
    int concealment = 0;
    int landType = -1;
};

// The records the kept areas were worked out from, and the hexes where something changed since.
class QMRCAreaRecords {
public:
    static const int kSides = 9;

    // Forgets every record: the next comparison finds every troop changed.
    void Clear();
    // Compares the side's first `slots` records with the kept ones: changed[i] is set for each
    // troop whose record differs (or that has none), the kept records become the new ones and
    // the old and new hexes of each are noted. Returns how many changed.
    int CompareSide(const QMRCRulesContext& game, int side, int slots, std::vector<char>& changed);
    // Notes the hexes of the missiles and buildings that changed.
    void CompareMissilesAndBuildings(const QMRCRulesContext& game);
    // A hex within the radius of the position changed.
    bool ChangedNear(const HexPos& position, int radius) const;
    void ClearChanges() { changed_.clear(); }

    std::vector<QMRCAreaSight> sight[kSides];

private:
    template <class Record, class Get>
    int CompareTable(std::vector<Record>& kept, int count, Get get, std::vector<char>* changed);

    std::vector<TroopRecord> troops_[kSides];
    std::vector<TroopRecord> missiles_[8];
    std::vector<BuildingRecord> buildings_;
    std::vector<HexPos> changed_;
};
