#include <atomic>
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"

#include <cstring>

#include "framework/swPrompt.h"
#include "game/rules/supply/CountryFunds.h"
#include "game/rules/services/QMRCComputerPlayer.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/victory/QMRCHqHex.h"
#include "game/rules/supply/QMRCSupplyLines.h"
#include "game/rules/victory/QMRCVictory.h"
#include "gamedata/QMRCGameState.h"

QMRCGameStateThreadHost::QMRCGameStateThreadHost(QMRCGameState& state)
    : state_(state),
      services_(state),
      rulesServices_(state),
      context_(state.mapContents, services_, rulesServices_) {
    SetWindowServices(nullptr);  // the services over the attached handles until the windows set theirs
    // Once the search areas exist, a troop is seen where the fog of war lets it be seen.
    services_.troopVisible = [this](int viewer, int code, int index) {
        if (state_.sightingMap) return QMRCFogOfWar::IsTroopVisibleTo(context_, viewer, code, index);
        // No map loaded yet: a troop is seen by its own side and its allies.
        int owner = code >= QMRCTroopTables::kMissileSideBase ? code - QMRCTroopTables::kMissileSideBase : code;
        return owner == viewer || state_.IsAllied(viewer, owner);
    };
    rulesServices_.targetCountry = [this](int country) {
        return computerPlayer_ ? computerPlayer_->GetTargetCountry(country) : -1;
    };
    turn_.simpleMode = state.IsSimpleMode();
    CreatePhaseRules();
}

int QMRCGameStateThreadHost::RunComputerTurn(int side, const std::atomic<bool>* stop) {
    return computerPlayer_ ? computerPlayer_->PlayActionPhase(side, stop) : ThinkComplete;
}

void QMRCGameStateThreadHost::RunProductionPlanner(int country) {
    if (computerPlayer_) computerPlayer_->PlanProduction(country);
}

void QMRCGameStateThreadHost::UpdateStrategicMap(int side) {
    if (computerPlayer_) computerPlayer_->UpdateStrategicMap(side);
}

CountryRecord& QMRCGameStateThreadHost::WritableCountry(int country) { return state_.GetCountry(country & 7); }

QMRCTroopTables& QMRCGameStateThreadHost::Troops() { return state_.mapContents.troops; }

bool QMRCGameStateThreadHost::IsSettingOn(const char* key) const {
    static const char* const phaseKeys[7] = {"FaseStart",  "FaseMissile", "FaseIncome", "FaseSupply",
                                             "FaseFill",   "FaseAction",  "FaseProduct"};
    for (int phase = 0; phase < 7; ++phase)
        if (std::strcmp(key, phaseKeys[phase]) == 0) return state_.ReadEnvironmentSetting(phase);
    const QMRCGameOptions& o = state_.options;
    if (std::strcmp(key, "AutoSave") == 0) return o.autoSave;
    if (std::strcmp(key, "AutoSaveCountry") == 0) return o.autoSaveCountry;
    if (std::strcmp(key, "PlayChime") == 0) return o.playChime;
    if (std::strcmp(key, "ShowIncome") == 0) return o.showIncome;
    if (std::strcmp(key, "ShowTurnEnd") == 0) return o.showTurnEnd;
    return false;
}

int QMRCGameStateThreadHost::DrawRandom(int lo, int hi) { return state_.Random(lo, hi); }

QMRCHandshake& QMRCGameStateThreadHost::PhaseEndWait() { return state_.phaseEnd; }
QMRCHandshake& QMRCGameStateThreadHost::TurnEndWait() { return state_.turnEnd; }
QMRCHandshake& QMRCGameStateThreadHost::DeployWait() { return state_.campaignDeploy; }
std::atomic<bool>& QMRCGameStateThreadHost::WaitingFlag() { return state_.waitingForUser; }

int QMRCGameStateThreadHost::CountBuildings(int country) {
    return ::CountBuildings(state_.mapContents, country);
}

int QMRCGameStateThreadHost::CalcBuildingIncome(int country) {
    return ::CalcBuildingIncome(state_.mapContents, services_, country, turn_.buildingIncome);
}

int QMRCGameStateThreadHost::CalcTroopValue(int country) {
    int64_t value = ::CalcTroopValue(state_.mapContents, services_, country);
    return value > INT32_MAX ? INT32_MAX : static_cast<int>(value);  // the statistics hold 32 bits
}

void QMRCGameStateThreadHost::PrepareCountryTurn(int country) {
    turn_.currentCountry = country;
    context_.ClearDistanceCache();
    // Interception and ambush marks last until the next turn opens.
    state_.mapContents.planes.ClearCellMarks();
    if (state_.sightingMap) {  // the layers come with a loaded map
        QMRCFogOfWar::RebuildFogOfWar(context_);
        QMRCFogOfWar::UpdateSearchAreas(context_, turn_.viewingCountry);  // interception reads the attack areas
        QMRCSupplyLines::UpdateSupplyLines(context_);
        // What the viewer sees may have changed anywhere (troops seen and unseen, the search
        // areas): the next refresh draws the whole map, not only the hexes commands touched.
        if (state_.redrawGrid) state_.redrawGrid->SetAll();
    }
    // Its HQ may have fallen or moved since its last turn; distances are measured anew.
    if (country >= 0 && country < CountryCount && UpdateCapitalHex(context_, state_.GetCountry(country), country))
        context_.ClearDistanceCache();
}

void QMRCGameStateThreadHost::GetCapitalHex(int country, int& column, int& row) {
    rulesServices_.GetStoredHqHex(country, column, row);
}

bool QMRCGameStateThreadHost::PlaceFinishedTroop(int country, int troopIndex) {
    TroopRecord* troop = state_.GetTroop(country, troopIndex);
    TroopWeapon weapon;
    if (!troop || !services_.GetTroopWeapon(troop->weaponId, weapon)) return false;
    QMRCHexOccupancy& hexes = context_.occupancy;
    if (hexes.HasHexTroop(troop->column, troop->row, weapon.altitude)) return false;
    // It leaves the pending slot it waited in for the stack slot it now holds.
    hexes.ClearHexPendingTroop(troop->column, troop->row, weapon.altitude);
    hexes.SetHexTroop(troop->column, troop->row, weapon.altitude, country + 1, troopIndex);
    return true;
}

void QMRCGameStateThreadHost::CountDownBuildingReloads(int country) {
    // A missile base of the country reloads one step each of its owner's turns.
    for (BuildingRecord& building : state_.mapContents.buildings)
        if (building.owner == country + 1 && building.IsIntact() && building.GetProductId() > 0 &&
            building.directionOrReload > 0)
            --building.directionOrReload;
}

