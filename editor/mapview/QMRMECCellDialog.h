// The editor's property dialogs of one map cell (missile settings, production tiers, border
// line, mine): each edits the cell at (col, row) of the document, ends with 1 after OK (the
// cell's change one undo step, the document marked changed) and with 0 on cancel or its close
// box, and stays within reach while moved.
#pragma once
#include <windows.h>

#include "framework/swDialog.h"

class QMRMECDocument;
struct ScenarioCellRecord;

class QMRMECCellDialog : public swCDialog {
public:
    QMRMECCellDialog(int templateId, HWND owner, QMRMECDocument& doc, int col, int row, int okId, int cancelId);
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    // Shows the dialog; true after OK.
    bool Run();

protected:
    int End(int dialogResult);
    // The cell, its undo step opened before the dialog writes it (null when off the map).
    ScenarioCellRecord* BeginCellChange();
    // The cell written: the document is marked changed and the dialog ends with 1.
    int FinishCellChange();
    // The dialog of this client size put beside the mouse.
    void PlaceAtCursor(int clientWidth, int clientHeight);

    QMRMECDocument& doc_;
    const int col_, row_;

private:
    const int okId_, cancelId_;
};
