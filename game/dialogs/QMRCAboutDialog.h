// The version information both programs show: the program's icon, the product's name, its
// version and the notice that it is free software, on each program's own empty template.
#pragma once
#include "framework/swDialog.h"

// Controls made by code.
enum QMRCAboutControl { AboutNameText = 1000, AboutVersionText = 1001, AboutNoticeText = 1002, AboutOkButton = 1003 };

class QMRCAboutDialog : public swCDialog {
public:
    QMRCAboutDialog(swCWindow* parent, int templateId, int iconId);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    static const char* const ProductName;
    static const char* const VersionText;
    static const char* const NoticeText;

private:
    int iconId_;
};
