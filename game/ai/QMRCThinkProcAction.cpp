#include "game/ai/QMRCThinkProcAction.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include <windows.h>

#include "gamedata/HexGeometry.h"
#include "gamedata/WeaponRecord.h"

#include "game/rules/supply/QMRCServeNeighbour.h"
#include "game/rules/commands/QMRCCommandRules.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/commands/QMRCInterception.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCHexListSearches.h"
#include "game/rules/search/QMRCNearestDestinationSearch.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/ai/maps/QMRCRegionMap.h"

namespace {
const int kSurfaceLayer = 4;
const int kCapitalThreatBonus = 200;
const int kBuildingThreatBonus = 100;
const int kNearBuildingThreatBonus = 50;
const int kStandingMask = 0x08;
const int kMovingMask = 0x88;
const int kCounterMask = 0x10;
const int kNoSlot = -1;
const int kGroundLayer = 3;
const int kArmamentAreaEffect = 0x04;
const int kArmamentTorpedo = 5;
const int kTorpedoMoveType = 17;  // passes only over open water, harbours and bridges
}  // namespace

QMRCThinkTask QMRCThinkTask::Read(const TroopRecord& troop) {
    const uint8_t* o = troop.orders;
    auto word = [o](int at) { return static_cast<int>(o[at] | (o[at + 1] << 8)); };
    QMRCThinkTask task;
    task.kind = static_cast<QMRCThinkTaskKind>(o[0]);
    task.column = word(2);
    task.row = word(4);
    task.key = word(6);
    task.value = word(8);
    task.third = word(10);
    return task;
}

