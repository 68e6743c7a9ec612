#include "game/presentation/QMRCCrossFade.h"

#include <algorithm>

namespace {
std::unique_ptr<swCBitmap> CopyOf(HDC source, POINT at, int width, int height) {
    std::unique_ptr<swCBitmap> copy(new swCBitmap(source, width, height));
    HDC memory = CreateCompatibleDC(source);
    HGDIOBJ old = SelectObject(memory, copy->Handle());
    BitBlt(memory, 0, 0, width, height, source, at.x, at.y, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    return copy;
}
}  // namespace

void QMRCCrossFade::Take(HDC first, POINT firstAt, HDC second, POINT secondAt, int width, int height) {
    width_ = width;
    height_ = height;
    first_ = CopyOf(first, firstAt, width, height);
    second_ = CopyOf(second, secondAt, width, height);
}

void QMRCCrossFade::Forget() {
    first_.reset();
    second_.reset();
}

void QMRCCrossFade::Draw(HDC target, int x, int y, int level) const {
    if (!Ready()) return;
    level = std::min(std::max(level, 0), kLevels);
    HDC memory = CreateCompatibleDC(target);
    HGDIOBJ old = SelectObject(memory, (level == kLevels ? second_ : first_)->Handle());
    BitBlt(target, x, y, width_, height_, memory, 0, 0, SRCCOPY);
    if (level > 0 && level < kLevels) {
        // The second picture laid over the first at level sixteenths of its strength.
        SelectObject(memory, second_->Handle());
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(level * 16), 0};
        AlphaBlend(target, x, y, width_, height_, memory, 0, 0, width_, height_, blend);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
}
