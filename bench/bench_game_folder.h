// The game folder a bench program reads by default: the build's Hexfront folder beside bench/.
#pragma once
#include <windows.h>

#include <string>

inline std::string DefaultGameFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder.resize(folder.find_last_of('\\') + 1);
    return folder + "..\\Hexfront\\";
}
