// Which armament slot a side of a combat may fire with, as the attack selection dialog
// offers them: the slot must reach the other side, hit its target class, have ammunition and
// be allowed for the side's part in the combat.
#pragma once

class QMRCCombatValues;
struct QMRCCombatantPair;

bool IsAttackSlotUsable(const QMRCCombatValues& values, const QMRCCombatantPair& pair, bool movesFirst, int side,
                        int slot);
