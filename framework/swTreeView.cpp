#include "framework/swTreeView.h"

swCTreeView::swCTreeView(swCWindow* p, int id, DWORD s) : swCControl(WC_TREEVIEWA, p, id, s) {
    swEnsureCommonControls();
}

HTREEITEM swCTreeView::InsertItem(const char* itemText, LPARAM value, HTREEITEM parentItem, HTREEITEM after) {
    if (!hwnd) return nullptr;
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parentItem;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(itemText);
    insert.item.lParam = value;
    return reinterpret_cast<HTREEITEM>(SendMessageA(hwnd, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

LPARAM swCTreeView::GetItemValue(HTREEITEM item) const {
    TVITEMA data = {};
    data.mask = TVIF_PARAM | TVIF_HANDLE;
    data.hItem = item;
    if (!hwnd || !SendMessageA(hwnd, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data))) return 0;
    return data.lParam;
}

bool swCTreeView::SetItemValue(HTREEITEM item, LPARAM value) {
    TVITEMA data = {};
    data.mask = TVIF_PARAM | TVIF_HANDLE;
    data.hItem = item;
    data.lParam = value;
    return hwnd && SendMessageA(hwnd, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&data)) != 0;
}

bool swCTreeView::SetItemText(HTREEITEM item, const char* itemText) {
    TVITEMA data = {};
    data.mask = TVIF_TEXT | TVIF_HANDLE;
    data.hItem = item;
    data.pszText = const_cast<char*>(itemText);
    return hwnd && SendMessageA(hwnd, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&data)) != 0;
}
