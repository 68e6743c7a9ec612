#include "game/ai/QMRCThinkProgressWindow.h"

#include <cstdio>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "game/ai/QMRCThinkDoctrine.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/commands/QMRCCommandState.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const char* const kClassName = "QMRC_THINKPROGRESSWINDOW_CNAME";
const RECT kButtonHit = {232, 12, 280, 36};
const int kButtonX = 232, kButtonY = 12;
const int kFont14 = 4;  // the game's 14-pixel regular font (3 is the 16-pixel bold)

bool InButton(POINT p) { return p.x >= kButtonHit.left && p.x < kButtonHit.right && p.y >= kButtonHit.top && p.y < kButtonHit.bottom; }

// Copies a rectangle of one bitmap into a device context.
void Blit(HDC target, int x, int y, HBITMAP source, int left, int top, int right, int bottom) {
    HDC dc = CreateCompatibleDC(target);
    HGDIOBJ old = SelectObject(dc, source);
    BitBlt(target, x, y, right - left, bottom - top, dc, left, top, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
}
}  // namespace

QMRCThinkProgressWindow::QMRCThinkProgressWindow(swCWindow* parent, QMRCGameState& state, QMRCGameWindows& windows,
                                                 const QMRCTurnState* turn)
    : swCWindow(kClassName, parent), state_(state), windows_(windows), turn_(turn) {
    InitializeCriticalSection(&drawing_);
    windowClass.hbrBackground = nullptr;
    LoadPictures();
}

QMRCThinkProgressWindow::~QMRCThinkProgressWindow() {
    StopThread();
    delete back_;
    delete picture_;
    DeleteCriticalSection(&drawing_);
}

bool QMRCThinkProgressWindow::IsDelegatedTurn() const { return turn_ && ::IsDelegatedTurn(*turn_, state_); }

void QMRCThinkProgressWindow::LoadPictures() {
    std::string path;
    QMRCGameState::MakeDataPath(path, "think.bmp", DataKindBitmap);
    try {
        swCBitmap* back = new swCBitmap;
        if (IsDelegatedTurn())
            back->LoadFilePart(path.c_str(), 296, 160, 592, 248, 0);
        else
            back->LoadFilePart(path.c_str(), 0, 0, kWidth, kHeight, 0);
        back_ = back;
        swCBitmap* picture = new swCBitmap;
        picture->LoadFile(path.c_str(), 0);
        picture_ = picture;
    } catch (const swCError&) {  // no pictures: the window opens plain and still acknowledges
    }
    if (back_ && picture_) {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(dc, back_->Handle());
        Blit(dc, 8, 12, picture_->Handle(), 200, 88, 280, 156);
        SelectObject(dc, old);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
    }
}

bool QMRCThinkProgressWindow::Create() {
    barRow_ = state_.currentSide >= 0 && state_.currentSide <= 8 ? state_.currentSide.load() : 0;
    style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    x = state_.options.leftInfoPanel ? state_.GetInfoPanelWidth() : GetSystemMetrics(SM_CXVSCROLL);
    y = 0;
    width = kWidth;
    height = kHeight;
    if (!swCWindow::Create()) return false;
    RestorePlacement(kClassName, false, false);
    DrawButton(state_.pauseRequested ? 1 : 0, false);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const HWND main = GetParent(hwnd);
    if (main && IsWindowVisible(main) && !IsIconic(main)) {
        ShowWindow(hwnd, SW_SHOW);
        UpdateWindow(hwnd);
    }
    thread_ = new QMRCThinkProgressThread(*this);
    if (!thread_->Start()) {
        delete thread_;
        thread_ = nullptr;
    }
    return true;
}

void QMRCThinkProgressWindow::StopThread() {
    if (!thread_) return;
    thread_->Stop(INFINITE);
    delete thread_;
    thread_ = nullptr;
}

void QMRCThinkProgressWindow::PostProgress(int percent) {
    if (!hwnd || !PostMessageA(hwnd, ThinkProgressStep, static_cast<WPARAM>(percent), 0)) windows_.AckThinkProgress();
}

