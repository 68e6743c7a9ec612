#include "framework/swControlTypes.h"

#include <commctrl.h>

namespace {
// Makes sure a common-control class exists before the base looks it up.
const char* CommonClass(const char* name) {
    swEnsureCommonControls();
    return name;
}
}  // namespace

swCButton::swCButton(swCWindow* p, int id, DWORD s) : swCControl("Button", p, id, s) {}

swCStatic::swCStatic(swCWindow* p, int id, DWORD s) : swCControl("Static", p, id, s) {}

swCCheckBox::swCCheckBox(swCWindow* p, int id, DWORD s)
    : swCControl("Button", p, id, s | WS_TABSTOP | BS_AUTOCHECKBOX) {}

swCRadioButton::swCRadioButton(swCWindow* p, int id, DWORD s)
    : swCControl("Button", p, id, s | WS_TABSTOP | BS_AUTORADIOBUTTON) {}

swCComboBox::swCComboBox(swCWindow* p, int id, DWORD s) : swCControl("ComboBox", p, id, s) {}

swCListBox::swCListBox(swCWindow* p, int id, DWORD s) : swCControl("ListBox", p, id, s) {}

swCTabControl::swCTabControl(swCWindow* p, int id, DWORD s)
    : swCControl(CommonClass(WC_TABCONTROLA), p, id, s) {}

swCTrackBar::swCTrackBar(swCWindow* p, int id, DWORD s)
    : swCControl(CommonClass(TRACKBAR_CLASSA), p, id, s | WS_TABSTOP | TBS_AUTOTICKS) {}
