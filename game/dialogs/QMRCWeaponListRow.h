// One row of the weapon lists of the production and deployment dialogs: unit class,
// weapon name and cost in three columns, in the colour the caller chooses.
#pragma once
#include <windows.h>

struct WeaponRecord;

const int kWeaponRowHeight = 17, kWeaponRowWidth = 456;

// costText null leaves the cost column empty.
void PaintWeaponListRow(const DRAWITEMSTRUCT& item, const WeaponRecord* weapon, const char* costText, COLORREF colour);
