// FIFO ring of hexes for the breadth-first searches. A pass may queue a hex several times,
// so the ring grows instead of overwriting a pending entry when it fills up.
#pragma once
#include <cstdint>
#include <vector>

struct HexQueueEntry {
    int32_t column;
    int32_t row;
};

class QMRCHexQueue {
public:
    static const int kInitialEntries = 16384;

    QMRCHexQueue();

    bool IsEmpty() const { return read_ == write_; }
    int Count() const;
    int Capacity() const { return static_cast<int>(ring_.size()); }

    void Push(const HexQueueEntry& entry);
    void Push(int column, int row) { Push(HexQueueEntry{column, row}); }
    // Front of an empty queue is the entry at the read index, as the ring holds it.
    const HexQueueEntry& Front() const { return ring_[read_]; }
    void Pop();

private:
    void Grow();

    std::vector<HexQueueEntry> ring_;
    int read_ = 0;
    int write_ = 0;
};
