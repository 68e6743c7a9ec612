#include "framework/swControlListView.h"

#include <commctrl.h>

namespace {
const char* ListViewClass() {
    swEnsureCommonControls();
    return WC_LISTVIEWA;
}
}  // namespace

swCListView::swCListView(swCWindow* p, int id, DWORD s) : swCControl(ListViewClass(), p, id, s) {}

int swCListView::InsertColumn(int index, const char* header, int columnWidth) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = columnWidth;
    column.iSubItem = index;
    if (header) {
        column.mask |= LVCF_TEXT;
        column.pszText = const_cast<char*>(header);
    }
    return static_cast<int>(
        SendMessageA(hwnd, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column)));
}

int swCListView::SetItem(int item, int subItem, const char* itemText, LPARAM data) {
    LVITEMA entry{};
    entry.iItem = item;
    entry.iSubItem = subItem;
    entry.pszText = const_cast<char*>(itemText ? itemText : "");
    if (subItem == 0) {
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.lParam = data;
        return static_cast<int>(
            SendMessageA(hwnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&entry)));
    }
    entry.mask = LVIF_TEXT;
    return static_cast<int>(SendMessageA(hwnd, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&entry)));
}

LPARAM swCListView::GetItemData(int item, int subItem) {
    LVITEMA entry{};
    entry.mask = LVIF_PARAM;
    entry.iItem = item;
    entry.iSubItem = subItem;
    SendMessageA(hwnd, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&entry));
    return entry.lParam;
}

HWND swCListView::FindHeader() {
    if (HWND header = FindChildByClass(WC_HEADERA)) return header;
    return hwnd ? GetWindow(hwnd, GW_CHILD) : nullptr;
}

void swCListView::SetHeaderFont(HFONT font) {
    if (HWND header = FindHeader()) SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}
