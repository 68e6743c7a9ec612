// Device contexts and the drawing operations the windows, buttons and bitmaps share.
// The variants differ only in where the DC comes from and how it is given back; each
// lives on the stack around one piece of drawing.
#pragma once
#include <windows.h>

class swCDC {
public:
    explicit swCDC(HDC dc = nullptr) : dc_(dc) {}
    virtual ~swCDC() = default;
    swCDC(const swCDC&) = delete;
    swCDC& operator=(const swCDC&) = delete;

    HDC Handle() const { return dc_; }
    void SetHandle(HDC dc) { dc_ = dc; }

    // Copies the source rectangle of the bitmap to (x, y).
    void DrawBitmap(int x, int y, HBITMAP bitmap, const RECT& source);
    void StretchBitmap(const RECT& destination, HBITMAP bitmap, const RECT& source);
    // Like DrawBitmap, leaving the destination as it is under pixels of the key colour.
    void DrawBitmapKeyed(int x, int y, HBITMAP bitmap, const RECT& source, COLORREF key);

    void DrawRaisedEdge(const RECT& rect);
    void DrawSunkenEdge(const RECT& rect);
    // Both end points are drawn. A null pen: a solid 1-pixel pen of the colour.
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, HPEN pen = nullptr);
    // Inclusive rectangles: right and bottom are drawn too.
    void FrameRect(int left, int top, int right, int bottom, COLORREF colour);
    void FillRect(int left, int top, int right, int bottom, COLORREF colour);
    // Transparent background; the DC's text colour, mode and font are left as they were.
    void DrawText(int x, int y, const char* text, COLORREF colour, HFONT font = nullptr);
    void SetPixel(int x, int y, COLORREF colour);

protected:
    HDC dc_;
};

// The client area of a window (the screen when the window is null).
class swCClientDC : public swCDC {
public:
    explicit swCClientDC(HWND window);
    ~swCClientDC() override;

private:
    HWND window_;
};

// Painting in WM_PAINT.
class swCPaintDC : public swCDC {
public:
    explicit swCPaintDC(HWND window);
    ~swCPaintDC() override;
    const PAINTSTRUCT& Paint() const { return paint_; }

private:
    HWND window_;
    PAINTSTRUCT paint_;
};

// A memory DC compatible with a DC (the screen when null).
class swCMemoryDC : public swCDC {
public:
    explicit swCMemoryDC(HDC compatible = nullptr);
    ~swCMemoryDC() override;
};
