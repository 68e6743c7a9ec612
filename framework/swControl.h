// Base of the child controls: made as a child of a framework window or attached to an
// item of a dialog template, with a keyboard model of its own (Return clicks a default
// button, Tab and the arrow keys follow an explicit chain) and notifications to the parent.
#pragma once
#include "framework/swWindow.h"

// Notifications posted to the parent window's framework object.
enum : UINT {
    swControlEscapeMessage = WM_USER + 100,     // wParam VK_ESCAPE, lParam the key's lParam
    swControlKeyMessage = WM_USER + 101,        // wParam the virtual key, lParam the key's lParam
    swControlFocusGotMessage = WM_USER + 102,   // wParam the window losing focus, lParam the control
    swControlFocusLostMessage = WM_USER + 103,  // wParam the window gaining focus, lParam the control
};

class swCControl : public swCWindow {
public:
    swCControl(const char* className, swCWindow* parent, int id, DWORD style);

    int OnMessage(swCMessage& message) override;
    // Called for owner-drawn controls by the parent's window or dialog procedure.
    virtual void DrawItem(DRAWITEMSTRUCT* item);

    bool AttachDlgItem();
    bool CreateAt(int x, int y, int width, int height);
    bool CreateWithText(const char* text, int x, int y, int width, int height);

    bool defaultButton = false;       // Return clicks this control
    swCControl* previous = nullptr;   // focus target of Shift+Tab and Up
    swCControl* next = nullptr;       // focus target of Tab and Down
    bool forwardEscape = false;       // Escape key-downs go to the parent
    bool forwardKeys = false;         // all other key-downs go to the parent
    bool notifyFocus = false;         // focus changes go to the parent
    bool focusOnHover = false;        // the mouse over the control gives it the focus

    int id;

protected:
    void PostToParent(UINT msg, WPARAM wParam, LPARAM lParam);
    bool FocusControl(swCControl* target);
};

// Hands WM_DRAWITEM to the control object of the item it names; false when the item has
// no control object.
bool swDrawChildItem(HWND parentWindow, DRAWITEMSTRUCT* item);

// Registers the common-control window classes once (tooltips, list views, track bars, tabs).
void swEnsureCommonControls();
