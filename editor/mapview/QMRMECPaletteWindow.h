// What the editor's small floating palettes share: a self-owned tool window of a fixed
// client size, placed where it was last left (or at the frame's client corner) and kept
// inside the work area, whose controls are made in code in one font.
#pragma once
#include <windows.h>

#include "framework/swWindow.h"

class QMRMECPaletteWindow : public swCWindow {
public:
    // `closeMessage`: posted to the owner (wParam 1) when the user closes the palette.
    QMRMECPaletteWindow(const char* className, const char* caption, HWND owner, int clientWidth, int clientHeight,
                        UINT closeMessage, HFONT font);
    int OnMessage(swCMessage& message) override;

protected:
    HWND Add(const char* windowClass, const char* text, DWORD style, int id, int x, int y, int width, int height);
    void Show();
    HWND owner_;

private:
    const char* className_;
    UINT closeMessage_;
    HFONT font_;
};
