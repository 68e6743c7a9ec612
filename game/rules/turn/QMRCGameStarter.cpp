#include "game/rules/turn/QMRCGameStarter.h"

#include "game/rules/turn/QMRCGameThread.h"
#include "game/rules/supply/QMRCSupplyLines.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/gamestate/QMRCPlayState.h"

QMRCGameStarter::QMRCGameStarter(QMRCPlayState& state, QMRCGameWindows& windows)
    : state_(state), windows_(windows), host_(new QMRCGameStateThreadHost(state)) {
    ConnectHost();
}

void QMRCGameStarter::ForgetHost() {
    if (state_.Rules().Host() == host_.get()) state_.SetRulesInPlay(nullptr);
}

void QMRCGameStarter::ConnectHost() {
    host_->AttachWindows(&windows_);
    host_->SetWindowServices(windowServices_);
    host_->startLoadedMap = [this] { StartGame(); };  // the thread runs on: no second one
    if (makePlayer_) player_ = makePlayer_(*host_);
    host_->SetComputerPlayer(player_.get());
    state_.SetRulesInPlay(host_.get());
}

void QMRCGameStarter::SetComputerPlayerMaker(ComputerPlayerMaker maker) {
    host_->SetComputerPlayer(nullptr);
    player_.reset();
    makePlayer_ = std::move(maker);
    ConnectHost();
}

void QMRCGameStarter::SetWindowServices(QMRCWindowServices* services) {
    windowServices_ = services;
    host_->SetWindowServices(services);
}

QMRCGameStarter::~QMRCGameStarter() {
    state_.StopGameThread();
    ForgetHost();
}

bool QMRCGameStarter::StartGame() {
    if (state_.turn <= 0) host_->UpdateHqHexes();
    state_.StartGame();
    state_.RebuildTroopLists();
    host_->TakeTurnFromGame();
    // A new game has nobody's turn yet; a loaded one goes on with the saved country.
    if (state_.turn <= 0) host_->Turn().currentCountry = NoCurrentCountry;
    host_->TakeCampaignState();
    QMRCRulesContext& context = host_->Context();
    // A saved game's troops keep no more members, ammunition and fuel than their weapons now give.
    if (state_.turn > 0) context.troopRules.ClampTroopsToWeapons();
    context.ClearDistanceCache();
    QMRCSupplyLines::ForgetWrittenHexes(context);  // the hexes hold what the loaded map brought
    if (state_.turn > 0 && state_.sightingMap) {
        // A resumed game: without searching everybody sees every hex, whatever the file held;
        // with it the saved search map stands, with what each country has seen this turn.
        if (!rules::RuleOn(context, RuleSwitchId::Search)) QMRCFogOfWar::RebuildFogOfWar(context);
        // The attack areas are not saved either: the load made their layers empty, and the
        // first move (interception), the computer player and the map read them at once.
        QMRCFogOfWar::UpdateSearchAreas(context, host_->Turn().viewingCountry);
        QMRCSupplyLines::UpdateSupplyLines(context);
    }
    if (state_.gameThread) return true;
    host_->Commands();  // built here, not first in the thread's missile phase
    QMRCGameThread* thread = new QMRCGameThread(*host_);
    state_.gameThread = thread;
    state_.gameRunning = true;
    if (thread->Start()) return true;
    // The system refused the thread: leave no game marked running, so a retry starts one.
    state_.StopGameThread();
    state_.gameRunning = false;
    return false;
}

bool QMRCGameStarter::StartNewMap() {
    host_->Context().troopRules.RefillAllTroops();
    return StartGame();
}

void QMRCGameStarter::ResetForNewGame() {
    state_.ResetForNewGame();
    host_->SetComputerPlayer(nullptr);
    player_.reset();
    ForgetHost();  // no window reaches the old host through the game state any more
    host_.reset();  // the old host lets go of the action history first
    host_.reset(new QMRCGameStateThreadHost(state_));
    // A fresh turn state for the next game: the counters are the game state's, which
    // outlive the host.
    QMRCTurnState& turn = host_->Turn();
    turn.turn = 0;
    turn.phase = 0;
    turn.currentCountry = NoCurrentCountry;
    ConnectHost();
}
