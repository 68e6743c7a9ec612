// The scrolling viewport of the briefing screen: when a part of the briefing is shown as one
// scrolling page, this child window shows the part of the page that scrolls (a piece of the
// page background, the scenario's picture, the map overview and the tall text layer),
// composed off-screen at the scroll position. It only shows bitmaps the dialog lends it.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"

// Where a picture of w x h lands in the 216 x 160 photo box, relative to the box: small
// pictures unscaled and centred, larger ones shrunk to fit (a tall one at the box's top).
RECT FitPhotoIntoBox(int width, int height);
// The picture fitted into the photo box whose top-left corner is (x, y).
void DrawFittedPhoto(HDC dc, HBITMAP photo, int x, int y);

// The scroll position after a vertical scroll-bar request, clamped to the range.
int ScrollPositionAfter(int code, int position, int trackPosition, int minimum, int maximum, int page);

class QMRCBriefingBitmapWindow : public swCWindow {
public:
    static const char* const kClassName;
    // Its place in the dialog's page and its size, scroll bar included.
    static const int kLeft = 18, kTop = 117, kWidth = 620, kHeight = 330;
    // The composed part, left of the scroll bar.
    static const int kBufferWidth = 608;
    enum Layout { BriefingLayout = 0, OrderLayout = 1 };

    explicit QMRCBriefingBitmapWindow(swCWindow* dialog);
    bool Create() override;
    int OnMessage(swCMessage& message) override;

    void SetBackground(HBITMAP bitmap) { background_ = bitmap; }
    void SetPhoto(HBITMAP bitmap) { photo_ = bitmap; }
    void SetMapBitmap(HBITMAP bitmap) { map_ = bitmap; }
    void SetTextLayer(HBITMAP bitmap) { text_ = bitmap; }
    void SetLayout(int layout) { layout_ = layout; }
    // The scroll range 0 to height - 1 with a page of the window's height, back at the top.
    void SetScrollHeight(int height);
    int ScrollPosition() const;
    // Rebuilds the buffer at the current scroll position.
    void Compose();
    // Draws only the map overview into the buffer (the objectives' blink).
    void RedrawMap();
    // Where the overview's top-left corner lies in the buffer at the current position.
    POINT MapPosition() const;
    HBITMAP Buffer() const { return buffer_ ? buffer_->Handle() : nullptr; }

private:
    void ScrollTo(int position);

    std::unique_ptr<swCBitmap> buffer_;
    HBITMAP background_ = nullptr, photo_ = nullptr, map_ = nullptr, text_ = nullptr;  // lent
    int layout_ = BriefingLayout;
};
