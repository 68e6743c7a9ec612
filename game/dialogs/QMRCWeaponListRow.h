// One row of the weapon lists of the production and deployment dialogs: the weapon's class
// icon in the list's country colours, unit class, weapon name and cost in three columns, in
// the colour the caller chooses.
#pragma once
#include <windows.h>

class QMRCGameState;
struct WeaponRecord;

const int kWeaponRowHeight = 17, kWeaponRowWidth = 456;

// Where the row's parts stand, from the row's top-left corner.
const RECT kWeaponRowClassBox = {16, 1, 128, 15};
const RECT kWeaponRowNameBox = {103, 1, 368, 15};
const RECT kWeaponRowCostBox = {368, 1, 436, 15};  // the cost, centred
const int kWeaponRowClassLine = 100, kWeaponRowCostLine = 372;

// The category.bmp cell of the row's icon: the weapon's class icon column, the row of the
// list's country (country + 1).
RECT WeaponRowIconCell(const QMRCGameState& state, const WeaponRecord& weapon, int country);

// costText null leaves the cost column empty.
void PaintWeaponListRow(const DRAWITEMSTRUCT& item, const QMRCGameState& state, int country,
                        const WeaponRecord* weapon, const char* costText, COLORREF colour);
