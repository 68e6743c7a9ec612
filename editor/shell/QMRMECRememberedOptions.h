// What the editor's windows remember while the program runs, so that a window closed and
// opened again comes back as the user left it. Nothing here is saved: each run starts from
// these defaults. The main window holds the one object; each window is handed its part.
#pragma once
#include "editor/lists/QMRMECLabelListModel.h"
#include "game/uikit/QMRCListSort.h"

struct QMRMECRememberedOptions {
    QMRCListSort troopList;  // the troop list's sort key and direction
    QMRCListSort terrainLabels{kLabelColumnSlot, false};
    QMRCListSort troopLabels{kLabelColumnIcon, false};
    // The map miniature's look (0 terrain colours, 1 muted), shared by the HQ window, the
    // save preview and the underlay placement.
    int miniatureStyle = 0;
};
