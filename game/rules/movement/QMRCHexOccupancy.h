// Who stands on a hex: the stack slots, their troops and the tests the rules build on,
// the neighbour queries, and the side and landing tests of a hex. With the stacking rule
// off a hex holds one troop and every slot number means slot 0; with it on slot k is the
// slot of altitude layer k.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/HexStackEntry.h"
#include "gamedata/QMRCMapContents.h"
#include "gamedata/QMRCMapRules.h"

class QMRCHexOccupancy {
public:
    static const int kSlots = kHexStackSlots;
    static const int kAnySlot = 6;  // for HasAlliedInSlot: any of the six

    QMRCHexOccupancy(QMRCMapContents& map, const QMRCMapRules& rules) : map_(map), rules_(rules) {}

    // Slot access. Positions off the map and slots outside 0-5 hold nothing.
    bool GetHexTroop(int column, int row, int slot, HexStackEntry& entry) const;
    bool GetHexPendingTroop(int column, int row, int slot, HexStackEntry& entry) const;
    void SetHexTroop(int column, int row, int slot, int storedCode, int index);
    void SetHexTroopOrPending(int column, int row, int slot, int storedCode, int index);
    void ClearHexPendingTroop(int column, int row, int slot);
    bool HasHexTroop(int column, int row, int slot) const;
    bool HasHexPendingTroop(int column, int row, int slot) const;
    int ListHexTroops(int column, int row, std::vector<HexStackEntry>& out) const;
    // The same into a fixed array, for loops that would otherwise allocate a list per hex.
    int ListHexTroops(int column, int row, HexStackEntry (&out)[kSlots]) const;
    int ListBuildingTroops(int column, int row, std::vector<HexStackEntry>& out) const;
    TroopRecord* GetTroop(const HexStackEntry& entry) const;

    // Slot tests.
    bool SlotHasEnemy(int column, int row, int slot, int country) const;
    bool HexHasEnemy(int column, int row, int country) const;
    bool SlotHoldsTroop(int column, int row, int slot, int code, int index) const;
    bool SlotHoldsOtherTroop(int column, int row, int slot, int code, int index) const;
    bool SlotHasVisibleOther(int column, int row, int slot, int country, int index) const;
    bool HexHasVisibleTroop(int column, int row, int country) const;
    bool HasAlliedInSlot(int column, int row, int slot, int country) const;
    bool HasAlliedTroopInLayer(int column, int row, int layer, int country) const;

    // Neighbours (those off the map skipped).
    bool HasAlliedNeighbour(int column, int row, int country) const;
    int CountAlliedNeighbours(int column, int row, int country, int layer) const;

    // Hex records.
    int GetHexLabelIndex(int column, int row) const;
    int FindPillboxAt(int column, int row) const;
    int FindChangeMarkerAt(int column, int row) const;
    bool IsPactTerritory(int country, int column, int row) const;

    // Sides and crossing.
    int GetBuildingSideMask(const BuildingRecord& building) const;
    int GetHexBridgeSideMask(int column, int row) const;
    int GetHexSideMaskFor(int column, int row, int country) const;
    bool CanCrossLinked(int column, int row, int side, int country) const;
    bool CanCrossSide(int column, int row, int side) const;
    // Bit d: the hex's own border across side d is closed to crossing (the neighbour's
    // border may close the side as well). 0 off the map.
    int ClosedBorderSides(int column, int row) const;
    bool IsPactBorderCrossing(int a, int b, int column, int row, int country) const;

    // Landing and terrain.
    bool IsLandingHexForClass2(int column, int row, int country) const;  // helicopters
    bool IsLandingHexForClass1(int column, int row, int country) const;  // VTOL aircraft
    bool HexHasLandFlag10(int column, int row) const;                     // airborne drop

private:
    bool Stacking() const { return rules_.Board().GetRuleOption(RuleSwitchId::Stacking) != 0; }
    int MapSlot(int slot) const;  // -1 outside 0-5
    static bool ReadSlot(const uint16_t* codes, const uint16_t* indexes, int slot, HexStackEntry& entry) {
        return ReadHexStackSlot(codes, indexes, slot, entry);
    }
    bool IsOwnOrAllied(int owner, int country) const;
    bool TerrainHasFlag(int column, int row, int flag) const;
    bool LandingAllowed(int column, int row, int country, int flag) const;
    int EntryLayer(const HexStackEntry& entry) const;

    QMRCMapContents& map_;
    const QMRCMapRules& rules_;
};
