#include "game/rules/gamestate/QMRCGameStateCommandHost.h"

#include <memory>

#include "framework/swThread.h"
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/history/QMRCHistoryWriter.h"
#include "game/rules/commands/CommandTarget.h"
#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/commands/QMRCCommandTargets.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/gamestate/QMRCGameStateSupply.h"
#include "game/rules/victory/QMRCGameStateVictoryHost.h"
#include "game/rules/turn/QMRCUserAsk.h"
#include "game/rules/search/QMRCMissileSearches.h"
#include "game/rules/search/QMRCOpenHexSearches.h"
#include "game/rules/supply/QMRCSupplyLines.h"
#include "game/rules/search/QMRCTargetTroopSearch.h"
#include "game/rules/commands/QMRCTroopRemoval.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "game/rules/victory/QMRCVictory.h"
#include "game/rules/supply/TroopSupplier.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kSearchLayers = 6;

}  // namespace

QMRCGameStateCommandHost::QMRCGameStateCommandHost(QMRCGameState& state, QMRCRulesContext& context,
                                                   QMRCTurnState& turn)
    : state_(state), context_(context), turn_(turn) {}

QMRCGameStateCommandHost::~QMRCGameStateCommandHost() { delete answers_; }

void QMRCGameStateCommandHost::Attach(QMRCCommandState& commands, QMRCCombatValues& values,
                                      QMRCInterception& interception, QMRCCommandSelection& selection,
                                      QMRCCommandTargets& targets) {
    commands_ = &commands;
    values_ = &values;
    selection_ = &selection;
    targets_ = &targets;
    delete answers_;
    answers_ = new QMRCCommandSearchAnswers(context_, interception);
}

// ---- Game ------------------------------------------------------------------------------

const QMRCBoardQueries& QMRCGameStateCommandHost::Board() const { return state_.Board(); }

CountryRecord& QMRCGameStateCommandHost::WritableCountry(int country) { return state_.GetCountry(country & 7); }

uint8_t& QMRCGameStateCommandHost::CivilianAllianceMask() { return state_.CivilianAllianceMask(); }

uint8_t& QMRCGameStateCommandHost::CapitalDefeatMask() { return state_.capitalCountryMask; }

int QMRCGameStateCommandHost::GetOption(CommandOption option) const {
    const QMRCGameOptions& o = state_.options;
    switch (option) {
    case kOptionSelArms: return o.selArms;
    case kOptionFightOfAll: return o.fightOfAll;
    case kOptionShowFight: return o.showFight;
    case kOptionFightOnReal: return o.fightOnReal;
    case kOptionMapOnBombAnim: return o.mapOnBombAnim;
    case kOptionMovingFight: return o.movingFight;
    case kOptionShowSwerve: return o.showSwerve;
    case kOptionPlaySE: return o.playSe;
    case kOptionAskIntercept: return o.askIntercept;
    case kOptionShowBuildDialog: return o.showBuildDialog;
    case kOptionTroopMoveAnim: return o.troopMoveAnim;
    }
    return 0;
}

// ---- Fog of war and searches -------------------------------------------------------------

bool QMRCGameStateCommandHost::IsTroopSeenAt(int country, int code, int index, int column, int row) const {
    if (!state_.sightingMap) return context_.services.IsTroopVisibleTo(country, code, index);
    return QMRCFogOfWar::IsTroopSeenAt(context_, country, code, index, column, row);
}

bool QMRCGameStateCommandHost::IsEcmAreaMarked(int country, int column, int row) const {
    return state_.detectionGrid && state_.detectionGrid->TestBit(country, column, row);
}

int QMRCGameStateCommandHost::GetTorpedoPathCost(int code, int index, int fromColumn, int fromRow, int toColumn,
                                                 int toRow, int range) const {
    return answers_ ? answers_->GetTorpedoPathCost(code, index, fromColumn, fromRow, toColumn, toRow, range) : -1;
}

