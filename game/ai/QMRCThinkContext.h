// What one computer turn shares between its runner and its actions: the world, the strategic
// map, the deferred moves, the acting troop's return-base state, the progress counter and
// the counts the computer-versus-computer harness prints.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/ai/maps/QMRCStrategicMap.h"
#include "game/ai/QMRCThinkGoal.h"
#include "game/ai/QMRCThinkRanges.h"
#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/commands/CommandTarget.h"
#include "game/rules/movement/QMRCTerrainBounds.h"

// State bit of a troop whose move the common executor deferred to the end of the turn.
const uint16_t kTroopThinkDeferred = 0x2000;

// A move that could not be reached this turn, replayed after the doctrine rows.
struct QMRCDeferredAction {
    uint16_t country;
    uint16_t troop;
    HexPos to;
    QMRCThinkGoal goal;
    CommandTarget target;
};

struct QMRCThinkStats {
    long moves = 0;
    long attacks = 0;
    long captures = 0;
    long autoSupplySteps = 0;  // the computer's calls of the automatic supply step
    long productions = 0;
    long rangesBuilt = 0;
    long rangesReused = 0;  // handed out again, no command having run since they were built
    double rangeSeconds = 0;  // spent setting movement ranges up (ranges on demand go on as asked)
    // Per action kind: how often it ran, and how often it finished its troop.
    static const int kKinds = 46;
    long kindRuns[kKinds] = {};
    long kindFinished[kKinds] = {};
};

// Adds the time of its scope to a counter of seconds.
class QMRCThinkStopwatch {
public:
    explicit QMRCThinkStopwatch(double& total);
    ~QMRCThinkStopwatch();

private:
    double& total_;
    long long start_;
};

// A computer turn that ends early carries its result code to the turn procedure.
struct QMRCThinkProcActionExp {
    int code;
};

class QMRCThinkContext {
public:
    QMRCThinkContext(QMRCThinkWorld& world, QMRCStrategicMap& map) : world(world), map(map) {}

    QMRCThinkWorld& world;
    QMRCStrategicMap& map;
    std::vector<QMRCDeferredAction> deferred;
    int returnBaseState = 0;
    QMRCThinkStats stats;
    QMRCThinkRangeCache ranges;  // troops' ranges kept while no command has run
    QMRCTerrainBounds terrainBounds;  // steers the searches toward far goals such as capitals
    // The terrain bounds, checked against the terrain once per board (the range cache's
    // version): only a command changes the terrain.
    QMRCTerrainBounds& CheckedTerrainBounds() { return CheckedOnce(terrainBounds, terrainCheckedOn_); }
    // The same for goals near the askers, such as buildings a troop on foot may walk to:
    // many more goals, each asked with a cap (the asker's reach).
    QMRCTerrainBounds nearBounds{kNearGoalsKept};
    QMRCTerrainBounds& CheckedNearBounds() { return CheckedOnce(nearBounds, nearCheckedOn_); }
    static const size_t kNearGoalsKept = 64;

    // Pacing, from the options: the runner sleeps `sleepTime` ms after every `sleepInterval`
    // action runs, or at once while the left button is pressed.
    int sleepInterval = 50;
    int sleepTime = 100;
    static const int kFinishedTroopPause = 50;  // ms after every troop that finished

    // Every pause of the computer player goes through `Pause`, every poll of the left button
    // through `PollLeftButton`. Unset they sleep (in short slices, so that a stop ends the
    // wait) and ask the system; the harness and the tests replace them so as not to wait.
    std::function<void(int milliseconds)> pause;
    std::function<short()> pollLeftButton;
    void Pause(int milliseconds);
    short PollLeftButton();

    const std::atomic<bool>* stop = nullptr;  // the game thread's stop flag
    // Brings the main window to the front (the window services); unset outside a game.
    std::function<void()> bringMainWindowToFront;
    // The developer switch; the consistency report follows each complete turn while it is on.
    bool (*debugSwitch)() = nullptr;
    void BringMainWindowToFront() {
        if (bringMainWindowToFront) bringMainWindowToFront();
    }

    // The progress window, through the main window: opened (or raised), and closed, with a
    // wait for the close when asked. A stop ends every wait.
    void OpenProgressWindow();
    void CloseProgressWindow(bool wait);
    // The progress window's counter: troops done of the side's troops. Every action that gave
    // a command (or marked its troop done) steps it, so it also tells the range cache that the
    // board changed.
    void StartThinkProgress(int side);
    void StepThinkProgress();
    // Posts a percentage; with an event, waits until the window acknowledged it.
    void PostThinkProgress(int percent, bool wait);

    bool Stopping() const { return stop && *stop; }
    const std::atomic<bool>& StopFlag() const;  // never raised without a stop flag

private:
    int progressTotal_ = 0;
    int progressDone_ = 0;
    int progressShown_ = 0;
    long terrainCheckedOn_ = -1;
    long nearCheckedOn_ = -1;
    QMRCTerrainBounds& CheckedOnce(QMRCTerrainBounds& bounds, long& checkedOn) {
        if (checkedOn != ranges.Version()) {
            bounds.Check(world.game);
            checkedOn = ranges.Version();
        }
        return bounds;
    }
};
