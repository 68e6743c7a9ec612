// Access to one key of one section of the program's settings file: the program file's
// path with its extension replaced by "ini".
#pragma once
#include <string>

class swCSettings {
public:
    // Section "Environment"; other sections fill `section` directly.
    explicit swCSettings(const char* key);
    swCSettings(const char* section, const char* key) : section(section), key(key) {}

    static void GetIniPath(char* path);  // at least MAX_PATH + 4 bytes
    // The settings path of a program file: cut after its last ".", then "ini".
    static std::string IniPathFor(const char* modulePath);
    static std::string IniPath();

    bool WriteString(const char* text) const;
    int ReadStringBuffer(const char* defaultText, char* buffer, int size) const;
    int ReadString(std::string& text) const;  // text holds the default; at most 1023 characters
    bool WriteInt(int value) const;
    int ReadInt(int defaultValue) const;
    bool ReadBool(bool defaultValue) const;  // true only for exactly 1
    bool WriteBool(bool value) const;
    bool IsTrue() const;  // the developer switch: the value equals the code word

    static const char* const DeveloperCodeWord;

    const char* section;  // not owned
    const char* key;      // not owned
};
