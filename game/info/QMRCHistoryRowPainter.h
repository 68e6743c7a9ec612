// One row of the history window drawn as the player reads it: turn, hex, the event word with
// each troop's class icon and name (a black "？" box for a troop the viewer never saw), and
// the outcome with icons of the buildings it concerns.
#pragma once
#include <string>
#include <windows.h>

#include "gamedata/QMRCHistoryLog.h"

class QMRCGameState;

// The four column cells of a row, in the row's own coordinates (y 0 to 18).
struct QMRCHistoryRowCells {
    RECT cell[4];
};

class QMRCHistoryRowPainter {
public:
    // `viewer`: the country looking (0-7), or another value for none.
    QMRCHistoryRowPainter(HDC dc, QMRCGameState& state, const HistoryRecord& record, int viewer);

    // The whole row on white, with column rules and a bottom line that is black when the
    // next row starts another turn.
    void DrawRow(const QMRCHistoryRowCells& cells, int width, bool turnChangesBelow);
    void DrawEventCell(const RECT& cell);
    void DrawResultCell(const RECT& cell);

    bool Visible(int slot) const;

private:
    int Participant(int slot, int x, bool iconOnly, bool forceUnknown);
    int UnknownMark(int x, bool iconOnly);
    void Text(int x, const char* text);
    void LandIcon(int x, int landType, int ownerCode);
    int Low() const;
    int High() const;

    HDC dc_;
    QMRCGameState& state_;
    const HistoryRecord& r_;
    int viewer_;
    int right_ = 0;  // the current cell's right edge
};

// Estimated pixel widths of the event and result cells (the list's placeholder texts).
int MeasureHistoryParticipant(const HistoryRecord& record, int slot, int viewer);
int MeasureHistoryEventText(const HistoryRecord& record, int viewer);
int MeasureHistoryResultText(const HistoryRecord& record, int viewer);
// The text the history list holds for a cell (0 turn, 1 hex, 2 event, 3 result): every row is
// drawn by the program, so the texts only size the columns when the user double-clicks a
// divider: "000", "000,000", and for the event and result as many blanks (6 pixels each) as
// the drawn icons and words take.
std::string HistoryPlaceholderText(const HistoryRecord& record, int column, int viewer);
