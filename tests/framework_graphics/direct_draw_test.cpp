// The drawing device with DirectDraw and with its bitmap fallback: the same drawing must
// give the same pixels on both paths.
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/swDirectDraw.h"
#include "framework/swDirectDrawScreen.h"
#include "framework/swError.h"
#include "framework/swSurface.h"
#include "framework/swWindow.h"
#include "test_files.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255),
               kMagenta = RGB(255, 0, 255);
const COLORREF kSpriteKey = 0x02FF00FF;
const DWORD kKeyedFast = 0x11, kFast = 0x10;

// A plain top-level window of 16 x 16 client pixels.
class TestWindow {
public:
    TestWindow() : window("HexfrontGraphicsTest", nullptr, 0) {
        window.style = WS_POPUP | WS_VISIBLE;
        window.exStyle = WS_EX_TOPMOST;
        window.x = 40;
        window.y = 40;
        window.width = 16;
        window.height = 16;
        window.Create();
        UpdateWindow(window.hwnd);
    }
    ~TestWindow() { window.Destroy(); }
    COLORREF Pixel(int x, int y) {
        HDC dc = GetDC(window.hwnd);
        COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(window.hwnd, dc);
        return colour;
    }

    swCWindow window{nullptr, nullptr, 0};
};

// 4 x 4: magenta (the key) around a red 2 x 2 centre, blue in the top-left corner.
BmpPicture Sprite() {
    BmpPicture p;
    p.bits = 24;
    p.width = 4;
    p.height = 4;
    p.pixels = {0x0000FF, 0xFF00FF, 0xFF00FF, 0xFF00FF,  //
                0xFF00FF, 0xFF0000, 0xFF0000, 0xFF00FF,  //
                0xFF00FF, 0xFF0000, 0xFF0000, 0xFF00FF,  //
                0xFF00FF, 0xFF00FF, 0xFF00FF, 0xFF00FF};
    return p;
}

BmpPicture Solid(uint32_t rgb, int width = 4, int height = 8) {
    BmpPicture p;
    p.bits = 24;
    p.width = width;
    p.height = height;
    p.pixels.assign(width * height, rgb);
    return p;
}

class DrawingDevice : public testing::TestWithParam<bool> {
protected:
    // One window for the suite: making and mapping a window takes seconds under Wine.
    static void SetUpTestSuite() { testWindow = new TestWindow; }
    static void TearDownTestSuite() {
        delete testWindow;
        testWindow = nullptr;
    }

    void SetUp() override {
        swCDirectDraw::ForceFallback(Fallback());
        EXPECT_NO_SW_ERROR(device = new swCDirectDraw(&window.window, false));
        ASSERT_NE(device, nullptr);
        device->AddScreen(&window.window, 0, 16, 16);
        ASSERT_EQ(device->UsesDirectDraw(), !Fallback());
        ASSERT_EQ(device->GetScreenList().front()->UsesDirectDraw(), !Fallback());
        Fill(0, 0, 16, 16, kWhite);
    }
    void TearDown() override {
        delete device;
        swCDirectDraw::ForceFallback(false);
    }
    bool Fallback() const { return GetParam(); }

    void Fill(int left, int top, int right, int bottom, COLORREF colour) {
        HDC dc = device->GetScreenDC(0);
        ASSERT_NE(dc, nullptr);
        RECT rect = {left, top, right, bottom};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
        device->ReleaseScreenDC(0, dc);
    }
    // The back buffer's pixels of a rectangle, row by row.
    std::vector<COLORREF> BackBuffer(int left, int top, int right, int bottom) {
        std::vector<COLORREF> pixels;
        HDC dc = device->GetScreenDC(0);
        EXPECT_NE(dc, nullptr);
        if (!dc) return pixels;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) pixels.push_back(GetPixel(dc, x, y));
        device->ReleaseScreenDC(0, dc);
        return pixels;
    }
    COLORREF At(int x, int y) { return BackBuffer(x, y, x + 1, y + 1).front(); }

    static TestWindow* testWindow;
    TempFolder folder;
    TestWindow& window = *testWindow;
    swCDirectDraw* device = nullptr;
};

TestWindow* DrawingDevice::testWindow = nullptr;

std::string PathName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Fallback" : "DirectDraw";
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(BothPaths, DrawingDevice, testing::Values(false, true), PathName);

