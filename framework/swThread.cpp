#include "framework/swThread.h"

#include <process.h>

#include "framework/swApplication.h"

swCEvent::swCEvent(bool manualReset)
    : handle(CreateEventA(nullptr, manualReset ? TRUE : FALSE, FALSE, nullptr)) {}

swCEvent::~swCEvent() {
    if (handle) CloseHandle(handle);
}

swCThread::swCThread() : doneEvent(new swCEvent(false)) { InitializeCriticalSection(&handover_); }

swCThread::~swCThread() {
    stopRequested = true;
    if (threadHandle) CloseHandle(threadHandle);
    delete doneEvent;
    DeleteCriticalSection(&handover_);
}

bool swCThread::Start() {
    started = true;
    stopRequested = false;
    finished = false;
    uintptr_t h = _beginthreadex(nullptr, 0, &swCThread::Entry, this, 0, &threadId);
    if (h == 0) {
        // Nothing will run: report it as done so that Stop does not wait forever.
        finished = true;
        SetEvent(doneEvent->handle);
        return false;
    }
    threadHandle = reinterpret_cast<HANDLE>(h);
    return true;
}

bool swCThread::Stop(DWORD milliseconds) {
    if (!started) return true;
    stopRequested = true;
    return WaitForSingleObject(doneEvent->handle, milliseconds) != WAIT_TIMEOUT;
}

void swCThread::Abandon() {
    EnterCriticalSection(&handover_);
    abandoned = true;
    stopRequested = true;
    bool alreadyDone = finished || !started;
    LeaveCriticalSection(&handover_);
    // Nobody else would release an object whose body has already returned.
    if (alreadyDone) {
        if (threadHandle) WaitForSingleObject(threadHandle, INFINITE);
        delete this;
    }
}

unsigned __stdcall swCThread::Entry(void* p) {
    swCThread* self = static_cast<swCThread*>(p);
    SeedRandom();
    self->Run();
    EnterCriticalSection(&self->handover_);
    self->finished = true;
    const bool ownedByThread = self->abandoned;
    LeaveCriticalSection(&self->handover_);
    // Once the done event is set, an owner waiting in Stop may delete this object at
    // once: the event is the last thing touched unless the thread owns the object.
    const HANDLE done = self->doneEvent ? self->doneEvent->handle : nullptr;
    if (ownedByThread) {
        if (done) SetEvent(done);
        delete self;
    } else if (done) {
        SetEvent(done);
    }
    _endthreadex(0);
    return 0;
}
