// A check over every record of a large section for a byte refused by a table, as the terrain
// type of each of a map's cells is checked against the terrain table before a load. One look
// per record and no branch: under the emulator a branch per cell costs more than the look.
#pragma once
#include <cstddef>
#include <cstdint>

// Whether any of `count` bytes, `stride` apart from `first`, is marked in `refused`.
bool AnyRefusedByte(const uint8_t* first, size_t stride, size_t count, const uint8_t (&refused)[256]);
