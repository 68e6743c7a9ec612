// Where the main window gets its map window: called once when the game screen opens, with
// the main window as parent. The window it returns is a child of the main window that
// fills its client area and answers the map requests of the game thread (the main window
// passes its handle on to the thread); the main window never deletes it itself.
#pragma once

class QMRCMainWindow;
class swCWindow;

swCWindow* CreateMapWindow(QMRCMainWindow& mainWindow);
