// The read-only questions that the views and the computer player ask of the game in play,
// one name for each: the rule switches, the relations between sides, the countries, where
// the turn stands, and what lies and stands on a hex. The game state answers them; a holder
// of this interface cannot change the game.
#pragma once

#include "gamedata/CountryRecord.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/HexStackEntry.h"
#include "gamedata/RuleSwitchId.h"

struct MapCellRecord;
struct TroopRecord;

class QMRCBoardQueries {
public:
    virtual ~QMRCBoardQueries() = default;

    // ---- Rule switches of the active rules ----
    virtual int GetRuleOption(RuleSwitchId ruleSwitch) const = 0;
    bool IsRuleOn(RuleSwitchId ruleSwitch) const { return GetRuleOption(ruleSwitch) != 0; }

    // ---- Relations between sides 0-8 (one-way: a counts b) ----
    virtual bool IsAllied(int a, int b) const = 0;
    virtual bool HasPact(int a, int b) const = 0;
    bool IsHostile(int a, int b) const { return !IsAllied(a, b) && !HasPact(a, b); }

    // ---- Countries ----
    // The record of country 0-7 (callers check the number).
    virtual const CountryRecord& GetCountry(int country) const = 0;
    // Player kind set and still in the game; false for the civilian side and numbers
    // outside 0-7.
    virtual bool TakesPart(int country) const = 0;
    virtual bool IsHumanSide(int side) const = 0;  // a country 0-7 played by a user

    // ---- Where the turn stands ----
    virtual int GetCurrentSide() const = 0;  // whose turn it is; 8 the civilian side, 9 none
    virtual int GetTurn() const = 0;
    virtual int GetPhase() const = 0;
    // The country whose view of the map the windows show (fog of war, known troops).
    virtual int GetViewingCountry() const = 0;

    // ---- The map ----
    virtual int GetMapWidth() const = 0;
    virtual int GetMapHeight() const = 0;
    bool IsOnMap(HexPos hex) const {
        return hex.column >= 0 && hex.row >= 0 && hex.column < GetMapWidth() && hex.row < GetMapHeight();
    }
    virtual const MapCellRecord* GetCell(HexPos hex) const = 0;  // null off the map
    // The terrain the hex counts as (its river's type on a river hex); -1 off the map.
    virtual int GetLandTypeAt(HexPos hex) const = 0;
    // The troop of a side 0-8 (or 100 + country for a missile); null outside the tables.
    virtual const TroopRecord* GetTroop(int side, int index) const = 0;
    // The troop standing in stack slot 0-5 of the hex (with stacking off every slot number
    // means the hex's one troop); false when none stands there or off the map.
    virtual bool GetHexTroop(HexPos hex, int slot, HexStackEntry& entry) const = 0;
    // The building standing on the hex (its index), -1 for none or off the map.
    virtual int GetHexBuildingIndex(HexPos hex) const = 0;
};
