// The title screen until the presentation's own arrives: the product's name over the work
// area until the player clicks it or presses a key; then the main window opens its game
// screen (the private message EnterGameScreen), which destroys this window.
#pragma once
#include <windows.h>

class QMRCMainWindow;

// Null when the window could not be made.
HWND CreateTitleStandIn(QMRCMainWindow& mainWindow);
