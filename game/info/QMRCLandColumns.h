// What the terrain windows show of a terrain type: the sixteen columns of the terrain list
// (which of them the running game's rules allow, their widths and cell texts), the cells
// of the movement and evasion tables and the fixed transport table.
#pragma once
#include "game/info/QMRCDialogBuild.h"
#include <string>

class QMRCGameState;

const int kLandColumnCount = 16;
const int kLandListNameWidth = 95;

struct QMRCLandColumn {
    const char* caption;
    int width;
    int gap, textWidth, advance;
};
const QMRCLandColumn& GetLandColumn(int column);

// The stored column mask less the columns whose rule is off in the running game.
int GetLandListColumnMask(const QMRCGameState& state, int storedMask, bool buildingIncome = true,
                          QMRCDialogBuild build = QMRCDialogBuild::Game);
// Whether the column may be shown at all in the running game.
// The editor offers every column, whatever the rules say.
bool IsLandColumnOffered(const QMRCGameState& state, int column, bool buildingIncome = true,
                         QMRCDialogBuild build = QMRCDialogBuild::Game);
// Icon and name, the columns of the mask and the closing pixel.
int GetLandListWidth(int mask);
// The text of a cell of the terrain list.
std::string GetLandListCell(const QMRCGameState& state, int landType, int column,
                            QMRCDialogBuild build = QMRCDialogBuild::Game);

// Movement table cell: the cost, "-" where the movement type cannot enter.
std::string GetLandMoveCell(const QMRCGameState& state, int landType, int moveType);
// Evasion table cell: the evasion value, "-" where the movement type cannot enter.
std::string GetLandEvasionCell(const QMRCGameState& state, int landType, int moveType);
// Transport table cell, rows 1-11: "○" / "全" / "味" where loading and launching are
// possible, "×" elsewhere and for terrain types beyond the fixed table.
// The editor marks every possible entry "○", buildings too (no rule decides whose).
std::string GetLandTransportCell(const QMRCGameState& state, int landType, int row,
                                 QMRCDialogBuild build = QMRCDialogBuild::Game);
const int kLandTransportRows = 11;
