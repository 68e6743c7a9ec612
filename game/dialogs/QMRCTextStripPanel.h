// One entry of the new-game dialog's file pages: a 298 x 26 owner-drawn button that shows
// a file's title in one of five text styles on one of five greys; it takes the focus and
// tells its dialog when it gets it.
#pragma once
#include <windows.h>

#include <string>

#include "framework/swControl.h"

class QMRCTextStripPanel : public swCControl {
public:
    static const int kWidth = 298, kHeight = 26;

    // Made with `new`: it goes with its window.
    QMRCTextStripPanel(swCWindow* dialog, int id, int x, int y);

    // Styles and backgrounds come from files: values above 4 are taken as 4.
    void SetColors(int style, int background);
    void SetText(const char* text);  // at most 41 bytes are kept
    // Renders the strip and repaints it.
    void Draw();
    void DrawItem(DRAWITEMSTRUCT* item) override;

    int Style() const { return style_; }
    int Background() const { return background_; }
    const std::string& Text() const { return text_; }

    // The strip as it is shown, without the focus frame, at the DC's top left corner.
    void Render(HDC dc) const;

private:
    int style_ = 0;
    int background_ = 0;
    std::string text_;
};
