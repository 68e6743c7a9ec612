// The action history: one growable log of fixed 96-byte records, saved with the game and
// in the history companion file. The records, their storage and their saving live with the
// game data, which holds the log; the rules fill records from the game through the log's
// source (QMRCHistoryWriter).
#pragma once
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "gamedata/HistoryKind.h"
#include "gamedata/QMRCByteStream.h"

#pragma pack(push, 1)
struct HistoryRecord {
    uint8_t kind;            // HistoryKind
    uint8_t unused1;
    uint16_t turn;
    uint16_t flags;          // kinds 14 and 15: 1 for a one-way exchange; kind 11: 2 a hex target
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

struct TroopRecord;

// What the history asks of the game when it records a troop: the turn, the troops, which
// countries still play and what each of them saw.
class QMRCHistorySource {
public:
    virtual ~QMRCHistorySource() = default;
    virtual int GetTurn() const = 0;
    virtual const TroopRecord* GetTroop(int code, int index) const = 0;  // 0-8, 100 + country
    virtual bool TakesPart(int country) const = 0;
    virtual bool IsTroopVisibleTo(int country, int code, int index) const = 0;
    virtual bool IsTroopSeenAt(int country, int code, int index, int column, int row) const = 0;
    virtual int GetWeaponMembers(int weaponId) const = 0;
    virtual int GetWeaponMemberStrength(int weaponId) const = 0;
    // The building on a hex (land type, owner + 1, missiles in store); false when none.
    virtual bool GetHexBuilding(int column, int row, int& landType, int& ownerPlusOne,
                                int& missiles) const = 0;
    virtual bool GetBuilding(int index, int& column, int& row, int& landType, int& ownerPlusOne,
                             int& missiles) const = 0;
    virtual int GetEffectiveLandType(int column, int row) const = 0;
};

class QMRCHistoryLog {
public:
    static const int kRecordSize = 96;
    static const int kGrowth = 1000;

    QMRCHistoryLog() = default;

    // What the rules fill records from (QMRCHistoryWriter); without one they record nothing.
    void SetSource(const QMRCHistorySource* source) { source_ = source; }
    const QMRCHistorySource* Source() const { return source_; }

    // The game thread appends while a window may read: appending, growing, clearing and
    // taking records hold the log's lock, and a reader on another thread reads through Read.
    int Append(const HistoryRecord& record) {
        std::lock_guard<std::mutex> hold(lock_);
        if (count_ == Capacity()) GrowUnlocked();
        records_[count_] = record;
        return ++count_;
    }
    void Grow() {
        std::lock_guard<std::mutex> hold(lock_);
        GrowUnlocked();
    }
    void Clear() {
        std::lock_guard<std::mutex> hold(lock_);
        ClearUnlocked();
    }

    // Takes the records of another log (a freshly loaded one), keeping this log's source.
    void TakeRecords(QMRCHistoryLog& other) {
        std::lock_guard<std::mutex> hold(lock_);
        records_.swap(other.records_);
        std::swap(count_, other.count_);
    }

    // Runs `reader` on the log while no append can move its records.
    template <typename Reader>
    void Read(Reader&& reader) const {
        std::lock_guard<std::mutex> hold(lock_);
        reader(*this);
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
        std::lock_guard<std::mutex> hold(lock_);
        ClearUnlocked();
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
    void GrowUnlocked() { records_.resize(records_.size() + kGrowth, HistoryRecord{}); }
    void ClearUnlocked() {
        records_.clear();
        records_.shrink_to_fit();
        count_ = 0;
    }

    std::vector<HistoryRecord> records_;
    int count_ = 0;
    const QMRCHistorySource* source_ = nullptr;
    mutable std::mutex lock_;
};
