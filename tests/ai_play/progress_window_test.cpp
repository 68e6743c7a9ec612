// The progress window through the main window's requests: it opens, shows the percentage
// and closes, after a complete computer turn and after one cut short.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/ai/QMRCThinkPlayer.h"
#include "game/ai/QMRCThinkProc.h"
#include "game/ai/QMRCThinkProgressWindow.h"
#include "game/rules/services/QMRCComputerPlayer.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/services/QMRCPostedWindowServices.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/uikit/QMRCWorkArea.h"
#include "CvcScenario.h"
#include "support/game_state_fixture.h"

namespace {

// The main window's part: the progress requests, nothing else.
class StandInMainWindow : public swCWindow {
public:
    explicit StandInMainWindow(QMRCThinkProgressRequests& requests)
        : swCWindow("AiTestMainWindow"), requests_(requests) {
        style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        x = y = 0;
        width = 640;
        height = 400;
    }
    int OnMessage(swCMessage& m) override { return requests_.Handle(this, m.msg, m.wParam) ? 1 : 0; }

private:
    QMRCThinkProgressRequests& requests_;
};

class ProgressWindow : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        restoreOptions = true;
        state->options.sleepTime = 0;
        state->options.sleepInterval = 0;
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(8, 8));
        SeedRandom(1);
        state->randomPool.Fill();
        SetUpCountry(0, PlayerComputer);
        SetUpCountry(1, PlayerComputer);
        state->gameRunning = true;  // the steps go to the window only while a game runs
        host.reset(new QMRCGameStateThreadHost(*state));
        requests.SetTurnState(&host->Turn());  // as the main window hands its running game's
        main.reset(new StandInMainWindow(requests));
        ASSERT_TRUE(main->Create());
        windows.mainWindow = main->hwnd;
        world.reset(new QMRCThinkWorld(*state, host->Context()));
        world->turn = &host->Turn();
        world->commands = &host->Commands();
        world->windows = &posted;
        map.reset(new QMRCStrategicMap(*world));
        context.reset(new QMRCThinkContext(*world, *map));
        context->stop = &stop;
        context->pause = [](int) {};
    }
    void TearDown() override {
        requests.Close();
        if (main && main->hwnd) {
            DestroyWindow(main->hwnd);
            main.release();  // a window made with new deletes itself with its handle
        }
        context.reset();
        map.reset();
        world.reset();
        host.reset();
        state->gameRunning = false;
        LoadedGameTest::TearDown();
    }
    // Runs the work on a game thread of its own while this thread answers the windows.
    bool RunWhilePumping(const std::function<void()>& work, DWORD limitMs = 20000) {
        std::atomic<bool> done{false};
        std::thread game([&] {
            work();
            done = true;
        });
        const DWORD start = GetTickCount();
        while (!done && GetTickCount() - start < limitMs) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(1);
        }
        if (!done) stop = true;  // let the game thread out
        game.join();
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        return done;
    }

    std::atomic<bool> stop{false};
    QMRCGameWindows windows;
    QMRCGameWindows* windowsShown = &windows;
    QMRCPostedWindowServices posted{windowsShown};  // the steps reach the window through these
    QMRCThinkProgressRequests requests{*state, windows};
    std::unique_ptr<StandInMainWindow> main;
    std::unique_ptr<QMRCGameStateThreadHost> host;
    std::unique_ptr<QMRCThinkWorld> world;
    std::unique_ptr<QMRCStrategicMap> map;
    std::unique_ptr<QMRCThinkContext> context;
};

TEST_F(ProgressWindow, OpensShowsEachAcknowledgedStepAndClosesWhenAsked) {
    ASSERT_TRUE(RunWhilePumping([&] {
        context->OpenProgressWindow();
        context->PostThinkProgress(37, true);
    }));
    QMRCThinkProgressWindow* shown = requests.Window();
    ASSERT_NE(nullptr, shown);
    EXPECT_TRUE(IsWindowVisible(shown->hwnd));
    EXPECT_EQ(37, shown->Percent());
    ASSERT_TRUE(RunWhilePumping([&] { context->CloseProgressWindow(true); }));
    EXPECT_EQ(nullptr, requests.Window());
}