TEST_P(DrawingDevice, KeyedSpriteLeavesOutItsKey) {
    EXPECT_NO_SW_ERROR(device->LoadKeyedSurface(Write(folder, "sprite.bmp", MakeBmp(Sprite())).c_str(),
                                                7, kSpriteKey));
    RECT all = {0, 0, 4, 4};
    EXPECT_EQ(device->DrawSurface(0, {2, 2}, 7, all, kKeyedFast), 0);
    EXPECT_EQ(BackBuffer(2, 2, 6, 6), (std::vector<COLORREF>{kBlue, kWhite, kWhite, kWhite,  //
                                                             kWhite, kRed, kRed, kWhite,     //
                                                             kWhite, kRed, kRed, kWhite,     //
                                                             kWhite, kWhite, kWhite, kWhite}));
    // Without the key flag the key colour is drawn like any other.
    device->DrawSurface(0, {10, 10}, 7, all, kFast);
    EXPECT_EQ(At(11, 10), kMagenta);
    EXPECT_EQ(At(11, 11), kRed);
}

TEST_P(DrawingDevice, SurfacesCopyIntoEachOtherAndFromTheScreen) {
    EXPECT_NO_SW_ERROR(device->LoadKeyedSurface(Write(folder, "sprite.bmp", MakeBmp(Sprite())).c_str(),
                                                7, kSpriteKey));
    EXPECT_NO_SW_ERROR(device->CreateSurface(9, 4, 4));
    RECT all = {0, 0, 4, 4};
    // A blue surface with the sprite copied over it, keyed.
    Fill(0, 0, 4, 4, kBlue);
    device->SaveScreenToSurface(0, {0, 0}, 9, all, kFast);
    device->CopySurface(9, {0, 0}, 7, all, kKeyedFast);
    device->DrawSurface(0, {8, 8}, 9, all, kFast);
    EXPECT_EQ(BackBuffer(8, 8, 12, 10), (std::vector<COLORREF>{kBlue, kBlue, kBlue, kBlue,  //
                                                               kBlue, kRed, kRed, kBlue}));
}

TEST_P(DrawingDevice, SurfaceIdsCanBeReused) {
    std::string sprite = Write(folder, "sprite.bmp", MakeBmp(Sprite()));
    RECT all = {0, 0, 4, 4};
    EXPECT_EQ(device->DeleteSurface(5), -1);
    EXPECT_EQ(device->DrawSurface(0, {0, 0}, 5, all, kFast), -1);
    EXPECT_NO_SW_ERROR(device->LoadSurface(sprite.c_str(), 5));
    EXPECT_EQ(device->DeleteSurface(5), 0);
    EXPECT_EQ(device->FindSurface(5), -1);
    EXPECT_NO_SW_ERROR(device->LoadSurface(Write(folder, "blue.bmp", MakeBmp(Solid(0x0000FF))).c_str(), 5));
    device->DrawSurface(0, {0, 0}, 5, all, kFast);
    EXPECT_EQ(At(1, 1), kBlue);
}

TEST_P(DrawingDevice, BadPictureAddsNoSurface) {
    Bytes cut = MakeBmp(Sprite());
    cut.resize(cut.size() - 4);
    try {
        device->LoadKeyedSurface(Write(folder, "cut.bmp", cut).c_str(), 3, kSpriteKey);
        ADD_FAILURE() << "a cut picture loaded";
    } catch (const swCError& error) {
        EXPECT_NE(dynamic_cast<const swCBitmapError*>(&error), nullptr);
    }
    EXPECT_EQ(device->FindSurface(3), -1);
}

TEST_P(DrawingDevice, PresentShowsTheBackBufferStretchedOverTheWindow) {
    Fill(0, 0, 8, 8, kRed);
    device->Present(0);
    EXPECT_EQ(window.Pixel(7, 7), kRed);
    EXPECT_EQ(window.Pixel(8, 8), kWhite);
    RECT quarter = {0, 0, 8, 8};
    device->PresentRect(0, quarter);
    EXPECT_EQ(window.Pixel(15, 15), kRed);
}

// A window laid over part of the drawing window (a dialog over the map): presenting the
// picture must not paint over it.
class CoveringWindow {
public:
    CoveringWindow(HWND owner, int x, int y, int size, COLORREF colour = kBlue, DWORD style = 0) {
        char name[40];
        std::snprintf(name, sizeof name, "HexfrontCoveringTest%06lX", static_cast<unsigned long>(colour));
        WNDCLASSA type = {};
        type.lpfnWndProc = DefWindowProcA;
        type.hInstance = GetModuleHandleA(nullptr);
        type.hbrBackground = CreateSolidBrush(colour);  // the class's for the program's life
        type.lpszClassName = name;
        if (!RegisterClassA(&type)) DeleteObject(type.hbrBackground);  // registered before
        hwnd = CreateWindowExA(owner ? 0 : WS_EX_TOPMOST, name, "", WS_POPUP | WS_VISIBLE | style, x, y, size,
                               size, owner, nullptr, type.hInstance, nullptr);
        UpdateWindow(hwnd);
    }
    ~CoveringWindow() { DestroyWindow(hwnd); }
    HWND hwnd;
};

