// The picture of the auto-move windows (the game's and the editor's): "automove.bmp" with the
// first chosen troop's name and the number of troops drawn over it, kept in a back buffer
// the window paints from.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

class swCBitmap;

class QMRCAutoMovePicture {
public:
    static const int kClientWidth = 296, kClientHeight = 100;

    // Loads the picture; without it the window still works, plain. A failure is shown to
    // `reportTo` when given.
    explicit QMRCAutoMovePicture(HWND reportTo = nullptr);
    ~QMRCAutoMovePicture();
    bool Loaded() const { return back_ != nullptr; }

    // Draws the name (none when `count` is 0) and the count over the clean picture and
    // invalidates their boxes in `window` (when given).
    void Draw(const std::string& firstName, int count, HFONT font, HWND window);
    // Copies the picture's part `r` to `dc` at the same place; false without a picture.
    bool Blit(HDC dc, const RECT& r) const;
    // The count as drawn ("%3d").
    static std::string CountText(int count);

private:
    std::unique_ptr<swCBitmap> back_, clean_;
};
