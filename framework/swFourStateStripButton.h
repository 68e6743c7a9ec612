// The editor's toggle buttons: strip buttons with a fourth picture for a button that is
// disabled while held down, so that a switch that cannot be changed now still shows its
// state. The owner holds a button down to show it pressed without a click.
#pragma once
#include "framework/swStripButton.h"

class swCFourStateStripButton : public swCStripButton {
public:
    enum Picture { NormalPicture, PushedPicture, DisabledPicture, DisabledHeldPicture };
    // Which picture a button shows: disabled, the fourth when selected or held down, else
    // the disabled one; enabled, the pushed one when selected or held down, else the normal.
    static Picture PictureFor(bool disabled, bool selected, bool heldDown);

    void DrawItem(DRAWITEMSTRUCT* item) override;
    // Shows the button pressed (or not) and redraws it when that changes.
    void SetHeldDown(bool down);
    bool HeldDown() const { return heldDown_; }
    Picture LastPicture() const { return lastPicture_; }

protected:
    swCFourStateStripButton(swCWindow* parent, int id, int x, int y, const swCStripCells& cells);

private:
    bool heldDown_ = false;
    Picture lastPicture_ = NormalPicture;
};

// The editor's strips of four-state buttons, one class per strip file; each takes
// (parent, index, id, x, y), the index choosing the strip's column.
#define SW_FOUR_STATE_BUTTON_CLASS(Name)                               \
    class Name : public swCFourStateStripButton {                      \
    public:                                                            \
        Name(swCWindow* parent, int index, int id, int x, int y);      \
        static swCStripCells Cells(int index);                         \
    };
SW_FOUR_STATE_BUTTON_CLASS(swCButton16x16)
SW_FOUR_STATE_BUTTON_CLASS(swCButton20x20)
SW_FOUR_STATE_BUTTON_CLASS(swCButton26x26)
#undef SW_FOUR_STATE_BUTTON_CLASS