void QMRCThinkTask::Write(TroopRecord& troop) const {
    uint8_t* o = troop.orders;
    auto put = [o](int at, int v) {
        o[at] = static_cast<uint8_t>(v & 0xFF);
        o[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    };
    o[0] = static_cast<uint8_t>(kind);
    o[1] = 0;
    put(2, column);
    put(4, row);
    put(6, key);
    put(8, value);
    put(10, third);
}

QMRCThinkProcAction::QMRCThinkProcAction(QMRCThinkContext& context, int country, int troop, int attitude)
    : context_(context), world_(context.world), country_(country), troop_(troop), attitude_(attitude) {
    delegated_ = country < CountryCount && world_.state.IsHumanSide(country) && world_.turn && world_.turn->delegated;
}

const WeaponRecord* QMRCThinkProcAction::Weapon() const {
    const TroopRecord* t = Self();
    return t ? world_.WeaponOf(*t) : nullptr;
}

int QMRCThinkProcAction::MovePoints() const { return world_.game.troopRules.GetMovePoints(country_, troop_); }

bool QMRCThinkProcAction::CanAct() {
    return world_.commands && world_.commands->Availability().CanTroopAct(country_, troop_, false);
}

bool QMRCThinkProcAction::Run() {
    if (CanAct()) {
        if (PlanA())
            Execute();
        else if (PlanB())
            Execute();
    }
    if (country_ < CountryCount && !world_.board.TakesPart(country_)) return true;
    const TroopRecord* t = Self();
    if (!t || !t->IsOnMap()) return true;
    if (t->HasFlag(TroopRecord::kProducing | TroopRecord::kActed | kTroopThinkDeferred)) return true;
    return finished_;
}

void QMRCThinkProcAction::RebuildPlanningRange() {
    // The board changed since the range was built: the filing of troops by hex it used was
    // dropped with the change.
    Planning().hexTroops = context_.ranges.HexTroops(world_.game);
    Planning().Compute();
    Planning().MarkDestinations(false);
}

bool QMRCThinkProcAction::TerrainPutsBeyond(HexPos start, int moveType, HexPos hex, int bound) {
    if (!world_.OnMap(start.column, start.row)) return false;
    // Asked with the bound as the cap: the values need go no farther from the hex.
    const int32_t* onward = context_.CheckedNearBounds().To(world_.game, moveType, hex, bound);
    if (!onward) return false;
    const int32_t least = onward[start.row * world_.Width() + start.column];
    return least == QMRCTerrainBounds::kNoWay || least > bound;
}

// ---- The common executor ------------------------------------------------------------------

QMRCSupplyStop QMRCThinkProcAction::SupplyStopFor(QMRCThinkGoal goal) const {
    if (goal == kGoalMove || goal == kGoalCapture || goal == kGoalStore || goal == kGoalMoveRouteScan)
        return QMRCSupplyStop::None;
    const TroopRecord* troop = Self();
    if (!troop) return QMRCSupplyStop::None;
    if (world_.game.troopRules.GetSupplyStock(country_, troop_) <= 0) return QMRCSupplyStop::WithoutStock;
    if (!world_.state.mapContents.GetHexBuilding(troop->column, troop->row)) return QMRCSupplyStop::AwayFromBuilding;
    return QMRCSupplyStop::None;
}

void QMRCThinkProcAction::MoveAndAct(HexPos to, QMRCThinkGoal goal, const CommandTarget& target) {
    int column = to.column, row = to.row;
    TroopRecord* troop = Self();
    const WeaponRecord* weapon = Weapon();
    if (!troop || !weapon || !world_.commands || !world_.OnMap(column, row) || IsPortBlocked()) return;
    if (rules::MoveCost(world_.game, column, row, weapon->moveType) == 0) return;
    const int points = MovePoints();
    const HexPos given{column, row};

    // Supply stop: a troop with stock away from a building keeps off hexes where it could
    // serve a neighbour, one without stock off hexes where a neighbour could serve it.
    const QMRCSupplyStop supplyStop = SupplyStopFor(goal);

    // Route scan: the farthest hex of the route within reach this turn where the troop may
    // stand.
    if (goal == kGoalCapture || goal == kGoalBoard || goal == kGoalBridge || goal == kGoalAnyMines ||
        goal == kGoalMoveRouteScan) {
        std::vector<HexPos> route;
        const QMRCMoveRange* source = &Planning();
        if (troop->HasFlag(TroopRecord::kStored) && given == HexPos{troop->column, troop->row}) {
            route.push_back(given);  // stored in its building: the building's hex alone
        } else if (!Planning().TraceRoute(column, row, route) || route.empty()) {
            route.clear();
            source = &Fuel();
            Fuel().TraceRoute(column, row, route);
        }
        for (int i = static_cast<int>(route.size()) - 1; i >= 0; --i) {
            const HexPos& h = route[i];
            const int cost = source->GetCost(h.column, h.row);
            if (cost < 0 || cost > points) continue;
            if (supplyStop == QMRCSupplyStop::AwayFromBuilding &&
                rules::CanServeNeighbour(world_.game, h.column, h.row, country_, troop_))
                continue;
            if (supplyStop == QMRCSupplyStop::WithoutStock &&
                rules::HasServingNeighbour(world_.game, h.column, h.row, country_, troop_))
                continue;
            const bool free = !world_.game.occupancy.HasHexTroop(h.column, h.row, weapon->altitude);
            if (free || (goal == kGoalBoard && h == given) || MakeRoomAt(h, weapon->altitude)) {
                column = h.column;
                row = h.row;
                break;
            }
        }
    }

    // Destination this turn.
    int dc = -1, dr = -1;
    const int planningCost = Planning().GetCost(column, row);
    if (planningCost < 0) {
        if (!mayDefer_ && Fuel().GetCost(column, row) >= 0) {
            dc = column, dr = row;
            ClipRouteToMovePoints(Fuel(), points, dc, dr);
        }
    } else if (!mayDefer_ || planningCost > points) {
        // The deferred re-run takes what it can reach: the store command itself still asks
        // whether the troop may be stored when it arrives.
        dc = column, dr = row;
        ClipRouteToMovePoints(Planning(), points, dc, dr);
    } else if (Planning().IsMarked(column, row)) {
        const bool storeHere = goal == kGoalStore && HexPos{column, row} == given;
        if (!storeHere || rules::CanStoreInBuilding(world_.game, country_, troop_, column, row)) {
            dc = column, dr = row;
            ClipRouteToMovePoints(Planning(), points, dc, dr);
        }
    }
    if (dc < 0) {
        if (mayDefer_) {
            context_.deferred.push_back(QMRCDeferredAction{static_cast<uint16_t>(country_), static_cast<uint16_t>(troop_),
                                                           given, goal, target});
            troop->flags |= kTroopThinkDeferred;
        }
        return;
    }

    // The final hex: the nearest marked destination around it.
    QMRCNearestDestinationSearch search(Planning());
    search.allowZone = goal != kGoalMoveSupplyStop;
    search.costLimit = Planning().GetCost(dc, dr) >= 0 ? points : 10000;
    const QMRCStrategicMap& map = context_.map;
    search.hexAllowed = [&map](int c, int r) { return map.IsHexAllowed(c, r); };
    // The search takes no hex with a known mine; a troop clearing the mine under it (or giving
    // any other command where it stands on one) would be sent off the hex and do nothing.
    const HexPos here{troop->column, troop->row};
    const bool commandOnOwnMinedHex = HexPos{dc, dr} == here && given == here &&
                                      !troop->HasFlag(TroopRecord::kNotOnOwnHex) && Planning().HasMapCellFlag(dc, dr) &&
                                      CommandForGoal(goal, dc, dr, true) != kCommandNone;
    if (!commandOnOwnMinedHex) search.Run(dc, dr, std::max(1, 2 * points));
    int fc = dc, fr = dr;
    if (search.resultColumn >= 0) fc = search.resultColumn, fr = search.resultRow;
    const bool atTarget = HexPos{fc, fr} == given;

    CommandKind command = CommandForGoal(goal, fc, fr, atTarget);
    if (weapon->altitude <= 2) {
        const int cost = std::max(0, Planning().GetCost(fc, fr));
        if (!CanReturnToBase(fc, fr, troop->fuel - cost)) return;
    }

    const int oldColumn = troop->column, oldRow = troop->row;
    const int oldSize = world_.GetCarrySize(country_, troop_);
    QMRCGameCommands& commands = *world_.commands;
    commands.Selection().SetMoveSelection(country_, troop_, Planning());
    commands.State().moveStopMode = supplyStop == QMRCSupplyStop::AwayFromBuilding ? MoveStopMode::NotBesideServed
                                    : supplyStop == QMRCSupplyStop::WithoutStock   ? MoveStopMode::NotBesideServer
                                                                                   : MoveStopMode::Anywhere;
    const bool inPlace = fc == troop->column && fr == troop->row && command == kCommandNone &&
                         !troop->HasFlag(TroopRecord::kNotOnOwnHex) &&
                         !commands.Move().NeedsIdleFuel(country_, troop_, fc, fr);
    if (inPlace) {
        context_.ranges.BeforeFinalChange(ranges_);
        world_.game.troopRules.MarkActedAndSpotMines(country_, troop_);
    } else {
        if (EndsWithWalk(command))
            context_.ranges.BeforeFinalChange(ranges_);
        else
            context_.ranges.BeforeBoardChange();
        commands.Move().MoveActingTroopTo(HexPos{fc, fr}, command, target);
        ++context_.stats.moves;
        if (command == kCommandOccupy) ++context_.stats.captures;
    }
    commands.EndComputerAction();
    context_.StepThinkProgress();
    if (command == kCommandBridge || command == kCommandDestroy) context_.map.Regions().Update(country_);
    context_.map.MoveTroopStrength(country_, troop_, oldColumn, oldRow, oldSize, weapon->altitude,
                                   weapon->GetRoleGroup());
}

bool QMRCThinkProcAction::AttackBestTarget() {
    int side, target, column, row, slot;
    if (!ChooseAttackTarget(side, target, column, row, slot)) return false;
    ExecuteAttack(side, target, column, row, slot);
    return true;
}

void QMRCThinkProcAction::MoveToTaskHex(QMRCThinkGoal goal) {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    MoveAndAct(HexPos{task.column, task.row}, goal);
}

bool QMRCThinkProcAction::MakeRoomAt(HexPos hex, int layer) {
    rules::HexTroopRef entry;
    if (!rules::HexTroopInSlot(world_.game, hex.column, hex.row, layer, entry) || entry.code != country_) return false;
    if (entry.index == troop_ || !MakeRoom(entry.index)) return false;
    RebuildPlanningRange();
    return !world_.game.occupancy.HasHexTroop(hex.column, hex.row, layer);
}

bool QMRCThinkProcAction::IsPortBlocked() {
    const TroopRecord* troop = Self();
    const WeaponRecord* weapon = Weapon();
    if (!troop || !weapon || weapon->altitude != kSurfaceLayer || !troop->HasFlag(TroopRecord::kStored) ||
        (weapon->flags & WeaponSweepsSeaMines))
        return false;
    const int width = world_.state.mapContents.planes.Width(), height = world_.state.mapContents.planes.Height();
    for (int side = 0; side < 6; ++side) {
        HexPos n;
        GetHexNeighbor(n, troop->column, troop->row, side, width, height);
        if (n.column < 0 || !Planning().IsMarked(n.column, n.row)) continue;
        const MapCellRecord* cell = world_.state.mapContents.planes.Cell(n.column, n.row);
        if (cell && (cell->mineKind != MapCellRecord::kSeaMine || !(cell->mineKnownBy >> country_ & 1))) return false;
    }
    return true;
}

bool QMRCThinkProcAction::EndsWithWalk(CommandKind command) {
    // A walk (with a capture or an attack at its end) leaves the troop marked acted, or off the
    // map when it is lost; a drop from a carrier may find its hex taken and not happen at all.
    if (command != kCommandNone && command != kCommandOccupy && command != kCommandAttack) return false;
    return !world_.commands->Availability().CanDropFromCarrier(country_, troop_);
}

CommandKind QMRCThinkProcAction::CommandForGoal(QMRCThinkGoal goal, int column, int row, bool atTarget) const {
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return kCommandNone;
    CommandKind command = kCommandNone;
    if (goal == kGoalCapture && (weapon->flags & WeaponCanCapture)) {
        const BuildingRecord* b = world_.state.mapContents.GetHexBuilding(column, row);
        // A ruined building is taken as an intact one is.
        if (b && (b->owner == 0 || world_.board.IsHostile(country_, b->owner - 1))) command = kCommandOccupy;
    } else if (atTarget) {
        if (goal == kGoalStore) {
            if (rules::CanStoreInBuilding(world_.game, country_, troop_, column, row)) command = kCommandStore;
        } else if (goal == kGoalDestroy10) {
            command = kCommandDestroy;
        } else if (goal == kGoalAnyMines) {
            if (weapon->flags & WeaponClearsLandMines)
                command = kCommandClearMines;
            else if (weapon->flags & WeaponSweepsSeaMines)
                command = kCommandSweepMines;
        } else {
            command = CommandOfGoal(goal);  // a command's own goal
        }
    }
    // Where no command applies an engineer with stock builds road along its way; a bridge
    // or capture goal away from its site is a plain move.
    const bool plainAway = !atTarget && (goal == kGoalBridge || goal == kGoalCapture);
    if (command == kCommandNone && !plainAway && (weapon->flags & WeaponEngineer) &&
        world_.game.troopRules.GetEngineerStock(country_, troop_) >= 1)
        command = kCommandRoad;
    return command;
}

void QMRCThinkProcAction::ClipRouteToMovePoints(const QMRCMoveRange& range, int movePoints, int& column,
                                                int& row) const {
    std::vector<HexPos> route;
    if (!range.TraceRoute(column, row, route) || route.empty()) return;
    if (!context_.map.IsHexAllowed(route.front().column, route.front().row)) {
        column = row = -1;
        return;
    }
    HexPos last = route.front();
    for (const HexPos& h : route) {
        if (!context_.map.IsHexAllowed(h.column, h.row) || range.GetCost(h.column, h.row) > movePoints) break;
        last = h;
    }
    column = last.column;
    row = last.row;
}

// ---- Aircraft fuel ----------------------------------------------------------------------------

int QMRCThinkProcAction::ComputeReturnBaseState(QMRCThinkWorld& world, int country, int troop,
                                                QMRCThinkRanges& ranges) {
    const TroopRecord* t = world.Troop(country, troop);
    const WeaponRecord* weapon = t ? world.WeaponOf(*t) : nullptr;
    if (!weapon || weapon->altitude > 2) return 0;
    const QMRCTroopRules& rulesOf = world.game.troopRules;
    const int category = weapon->GetCraftCategory();
    const QMRCMoveRange& fuel = ranges.Fuel();
    for (const BuildingRecord& b : world.state.mapContents.buildings) {
        if (!world.OnMap(b.column, b.row) || fuel.GetCost(b.column, b.row) < 0) continue;
        if (rulesOf.CanSupplyFuel(b, country, category)) return 1;
    }
    // A carrier with stock that can take it aboard as it stands (room beside the troops aboard,
    // or it carries it already; the size rule), else a supplier to refuel it where it lands.
    bool supplier = false;
    for (int i = 0; i < world.TroopCount(country); ++i) {
        if (i == troop) continue;
        const TroopRecord* other = world.Troop(country, i);
        if (!QMRCThinkWorld::IsActive(other) || fuel.GetCost(other->column, other->row) < 0) continue;
        if (rulesOf.GetSupplyStock(country, i) <= 0) continue;
        if (rulesOf.CanLoadTroopDirect(country, troop, country, i)) return 2;
        if (!supplier && rulesOf.CanSupplyTroop(country, i, country, troop, other->column, other->row)) supplier = true;
    }
    return supplier ? 3 : 0;
}

bool QMRCThinkProcAction::CanReturnToBase(int column, int row, int fuelLeft) {
    const int state = context_.returnBaseState;
    if (state == 0) return true;
    if (fuelLeft < 0) return false;
    const TroopRecord* t = Self();
    const WeaponRecord* weapon = Weapon();
    if (!t || !weapon) return false;
    const QMRCTroopRules& rulesOf = world_.game.troopRules;
    const int category = weapon->GetCraftCategory();
    QMRCMoveRange back(world_.game);
    back.InitForTroop(country_, troop_);
    back.startColumn = column;
    back.startRow = row;
    back.movePoints = fuelLeft;
    back.passOnDemand = 1;  // read only here, the board as it is
    back.hexTroops = context_.ranges.HexTroops(world_.game);
    back.Compute();
    ++context_.stats.rangesBuilt;
    // A carrier's way back leaves room for the carrier to move on half a turn.
    const auto carrierWithin = [&](int i) {
        const TroopRecord* other = world_.Troop(country_, i);
        const int c = back.GetCost(other->column, other->row);
        return c >= 0 && fuelLeft >= c + rulesOf.GetMovePoints(country_, i) / 2;
    };
    // The home carrier it took off from decides when it can still take it.
    const int carrier = rulesOf.GetPendingTarget(country_, troop_);
    if (carrier >= 0 && carrier < world_.TroopCount(country_) && carrier != troop_ &&
        QMRCThinkWorld::IsActive(world_.Troop(country_, carrier)) &&
        rulesOf.CanLoadTroopDirect(country_, troop_, country_, carrier) && rulesOf.GetSupplyStock(country_, carrier) > 0)
        return carrierWithin(carrier);
    // So does the home building it left, when it is within the fuel and refuels it.
    const int home = rulesOf.GetPendingTarget2(country_, troop_);
    if (const BuildingRecord* b = home >= 0 ? world_.state.mapContents.GetBuilding(home) : nullptr) {
        const int c = back.GetCost(b->column, b->row);
        if (c >= 0 && c <= fuelLeft && rulesOf.CanSupplyFuel(*b, country_, category)) return true;
    }
    if (state == 1) {
        for (const BuildingRecord& b : world_.state.mapContents.buildings) {
            if (!world_.OnMap(b.column, b.row)) continue;
            const int c = back.GetCost(b.column, b.row);
            if (c >= 0 && c <= fuelLeft && rulesOf.CanSupplyFuel(b, country_, category)) return true;
        }
        return false;
    }
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        if (i == troop_) continue;
        const TroopRecord* other = world_.Troop(country_, i);
        if (!QMRCThinkWorld::IsActive(other) || rulesOf.GetSupplyStock(country_, i) <= 0 || !carrierWithin(i)) continue;
        const bool serves = state == 2 ? rulesOf.CanLoadTroopDirect(country_, troop_, country_, i)
                                       : rulesOf.CanSupplyTroop(country_, i, country_, troop_, other->column, other->row);
        if (serves) return true;
    }
    return false;
}

