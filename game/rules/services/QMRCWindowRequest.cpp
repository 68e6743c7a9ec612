#include "game/rules/services/QMRCWindowRequest.h"

#include "game/rules/turn/QMRCPhaseWaits.h"

namespace {
std::atomic<int> liveBoxes{0};
}

QMRCRequestBox::QMRCRequestBox() { ++liveBoxes; }
QMRCRequestBox::~QMRCRequestBox() { --liveBoxes; }

void QMRCRequestBox::LetGo() {
    if (owners_.fetch_sub(1) == 1) delete this;
}

int QMRCRequestBox::Live() { return liveBoxes.load(); }

bool PublishBoxAndWait(QMRCBoxSlot& slot, QMRCRequestBox& box, const std::function<bool()>& post,
                       const std::atomic<bool>& stop) {
    slot.store(&box);
    const bool answered = post() && WaitAnswered(box.answered, stop);
    QMRCRequestBox* unclaimed = &box;
    if (slot.compare_exchange_strong(unclaimed, nullptr)) {
        // No window took it: the window's share was never handed out.
        box.LetGo();
        return false;
    }
    // A window holds it: it lets go of its share once it has answered.
    return answered;
}

QMRCRequestBox* ClaimBox(QMRCBoxSlot& slot) { return slot.exchange(nullptr); }
