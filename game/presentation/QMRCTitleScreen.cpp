#include "game/presentation/QMRCTitleScreen.h"
#include "game/presentation/QMRCDataPicture.h"

#include "game/presentation/QMRCOpeningMovie.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const char* const kClassName = "QMRCTITLEWINDOW_CNAME";
const int kWidth = 800, kHeight = 600;
const UINT_PTR kAnimationTimer = 2;
const UINT kAnimationPeriodMs = 10;
// Black laid over the background at each step of its fade-in, darkest first (sixteenths).
const int kShadeOfDarkness[6] = {0, 3, 6, 9, 12, 14};
// Stage 1: four lines wiped in at 1.5 s each, with a pause of 1 s after the second.
const int kStage0 = 1000, kWipe = 1500, kPause = 1000;
const int kStage2Start = kStage0 + 4 * kWipe + kPause;

struct TitleState {
    UINT endMessage = 0;
    DWORD start = 0;
    bool ended = false;
    std::function<bool()> musicPlaying;  // set once the opening music was started
    std::unique_ptr<swCBitmap> background, message, logo, frame;
};


TitleState* StateOf(HWND window) { return reinterpret_cast<TitleState*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

void Blit(HDC dc, int x, int y, swCBitmap* picture, RECT part, bool keyed) {
    if (!picture || !picture->Handle() || part.right <= part.left || part.bottom <= part.top) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture->Handle());
    const int w = part.right - part.left, h = part.bottom - part.top;
    if (keyed)
        TransparentBlt(dc, x, y, w, h, source, part.left, part.top, w, h, RGB(255, 0, 255));
    else
        BitBlt(dc, x, y, w, h, source, part.left, part.top, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

// Darkens the frame by `level` sixteenths (the background's fade-in).
void Darken(HDC dc, int level) {
    if (level <= 0) return;
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(std::min(255, level * 16)), 0};
    HDC black = CreateCompatibleDC(dc);
    HBITMAP pixel = CreateCompatibleBitmap(dc, 1, 1);
    HGDIOBJ old = SelectObject(black, pixel);
    PatBlt(black, 0, 0, 1, 1, BLACKNESS);
    AlphaBlend(dc, 0, 0, kWidth, kHeight, black, 0, 0, 1, 1, blend);
    SelectObject(black, old);
    DeleteObject(pixel);
    DeleteDC(black);
}

void DrawFrame(HDC dc, TitleState& s, int ms) {
    const QMRCTitleFrame f = TitleFrameAt(ms);
    if (f.stage == 0) {
        PatBlt(dc, 0, 0, kWidth, kHeight, BLACKNESS);
        return;
    }
    if (f.stage == 1) {
        // The lines so far, the current one wiped in from the left.
        PatBlt(dc, 0, 0, kWidth, kHeight, BLACKNESS);
        int t = ms - kStage0;
        for (int k = 0; k < 4; ++k) {
            if (k == 2) t -= kPause;
            const int w = std::max(0, std::min(kWidth, t * kWidth / kWipe));
            Blit(dc, 0, 100 * k + 100, s.message.get(), RECT{0, 100 * k, w, 100 * k + 100}, true);
            t -= kWipe;
            if (t < 0) break;
        }
        return;
    }
    const int t = ms - kStage2Start;
    Blit(dc, 0, 0, s.background.get(), RECT{0, f.backgroundTop, kWidth, f.backgroundTop + kHeight}, false);
    Darken(dc, f.shade);
    if (t <= 2000) {
        Blit(dc, 0, 100, s.message.get(), RECT{0, 0, kWidth, 400}, true);
    } else if (t < 2900) {
        // The lines slide apart: the first and third out to the left, the others to the right.
        const int slide = (t - 2000) * kWidth / 900;
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0)
                Blit(dc, 0, 100 + 100 * k, s.message.get(), RECT{slide, 100 * k, kWidth, 100 * k + 100}, true);
            else
                Blit(dc, slide, 100 + 100 * k, s.message.get(), RECT{0, 100 * k, kWidth - slide, 100 * k + 100}, true);
        }
    }
    if (f.logoLevel >= 16) Blit(dc, 100, 0, s.logo.get(), RECT{0, 0, 600, 600}, true);
    else if (f.logoLevel > 0 && s.logo) {
        // The logo fades in: drawn over a copy of the frame, which is then blended back.
        HDC layer = CreateCompatibleDC(dc);
        HBITMAP bits = CreateCompatibleBitmap(dc, 600, 600);
        HGDIOBJ old = SelectObject(layer, bits);
        BitBlt(layer, 0, 0, 600, 600, dc, 100, 0, SRCCOPY);
        Blit(layer, 0, 0, s.logo.get(), RECT{0, 0, 600, 600}, true);
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(f.logoLevel * 16), 0};
        AlphaBlend(dc, 100, 0, 600, 600, layer, 0, 0, 600, 600, blend);
        SelectObject(layer, old);
        DeleteObject(bits);
        DeleteDC(layer);
    }
}