// ---- Attacks ------------------------------------------------------------------------------------

int QMRCThinkProcAction::ScoreAttack(int side, int troop, int distance, bool moving, int& slot) {
    const QMRCCombatValues& values = world_.commands->Values();
    int kills = 0, counter = 0;
    slot = values.ChooseBestWeapon(country_, troop_, QMRCCombatValues::kNoHex, distance, side, troop,
                                   QMRCCombatValues::kNoHex, QMRCCombatValues::kNoHex, moving ? kMovingMask : kStandingMask,
                                   0, false, &kills, nullptr);
    values.ChooseBestWeapon(side, troop, QMRCCombatValues::kNoHex, distance, country_, troop_, QMRCCombatValues::kNoHex,
                            QMRCCombatValues::kNoHex, kCounterMask, 0, false, &counter, nullptr);
    return slot < 0 ? -10 : kills - counter;
}

int QMRCThinkProcAction::CaptureThreatBonus(int side, int troop) const {
    const TroopRecord* target = world_.Troop(side, troop);
    if (!target) return 0;
    const BuildingRecord* b = world_.state.mapContents.GetHexBuilding(target->column, target->row);
    if (b && (b->owner == 0 || world_.board.IsHostile(side, b->owner - 1))) {
        // A capital is known by its land's kind: the land type numbers the terrain table's rows.
        LandTraits land;
        const bool capital = rules::Land(world_.game, b->landType, land) && land.kind == rules::kLandKindCapital;
        return capital ? kCapitalThreatBonus : kBuildingThreatBonus;
    }
    QMRCEnemyBuildingProbe probe(world_.game, side);
    probe.Run(target->column, target->row, world_.game.troopRules.GetMovePoints(side, troop));
    return probe.found ? kNearBuildingThreatBonus : 0;
}

