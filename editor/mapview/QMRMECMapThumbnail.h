// The editor's map thumbnail control of its dialogs (map-open dialog, campaign editor): a
// 144 x 144 owner-drawn child that shows a map read from a file with the overview's pictures,
// as the save preview shows the map being saved; black while off or without a map.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/swBitmap.h"

struct MapHeaderRecord;
struct ScenarioCellRecord;

class QMRMECMapThumbnail {
public:
    static const int kSize = 144;
    // Terrain pictures, or terrain muted so that the buildings in their owners' colours stand out.
    enum Mode { ModeTerrain = 0, ModeOwners = 1 };

    // Creates the control (an owner-drawn static) in the dialog.
    bool Create(HWND dialog, int id, int x, int y);
    HWND Handle() const { return window_; }

    // The map to show: its header (width and height) and its cells, row by row. Both belong to
    // the caller and must outlive the control's use.
    void SetMap(const MapHeaderRecord* header, const ScenarioCellRecord* cells);
    void SetOn(bool on) { on_ = on; }
    bool IsOn() const { return on_; }
    void SetMode(int mode) { mode_ = mode == ModeOwners ? ModeOwners : ModeTerrain; }
    int GetMode() const { return mode_; }

    // Redraws the picture from the map and repaints; black while off or without a map.
    void DrawMap();
    // Fills the picture black and repaints.
    void Clear();
    // The owning dialog hands its WM_DRAWITEM for the control here.
    void Draw(const DRAWITEMSTRUCT& item) const;

    // The whole picture, row by row from the top, each pixel as 0x00RRGGBB.
    std::vector<uint32_t> Pixels() const;
    // One pixel of it as 0x00RRGGBB; 0 outside the picture.
    uint32_t Pixel(int x, int y) const;

private:
    bool MakePicture();
    void Repaint() const;
    HWND window_ = nullptr;
    const MapHeaderRecord* header_ = nullptr;
    const ScenarioCellRecord* cells_ = nullptr;
    bool on_ = false;
    int mode_ = ModeTerrain;
    swCBitmap picture_;
};