void End(HWND window) {
    TitleState* s = StateOf(window);
    if (!s || s->ended) return;
    s->ended = true;
    KillTimer(window, kAnimationTimer);
    KillTimer(window, kTitleMusicTimer);
    PostMessageA(GetWindow(window, GW_OWNER), s->endMessage, 0, 0);
}

LRESULT CALLBACK TitleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TitleState* s = StateOf(window);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (s) {
            if (!s->frame) s->frame.reset(new swCBitmap(dc, kWidth, kHeight));
            HDC memory = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(memory, s->frame->Handle());
            DrawFrame(memory, *s, static_cast<int>(GetTickCount() - s->start));
            BitBlt(dc, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
            SelectObject(memory, old);
            DeleteDC(memory);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_TIMER:
        if (wParam == kAnimationTimer) InvalidateRect(window, nullptr, FALSE);
        // The title lasts as long as its music.
        if (wParam == kTitleMusicTimer && s && s->musicPlaying && !s->musicPlaying()) End(window);
        return 0;
    case WM_LBUTTONDOWN:
        End(window);
        return 0;
    case WM_CLOSE:
        return 0;  // the owner ends it
    case WM_DESTROY:
        KillTimer(window, kAnimationTimer);
        KillTimer(window, kTitleMusicTimer);
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete s;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

QMRCTitleFrame TitleFrameAt(int ms) {
    QMRCTitleFrame f = {0, 480, 5, kShadeOfDarkness[5], 0};
    if (ms < kStage0) return f;
    if (ms < kStage2Start) {
        f.stage = 1;
        return f;
    }
    const int t = ms - kStage2Start;
    f.stage = 2;
    f.darkness = 5 - std::min(5, t * 6 / 1600);
    f.shade = kShadeOfDarkness[f.darkness];
    f.backgroundTop = std::max(0, 480 - t * 480 / 5000);
    f.logoLevel = t < 3000 ? 0 : std::min(16, (t - 3000) * 16 / 1800);
    return f;
}

void WatchTitleMusic(HWND title, std::function<bool()> musicPlaying) {
    TitleState* s = title ? StateOf(title) : nullptr;
    if (!s || s->ended) return;
    s->musicPlaying = std::move(musicPlaying);
    SetTimer(title, kTitleMusicTimer, 1000, nullptr);
}

HWND CreateTitleScreen(HWND owner, UINT endMessage) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA found;
    if (!GetClassInfoA(instance, kClassName, &found)) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = TitleProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = kClassName;
        RegisterClassA(&windowClass);
    }
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int x = work.left + (work.right - work.left - kWidth) / 2, y = work.top + (work.bottom - work.top - kHeight) / 2;
    HWND window = CreateWindowExA(0, kClassName, "", WS_POPUP, x, y, kWidth, kHeight, owner, nullptr, instance, nullptr);
    if (!window) return nullptr;
    PlayOpeningMovieIfPresent(window);  // before the title, when the game folder has one
    TitleState* s = new TitleState;
    s->endMessage = endMessage;
    s->start = GetTickCount();
    s->background = LoadDataPicture("title_bg.bmp");
    s->message = LoadDataPicture("title_mes.bmp");
    s->logo = LoadDataPicture("title_logo.bmp");
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(s));
    SetTimer(window, kAnimationTimer, kAnimationPeriodMs, nullptr);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(window);
    UpdateWindow(window);
    return window;
}
