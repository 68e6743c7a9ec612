// A program of the game folder started in a folder of its own, beside a copy of the master
// data it reads at start-up and an empty picture folder, to see what it tells the user when a
// file it needs is locked, missing or damaged.
#pragma once
#include <windows.h>

#include <string>

#include "support/temp_folder.h"

class StartupFolder {
public:
    // `program` ("vhgame.exe" or "vhedit.exe") with its settings file `settings`, in which a
    // mode is already chosen: no start-mode question comes first.
    StartupFolder(const char* program, const char* settings);
    ~StartupFolder();
    std::string Path(const std::string& name) const { return folder_.Path(name.c_str()); }
    void Copy(const char* name) const;
    // Every picture of the game's bitmap folder but `left`, which stays missing.
    void CopyPicturesBut(const char* left) const;
    const std::string& Program() const { return program_; }

private:
    TempFolder folder_;
    std::string program_;
};

// One way start-up can fail: the file the message names in its caption, a piece of the text
// it must show, and what is done to the folder before the program starts (`held` receives a
// handle to close after the run, when the preparation holds a file open).
struct StartupFailure {
    const char* name;
    const char* file;
    const char* text;
    void (*prepare)(const StartupFolder& folder, HANDLE& held);
};

// The failures every program of the game folder must tell: a terrain file it cannot open, a
// shared picture that is missing or damaged.
extern const StartupFailure kStartupFailures[3];
// The chooser arrow that the production bars share (and the editor's placement choice with
// them): the last shared picture either program loads, missing or damaged.
extern const StartupFailure kChooserArrowFailures[2];

// Starts the folder's program after `failure.prepare`, expects the message captioned with the
// file's path and holding the text, answers it and expects the program to end.
void ExpectStartupFailureTold(const StartupFolder& folder, const StartupFailure& failure);
