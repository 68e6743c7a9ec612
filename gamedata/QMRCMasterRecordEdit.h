// A weapon or armament record edited in place after its table loaded (tests and tools). The
// game state hands out troop values worked out from the records and looks at the records
// again only after an edit has ended, so every in-place edit goes through one of these.
#pragma once
#include <atomic>
#include <cstdint>

template <class Record>
class QMRCMasterRecordEdit {
public:
    QMRCMasterRecordEdit(Record* record, std::atomic<uint32_t>& edits) : record_(record), edits_(edits) {}
    ~QMRCMasterRecordEdit() { edits_.fetch_add(1, std::memory_order_release); }
    QMRCMasterRecordEdit(const QMRCMasterRecordEdit&) = delete;
    QMRCMasterRecordEdit& operator=(const QMRCMasterRecordEdit&) = delete;

    Record* get() const { return record_; }
    Record* operator->() const { return record_; }
    Record& operator*() const { return *record_; }
    explicit operator bool() const { return record_ != nullptr; }

private:
    Record* record_;  // null for an unknown id
    std::atomic<uint32_t>& edits_;
};
