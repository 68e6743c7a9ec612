// Operations on a list view ("SysListView32") control.
#pragma once
#include "framework/swControl.h"

class swCListView : public swCControl {
public:
    swCListView(swCWindow* parent, int id, DWORD style = 0);

    int InsertColumn(int index, const char* header, int width);
    // Sub-item 0 inserts a new item with its data; any other sets that sub-item's text.
    int SetItem(int item, int subItem, const char* text, LPARAM data);
    LPARAM GetItemData(int item, int subItem);
    HWND FindHeader();
    void SetHeaderFont(HFONT font);
};
