// The history window's list view. Once its rows fill the list they cover the whole client
// area, so the background is left unerased: erasing first made every repaint flicker.
#pragma once
#include "framework/swControlListView.h"

class QMRCHistoryListView : public swCListView {
public:
    static const int kRowHeight = 18;

    QMRCHistoryListView(swCWindow* parent, int id, DWORD style);
    int OnMessage(swCMessage& message) override;
    // True when the rows cover more than the client height, so erasing is not needed.
    bool RowsFillClient() const;
};
