// The system's folder choice, starting at a given folder and showing the folder in focus.
#pragma once
#include <windows.h>

#include <string>

// True with the chosen folder (without a trailing backslash) when the user confirmed one.
bool ChooseFolder(HWND owner, const std::string& start, std::string& chosen);
