// The frame's floating tool windows: the tool window, the land, troop, border-line and mine
// palettes, the headquarters overview and the build-count window. The frame opens and
// closes them (menu, tool-window buttons, their close boxes), remembers which were open,
// shows the palette of the placement mode and forwards what changed to the windows that
// show it.
#pragma once
#include <windows.h>

#include <functional>

class QMRMECDocument;
class QMRMECMainWindow;

class QMRMECFloatingWindows {
public:
    enum Kind { Tool, Hq, BuildCount, LandPalette, TroopPalette, BorderPalette, MinePalette, kKinds };

    QMRMECFloatingWindows(QMRMECMainWindow& frame, QMRMECDocument& doc);
    ~QMRMECFloatingWindows();
    QMRMECFloatingWindows(const QMRMECFloatingWindows&) = delete;
    QMRMECFloatingWindows& operator=(const QMRMECFloatingWindows&) = delete;

    // The map window whose changes the windows follow.
    void AttachMap(HWND mapWindow);
    // The windows that were open when the editor last ended, palettes hidden until the mode
    // asks for them.
    void OpenRemembered();

    HWND Window(Kind kind) const;
    bool IsOpen(Kind kind) const { return Window(kind) != nullptr; }
    // Opens the window (or brings it forward) and remembers it open; `visible` false makes
    // a palette but leaves it hidden.
    void Show(Kind kind, bool visible = true);
    // Closes the window and remembers it closed.
    void Hide(Kind kind);

    // Menu commands of the windows (the window menu).
    static bool Handles(int id);
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;
    void Run(int id);

    // The frame's private messages that open and close these windows; true when handled.
    bool OnFrameMessage(UINT message, WPARAM wParam);
    // The palette of the placement mode is shown, the others hidden (none is created).
    void ShowPalettesForMode();
    // The document was replaced or resized: the overview lays itself out again, the counts
    // and the land palette are taken afresh.
    void DocumentReplaced();
    // A new, opened or imported map: the troop palette takes the chosen side's production type.
    void DocumentOpened();
    // The reinforcement turn was set by the troop list (or elsewhere): the palette shows it.
    void ShowReinforcementTurn() const { Post(TroopPalette, kTroopPaletteShowTurn); }
    // The frame's client area changed: the overview's view frame follows.
    void ViewMoved();
    // Asks the tool window to re-read one of its window buttons.
    void MirrorToolButton(UINT mirrorMessage) const { Post(Tool, mirrorMessage); }
    // Tells the tool window what changed elsewhere (its own message numbers).
    void PostToTool(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { Post(Tool, message, wParam, lParam); }
    // Which of the frame's other windows exist, by the tool window's button id.
    std::function<bool(int buttonId)> otherWindowOpen;

private:
    static const UINT kTroopPaletteShowTurn = 1131, kTroopPaletteTakeSide = 1132;
    void Mirror(Kind kind);
    void Post(Kind kind, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    QMRMECMainWindow& frame_;
    QMRMECDocument& doc_;
    HWND map_ = nullptr;
    HWND windows_[kKinds] = {};
};
