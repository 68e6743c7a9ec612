// The animation engine with its panes and draw thread on the shared display: a play runs to
// its end and tells the parent once, a click ends it, a reset stops the draw thread at once,
// and an engine that could not start leaves nobody waiting.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/battle/QMRCBattleEngine.h"
#include "support/game_folder.h"
#include "support/temp_folder.h"

namespace {

const UINT kEnd = BattlePaneMsg::Hide;
const UINT kSentinel = WM_APP + 77;

struct Records {
    ClashreelUnitRecord units[2] = {};
    BattleAnimationSideRecord sides[2] = {};
    Records() {
        for (int s = 0; s < 2; ++s) {
            units[s].byte2 = 0;
            units[s].entries[0].a = 1;
            units[s].value54 = 9000 + s;
            sides[s].sideCode = s + 1;
            sides[s].altitude = 3;
            sides[s].slot = 0;
            sides[s].terrain = 2;
            sides[s].figuresAtStart = 10;
            sides[s].figuresNow = s == 0 ? 9 : 6;
            sides[s].hits = s == 0 ? 4 : 1;
            sides[s].weaponName = "weapon";
            sides[s].troopName = "troop";
            sides[s].unit = &units[s];
        }
    }
};

// Ends the test program as failed when it is still alive after the given time: for a call that
// would otherwise hang for ever when the fault it tests for is there.
class Watchdog {
public:
    Watchdog(DWORD timeoutMs, const char* what) : timeoutMs_(timeoutMs), what_(what) {
        done_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, &Watchdog::Run, this, 0, nullptr);
    }
    ~Watchdog() {
        SetEvent(done_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        CloseHandle(done_);
    }

private:
    static DWORD WINAPI Run(void* self) {
        Watchdog& w = *static_cast<Watchdog*>(self);
        if (WaitForSingleObject(w.done_, w.timeoutMs_) == WAIT_TIMEOUT) {
            std::printf("[  FAILED  ] %s (still waiting after %lu s)\n", w.what_, w.timeoutMs_ / 1000);
            std::fflush(stdout);
            TerminateProcess(GetCurrentProcess(), 3);
        }
        return 0;
    }
    DWORD timeoutMs_;
    const char* what_;
    HANDLE done_ = nullptr;
    HANDLE thread_ = nullptr;
};

class BattleEngine : public testing::Test {
protected:
    void SetUp() override {
        parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, parent_);
    }
    void TearDown() override {
        engine_.Shutdown();
        DestroyWindow(parent_);
    }
    bool Start(const std::string& folder) {
        if (!engine_.Init(GetModuleHandleA(nullptr), parent_, folder)) return false;
        unsigned state = 5;
        engine_.SetRandom([state]() mutable {
            state = state * 1103515245u + 12345u;
            return static_cast<int>((state >> 16) & 0x7FFF);
        });
        return true;
    }
    // Runs the window thread until `until` holds or the time is up; counts the ends the
    // parent was told of.
    template <typename Until>
    bool Pump(DWORD timeoutMs, Until until) {
        const DWORD start = GetTickCount();
        while (!until()) {
            const DWORD spent = GetTickCount() - start;
            if (spent >= timeoutMs) return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMs - spent, QS_ALLINPUT);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.hwnd == parent_ && msg.message == kEnd) ++ends_;
                if (msg.hwnd == parent_ && msg.message == kSentinel) sentinel_ = true;
                DispatchMessageA(&msg);
            }
        }
        return true;
    }
    // Everything already posted to the parent has been seen.
    void Drain() {
        sentinel_ = false;
        PostMessageA(parent_, kSentinel, 0, 0);
        ASSERT_TRUE(Pump(5000, [this] { return sentinel_; }));
    }
    bool WaitForFirstFrame() {
        return Pump(10000, [this] { return engine_.LastDrawnFrame() >= 0; });
    }
    // For a play held at its first frame (clock scale 0): it cannot end while the panes come up,
    // so the wait may be as long as a loaded machine needs.
    bool WaitForBothPanes() {
        return Pump(60000, [this] { return IsWindowVisible(engine_.Pane(0)) && IsWindowVisible(engine_.Pane(1)); });
    }

    HWND parent_ = nullptr;
    QMRCBattleEngine engine_;
    Records records_;
    int ends_ = 0;
    bool sentinel_ = false;
};