int QMRCThinkProcAction::GetTargetIsolation(int column, int row) const {
    return world_.game.occupancy.HasAlliedNeighbour(column, row, country_) ? 0 : 1;
}

bool QMRCThinkProcAction::IsFiringHexSafe(int column, int row) {
    if (!world_.board.GetRuleOption(RuleSwitchId::Interception) || !world_.commands) return true;
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    TroopWeapon own;
    if (!self || !weapon || !world_.state.GetTroopWeapon(self->weaponId, own)) return true;
    // The hexes the attacker passes on its way: the route within its move points, or the
    // hex alone for one that leaves a carrier or a building where it stands.
    std::vector<HexPos> route;
    const HexPos firing{column, row};
    if (firing == HexPos{self->column, self->row}) {
        if (!self->HasFlag(TroopRecord::kNotOnOwnHex)) return true;
        route.push_back(firing);
    } else {
        Free().TraceRoute(column, row, route, MovePoints());
    }
    if (route.empty()) return true;
    const int layer = weapon->altitude;
    const int members = self->CountMembers();
    QMRCInterception& interception = world_.commands->Interception();
    for (int side = 0; side < CountryCount; ++side) {
        if (side == country_ || !world_.board.TakesPart(side) || !world_.board.IsHostile(country_, side)) continue;
        for (int t = 0; t < world_.TroopCount(side); ++t) {
            const TroopRecord* enemy = world_.Troop(side, t);
            if (!QMRCThinkWorld::IsActive(enemy) || enemy->HasFlag(TroopRecord::kNotOnOwnHex)) continue;
            if (!world_.IsTroopVisibleTo(country_, side, t)) continue;
            const HexPos at{enemy->column, enemy->row};
            int nearest = INT_MAX, farthest = 0;
            for (const HexPos& h : route) {
                const int d = GetHexDistance(at, h);
                nearest = std::min(nearest, d);
                farthest = std::max(farthest, d);
            }
            nearest = std::max(nearest, 1);
            bool intercepts;
            if (nearest == 1)
                intercepts = interception.CanInterceptAt(side, t, 1, layer, own.targetClass) ||
                             (farthest > 1 && interception.CanInterceptAt(side, t, 2, layer, own.targetClass));
            else
                intercepts = interception.CanInterceptAt(side, t, nearest, layer, own.targetClass);
            if (!intercepts) continue;
            const WeaponRecord* theirs = world_.WeaponOf(*enemy);
            // Ships and submarines are not fought off; nor is an interceptor the attacker
            // does not outnumber. A weaker one is risked half the time.
            if (theirs && (theirs->altitude == 4 || theirs->altitude == 5)) return false;
            if (members <= enemy->CountMembers()) return false;
            return world_.Random(0, 1) == 0;
        }
    }
    return true;
}

