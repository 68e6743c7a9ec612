// Worker threads and the events of their hand-shakes.
#pragma once
#include <atomic>
#include <windows.h>

class swCEvent {
public:
    explicit swCEvent(bool manualReset);
    ~swCEvent();
    swCEvent(const swCEvent&) = delete;
    swCEvent& operator=(const swCEvent&) = delete;

    HANDLE handle;
};

// A derived class supplies Run, which polls stopRequested and returns when asked.
class swCThread {
public:
    swCThread();
    virtual ~swCThread();
    swCThread(const swCThread&) = delete;
    swCThread& operator=(const swCThread&) = delete;

    // False when the system refuses the thread; the object then counts as finished.
    bool Start();
    // Asks the body to stop and waits for it (-1: no limit); false on time-out.
    bool Stop(DWORD milliseconds);
    // Hands the object to its own thread, which deletes it when the body returns.
    void Abandon();

    unsigned int threadId = 0;
    swCEvent* doneEvent;
    std::atomic<bool> stopRequested{false};
    HANDLE threadHandle = nullptr;
    std::atomic<bool> abandoned{false};
    bool started = false;
    std::atomic<bool> finished{false};

protected:
    virtual void Run() = 0;

private:
    static unsigned __stdcall Entry(void* self);
    CRITICAL_SECTION handover_;  // orders Abandon against the body's end
};
