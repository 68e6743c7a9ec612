#include "shell_fixture.h"

#include "framework/swApplication.h"
#include "resource.h"

void ShellTest::SetUp() {
    LoadedGameTest::SetUp();
    restoreOptions = true;
    state->options.autoSave = false;
    state->options.showTurnEnd = false;
    state->options.playBgm = false;
}

void ShellTest::TearDown() {
    if (mainHwnd && IsWindow(mainHwnd)) DestroyWindow(mainHwnd);  // stops the game thread too
    // The frame's end posts the quit message of a program's loop: not this one's.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    LoadedGameTest::TearDown();
}

void ShellTest::OpenMainWindow() {
    main = new QMRCMainWindow(*state);
    ASSERT_TRUE(main->CreateFrame());
    mainHwnd = main->hwnd;
    main->EnterGameScreen();
}

void ShellTest::LoadScenario() {
    LoadMap("map\\strait_crisis.v2s");
    state->loadedGame.mapHeader.turnLimit = 50;
}

void ShellTest::StartScenario() {
    LoadScenario();
    ASSERT_TRUE(main->StartLoadedGame(2));
}

void ShellTest::PumpOnce() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) continue;
        if (msg.hwnd && (msg.hwnd == mainHwnd || (main && main->mapWindow && msg.hwnd == main->mapWindow->hwnd)) &&
            held.count(msg.message)) {
            arrived.insert(msg.message);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (userEndsPhases && state->waitingForUser && mainHwnd && IsWindow(mainHwnd))
        SendMessageA(mainHwnd, WM_COMMAND, IDM_END_PHASE_KEY, 0);
    Sleep(5);
}

bool ShellTest::PumpUntil(const std::function<bool()>& done, DWORD limitMs) {
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > limitMs) return false;
        PumpOnce();
    }
    return true;
}

bool ShellTest::PumpWhileMoving(const std::function<bool()>& done, const std::function<int()>& where,
                                DWORD stallMs) {
    const DWORD start = GetTickCount();
    DWORD lastMove = start;
    int last = where();
    while (!done()) {
        const DWORD now = GetTickCount();
        const int here = where();
        if (here != last) {
            last = here;
            lastMove = now;
        }
        if (now - lastMove > stallMs || now - start > 3600000) return false;
        PumpOnce();
    }
    return true;
}

bool ShellTest::CloseAndWait(DWORD limitMs) {
    PostMessageA(mainHwnd, WM_CLOSE, 0, 0);
    held.clear();
    return PumpUntil([&] { return !IsWindow(mainHwnd); }, limitMs);
}
