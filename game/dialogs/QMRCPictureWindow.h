// What the setup's picture windows (the rule list, the production-type list and edit
// windows) answer alike: their picture as the face, dragged by any point of it, buttons
// (and list boxes) that let the picture show through, the close requests they honour and
// their placement saved when they go.
#pragma once
#include <functional>

#include "framework/swDialog.h"

class swCBitmap;

struct QMRCPictureWindowParts {
    enum class RightClick { Ignored, OnChild, Anywhere };

    const swCBitmap* picture = nullptr;  // the face; null: the dialog's own colour
    const char* placement = nullptr;     // the key the placement is saved under
    RightClick closeOnRightClick = RightClick::Ignored;
    bool seeThroughLists = false;
    bool repaintAfterErase = false;      // the erased area is painted again at once
    std::function<void()> close;         // ends the window with nothing chosen
};

// True when the message was one of those and is answered.
bool AnswerPictureWindowMessage(swCDialog& window, swCMessage& m, const QMRCPictureWindowParts& parts);
