// What the computer player reads and acts through: the game state, the rules built on it,
// and (while a game runs) the turn, the command rules and the windows. The map-only parts
// (strategic map, region map, scanners) need only the state and the rules context.
#pragma once
#include <vector>

#include "gamedata/CountryRecord.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCGameState.h"

class QMRCGameCommands;
class QMRCWindowServices;
struct QMRCRulesContext;
struct QMRCTurnState;
struct TroopWeapon;

class QMRCThinkWorld {
public:
    QMRCThinkWorld(QMRCGameState& state, QMRCRulesContext& game) : state(state), board(state.Board()), game(game) {}

    QMRCGameState& state;
    // The questions the computer player asks of the game (relations, rule switches,
    // countries taking part), read only.
    const QMRCBoardQueries& board;
    QMRCRulesContext& game;
    QMRCTurnState* turn = nullptr;          // null outside a running game
    QMRCGameCommands* commands = nullptr;   // null outside a running game
    QMRCWindowServices* windows = nullptr;  // null: nobody shows the progress

    int Width() const;
    int Height() const;
    bool OnMap(int column, int row) const {
        return column >= 0 && row >= 0 && column < Width() && row < Height();
    }

    // A draw from the game's random pool in [lo, hi]. Every call draws, a one-value range
    // too; an empty range (hi below lo) still draws and answers lo.
    int Random(int lo, int hi) const;

    // The country's stored headquarters hex; the map centre for the civilian side (or when
    // the stored hex lies off the map).
    HexPos CapitalHex(int country) const;

    // Appends the country's capitals (its buildings of the capital kind), then the hexes of
    // its active troops; answers the number of capitals.
    int ListCountryKeyHexes(int country, std::vector<HexPos>& out) const;

    TroopRecord* Troop(int side, int index) const { return state.GetTroop(side, index); }
    int TroopCount(int side) const;
    const WeaponRecord* WeaponOf(const TroopRecord& troop) const { return state.FindWeapon(troop.weaponId); }
    // On the map, not removed, not in production.
    static bool IsActive(const TroopRecord* troop) {
        return troop && troop->IsOnMap() && !troop->HasFlag(TroopRecord::kProducing);
    }
    bool IsTroopVisibleTo(int country, int side, int index) const;
    int GetCarrySize(int side, int index) const;
    // The troop's full member count: its recorded complement, or for a troop made during the
    // game (none recorded) its weapon's members per troop. The record's own reading of 0 as
    // ten would count every smaller troop as short of members for good.
    static int FullMemberCount(const TroopRecord& troop, const WeaponRecord& weapon) {
        return troop.memberComplement ? troop.memberComplement : weapon.members;
    }
};
