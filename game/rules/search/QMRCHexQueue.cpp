#include "game/rules/search/QMRCHexQueue.h"

QMRCHexQueue::QMRCHexQueue() : ring_(kInitialEntries, HexQueueEntry{0, 0}) {}

int QMRCHexQueue::Count() const {
    const int n = Capacity();
    return (write_ - read_ + n) % n;
}

void QMRCHexQueue::Push(const HexQueueEntry& entry) {
    // One slot always stays free so that a full ring is not mistaken for an empty one.
    if (Count() == Capacity() - 1) Grow();
    ring_[write_] = entry;
    write_ = (write_ + 1) % Capacity();
}

void QMRCHexQueue::Pop() {
    if (IsEmpty()) return;
    read_ = (read_ + 1) % Capacity();
}

void QMRCHexQueue::Grow() {
    const int pending = Count();
    std::vector<HexQueueEntry> bigger(ring_.size() * 2, HexQueueEntry{0, 0});
    for (int i = 0; i < pending; ++i) bigger[i] = ring_[(read_ + i) % Capacity()];
    ring_.swap(bigger);
    read_ = 0;
    write_ = pending;
}
