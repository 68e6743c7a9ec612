#include "game/info/QMRCHistoryListView.h"

#include <commctrl.h>

QMRCHistoryListView::QMRCHistoryListView(swCWindow* p, int id, DWORD s) : swCListView(p, id, s) {}

void QMRCHistoryListView::DrawItem(DRAWITEMSTRUCT* item) {
    if (item && drawRow) drawRow(*item);
}

bool QMRCHistoryListView::RowsFillClient() const {
    if (!hwnd) return false;
    RECT client;
    GetClientRect(hwnd, &client);
    const LRESULT count = SendMessageA(hwnd, LVM_GETITEMCOUNT, 0, 0);
    return count * kRowHeight > client.bottom - client.top;
}

int QMRCHistoryListView::OnMessage(swCMessage& m) {
    if (m.msg == WM_ERASEBKGND && RowsFillClient()) {
        m.result = 1;  // counted as erased: the rows paint every pixel themselves
        return 1;
    }
    return swCListView::OnMessage(m);
}