bool QMRCThinkProcAction::ChooseAttackTarget(int& outSide, int& outTroop, int& outColumn, int& outRow, int& outSlot) {
    const TroopRecord* self = Self();
    if (!self || !world_.commands) return false;
    const QMRCTroopRules& rulesOf = world_.game.troopRules;
    int best = -10, limit = 2;
    int reachMoving[kTargetClasses], reachStanding[kTargetClasses];
    for (int c = 0; c < kTargetClasses; ++c) {
        reachMoving[c] = rulesOf.GetRangeWhileMoving(country_, troop_, c);
        reachStanding[c] = rulesOf.GetRangeNotWhileMoving(country_, troop_, c);
    }
    const int own = world_.state.mapContents.troops.CountTroops(country_);
    const int points = MovePoints();
    const HexPos here{self->column, self->row};
    // The farthest any target class can be reached from here: a target beyond it is passed
    // over before its sighting and weapon are looked up.
    int farthest = -1;
    for (int c = 0; c < kTargetClasses; ++c) {
        if (reachStanding[c] > 0) farthest = std::max(farthest, reachStanding[c]);
        if (reachMoving[c] > 0) farthest = std::max(farthest, points + reachMoving[c]);
    }
    if (farthest < 0) return false;
    const bool spareFriends = world_.board.GetRuleOption(RuleSwitchId::FriendlyFireDamage) != 0;
    TroopWeapon ownWeapon;
    if (!world_.state.GetTroopWeapon(self->weaponId, ownWeapon)) return false;
    // Whether the chosen slot would also hit a friend: an area weapon's fire falls on the
    // target's neighbours in its layer.
    const auto hitsFriends = [&](int slot, const TroopWeapon& target, HexPos at) {
        if (!spareFriends || slot < 0 || slot >= kArmamentSlots || !(ownWeapon.slots[slot].flags & kArmamentAreaEffect))
            return false;
        return world_.game.occupancy.CountAlliedNeighbours(at.column, at.row, country_, target.altitude) > 0;
    };
    bool found = false;
    // One table of a side: its troops or its missiles (code 100 + country).
    const auto visitTable = [&](int code, int threshold) {
        for (int t = 0; t < world_.TroopCount(code); ++t) {
            const TroopRecord* target = world_.Troop(code, t);
            if (!QMRCThinkWorld::IsActive(target)) continue;
            const HexPos at{target->column, target->row};
            const int d = GetHexDistance(here, at);
            if (d > farthest || !world_.OnMap(target->column, target->row)) continue;
            if (!world_.IsTroopVisibleTo(country_, code, t)) continue;
            if (!context_.map.IsHexAllowedWide(target->column, target->row)) continue;
            TroopWeapon tw;
            if (!world_.state.GetTroopWeapon(target->weaponId, tw)) continue;
            const int c = std::min(std::max(tw.targetClass, 0), kTargetClasses - 1);
            // The capture threat costs a search: asked only of targets within reach.
            const auto captureBonus = [&] { return (tw.flags & WeaponCanCapture) ? CaptureThreatBonus(code, t) : 0; };
            if (reachStanding[c] > 0 && d <= reachStanding[c]) {
                const int isolation = GetTargetIsolation(at.column, at.row);
                if (isolation > limit) continue;
                const int bonus = captureBonus();
                int slot;
                const int s = ScoreAttack(code, t, d, false, slot);
                if ((bonus == 0 && s < threshold) || slot == kNoSlot || hitsFriends(slot, tw, at)) continue;
                if (s + bonus > best) {
                    best = s + bonus;
                    outSide = code, outTroop = t, outColumn = here.column, outRow = here.row, outSlot = slot;
                    limit = isolation;
                    found = true;
                }
                continue;
            }
            if (reachMoving[c] > 0 && d <= points + reachMoving[c]) {
                const int isolation = GetTargetIsolation(at.column, at.row);
                if (isolation > limit) continue;
                const int bonus = captureBonus();
                int slot;
                const int s = ScoreAttack(code, t, reachMoving[c], true, slot);
                if ((bonus == 0 && s < threshold) || slot == kNoSlot || hitsFriends(slot, tw, at) || s + bonus <= best)
                    continue;
                int factor = 10;
                QMRCMoveTargetSearch strict(Free());
                strict.SetMinimumRing(reachMoving[c] > 1 ? 2 : 0);
                strict.allowZone = true;
                strict.costLimit = points;
                // The first search keeps off interception zones when interception is played;
                // the second takes any hex, whose safety is then judged on its own.
                strict.safeMode = world_.board.GetRuleOption(RuleSwitchId::Interception) != 0;
                strict.Run(at.column, at.row, reachMoving[c]);
                int fc = strict.resultColumn, fr = strict.resultRow;
                if (fc < 0 && strict.safeMode) {
                    QMRCMoveTargetSearch loose(Free());
                    loose.SetMinimumRing(reachMoving[c] > 1 ? 2 : 0);
                    loose.allowZone = true;
                    loose.costLimit = points;
                    loose.Run(at.column, at.row, reachMoving[c]);
                    fc = loose.resultColumn, fr = loose.resultRow;
                    factor = 1;
                    if (fc < 0 || !IsFiringHexSafe(fc, fr)) continue;
                }
                if (fc < 0) continue;
                if (ownWeapon.slots[slot].kind == kArmamentTorpedo &&
                    !TorpedoReaches(HexPos{fc, fr}, at, ownWeapon.slots[slot].range))
                    continue;
                best = factor * (s + bonus);
                outSide = code, outTroop = t, outColumn = fc, outRow = fr, outSlot = slot;
                limit = isolation;
                found = true;
            }
        }
        return found;
    };
    for (int side = 0; side < SideCount; ++side) {
        if (side == country_) continue;
        if (side < CountryCount) {
            const CountryRecord& r = world_.state.GetCountry(side);
            if (r.player == PlayerNone || world_.board.IsAllied(country_, side)) continue;
            if (delegated_ && !world_.board.IsHostile(country_, side)) continue;
        } else if (world_.board.IsAllied(country_, side)) {
            continue;
        }
        int threshold = 0;
        const int theirs = world_.state.mapContents.troops.CountTroops(side);
        if (theirs >= 1 && theirs <= own - 1) threshold = -(own / theirs);
        // The first table that yields a target gives the answer.
        if (visitTable(side, threshold)) return true;
        if (side < CountryCount && visitTable(QMRCTroopTables::kMissileSideBase + side, threshold)) return true;
    }
    return false;
}

