// A request of the game thread that a window holds while it answers (a dialog over the
// request's record). Ownership: the waiter publishes the box in its slot and a window claims
// it from there, so a claimed box has two owners and whichever lets go second frees it; a
// box nobody claimed (message dropped, stop first) is taken back and freed by the waiter.
#pragma once
#include <atomic>
#include <functional>

#include "framework/swThread.h"

class QMRCRequestBox {
public:
    QMRCRequestBox();
    virtual ~QMRCRequestBox();
    QMRCRequestBox(const QMRCRequestBox&) = delete;
    QMRCRequestBox& operator=(const QMRCRequestBox&) = delete;

    // One owner lets go; the last one frees the box.
    void LetGo();
    // Boxes alive now, in every slot and thread: what the leak tests count.
    static int Live();

    swCEvent answered{false};  // set by the window once it has answered

private:
    std::atomic<int> owners_{2};  // the waiter's and the window's
};

using QMRCBoxSlot = std::atomic<QMRCRequestBox*>;

// The waiter's side: publishes `box` in `slot`, runs `post` and waits for the window's
// answer or `stop`. True when a window answered. The waiter still owns its share after.
bool PublishBoxAndWait(QMRCBoxSlot& slot, QMRCRequestBox& box, const std::function<bool()>& post,
                       const std::atomic<bool>& stop);
// The window's side: takes the published box out of the slot; null when no request waits.
QMRCRequestBox* ClaimBox(QMRCBoxSlot& slot);

// The slot of one kind of request whose record the window reads and fills in.
template <class Record>
class QMRCRequestSlot {
    struct Box : QMRCRequestBox {
        Record record;
    };

public:
    // The window's hold on a claimed request: on leaving scope the request is answered and
    // let go. Empty when no request was waiting (a late message after a stop).
    class Claim {
    public:
        explicit Claim(Box* box) : box_(box) {}
        ~Claim() {
            if (!box_) return;
            SetEvent(box_->answered.handle);
            box_->LetGo();
        }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        explicit operator bool() const { return box_ != nullptr; }
        Record& operator*() const { return box_->record; }
        Record* operator->() const { return &box_->record; }

    private:
        Box* box_;
    };

    // The game thread: the window gets a copy of `record`; true when it answered, and
    // `record` then holds its answer, else it is left as it was.
    bool Ask(Record& record, const std::function<bool()>& post, const std::atomic<bool>& stop) {
        Box* box = new Box;
        box->record = record;
        const bool answered = PublishBoxAndWait(slot_, *box, post, stop);
        if (answered) record = box->record;
        box->LetGo();
        return answered;
    }

    // The window: claims the waiting request, if any.
    Claim Take() { return Claim(static_cast<Box*>(ClaimBox(slot_))); }
    // The window: answers the waiting request, if any, as it stands.
    void Answer() { Take(); }

private:
    QMRCBoxSlot slot_{nullptr};
};

// The record of a request that is answered by being done (an announcement seen).
struct QMRCNoRecord {};
