// The map thumbnail of the file dialogs: a 144 x 144 owner-drawn child control that shows
// a previewed map's terrain or the owners of its buildings, or black while it is off.
#pragma once
#include <windows.h>

#include <vector>

#include "gamedata/ScenarioFileFormat.h"

class QMRCMapPreviewPanel {
public:
    static const int kSize = 144;
    enum Mode { ModeTerrain = 0, ModeOwners = 1 };

    // Creates the control (an owner-drawn static) in the dialog.
    bool Create(HWND dialog, int id, int x, int y);
    HWND Handle() const { return window_; }

    // The map to show: its header (width and height) and its cells, row by row.
    void SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells);
    void SetOn(bool on) { on_ = on; }
    bool IsOn() const { return on_; }
    void SetMode(int mode) { mode_ = mode == ModeOwners ? ModeOwners : ModeTerrain; }
    int GetMode() const { return mode_; }

    // Recomputes the picture from the map and repaints; black while off or without a map.
    void DrawMap();
    // Fills the picture black and repaints.
    void Clear();
    // The owning dialog hands its WM_DRAWITEM for the control here.
    void Draw(const DRAWITEMSTRUCT& item) const;

    // The picture's pixel at (x, y) as 0x00RRGGBB.
    uint32_t Pixel(int x, int y) const;

private:
    void Repaint() const;
    HWND window_ = nullptr;
    const MapHeaderRecord* header_ = nullptr;
    const ScenarioCellRecord* cells_ = nullptr;
    bool on_ = false;
    int mode_ = ModeTerrain;
    std::vector<uint32_t> pixels_ = std::vector<uint32_t>(kSize * kSize, 0);  // top-down BGRA
};