void QMRCThinkProgressWindow::DrawButton(int state, bool pressed) {
    if (!back_ || !picture_ || !hwnd) return;
    int sx, sy;
    if (IsDelegatedTurn()) {
        sx = pressed ? 248 : 200;
        sy = 208;
    } else {
        sx = 200 + 48 * state;
        sy = pressed ? 184 : 160;
    }
    EnterCriticalSection(&drawing_);
    HDC window = GetDC(hwnd);
    Blit(window, kButtonX, kButtonY, picture_->Handle(), sx, sy, sx + 48, sy + 24);
    HDC dc = CreateCompatibleDC(window);
    HGDIOBJ old = SelectObject(dc, back_->Handle());
    Blit(dc, kButtonX, kButtonY, picture_->Handle(), sx, sy, sx + 48, sy + 24);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(hwnd, window);
    LeaveCriticalSection(&drawing_);
}

void QMRCThinkProgressWindow::DrawFrame(int frame) {
    if (!back_ || !picture_ || !hwnd) return;
    EnterCriticalSection(&drawing_);
    HDC window = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(window);
    HGDIOBJ old = SelectObject(dc, back_->Handle());
    Blit(dc, 8, 12, picture_->Handle(), 200 + 80 * frame, 88, 272 + 80 * frame, 156);
    Blit(dc, 80, 12, picture_->Handle(), 272 + 80 * frame, 88, 280 + 80 * frame, 118);
    BitBlt(window, 8, 12, 80, 68, dc, 8, 12, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(hwnd, window);
    LeaveCriticalSection(&drawing_);
}

void QMRCThinkProgressWindow::DrawProgress() {
    if (!back_ || !picture_ || state_.pauseRequested) return;
    EnterCriticalSection(&drawing_);
    HDC screen = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, back_->Handle());
    Blit(dc, 80, 42, picture_->Handle(), 80, 42, 280, 58);
    const int length = percent_ * 200 / 100;
    if (length > 0) Blit(dc, 80, 42, picture_->Handle(), 0, 88 + 16 * barRow_, length, 104 + 16 * barRow_);
    char text[16];
    std::snprintf(text, sizeof text, "%3d%%", percent_.load());
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont14);
    SetBkMode(dc, TRANSPARENT);
    const POINT shadow[4] = {{168, 42}, {168, 44}, {167, 43}, {169, 43}};
    SetTextColor(dc, PALETTERGB(0, 0, 0));
    for (const POINT& p : shadow) {
        RECT r = {p.x, p.y, p.x + 28, p.y + 14};
        DrawTextA(dc, text, -1, &r, DT_NOPREFIX);
    }
    SetTextColor(dc, PALETTERGB(255, 255, 255));
    RECT r = {168, 43, 196, 57};
    DrawTextA(dc, text, -1, &r, DT_NOPREFIX);
    if (oldFont) SelectObject(dc, oldFont);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(hwnd, screen);
    LeaveCriticalSection(&drawing_);
    const RECT animation = {8, 8, 80, 80}, bar = {80, 42, 280, 58};
    InvalidateRect(hwnd, &animation, FALSE);
    InvalidateRect(hwnd, &bar, FALSE);
    UpdateWindow(hwnd);
}

int QMRCThinkProgressWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case ThinkProgressStep:
        percent_ = static_cast<int>(m.wParam);
        DrawProgress();
        windows_.AckThinkProgress();
        return 1;
    case ThinkButtonIdle: DrawButton(0, false); return 1;
    case ThinkButtonPending: DrawButton(1, false); return 1;
    case ThinkButtonWithdrawn:
        DrawButton(1, true);
        Sleep(500);
        DrawButton(0, false);
        return 1;
    case ThinkButtonRequested:
        DrawButton(0, true);
        Sleep(500);
        DrawButton(1, false);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (back_) {
            EnterCriticalSection(&drawing_);
            Blit(dc, 0, 0, back_->Handle(), 0, 0, kWidth, kHeight);
            LeaveCriticalSection(&drawing_);
        }
        EndPaint(hwnd, &paint);
        return 1;
    }
    case WM_ERASEBKGND: {
        RECT update;
        if (back_ && GetUpdateRect(hwnd, &update, FALSE)) {
            EnterCriticalSection(&drawing_);
            Blit(reinterpret_cast<HDC>(m.wParam), update.left, update.top, back_->Handle(), update.left, update.top,
                 update.right, update.bottom);
            LeaveCriticalSection(&drawing_);
            InvalidateRect(hwnd, &update, FALSE);
        }
        m.result = 1;
        return 1;
    }
    case WM_NCHITTEST: {
        POINT p = {static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam))};
        ScreenToClient(hwnd, &p);
        if (InButton(p)) return 0;
        m.result = HTCAPTION;
        return 1;
    }
    case WM_MOVING:  // dragged by its face: part of it stays on the desktop
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        m.result = TRUE;
        return 1;
    case WM_CLOSE:
    case WM_TIMER: return 1;
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_DESTROY:
        StopThread();
        SavePlacement(kClassName);
        return 0;
    default: return 0;
    }
}

