// The property dialogs of one map cell's border line (the kind of each of its six hex sides)
// and of its mine (activation count and the sides that know where it lies).
#pragma once
#include <windows.h>

#include "framework/swBitmap.h"
#include "editor/mapview/QMRMECCellDialog.h"

class QMRMECDocument;

class QMRMECBorderLinePropertyDialog : public QMRMECCellDialog {
public:
    static constexpr int kTemplate = 177;
    enum Control { FirstSideList = 1003, OkButton = 1009, CancelButton = 1010 };
    QMRMECBorderLinePropertyDialog(HWND owner, QMRMECDocument& doc, int col, int row);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int ExchangeData(int direction) override;
    // The 32-pixel picture of the hex with its territory tint and border lines.
    HBITMAP Preview() const { return preview_.Handle(); }

private:
    void DrawPreview();
    swCBitmap preview_;
};

class QMRMECMinePropertyDialog : public QMRMECCellDialog {
public:
    static constexpr int kTemplate = 178;
    enum Control {
        CountList = 1003, FirstSide = 1004, CountLabel = 1012, SidesLabel = 1013, OkButton = 1014, CancelButton = 1015,
    };
    QMRMECMinePropertyDialog(HWND owner, QMRMECDocument& doc, int col, int row);
    int OnInitDialog() override;
    int ExchangeData(int direction) override;
};

// The 4-bit border kind of hex side `side` (0 west .. 5 north-west) of a cell, and its change.
int CellBorderKind(const struct ScenarioCellRecord& cell, int side);
void SetCellBorderKind(struct ScenarioCellRecord& cell, int side, int kind);

// Run the dialogs for the cell; true after OK (the mine's change is one undo step, the border
// kinds are written without one).
bool RunBorderLinePropertyDialog(HWND owner, QMRMECDocument& doc, int col, int row);
bool RunMinePropertyDialog(HWND owner, QMRMECDocument& doc, int col, int row);
