#include "game/shell/QMRCMainAutoMovePeers.h"

#include "game/panels/QMRCToolWindow.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "gamedata/QMRCGameState.h"

QMRCGameStateThreadHost* QMRCMainAutoMovePeers::RunningGame() {
    return main_.State().gameRunning ? &main_.Starter().Host() : nullptr;
}

void QMRCMainAutoMovePeers::StartMapRoute() { main_.GameWindows().PostMap(MapMsgStartTroopSelection); }

void QMRCMainAutoMovePeers::FinishMapRoute(WPARAM receiverIsTroop, LPARAM receiver) {
    main_.GameWindows().PostMap(MapMsgFinishAutoMove, receiverIsTroop, receiver);
}

void QMRCMainAutoMovePeers::CancelMapRoute() { main_.GameWindows().PostMap(MapMsgCancelAutoMove); }

void QMRCMainAutoMovePeers::EnablePhaseEnds(bool enabled) {
    PostToToolWindow(main_, enabled ? ToolEnableEnds : ToolDisableEnds);
}
