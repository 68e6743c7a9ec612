// The action history: one growable log of fixed 96-byte records, saved with the game and
// in the history companion file. The storage part is kept in this header so that the
// saved-game code of the game data can use it without linking the rules engine.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "gamedata/QMRCByteStream.h"

#pragma pack(push, 1)
struct HistoryRecord {
    uint8_t kind;            // HistoryEventKind
    uint8_t unused1;
    uint16_t turn;
    uint16_t flags;          // kinds 14 and 15: 1 for a one-way exchange
    uint8_t column;
    uint8_t row;
    uint8_t side0;
    uint8_t unused9;
    uint16_t weapon0;
    uint8_t side1;           // or a per-kind byte
    uint8_t unused13;
    uint16_t weapon1;        // or a per-kind word (a building: land type, owner + 1)
    int32_t value;
    uint8_t sideMask;
    char name0[34];
    char name1[34];          // or the target hex as "%3d,%3d"
    uint8_t seenBy0;
    uint8_t seenBy1;
    uint8_t unused91;
    int32_t value2;
};
#pragma pack(pop)
static_assert(sizeof(HistoryRecord) == 96, "history record is 96 bytes");

class QMRCHistoryLog {
public:
    static const int kRecordSize = 96;
    static const int kGrowth = 1000;

    QMRCHistoryLog() = default;

    int Append(const HistoryRecord& record) {
        if (count_ == Capacity()) Grow();
        records_[count_] = record;
        return ++count_;
    }
    void Grow() { records_.resize(records_.size() + kGrowth, HistoryRecord{}); }
    void Clear() {
        records_.clear();
        records_.shrink_to_fit();
        count_ = 0;
    }

    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(records_.size()); }
    const HistoryRecord* Get(int i) const {
        return i >= 0 && i < count_ ? &records_[i] : nullptr;
    }

    // int32 96, int32 count, the records.
    void Save(QMRCByteWriter& out) const {
        out.WriteInt32(kRecordSize);
        out.WriteInt32(count_);
        if (count_) out.Write(records_.data(), static_cast<size_t>(count_) * kRecordSize);
    }

    // Replaces the log with a saved block. Records of another size are taken one by one,
    // a shorter record leaving the rest of its slot zero and the bytes past 96 of a longer
    // one skipped. A block whose count the bytes do not hold is refused and the log kept.
    bool Load(QMRCByteReader& in) {
        int32_t size = 0, count = 0;
        size_t start = in.Position();
        if (!in.ReadInt32(size) || !in.ReadInt32(count) || count < 0 ||
            (count > 0 && (size <= 0 || !in.Has(in.Position(), int64_t(size) * count)))) {
            in.Seek(start);
            return false;
        }
        Clear();
        count_ = count;
        records_.assign((count + kGrowth - 1) / kGrowth * kGrowth, HistoryRecord{});
        for (int i = 0; i < count; ++i) {
            int keep = size < kRecordSize ? size : kRecordSize;
            in.Read(&records_[i], keep);
            in.Skip(size - keep);
        }
        return true;
    }

private:
    std::vector<HistoryRecord> records_;
    int count_ = 0;
};
