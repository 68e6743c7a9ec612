// The tree-view common control with items that carry a 32-bit value.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "framework/swControl.h"

class swCTreeView : public swCControl {
public:
    swCTreeView(swCWindow* parent, int id, DWORD style = 0);

    // Null when the item could not be inserted.
    HTREEITEM InsertItem(const char* text, LPARAM value, HTREEITEM parentItem = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    LPARAM GetItemValue(HTREEITEM item) const;
    bool SetItemValue(HTREEITEM item, LPARAM value);
    bool SetItemText(HTREEITEM item, const char* text);
};
