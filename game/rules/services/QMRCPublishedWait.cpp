#include <atomic>
#include "game/rules/services/QMRCPublishedWait.h"

#include "framework/swThread.h"
#include "game/rules/turn/QMRCPhaseWaits.h"

bool PublishPostAndWait(QMRCEventSlot& slot, const std::function<bool()>& post,
                        const std::atomic<bool>& stop) {
    swCEvent* event = new swCEvent(false);
    slot.store(event);
    bool answered = post() && WaitAnswered(*event, stop);
    swCEvent* expected = event;
    if (!answered && !slot.compare_exchange_strong(expected, nullptr)) {
        // A window took the event and is setting it; once set, nobody touches it again.
        // (The slot may by now hold another request's event: that one is not ours.)
        WaitForSingleObject(event->handle, INFINITE);
    } else if (answered) {
        // Answered: the window already emptied the slot; clear it only if it still holds ours.
        slot.compare_exchange_strong(expected, nullptr);
    }
    delete event;
    return answered;
}

void SetPublished(QMRCEventSlot& slot) {
    swCEvent* event = slot.exchange(nullptr);
    if (event) SetEvent(event->handle);
}
