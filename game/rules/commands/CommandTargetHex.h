// A command's target hex in one value word: the row in the high half, the column in the low,
// as the executors read it back.
#pragma once
#include "gamedata/HexGeometry.h"

inline int PackHex(int column, int row) { return row * 65536 + column; }
inline int PackHex(HexPos hex) { return PackHex(hex.column, hex.row); }
