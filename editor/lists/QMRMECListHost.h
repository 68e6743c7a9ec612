// What the editor's list windows ask of the frame that owns them. Every answer must be
// given: the frame implements each one.
#pragma once
#include <windows.h>

#include "game/uikit/QMRCListSort.h"

class QMRMECListHost {
public:
    virtual ~QMRMECListHost() = default;
    virtual HWND FrameWindow() const = 0;
    // The whole map is drawn afresh from the document.
    virtual void RedrawMap() = 0;
    virtual void RedrawMapRow(int row) = 0;
    // Scrolls the map to the troop and flashes its hex.
    virtual void ShowMapTroop(int side, int slot) = 0;
    // The troop tables changed: windows that show troops refresh, the title shows the change.
    virtual void TroopsChanged() = 0;
    // The troop list asks to be closed, or its option window shown or hidden.
    virtual void CloseTroopList() = 0;
    virtual void ToggleTroopListOption() = 0;
    // The troop list's order, which outlives the window: the next one starts with it.
    virtual QMRCListSort& RememberedTroopSort() = 0;
};
