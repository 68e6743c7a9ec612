// The game's graphic buttons: their pictures are cells cut from one strip file of the
// bitmap data folder; a latched button keeps looking pushed after a click until its
// owner changes the screen, and mouse input queued before a button appears, aimed where it
// appears, is dropped.
#pragma once
#include <string>

#include "framework/swBitmapButton.h"

// Where a strip button cell lies in its strip file.
struct swCStripCells {
    const char* file;
    int width, height;
    RECT normal, pushed, disabled;
    bool hasFocus;
    RECT focus;
    bool latch;
};

// Makes the path of a strip file; the program installs the maker of its bitmap data
// folder at start-up (without one the file name is used as it is).
typedef void (*swStripPathMaker)(std::string& path, const char* fileName);
void swSetStripPathMaker(swStripPathMaker maker);
std::string swMakeStripPath(const char* fileName);

class swCStripButton : public swCBitmapButton {
public:
    // Created at once, visible, at (x, y) with the cell size.
    swCStripButton(swCWindow* parent, int id, int x, int y, int cellWidth, int cellHeight);

    int OnMessage(swCMessage& message) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

    bool latch = false;  // keep the pushed picture on the face after a click

protected:
    // A family member: its cell size, its three (or four) pictures and its latch.
    swCStripButton(swCWindow* parent, int id, int x, int y, const swCStripCells& cells);
    void DrawStrip(DRAWITEMSTRUCT* item);

    enum Face { NoFace, NormalFace, PushedFace, DisabledFace, FocusFace };
    // The picture of a face (null when there is none); faces outlive reloaded pictures.
    swCBitmap* FaceImage(Face face) const;

    bool drawnOnce_ = false;
    Face lastFace_ = NoFace;  // the face drawn last
    bool released_ = false;   // a click has just ended

private:
    void DropQueuedMouseInput();
};

// One strip-button class per strip file and cell layout: (parent, index, id, x, y), the index
// choosing the button's cells through the class's own `Cells`.
#define SW_STRIP_BUTTON_CLASS(Name)                                     \
    class Name : public swCStripButton {                                \
    public:                                                             \
        Name(swCWindow* parent, int index, int id, int x, int y);       \
        static swCStripCells Cells(int index);                          \
    };
#define SW_STRIP_BUTTON_CONSTRUCTOR(Name)                                   \
    Name::Name(swCWindow* parent, int index, int id, int x, int y)          \
        : swCStripButton(parent, id, x, y, Cells(index)) {}
