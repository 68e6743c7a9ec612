#include "data_folder_fixture.h"

#include <cstdio>
#include <cstdlib>

#include "framework/swApplication.h"
#include "framework/swFile.h"
#include "framework/swSettings.h"

ScratchFolder::ScratchFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int serial = 0;
    char name[MAX_PATH + 64];
    std::snprintf(name, sizeof name, "%shexfront_gd_%lu_%d", temp, GetCurrentProcessId(), ++serial);
    CreateDirectoryA(name, nullptr);
    path_ = std::string(name) + "\\";
}

namespace {
void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(folder + name + "\\");
            else
                DeleteFileA((folder + name).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}
}  // namespace

ScratchFolder::~ScratchFolder() { RemoveTree(path_); }

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
    std::string path = path_ + name;
    int slash = FindLastBackslash(path.c_str());
    if (slash > 0) CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
    swCFile file(path.c_str(), swCFile::ModeCreate);
    if (!bytes.empty()) file.Write(bytes.data(), static_cast<int>(bytes.size()));
    file.Close();
}

std::string ScratchFolder::Read(const std::string& name) const {
    swCFile file((path_ + name).c_str(), swCFile::ModeRead);
    std::string bytes(file.GetSize(), '\0');
    if (!bytes.empty()) file.Read(&bytes[0], static_cast<int>(bytes.size()));
    return bytes;
}

bool ScratchFolder::Exists(const std::string& name) const { return FileExists((path_ + name).c_str()); }

void ScratchFolder::CopyFromGame(const std::string& name) const {
    std::string to = path_ + name;
    int slash = FindLastBackslash(to.c_str());
    if (slash > 0) CreateDirectoryA(to.substr(0, slash).c_str(), nullptr);
    CopyFileA((GameFolder() + name).c_str(), to.c_str(), FALSE);
}

CurrentGameState::CurrentGameState(QMRCGameState& state, const std::string& folder) {
    theApp.document = &state;
    SetDataFolderOverride(folder.c_str());
}

CurrentGameState::~CurrentGameState() {
    theApp.document = nullptr;
    SetDataFolderOverride(nullptr);
}

void ClearSettingsFile() {
    DeleteFileA(swCSettings::IniPath().c_str());
}
