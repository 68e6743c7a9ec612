#include "framework/swFont.h"

HFONT swCFont::Create(int height, int weight, const char* faceName) {
    LOGFONTA lf = {};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = FF_MODERN | FIXED_PITCH;
    if (faceName) lstrcpynA(lf.lfFaceName, faceName, LF_FACESIZE);
    handle = CreateFontIndirectA(&lf);
    return handle;
}
