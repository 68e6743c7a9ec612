// Test folders for the game state: the built game folder, and scratch data folders.
#pragma once
#include <windows.h>

#include <string>

#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

#include "support/game_folder.h"

// A fresh empty folder under the temporary folder, removed with its files afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& Path() const { return path_; }  // ends with "\"
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    void CopyFromGame(const std::string& name) const;

private:
    std::string path_;
};

// Makes `state` the program's game state and its data folder `folder` for the scope.
class CurrentGameState {
public:
    CurrentGameState(QMRCGameState& state, const std::string& folder);
    ~CurrentGameState();
};

// Starts the test executable's settings file afresh, so no test sees another's options.
void ClearSettingsFile();