// A turn shows as delegated (its own pictures, and its button hands the turn back) exactly
// when the main window takes it for one: a user's country whose turn he delegated.
TEST_F(ProgressWindow, ATurnShowsAsDelegatedExactlyWhenTheMainWindowTakesItForOne) {
    const struct {
        const char* what;
        PlayerKind player;
        bool delegated;
        bool shown;
    } cases[] = {
        {"a user's turn the computer plays for him", PlayerUser, true, true},
        {"a user's turn he has taken back", PlayerUser, false, false},
        {"a computer's turn", PlayerComputer, false, false},
        {"a computer's turn with the flag left over", PlayerComputer, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpCountry(0, c.player);
        state->currentSide = 0;
        host->Turn().delegated = c.delegated;
        ASSERT_TRUE(RunWhilePumping([&] { context->OpenProgressWindow(); }));
        QMRCThinkProgressWindow* shown = requests.Window();
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(c.shown, shown->IsDelegatedTurn());
        EXPECT_EQ(IsDelegatedTurn(host->Turn(), *state), shown->IsDelegatedTurn()) << "the main window's answer";
        ASSERT_TRUE(RunWhilePumping([&] { context->CloseProgressWindow(true); }));
        ASSERT_EQ(nullptr, requests.Window());
    }
    host->Turn().delegated = false;
}

// The window has no frame: it is dragged by any point but its button, and a drag never
// takes it wholly off the desktop.
TEST_F(ProgressWindow, DraggedByItsFaceItStaysOnTheDesktop) {
    ASSERT_TRUE(RunWhilePumping([&] { context->OpenProgressWindow(); }));
    QMRCThinkProgressWindow* shown = requests.Window();
    ASSERT_NE(nullptr, shown);
    struct HitCase {
        POINT client;
        LRESULT hit;
    } hits[] = {{{240, 20}, HTCLIENT}, {{279, 35}, HTCLIENT}, {{280, 20}, HTCAPTION}, {{100, 50}, HTCAPTION}};
    for (const HitCase& c : hits) {
        POINT screen = c.client;
        ClientToScreen(shown->hwnd, &screen);
        EXPECT_EQ(c.hit, SendMessageA(shown->hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)))
            << c.client.x << "," << c.client.y;
    }
    const RECT area = GetWorkArea();
    const int width = QMRCThinkProgressWindow::kWidth, height = QMRCThinkProgressWindow::kHeight;
    for (RECT dragged : {RECT{-5000, -5000, -4704, -4912}, RECT{9000, 9000, 9296, 9088}}) {
        SCOPED_TRACE(dragged.left);
        SendMessageA(shown->hwnd, WM_MOVING, WMSZ_TOPLEFT, reinterpret_cast<LPARAM>(&dragged));
        EXPECT_EQ(width, dragged.right - dragged.left);  // moved, never resized
        EXPECT_EQ(height, dragged.bottom - dragged.top);
        EXPECT_GT(dragged.right, area.left);
        EXPECT_GT(dragged.bottom, area.top);
        EXPECT_LT(dragged.left, area.right);
        EXPECT_LT(dragged.top, area.bottom);
    }
    ASSERT_TRUE(RunWhilePumping([&] { context->CloseProgressWindow(true); }));
}