void QMRCThinkProgressThread::HandleClick() {
    ThinkClickFlag = 0;
    POINT p;
    GetCursorPos(&p);
    HWND hwnd = window_.hwnd;
    if (!hwnd || WindowFromPoint(p) != hwnd || !window_.IsActive()) return;
    ScreenToClient(hwnd, &p);
    if (!InButton(p)) return;
    QMRCGameState& state = window_.State();
    HWND main = window_.Windows().mainWindow;
    if (QMRCCommandState* commands = window_.CommandState()) {
        if (commands->attack.Defer(QMRCAttackRequests::kInterrupt)) return;  // the attack's end takes it
    }
    if (window_.IsDelegatedTurn()) {
        if (main) PostMessageA(main, MainEndDelegation, 0, 0);
        window_.DrawButton(0, true);
        Sleep(500);
    } else if (state.pauseRequested) {
        if (main) PostMessageA(main, MainReleasePause, 0, 0);
        PostMessageA(hwnd, ThinkButtonWithdrawn, 0, 0);
    } else {
        state.RequestPause();
        PostMessageA(hwnd, ThinkButtonRequested, 0, 0);
    }
}

void QMRCThinkProgressThread::Run() {
    GetAsyncKeyState(VK_LBUTTON);  // a click before the window opened does not count
    while (!stopRequested) {
        if ((GetAsyncKeyState(VK_LBUTTON) & 1) || ThinkClickFlag) HandleClick();
        window_.DrawFrame(frame_);
        frame_ = (frame_ + 1) % 6;
        for (int waited = 0; waited < 100 && !stopRequested; waited += 10) Sleep(10);
    }
}

QMRCThinkProgressWindow* QMRCThinkProgressRequests::Window() const {
    if (!window_ || !IsWindow(window_)) return nullptr;
    return static_cast<QMRCThinkProgressWindow*>(swCWindow::FromHandle(window_));
}

void QMRCThinkProgressRequests::Close() {
    if (Window()) DestroyWindow(window_);
    window_ = nullptr;
}

void QMRCThinkProgressRequests::SetCommandState(QMRCCommandState* commands) {
    commands_ = commands;
    if (QMRCThinkProgressWindow* open = Window()) open->SetCommandState(commands);
}

bool QMRCThinkProgressRequests::SetActive(bool active) {
    QMRCThinkProgressWindow* open = Window();
    if (!open) return true;
    const bool was = open->IsActive();
    open->SetActive(active);
    return was;
}

bool QMRCThinkProgressRequests::Handle(swCWindow* mainWindow, UINT message, WPARAM wParam) {
    switch (message) {
    case MainThinkOpen:
        if (QMRCThinkProgressWindow* open = Window()) {
            SetWindowPos(open->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        } else {
            QMRCThinkProgressWindow* made = new QMRCThinkProgressWindow(mainWindow, state_, windows_, turn_);
            made->SetCommandState(commands_);
            if (made->Create())
                window_ = made->hwnd;
            else
                delete made;
        }
        return true;
    case MainThinkProgress:
        if (QMRCThinkProgressWindow* open = Window())
            open->PostProgress(static_cast<int>(wParam));
        else
            windows_.AckThinkProgress();
        return true;
    case MainThinkClose:
        Close();
        if (wParam) SetEvent(reinterpret_cast<swCEvent*>(wParam)->handle);
        return true;
    default: return false;
    }
}
