// The developer switch: the "Environment" key DREAMS_COME holding the code word exactly.
// It unlocks the map's editing popup, the analysis maps and editing the running rules.
#pragma once
#include <windows.h>

// Reads the settings file on every call, so a changed file counts at once.
bool IsDebugModeEnabled();

// The map's editing popup: 部隊配置 (a country each), 部隊機数, 部隊燃料 and 建物破壊.
// Destroying it destroys its submenus.
HMENU DebugEditMenu();

// The popup's command ids.
enum QMRCDebugCommand {
    DebugPlaceFirst = 40100,     // + country 0-7
    DebugDestroyBuilding = 40110,
    DebugStrengthFirst = 40111,  // 1 member; + n - 1 for n members, up to 10
    DebugFuelFirst = 40121,      // 0 %; + t for t tenths, up to 10
};