void QMRCGameStateCommandHost::SearchInterceptors(int country, int targetClass, int altitude, int column, int row,
                                                  const std::vector<uint32_t>& used, std::vector<uint32_t>& out) {
    if (answers_) answers_->SearchInterceptors(country, targetClass, altitude, column, row, used, out);
}

const QMRCDetectionLayers* QMRCGameStateCommandHost::GetDetectionLayers() const {
    return state_.detectionLayers.get();
}

void QMRCGameStateCommandHost::PaintTroopSearchArea(int code, int index) {
    const TroopRecord* troop = state_.mapContents.troops.GetTroop(code, index);
    if (troop && state_.sightingMap)
        QMRCFogOfWar::PaintTroopSearchArea(context_, troop->column, troop->row, code, index);
}

void QMRCGameStateCommandHost::PaintTroopSearchStep(int code, int index, const HexPos& from) {
    const TroopRecord* troop = state_.mapContents.troops.GetTroop(code, index);
    if (troop && state_.sightingMap)
        QMRCFogOfWar::PaintTroopSearchStep(context_, from.column, from.row, troop->column, troop->row, code, index);
}

void QMRCGameStateCommandHost::PaintSearchedHex(int country, int column, int row) {
    if (!state_.sightingMap || country < 0 || country >= CountryCount) return;
    for (int layer = 0; layer < kSearchLayers; ++layer) state_.sightingMap->SetBit(country, column, row, layer);
}

int QMRCGameStateCommandHost::GetRouteCost(int column, int row) const {
    return selection_ ? selection_->GetPathCostTo(column, row) : 0;
}

bool QMRCGameStateCommandHost::IsWaitingForUser() const { return state_.waitingForUser; }

bool QMRCGameStateCommandHost::FindAttackTarget(int country, int index, int column, int row, bool moving) const {
    if (!values_ || !targets_) return false;
    const QMRCCommandTargets& targets = *targets_;
    QMRCTargetTroopSearch search(
        context_, country, index, column, row, moving,
        [&](int, int, int targetCode, int targetIndex, bool whileMoving, const QMRCMoveRange* torpedoReach) {
            return targets.IsValidAttackTarget(country, index, column, row, targetCode, targetIndex, whileMoving,
                                               torpedoReach);
        });
    search.RunWithWeaponRange(values_->GetBestWeaponRange(country, index));
    return !search.troops.empty();
}

bool QMRCGameStateCommandHost::FindMissileTarget(int country, int, int missileWeapon, int column, int row) const {
    QMRCMissileTargetSearch search(context_, country, missileWeapon, column, row, 0);
    search.RunFromLaunchHex();
    return search.GetHitCount() > 0;
}

bool QMRCGameStateCommandHost::FindFireHex(int country, int index, int column, int row) const {
    if (!values_ || !targets_) return false;
    const QMRCCommandTargets& targets = *targets_;
    QMRCFireHexSearch search(context_, [&](int c, int r) { return targets.IsDestroyableBy(country, c, r); });
    search.RunWithDirectRange(column, row, values_->GetBestDirectRange(country, index, false));
    return search.GetHitCount() > 0;
}

bool QMRCGameStateCommandHost::FindOpenGroundHex(int country, int column, int row, int radius) const {
    QMRCOpenLayerMarkSearch search(context_, country, false);
    search.Run(column, row, radius);
    return search.found;
}

bool QMRCGameStateCommandHost::CanMergeTroops(int country, int index, int otherCountry, int otherIndex) const {
    return supply_ && supply_->CanMergeTroops(country, index, otherCountry, otherIndex);
}

bool QMRCGameStateCommandHost::HasAdjacentSupplier(int country, int index) const {
    const TroopRecord* troop = state_.mapContents.troops.GetTroop(country, index);
    return troop && FindAdjacentSupplier(context_.occupancy, context_.troopRules, state_.mapContents,
                                         context_.services, country, index, troop->column, troop->row) >= 0;
}

int QMRCGameStateCommandHost::GetModeSupplyCost(int country, int index, int mode) const {
    return supply_ ? supply_->CalcSupplyCost(country, index, mode) : 0;
}

