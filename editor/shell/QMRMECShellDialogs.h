// The editor's small modal questions: the start-up mode (asked once) and whether to save
// the edited map before it is replaced or the editor ends.
#pragma once
#include "framework/swDialog.h"

// "シンプルモード、通常モードどちらの設定で起動しますか？": only its two buttons end it; each
// writes "SimpleMode" (1 simple, 0 normal) at once. Centred in the work area's size.
class QMRMECStartupModeDialog : public swCDialog {
public:
    QMRMECStartupModeDialog();
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
};

// "編集中のマップを保存しますか？": its result is the button pressed (IDYES, IDNO or IDCANCEL).
// The close box and Alt+F4 do nothing; it sits centred over the frame's client area.
class QMRMECSaveChangesDialog : public swCDialog {
public:
    explicit QMRMECSaveChangesDialog(swCWindow* frame);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
};

// Asks once, when "SimpleMode" holds 2 or is missing, and leaves the answer in the settings.
void AskEditorStartModeWhenUnset();
