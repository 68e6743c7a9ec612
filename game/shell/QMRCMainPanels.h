// The panels the main window places beside its map window: the info panel and the tool
// window, with what they ask of the main window.
#pragma once

class QMRCMainWindow;
class QMRCInfoPanelWindow;
class QMRCToolWindow;

// The info panel as a child of the main window's game screen; null when it could not be made.
QMRCInfoPanelWindow* CreateInfoPanel(QMRCMainWindow& main);

// The tool window as a child of the main window; null when it could not be made.
QMRCToolWindow* CreateToolWindow(QMRCMainWindow& main);
// Opens the tool window (when it is not open) or closes it, and keeps the setting
// "ShowTool" as the user left it.
void OpenToolWindow(QMRCMainWindow& main);
void CloseToolWindow(QMRCMainWindow& main);
// Destroys the tool window with the game's displays, leaving "ShowTool" as it is: the next
// game opens it again when the user had it open.
void DropToolWindow(QMRCMainWindow& main);
// A private message to the tool window, when it is open.
void PostToToolWindow(QMRCMainWindow& main, unsigned message);