void QMRCGameStateCommandHost::ListEnemyTroops(int country, int column, int row, int radius,
                                               std::vector<HexPos>& hexes, std::vector<int>& codes,
                                               std::vector<int>& indexes) const {
    if (answers_) answers_->ListEnemyTroops(country, column, row, radius, hexes, codes, indexes);
}

bool QMRCGameStateCommandHost::PassesTransportTest(int country) const {
    QMRCGameStateVictoryHost victory(state_, turn_);
    return victory.CanStillMeetTransportGoal(country);
}

int QMRCGameStateCommandHost::GetActingMovePoints() const {
    return commands_ && commands_->actingUnitSet ? commands_->movePoints : 0;
}

bool QMRCGameStateCommandHost::BuildWaypointRoute(std::vector<HexPos>& route, int column, int row) const {
    return selection_ && selection_->BuildWaypointRoute(route, column, row);
}

bool QMRCGameStateCommandHost::TraceRoute(int code, int index, int column, int row, int movePoints,
                                          std::vector<RouteStep>& route) const {
    return answers_ && answers_->TraceRoute(code, index, column, row, movePoints, route);
}

bool QMRCGameStateCommandHost::TraceMissileFlight(int code, int index, int column, int row, int movePoints,
                                                  std::vector<RouteStep>& route) const {
    return answers_ && answers_->TraceMissileFlight(code, index, column, row, movePoints, route);
}

void QMRCGameStateCommandHost::EndActionAndWait() {
    if (commands_ && commands_->changeFlags) CheckVictory(1);
    if (selection_) selection_->ClearHexMarks(kMarksAfterMissile);
    UpdateSearchAreas();
    if (commands_ && commands_->supplyLinesChanged == 1) UpdateSupplyLines();
    SetRedraw(-1, -1);
    RefreshAfterAction(true, true);
    if (commands_) commands_->actingUnitSet = false;
}

const std::atomic<bool>* QMRCGameStateCommandHost::GameThreadStop() const {
    return ask_ && ask_->OnGameThread() ? &state_.gameThread->stopRequested : nullptr;
}

void QMRCGameStateCommandHost::RefreshAfterAction(bool gauge, bool battleResults) {
    Windows().RefreshAfterAction(gauge, battleResults, GameThreadStop());
}

void QMRCGameStateCommandHost::UpdateSearchAreas() {
    if (!state_.sightingMap) return;  // the layers come with a loaded map
    const int viewer = turn_.viewingCountry >= 0 && turn_.viewingCountry < CountryCount ? turn_.viewingCountry.load() : 0;
    QMRCFogOfWar::UpdateSearchAreas(context_, viewer);
}

void QMRCGameStateCommandHost::UpdateFogOfWar() {
    if (state_.sightingMap) QMRCFogOfWar::UpdateSearchForCurrent(context_);
}

void QMRCGameStateCommandHost::UpdateSupplyLines() {
    if (state_.sightingMap) QMRCSupplyLines::UpdateSupplyLines(context_);
    if (commands_) commands_->supplyLinesChanged = 0;
}

void QMRCGameStateCommandHost::CheckVictory(int withNotices) {
    if (!commands_) return;
    int flags = commands_->changeFlags;
    QMRCGameStateVictoryHost victory(state_, turn_);
    victory.SetActors(commands_->actingCountry, commands_->lastAttacker);
    victory.SetWindows(&Windows());
    victory.SetCommandHost(this);
    std::unique_ptr<QMRCTroopRemoval> removal;
    if (values_) removal.reset(new QMRCTroopRemoval(*values_, *commands_));
    victory.SetTroopRemoval(removal.get());
    ::CheckVictory(victory, turn_, flags, state_.capitalCountryMask, withNotices == 1);
    // Troops destroyed by a defeat raised their own flags meanwhile: keep them.
    commands_->changeFlags = static_cast<uint8_t>(flags | commands_->changeFlags);
    // Troops went away: what the acting country has seen this turn stays seen.
    if ((flags & kChangeTroopsLost) && state_.sightingMap) QMRCFogOfWar::UpdateSearchAfterMove(context_);
}

