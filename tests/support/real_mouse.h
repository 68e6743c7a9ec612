// Clicks of the mouse itself: the input goes through the system's queue as a user's click
// does, so it is routed by hit testing and mouse activation, not handed to one window.
#pragma once
#include <windows.h>

enum class MouseButton { Left, Right };

// Moves the pointer to the screen point and presses and releases the button there. The
// messages arrive only when the caller's thread next takes its messages.
void ClickWithTheMouse(POINT screen, MouseButton button = MouseButton::Left);
