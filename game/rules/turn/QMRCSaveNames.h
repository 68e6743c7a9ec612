// Names of the automatic saves and the extension of a saved game of each kind.
#pragma once
#include <string>

// "v4c" campaign, "v4s" scenario, "v4m" a map game; "s4?" in simple mode.
const char* GetSaveExtension(int gameKind, bool simpleMode);
// "save\autosave\turn\start%03dturn.%s"
std::string MakeTurnAutosavePath(int turn, const char* extension);
// "save\autosave\turn\start%03dturn_%c.%s", the country's letter from "brgypcom"
std::string MakeCountryAutosavePath(int turn, int country, const char* extension);
// "save\autosave\userend.%s"
std::string MakeUserEndAutosavePath(const char* extension);
