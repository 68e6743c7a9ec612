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
// A new, opened or imported map took the document's place: a carried copy block, a picked
// troop and the underlay picture are let go and the map is shown from its top-left corner.
void StartEditorMapAfresh(HWND mapWindow);
// Another tool than troop moving was chosen: a troop picked for moving is let go.
void CancelEditorMapTroopPick(HWND mapWindow);
// The frame's client area took a new size: the map window fills it, with the visible counts,
// the scroll bars and the drawn area of the new size.
void ResizeEditorMapWindow(HWND mapWindow, int width, int height);
// The frame moved: the map window's client area starts elsewhere on the screen.
void UpdateEditorMapScreenOrigin(HWND mapWindow);
