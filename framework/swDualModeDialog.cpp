#include "framework/swDualModeDialog.h"

#include "framework/swApplication.h"

swCDualModeDialog::swCDualModeDialog(int id, swCWindow* parentWindow, BOOL isModeless,
                                     const swCDialogControl* table)
    : swCDialog(id, parentWindow, table), modeless(isModeless) {
    if (modeless) theApp.AddModelessDialog(this);
}

swCDualModeDialog::~swCDualModeDialog() {
    if (modeless) theApp.RemoveModelessDialog(this);
}

bool swCDualModeDialog::Show() { return modeless ? ShowModeless() : ShowModal(); }

void swCDualModeDialog::Close() {
    if (modeless) {
        if (hwnd) DestroyWindow(hwnd);
    } else {
        EndModal();
    }
}
