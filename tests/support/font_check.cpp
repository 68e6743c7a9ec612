#include "support/font_check.h"

bool DrawsAnUnderscore(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    GLYPHMETRICS glyph = {};
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    const DWORD bytes = GetGlyphOutlineA(dc, '_', GGO_BITMAP, &glyph, 0, nullptr, &identity);
    SelectObject(dc, old);
    DeleteDC(dc);
    return bytes != GDI_ERROR && bytes > 0;
}

bool ControlDrawsAnUnderscore(HWND control) {
    return control && DrawsAnUnderscore(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
}
