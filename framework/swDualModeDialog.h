// A dialog that is modal or modeless as chosen at construction.
#pragma once
#include "framework/swDialog.h"

class swCDualModeDialog : public swCDialog {
public:
    swCDualModeDialog(int templateId, swCWindow* parent, BOOL modeless,
                      const swCDialogControl* controlTable);
    ~swCDualModeDialog() override;

    void Destroy() override { Close(); }
    bool Create() override { return Show(); }
    bool Show();
    void Close();

    const BOOL modeless;
};
