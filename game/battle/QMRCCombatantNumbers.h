// Where the attack selection dialog and the battle panel write a side's numbers, in the half
// that starts at x = b (0 for side 0, 300 for side 1). Every such number is a byte of the
// troop or weapon data (an aircraft carrier's member has strength 100, a warhead attacks at
// 100), so each box holds three digits of the 12-pixel font: a number is never cut to its last
// digits. The armament values are right-aligned, the member strengths written from the left.
#pragma once
#include <windows.h>

// Member k's strength, right of its class icon at (b + 68 + 44 (k mod 5), 72 + 24 (k div 5)).
RECT MemberStrengthBox(int b, int k);

enum ArmamentValueColumn { ArmamentAttackColumn, ArmamentDamageColumn, ArmamentAmmunitionColumn };
// A value of the armament row whose text starts at y, right of the armament's name.
RECT ArmamentValueBox(int b, ArmamentValueColumn column, int y);

class QMRCCombatValues;
class QMRCCombatantPair;
// The attack value an armament row shows for side's slot: the troop's value against the other
// side's target class (a hex target's class is 3), scaled down at night.
int ArmamentRowAttackValue(const QMRCCombatValues& values, const QMRCCombatantPair& pair, int side, int slot);
