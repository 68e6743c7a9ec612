// The main window's side of auto-move orders: the requests of the "オート移動" window and of
// the map window that start, advance, finish and cancel an order, and the window's toggle.
#pragma once
#include <windows.h>

class QMRCMainWindow;

// Answers WM_USER + 169-172 and + 182; false for any other message.
bool AnswerAutoMoveRequest(QMRCMainWindow& main, UINT message, WPARAM wParam, LPARAM lParam);
// Opens the window, or closes it (clearing a selection in progress first).
void ToggleAutoMoveWindow(QMRCMainWindow& main);
// Closes it when open, as the toggle does (a game ends).
void CloseAutoMoveWindow(QMRCMainWindow& main);
// True while an order's troops or route are being chosen.
bool IsPickingAutoMoveTroops(QMRCMainWindow& main);
// The open window, or null.
HWND AutoMoveWindow(const QMRCMainWindow& main);
// A refresh message to the window, when it is open.
void PostToAutoMoveWindow(const QMRCMainWindow& main, UINT message);
