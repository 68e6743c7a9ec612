// A folder the game remembers in its settings (where scenarios and saved games were last
// chosen), read back only while it still exists.
#pragma once
#include <string>

// `folder` holds the default and is kept when the setting names no existing folder, as in a
// copied or moved game folder whose settings still name the old place; true when the
// remembered folder was taken.
bool ReadRememberedFolder(const char* key, std::string& folder);
