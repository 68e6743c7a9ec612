#include "framework/swDC.h"

namespace {
const COLORREF kBlack = 0x2000000;

// Selects an object into a DC for one scope.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, old_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};
}  // namespace

void swCDC::DrawBitmap(int x, int y, HBITMAP bitmap, const RECT& source) {
    swCMemoryDC memory(dc_);
    Selection select(memory.Handle(), bitmap);
    BitBlt(dc_, x, y, source.right - source.left, source.bottom - source.top, memory.Handle(),
           source.left, source.top, SRCCOPY);
}

void swCDC::StretchBitmap(const RECT& destination, HBITMAP bitmap, const RECT& source) {
    swCMemoryDC memory(dc_);
    Selection select(memory.Handle(), bitmap);
    StretchBlt(dc_, destination.left, destination.top, destination.right - destination.left,
               destination.bottom - destination.top, memory.Handle(), source.left, source.top,
               source.right - source.left, source.bottom - source.top, SRCCOPY);
}

void swCDC::DrawBitmapKeyed(int x, int y, HBITMAP bitmap, const RECT& source, COLORREF key) {
    const int w = source.right - source.left, h = source.bottom - source.top;
    HBITMAP mask = CreateBitmap(w, h, 1, 1, nullptr);
    swCMemoryDC sourceDC(dc_), maskDC(dc_);
    {
        Selection selectSource(sourceDC.Handle(), bitmap);
        Selection selectMask(maskDC.Handle(), mask);
        COLORREF oldText = SetTextColor(dc_, kBlack);
        COLORREF oldBack = SetBkColor(sourceDC.Handle(), key);
        // Key pixels become 1 in the mask, all others 0.
        BitBlt(maskDC.Handle(), 0, 0, w, h, sourceDC.Handle(), source.left, source.top, SRCCOPY);
        if (key != kBlack) {
            BitBlt(dc_, x, y, w, h, sourceDC.Handle(), source.left, source.top, SRCINVERT);
            BitBlt(dc_, x, y, w, h, maskDC.Handle(), 0, 0, SRCAND);
            BitBlt(dc_, x, y, w, h, sourceDC.Handle(), source.left, source.top, SRCINVERT);
        } else {
            BitBlt(dc_, x, y, w, h, maskDC.Handle(), 0, 0, SRCAND);
            BitBlt(dc_, x, y, w, h, sourceDC.Handle(), source.left, source.top, SRCPAINT);
        }
        SetTextColor(dc_, oldText);
        SetBkColor(sourceDC.Handle(), oldBack);
    }
    DeleteObject(mask);
}

void swCDC::DrawRaisedEdge(const RECT& rect) {
    RECT r = rect;
    DrawEdge(dc_, &r, EDGE_RAISED, BF_RECT);
}

void swCDC::DrawSunkenEdge(const RECT& rect) {
    RECT r = rect;
    DrawEdge(dc_, &r, EDGE_SUNKEN, BF_RECT);
}

void swCDC::DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, HPEN pen) {
    HPEN made = pen ? nullptr : CreatePen(PS_SOLID, 1, colour);
    {
        Selection select(dc_, pen ? pen : made);
        POINT points[2] = {{x1, y1}, {x2, y2}};
        Polyline(dc_, points, 2);
        ::SetPixel(dc_, x2, y2, colour);  // Polyline leaves out the end point
    }
    if (made) DeleteObject(made);
}

void swCDC::FrameRect(int left, int top, int right, int bottom, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r = {left, top, right + 1, bottom + 1};
    ::FrameRect(dc_, &r, brush);
    DeleteObject(brush);
}

void swCDC::FillRect(int left, int top, int right, int bottom, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r = {left, top, right + 1, bottom + 1};
    ::FillRect(dc_, &r, brush);
    DeleteObject(brush);
}

void swCDC::DrawText(int x, int y, const char* text, COLORREF colour, HFONT font) {
    HGDIOBJ oldFont = font ? SelectObject(dc_, font) : nullptr;
    COLORREF oldColour = SetTextColor(dc_, colour);
    int oldMode = SetBkMode(dc_, TRANSPARENT);
    TextOutA(dc_, x, y, text, lstrlenA(text));
    SetBkMode(dc_, oldMode);
    SetTextColor(dc_, oldColour);
    if (font) SelectObject(dc_, oldFont);
}

void swCDC::SetPixel(int x, int y, COLORREF colour) { ::SetPixel(dc_, x, y, colour); }

swCClientDC::swCClientDC(HWND window) : swCDC(GetDC(window)), window_(window) {}

swCClientDC::~swCClientDC() { ReleaseDC(window_, dc_); }

swCPaintDC::swCPaintDC(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }

swCPaintDC::~swCPaintDC() { EndPaint(window_, &paint_); }

swCMemoryDC::swCMemoryDC(HDC compatible) : swCDC(CreateCompatibleDC(compatible)) {}

swCMemoryDC::~swCMemoryDC() { DeleteDC(dc_); }