// The percentage is drawn in the game's 14-pixel regular font and whole, percent sign
// included, whatever width that font has on this machine: its white pixels are exactly those
// of the text drawn alone in that font at the same place. (The bar stays left of the text.)
TEST_F(ProgressWindow, ThePercentageIsDrawnWholeInTheFourteenPixelFont) {
    const int kFont14Regular = 4;
    const RECT textArea = {160, 36, QMRCThinkProgressWindow::kWidth, 64};
    auto whitePixels = [&](HDC dc) {
        std::vector<POINT> white;
        for (int y = textArea.top; y < textArea.bottom; ++y)
            for (int x = textArea.left; x < textArea.right; ++x)
                if (GetPixel(dc, x, y) == RGB(255, 255, 255)) white.push_back(POINT{x, y});
        return white;
    };
    ASSERT_TRUE(RunWhilePumping([&] { context->OpenProgressWindow(); }));
    for (int percent : {0, 8, 42}) {
        SCOPED_TRACE(percent);
        ASSERT_TRUE(RunWhilePumping([&] { context->PostThinkProgress(percent, true); }));
        QMRCThinkProgressWindow* shown = requests.Window();
        ASSERT_NE(nullptr, shown);
        ASSERT_NE(nullptr, shown->Picture());
        HDC dc = CreateCompatibleDC(nullptr);
        // The animation thread selects the same bitmap while it draws a frame, and a bitmap
        // goes into one device context at a time: wait for its turn to end.
        HGDIOBJ oldBitmap = nullptr;
        for (int tries = 0; !oldBitmap && tries < 2000; ++tries) {
            oldBitmap = SelectObject(dc, shown->Picture()->Handle());
            if (!oldBitmap) Sleep(1);
        }
        ASSERT_NE(nullptr, oldBitmap);
        const std::vector<POINT> drawn = whitePixels(dc);
        // The text alone, on black.
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = QMRCThinkProgressWindow::kWidth;
        info.bmiHeader.biHeight = -QMRCThinkProgressWindow::kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP reference = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(nullptr, reference);
        SelectObject(dc, reference);
        PatBlt(dc, 0, 0, QMRCThinkProgressWindow::kWidth, QMRCThinkProgressWindow::kHeight, BLACKNESS);
        HGDIOBJ oldFont = SelectObject(dc, pictures->fonts[kFont14Regular]);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        char text[16];
        std::snprintf(text, sizeof text, "%3d%%", percent);
        RECT r = {168, 43, 196, 57};
        DrawTextA(dc, text, -1, &r, DT_NOPREFIX | DT_NOCLIP);
        const std::vector<POINT> expected = whitePixels(dc);
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBitmap);
        DeleteObject(reference);
        DeleteDC(dc);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(expected.size(), drawn.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(expected[i].x, drawn[i].x) << i;
            EXPECT_EQ(expected[i].y, drawn[i].y) << i;
        }
    }
    ASSERT_TRUE(RunWhilePumping([&] { context->CloseProgressWindow(true); }));
}

TEST_F(ProgressWindow, ACompleteTurnEndsAtAHundredPercentAndClosesTheWindow) {
    int result = -1;
    ASSERT_TRUE(RunWhilePumping([&] {
        QMRCThinkProc turn(*context, 1);  // no troops: the turn is complete at once
        result = turn.Run();
    }));
    EXPECT_EQ(ThinkComplete, result);
    EXPECT_EQ(nullptr, requests.Window());
}

TEST_F(ProgressWindow, ATurnCutShortClosesTheWindowToo) {
    int weapon = -1;
    for (int p = 0; p < state->GetWeaponCount() && weapon < 0; ++p)
        if (state->GetWeaponAt(p).members > 0 && state->GetWeaponAt(p).unitClass == 19) weapon = state->GetWeaponAt(p).id;
    ASSERT_GE(weapon, 0);
    TroopRecord t = {};
    t.SetState(TroopRecord::kOnMap);
    t.weaponId = static_cast<uint16_t>(weapon);
    t.column = t.row = 2;
    t.members[0] = 10;
    const int index = state->mapContents.troops.AddTroop(0, t);
    state->mapContents.planes.Occupancy(2, 2)->slotSide[0] = 1;  // stacking off: one slot
    state->mapContents.planes.Occupancy(2, 2)->slotIndex[0] = static_cast<uint16_t>(index);
    stop = true;  // the thread is being stopped: the turn ends after its first troop
    int result = -1;
    ASSERT_TRUE(RunWhilePumping([&] {
        map->UpdatePermissionMaps(0);
        QMRCThinkProc turn(*context, 0);
        result = turn.Run();
    }));
    EXPECT_EQ(ThinkThreadStopped, result);
    EXPECT_EQ(nullptr, requests.Window());
}

