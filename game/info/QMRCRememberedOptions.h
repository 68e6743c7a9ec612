// What the information windows remember while the program runs, so that a window closed
// and opened again comes back as the user left it. Nothing here is saved: each run starts
// from these defaults. One object per program, held by the host that opens the windows.
#pragma once
#include "game/uikit/QMRCListSort.h"

struct QMRCRememberedOptions {
    // The troop lists' order (a QMRCTroopSortKey), which the troop details page through too.
    QMRCListSort troopList;
    QMRCListSort destroyedTroopList;  // a QMRCDestroyedSort
    int conditionInfoTab = 0;         // the status graph's statistic
};
