// The panels the main window places beside its map window: the info panel and the tool
// window, with what they ask of the main window.
#pragma once

class QMRCMainWindow;
class QMRCInfoPanelWindow;

// The info panel as a child of the main window's game screen; null when it could not be made.
QMRCInfoPanelWindow* CreateInfoPanel(QMRCMainWindow& main);
