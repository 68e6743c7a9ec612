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
// The game's headers: strip buttons whose pictures carry the columns' words, one strip file
// and cell a column, made in `window` at `top` with ids from `firstId` on. `made` receives
// each button (the caller's record of them); it may be null.
void MakeTroopListStripHeaders(swCWindow* window, QMRCSortHeaders* headers, swCWindow** made, int firstId, int top);
// Holds the sorted column's strip button down (its pushed picture), the others up.
void HoldSortedHeader(swCWindow* const* buttons, int count, int sorted);
void HoldSortedHeader(const QMRCSortHeaders& headers);
// Lays out the columns of `mask` from the left at `top`.
void LayoutTroopListHeaders(const QMRCSortHeaders& headers, int mask, int top);
