// The one way the game's loaders refuse a file the user chose: a caution that names the
// file and says what is wrong with it.
#pragma once
#include <cstdint>
#include <vector>

void ShowLoadRefusal(const char* path, const char* reason);

// Reads the whole of a file the user chose; when it cannot (missing, a folder, unreadable,
// too large) says why through ShowLoadRefusal and returns false.
bool ReadChosenFile(const char* path, std::vector<uint8_t>& bytes);
