// Pictures of the game's bmp folder for the presentation windows.
#pragma once
#include <memory>

#include "framework/swBitmap.h"

// The picture `file` of the bmp folder, or null when it cannot be read (the window then
// shows what it has without it).
std::unique_ptr<swCBitmap> LoadDataPicture(const char* file);
