// The defender's members as the attack selection dialog counts them when it estimates the
// defender's return fire under the first-strike rule: an attacker that fires from two hexes
// or more hits first, so the members it is expected to destroy do not fire back.
#pragma once
#include <cstdint>

struct TroopRecord;
struct TroopWeapon;

// The troop's member strengths less `destroyed` members (counted in tenths of a full troop,
// as the troop's size is); a weapon of one member keeps a share of its strength.
void FirstStrikeStrengths(const TroopRecord& troop, const TroopWeapon& weapon, int destroyed, int16_t out[10]);
