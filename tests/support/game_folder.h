// The game folder the build assembled (HEXFRONT_GAME_DIR, set by CTest), as the programs
// under Wine see it: a Windows path ending in "\".
#pragma once
#include <string>

std::string GameFolder();
