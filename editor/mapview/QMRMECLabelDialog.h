// The label dialog: sets, changes or removes the terrain label of one map cell, optionally
// marked as a victory-condition label. An empty name removes the label.
#pragma once
#include <windows.h>

#include "framework/swDialog.h"

class QMRMECDocument;

class QMRMECLabelDialog : public swCDialog {
public:
    static constexpr int kTemplate = 107;
    enum Control {
        Preview = 1000, Position = 1001, LandName = 1002, NameLabel = 1003, NameEdit = 1004, VictoryCheck = 1005,
        OkButton = 1006, CancelButton = 1007,
    };
    QMRMECLabelDialog(HWND owner, QMRMECDocument& doc, int col, int row);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int ExchangeData(int direction) override;

private:
    QMRMECDocument& doc_;
    int col_, row_;
};

// Runs the dialog for the cell; true when the label was stored or removed.
bool RunLabelDialog(HWND owner, QMRMECDocument& doc, int col, int row);
