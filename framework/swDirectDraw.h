// The double-buffered drawing device of one window: DirectDraw 7 in windowed mode, or,
// when DirectDraw cannot be set up, a plain bitmap back buffer drawn with the Windows
// drawing calls. It keeps the window's screen and a table of numbered surfaces.
#pragma once
#include <windows.h>
#include <ddraw.h>

#include <vector>

class swCScreen;
class swCSurface;
class swCWindow;

class swCDirectDraw {
public:
    // Set-up failures throw swCDirectDrawError code 0.
    swCDirectDraw(swCWindow* window, bool emulation);
    virtual ~swCDirectDraw();
    swCDirectDraw(const swCDirectDraw&) = delete;
    swCDirectDraw& operator=(const swCDirectDraw&) = delete;

    // Makes every later device run without DirectDraw (tests compare both paths).
    static void ForceFallback(bool on);

    virtual std::vector<swCScreen*>& GetScreenList() { return screens_; }
    bool UsesDirectDraw() const { return directDraw_ != nullptr; }

    // A screen whose set-up fails is made again without DirectDraw, silently, and so is
    // everything after it. Back-buffer sizes of -1 take the screen's size.
    void AddScreen(swCWindow* window, int tag, int width, int height, int backWidth = -1,
                   int backHeight = -1);
    // Every screen operation uses the first screen, whatever the number.
    void Present(int screen);
    void PresentRect(int screen, const RECT& source);
    HDC GetScreenDC(int screen);
    void ReleaseScreenDC(int screen, HDC dc);
    void SetScreenPosition(int x, int y);
    // The screen rectangle the back buffer is shown at (empty without a screen).
    RECT GetScreenRect() const;
    void SetScreenSize(int width, int height);

    void CreateSurface(int id, int width, int height);
    void CreateKeyedSurface(int id, int width, int height, COLORREF key);
    void LoadSurface(const char* fileName, int id);
    void LoadKeyedSurface(const char* fileName, int id, COLORREF key);
    int DeleteSurface(int id);  // -1 when absent
    int DrawSurface(int screen, POINT at, int id, const RECT& rect, DWORD flags);
    void CopySurface(int destinationId, POINT at, int sourceId, const RECT& rect, DWORD flags);
    void SaveScreenToSurface(int screen, POINT at, int id, const RECT& rect, DWORD flags);
    HDC GetSurfaceDC(int id);
    void ReleaseSurfaceDC(int id, HDC dc);

    // Sixteen-step blends of 16, 24 and 32-bit pictures (nothing in fallback). An id of
    // -1 names the back buffer. With the pattern flag only a quarter of the rows is
    // written at each level below 16.
    void BlendInto(int outputId, const RECT& outputRect, int firstId, const RECT& firstRect,
                   int secondId, const RECT& secondRect, int level, bool pattern);
    void BlendBlt(int destinationId, const RECT& destinationRect, int sourceId,
                  const RECT& sourceRect, int level, bool pattern);

    int FindSurface(int id) const;  // index in the list, -1 when absent
    swCSurface* Surface(int id) const;
    void ReleaseAll();

private:
    void Init(swCWindow* window);
    swCScreen* FirstScreen() const { return screens_.empty() ? nullptr : screens_.front(); }
    void AppendSurface(swCSurface* surface);

    IDirectDraw7* directDraw_ = nullptr;
    std::vector<swCScreen*> screens_;
    std::vector<swCSurface*> surfaces_;
    swCWindow* window_;
    bool emulation_;
    bool comInitialised_ = false;
};
