// The board of a rules fixture world: every answer is a plain field that the test sets.
// A world that keeps its own model of a question overrides that answer.
#pragma once
#include <atomic>

#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCBoardQueries.h"
#include "gamedata/QMRCMapContents.h"
#include "gamedata/RuleRecord.h"

class FixtureBoard : public QMRCBoardQueries {
public:
    RuleRecord rules{};
    unsigned allies[9] = {};  // bit b of allies[a]: a counts b as an ally (a side is its own)
    unsigned pacts[9] = {};
    CountryRecord countries[8] = {};
    std::atomic<int> gameTurn{0}, gamePhase{0}, gameCountry{0}, gameViewer{0};
    const QMRCMapContents* map = nullptr;  // none: an empty map
    int riverType = -1;                    // the type a river hex counts as; -1 its own

    int GetRuleOption(RuleSwitchId s) const override { return rules.Get(s); }
    bool IsAllied(int a, int b) const override {
        return a == b || (IsSide(a) && IsSide(b) && (allies[a] >> b & 1));
    }
    bool HasPact(int a, int b) const override { return IsSide(a) && IsSide(b) && (pacts[a] >> b & 1); }
    const CountryRecord& GetCountry(int c) const override { return countries[c & 7]; }
    bool TakesPart(int c) const override { return c >= 0 && c < 8 && countries[c].TakesPart(); }
    bool IsHumanSide(int s) const override { return s >= 0 && s < 8 && countries[s].player == PlayerUser; }
    int GetCurrentSide() const override { return gameCountry; }
    int GetTurn() const override { return gameTurn; }
    int GetPhase() const override { return gamePhase; }
    int GetViewingCountry() const override { return gameViewer; }
    int GetMapWidth() const override { return map ? map->planes.Width() : 0; }
    int GetMapHeight() const override { return map ? map->planes.Height() : 0; }
    const MapCellRecord* GetCell(HexPos hex) const override {
        return map && IsOnMap(hex) ? map->planes.Cell(hex.column, hex.row) : nullptr;
    }
    int GetLandTypeAt(HexPos hex) const override {
        const MapCellRecord* cell = GetCell(hex);
        if (!cell) return -1;
        return cell->HasRiver() && riverType >= 0 ? riverType : cell->landType;
    }
    const TroopRecord* GetTroop(int side, int index) const override {
        return map ? map->troops.GetTroop(side, index) : nullptr;
    }
    bool GetHexTroop(HexPos hex, int slot, HexStackEntry& entry) const override {
        const HexOccupancyRecord* stack = map ? map->planes.Occupancy(hex.column, hex.row) : nullptr;
        const int k = StoredStackSlot(slot, IsRuleOn(RuleSwitchId::Stacking));
        return stack && k >= 0 && ReadHexStackSlot(stack->slotSide, stack->slotIndex, k, entry);
    }
    int GetHexBuildingIndex(HexPos hex) const override {
        return map && IsOnMap(hex) ? map->GetHexBuildingIndex(hex.column, hex.row) : -1;
    }

private:
    static bool IsSide(int s) { return s >= 0 && s < 9; }
};
