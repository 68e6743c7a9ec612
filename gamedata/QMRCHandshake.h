// One wait of the game progress thread: an event and the answer it was released with. The
// answer is written by the window thread before the event is set and read by the game
// thread after the wait, so the event orders them; it is atomic all the same.
#pragma once
#include <atomic>

class swCEvent;

struct QMRCHandshake {
    swCEvent* event = nullptr;
    std::atomic<int> answer{0};
    void Release(int value);
};
