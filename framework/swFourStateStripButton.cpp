#include "framework/swFourStateStripButton.h"

namespace {
// Normal, pushed, disabled and disabled-while-held pictures one above the other.
swCStripCells FourRows(const char* file, int size, int index) {
    const int x = size * (index < 0 ? 0 : index);
    auto cell = [&](int row) { return RECT{x, size * row, x + size, size * (row + 1)}; };
    return {file, size, size, cell(0), cell(1), cell(2), true, cell(3), false};
}
}  // namespace

swCFourStateStripButton::Picture swCFourStateStripButton::PictureFor(bool disabled, bool selected, bool heldDown) {
    const bool down = selected || heldDown;
    if (disabled) return down ? DisabledHeldPicture : DisabledPicture;
    return down ? PushedPicture : NormalPicture;
}

swCFourStateStripButton::swCFourStateStripButton(swCWindow* parent, int id, int x, int y,
                                                 const swCStripCells& cells)
    : swCStripButton(parent, id, x, y, cells) {}

void swCFourStateStripButton::DrawItem(DRAWITEMSTRUCT* item) {
    const Picture picture = PictureFor((item->itemState & ODS_DISABLED) != 0, (item->itemState & ODS_SELECTED) != 0,
                                       heldDown_);
    static const Face kFaces[] = {NormalFace, PushedFace, DisabledFace, FocusFace};
    swCBitmap* image = FaceImage(kFaces[picture]);
    if (!image) image = FaceImage(picture == DisabledHeldPicture ? PushedFace : NormalFace);
    if (image) DrawImage(item->hDC, image, 0, 0, false);
    lastPicture_ = picture;
    lastFace_ = kFaces[picture];
}

void swCFourStateStripButton::SetHeldDown(bool down) {
    if (down == heldDown_) return;
    heldDown_ = down;
    if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
}

swCButton16x16::swCButton16x16(swCWindow* parent, int index, int id, int x, int y)
    : swCFourStateStripButton(parent, id, x, y, Cells(index)) {}
swCStripCells swCButton16x16::Cells(int index) { return FourRows("btn16x16.bmp", 16, index); }

swCButton20x20::swCButton20x20(swCWindow* parent, int index, int id, int x, int y)
    : swCFourStateStripButton(parent, id, x, y, Cells(index)) {}
swCStripCells swCButton20x20::Cells(int index) { return FourRows("btn20x20.bmp", 20, index); }

swCButton26x26::swCButton26x26(swCWindow* parent, int index, int id, int x, int y)
    : swCFourStateStripButton(parent, id, x, y, Cells(index)) {}
swCStripCells swCButton26x26::Cells(int index) { return FourRows("btn26x26.bmp", 26, index); }
