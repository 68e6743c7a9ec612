// The history window's list view. Its rows are drawn by the window through `drawRow` (the
// framework hands a control's owner-draw requests to the control itself). Once the rows
// fill the list they cover the whole client area, so the background is left unerased:
// erasing first made every repaint flicker.
#pragma once
#include <functional>

#include "framework/swControlListView.h"

class QMRCHistoryListView : public swCListView {
public:
    static const int kRowHeight = 18;

    QMRCHistoryListView(swCWindow* parent, int id, DWORD style);
    int OnMessage(swCMessage& message) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
    // True when the rows cover more than the client height, so erasing is not needed.
    bool RowsFillClient() const;

    std::function<void(const DRAWITEMSTRUCT&)> drawRow;
};
