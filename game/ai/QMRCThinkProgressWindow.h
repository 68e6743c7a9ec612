// The progress window of a computer turn: a small child window at the top of the main
// window with an animation, a progress bar with the percentage, and one button that asks the
// computer player to interrupt its turn (or withdraws the request), or hands a delegated turn
// back to its user. A worker thread animates it ten times a second and watches the left
// mouse button. The main window creates it for request 1143, passes each step of 1145 on
// with PostProgress, and destroys it for 1144.
#pragma once
#include <atomic>
#include <windows.h>

#include "framework/swThread.h"
#include "framework/swWindow.h"

class swCBitmap;
class QMRCGameState;
struct QMRCCommandState;
struct QMRCGameWindows;
struct QMRCTurnState;
class QMRCThinkProgressThread;

// Messages of the progress window.
enum QMRCThinkProgressMessage : UINT {
    ThinkProgressStep = WM_USER + 105,          // wParam percent
    ThinkButtonIdle = WM_USER + 106,
    ThinkButtonPending = WM_USER + 107,
    ThinkButtonWithdrawn = WM_USER + 108,       // pressed in state 1, then state 0
    ThinkButtonRequested = WM_USER + 109,       // pressed in state 0, then state 1
};
// Requests of the thread to the main window.
enum : UINT { MainReleasePause = WM_USER + 156, MainEndDelegation = WM_USER + 162 };

class QMRCThinkProgressWindow : public swCWindow {
public:
    static const int kWidth = 296, kHeight = 88;

    // A child of `parent`; `windows` acknowledges the progress steps, its main window takes
    // the thread's requests; `turn` (null: no turn is ever a delegated one) tells a delegated
    // turn, whose pictures and button differ.
    QMRCThinkProgressWindow(swCWindow* parent, QMRCGameState& state, QMRCGameWindows& windows,
                            const QMRCTurnState* turn);
    ~QMRCThinkProgressWindow() override;

    bool Create() override;
    int OnMessage(swCMessage& message) override;

    void PostProgress(int percent);
    // The running game's command state: a click during an attack is deferred to its end.
    void SetCommandState(QMRCCommandState* commands) { commands_ = commands; }
    QMRCCommandState* CommandState() const { return commands_; }
    void SetActive(bool active) { active_ = active; }
    bool IsActive() const { return active_; }
    int Percent() const { return percent_; }
    // The window's whole current picture (null before it is created), for the tests.
    const swCBitmap* Picture() const { return back_; }

    // Drawing shared by the window and its thread.
    void DrawButton(int state, bool pressed);
    void DrawFrame(int frame);
    // The turn shown is one the user delegated to the computer (see ::IsDelegatedTurn).
    bool IsDelegatedTurn() const;
    QMRCGameState& State() { return state_; }
    QMRCGameWindows& Windows() { return windows_; }

private:
    void DrawProgress();
    void LoadPictures();
    void StopThread();

    QMRCGameState& state_;
    QMRCGameWindows& windows_;
    const QMRCTurnState* turn_;
    swCBitmap* back_ = nullptr;
    swCBitmap* picture_ = nullptr;
    std::atomic<int> percent_{0};
    std::atomic<bool> active_{true};
    int barRow_ = 0;
    QMRCThinkProgressThread* thread_ = nullptr;
    std::atomic<QMRCCommandState*> commands_{nullptr};  // read by the thread
    CRITICAL_SECTION drawing_;  // the window and its thread draw into one back buffer
};

class QMRCThinkProgressThread : public swCThread {
public:
    explicit QMRCThinkProgressThread(QMRCThinkProgressWindow& window) : window_(window) {}

protected:
    void Run() override;

private:
    void HandleClick();
    QMRCThinkProgressWindow& window_;
    int frame_ = 0;
};

// The main window's side of the computer turn's progress requests (open 1143, close 1144,
// step 1145): it keeps the one progress window and answers every step, also when no
// window exists, so that the computer turn never waits for nobody.
class QMRCThinkProgressRequests {
public:
    QMRCThinkProgressRequests(QMRCGameState& state, QMRCGameWindows& windows) : state_(state), windows_(windows) {}
    // True when the message was one of the three requests.
    bool Handle(swCWindow* mainWindow, UINT message, WPARAM wParam);
    QMRCThinkProgressWindow* Window() const;
    // Closes the window (a delegation handed back, the game reset).
    void Close();
    // Handed to every window it opens and to the open one (null: no attack is ever in
    // progress): a click during an attack is deferred to the attack's end.
    void SetCommandState(QMRCCommandState* commands);
    // The running game's turn state (null: no turn is ever a delegated one), handed to every
    // window it opens: it tells a delegated turn by the main window's answer.
    void SetTurnState(const QMRCTurnState* turn) { turn_ = turn; }
    // The button shows an interrupt as asked for (107) or as withdrawn (106); any thread.
    void MarkInterrupt() const { PostToWindow(ThinkButtonPending); }
    void MarkResumed() const { PostToWindow(ThinkButtonIdle); }
    // Clicks count only while the window is active; gives the value it had (true without
    // a window).
    bool SetActive(bool active);

private:
    void PostToWindow(UINT message) const {
        if (window_ && IsWindow(window_)) PostMessageA(window_, message, 0, 0);
    }
    QMRCCommandState* commands_ = nullptr;
    const QMRCTurnState* turn_ = nullptr;
    QMRCGameState& state_;
    QMRCGameWindows& windows_;
    std::atomic<HWND> window_{nullptr};  // the window deletes itself with its handle
};

// Keeps the progress window inactive (its button ignores clicks) while the main window
// asks the player something, and gives it back the state it had.
class QMRCThinkProgressInactive {
public:
    explicit QMRCThinkProgressInactive(QMRCThinkProgressRequests& progress)
        : progress_(progress), was_(progress.SetActive(false)) {}
    ~QMRCThinkProgressInactive() { progress_.SetActive(was_); }
    QMRCThinkProgressInactive(const QMRCThinkProgressInactive&) = delete;
    QMRCThinkProgressInactive& operator=(const QMRCThinkProgressInactive&) = delete;

private:
    QMRCThinkProgressRequests& progress_;
    bool was_;
};
