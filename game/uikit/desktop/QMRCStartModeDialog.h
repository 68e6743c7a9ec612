// The question asked at the first start: simple or normal mode. Only its two buttons end
// it; the choice goes to the setting "SimpleMode".
#pragma once
#include "framework/swDialog.h"

class QMRCStartModeDialog : public swCDialog {
public:
    static const int TemplateId = 152;
    static const int SimpleModeButton = 1060;
    static const int NormalModeButton = 1059;

    QMRCStartModeDialog();
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
};
