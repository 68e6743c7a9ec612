// What every map thumbnail of the file dialogs shares: a 144 x 144 owner-drawn child control
// over a 32-bit picture that shows a map (its header and cells) in a terrain or an owners'
// mode, or black while it is off or has no map. Each program draws the map its own way.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

struct MapHeaderRecord;
struct ScenarioCellRecord;

class QMRCMapThumbnailControl {
public:
    static const int kSize = 144;
    enum Mode { ModeTerrain = 0, ModeOwners = 1 };

    QMRCMapThumbnailControl();
    virtual ~QMRCMapThumbnailControl();
    QMRCMapThumbnailControl(const QMRCMapThumbnailControl&) = delete;
    QMRCMapThumbnailControl& operator=(const QMRCMapThumbnailControl&) = delete;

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

protected:
    // Draws the map over the black picture, either through `dc` (the picture selected into
    // it) or straight into `pixels` (top-down rows of 0x00RRGGBB); called only while on
    // with a map.
    virtual void PaintMap(HDC dc, uint32_t* pixels) = 0;

    const MapHeaderRecord* header_ = nullptr;
    const ScenarioCellRecord* cells_ = nullptr;
    int mode_ = ModeTerrain;

private:
    void FillBlack();
    void Repaint() const;

    HWND window_ = nullptr;
    bool on_ = false;
    HBITMAP picture_ = nullptr;
    uint32_t* bits_ = nullptr;  // the picture's pixels, owned by it
};
