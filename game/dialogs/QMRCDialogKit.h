// Small helpers the setup dialogs share: controls made in code on empty templates, the
// dialog's size and place, number fields and the caution box.
#pragma once
#include <windows.h>

#include <functional>

#include "framework/swControl.h"
#include "game/uikit/QMRCModalInputGuard.h"

class QMRCGameState;

// The game's fonts by pixel height (12, 14, 16; bold 16), or the system's.
HFONT DialogFont(int pixels, bool bold = false);

// One child control of the dialog with the font of `pixels` (0: none set).
HWND AddControl(HWND dialog, const char* windowClass, const char* text, DWORD style, DWORD exStyle,
                int id, int x, int y, int width, int height, int pixels = 12);
// A number field: digits only, right-aligned, sunken edge, at most `digits` digits.
HWND AddNumberEdit(HWND dialog, int id, int x, int y, int width, int height, int digits);

// Gives the window a client area of the size, keeping its position.
void SetClientSize(HWND window, int width, int height);
// Gives the dialog a client area of the size, puts its top-left at `origin` (screen) and
// keeps the whole window inside the desktop work area.
void PlaceDialog(HWND dialog, int clientWidth, int clientHeight, POINT origin);
// The origin that centres a window of that client size over the owner's client area (the
// screen's work area when there is no owner).
POINT CentreOver(HWND owner, HWND dialog, int clientWidth, int clientHeight);

// The field read as a decimal number: an empty or non-numeric text reads as 0; at most
// 9 digits are taken, so the value always fits.
int ReadNumberField(HWND dialog, int id);
void WriteNumberField(HWND dialog, int id, int value);

bool IsChecked(HWND dialog, int id);
void SetChecked(HWND dialog, int id, bool checked);
void EnableItem(HWND dialog, int id, bool enabled);

// A refused entry: the message with the caption "注意" and an OK button.
void ShowCaution(HWND owner, const char* text);

// Hands the owner-drawn items of a panel that is not a framework control to a draw
// function; made with `new`, it goes with the panel's window.
class QMRCDrawRelay : public swCControl {
public:
    QMRCDrawRelay(swCWindow* dialog, int id, std::function<void(const DRAWITEMSTRUCT&)> draw);
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    std::function<void(const DRAWITEMSTRUCT&)> draw_;
};

// A dialog being dragged stays within the work area: its WM_MOVING rectangle is clamped.
// True when the message was that one.
bool ClampWhileMoving(swCMessage& message);

// A child's notice of a right-button press that fell into an edit field: there the press
// opens the field's own menu (to paste a name or a number), so it must not cancel the
// dialog and drop what was typed.
bool IsRightPressInATextField(HWND window, const swCMessage& message);
