// The short-lived popups of play, each centred over the main window and run modally on the
// thread that raises it (the game thread or the window thread):
// - the event message (a troop's icon and a line; two country names for a broken pact),
//   closing after 3 seconds or at a click;
// - the building notices (occupation, destruction, repair, reinforcement) whose durability
//   gauge runs from the old value to the new one, one step every 40 ms, then holds for 3 s;
//   a click during the run jumps to the end, a click while holding closes;
// - the game-end notice with the country and the reason, which asks the main window for
//   the fanfare and stays at least 8 seconds and until the fanfare has ended.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"
#include "game/presentation/QMRCEventNoticeLook.h"
#include "game/uikit/QMRCModalInputGuard.h"

class QMRCGameState;

// Dialog templates: the message popup's and the other popups'.
const int kEventMessageTemplate = 149;
const int kEventNoticeTemplate = 101;
// Timers of the popups.
enum { kPopupCloseTimer = 1, kPopupAnimationTimer = 2 };

// The lines the event message of a kind shows: first and second line, and the first line's
// left and right edge. Kinds 13 and 14 take two country names; every other kind a troop.
struct QMRCEventMessageText {
    std::string line1, line2;
    int left = 46, right = 286;
    bool troopIcon = true;
};
QMRCEventMessageText EventMessageText(QMRCGameState& state, int kind, int value1, int value2);

// Common ground: a picture from the bmp folder that is the whole window, placed centred
// over the parent's client area as it is (dragging keeps it in the work area).
class QMRCEventPopupBase : public swCDialog {
public:
    QMRCEventPopupBase(int templateId, swCWindow* parent, int width, int height);
    int OnMessage(swCMessage& message) override;
    bool HasPicture() const { return picture_ != nullptr; }
    bool TimerArmed(int id) const { return id == kPopupCloseTimer ? closeArmed_ : animationArmed_; }
    // What the popup closed itself with (1 timer or click, 0 close request); -1 while open.
    int ClosedWith() const { return closedWith_; }

protected:
    // Loads the cell (0, top)-(width, top + height) of the file; a missing file leaves none.
    void LoadPicture(const char* file, int top);
    void PlaceOverParent();
    HDC PictureDC();  // a memory DC with the picture selected (null without a picture)
    void Arm(int id, UINT milliseconds);
    void Disarm(int id);
    void CloseWith(int value);
    // Message handlers of the subclasses: a timer tick and a click.
    virtual void OnTimerTick(int id) = 0;
    virtual void OnClick() { CloseWith(1); }

    QMRCGameState* state_;
    QMRCModalInputGuard modal_;  // the map behind takes no input, not even the arrow keys
    std::unique_ptr<swCBitmap> picture_;
    int width_, height_;

private:
    bool closeArmed_ = false, animationArmed_ = false;
    int closedWith_ = -1;
};

class QMRCEventMessageDialog : public QMRCEventPopupBase {
public:
    QMRCEventMessageDialog(swCWindow* parent, int kind, int value1, int value2);
    int OnInitDialog() override;

protected:
    void OnTimerTick(int id) override;

private:
    int kind_, value1_, value2_;
};

// The gauge notices.
class QMRCEventNoticePopup : public QMRCEventPopupBase {
public:
    QMRCEventNoticePopup(swCWindow* parent, const QMRCNoticeLook& look);
    int OnInitDialog() override;
    int ShownValue() const { return run_.Shown(); }
    const QMRCNoticeLook& Look() const { return look_; }

protected:
    void OnTimerTick(int id) override;
    void OnClick() override;

private:
    void DrawGauge(int value);
    void StartTimers();
    void StepGauge(bool jump);

    QMRCNoticeLook look_;
    QMRCGaugeRun run_;
    std::unique_ptr<swCBitmap> gaugeStrip_, gaugeTrack_;
};

class QMRCGameEndNotice : public QMRCEventPopupBase {
public:
    // `jinglePlaying` tells whether the fanfare still plays (null: it never does).
    QMRCGameEndNotice(swCWindow* parent, int country, int reason, std::function<bool()> jinglePlaying);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    static const char* ReasonText(int reason);

protected:
    void OnTimerTick(int id) override;

private:
    int country_, reason_;
    std::function<bool()> jinglePlaying_;
};

// Each runs its popup to the end on the calling thread.
void RunEventMessage(swCWindow* parent, int kind, int value1, int value2);
void RunBuildingNotice(swCWindow* parent, int historyKind, int landType, int after, int before, int ownerBefore,
                       int actingCountry);
void RunGameEndNotice(swCWindow* parent, int country, int reason, std::function<bool()> jinglePlaying);
