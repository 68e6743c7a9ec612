// The no-river-join flag of a terrain type (land.dat's last column), kept as a third bit of
// LandRecord::mineFlags beside the two mine flags.
#pragma once
#include <cstdint>

// A river drawn here is not taken for water it runs into, though a bridge may cross the
// terrain: the hex gets river joins of its own (the river rows themselves). A land.dat
// without the column reads as if no row had it.
const uint8_t LandNoRiverJoin = 0x04;
