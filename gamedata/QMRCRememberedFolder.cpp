#include "gamedata/QMRCRememberedFolder.h"

#include <windows.h>

#include "framework/swSettings.h"

bool ReadRememberedFolder(const char* key, std::string& folder) {
    std::string remembered = folder;
    swCSettings(key).ReadString(remembered);
    const DWORD attributes = GetFileAttributesA(remembered.c_str());
    if (remembered.empty() || attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    folder = remembered;
    return true;
}
