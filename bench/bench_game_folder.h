// The game folder a bench program reads by default: the build's Hexfront folder beside bench/.
#pragma once
#include <windows.h>

#include <cstring>
#include <string>

inline std::string DefaultGameFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder.resize(folder.find_last_of('\\') + 1);
    return folder + "..\\Hexfront\\";
}

// A bench program's arguments: a game folder in place of the default, and --sample FILE.
inline void ReadBenchArguments(int argc, char** argv, std::string& folder, std::string& samplePath) {
    folder = DefaultGameFolder();
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--sample") && i + 1 < argc)
            samplePath = argv[++i];
        else
            folder = argv[i];
    }
}
