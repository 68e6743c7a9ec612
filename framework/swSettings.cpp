#include "framework/swSettings.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "framework/swApplication.h"

const char* const swCSettings::DeveloperCodeWord = "HXDV";

swCSettings::swCSettings(const char* k) : section("Environment"), key(k) {}

std::string swCSettings::IniPathFor(const char* modulePath) {
    std::string path(modulePath);
    // Only the last "." counts, so dotted folder names keep the program's own name.
    for (size_t i = path.size(); i-- > 1;) {
        if (path[i] == '.') {
            path.resize(i + 1);
            break;
        }
    }
    return path + "ini";
}

void swCSettings::GetIniPath(char* path) {
    char module[MAX_PATH];
    theApp.GetModulePath(module);
    std::string ini = IniPathFor(module);
    std::memcpy(path, ini.c_str(), ini.size() + 1);
}

std::string swCSettings::IniPath() {
    char path[MAX_PATH + 4];
    GetIniPath(path);
    return path;
}

bool swCSettings::WriteString(const char* text) const {
    return WritePrivateProfileStringA(section, key, text, IniPath().c_str()) != 0;
}

int swCSettings::ReadStringBuffer(const char* defaultText, char* buffer, int size) const {
    return static_cast<int>(GetPrivateProfileStringA(section, key, defaultText, buffer,
                                                     static_cast<DWORD>(size),
                                                     IniPath().c_str()));
}

int swCSettings::ReadString(std::string& text) const {
    char buffer[1024];
    int n = ReadStringBuffer(text.c_str(), buffer, sizeof buffer);
    text.assign(buffer, n);
    return n;
}

bool swCSettings::WriteInt(int value) const {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteString(text);
}

int swCSettings::ReadInt(int defaultValue) const {
    return static_cast<int>(GetPrivateProfileIntA(section, key, defaultValue, IniPath().c_str()));
}

bool swCSettings::ReadBool(bool defaultValue) const { return ReadInt(defaultValue ? 1 : 0) == 1; }

bool swCSettings::WriteBool(bool value) const { return WriteInt(value ? 1 : 0); }

bool swCSettings::IsTrue() const {
    char value[256];
    ReadStringBuffer("", value, sizeof value);
    return std::strcmp(value, DeveloperCodeWord) == 0;
}
