// Cross-fades of the results report: two pictures of the same size, taken once, drawn
// blended at a level from 0 (the first alone) to 16 (the second alone).
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"

class QMRCCrossFade {
public:
    static constexpr int kLevels = 16;

    // Copies the width x height rectangles of `first` at firstAt and of `second` at secondAt.
    void Take(HDC first, POINT firstAt, HDC second, POINT secondAt, int width, int height);
    bool Ready() const { return first_ && second_; }
    // The blend at `level` (bounded to 0-16) with its top-left corner at (x, y) of target.
    void Draw(HDC target, int x, int y, int level) const;
    void Forget();

private:
    std::unique_ptr<swCBitmap> first_, second_;
    int width_ = 0, height_ = 0;
};
