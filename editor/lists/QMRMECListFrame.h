// What the editor's list windows do alike with their own window's messages: whole rows while
// sized, kept within the work area while moved, static texts transparent on light grey.
#pragma once
#include "framework/swWindow.h"

// Handles WM_SIZING, WM_MOVING and WM_CTLCOLORSTATIC; true when the message was one of them.
// `fixedHeight` is the window's height besides its rows.
bool HandleListFrameMessage(swCMessage& m, int fixedHeight, int rowHeight);
