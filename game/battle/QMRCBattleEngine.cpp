#include "game/battle/QMRCBattleEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "framework/swRegion.h"

namespace {

const char* const kDefenderClass = "防御側";
const char* const kAttackerClass = "攻撃側";
const char* const kRegionProperty = "MVCR Window Region";

QMRCBattleEngine* g_engine = nullptr;

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

template <int Pane>
LRESULT CALLBACK PaneEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    QMRCBattleEngine* engine = reinterpret_cast<QMRCBattleEngine*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        engine = static_cast<QMRCBattleEngine*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(engine));
    }
    if (!engine) return DefWindowProcA(window, message, wParam, lParam);
    return engine->PaneProc(Pane, window, message, wParam, lParam);
}

}  // namespace

QMRCBattleEngine::QMRCBattleEngine() { random_ = [] { return std::rand(); }; }

QMRCBattleEngine::~QMRCBattleEngine() { Shutdown(); }

bool QMRCBattleEngine::Init(HINSTANCE instance, HWND parent, const std::string& dataFolder) {
    if (ready_) return true;
    parent_ = parent;
    folder_ = dataFolder;
    frame_ = lastDrawn_ = -1;
    t0_ = -1;
    sound_.Init(parent);  // silence is no failure
    InitializeCriticalSection(&lock_);
    lockMade_ = true;
    font_ = CreateFontA(18, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, OUT_TT_PRECIS, 0, 0, FIXED_PITCH | FF_MODERN,
                        "ＭＳ ゴシック");
    if (!font_) {
        error_ = "戦闘アニメの文字を作れません";
        Shutdown();
        return false;
    }
    std::srand(GetTickCount());
    if (!CreatePanes(instance) || !LoadMasks() || !CreateBuffer(buffers_[0], kPaneWidth) ||
        !CreateBuffer(buffers_[1], kPaneWidth) || !CreateBuffer(joined_, kJoinedWidth)) {
        Shutdown();
        return false;
    }
    frameEvent_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    idle_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    drawn_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    running_ = true;
    thread_ = frameEvent_ && idle_ && drawn_ ? CreateThread(nullptr, 0, ThreadEntry, this, 0, nullptr) : nullptr;
    if (!thread_) {
        running_ = false;
        error_ = "戦闘アニメの描画スレッドを起動できません";
        Shutdown();
        return false;
    }
    Stop();
    ready_ = true;
    return true;
}