// The computer's turn talks to its progress window only through the window services: what
// stands behind them (here services that record) gets every step, in order, and the steps
// only while a game runs.
struct RecordingProgress : QMRCHeadlessWindowServices {
    std::vector<std::string> steps;
    void OpenThinkProgress() override { steps.push_back("open"); }
    void PostThinkProgress(int percent, bool wait, const std::atomic<bool>&) override {
        steps.push_back(std::to_string(percent) + (wait ? " waited" : ""));
    }
    void CloseThinkProgress(bool wait, const std::atomic<bool>&) override {
        steps.push_back(wait ? "close waited" : "close");
    }
};

TEST_F(ProgressWindow, TheTurnsStepsReachTheWindowServices) {
    struct Case {
        const char* name;
        bool running;
        std::vector<std::string> steps;
    } cases[] = {
        {"a running game", true, {"open", "0 waited", "100 waited", "close waited"}},
        {"no game running", false, {"open", "close waited"}},
    };
    for (const Case& c : cases) {
        RecordingProgress services;
        world->windows = &services;
        state->gameRunning = c.running;
        QMRCThinkProc turn(*context, 1);  // no troops: the turn is complete at once
        EXPECT_EQ(ThinkComplete, turn.Run()) << c.name;
        EXPECT_EQ(c.steps, services.steps) << c.name;
        EXPECT_EQ(nullptr, requests.Window()) << c.name;  // nothing went round the services
    }
    world->windows = &posted;
}

// A real computer turn on the bundled front: the percentage climbs from 0 as the troops act,
// never goes back, and reaches 100 at the end, every step through the window services.
class ProgressOfARealTurn : public LoadedGameTest {
protected:
    void TearDown() override {
        context.reset();
        map.reset();
        world.reset();
        host.reset();
        state->gameRunning = false;
        LoadedGameTest::TearDown();
    }
    std::unique_ptr<QMRCGameStateThreadHost> host;
    std::unique_ptr<QMRCThinkWorld> world;
    std::unique_ptr<QMRCStrategicMap> map;
    std::unique_ptr<QMRCThinkContext> context;
};

TEST_F(ProgressOfARealTurn, ThePercentageClimbsAsTheTroopsAct) {
    std::string error;
    ASSERT_TRUE(LoadCvcScenario(*state, GameFolder() + "map\\ridge_skirmish.v2s", error)) << error;
    restoreOptions = true;
    state->options.sleepTime = 0;
    state->options.sleepInterval = 0;
    SeedRandom(1);
    state->randomPool.Fill();
    state->gameRunning = true;
    host.reset(new QMRCGameStateThreadHost(*state));
    RecordingProgress services;
    world.reset(new QMRCThinkWorld(*state, host->Context()));
    world->turn = &host->Turn();
    world->commands = &host->Commands();
    world->windows = &services;
    map.reset(new QMRCStrategicMap(*world));
    context.reset(new QMRCThinkContext(*world, *map));
    context->pause = [](int) {};
    const int side = 1;
    host->Turn().currentCountry = side;
    host->Turn().phase = PhaseAction;
    map->Update(side);
    QMRCThinkProc turn(*context, side);
    ASSERT_EQ(ThinkComplete, turn.Run());
    ASSERT_GT(context->stats.moves + context->stats.attacks, 0) << "the troops acted";
    std::vector<int> percents;
    std::string seen;
    for (const std::string& step : services.steps)
        if (step != "open" && step.compare(0, 5, "close") != 0) {
            percents.push_back(std::atoi(step.c_str()));
            seen += " " + step;
        }
    SCOPED_TRACE("steps:" + seen);
    ASSERT_GE(percents.size(), 3u) << "steps between the start and the end";
    EXPECT_EQ(0, percents.front());
    EXPECT_EQ(100, percents.back());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_TRUE(std::any_of(percents.begin(), percents.end(), [](int p) { return p > 0 && p < 100; }));
}

}  // namespace
