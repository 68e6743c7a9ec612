#include "game/uikit/QMRCMessageBox.h"

#include "framework/swPrompt.h"
#include "gamedata/QMRCGameState.h"

QMRCInputPause::QMRCInputPause() {
    if (QMRCGameState* state = QMRCGameState::Current()) {
        saved_ = state->inputAllowed;
        state->inputAllowed = false;
    }
}

QMRCInputPause::~QMRCInputPause() {
    if (QMRCGameState* state = QMRCGameState::Current()) state->inputAllowed = saved_;
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    QMRCInputPause pause;
    return swMessageBox(owner, text, caption, style);
}
