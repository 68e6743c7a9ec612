// The column header buttons of the troop lists of the game and the editor: a push button a
// column with its word, the shown columns side by side from the left, the others hidden.
#pragma once
#include <windows.h>

class QMRCSortHeaders;
class swCWindow;

// Makes the buttons (ids from `firstId` on) in `window` at `top`, the narrow ones in the
// small font.
void MakeTroopListHeaders(swCWindow* window, QMRCSortHeaders& headers, int firstId, int top, HFONT font,
                          HFONT smallFont);
// Lays out the columns of `mask` from the left at `top`.
void LayoutTroopListHeaders(const QMRCSortHeaders& headers, int mask, int top);