bool QMRCThinkProcAction::TorpedoReaches(HexPos from, HexPos target, int range) {
    QMRCMoveRange run(world_.game);
    {
        QMRCThinkStopwatch watch(context_.stats.rangeSeconds);
        run.InitAtHex(country_, from.column, from.row, kTorpedoMoveType, kSurfaceLayer);
        run.movePoints = range;
        run.targetColumn = target.column;
        run.targetRow = target.row;
        run.Compute();
    }
    ++context_.stats.rangesBuilt;
    return run.GetCost(target.column, target.row) >= 0;
}

QMRCMoveRange& QMRCThinkProcAction::AttackRange(HexPos firing) {
    // The free range reaches firing hexes beyond the permitted area; the planning range keeps
    // the plan's way round them where it reaches the hex at all.
    return Planning().GetCost(firing.column, firing.row) >= 0 ? Planning() : Free();
}

bool QMRCThinkProcAction::ExecuteAttack(int side, int troop, int column, int row, int slot) {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!self || !weapon || !world_.commands) return false;
    if (rules::MoveCost(world_.game, column, row, weapon->moveType) == 0) return false;
    if (AttackGroundPoint(side, troop, column, row, slot)) return false;
    const int oldColumn = self->column, oldRow = self->row;
    const int oldSize = world_.GetCarrySize(country_, troop_);
    QMRCGameCommands& commands = *world_.commands;
    commands.Selection().SetMoveSelection(country_, troop_, AttackRange(HexPos{column, row}));
    if (EndsWithWalk(kCommandAttack))
        context_.ranges.BeforeFinalChange(ranges_);
    else
        context_.ranges.BeforeBoardChange();
    commands.Move().MoveActingTroopTo(HexPos{column, row}, kCommandAttack, CommandTarget::Attack(TroopRef{side, troop}, slot));
    ++context_.stats.attacks;
    commands.EndComputerAction();
    context_.StepThinkProgress();
    context_.map.MoveTroopStrength(country_, troop_, oldColumn, oldRow, oldSize, weapon->altitude,
                                   weapon->GetRoleGroup());
    return false;
}

// ---- Area attacks on a ground point -----------------------------------------------------------

int QMRCThinkProcAction::ScoreGroundPoint(int column, int row, int classMask) const {
    int score = 0;
    for (int direction = 0; direction <= kHexDirections; ++direction) {
        HexPos at;
        GetHexNeighbor(at, column, row, direction, world_.Width(), world_.Height());
        const bool centre = direction == kHexDirections;
        if (!world_.OnMap(at.column, at.row)) continue;
        rules::HexTroopRef ref;
        if (!rules::HexTroopInSlot(world_.game, at.column, at.row, kGroundLayer, ref)) continue;
        if (!world_.IsTroopVisibleTo(country_, ref.code, ref.index)) continue;
        const TroopRecord* troop = world_.Troop(ref.code, ref.index);
        TroopWeapon tw;
        const bool counts = troop && ref.owner != country_ && world_.board.IsHostile(country_, ref.owner) &&
                            world_.state.GetTroopWeapon(troop->weaponId, tw) && tw.targetClass >= 0 &&
                            tw.targetClass < kTargetClasses && (classMask >> tw.targetClass & 1);
        if (counts)
            score += centre ? 2 : 1;
        else if (centre)
            score = 0;  // a troop the fire would spare, or a friend, stands on the point itself
    }
    char text[48];
    std::snprintf(text, sizeof(text), "[%d,%d] pt=%d\n", column, row, score);
    OutputDebugStringA(text);
    return score;
}

