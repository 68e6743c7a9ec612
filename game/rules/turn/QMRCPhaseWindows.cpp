#include <atomic>
#include "game/rules/turn/QMRCPhaseWindows.h"

#include "framework/swThread.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCPhaseWaits.h"

namespace {

template <class Request>
bool Ask(QMRCGameWindows& windows, UINT message, Request& request, const std::atomic<bool>& stop) {
    // The window works on its own copy, which must outlive a request left in its queue.
    Request* copy = new Request(request);
    swCEvent* event = new swCEvent(false);
    if (!windows.PostMain(message, reinterpret_cast<WPARAM>(copy), reinterpret_cast<LPARAM>(event))) {
        delete copy;
        delete event;
        return false;
    }
    if (!WaitAnswered(*event, stop)) return false;  // stopping: both stay with the window
    request = *copy;
    delete copy;
    delete event;
    return true;
}

}  // namespace

bool AskFillWindow(QMRCGameWindows& windows, QMRCFillRequest& request, const std::atomic<bool>& stop) {
    return Ask(windows, MainFillWindow, request, stop);
}

bool AskSupplyWindow(QMRCGameWindows& windows, SupplyRequest& request, const std::atomic<bool>& stop) {
    return Ask(windows, MainSupplyWindow, request, stop);
}
