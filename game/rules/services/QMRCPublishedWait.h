// A request to a window whose answer comes on an event the request publishes in a slot:
// the window takes the event out of the slot and sets it when it has answered. The waiter
// owns the event on every path and frees it exactly once.
#pragma once
#include <atomic>
#include <functional>

class swCEvent;

using QMRCEventSlot = std::atomic<swCEvent*>;

// Publishes a fresh event in `slot`, runs `post` and waits until a window sets the event or
// `stop` is raised. False when the post failed (nobody will answer) or the wait was stopped.
// A window that took the event out of the slot sets it straight away, so after a stop the
// waiter waits for that set before freeing the event; otherwise it takes the event back.
bool PublishPostAndWait(QMRCEventSlot& slot, const std::function<bool()>& post,
                        const std::atomic<bool>& stop);

// A window's answer (any thread): takes the published event out of the slot and sets it.
// Does nothing when no request is published.
void SetPublished(QMRCEventSlot& slot);
