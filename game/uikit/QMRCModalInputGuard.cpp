#include "game/uikit/QMRCModalInputGuard.h"

#include "gamedata/QMRCGameState.h"

QMRCModalInputGuard::QMRCModalInputGuard(QMRCGameState& state) : state_(&state) {
    saved_ = state.inputAllowed.exchange(false);
}

QMRCModalInputGuard::QMRCModalInputGuard() : state_(QMRCGameState::Current()) {
    if (state_) saved_ = state_->inputAllowed.exchange(false);
}

QMRCModalInputGuard::~QMRCModalInputGuard() {
    if (state_) state_->inputAllowed = saved_;
}
