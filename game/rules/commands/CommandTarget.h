// What a troop command works on, by name: a hex, a second hex, a troop, and the numbers a
// few kinds carry (members moved, a weapon slot, a missile, an arms mode). Each kind fills
// only what it reads; the factories say which.
#pragma once
#include "game/rules/commands/CommandKind.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/TroopRef.h"

struct CommandTarget {
    HexPos hex{-1, -1};      // the hex worked on: destroyed, repaired, split onto, fired at, cleared
    HexPos farHex{-1, -1};   // the bank a bridge leads to; off the map when there is none
    TroopRef troop;          // attacked, struck, merged with, boarded, or the supplier
    bool fromSupplier = false;  // a supply taken from `troop` rather than where the troop stands
    int members = 0;         // merged into the partner, or split off
    int slot = -1;           // the computer's chosen weapon slot of an attack
    int missileWeapon = 0;   // the missile fired
    int armsMode = 0;        // the arms mode taken on an exchange

    static CommandTarget None() { return CommandTarget(); }
    static CommandTarget AtHex(HexPos hex);
    static CommandTarget Attack(TroopRef target, int slot);
    static CommandTarget Strike(TroopRef target);
    static CommandTarget Fire(HexPos hex, int missileWeapon);
    static CommandTarget Merge(TroopRef partner, int members);
    static CommandTarget Split(HexPos hex, int members);
    static CommandTarget Carrier(TroopRef carrier);
    static CommandTarget ExchangeArms(int mode, TroopRef supplier);
    static CommandTarget Bridge(HexPos hex, HexPos farHex);
    static CommandTarget SupplyFrom(TroopRef supplier);
};

// A hex in one value word of a history record (row << 16 | column).
inline int PackHex(HexPos hex) { return hex.row * 65536 + hex.column; }
inline HexPos UnpackHex(int value) { return HexPos{value & 0xFFFF, (value >> 16) & 0xFFFF}; }
