#include "game/rules/gamestate/QMRCPlayState.h"

#include "framework/swApplication.h"

QMRCPlayState* QMRCPlayState::Current() {
    return dynamic_cast<QMRCPlayState*>(theApp.document);
}
