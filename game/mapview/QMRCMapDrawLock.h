// The drawing lock of a map view: the window thread takes it to redraw, scroll and reload
// pictures, the game thread to draw its effects. Re-entrant on one thread, so operations
// nest without asking whether their caller holds it.
#pragma once
#include <windows.h>

class QMRCMapDrawLock {
public:
    QMRCMapDrawLock() { InitializeCriticalSection(&section_); }
    ~QMRCMapDrawLock() { DeleteCriticalSection(&section_); }
    QMRCMapDrawLock(const QMRCMapDrawLock&) = delete;
    QMRCMapDrawLock& operator=(const QMRCMapDrawLock&) = delete;
    void Enter() { EnterCriticalSection(&section_); }
    void Leave() { LeaveCriticalSection(&section_); }
    // False when the other thread holds it (nothing waits).

    class Hold {
    public:
        explicit Hold(QMRCMapDrawLock& lock) : lock_(lock) { lock_.Enter(); }
        ~Hold() { lock_.Leave(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        QMRCMapDrawLock& lock_;
    };

private:
    CRITICAL_SECTION section_;
};
