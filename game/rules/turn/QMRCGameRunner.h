// Starts and stops the game progress thread for the game state: one thread per game,
// started when play begins and joined when the game is reset.
#pragma once

class QMRCGameThread;
class QMRCGameThreadHost;

class QMRCGameRunner {
public:
    QMRCGameRunner() = default;
    ~QMRCGameRunner();
    QMRCGameRunner(const QMRCGameRunner&) = delete;
    QMRCGameRunner& operator=(const QMRCGameRunner&) = delete;

    // Creates and starts the thread unless one exists; false when the system refused it.
    bool Start(QMRCGameThreadHost& host);
    // The close handshake: asks the thread to stop and answers every user wait with the
    // stopping answer, without waiting. True when the thread has ended (or never ran).
    bool RequestStop();
    // Stops the thread and waits for its end, then deletes it. Safe on the window thread:
    // every wait of the game thread watches the stop flag, so none needs the windows.
    void Reset();

    QMRCGameThread* GetThread() const { return thread_; }
    bool IsThreadDone() const;

private:
    QMRCGameThread* thread_ = nullptr;
    QMRCGameThreadHost* host_ = nullptr;
};
