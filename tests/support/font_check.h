// What a control's font makes of a character, measured off screen.
#pragma once
#include <windows.h>

// Whether the font turns an underscore into at least one pixel: a font that draws it as
// nothing shows "five_rivers" as "five rivers".
bool DrawsAnUnderscore(HFONT font);
// The same question of a control's own font.
bool ControlDrawsAnUnderscore(HWND control);
