// A saved game read whole and found sound, not yet on the board: reading and checking come
// before a running game is stopped, so a refused file leaves that game as it was.
#pragma once
#include <string>
#include <vector>

#include "gamedata/QMRCHistoryLog.h"
#include "gamedata/QMRCSaveGameFile.h"

struct QMRCCheckedSaveGame {
    std::string path;
    std::vector<uint8_t> bytes;  // the file, in which its sections lie
    SaveGameSections sections;
    QMRCHistoryLog history;
};
