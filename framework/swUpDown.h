// The up-down control ("msctls_updown32") with its range, step and position kept in the
// object, and an optional buddy window that shows the position as a number.
#pragma once
#include "framework/swControl.h"

class swCUpDown : public swCControl {
public:
    swCUpDown(swCWindow* parent, int id, DWORD style = 0);

    // The position (times the step) becomes current and is shown; the limits go to the control.
    void SetRange(int position, int lower, int upper);
    // Sends value × step to the control; a change of the current position is announced.
    void SetPosition(int value);
    // The same without the announcement.
    void SetPositionQuiet(int value);
    // A subclass may replace it; the default shows the position in the buddy.
    virtual void OnPositionChanged();

    swCWindow* buddy = nullptr;  // not owned
    int lower = 0;
    int upper = 100;
    int step = 1;
    int position = 0;  // already multiplied by the step
};
