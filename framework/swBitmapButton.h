// Owner-drawn "Button" controls that show one of up to four pictures by state: normal,
// pushed, disabled and focused.
#pragma once
#include "framework/swBitmap.h"
#include "framework/swControl.h"

class swCBitmapButton : public swCControl {
public:
    // A "Button" child with the style (plus WS_CHILD | WS_VISIBLE); attached to the
    // parent dialog's item of that id when there is one.
    swCBitmapButton(swCWindow* parent, int id, DWORD style);
    ~swCBitmapButton() override;

    // Cuts the three pictures out of the file. A load error is shown and the old
    // pictures stay; returns whether the new ones were taken.
    bool LoadImages(const char* path, const RECT& normal, const RECT& pushed, const RECT& disabled);
    bool LoadFocusImage(const char* path, const RECT& rect);

    void DrawItem(DRAWITEMSTRUCT* item) override;

    swCBitmap* NormalImage() const { return normalImage_; }
    swCBitmap* PushedImage() const { return pushedImage_; }
    swCBitmap* DisabledImage() const { return disabledImage_; }
    swCBitmap* FocusImage() const { return focusImage_; }
    const RECT& ImageRect() const { return imageRect_; }

    // Set by the owner after construction.
    COLORREF keyColour = 0;
    bool keyed = false;           // draw with the key colour transparent
    bool alwaysPushed = false;    // the pushed picture whatever the state
    bool ignoreDisabled = false;  // never the disabled picture
    bool showText = false;        // the window text over the picture

protected:
    // Copies the image rectangle of the picture to (x, y) of the item's DC.
    void DrawImage(HDC dc, swCBitmap* image, int x, int y, bool allowKey = true);

    swCBitmap* normalImage_ = nullptr;
    swCBitmap* pushedImage_ = nullptr;
    swCBitmap* disabledImage_ = nullptr;
    swCBitmap* focusImage_ = nullptr;
    RECT imageRect_ = {0, 0, 0, 0};
};