HexPos QMRCThinkProcAction::ChooseGroundPoint(int side, int troop, HexPos firing, int slot) {
    const HexPos none{-1, -1};
    if (!world_.board.GetRuleOption(RuleSwitchId::IndirectGroundTarget) || side < 0 || side >= SideCount) return none;
    const TroopRecord* self = Self();
    const TroopRecord* target = world_.Troop(side, troop);
    TroopWeapon own;
    if (!self || !target || slot < 0 || slot >= kArmamentSlots || !world_.state.GetTroopWeapon(self->weaponId, own))
        return none;
    const TroopArmament& armament = own.slots[slot];
    if (!armament.present || !(armament.flags & kArmamentAreaEffect)) return none;
    int classMask = 0;
    for (int c = 0; c < kTargetClasses; ++c)
        if (world_.game.troopRules.GetAttackValue(country_, troop_, slot, c) > 0) classMask |= 1 << c;
    const bool spareFriends = world_.board.GetRuleOption(RuleSwitchId::FriendlyFireDamage) != 0;
    HexPos best = none;
    int bestScore = 0;
    for (int direction = 0; direction <= kHexDirections; ++direction) {
        HexPos point;
        GetHexNeighbor(point, target->column, target->row, direction, world_.Width(), world_.Height());
        if (!world_.OnMap(point.column, point.row)) continue;
        if (!rules::IsHexOpenInLayer3(world_.game, country_, point.column, point.row, false)) continue;
        const int d = GetHexDistance(firing, point);
        if (d < 2 || d > armament.range) continue;
        if (spareFriends && world_.game.occupancy.CountAlliedNeighbours(point.column, point.row, country_, kGroundLayer) > 0)
            continue;
        const int score = ScoreGroundPoint(point.column, point.row, classMask);
        if (score > bestScore) bestScore = score, best = point;
    }
    return best;
}

bool QMRCThinkProcAction::AttackGroundPoint(int side, int troop, int column, int row, int slot) {
    const HexPos best = ChooseGroundPoint(side, troop, HexPos{column, row}, slot);
    const TroopRecord* self = Self();
    if (best.column < 0 || !self || !world_.commands) return false;

    const WeaponRecord* weapon = Weapon();
    const int oldColumn = self->column, oldRow = self->row;
    const int oldSize = world_.GetCarrySize(country_, troop_);
    QMRCGameCommands& commands = *world_.commands;
    commands.Selection().SetMoveSelection(country_, troop_, AttackRange(HexPos{column, row}));
    TroopRef target;
    rules::HexTroopRef ref;
    if (rules::IsHexOpenInLayer3(world_.game, country_, best.column, best.row, true))
        target = TroopRef{kHexTargetCode, best.row * 256 + best.column};
    else if (rules::HexTroopInSlot(world_.game, best.column, best.row, kGroundLayer, ref))
        target = TroopRef{ref.code, ref.index};
    if (target.code != -1) {
        if (EndsWithWalk(kCommandAttack))
            context_.ranges.BeforeFinalChange(ranges_);
        else
            context_.ranges.BeforeBoardChange();
        commands.Move().MoveActingTroopTo(HexPos{column, row}, kCommandAttack, CommandTarget::Attack(target, slot));
        ++context_.stats.attacks;
    }
    commands.EndComputerAction();
    context_.StepThinkProgress();
    if (weapon)
        context_.map.MoveTroopStrength(country_, troop_, oldColumn, oldRow, oldSize, weapon->altitude,
                                       weapon->GetRoleGroup());
    return true;
}

// ---- Tasks and targets --------------------------------------------------------------------------

void QMRCThinkProcAction::ListEnemyCountries(std::vector<int>& list) {
    list.clear();
    for (int c = 0; c < CountryCount; ++c)
        if (c != country_ && world_.board.TakesPart(c) && world_.board.IsHostile(country_, c)) list.push_back(c);
    if (list.empty())
        for (int c = 0; c < CountryCount; ++c)
            if (c != country_ && world_.board.TakesPart(c) && world_.board.HasPact(country_, c)) list.push_back(c);
    const int count = static_cast<int>(list.size());
    for (int d = 0; d < count; ++d) std::swap(list[d], list[world_.Random(0, count - 1)]);
}

bool QMRCThinkProcAction::OtherTroopHasTask(QMRCThinkTaskKind kind, int key) const {
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        if (i == troop_) continue;
        const TroopRecord* t = world_.Troop(country_, i);
        if (!QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        if (task.kind == kind && task.key == key) return true;
    }
    return false;
}

bool QMRCThinkProcAction::IsBuildingTargetAllowed(int buildingPlusOne) const {
    if (buildingPlusOne <= 0) return true;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(buildingPlusOne - 1);
    if (!b) return false;
    const bool strict = delegated_;
    if (b->owner == 0) return !(strict && world_.game.occupancy.IsPactTerritory(country_, b->column, b->row));
    const int owner = b->owner - 1;
    if (world_.board.HasPact(owner, country_)) return !strict;
    return world_.board.IsHostile(owner, country_);
}

// ---- Distant drop targets ------------------------------------------------------------------

namespace {
const int kNearRegionDistance = 20;  // buildings nearer than this in the own region are no goal
const int kNearAirportDistance = 10;
const int kAirportLandKind = 16;
const int kDropRadius = 6;
const int kFarthestDropRing = 20;
}  // namespace

