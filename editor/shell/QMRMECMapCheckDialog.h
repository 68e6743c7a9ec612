// The map check's findings, one message per line, in a read-only text; shown by the map-check
// command and instead of saving a map or scenario that has findings.
#pragma once
#include "framework/swDialog.h"

class QMRMECDocument;

class QMRMECMapCheckDialog : public swCDialog {
public:
    enum { kTemplate = 125, FindingsText = 1000, OkButton = 1001 };

    QMRMECMapCheckDialog(swCWindow* owner, const QMRMECDocument& doc);

    int OnInitDialog() override;
    int OnCommand(swCMessage& m, int id, int code) override;
    int OnMessage(swCMessage& m) override;

private:
    int Close();

    const QMRMECDocument& doc_;
};