// What the display shows at a screen point (not what a window's own DC holds).
COLORREF OnScreen(int x, int y) {
    HDC dc = GetDC(nullptr);
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(nullptr, dc);
    return colour;
}

// Waits, handling messages, until the display shows the colour at the point; false after 5 s.
bool ScreenShows(int x, int y, COLORREF colour) {
    for (int round = 0; round < 250; ++round) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        if (OnScreen(x, y) == colour) return true;
        Sleep(20);
    }
    return false;
}

// A frame at screen (200, 40) with a 32 x 32 drawing child, as the map sits in its frame.
class FramedChild {
public:
    FramedChild() {
        frame.style = WS_POPUP | WS_VISIBLE;
        frame.exStyle = WS_EX_TOPMOST;
        frame.x = 200;
        frame.y = 40;
        frame.width = frame.height = 32;
        frame.Create();
        child.style = WS_CHILD | WS_VISIBLE;
        child.width = child.height = 32;
        child.Create();
        UpdateWindow(frame.hwnd);
    }
    ~FramedChild() { frame.Destroy(); }
    swCWindow frame{"HexfrontGraphicsFrame", nullptr, 0};
    swCWindow child{"HexfrontGraphicsChild", &frame, 1};
};
TEST_P(DrawingDevice, BlendsMixSixteenStepsWithDirectDrawOnly) {
    EXPECT_NO_SW_ERROR(device->LoadSurface(Write(folder, "d.bmp", MakeBmp(Solid(0x643214))).c_str(), 1));
    BmpPicture source = Solid(0xC86428);
    source.pixels[0] = 0xFF00FF;  // magenta in the top-left corner is never blended in
    EXPECT_NO_SW_ERROR(device->LoadSurface(Write(folder, "s.bmp", MakeBmp(source)).c_str(), 2));
    EXPECT_NO_SW_ERROR(device->LoadSurface(Write(folder, "p.bmp", MakeBmp(Solid(0x000000))).c_str(), 3));
    EXPECT_NO_SW_ERROR(device->LoadSurface(Write(folder, "q.bmp", MakeBmp(Solid(0xF0F0F0))).c_str(), 4));
    RECT all = {0, 0, 4, 8};
    device->BlendBlt(1, all, 2, all, 8, false);
    device->BlendBlt(3, all, 4, all, 1, true);  // pattern: rows 3 and 7 only
    device->DrawSurface(0, {0, 0}, 1, all, kFast);
    device->DrawSurface(0, {8, 0}, 3, all, kFast);
    const COLORREF dark = RGB(0x64, 0x32, 0x14), mixed = RGB(0x96, 0x4B, 0x1E);
    const COLORREF black = RGB(0, 0, 0), step = RGB(0x0F, 0x0F, 0x0F);
    if (Fallback()) {
        // The bitmap back buffer cannot be locked: nothing is blended.
        EXPECT_EQ(At(1, 1), dark);
        EXPECT_EQ(At(8, 3), black);
        return;
    }
    EXPECT_EQ(At(0, 0), dark);  // under the magenta source pixel
    EXPECT_EQ(At(1, 0), mixed);
    EXPECT_EQ(At(3, 7), mixed);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(At(8, y), (y % 4 == 3) ? step : black) << "row " << y;

    // Into the back buffer: level 16 with the pattern writes every row of the second.
    device->BlendInto(-1, RECT{12, 0, 16, 8}, 1, all, 4, all, 16, true);
    EXPECT_EQ(At(12, 0), RGB(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(At(15, 7), RGB(0xF0, 0xF0, 0xF0));
}

TEST_P(DrawingDevice, ScreenLocksOnlyWithDirectDraw) {
    DDSURFACEDESC2 description;
    swCScreen* screen = device->GetScreenList().front();
    HRESULT result = screen->Lock(nullptr, &description);
    if (Fallback()) {
        EXPECT_EQ(result, E_FAIL);
    } else {
        EXPECT_EQ(result, DD_OK);
        screen->Unlock();
    }
}

TEST_P(DrawingDevice, PresentLeavesWindowsLaidOverItAlone) {
    // The test window spans screen 40..56: a window over its lower right quarter.
    {
        CoveringWindow cover(nullptr, 48, 48, 16);
        ASSERT_TRUE(ScreenShows(52, 52, kBlue));
        Fill(0, 0, 16, 16, kRed);
        device->Present(0);
        ASSERT_TRUE(ScreenShows(42, 42, kRed));  // the picture has reached the display
        EXPECT_EQ(OnScreen(52, 52), kBlue);
        EXPECT_EQ(OnScreen(49, 55), kBlue);
    }
    // A drawing child of a frame, with a popup of the frame (a dialog) over its lower half.
    FramedChild framed;
    swCDirectDraw* childDevice = nullptr;
    EXPECT_NO_SW_ERROR(childDevice = new swCDirectDraw(&framed.child, false));
    ASSERT_NE(childDevice, nullptr);
    childDevice->AddScreen(&framed.child, 0, 32, 32);
    CoveringWindow dialog(framed.frame.hwnd, 200, 56, 32);
    ASSERT_TRUE(ScreenShows(210, 60, kBlue));
    HDC dc = childDevice->GetScreenDC(0);
    ASSERT_NE(dc, nullptr);
    RECT all = {0, 0, 32, 32};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(dc, &all, red);
    DeleteObject(red);
    childDevice->ReleaseScreenDC(0, dc);
    childDevice->Present(0);
    EXPECT_TRUE(ScreenShows(210, 44, kRed));
    EXPECT_EQ(OnScreen(210, 60), kBlue);
    EXPECT_EQ(OnScreen(230, 70), kBlue);
    delete childDevice;
}

// The test display has no window manager: the programs' own title bars must still be drawn
// (a dialog's caption showing the map beneath it would hide every dialog's title in the
// screenshots).
TEST(TestDisplay, TitleBarsAreDrawn) {
    CoveringWindow under(nullptr, 300, 40, 120, kBlue);
    ASSERT_TRUE(ScreenShows(310, 50, kBlue));
    CoveringWindow dialog(nullptr, 320, 60, 80, kRed, WS_CAPTION | WS_SYSMENU);
    RECT client;
    GetClientRect(dialog.hwnd, &client);
    POINT corner = {0, 0};
    ClientToScreen(dialog.hwnd, &corner);
    ASSERT_GT(corner.y, 65) << "the window has a caption";
    ASSERT_TRUE(ScreenShows(corner.x + 10, corner.y + 10, kRed));
    const COLORREF caption = OnScreen(corner.x + 30, 60 + (corner.y - 60) / 2);
    EXPECT_NE(caption, kBlue) << "the window beneath shows through the title bar";
    EXPECT_NE(caption, kRed);
}

TEST_P(DrawingDevice, EmulationOnlyDrawsTheSame) {
    swCDirectDraw* emulated = nullptr;
    EXPECT_NO_SW_ERROR(emulated = new swCDirectDraw(&window.window, true));
    ASSERT_NE(emulated, nullptr);
    emulated->AddScreen(&window.window, 0, 16, 16);
    EXPECT_EQ(emulated->UsesDirectDraw(), !Fallback());
    EXPECT_NO_SW_ERROR(emulated->LoadKeyedSurface(Write(folder, "sprite.bmp", MakeBmp(Sprite())).c_str(),
                                                  7, kSpriteKey));
    HDC dc = emulated->GetScreenDC(0);
    ASSERT_NE(dc, nullptr);
    RECT all = {0, 0, 4, 4};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    emulated->ReleaseScreenDC(0, dc);
    emulated->DrawSurface(0, {0, 0}, 7, all, kKeyedFast);
    dc = emulated->GetScreenDC(0);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetPixel(dc, 0, 0), kBlue);
    EXPECT_EQ(GetPixel(dc, 1, 0), kWhite);
    EXPECT_EQ(GetPixel(dc, 1, 1), kRed);
    emulated->ReleaseScreenDC(0, dc);
    delete emulated;
}

TEST_P(DrawingDevice, LostPicturesComeBackFromTheirFiles) {
    EXPECT_NO_SW_ERROR(device->LoadSurface(Write(folder, "sprite.bmp", MakeBmp(Sprite())).c_str(), 7));
    EXPECT_NO_SW_ERROR(device->CreateSurface(8, 4, 4));
    HDC dc = device->GetSurfaceDC(7);
    if (Fallback()) {
        EXPECT_EQ(dc, nullptr);  // fallback surfaces give no DC
        return;
    }
    ASSERT_NE(dc, nullptr);
    RECT all = {0, 0, 4, 4};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    device->ReleaseSurfaceDC(7, dc);
    EXPECT_NO_SW_ERROR(device->Surface(7)->Restore());
    EXPECT_NO_SW_ERROR(device->Surface(8)->Restore());  // a blank surface has nothing to reload
    device->DrawSurface(0, {0, 0}, 7, all, kFast);
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(1, 1), kRed);
}