// ---- Capitals and statistics ---------------------------------------------------------------

bool QMRCGameStateCommandHost::GetCapitalHex(int country, int& column, int& row) const {
    return context_.extras.GetStoredHqHex(country, column, row);
}

int QMRCGameStateCommandHost::GetCityLandType() const { return state_.specialLands.largeCity; }

int QMRCGameStateCommandHost::GetRuinedPillboxLandType() const { return state_.specialLands.wasteland; }

namespace {
int IncomeOf(const QMRCGameState& state, int landType) {
    const LandRecord* land = state.FindLand(landType);
    return land ? land->income : 0;
}
}  // namespace

void QMRCGameStateCommandHost::UpdateStatsBuildingOwner(int formerOwnerPlusOne, int newOwnerPlusOne, int landType,
                                                        bool withIncome) {
    const int income = IncomeOf(state_, landType);
    turn_.stats.MoveBuilding(newOwnerPlusOne, income, formerOwnerPlusOne, income, withIncome);
}

void QMRCGameStateCommandHost::UpdateStatsBuildingIncome(int ownerPlusOne, int landType, bool joins) {
    const int income = IncomeOf(state_, landType);
    turn_.stats.AddBuildingIncome(ownerPlusOne, joins ? income : -income);
}

void QMRCGameStateCommandHost::PaintBuildingSearchArea(int building) {
    if (state_.sightingMap && building >= 0) QMRCFogOfWar::PaintBuildingSearchArea(context_, building);
}

// ---- Action history --------------------------------------------------------------------------

namespace {

HistoryCombatant Combatant(const QMRCGameState& state, const QMRCCombatantPair& pair, int n) {
    const CombatantRecord& side = pair.side[n];
    HistoryCombatant c;
    c.code = side.owner;
    c.index = side.index;
    c.column = side.column;
    c.row = side.row;
    c.machinesBefore = pair.CountUnitsAtStart(n);
    c.machinesAfter = pair.CountUnitsNow(n);
    TroopWeapon weapon;
    c.singleMachine = state.GetTroopWeapon(side.weaponId, weapon) && weapon.membersPerTroop == 1;
    c.strengthBefore = side.startStrength[0];
    c.strengthAfter = side.strength[0];
    return c;
}

}  // namespace

void QMRCGameStateCommandHost::AddBattle(const QMRCCombatantPair& pair, bool oneWay, bool misfire) {
    QMRCHistoryWriter(state_.loadedGame.history)
        .AddBattle(Combatant(state_, pair, 0), Combatant(state_, pair, 1), oneWay, misfire, pair.side[1].known != 0);
}

void QMRCGameStateCommandHost::AddGroundAttack(const QMRCCombatantPair& pair, bool misfire) {
    QMRCHistoryWriter(state_.loadedGame.history)
        .AddGroundAttack(Combatant(state_, pair, 0), pair.side[1].column, pair.side[1].row, misfire);
}

void QMRCGameStateCommandHost::AddMissileHit(const QMRCCombatantPair& pair) {
    QMRCHistoryWriter log(state_.loadedGame.history);
    if (pair.IsSideValid(1))
        log.AddSelfDestruct(Combatant(state_, pair, 0), Combatant(state_, pair, 1));
    else
        log.AddSelfDestructOnHex(Combatant(state_, pair, 0), pair.side[1].column, pair.side[1].row);
}

void QMRCGameStateCommandHost::AddMineHit(int country, int index, int column, int row, bool sea,
                                          int membersBefore, int membersAfter, int strengthBefore,
                                          int strengthAfter) {
    QMRCHistoryWriter log(state_.loadedGame.history);
    if (sea)
        log.AddSeaMineHit(country, index, column, row, membersBefore, membersAfter, strengthBefore, strengthAfter);
    else
        log.AddLandMineHit(country, index, column, row, membersBefore, membersAfter, strengthBefore, strengthAfter);
}

