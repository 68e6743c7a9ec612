// A large buffer that loading and saving keep from one call to the next, one of each kind in
// the process. Under Wine a freed block of more than about half a megabyte goes back to the system,
// and the pages of a new one cost some ten times the copying of their bytes when first
// touched; a kept buffer's pages are already there. A holder has the kept buffer, contents
// and all, for its lifetime (a second holder of the same kind at the same time, as in a load
// within a load or on another thread, gets a new one) and gives it back when it ends. One
// buffer for the process, not one per thread: the game makes a thread per game, and buffers
// kept per thread added up to the whole address space of a 32-bit program that plays many.
#pragma once
#include <memory>
#include <mutex>
#include <utility>

template <class T, class Kind>
class QMRCReusedBuffer {
public:
    QMRCReusedBuffer() {
        Slot& slot = TheSlot();
        std::lock_guard<std::mutex> lock(slot.mutex);
        if (!slot.lent) {
            slot.lent = true;
            lent_ = true;
            value_ = std::move(slot.kept);
        }
        if (!value_) value_.reset(new T());
    }
    ~QMRCReusedBuffer() {
        if (!lent_) return;
        Slot& slot = TheSlot();
        std::lock_guard<std::mutex> lock(slot.mutex);
        slot.kept = std::move(value_);
        slot.lent = false;
    }
    QMRCReusedBuffer(const QMRCReusedBuffer&) = delete;
    QMRCReusedBuffer& operator=(const QMRCReusedBuffer&) = delete;

    T& operator*() { return *value_; }
    T* operator->() { return value_.get(); }

private:
    struct Slot {
        std::mutex mutex;
        std::unique_ptr<T> kept;
        bool lent = false;
    };
    static Slot& TheSlot() {
        static Slot slot;
        return slot;
    }
    std::unique_ptr<T> value_;
    bool lent_ = false;
};