TEST_F(BattleEngine, PlayRunsToItsEndAndTellsTheParentOnce) {
    ASSERT_TRUE(Start(GameFolder() + "cr\\")) << engine_.Error();
    engine_.SetClockScale(6);  // 150 frames in under a second
    ASSERT_TRUE(engine_.Play(records_.sides, true));
    EXPECT_EQ(150, engine_.PlanCopy().totalFrames);
    ASSERT_TRUE(Pump(20000, [this] { return ends_ > 0; }));
    Drain();
    EXPECT_EQ(1, ends_);
    EXPECT_FALSE(engine_.IsPlaying());
    EXPECT_FALSE(IsWindowVisible(engine_.Pane(0)));
    EXPECT_FALSE(IsWindowVisible(engine_.Pane(1)));
}

TEST_F(BattleEngine, ClickOnAPaneEndsThePlay) {
    ASSERT_TRUE(Start(GameFolder() + "cr\\")) << engine_.Error();
    engine_.SetClockScale(0);
    ASSERT_TRUE(engine_.Play(records_.sides, false));
    ASSERT_TRUE(WaitForFirstFrame());
    ASSERT_TRUE(WaitForBothPanes());
    SendMessageA(engine_.Pane(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_FALSE(engine_.IsPlaying());
    EXPECT_FALSE(IsWindowVisible(engine_.Pane(0)));
    EXPECT_FALSE(IsWindowVisible(engine_.Pane(1)));
    Drain();
    EXPECT_EQ(1, ends_);
}

// The panes play as ordinary owned windows: shown, and placed again while playing, neither
// takes the always-on-top band above every other program.
TEST_F(BattleEngine, PanesArePlacedWithoutTakingTheTopmostBand) {
    ASSERT_TRUE(Start(GameFolder() + "cr\\")) << engine_.Error();
    engine_.SetClockScale(0);
    ASSERT_TRUE(engine_.Play(records_.sides, false));
    ASSERT_TRUE(WaitForFirstFrame());
    ASSERT_TRUE(WaitForBothPanes());
    auto expectOrdinary = [this](const char* when) {
        for (int pane = 0; pane < 2; ++pane) {
            EXPECT_TRUE(IsWindowVisible(engine_.Pane(pane))) << when << ", pane " << pane;
            EXPECT_FALSE(IsIconic(engine_.Pane(pane))) << when << ", pane " << pane;
            EXPECT_FALSE(GetWindowLongA(engine_.Pane(pane), GWL_EXSTYLE) & WS_EX_TOPMOST) << when << ", pane " << pane;
        }
    };
    expectOrdinary("shown");
    SendMessageA(engine_.Pane(0), BattlePaneMsg::Place, 0, 0);
    expectOrdinary("placed again");
    SendMessageA(engine_.Pane(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_FALSE(engine_.IsPlaying());
    Drain();
}

// The windows this thread shows, in the order it shows them (each window's show notice passes
// through the thread's call hook).
class ShowRecorder {
public:
    ShowRecorder() {
        shown_ = &order_;
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &ShowRecorder::Hook, nullptr, GetCurrentThreadId());
    }
    ~ShowRecorder() {
        if (hook_) UnhookWindowsHookEx(hook_);
        shown_ = nullptr;
    }
    bool Hooked() const { return hook_ != nullptr; }
    std::vector<HWND>& Order() { return order_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && shown_ && call->message == WM_SHOWWINDOW && call->wParam)
            shown_->push_back(call->hwnd);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static std::vector<HWND>* shown_;
    std::vector<HWND> order_;
    HHOOK hook_ = nullptr;
};
std::vector<HWND>* ShowRecorder::shown_ = nullptr;

// The attacker's pane comes up first and the defender's after it, at every play (the attacker's
// pane is owned by the defender's, so their stacking cannot tell the order).
TEST_F(BattleEngine, TheAttackersPaneIsShownBeforeTheDefenders) {
    ASSERT_TRUE(Start(GameFolder() + "cr\\")) << engine_.Error();
    engine_.SetClockScale(0);
    ShowRecorder shows;
    ASSERT_TRUE(shows.Hooked());
    for (const char* play : {"first play", "next play"}) {
        SCOPED_TRACE(play);
        shows.Order().clear();
        ASSERT_TRUE(engine_.Play(records_.sides, false));
        ASSERT_TRUE(WaitForFirstFrame());
        ASSERT_TRUE(WaitForBothPanes());
        const std::vector<HWND> expected = {engine_.Pane(0), engine_.Pane(1)};
        EXPECT_EQ(expected, shows.Order()) << "attacker pane " << engine_.Pane(0) << ", defender pane "
                                           << engine_.Pane(1);
        SendMessageA(engine_.Pane(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
        EXPECT_FALSE(engine_.IsPlaying());
        Drain();
    }
}

// The sum of every colour channel of a pane's 500 x 300 picture, as the pane paints it.
long long PaneBrightness(HWND pane) {
    const int w = QMRCBattleEngine::kPaneWidth, h = QMRCBattleEngine::kPaneHeight;
    RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC window = GetDC(pane);
    HDC memory = CreateCompatibleDC(window);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, w, h, window, 0, 0, SRCCOPY);
    GdiFlush();
    long long sum = 0;
    const uint8_t* p = static_cast<const uint8_t*>(bits);
    for (int i = 0; i < w * h; ++i) sum += p[4 * i] + p[4 * i + 1] + p[4 * i + 2];
    SelectObject(memory, old);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(pane, window);
    return sum;
}

// A side hidden from the viewer shows its static frame as it is, by night as by day; the
// backgrounds and figures are what the night darkens.
TEST_F(BattleEngine, AHiddenSidesFrameIsNotDarkenedAtNight) {
    ASSERT_TRUE(Start(GameFolder() + "cr\\")) << engine_.Error();
    engine_.SetClockScale(0);
    records_.sides[1].sideCode = 9;
    long long brightness[2] = {};
    for (int night = 0; night < 2; ++night) {
        SCOPED_TRACE(night ? "night" : "day");
        records_.sides[0].night = static_cast<uint8_t>(night);
        ASSERT_TRUE(engine_.Play(records_.sides, false));
        ASSERT_TRUE(WaitForFirstFrame());
        ASSERT_TRUE(WaitForBothPanes());
        brightness[night] = PaneBrightness(engine_.Pane(1));
        SendMessageA(engine_.Pane(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
        Drain();
    }
    EXPECT_GT(brightness[0], 0);
    EXPECT_EQ(brightness[0], brightness[1]);
}

TEST_F(BattleEngine, ResetAndShutdownStopTheDrawThreadBeforeThePlaysEnd) {
    ASSERT_TRUE(Start(GameFolder() + "cr\\")) << engine_.Error();
    // Held at its first frame, a play never ends by itself: only the stop and the shutdown can
    // end it, however slowly a loaded machine runs (one frame's drawing alone can take seconds
    // there, longer than a whole play at the real clock).
    engine_.SetClockScale(0);
    ASSERT_TRUE(engine_.Play(records_.sides, true));
    ASSERT_TRUE(WaitForFirstFrame());
    ResetEvent(engine_.IdleSignal());
    engine_.Stop();
    // The draw thread itself reports that it found no play and went back to waiting.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(engine_.IdleSignal(), 60000));
    EXPECT_FALSE(engine_.IsPlaying());

    // A play during shutdown: the draw thread is woken and joined at once. A shutdown that
    // waited for the play's end would wait for ever: the watchdog ends the program failed.
    ASSERT_TRUE(engine_.Play(records_.sides, false));
    ASSERT_TRUE(WaitForFirstFrame());
    {
        Watchdog watchdog(120000, "BattleEngine.ResetAndShutdownStopTheDrawThreadBeforeThePlaysEnd: "
                                  "the shutdown waited for the play's end");
        engine_.Shutdown();
    }
    EXPECT_FALSE(engine_.IsReady());
}

TEST_F(BattleEngine, AnEngineThatCannotStartRefusesToPlay) {
    TempFolder folder;
    struct Case {
        const char* name;
        const char* mask1;
        const char* mask2;
        const char* expected;
    } cases[] = {
        {"no shapes", nullptr, nullptr, "bg_mask1.dat"},
        {"no joined shape", "\0\0\0\0\0\0\0\0\xF4\x01\0\0\x2C\x01\0\0", nullptr, "bg_mask2.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mask1) folder.WriteFile("bg_mask1.dat", std::string(c.mask1, 16));
        if (c.mask2) folder.WriteFile("bg_mask2.dat", c.mask2);
        QMRCBattleEngine engine;
        EXPECT_FALSE(engine.Init(GetModuleHandleA(nullptr), parent_, folder.Path() + "\\"));
        EXPECT_NE(std::string::npos, engine.Error().find(c.expected)) << engine.Error();
        EXPECT_FALSE(engine.Play(records_.sides, true));
    }
}

// A shape file is a list taken as it stands: an empty one, or one reaching past the pane, still
// lets the engine start and play, its panes shown as ordinary windows above their owner.
TEST_F(BattleEngine, AnyShapeListStartsAndPlays) {
    const int32_t outside[4] = {-20, -10, 700, 400};
    const struct {
        const char* name;
        std::string mask1, mask2;
    } cases[] = {
        {"empty shapes", "", "garbage"},
        {"shapes reaching past the panes", std::string(reinterpret_cast<const char*>(outside), 16),
         std::string(reinterpret_cast<const char*>(outside), 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.WriteFile("bg_mask1.dat", c.mask1);
        folder.WriteFile("bg_mask2.dat", c.mask2);
        ASSERT_TRUE(Start(folder.Path() + "\\")) << engine_.Error();
        engine_.SetClockScale(0);
        ASSERT_TRUE(engine_.Play(records_.sides, false));
        ASSERT_TRUE(WaitForBothPanes());
        for (int pane = 0; pane < 2; ++pane)
            EXPECT_FALSE(GetWindowLongA(engine_.Pane(pane), GWL_EXSTYLE) & WS_EX_TOPMOST) << "pane " << pane;
        SendMessageA(engine_.Pane(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
        EXPECT_FALSE(engine_.IsPlaying());
        Drain();
        engine_.Shutdown();
    }
}

TEST_F(BattleEngine, MissingPicturesAndSoundsDoNotStopAPlay) {
    TempFolder folder;
    std::string shape;
    const int32_t normal[4] = {0, 0, 500, 300}, joined[4] = {0, 0, 960, 300};
    folder.WriteFile("bg_mask1.dat", std::string(reinterpret_cast<const char*>(normal), 16));
    folder.WriteFile("bg_mask2.dat", std::string(reinterpret_cast<const char*>(joined), 16));
    folder.WriteFile("00a.wav", "RIFF....WAVEdata");  // damaged: the sounds stay silent
    ASSERT_TRUE(Start(folder.Path() + "\\")) << engine_.Error();
    engine_.SetClockScale(6);
    ASSERT_TRUE(engine_.Play(records_.sides, true));
    ASSERT_TRUE(Pump(20000, [this] { return ends_ > 0; }));
    Drain();
    EXPECT_EQ(1, ends_);
}

}  // namespace