void QMRCBattleEngine::Shutdown() {
    if (lockMade_) Stop();
    ready_ = false;
    for (HWND& pane : panes_) {
        if (pane && IsWindow(pane)) DestroyWindow(pane);
        pane = nullptr;
    }
    if (thread_) {
        running_ = false;
        SetEvent(frameEvent_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    for (HANDLE* h : {&frameEvent_, &idle_, &drawn_})
        if (*h) {
            CloseHandle(*h);
            *h = nullptr;
        }
    sound_.Shutdown();
    FreeBuffer(buffers_[0]);
    FreeBuffer(buffers_[1]);
    FreeBuffer(joined_);
    masks_[0].clear();
    masks_[1].clear();
    if (font_) DeleteObject(font_);
    font_ = nullptr;
    if (lockMade_) DeleteCriticalSection(&lock_);
    lockMade_ = false;
}

bool QMRCBattleEngine::CreatePanes(HINSTANCE instance) {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
    wc.lpfnWndProc = PaneEntry<1>;
    wc.lpszClassName = kDefenderClass;
    RegisterClassA(&wc);  // already registered by an earlier engine: fine
    wc.lpfnWndProc = PaneEntry<0>;
    wc.lpszClassName = kAttackerClass;
    RegisterClassA(&wc);
    panes_[1] = CreateWindowExA(0, kDefenderClass, kDefenderClass, WS_POPUP, 0, 0, kPaneWidth, kPaneHeight, parent_,
                                nullptr, instance, this);
    panes_[0] = panes_[1] ? CreateWindowExA(0, kAttackerClass, kAttackerClass, WS_POPUP, 0, 0, kPaneWidth,
                                            kPaneHeight, panes_[1], nullptr, instance, this)
                          : nullptr;
    if (!panes_[0] || !panes_[1]) {
        error_ = "戦闘アニメの窓を作れません";
        return false;
    }
    return true;
}

bool QMRCBattleEngine::LoadMasks() {
    for (int m = 0; m < 2; ++m) {
        char name[32];
        std::snprintf(name, sizeof name, "bg_mask%d.dat", m + 1);
        std::vector<uint8_t> bytes;
        if (!ReadFileBytes(folder_ + name, bytes)) {
            error_ = folder_ + name + " がありません";
            return false;
        }
        masks_[m] = ParsePaneRects(bytes.data(), bytes.size());
    }
    return true;
}

bool QMRCBattleEngine::CreateBuffer(Buffer& buffer, int width) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = kPaneHeight;  // bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 16;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    void* bits = nullptr;
    buffer.bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    buffer.dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (!buffer.bitmap || !buffer.dc || !bits) {
        error_ = "戦闘アニメの画面を作れません";
        FreeBuffer(buffer);
        return false;
    }
    buffer.bits = static_cast<uint16_t*>(bits);
    buffer.width = width;
    buffer.oldBitmap = SelectObject(buffer.dc, buffer.bitmap);
    buffer.oldFont = SelectObject(buffer.dc, font_);
    SetTextColor(buffer.dc, RGB(255, 255, 255));
    SetBkMode(buffer.dc, TRANSPARENT);
    std::fill(buffer.bits, buffer.bits + width * kPaneHeight, 0);
    return true;
}

void QMRCBattleEngine::FreeBuffer(Buffer& buffer) {
    if (buffer.dc) {
        if (buffer.oldBitmap) SelectObject(buffer.dc, buffer.oldBitmap);
        if (buffer.oldFont) SelectObject(buffer.dc, buffer.oldFont);
        DeleteDC(buffer.dc);
    }
    if (buffer.bitmap) DeleteObject(buffer.bitmap);
    buffer = Buffer();
}

// ---- Play and stop ----------------------------------------------------------------------

bool QMRCBattleEngine::Play(const BattleAnimationSideRecord records[2], bool sound, int volume) {
    if (!ready_) {
        if (error_.empty()) error_ = "戦闘アニメが準備できていません";
        return false;
    }
    {
        Lock lock(lock_);
        StopLocked();
        MakeBattlePlan(records, random_, plan_);
        LoadPlayImages();
        soundOn_ = sound;
        volume_ = volume;
        if (sound) LoadPlaySounds();
        RECT desktop;
        GetWindowRect(GetDesktopWindow(), &desktop);
        placement_ = PlaceBattlePanes(plan_, desktop.right - desktop.left, desktop.bottom - desktop.top);
        frame_ = 0;
        lastDrawn_ = -1;
        t0_ = -1;
        endPosted_ = false;
    }
    SetEvent(frameEvent_);
    PostMessageA(panes_[1], BattlePaneMsg::Place, 0, 0);
    return true;
}

void QMRCBattleEngine::Stop() {
    if (!lockMade_) return;
    Lock lock(lock_);
    StopLocked();
}

void QMRCBattleEngine::StopLocked() {
    // The draw thread is woken once to notice the stop; it then blocks until the next play.
    frame_ = -1;
    if (frameEvent_) SetEvent(frameEvent_);
    for (CachedImage& image : images_) image = CachedImage();
    imageCount_ = 0;
    for (Background& b : backgrounds_) b = Background();
    hiddenFrame_ = ClashreelImage();
    category_ = ClashreelImage();
    sound_.ReleaseAll();
    for (BattleSideSlots& s : slots_) s = BattleSideSlots();
}

void QMRCBattleEngine::End() {
    if (!ready_) return;
    if (panes_[0]) PostMessageA(panes_[0], BattlePaneMsg::Hide, 0, 0);
    if (panes_[1]) PostMessageA(panes_[1], BattlePaneMsg::Hide, 0, 0);
}

bool QMRCBattleEngine::IsPlaying() const {
    if (!lockMade_) return false;
    Lock lock(const_cast<CRITICAL_SECTION&>(lock_));
    return frame_ >= 0;
}

BattlePlan QMRCBattleEngine::PlanCopy() const {
    Lock lock(const_cast<CRITICAL_SECTION&>(lock_));
    return plan_;
}

int QMRCBattleEngine::LastDrawnFrame() const {
    Lock lock(const_cast<CRITICAL_SECTION&>(lock_));
    return lastDrawn_;
}

// ---- Pictures and sounds of a play ------------------------------------------------------

int QMRCBattleEngine::LoadSheet(int kind, int key, const std::string& file, int stretchKind) {
    for (int i = 0; i < imageCount_; ++i)
        if (images_[i].kind == kind && images_[i].key == key) return i;
    if (imageCount_ >= kImageSlots) return -1;
    std::vector<uint8_t> bytes;
    std::string why;
    CachedImage& slot = images_[imageCount_];
    if (!ReadFileBytes(folder_ + file, bytes) || !ParseClashreelImage(bytes.data(), bytes.size(), slot.image, why)) {
        slot = CachedImage();
        return -1;
    }
    if (stretchKind >= 0) slot.image = StretchImageCells(slot.image, stretchKind);
    if (plan_.night) {
        const size_t n = static_cast<size_t>(slot.image.width) * slot.image.height;
        for (size_t i = 0; i < n; ++i)
            if (slot.image.pixels[n + i] == 0) slot.image.pixels[i] = DarkenPixel(slot.image.pixels[i]);
    }
    slot.kind = kind;
    slot.key = key;
    return imageCount_++;
}

int QMRCBattleEngine::LoadBackground(int number) {
    for (int i = 0; i < kBackgroundSlots; ++i)
        if (backgrounds_[i].number == number) return i;
    const char* file = BackgroundFile(number);
    if (!file) return -1;
    for (int i = 0; i < kBackgroundSlots; ++i) {
        if (backgrounds_[i].number != -1) continue;
        if (!LoadBitmapPicture(file, backgrounds_[i].picture)) return -1;
        backgrounds_[i].number = number;
        return i;
    }
    return -1;
}

bool QMRCBattleEngine::LoadBitmapPicture(const std::string& file, ClashreelImage& out, bool darkenAtNight) {
    out = ClashreelImage();
    HBITMAP bitmap = static_cast<HBITMAP>(
        ::LoadImageA(nullptr, (folder_ + file).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap) return false;
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    const int width = info.bmWidth, height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    bool ok = width > 0 && height > 0 && width <= ClashreelLimits::kMaxImageSide &&
              height <= ClashreelLimits::kMaxImageSide;
    if (ok) {
        BITMAPINFO want = {};
        want.bmiHeader.biSize = sizeof want.bmiHeader;
        want.bmiHeader.biWidth = width;
        want.bmiHeader.biHeight = -height;  // top-down rows
        want.bmiHeader.biPlanes = 1;
        want.bmiHeader.biBitCount = 16;
        want.bmiHeader.biCompression = BI_RGB;
        out.width = width;
        out.height = height;
        out.pixels.assign(static_cast<size_t>(width) * height * 2, 0);  // mask plane 0: opaque
        HDC screen = GetDC(nullptr);
        ok = GetDIBits(screen, bitmap, 0, height, out.pixels.data(), &want, DIB_RGB_COLORS) == height;
        ReleaseDC(nullptr, screen);
    }
    DeleteObject(bitmap);
    if (!ok) {
        out = ClashreelImage();
        return false;
    }
    if (plan_.night && darkenAtNight)
        for (size_t i = 0; i < static_cast<size_t>(out.width) * out.height; ++i) out.pixels[i] = DarkenPixel(out.pixels[i]);
    return true;
}

void QMRCBattleEngine::LoadPlayImages() {
    for (int s = 0; s < 2; ++s) {
        const BattleSideState& st = plan_.side[s];
        BattleSideSlots& slots = slots_[s];
        if (st.sideCode == BattleCodes::kHiddenSide && hiddenFrame_.pixels.empty())
            LoadBitmapPicture("frame2.dat", hiddenFrame_, false);
        int background = st.background;
        const int kind = st.drawingKind;
        if (background == BattleCodes::kSky && (kind == 5 || kind == 38 || kind == 39) && !plan_.joined[s])
            background = BattleCodes::kSkyVariant;
        slots.background[0] = LoadBackground(background);
        int variant = 0;
        if (kind == 5 || kind == 38 || kind == 39) variant = s + 1;
        if (kind == 23) variant = s == 0 ? 2 : 1;
        const bool separateFile = variant != 0 && !st.layoutFlag;
        slots.figure = LoadSheet(1, st.imageNumber + (separateFile ? variant * 10001 : 0),
                                 FigureFileName(st.imageNumber, variant, st.layoutFlag != 0),
                                 st.layoutFlag ? kind : -1);
        if (st.armamentCode != 0) {
            ClashreelSheetRef extra[4];
            int extraBackgrounds[2];
            const int count = ExtraSheetsOfCode(st.armamentCode, plan_.side[1 - s].background, extra, extraBackgrounds);
            for (int k = 0; k < 2; ++k)
                if (extraBackgrounds[k] >= 0) slots.background[k + 1] = LoadBackground(extraBackgrounds[k]);
            if (const char* sheet = WeaponSheetFile(st.armamentCode)) slots.weapon = LoadSheet(2, st.armamentCode, sheet);
            for (int k = 0; k < count; ++k) {
                const char* file = extra[k].kind == 2 ? WeaponSheetFile(extra[k].key) : EffectSheetFile(extra[k].key);
                if (!file) continue;
                slots.extra[k] = LoadSheet(extra[k].kind, extra[k].key, file);
            }
        }
        const char *e0, *e1;
        EffectSheetsOfKind(kind, plan_.side[1 - s].armamentCode, e0, e1);
        if (e0) slots.effect[0] = LoadSheet(3, EffectSheetNumber(e0), e0);
        if (e1) slots.effect[1] = LoadSheet(3, EffectSheetNumber(e1), e1);
    }
    LoadBitmapPicture("category.dat", category_);
}

void QMRCBattleEngine::LoadPlaySounds() {
    for (int s = 0; s < 2; ++s) {
        int numbers[5];
        const BattleSideState& st = plan_.side[s];
        SoundNumbers(st.drawingKind, st.armamentCode, plan_.side[1 - s].armamentCode, plan_.side[1 - s].background,
                     numbers);
        for (int slot = 0; slot < 5; ++slot) {
            if (numbers[slot] < 0) continue;
            std::string why;
            slots_[s].sound[slot] = sound_.LoadWaveBuffers(folder_ + SoundFileName(numbers[slot], s),
                                                           QMRCBattleSound::CopiesOf(slot), why);
            if (slots_[s].sound[slot] < 0) {
                if (!why.empty()) OutputDebugStringA((why + "\r\n").c_str());
                return;  // the later slots of the play stay silent
            }
        }
    }
}

void QMRCBattleEngine::PlaySound(int s, int slot) {
    if (soundOn_) sound_.Play(slots_[s].sound[slot], slot, volume_);
}

// ---- Windows ------------------------------------------------------------------------------

void QMRCBattleEngine::ApplyRegion(int pane) {
    const int wanted = plan_.joined[pane] ? 2 : 1;
    if (regionKind_[pane] == wanted) return;
    std::vector<RECT> rects;
    for (const PaneRect& r : masks_[wanted - 1]) rects.push_back(RECT{r.left, r.top, r.right, r.bottom});
    HRGN total = swRegionFromRects(rects);
    if (!total) return;
    RemovePropA(panes_[pane], kRegionProperty);
    SetWindowRgn(panes_[pane], total, TRUE);  // the window owns the region now
    SetPropA(panes_[pane], kRegionProperty, total);
    regionKind_[pane] = wanted;
}

void QMRCBattleEngine::PlacePanes() {
    for (int pane = 0; pane < 2; ++pane) {
        SetWindowPos(panes_[pane], nullptr, placement_.x[pane], placement_.y[pane], placement_.width[pane],
                     kPaneHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        ApplyRegion(pane);
    }
    // Shown and brought up as ordinary owned windows, the attacker's first: they come above
    // the main window and its other windows without taking a band of their own above every
    // other program.
    for (int pane = 0; pane < 2; ++pane) ShowWindow(panes_[pane], SW_RESTORE);
}

LRESULT QMRCBattleEngine::PaneProc(int pane, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        {
            Lock lock(lock_);
            const Buffer& b = plan_.joined[pane] ? joined_ : buffers_[pane];
            if (b.dc) BitBlt(dc, 0, 0, b.width, kPaneHeight, b.dc, 0, 0, SRCCOPY);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE:
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // A click on either pane ends the play.
        SendMessageA(panes_[0], BattlePaneMsg::Hide, 0, 0);
        SendMessageA(panes_[1], BattlePaneMsg::Hide, 0, 0);
        break;
    case BattlePaneMsg::Destroy:
        DestroyWindow(window);
        return 0;
    case BattlePaneMsg::Place: {
        bool playing;
        {
            Lock lock(lock_);
            playing = frame_ >= 0;
            if (playing) PlacePanes();
        }
        return 0;
    }
    case BattlePaneMsg::Hide: {
        if (parent_ && IsWindow(parent_)) EnableWindow(parent_, TRUE);
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
        if (pane == 1) {
            const bool wasPlaying = IsPlaying();
            Stop();
            // Told once per play, so a late second end cannot close the next battle.
            if (wasPlaying && parent_) PostMessageA(parent_, BattlePaneMsg::Hide, 0, 0);
        }
        return 0;
    }
    case WM_DESTROY:
        RemovePropA(window, kRegionProperty);
        if (panes_[pane] == window) panes_[pane] = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// ---- Draw thread --------------------------------------------------------------------------

DWORD WINAPI QMRCBattleEngine::ThreadEntry(void* self) {
    static_cast<QMRCBattleEngine*>(self)->DrawLoop();
    return 1;
}

void QMRCBattleEngine::DrawLoop() {
    while (running_) {
        WaitForSingleObject(frameEvent_, INFINITE);
        if (!running_) break;
        bool ended = false, idle = false, drew = false;
        {
            Lock lock(lock_);
            if (frame_ >= 0) {
                const long long now = static_cast<long long>(GetTickCount());
                bool first = false;
                if (t0_ == -1) {
                    t0_ = now;
                    first = true;
                    char line[64];
                    std::snprintf(line, sizeof line, "DrawThread:%d\r\n", frame_);
                    OutputDebugStringA(line);
                }
                frame_ = static_cast<int>(static_cast<uint32_t>(now - t0_) * clockScale_ * kFramesPerSecond / 1000);
                if (frame_ != lastDrawn_) {
                    DrawFrame(std::min(frame_, plan_.totalFrames - 1));
                    lastDrawn_ = frame_;
                    drew = true;
                }
                if (first) {
                    PlaySound(0, 0);
                    PlaySound(1, 0);
                }
                if (frame_ >= plan_.totalFrames && !endPosted_) {
                    endPosted_ = true;
                    ended = true;
                }
            } else {
                // No play: wait for the next one (a play signals the event after setting F).
                ResetEvent(frameEvent_);
                idle = true;
            }
        }
        if (drew) {
            for (HWND pane : panes_)
                if (pane) InvalidateRect(pane, nullptr, FALSE);
            SetEvent(drawn_);
        }
        if (ended) {
            // Posted, never sent: the window thread may be waiting for this thread's lock.
            PostMessageA(panes_[0], BattlePaneMsg::Hide, 0, 0);
            PostMessageA(panes_[1], BattlePaneMsg::Hide, 0, 0);
        }
        if (idle)
            SetEvent(idle_);
        else
            Sleep(4);  // a frame lasts 33 ms; no need to spin between them
    }
}

// ---- Drawing --------------------------------------------------------------------------------

void QMRCBattleEngine::DrawCaptions(Buffer& b, int s, int frame) {
    const BattleSideState& st = plan_.side[s];
    const int x0 = plan_.joined[s] ? 340 : 150;
    GdiFlush();
    // The class icon: row = country, column = class, 16 x 16 each.
    if (!category_.pixels.empty() && st.sideCode >= 0) {
        const int sx = 16 * st.classIcon, sy = 16 * st.sideCode;
        if (sx >= 0 && sx + 16 <= category_.width && sy + 16 <= category_.height)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    b.bits[(kPaneHeight - 1 - (26 + y)) * b.width + x0 - 20 + x] =
                        category_.pixels[static_cast<size_t>(sy + y) * category_.width + sx + x];
    }
    const int weaponLength = static_cast<int>(std::strlen(st.weaponName));
    const int troopLength = static_cast<int>(std::strlen(st.troopName));
    SetTextColor(b.dc, RGB(16, 16, 16));
    for (int d = 1; d <= 2; ++d) {
        TextOutA(b.dc, x0 + d, 256 + d, st.weaponName, weaponLength);
        TextOutA(b.dc, x0 + d, 25 + d, st.troopName, troopLength);
    }
    // Red blinks once the other side's critical hit has landed here.
    COLORREF colour = RGB(255, 255, 255);
    const int moment = plan_.side[1 - s].criticalMoment;
    if (moment >= 1) {
        const int a = (frame - moment) / 2;
        if (a >= 0 && a < 16 && a % 2 == 0) colour = RGB(255, 0, 0);
    }
    SetTextColor(b.dc, colour);
    TextOutA(b.dc, x0, 256, st.weaponName, weaponLength);
    TextOutA(b.dc, x0, 25, st.troopName, troopLength);
    SetTextColor(b.dc, RGB(255, 255, 255));
    GdiFlush();
}

void QMRCBattleEngine::DrawFrame(int frame) {
    if (frame < 0) return;
    BattleDrawContext context;
    context.plan = &plan_;
    context.slots = slots_;
    for (int i = 0; i < kImageSlots; ++i) context.images[i] = i < imageCount_ ? &images_[i].image : nullptr;
    for (int i = 0; i < kBackgroundSlots; ++i) {
        context.backgrounds[i] = backgrounds_[i].number >= 0 ? &backgrounds_[i].picture : nullptr;
        context.backgroundNumbers[i] = backgrounds_[i].number;
    }
    for (int s = 0; s < 2; ++s) {
        Buffer& b = BufferOf(s);
        context.canvas[s].bits = b.bits;
        context.canvas[s].width = b.width;
        context.canvas[s].mirror = s == 0;
    }
    context.sound = [this](int side, int slot) { PlaySound(side, slot); };
    const int scene = BattlePlan::SceneOf(frame);
    for (int s = 0; s < 2; ++s) {
        Buffer& b = BufferOf(s);
        if (!b.bits) continue;
        GdiFlush();
        const int entry = plan_.script[s][scene];
        if (entry == SceneStatic) {
            if (!hiddenFrame_.pixels.empty()) {
                CopyBackground(context.canvas[s], hiddenFrame_, -1, frame, false, false, false, s, 0);
            } else {
                std::fill(b.bits, b.bits + b.width * kPaneHeight, 0x1084);
                static const char kUnknown[] = "？？？";
                TextOutA(b.dc, b.width / 2 - 27, 140, kUnknown, sizeof kUnknown - 1);
                GdiFlush();
            }
            continue;
        }
        DrawSideScene(context, s, frame);  // a kind without a renderer keeps its previous picture
        DrawCaptions(b, s, frame);
        if (plan_.side[1 - s].armamentCode == BattleCodes::kScreenEffect && entry == SceneStruck)
            DrawScreenEffect(context, frame - scene * BattlePlan::kSceneFrames, s);
    }
}

// ---- The program's engine ------------------------------------------------------------------

bool BattleAnimationInit(HINSTANCE instance, HWND parent) {
    if (g_engine) return g_engine->IsReady();
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    const size_t slash = folder.find_last_of("\\/");
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    folder += "cr\\";
    QMRCBattleEngine* engine = new QMRCBattleEngine;
    if (!engine->Init(instance, parent, folder)) {
        OutputDebugStringA((engine->Error() + "\r\n").c_str());
        delete engine;
        return false;
    }
    g_engine = engine;
    return true;
}

bool BattleAnimationPlay(const BattleAnimationSideRecord* records, bool sound, int volume) {
    return g_engine && g_engine->Play(records, sound, volume);
}

void BattleAnimationEnd() {
    if (g_engine) g_engine->End();
}

void BattleAnimationShutdown() {
    delete g_engine;
    g_engine = nullptr;
}

QMRCBattleEngine* BattleAnimationEngine() { return g_engine; }
