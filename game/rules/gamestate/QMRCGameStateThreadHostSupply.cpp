// The thread host's supply, fill and reinforcement steps and the action history's source.
#include "game/rules/supply/CountryFunds.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/gamestate/QMRCGameStateFill.h"
#include "game/rules/history/QMRCGameStateHistorySource.h"
#include "game/rules/history/QMRCHistoryWriter.h"
#include "game/rules/turn/QMRCGameStateReinforcements.h"
#include "game/rules/gamestate/QMRCGameStateSupply.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/commands/QMRCTroopMove.h"
#include "gamedata/QMRCGameState.h"

void QMRCGameStateThreadHost::CreatePhaseRules() {
    history_.reset(new QMRCGameStateHistorySource(state_, context_));
    state_.loadedGame.history.SetSource(history_.get());
    supply_.reset(new QMRCGameStateSupply(state_, context_, ask_, &turn_));
    fill_.reset(new QMRCGameStateFill(state_, context_, ask_, &turn_));
    reinforcements_.reset(new QMRCGameStateReinforcements(state_, context_, ask_, turn_));
    services_.recordSupply = [this](int country, int troop) {
        QMRCHistoryWriter(state_.loadedGame.history).AddSupply(country, troop, true);
    };
    // Members lost in this turn's statistics: the attacker's kills, the owner's losses with
    // their value (members per troop x price x the tenths of a troop lost / 10).
    services_.addKills = [this](int country, int members) { turn_.stats.AddKills(country, members); };
    services_.addLosses = [this](int country, int weaponId, int members, int carrySize) {
        TroopWeapon weapon;
        if (!services_.GetTroopWeapon(weaponId, weapon)) weapon.membersPerTroop = 0;
        const uint32_t value = static_cast<uint32_t>(weapon.membersPerTroop) *
                               static_cast<uint32_t>(services_.GetWeaponPricePerMember(weaponId)) *
                               static_cast<uint32_t>(carrySize) / 10u;
        turn_.stats.AddLosses(country, members, static_cast<int>(value));
    };
}

QMRCGameStateThreadHost::~QMRCGameStateThreadHost() {
    // The log outlives this host (it belongs to the loaded game); the next host sets its own.
    state_.loadedGame.history.SetSource(nullptr);
}

void QMRCGameStateThreadHost::OnProductionDone(int country, int troopIndex) {
    QMRCHistoryWriter(state_.loadedGame.history).AddProductionDone(country, troopIndex);
}

void QMRCGameStateThreadHost::RunAutoSupply(int country) {
    supply_->RunAutoSupply(country);
    if (state_.sightingMap) QMRCFogOfWar::UpdateSearchAreas(context_, turn_.viewingCountry);
}

void QMRCGameStateThreadHost::FillTroops(int country) {
    fill_->FillTroops(country);
}

void QMRCGameStateThreadHost::PlaceReinforcements(int country) {
    reinforcements_->PlaceReinforcements(country);
}

void QMRCGameStateThreadHost::ConsumeIdleFuel(int side) {
    if (consumeIdleFuel) {
        consumeIdleFuel(side);
        return;
    }
    // Without the command rules no aircraft burns fuel, but every troop must be able to act
    // again next turn.
    QMRCTroopTables& troops = state_.mapContents.troops;
    const int tables = side < QMRCTroopTables::kCountries ? 2 : 1;
    for (int k = 0; k < tables; ++k) {
        const int code = k == 0 ? side : QMRCTroopTables::kMissileSideBase + side;
        for (int i = 0; i < troops.GetUsedCount(code); ++i) {
            TroopRecord* t = troops.GetTroop(code, i);
            if (t && QMRCTroopMove::MayActNextTurn(*t)) t->flags &= static_cast<uint16_t>(~TroopRecord::kActed);
        }
    }
}
