// The troop's own values in the troop detail window: name, experience, members, fatigue,
// jamming, position, altitude, each member's strength, transport target; and the troops
// it carries, hidden from countries that may not see them.
#pragma once

class QMRCGameState;
class QMRCPanelCanvas;
struct TroopRecord;
struct WeaponRecord;

// `shown` is the weapon the window shows (the troop's, or its linked weapon).
void DrawTroopPanel(QMRCPanelCanvas& canvas, const QMRCGameState& state, int side, const TroopRecord& troop,
                    const WeaponRecord& shown);

// The cargo rows over the cargo background; `viewer` is the viewing country.
void DrawCargoPanel(QMRCPanelCanvas& canvas, const QMRCGameState& state, int side, const TroopRecord& troop,
                    int viewer);

