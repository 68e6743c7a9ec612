// The action history lives with the game data that holds it (gamedata/QMRCHistoryLog.h);
// its adders are defined in this folder's QMRCHistoryLog.cpp.
#pragma once
#include "gamedata/QMRCHistoryLog.h"
