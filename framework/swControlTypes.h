// Thin wrappers of the standard and common controls: a window class and a few style bits.
#pragma once
#include "framework/swControl.h"

class swCButton : public swCControl {
public:
    swCButton(swCWindow* parent, int id, DWORD style = 0);
};

class swCStatic : public swCControl {
public:
    swCStatic(swCWindow* parent, int id, DWORD style = 0);
};

class swCCheckBox : public swCControl {
public:
    swCCheckBox(swCWindow* parent, int id, DWORD style = 0);  // adds WS_TABSTOP | BS_AUTOCHECKBOX
};

class swCRadioButton : public swCControl {
public:
    swCRadioButton(swCWindow* parent, int id, DWORD style = 0);  // adds WS_TABSTOP | BS_AUTORADIOBUTTON
};

class swCComboBox : public swCControl {
public:
    swCComboBox(swCWindow* parent, int id, DWORD style = 0);
};

class swCListBox : public swCControl {
public:
    swCListBox(swCWindow* parent, int id, DWORD style = 0);
};

class swCTabControl : public swCControl {
public:
    swCTabControl(swCWindow* parent, int id, DWORD style = 0);
};

class swCTrackBar : public swCControl {
public:
    swCTrackBar(swCWindow* parent, int id, DWORD style = 0);  // adds WS_TABSTOP | TBS_AUTOTICKS
};
