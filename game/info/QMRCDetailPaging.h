// Which weapon or troop the detail windows' previous and next buttons go to, and what of a
// troop another country may see there.
#pragma once
#include <vector>

#include "game/info/QMRCDialogBuild.h"
#include "game/info/QMRCRememberedOptions.h"

class QMRCGameState;

struct QMRCNeighbours {
    int previous = -1;  // -1: none
    int next = -1;
};

// The neighbours in the weapon list (weapon ids in its order) of the first entry that is the
// base weapon or its linked weapon (linked -1: none); none when neither is listed.
QMRCNeighbours FindWeaponNeighbours(const std::vector<int>& list, int baseWeapon, int linkedWeapon);

// The troops in play of the side before and after the troop in the troop list's order.
// Another country's troops are not paged through, unless it is allied with the viewer
// (viewer 8: the civilian side's view, which sees all).
// The editor's build pages through every troop that exists, placed or not.
// `order`, when given, is the side's list (entries slot << 16 | side) in place of the game's.
QMRCNeighbours FindTroopNeighbours(const QMRCGameState& state, int side, int index, int viewer,
                                   const QMRCListSort& listOrder, QMRCDialogBuild build = QMRCDialogBuild::Game,
                                   const std::vector<int>* order = nullptr);

// Whether the viewing country may see what a troop of the side carries.
bool IsCargoVisible(const QMRCGameState& state, int side, int viewer);
