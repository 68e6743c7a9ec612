// The editor's map window as its main window sees it: created as a child showing the
// document, told when the document changed, destroyed with its parent.
#pragma once
#include <windows.h>

class QMRMECDocument;

// Creates the map window as a child of `parent` filling `area`; null if it could not be made.
HWND CreateEditorMapWindow(HWND parent, const RECT& area, QMRMECDocument& document);
// The display's size changed: the drawing surface is made again at the new size.
void RebuildEditorMapSurface(HWND mapWindow, int width, int height);
// The document changed in a way the map shows (a new map loaded, an undo): redraw it all.
void RefreshEditorMapWindow(HWND mapWindow);
// The side colours changed: the pictures are taken again, recoloured, and the map redrawn.
void ReloadEditorMapPictures(HWND mapWindow);
// Another map took the document's place: the underlay picture traced the old one.
void ClearEditorMapUnderlay(HWND mapWindow);
