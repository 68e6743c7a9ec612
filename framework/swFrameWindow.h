// The top-level window of a program: its destruction ends the message loop.
#pragma once
#include "framework/swWindow.h"

class swCFrameWindow : public swCWindow {
public:
    explicit swCFrameWindow(const char* className);
    ~swCFrameWindow() override;
};