void QMRCThinkProcAction::PlanDistantBuildingTarget() {
    TroopRecord* self = Self();
    if (!self) return;
    const HexPos here{self->column, self->row};
    const QMRCRegionMap& regions = context_.map.Regions();
    const int ownRegion = regions.GetRegion(here.column, here.row);
    struct Candidate {
        int building;
        int distance;
    };
    std::vector<Candidate> candidates;
    const std::vector<BuildingRecord>& buildings = world_.state.mapContents.buildings;
    for (int b = 0; b < static_cast<int>(buildings.size()); ++b) {
        const BuildingRecord& building = buildings[b];
        if (!world_.OnMap(building.column, building.row)) continue;
        if (building.owner != 0 && building.owner - 1 != country_ && !world_.board.IsAllied(country_, building.owner - 1))
            continue;
        if (OtherTroopHasTask(kTaskCapture, b + 1)) continue;
        const int d = GetHexDistance(here, HexPos{building.column, building.row});
        LandTraits land;
        const bool airport = rules::Land(world_.game, building.landType, land) && land.kind == kAirportLandKind;
        if (ownRegion != 0 && regions.GetRegion(building.column, building.row) == ownRegion &&
            d < (airport ? kNearAirportDistance : kNearRegionDistance))
            continue;
        candidates.push_back(Candidate{b, d});
    }
    // Nearest first; among equal distances the later building first.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.building > b.building;
    });
    const int fuel = self->fuel;
    auto dropAllowed = [this](int c, int r) { return world_.game.occupancy.HexHasLandFlag10(c, r); };
    auto random = [this](int lo, int hi) { return world_.Random(lo, hi); };
    QMRCThinkTask task;
    task.kind = kTaskDropNearBuilding;
    if (!candidates.empty()) {
        // One of the nearest; on a map with few buildings the nearest half, at least one.
        const int count = static_cast<int>(candidates.size());
        const int k = std::max(1, std::min((count + 1) / 2, static_cast<int>(buildings.size()) / 10));
        const Candidate& pick = candidates[world_.Random(0, std::min(k, count) - 1)];
        const BuildingRecord& building = buildings[pick.building];
        if (Planning().GetCost(building.column, building.row) < fuel / 2) {
            QMRCDropHexSearch nearDrop(Planning(), fuel / 2, dropAllowed);
            nearDrop.SetRandom(random);
            nearDrop.SetMinimumRing(1);
            nearDrop.Run(building.column, building.row, kDropRadius);
            if (nearDrop.GetHitCount() > 0) {
                const HexSearchHit& hit = nearDrop.GetHit(0);
                task.column = hit.column, task.row = hit.row;
                task.key = QMRCThinkTask::HexWord(HexPos{hit.column, hit.row});
                task.value = pick.building + 1;
                task.Write(*self);
                return;
            }
        }
    }
    QMRCDropHexSearch farDrop(Planning(), fuel / 2, dropAllowed);
    farDrop.SetRandom(random);
    farDrop.SetMinimumRing(std::min(fuel / 3, kFarthestDropRing));
    farDrop.Run(here.column, here.row, fuel / 2);
    HexPos drop = here;
    if (farDrop.GetHitCount() > 0) drop = HexPos{farDrop.GetHit(0).column, farDrop.GetHit(0).row};
    task.column = drop.column, task.row = drop.row;
    task.key = QMRCThinkTask::HexWord(drop);
    task.value = 1;
    task.Write(*self);
}

// ---- Making room -------------------------------------------------------------------------------

bool QMRCThinkProcAction::MakeRoom(int other) {
    TroopRecord* t = world_.Troop(country_, other);
    const WeaponRecord* weapon = t ? world_.WeaponOf(*t) : nullptr;
    if (other == troop_ || !QMRCThinkWorld::IsActive(t) || !weapon || !world_.commands) return false;
    if (t->HasFlag(TroopRecord::kActed)) return false;
    if (weapon->flags & WeaponCanCapture) {
        const BuildingRecord* b = world_.state.mapContents.GetHexBuilding(t->column, t->row);
        if (b && (b->owner == 0 || !world_.board.IsAllied(country_, b->owner - 1))) return false;
    }
    const HexPos from{t->column, t->row};
    HexPos to = from;
    CommandKind command = kCommandNone;
    // The range the move is planned in is also the one it walks.
    QMRCMoveRange range(world_.game);
    {
        QMRCThinkStopwatch watch(context_.stats.rangeSeconds);
        range.InitForTroop(country_, other);
        range.movePoints = world_.game.troopRules.GetMovePoints(country_, other);
        range.markTroops = 1;
        range.safePass = 1;
        range.minesBlock = 1;
        const QMRCStrategicMap& map = context_.map;
        range.permissionTest = 1;
        range.hexAllowed = [&map](int c, int r) { return map.IsHexAllowed(c, r); };
        range.passOnDemand = 1;  // read only until the move is chosen
        range.hexTroops = context_.ranges.HexTroops(world_.game);
        range.Compute();
        range.MarkDestinations(false);
    }
    ++context_.stats.rangesBuilt;
    if (!t->HasFlag(TroopRecord::kStored) && world_.board.GetRuleOption(RuleSwitchId::Storage) != 0 &&
        rules::CanStoreInBuilding(world_.game, country_, other, from.column, from.row)) {
        command = kCommandStore;
    } else {
        QMRCSafeDestinationSearch search(world_.game, country_, range);
        search.SetMinimumRing(1);
        search.Run(from.column, from.row, t->fuel);
        if (search.GetHitCount() == 0) return false;
        to = HexPos{search.GetHit(0).column, search.GetHit(0).row};
    }
    const int oldSize = world_.GetCarrySize(country_, other);
    QMRCGameCommands& commands = *world_.commands;
    commands.Selection().SetMoveSelection(country_, other, range);
    // The filing of troops the range reads goes with the change.
    range.Settle();
    context_.ranges.BeforeBoardChange();
    commands.Move().MoveActingTroopTo(to, command, CommandTarget::None());
    ++context_.stats.moves;
    commands.EndComputerAction();
    context_.StepThinkProgress();
    context_.map.MoveTroopStrength(country_, other, from.column, from.row, oldSize, weapon->altitude,
                                   weapon->GetRoleGroup());
    if (!Self()) return false;
    const TroopRecord* moved = world_.Troop(country_, other);
    return moved && (moved->HasFlag(TroopRecord::kActed) || !(HexPos{moved->column, moved->row} == from));
}
