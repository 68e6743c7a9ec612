// The title: an 800 x 600 picture window over the desktop's centre, owned by the main window.
// The opening message wipes in line by line, slides apart, the view pans up the background
// as it brightens and the logo fades in. It ends with the opening music, or earlier by a left
// click: the owner is then sent `endMessage` (once) and destroys the window.
#pragma once
#include <windows.h>

#include <functional>

// Null when the window cannot be made; missing pictures leave the title black.
HWND CreateTitleScreen(HWND owner, UINT endMessage);
// The opening music has been started: from now on the title asks once a second whether it
// still plays and ends when it does not (at once after a second when there is no music).
void WatchTitleMusic(HWND title, std::function<bool()> musicPlaying);
const UINT_PTR kTitleMusicTimer = 1;

// The picture of the title at `ms` milliseconds after it started, drawn into the DC
// (800 x 600); exposed for checks of the animation's stages.
struct QMRCTitleFrame {
    int stage;           // 0 black, 1 message lines wiping in, 2 the view with the logo
    int backgroundTop;   // stage 2: top row of the background shown
    int darkness;        // stage 2: 0 (full light) to 5 (darkest) of the fade-in
    int shade;           // stage 2: sixteenths of black laid over the background (14 at the darkest)
    int logoLevel;       // stage 2: 0 to 16 (16: drawn whole)
};
QMRCTitleFrame TitleFrameAt(int ms);
