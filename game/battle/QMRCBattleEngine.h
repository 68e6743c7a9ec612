// The two-sided battle animation: the attacker's and the defender's pane (500 x 300 picture
// windows; one of them 960 wide when it shows a joined view), drawn at 30 frames a second by
// a draw thread of its own into 15-bit off-screen buffers, with the sounds of the play.
//
// One lock guards everything the draw thread, the painting and the play and stop calls
// share. Nothing holding the lock ever waits for another thread's window: the set-up only
// posts to the panes, and the draw thread posts the end of a play after leaving the lock,
// so play and stop can come from the game thread while the window thread paints.
//
// The entry points below work on one engine of the program; tests make their own engines.
#pragma once
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/QMRCBattlePlan.h"
#include "game/battle/QMRCBattleScenes.h"
#include "game/battle/QMRCBattleSound.h"
#include "game/battle/QMRCClashreelFiles.h"

namespace BattlePaneMsg {
const UINT Destroy = WM_USER + 1;
const UINT Restart = WM_USER + 2;
const UINT Hide = WM_USER + 3;  // also the end of a play, posted to the parent window
const UINT Place = WM_USER + 4;  // places, shapes and shows both panes (window thread)
}  // namespace BattlePaneMsg

class QMRCBattleEngine {
public:
    static const int kPaneWidth = 500, kJoinedWidth = 960, kPaneHeight = 300;
    static const int kFramesPerSecond = 30;
    static const int kImageSlots = 14, kBackgroundSlots = 5;

    QMRCBattleEngine();
    ~QMRCBattleEngine();

    // Creates the panes (owned by the calling thread, which must pump messages), buffers,
    // masks and the draw thread. `dataFolder` ends with a backslash. False with `Error()`.
    bool Init(HINSTANCE instance, HWND parent, const std::string& dataFolder);
    // Plans and starts a play; returns false (with `Error()`) when the engine is not ready,
    // after which nothing is shown and the caller must not wait for the end message.
    bool Play(const BattleAnimationSideRecord records[2], bool sound, int volume = 0);
    // Ends the play at once, without telling the parent.
    void Stop();
    // Ends the play as a click would: panes hidden, the parent told.
    void End();
    void Shutdown();

    bool IsReady() const { return ready_; }
    bool IsPlaying() const;
    const std::string& Error() const { return error_; }
    HWND Pane(int n) const { return panes_[n]; }

    // For tests: the plan of the current play, the last drawn frame, and an event the draw
    // thread sets whenever it has found no play running and goes back to waiting.
    BattlePlan PlanCopy() const;
    int LastDrawnFrame() const;
    HANDLE IdleSignal() const { return idle_; }
    // Uses `random` instead of the standard library's generator (seeded plans).
    void SetRandom(std::function<int()> random) { random_ = std::move(random); }
    // Sets how many milliseconds the clock advances per real millisecond (tests: faster). 0
    // holds a play at its first frame, so that a test acting on a playing battle still finds
    // it playing however slowly a loaded machine shows the panes.
    void SetClockScale(int scale) { clockScale_ = scale < 0 ? 0 : scale; }

    LRESULT PaneProc(int pane, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Lock {
        explicit Lock(CRITICAL_SECTION& cs) : cs_(cs) { EnterCriticalSection(&cs_); }
        ~Lock() { LeaveCriticalSection(&cs_); }
        CRITICAL_SECTION& cs_;
    };
    struct Buffer {
        HDC dc = nullptr;
        HBITMAP bitmap = nullptr;
        HGDIOBJ oldBitmap = nullptr, oldFont = nullptr;
        uint16_t* bits = nullptr;
        int width = 0;
    };
    struct CachedImage {
        int kind = 0, key = -1;
        ClashreelImage image;
    };
    struct Background {
        int number = -1;
        ClashreelImage picture;  // 15-bit, opaque
    };

    static DWORD WINAPI ThreadEntry(void* self);
    void DrawLoop();
    bool CreatePanes(HINSTANCE instance);
    bool CreateBuffer(Buffer& buffer, int width);
    void FreeBuffer(Buffer& buffer);
    bool LoadMasks();
    void ApplyRegion(int pane);
    void PlacePanes();
    void StopLocked();

    // Per-play pictures and sounds (under the lock).
    void LoadPlayImages();
    int LoadSheet(int kind, int key, const std::string& file, int stretchKind = -1);
    int LoadBackground(int number);
    // A bitmap of the data folder as a 15-bit picture (darkened at night); false when missing.
    // Backgrounds and the class icons are darkened at night; the hidden side's frame is not.
    bool LoadBitmapPicture(const std::string& file, ClashreelImage& out, bool darkenAtNight = true);
    void LoadPlaySounds();

    // Drawing (under the lock, draw thread).
    void DrawFrame(int frame);
    Buffer& BufferOf(int s) { return plan_.joined[s] ? joined_ : buffers_[s]; }
    void DrawCaptions(Buffer& b, int s, int frame);
    void PlaySound(int s, int slot);

    std::string folder_;
    std::string error_;
    HWND parent_ = nullptr;
    HWND panes_[2] = {};
    bool ready_ = false;
    CRITICAL_SECTION lock_;
    bool lockMade_ = false;
    HANDLE frameEvent_ = nullptr, idle_ = nullptr, drawn_ = nullptr;
    HANDLE thread_ = nullptr;
    std::atomic<bool> running_{false};
    HFONT font_ = nullptr;
    Buffer buffers_[2], joined_;
    std::vector<PaneRect> masks_[2];
    int regionKind_[2] = {0, 0};  // 0 none, 1 normal, 2 joined

    // Play state (under the lock).
    BattlePlan plan_;
    int frame_ = -1, lastDrawn_ = -1;
    long long t0_ = -1;
    bool endPosted_ = false;
    int clockScale_ = 1;
    std::function<int()> random_;
    CachedImage images_[kImageSlots];
    int imageCount_ = 0;
    Background backgrounds_[kBackgroundSlots];
    BattleSideSlots slots_[2];
    BattlePanePlacement placement_ = {};
    ClashreelImage hiddenFrame_, category_;
    QMRCBattleSound sound_;
    bool soundOn_ = false;
    int volume_ = 0;
};

// The program's engine, made when the main window opens its game screen.
bool BattleAnimationInit(HINSTANCE instance, HWND parent);
bool BattleAnimationPlay(const BattleAnimationSideRecord* records, bool sound, int volume);
void BattleAnimationEnd();
void BattleAnimationShutdown();
QMRCBattleEngine* BattleAnimationEngine();  // null before Init or after a failed one
