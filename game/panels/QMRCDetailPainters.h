// The drawing the detail windows share (weapon detail, troop detail, arm change): one
// weapon type, or one troop with its weapon type, painted at fixed places over the
// window's background picture. The painters draw through a canvas from read-only game
// data and own no window; rule-dependent values follow QMRCRuleDisplay.
#pragma once

#include "game/panels/QMRCRuleDisplay.h"

class QMRCGameState;
class QMRCPanelCanvas;
struct TroopRecord;
struct WeaponRecord;

// Texts of the target classes (column order of the attack table) and of the carry classes
// (mask bit 0x80 first).
const char* GetTargetClassText(int targetClass);
const char* GetCarryClassText(int carryClass);
// The carry class of a mask's highest bit (0 for 0x80 ... 7 for 0x01); -1 for an empty mask.
int FirstCarryClass(int mask);

class QMRCDetailPainter {
public:
    QMRCDetailPainter(QMRCPanelCanvas& canvas, const QMRCGameState& state)
        : canvas_(canvas), state_(state), rules_(state) {}

    // Identity, picture, production, carry slots and the per-layer rows; side -1 for the
    // weapon detail window, else the troop's side.
    void DrawWeaponSpecPanel(const WeaponRecord& weapon, int side);
    // The ability badges in the lower left.
    void DrawWeaponStats(const WeaponRecord& weapon);
    // The movement costs over the terrain types, in place of the badges.
    void DrawWeaponMovePanel(const WeaponRecord& weapon);
    // A mode's ammunition per slot, strength, fuel and movement; with a troop its current
    // values against the mode's full ones.
    void DrawAmmunitionPanel(int mode, const WeaponRecord& weapon, const TroopRecord* troop);
    // The table of the weapon's armaments; rows with ammunition in the mode get the
    // highlight bar from the info sheet at (highlightX, highlightY + 16 slot).
    void DrawArmamentRows(int mode, const WeaponRecord& weapon, int highlightX, int highlightY, int shift);
    // The weapon's own picture centred in (16, 48)-(376, 208); a missing one is left out.
    void DrawWeaponPicture(const WeaponRecord& weapon);

private:
    QMRCPanelCanvas& canvas_;
    const QMRCGameState& state_;
    QMRCRuleDisplay rules_;
};
