#include <atomic>
#include "game/ai/QMRCThinkPlayer.h"

#include "game/ai/production/QMRCProductPlanner.h"
#include "game/ai/QMRCTargetCountry.h"
#include "game/ai/QMRCThinkProc.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"

QMRCThinkPlayer::QMRCThinkPlayer(QMRCGameStateThreadHost& host, QMRCWindowServices* windows)
    : host_(host), world_(host.State(), host.Context()), map_(world_), context_(world_, map_) {
    world_.turn = &host.Turn();
    world_.windows = windows;
    QMRCGameStateThreadHost* owner = &host;
    context_.bringMainWindowToFront = [owner] { owner->Windows().BringMainWindowToFront(); };
}

int QMRCThinkPlayer::PlayActionPhase(int side, const std::atomic<bool>* stop) {
    world_.commands = &host_.Commands();
    context_.stop = stop;
    QMRCThinkProc turn(context_, side);
    turn.runAutoSupply = &QMRCThinkPlayer::RunAutoSupply;
    turn.supplyOwner = this;
    return turn.Run();
}

void QMRCThinkPlayer::RunAutoSupply(void* owner, int side) {
    QMRCThinkPlayer* self = static_cast<QMRCThinkPlayer*>(owner);
    self->host_.RunAutoSupply(side);
    ++self->context_.stats.autoSupplySteps;
}

void QMRCThinkPlayer::PlanProduction(int country) {
    if (country < 0 || country >= CountryCount) return;
    // The strategic map was updated for this country when its production phase began.
    QMRCProductPlanner planner(world_, country, &map_.Regions());
    context_.stats.productions += planner.Run();
}

void QMRCThinkPlayer::UpdateStrategicMap(int side) {
    if (side >= CountryCount)
        map_.UpdatePermissionMaps(side);
    else
        map_.Update(side);
}

int QMRCThinkPlayer::GetTargetCountry(int country) const {
    if (country < 0 || country >= CountryCount) return -1;
    const int target = world_.state.GetCountry(country).targetCountry;
    return target < CountryCount ? target : -1;
}
