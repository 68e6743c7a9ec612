#include "game/rules/turn/QMRCGameRunner.h"

#include "game/rules/turn/QMRCGameThread.h"
#include "game/rules/turn/QMRCGameThreadHost.h"
#include "gamedata/QMRCGameState.h"

QMRCGameRunner::~QMRCGameRunner() { Reset(); }

bool QMRCGameRunner::Start(QMRCGameThreadHost& host) {
    if (thread_) return true;
    host_ = &host;
    thread_ = new QMRCGameThread(host);
    return thread_->Start();
}

bool QMRCGameRunner::RequestStop() {
    if (!thread_) return true;
    thread_->RequestStop();
    host_->PhaseEndWait().Release(0);
    host_->TurnEndWait().Release(0);
    host_->DeployWait().Release(0);
    return IsThreadDone();
}

void QMRCGameRunner::Reset() {
    if (!thread_) return;
    RequestStop();
    thread_->Stop(INFINITE);
    if (thread_->threadHandle) WaitForSingleObject(thread_->threadHandle, INFINITE);
    delete thread_;
    thread_ = nullptr;
}

bool QMRCGameRunner::IsThreadDone() const { return !thread_ || thread_->finished; }
