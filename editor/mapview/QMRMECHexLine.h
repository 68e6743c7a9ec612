// The cells of a hex line between two cells, in offset rows whose odd rows are shifted
// half a cell right: consecutive cells touch, and a cell may come twice.
#pragma once
#include <functional>

void WalkHexLine(int c0, int r0, int c1, int r1, const std::function<void(int, int)>& step);
// The side of (col, row) that faces (otherCol, otherRow), taken as neighbours: 0 west,
// 1 south-west, 2 south-east, 3 east, 4 north-east, 5 north-west.
int SideToward(int col, int row, int otherCol, int otherRow);
