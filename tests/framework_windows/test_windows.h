// Helpers of the window tests: message pumping and a window that records what it gets.
#pragma once
#include <windows.h>

#include <vector>

#include "framework/swWindow.h"

struct SeenMessage {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// Dispatches everything queued for this thread (a few rounds, so posted follow-ups run too).
void PumpMessages();

// A top-level test window of its own class; records every message its handlers see.
class RecordingWindow : public swCWindow {
public:
    explicit RecordingWindow(const char* className = "HexfrontTestRecordingWindow",
                             DWORD windowStyle = WS_POPUP);  // hidden: quick to destroy
    int OnMessage(swCMessage& m) override;
    int OnCommand(swCMessage& m, int id, int code) override;

    bool Saw(UINT msg) const;
    std::vector<SeenMessage> Only(UINT msg) const;
    std::vector<SeenMessage> seen;
    std::vector<int> commands;
};

// Counts the destructions of window objects of the tests.
extern int destroyedObjects;
