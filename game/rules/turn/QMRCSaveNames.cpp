#include "game/rules/turn/QMRCSaveNames.h"

#include <cstdio>

#include "game/rules/turn/QMRCTurnState.h"

const char* GetSaveExtension(int gameKind, bool simpleMode) {
    if (gameKind == GameKindCampaign) return simpleMode ? "s4c" : "v4c";
    if (gameKind == GameKindScenario) return simpleMode ? "s4s" : "v4s";
    return simpleMode ? "s4m" : "v4m";
}

std::string MakeTurnAutosavePath(int turn, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "\\start%03dturn.%s", turn, extension);
    return std::string("save\\autosave\\turn") + name;
}

std::string MakeCountryAutosavePath(int turn, int country, const char* extension) {
    static const char letters[] = "brgypcom";
    char name[64];
    std::snprintf(name, sizeof name, "\\start%03dturn_%c.%s", turn, letters[country & 7],
                  extension);
    return std::string("save\\autosave\\turn") + name;
}

std::string MakeUserEndAutosavePath(const char* extension) {
    return std::string("save\\autosave\\userend.") + extension;
}