void QMRCGameStateCommandHost::AddTroopEvent(int kind, int country, int index, int value) {
    QMRCHistoryWriter log(state_.loadedGame.history);
    switch (kind) {
    case kHistoryTransform: log.AddTransform(country, index, value); break;
    case kHistoryArmExchange: log.AddArmExchange(country, index, value & 0xFFFF, value >> 16); break;
    case kHistoryMerge: log.AddMerge(country, index, value); break;
    case kHistorySplit: log.AddSplit(country, index, value); break;
    case kHistoryJamming: log.AddJammingStart(country, index); break;
    case kHistoryDisband: log.AddDisband(country, index); break;
    case kHistoryCrash: log.AddCrash(country, index); break;
    case kHistoryFuelOut: log.AddFuelOut(country, index); break;
    case kHistoryRoad: {
        const HexPos road = UnpackHex(value);
        log.AddRoadBuilt(country, index, road.column, road.row);
        break;
    }
    case kHistoryTransportDone: {
        // The acting troop delivers; a troop that arrives by itself is its own carrier.
        const TroopRecord* troop = state_.mapContents.troops.GetTroop(country, index);
        const int carrier = commands_ ? commands_->actingCountry : country;
        const int carrierIndex = commands_ ? commands_->actingIndex : index;
        log.AddTransportDone(carrier, carrierIndex, country, index, value, troop ? troop->column : 0,
                             troop ? troop->row : 0);
        break;
    }
    default: break;
    }
}

void QMRCGameStateCommandHost::AddBuildingEvent(int kind, int country, int index, int after, int before,
                                                int ownerPlusOne, int landType) {
    QMRCHistoryWriter log(state_.loadedGame.history);
    LandTraits land;
    const bool known = state_.GetLandTraits(landType, land);
    switch (kind) {
    case kHistoryBuildingRepair:
        log.AddBuildingRepair(country, index, after, before, known ? land.durability : after, ownerPlusOne, landType);
        break;
    case kHistoryOccupation: log.AddOccupation(country, index, after, before, ownerPlusOne, landType); break;
    case kHistoryPillbox: log.AddPillboxBuilt(country, index); break;
    case kHistoryBridge: log.AddBridgeBuilt(country, index); break;
    case kHistoryDestruction: log.AddBuildingDestroyed(country, index, after, before, ownerPlusOne, landType); break;
    case kHistoryBuildingReinforce:
        log.AddBuildingReinforce(country, index, after, before, known ? land.reinforcedDurability : after,
                                 ownerPlusOne, landType);
        break;
    default: break;
    }
}

void QMRCGameStateCommandHost::AddMissileLaunch(int country, int index, int column, int row, int slot) {
    QMRCHistoryWriter(state_.loadedGame.history).AddMissileLaunch(country, index, column, row, slot);
}

void QMRCGameStateCommandHost::AddMineRemoval(int country, int index, int column, int row, bool confirmed) {
    QMRCHistoryWriter(state_.loadedGame.history).AddMineRemoval(country, index, column, row, confirmed);
}

void QMRCGameStateCommandHost::AddSeaMineSweep(int country, int index, int column, int row, bool confirmed) {
    QMRCHistoryWriter(state_.loadedGame.history).AddSeaMineSweep(country, index, column, row, confirmed);
}

// ---- Windows and the game's progress -------------------------------------------------------------

QMRCWindowServices& QMRCGameStateCommandHost::Windows() { return ask_ ? ask_->Windows() : headless_; }

void QMRCGameStateCommandHost::SetRedraw(int column, int row) {
    if (!state_.redrawGrid) return;
    if (column < 0)
        state_.redrawGrid->SetAll();
    else
        state_.redrawGrid->Set(column, row);
}


bool QMRCGameStateCommandHost::IsSidePlayingOn(int side) const {
    if (side < 0 || side >= CountryCount) return true;  // the civilian side and buildings never drop out
    return state_.GetCountry(side).TakesPart();
}

void QMRCGameStateCommandHost::SignalPhaseEnd(int answer) {
    // Only a user's command releases the waiting thread; the thread itself sees the game end.
    if (state_.waitingForUser) state_.phaseEnd.Release(answer);
}
