// The one way the game's loaders refuse a file the user chose: a caution over the program's
// main window that names the file and says what is wrong with it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

void ShowLoadRefusal(const char* path, const char* reason);

// Reads the whole of a file the user chose; when it cannot (missing, a folder, unreadable,
// too large) says why through ShowLoadRefusal and returns false.
bool ReadChosenFile(const char* path, std::vector<uint8_t>& bytes);

// The same reading without the caution: what is wrong, or null when the bytes were read.
const char* ReadChosenFileFault(const char* path, std::vector<uint8_t>& bytes);

// The companion of a chosen file (a saved game's history): true with no bytes when the path
// names no file or a folder; false after a caution when the file is there but cannot be read.
bool ReadCompanionFile(const char* path, std::vector<uint8_t>& bytes);

// The caution's text: the file's name on the first line, what is wrong below.
std::string LoadRefusalText(const char* path, const char* reason);
