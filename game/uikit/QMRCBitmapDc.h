// A bitmap selected into a memory DC for the life of the object, for drawing on it or
// copying from it.
#pragma once
#include <windows.h>

class QMRCBitmapDc {
public:
    explicit QMRCBitmapDc(HBITMAP bitmap) : dc(CreateCompatibleDC(nullptr)), old_(SelectObject(dc, bitmap)) {}
    ~QMRCBitmapDc() {
        SelectObject(dc, old_);
        DeleteDC(dc);
    }
    QMRCBitmapDc(const QMRCBitmapDc&) = delete;
    QMRCBitmapDc& operator=(const QMRCBitmapDc&) = delete;
    HDC dc;

private:
    HGDIOBJ old_;
};
