// Fitting windows into the work area and keeping their placement in the settings file.
#include <gtest/gtest.h>

#include <string>

#include "framework/swSettings.h"
#include "test_windows.h"

namespace {
RECT WorkArea() {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

TEST(MoveInWorkArea, FitsThePositionByMode) {
    const RECT a = WorkArea();
    const int L = a.left, T = a.top, R = a.right, B = a.bottom;
    const int W = R - L, H = B - T;
    ASSERT_GT(W, 200);
    const struct {
        const char* what;
        int mode, x, y, w, h;
        int expectedX, expectedY, changed;
    } cases[] = {
        {"inside stays", 1, L + 10, T + 10, 100, 80, L + 10, T + 10, 0},
        {"left and top outside", 1, L - 50, T - 20, 100, 80, L, T, 1},
        {"right and bottom outside", 1, R - 50, B - 30, 100, 80, R - 100, B - 80, 1},
        {"larger than the work area", 1, L + 10, T + 10, W + 100, H + 50, L, T, 1},
        {"corner above the left", 2, L - 5, T - 5, 100, 80, L, T, 1},
        {"corner at the far edges", 2, R, B, 100, 80, R - 1, B - 1, 1},
        {"corner beyond the right only", 2, R + 50, T + 10, 100, 80, R - 1, T + 10, 1},
        {"corner inside, rest outside", 2, R - 10, B - 10, 100, 80, R - 10, B - 10, 0},
        {"only the bottom-right corner inside", 3, L - 99, T - 79, 100, 80, L - 99, T - 79, 0},
        {"only the top-right corner inside", 3, L - 99, B - 1, 100, 80, L - 99, B - 1, 0},
        {"only the bottom-left corner inside", 3, R - 1, T - 79, 100, 80, R - 1, T - 79, 0},
        {"just outside the top-left", 3, L - 100, T - 80, 100, 80, L, T, 1},
        {"lost beyond the far corner", 3, R, B, 100, 80, L, T, 1},
        {"mode 0 keeps the position", 0, R + 5, B + 5, 100, 80, R + 5, B + 5, 0},
        {"unknown mode keeps the position", 7, L - 500, T - 500, 100, 80, L - 500, T - 500, 0},
    };
    RecordingWindow window;
    ASSERT_TRUE(window.Create());
    for (const auto& c : cases) {
        EXPECT_EQ(window.MoveInWorkArea(c.x, c.y, c.w, c.h, FALSE, c.mode), c.changed) << c.what;
        RECT r = WindowRect(window.hwnd);
        EXPECT_EQ(r.left, c.expectedX) << c.what;
        EXPECT_EQ(r.top, c.expectedY) << c.what;
        EXPECT_EQ(r.right - r.left, c.w) << c.what << ": the size is applied in every mode";
        EXPECT_EQ(r.bottom - r.top, c.h) << c.what;
    }
    DestroyWindow(window.hwnd);
}

const char* const suffixes[] = {"WindowZoomed",  "WindowIconic",   "WindowPosLeft",
                                "WindowPosTop",  "WindowPosRight", "WindowPosBottom"};

// The placement keys of one name, removed again at the end of a test.
class PlacementKeys {
public:
    explicit PlacementKeys(const char* name) : name_(name) { Clear(); }
    ~PlacementKeys() { Clear(); }
    void Clear() {
        for (const char* s : suffixes)
            WritePrivateProfileStringA("WindowInfo", (name_ + s).c_str(), nullptr,
                                       swCSettings::IniPath().c_str());
    }
    void Write(int zoomed, int iconic, int left, int top, int right, int bottom) {
        const int values[] = {zoomed, iconic, left, top, right, bottom};
        for (int i = 0; i < 6; ++i) Set(suffixes[i], values[i]);
    }
    void Set(const char* suffix, int value) {
        std::string key = name_ + suffix;
        swCSettings("WindowInfo", key.c_str()).WriteInt(value);
    }
    void Remove(const char* suffix) {
        WritePrivateProfileStringA("WindowInfo", (name_ + suffix).c_str(), nullptr,
                                   swCSettings::IniPath().c_str());
    }
    int Read(const char* suffix) const {
        std::string key = name_ + suffix;
        return swCSettings("WindowInfo", key.c_str()).ReadInt(-12345);
    }

private:
    std::string name_;
};

class Placement : public testing::Test {
protected:
    void SetUp() override {
        window.style = WS_OVERLAPPEDWINDOW;
        ASSERT_TRUE(window.Create());
        MoveWindow(window.hwnd, 10, 20, 200, 150, FALSE);
    }
    void TearDown() override {
        if (window.hwnd) DestroyWindow(window.hwnd);
    }
    RECT NormalPosition() {
        WINDOWPLACEMENT p{};
        p.length = sizeof p;
        GetWindowPlacement(window.hwnd, &p);
        return p.rcNormalPosition;
    }
    RecordingWindow window{"HexfrontTestPlacement"};
    PlacementKeys keys{"HexfrontTestPlacement"};
};

TEST_F(Placement, SaveWritesTheNormalPositionAndState) {
    MoveWindow(window.hwnd, 30, 40, 220, 170, FALSE);
    window.SavePlacement("HexfrontTestPlacement");
    EXPECT_EQ(keys.Read("WindowZoomed"), 0);
    EXPECT_EQ(keys.Read("WindowIconic"), 0);
    EXPECT_EQ(keys.Read("WindowPosLeft"), 30);
    EXPECT_EQ(keys.Read("WindowPosTop"), 40);
    EXPECT_EQ(keys.Read("WindowPosRight"), 250);
    EXPECT_EQ(keys.Read("WindowPosBottom"), 210);

    ShowWindow(window.hwnd, SW_SHOWMAXIMIZED);
    window.SavePlacement("HexfrontTestPlacement");
    EXPECT_EQ(keys.Read("WindowZoomed"), 1);
    EXPECT_EQ(keys.Read("WindowPosLeft"), 30) << "the restored position, not the maximised one";
    EXPECT_EQ(keys.Read("WindowPosRight"), 250);
}

TEST_F(Placement, RestoreAppliesACompletePlacement) {
    keys.Write(0, 0, 50, 60, 350, 260);
    window.RestorePlacement("HexfrontTestPlacement", true, true);
    RECT r = NormalPosition();
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.top, 60);
    EXPECT_EQ(r.right, 350);
    EXPECT_EQ(r.bottom, 260);
    EXPECT_TRUE(IsWindowVisible(window.hwnd));
    EXPECT_FALSE(IsZoomed(window.hwnd));
}

TEST_F(Placement, RestoreWithoutSizeKeepsTheCurrentSize) {
    keys.Write(0, 0, 70, 80, 0, 0);
    keys.Remove("WindowPosRight");
    keys.Remove("WindowPosBottom");
    window.RestorePlacement("HexfrontTestPlacement", false, true);
    RECT r = NormalPosition();
    EXPECT_EQ(r.left, 70);
    EXPECT_EQ(r.top, 80);
    EXPECT_EQ(r.right, 270);
    EXPECT_EQ(r.bottom, 230);
}

TEST_F(Placement, MissingOrMinusOneKeysOnlyShowOrHide) {
    const struct {
        const char* what;
        const char* suffix;
        bool removeIt;  // else store -1
        bool restoreSize, show;
    } cases[] = {
        {"right missing with size", "WindowPosRight", true, true, true},
        {"left stored as -1", "WindowPosLeft", false, false, true},
        {"zoomed missing", "WindowZoomed", true, false, false},
        {"bottom -1, hidden", "WindowPosBottom", false, true, false},
    };
    for (const auto& c : cases) {
        MoveWindow(window.hwnd, 10, 20, 200, 150, FALSE);
        ShowWindow(window.hwnd, c.show ? SW_HIDE : SW_SHOWNORMAL);
        keys.Write(0, 0, 300, 310, 500, 510);
        if (c.removeIt)
            keys.Remove(c.suffix);
        else
            keys.Set(c.suffix, -1);
        window.RestorePlacement("HexfrontTestPlacement", c.restoreSize, c.show);
        RECT r = WindowRect(window.hwnd);
        EXPECT_EQ(r.left, 10) << c.what;
        EXPECT_EQ(r.top, 20) << c.what;
        EXPECT_EQ(r.right, 210) << c.what;
        EXPECT_EQ(IsWindowVisible(window.hwnd) != FALSE, c.show) << c.what;
    }
}

TEST_F(Placement, RestoreStatesAndTheHiddenFlag) {
    const struct {
        int zoomed, iconic;
        bool show;
        bool expectZoomed, expectIconic, expectVisible;
    } cases[] = {
        {1, 0, true, true, false, true},
        {1, 1, true, false, true, true},  // iconic wins
        {0, 1, true, false, true, true},
        {1, 0, false, false, false, false},  // placed, but hidden
    };
    for (const auto& c : cases) {
        ShowWindow(window.hwnd, SW_SHOWNORMAL);
        keys.Write(c.zoomed, c.iconic, 40, 50, 240, 200);
        window.RestorePlacement("HexfrontTestPlacement", true, c.show);
        EXPECT_EQ(IsZoomed(window.hwnd) != FALSE, c.expectZoomed) << c.zoomed << c.iconic << c.show;
        EXPECT_EQ(IsIconic(window.hwnd) != FALSE, c.expectIconic) << c.zoomed << c.iconic << c.show;
        EXPECT_EQ(IsWindowVisible(window.hwnd) != FALSE, c.expectVisible);
        RECT r = NormalPosition();
        EXPECT_EQ(r.left, 40);
        EXPECT_EQ(r.bottom, 200);
    }
}
// A stored place is used while any part of the window is on a screen (the caption above the
// screen's top, the window half beyond its left edge); only one off every screen is left out.
TEST_F(Placement, RestoreUsesAPlaceUnlessItIsOffEveryScreen) {
    const LONG screenRight = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const LONG screenBottom = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const struct {
        const char* what;
        RECT stored;
        bool used;
    } cases[] = {
        {"caption above the screen", {40, -100, 240, 100}, true},
        {"half beyond the left edge", {-150, 60, 50, 260}, true},
        {"only a corner on the screen", {screenRight - 10, screenBottom - 10, screenRight + 190, screenBottom + 140}, true},
        {"right of every screen", {screenRight + 100, 60, screenRight + 300, 260}, false},
        {"below every screen", {40, screenBottom + 50, 240, screenBottom + 250}, false},
    };
    for (const auto& c : cases) {
        MoveWindow(window.hwnd, 10, 20, 200, 150, FALSE);
        keys.Write(0, 0, c.stored.left, c.stored.top, c.stored.right, c.stored.bottom);
        window.RestorePlacement("HexfrontTestPlacement", true, true);
        RECT r = NormalPosition();
        EXPECT_EQ(r.left, c.used ? c.stored.left : 10) << c.what;
        EXPECT_EQ(r.top, c.used ? c.stored.top : 20) << c.what;
        EXPECT_TRUE(IsWindowVisible(window.hwnd)) << c.what;
    }
}
}  // namespace
