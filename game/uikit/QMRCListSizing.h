// List windows that show whole rows: while the user drags an edge, the window's height snaps
// so that the rows below its fixed part fit exactly.
#pragma once
#include <windows.h>

// `rect` is the WM_SIZING rectangle and `edge` its WMSZ_ value; `fixedHeight` is the window's
// height besides the rows. The top edge moves when it is the one dragged, otherwise the bottom.
void SnapSizingToRows(RECT& rect, WPARAM edge, int fixedHeight, int rowHeight);
// The same across: the window's width snaps to whole columns right of its fixed part; the
// left edge moves when it is the one dragged, otherwise the right.
void SnapSizingToColumns(RECT& rect, WPARAM edge, int fixedWidth, int columnWidth);
