#include "game/ai/actions/QMRCThinkActions.h"

#include <algorithm>
#include <vector>

#include "game/ai/maps/QMRCBlockScanners.h"
#include "game/ai/actions/QMRCThinkActionsAreaFire.h"
#include "game/ai/actions/QMRCThinkActionsBridges.h"
#include "game/ai/actions/QMRCThinkActionsBuildings.h"
#include "game/ai/actions/QMRCThinkActionsCarry.h"
#include "game/ai/actions/QMRCThinkActionsCivilians.h"
#include "game/ai/actions/QMRCThinkActionsEmplace.h"
#include "game/ai/actions/QMRCThinkActionsEscort.h"
#include "game/ai/actions/QMRCThinkActionsFront.h"
#include "game/ai/actions/QMRCThinkActionsScout.h"
#include "game/ai/actions/QMRCThinkActionsJam.h"
#include "game/ai/actions/QMRCThinkActionsMerge.h"
#include "game/ai/actions/QMRCThinkActionsMines.h"
#include "game/ai/actions/QMRCThinkActionsMissile.h"
#include "game/ai/actions/QMRCThinkActionsRadar.h"
#include "game/ai/actions/QMRCThinkActionsSupply.h"
#include "game/ai/actions/QMRCThinkActionsTransport.h"
#include "game/ai/actions/QMRCThinkActionsWorks.h"
#include "game/ai/QMRCThinkDoctrineTable.h"
#include "game/ai/ThinkActionKind.h"
#include "game/rules/search/QMRCCapitalHexSearches.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/search/QMRCHexListSearches.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "game/rules/commands/QMRCCommandTargets.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/TroopWeapon.h"

namespace {
const int kNoTurns = 999;
const int kAdvanceBudget = 1000;
const int kGroundLayer = 3;
const int kLowAirLayer = 2;

using ThinkActionFactory = QMRCThinkProcAction* (*)(QMRCThinkContext&, int country, int troop, int attitude);

template <class Action>
QMRCThinkProcAction* Make(QMRCThinkContext& context, int country, int troop, int attitude) {
    return new Action(context, country, troop, attitude);
}

template <QMRCThinkActionFollow::Leaders whom>
QMRCThinkProcAction* MakeFollow(QMRCThinkContext& context, int country, int troop, int attitude) {
    return new QMRCThinkActionFollow(context, country, troop, attitude, whom);
}

struct ThinkActionEntry {
    ThinkActionKind kind;
    ThinkActionFactory create;
};

// Every kind with an action class, with its factory.
const ThinkActionEntry kThinkActions[] = {
    {ThinkActionKind::Scout, Make<QMRCThinkActionScout>},
    {ThinkActionKind::Capture, Make<QMRCThinkActionCapture>},
    {ThinkActionKind::FerryInfantry, Make<QMRCThinkActionFerryInfantry>},
    {ThinkActionKind::EscortInfantry, Make<QMRCThinkActionEscortInfantry>},
    {ThinkActionKind::ReinforceFront, Make<QMRCThinkActionReinforceFront>},
    {ThinkActionKind::Resupply, Make<QMRCThinkActionResupply>},
    {ThinkActionKind::AutoMove, Make<QMRCThinkActionAutoMove>},
    {ThinkActionKind::Garrison, Make<QMRCThinkActionGarrison>},
    {ThinkActionKind::Attack, Make<QMRCThinkActionAttack>},
    {ThinkActionKind::BombBuilding, Make<QMRCThinkActionBombBuilding>},
    {ThinkActionKind::ApproachBuilding, Make<QMRCThinkActionApproachBuilding>},
    {ThinkActionKind::Advance, Make<QMRCThinkActionAdvance>},
    {ThinkActionKind::NavalAdvance, Make<QMRCThinkActionNavalAdvance>},
    {ThinkActionKind::EscortShip, Make<QMRCThinkActionEscortShip>},
    {ThinkActionKind::EscortAircraft, Make<QMRCThinkActionEscortAircraft>},
    {ThinkActionKind::FollowFighters, MakeFollow<QMRCThinkActionFollow::Fighters>},
    {ThinkActionKind::FollowTanks, MakeFollow<QMRCThinkActionFollow::Tanks>},
    {ThinkActionKind::FollowWarships, MakeFollow<QMRCThinkActionFollow::Warships>},
    {ThinkActionKind::ReturnToBase, Make<QMRCThinkActionReturnToBase>},
    {ThinkActionKind::Replenish, Make<QMRCThinkActionReplenish>},
    {ThinkActionKind::RadarPost, Make<QMRCThinkActionRadarPost>},
    {ThinkActionKind::Emplace, Make<QMRCThinkActionEmplace>},
    {ThinkActionKind::CaptureInReach, Make<QMRCThinkActionCaptureInReach>},
    {ThinkActionKind::BuildBridge, Make<QMRCThinkActionBuildBridge>},
    {ThinkActionKind::ChooseLanding, Make<QMRCThinkActionChooseLanding>},
    {ThinkActionKind::BoardTransport, Make<QMRCThinkActionBoardTransport>},
    {ThinkActionKind::CarryTroops, Make<QMRCThinkActionCarryTroops>},
    {ThinkActionKind::ReturnTransport, Make<QMRCThinkActionReturnTransport>},
    {ThinkActionKind::Jam, Make<QMRCThinkActionJam>},
    {ThinkActionKind::SupplyRun, Make<QMRCThinkActionSupplyRun>},
    {ThinkActionKind::DemolishBuilding, Make<QMRCThinkActionDemolishBuilding>},
    {ThinkActionKind::RepairBuilding, Make<QMRCThinkActionRepairBuilding>},
    {ThinkActionKind::LinkSupplyLine, Make<QMRCThinkActionLinkSupplyLine>},
    {ThinkActionKind::MergeFar, Make<QMRCThinkActionMergeFar>},
    {ThinkActionKind::MergeNear, Make<QMRCThinkActionMergeNear>},
    {ThinkActionKind::LaunchMissile, Make<QMRCThinkActionLaunchMissile>},
    {ThinkActionKind::ClearMinesHere, Make<QMRCThinkActionClearMinesHere>},
    {ThinkActionKind::GoClearMines, Make<QMRCThinkActionGoClearMines>},
    {ThinkActionKind::ShellMinefield, Make<QMRCThinkActionShellMinefield>},
    {ThinkActionKind::Evacuate, Make<QMRCThinkActionEvacuate>},
    {ThinkActionKind::CivilianWander, Make<QMRCThinkActionCivilianWander>},
    {ThinkActionKind::AreaFireNearEnemy, Make<QMRCThinkActionAreaFireNearEnemy>},
    {ThinkActionKind::DemolishBridge, Make<QMRCThinkActionDemolishBridge>},
    {ThinkActionKind::BombBridge, Make<QMRCThinkActionBombBridge>},
};

const ThinkActionEntry* FindThinkAction(int kind) {
    for (const ThinkActionEntry& entry : kThinkActions)
        if (static_cast<int>(entry.kind) == kind) return &entry;
    return nullptr;
}

}  // namespace

QMRCThinkProcAction* CreateThinkAction(int kind, QMRCThinkContext& context, int country, int troop, int attitude) {
    const ThinkActionEntry* entry = FindThinkAction(kind);
    return entry ? entry->create(context, country, troop, attitude) : nullptr;
}

bool HasThinkAction(int kind) { return FindThinkAction(kind) != nullptr; }

// ---- Kind 2 -------------------------------------------------------------------------------------

int QMRCThinkActionCapture::WalkingTurns(int cost) const {
    const int points = MovePoints();
    return points > 0 ? (points + cost - 1) / points : kNoTurns;
}

bool QMRCThinkActionCapture::PlanA() {
    TroopRecord* self = Self();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind == kTaskRideFerry) return KeepFerryRide(task);
    if (task.kind != kTaskCapture) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b) return false;
    // Kept until the building is won by the country or an ally.
    if (b->owner != 0 && world_.board.IsAllied(country_, b->owner - 1)) return false;
    SwitchToFerryWhenFaster(task);
    return true;
}

bool QMRCThinkActionCapture::KeepFerryRide(const QMRCThinkTask& task) {
    TroopRecord* self = Self();
    const BuildingRecord* b = task.third > 0 ? world_.state.mapContents.GetBuilding(task.third - 1) : nullptr;
    if (self->HasFlag(TroopRecord::kCarried) && self->carrierSide == country_ + 1 &&
        self->carrierRef == task.key + 1)
        return !b || b->owner == 0 || !world_.board.IsAllied(country_, b->owner - 1);
    if (task.key >= world_.TroopCount(country_)) return false;
    const TroopRecord* ferry = world_.Troop(country_, task.key);
    QMRCTroopRules& rulesOf = world_.game.troopRules;
    if (!QMRCThinkWorld::IsActive(ferry) || !rulesOf.CanCarryTroopOf(country_, task.key, self->weaponId)) return false;
    const WeaponRecord* weapon = Weapon();
    return weapon && rulesOf.HasFreeCargoSpace(country_, task.key, weapon->carriedBy, self->CountMembers());
}

int QMRCThinkActionCapture::PassengerFerry() const {
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (i == troop_ || !QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask other = QMRCThinkTask::Read(*t);
        if (other.kind == kTaskFerryPassenger && other.key == troop_) return i;
    }
    return -1;
}

bool QMRCThinkActionCapture::CanBoardNow(int ferry) {
    const TroopRecord* f = world_.Troop(country_, ferry);
    const int cost = Planning().GetCost(f->column, f->row);
    if (!Planning().IsMarked(f->column, f->row) || cost < 0 || cost > MovePoints()) return false;
    return world_.game.troopRules.CanLoadTroop(country_, troop_, country_, ferry, f->column, f->row, false);
}

void QMRCThinkActionCapture::ComputeRide(QMRCMoveRange& ride, int ferry) {
    ride.InitForTroop(country_, ferry);
    ride.movePoints = world_.Troop(country_, ferry)->fuel;
    ride.markTroops = 1;
    ride.passOnDemand = 1;  // asked about a few hexes; nothing changes the board meanwhile
    ride.hexTroops = context_.ranges.HexTroops(world_.game);
    ride.Compute();
    ++context_.stats.rangesBuilt;
}

int QMRCThinkActionCapture::RidingTurns(const QMRCMoveRange& ride, int ferry, int column, int row) const {
    const int points = world_.game.troopRules.GetMovePoints(country_, ferry);
    // An unreachable hex counts with its cost of -1, as the ferry need only come near.
    return points > 0 ? (points + ride.GetCost(column, row) - 1) / points : kNoTurns;
}

void QMRCThinkActionCapture::SwitchToFerryWhenFaster(const QMRCThinkTask& task) {
    const int ferry = PassengerFerry();
    if (ferry < 0) return;
    const int points = MovePoints(), ferryPoints = world_.game.troopRules.GetMovePoints(country_, ferry);
    if (points < 1 || ferryPoints < 1 || !CanBoardNow(ferry)) return;
    const int walking = (points + Planning().GetCost(task.column, task.row) - 1) / points;
    QMRCMoveRange ride(world_.game);
    ComputeRide(ride, ferry);
    if (RidingTurns(ride, ferry, task.column, task.row) >= walking) return;
    WriteRide(ferry, task.key);
}

void QMRCThinkActionCapture::WriteRide(int ferry, int buildingPlusOne) {
    const TroopRecord* f = world_.Troop(country_, ferry);
    QMRCThinkTask next;
    next.kind = kTaskRideFerry;
    next.column = f->column, next.row = f->row;
    next.key = ferry;
    next.third = buildingPlusOne;
    next.Write(*Self());
}

void QMRCThinkActionCapture::WriteCapture(int column, int row, int buildingPlusOne) {
    QMRCThinkTask task;
    task.kind = kTaskCapture;
    task.column = column, task.row = row, task.key = buildingPlusOne;
    task.Write(*Self());
}

int QMRCThinkActionCapture::ChooseFerry(QMRCMoveRange& ride) {
    const TroopRecord* self = Self();
    int ferry = PassengerFerry();
    // Without a transport of its own, the low-flying or ground carrier it rides may take it on.
    if (ferry < 0 && self->HasFlag(TroopRecord::kCarried) && self->carrierSide == country_ + 1 && self->carrierRef > 0) {
        const TroopRecord* carrier = world_.Troop(country_, self->carrierRef - 1);
        const WeaponRecord* w = carrier ? world_.WeaponOf(*carrier) : nullptr;
        if (w && (w->altitude == kLowAirLayer || w->altitude == kGroundLayer)) ferry = self->carrierRef - 1;
    }
    if (ferry < 0 || !QMRCThinkWorld::IsActive(world_.Troop(country_, ferry)) || !CanBoardNow(ferry)) return -1;
    ComputeRide(ride, ferry);
    return ferry;
}

bool QMRCThinkActionCapture::TakenByOther(int buildingPlusOne) const {
    return std::binary_search(takenKeys_.begin(), takenKeys_.end(), buildingPlusOne);
}

bool QMRCThinkActionCapture::BlockOutOfWalkingReach(int bx, int by) {
    int firstColumn, firstRow, lastColumn, lastRow;
    context_.map.GetBlockHexRange(bx, by, firstColumn, firstRow, lastColumn, lastRow);
    // No hex of the block lies farther from its middle hex than the column and row steps
    // to it added up.
    const int width = lastColumn - firstColumn + 1, height = lastRow - firstRow + 1;
    return !Planning().MayReachNear((firstColumn + lastColumn) / 2, (firstRow + lastRow) / 2, width / 2 + height / 2);
}

bool QMRCThinkActionCapture::PlanB() {
    TroopRecord* self = Self();
    if (self->fuel == 0) return false;
    // The buildings other troops are after, asked of many candidates below.
    rangeAsked_ = false;
    takenKeys_.clear();
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (i == troop_ || !QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        if (task.kind == kTaskCapture) takenKeys_.push_back(task.key);
    }
    std::sort(takenKeys_.begin(), takenKeys_.end());
    QMRCMoveRange ride(world_.game);
    const int ferry = ChooseFerry(ride);
    // A troop that may drop from its carrier reaches one hex this turn, whatever its move.
    const int reach = world_.commands && world_.commands->Availability().CanDropFromCarrier(country_, troop_)
                          ? 1
                          : MovePoints();
    QMRCBuildingValueSearch search(world_.game, country_, troop_, self->fuel / 3, &Planning(), reach);
    search.RunFromTroop();
    for (int i = 0; i < search.GetHitCount(); ++i) {
        const HexSearchHit& hit = search.GetHit(i);
        const int key = world_.state.mapContents.GetHexBuildingIndex(hit.column, hit.row) + 1;
        if (key <= 0 || TakenByOther(key) || !IsBuildingTargetAllowed(key)) continue;
        const int walking = WalkingTurns(Planning().GetCost(hit.column, hit.row));
        if (ferry >= 0 && RidingTurns(ride, ferry, hit.column, hit.row) < walking)
            WriteRide(ferry, key);
        else
            WriteCapture(hit.column, hit.row, key);
        return true;
    }
    // Block by block, nearest blocks with buildings not all allied first.
    int bx, by;
    QMRCStrategicMap::HexToBlock(self->column, self->row, bx, by);
    QMRCBlockBuildingBandCollector blocks(world_, context_.map, 1, 14);
    blocks.Run(bx, by, 0, 100);
    const bool walking = ferry < 0 && MovePoints() > 0;  // as the scores below then give it
    QMRCBlockBuildingCollector buildings(world_, context_.map, country_);  // one list for every block
    buildings.acceptNeutral = buildings.acceptNotAllied = true;
    for (const QMRCScanItem& block : blocks.items) {
        if (walking && BlockOutOfWalkingReach(block.Column(), block.Row())) continue;
        buildings.items.clear();
        buildings.Run(block.Column(), block.Row());
        if (walking) {
            const int first = FirstWalkingCapture(buildings.items);
            if (first < 0) continue;
            WriteCapture(buildings.items[first].Column(), buildings.items[first].Row(), buildings.items[first].key);
            return true;
        }
        std::vector<int> riding;  // the buildings a ferry ride reaches sooner, by key
        for (QMRCScanItem& item : buildings.items) {
            // A cost of -1 (out of reach) enters the turns unchanged and gives no turn.
            int cost = Planning().GetCost(item.Column(), item.Row());
            int turns = WalkingTurns(cost);
            if (ferry >= 0) {
                const int byFerry = RidingTurns(ride, ferry, item.Column(), item.Row());
                if (byFerry < turns) {
                    turns = byFerry;
                    cost = ride.GetCost(item.Column(), item.Row());
                    riding.push_back(item.key);
                }
            }
            item.score = turns < 1 ? -1 : cost + 1000 * turns;
        }
        SortScanItemsByScore(buildings.items);
        for (const QMRCScanItem& item : buildings.items) {
            if (item.score == -1 || TakenByOther(item.key) || !IsBuildingTargetAllowed(item.key))
                continue;
            if (std::find(riding.begin(), riding.end(), item.key) != riding.end())
                WriteRide(ferry, item.key);
            else
                WriteCapture(item.Column(), item.Row(), item.key);
            return true;
        }
    }
    return false;
}

int QMRCThinkActionCapture::FirstWalkingCapture(std::vector<QMRCScanItem>& items) {
    // With none that may be taken, no cost need be known.
    if (std::none_of(items.begin(), items.end(), [this](const QMRCScanItem& item) {
            return !TakenByOther(item.key) && IsBuildingTargetAllowed(item.key);
        }))
        return -1;
    // On foot an item's score grows with its cost, the start's hex scoring as out of reach:
    // the items are brought to the front one at a time as the sort by score moves them, the
    // range asked each time only as far as the cheapest item left.
    QMRCMoveRange& range = Planning();
    const HexPos here{Self()->column, Self()->row};
    // Items the range cannot give a cost within its budget are left out of its questions
    // (they would never be the cheapest): mostly buildings the troop walks to in more than
    // its fuel, which the range would otherwise settle its whole reach to tell.
    std::vector<char>& beyond = beyond_;
    beyond.assign(items.size(), 0);
    for (size_t j = 0; j < items.size(); ++j) {
        const HexPos hex{items[j].Column(), items[j].Row()};
        if (hex == here) continue;
        beyond[j] = !range.MayReach(hex.column, hex.row) ||
                    (!rangeAsked_ && TerrainPutsBeyond(HexPos{range.startColumn, range.startRow},
                                                       static_cast<int>(range.moveType), hex, range.movePoints));
    }
    std::vector<HexPos>& hexes = asked_;
    std::vector<size_t>& at = askedAt_;
    for (size_t i = 0; i < items.size(); ++i) {
        hexes.clear();
        at.clear();
        // Last first: among items of one score the sort brings the last forward.
        for (size_t j = items.size(); j-- > i;) {
            const HexPos hex{items[j].Column(), items[j].Row()};
            if (hex == here || beyond[j]) continue;
            hexes.push_back(hex);
            at.push_back(j);
        }
        int cost;
        if (!hexes.empty()) rangeAsked_ = true;
        const int cheapest = hexes.empty() ? -1 : range.GetCheapestWithin(hexes, range.movePoints, cost);
        if (cheapest < 0) return -1;
        std::swap(items[i], items[at[cheapest]]);
        std::swap(beyond[i], beyond[at[cheapest]]);
        if (!TakenByOther(items[i].key) && IsBuildingTargetAllowed(items[i].key))
            return static_cast<int>(i);
    }
    return -1;
}

void QMRCThinkActionCapture::Execute() {
    TroopRecord* self = Self();
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind == kTaskRideFerry) {
        const bool aboard = self->HasFlag(TroopRecord::kCarried);
        if (aboard) {
            const BuildingRecord* b = task.third > 0 ? world_.state.mapContents.GetBuilding(task.third - 1) : nullptr;
            const int cost = b ? Planning().GetCost(b->column, b->row) : -1;
            if (!b || (task.value != 1 && cost > MovePoints())) {
                // Riding on: the ferry carries it nearer.
                context_.ranges.BeforeBoardChange();
                world_.game.troopRules.MarkActedAndSpotMines(country_, troop_);
                context_.StepThinkProgress();
                return;
            }
            QMRCThinkTask capture;
            capture.kind = kTaskCapture;
            capture.column = b->column, capture.row = b->row, capture.key = task.third;
            capture.Write(*self);
            MoveAndAct(HexPos{b->column, b->row}, kGoalCapture);
            return;
        }
        const TroopRecord* ferry = world_.Troop(country_, task.key);
        if (QMRCThinkWorld::IsActive(ferry) && ferry->column == task.column && ferry->row == task.row &&
            world_.game.troopRules.CanLoadTroop(country_, troop_, country_, task.key, task.column, task.row, false)) {
            MoveAndAct(HexPos{task.column, task.row}, kGoalBoard, CommandTarget::Carrier(TroopRef{country_, task.key}));
            return;
        }
        MoveAndAct(HexPos{task.column, task.row}, kGoalMove);  // waits for the ferry at the meeting hex
        return;
    }
    MoveAndAct(HexPos{task.column, task.row}, kGoalCapture);
}

// ---- Kind 7 -------------------------------------------------------------------------------------

bool QMRCThinkActionAutoMove::PlanA() { return Self()->autoMove == 1; }

void QMRCThinkActionAutoMove::Execute() {
    QMRCGameCommands& commands = *world_.commands;
    if (!commands.Availability().CanTroopAct(country_, troop_, false)) return;
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    const int oldColumn = self->column, oldRow = self->row, oldSize = world_.GetCarrySize(country_, troop_);
    commands.Selection().SetActingTroop(country_, troop_);
    context_.ranges.BeforeBoardChange();
    commands.RunAutoMove();
    commands.EndComputerAction();
    // An order that found no way (or lost its followed troop) leaves the troop to the row's
    // next entry: it is neither counted as a move nor as a troop done.
    const TroopRecord* after = Self();
    const bool gone = !after || after->IsEmpty();
    const bool moved = gone || after->column != oldColumn || after->row != oldRow;
    if (moved) ++context_.stats.moves;
    if (gone || after->HasFlag(TroopRecord::kActed))
        context_.StepThinkProgress();
    else if (moved)
        context_.ranges.BoardChanged();  // kept ranges describe the board before the walk
    if (weapon)
        context_.map.MoveTroopStrength(country_, troop_, oldColumn, oldRow, oldSize, weapon->altitude,
                                       weapon->GetRoleGroup());
}

// ---- Kind 12 ------------------------------------------------------------------------------------

HexPos QMRCThinkActionAdvance::PickHexAlongRoute(const QMRCMoveRange& range, HexPos target, int referenceCountry) {
    if (MovePoints() <= 0) return HexPos{-1, -1};
    std::vector<HexPos> route;
    range.TraceRoute(target.column, target.row, route);
    return PickHexAlongRoute(range, route, referenceCountry);
}

HexPos QMRCThinkActionAdvance::PickHexAlongRoute(const QMRCMoveRange& range, const std::vector<HexPos>& route,
                                                 int referenceCountry) {
    const TroopRecord* self = Self();
    const int points = MovePoints();
    const HexPos here{self->column, self->row};
    if (points <= 0) return HexPos{-1, -1};
    HexPos last = here;
    int walked = 0;
    for (const HexPos& h : route) {
        if (range.GetCostWithin(h.column, h.row, points) < 0) break;
        last = h;
        ++walked;
    }
    if (walked == 0) return here;
    QMRCFreeHexInRangeSearch free(world_.game, range, points);
    free.Run(last.column, last.row, walked);
    if (free.GetHitCount() == 0) return here;
    const HexSearchHit& hit = free.GetHit(world_.Random(0, free.GetHitCount() - 1));
    const HexPos pick{hit.column, hit.row};
    if (referenceCountry < 0) return pick;
    const WeaponRecord* weapon = Weapon();
    const int moveType = weapon ? weapon->moveType : 0;
    const int there = rules::DistanceFromCapital(world_.game, referenceCountry, moveType, pick.column, pick.row);
    const int now = rules::DistanceFromCapital(world_.game, referenceCountry, moveType, here.column, here.row);
    return there >= 0 && (now < 0 || there < now) ? pick : here;
}

bool QMRCThinkActionAdvance::PlanB() {
    // An aircraft aboard stays with its carrier (unless the carrier is under threat). Any other
    // troop aboard plans its advance like one on the map; without a target it still leaves an
    // aircraft running short of fuel.
    if (!MayLeaveCarrier(world_, country_, troop_)) return false;
    if (PlanTarget()) return true;
    return Self()->HasFlag(TroopRecord::kCarried) && PlanLeaveCarrier();
}

bool QMRCThinkActionAdvance::PlanTarget() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    const HexPos here{self->column, self->row};
    const QMRCThinkGoal supplyGoal = weapon->HasSupplyArmament(world_.state) ? kGoalStore : kGoalMoveSupplyStop;
    goal_ = kGoalMoveSupplyStop;
    // A ground troop holding a victory point on a building its side still has to take stays there.
    if (weapon->altitude == kGroundLayer && HoldsVictoryPoint(here)) {
        column_ = here.column, row_ = here.row;
        return true;
    }
    // An enemy building within reach.
    QMRCEnemyBuildingSearch buildings(world_.game, country_, troop_, &Planning());
    buildings.mode = 1;
    buildings.RunFromTroop();
    if (buildings.GetHitCount() > 0) {
        column_ = buildings.GetHit(0).column;
        row_ = buildings.GetHit(0).row;
        goal_ = supplyGoal;
        return true;
    }
    // Toward the nearest enemy capital, first around the enemy's troops, then through them;
    // the hostile countries' capitals first, then the pact partners'.
    std::vector<HexPos> capitals[2];
    std::vector<int> owners[2];
    for (int c = 0; c < CountryCount; ++c) {
        if (c == country_ || !world_.board.TakesPart(c)) continue;
        const bool listed[2] = {world_.board.IsHostile(country_, c), world_.board.HasPact(country_, c)};
        for (int list = 0; list < 2; ++list) {
            if (!listed[list]) continue;
            capitals[list].push_back(world_.CapitalHex(c));
            owners[list].push_back(c);
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        QMRCMoveRange range(world_.game);
        {
            QMRCThinkStopwatch watch(context_.stats.rangeSeconds);
            range.InitForTroop(country_, troop_);
            range.movePoints = kAdvanceBudget;
            range.markTroops = pass == 0 ? 1 : 0;
            range.passOnDemand = 1;  // read only while the plan is made
            // Around the enemy's troops no capital they hold is reached: that needs no range,
            // whose set-up would mark every troop on the map.
            if (pass == 0 && !range.MayEnterAnyOf(capitals[0]) && !range.MayEnterAnyOf(capitals[1])) continue;
            range.Compute();
        }
        ++context_.stats.rangesBuilt;
        // The capitals are asked together, by a search steered toward them over the terrain's
        // cheapest costs: it takes only the hexes that may lie on a cheapest way, not every hex
        // that costs less than the nearest capital.
        int enemy = -1;
        std::vector<HexPos> capitalRoute;
        QMRCTerrainBounds& bounds = context_.CheckedTerrainBounds();
        for (int list = 0; list < 2 && enemy < 0; ++list) {
            std::vector<const int32_t*> onward;
            for (const HexPos& capital : capitals[list])
                onward.push_back(bounds.To(world_.game, weapon->moveType, capital));
            int cost;
            const int nearest =
                range.GetCheapestGuided(capitals[list], onward, kAdvanceBudget - 1, cost, capitalRoute);
            if (nearest >= 0) enemy = owners[list][nearest];
        }
        if (enemy < 0) continue;
        HexPos target = world_.CapitalHex(enemy);
        bool toCapital = true;
        // A fighting troop heads for a hex no enemy reaches on the way; an observer for one
        // no other observer of its kind watches.
        if (weapon->CanAttackAnyLayer(world_.state)) {
            QMRCIsolatedHexSearch isolated(world_.game, country_, troop_, range);
            isolated.SetBestOnly(true);  // only the first hit is read
            isolated.Run(here.column, here.row, MovePoints());
            if (isolated.GetHitCount() > 0) {
                target = HexPos{isolated.GetHit(0).column, isolated.GetHit(0).row};
                toCapital = false;
            }
        } else if (IsObserverClass(weapon->unitClass)) {
            QMRCCapitalDistanceSearch watch(world_.game, country_, troop_, range);
            watch.Run(here.column, here.row, MovePoints());
            if (watch.GetHitCount() > 0) {
                target = HexPos{watch.GetHit(0).column, watch.GetHit(0).row};
                toCapital = false;
            }
        }
        const HexPos pick = toCapital ? PickHexAlongRoute(range, capitalRoute, enemy)
                                      : PickHexAlongRoute(range, target, enemy);
        if (pick.column < 0) continue;  // the own hex is an answer: the troop holds
        column_ = pick.column;
        row_ = pick.row;
        goal_ = supplyGoal;
        return true;
    }
    // No capital within reach: toward the hexes that come nearer the target country's one.
    QMRCApproachHexSearch approach(world_.game, country_, troop_, &Planning());
    approach.RunFromTroop();
    if (approach.GetHitCount() > 0) {
        const HexPos pick =
            PickHexAlongRoute(Planning(), HexPos{approach.GetHit(0).column, approach.GetHit(0).row}, -1);
        if (pick.column >= 0) {
            column_ = pick.column;
            row_ = pick.row;
            goal_ = supplyGoal;
            return true;
        }
    }
    return false;
}

bool QMRCThinkActionAdvance::HoldsVictoryPoint(HexPos here) const {
    const int label = world_.game.occupancy.GetHexLabelIndex(here.column, here.row);
    if (label <= 0) return false;
    const MapLabelRecord* record = world_.state.mapContents.planes.GetMapLabel(label - 1);
    if (!record || !record->objective) return false;
    const BuildingRecord* b = world_.state.mapContents.GetHexBuilding(here.column, here.row);
    return b && (b->owner == 0 || !world_.board.IsAllied(country_, b->owner - 1));
}

bool QMRCThinkActionAdvance::PlanLeaveCarrier() {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!self->carrierSide || !self->carrierRef) return false;
    const int carrierSide = self->carrierSide - 1, carrierIndex = self->carrierRef - 1;
    const TroopRecord* carrier = world_.Troop(carrierSide, carrierIndex);
    const WeaponRecord* carrierWeapon = carrier ? world_.WeaponOf(*carrier) : nullptr;
    if (!carrierWeapon || !world_.commands->Availability().CanTroopAct(country_, troop_, false)) return false;
    const int mode = carrier->weaponMode < kWeaponModes ? carrier->weaponMode : 0;
    if (carrier->fuel > 2 * carrierWeapon->modes[mode].move) return false;
    const HexPos here{self->column, self->row};
    if (carrierWeapon->altitude <= 1 && (weapon->flags & WeaponAirborne)) {
        std::vector<HexPos> drops;
        world_.commands->Targets().ListDropHexes(country_, troop_, here.column, here.row, drops);
        if (drops.empty()) return false;
        const HexPos pick = drops[world_.Random(0, static_cast<int>(drops.size()) - 1)];
        column_ = pick.column, row_ = pick.row;
        goal_ = kGoalMoveSupplyStop;
        return true;
    }
    if (carrierWeapon->altitude == 2) {
        const int points = MovePoints();
        QMRCFreeHexInRangeSearch free(world_.game, Planning(), points);
        free.Run(here.column, here.row, points);
        if (free.GetHitCount() == 0) return false;
        column_ = free.GetHit(0).column, row_ = free.GetHit(0).row;
        goal_ = kGoalMoveSupplyStop;
        return true;
    }
    return false;
}

// ---- Kind 23 ------------------------------------------------------------------------------------

bool QMRCThinkActionCaptureInReach::PlanB() {
    if (QMRCThinkTask::Read(*Self()).kind == kTaskBoardTransport) return false;
    const int points = MovePoints();
    int best = 10000;
    // Where the planning range starts: before it is computed, at the troop's hex.
    const QMRCMoveRange* built = ranges_->BuiltPlanning();
    const HexPos start = built ? HexPos{built->startColumn, built->startRow} : HexPos{Self()->column, Self()->row};
    const bool startOnMap = world_.OnMap(start.column, start.row);
    // The range's movement type, for the terrain's answer while there is no range.
    TroopWeapon weapon;
    const int moveType = rules::WeaponOf(world_.game, *Self(), weapon) ? weapon.moveType : -1;
    const auto& list = world_.state.mapContents.buildings;
    for (size_t b = 0; b < list.size(); ++b) {
        if (!world_.OnMap(list[b].column, list[b].row) || !IsBuildingTargetAllowed(static_cast<int>(b) + 1)) continue;
        const int bound = std::min(points, best - 1);
        const HexPos hex{list[b].column, list[b].row};
        // A step costs at least 1: a building farther from the start than the bound lies
        // beyond it, which needs no range (most troops have none within their move).
        if (startOnMap && GetHexDistance(start, hex) > bound) continue;
        // Nor one the terrain alone puts beyond it (most ground costs more than 1 a step):
        // the range is built only for a building it may give a cost.
        if (!ranges_->BuiltPlanning() && moveType >= 0 && TerrainPutsBeyond(start, moveType, hex, bound)) continue;
        const int cost = Planning().GetCostWithin(list[b].column, list[b].row, bound);
        if (cost >= 0) {
            best = cost;
            column_ = list[b].column;
            row_ = list[b].row;
        }
    }
    return column_ >= 0;
}

void QMRCThinkActionCaptureInReach::Execute() {
    // An own troop standing on the building steps aside first.
    const WeaponRecord* weapon = Weapon();
    if (!Planning().IsMarked(column_, row_) && weapon) MakeRoomAt(HexPos{column_, row_}, weapon->altitude);
    if (Planning().IsMarked(column_, row_)) MoveAndAct(HexPos{column_, row_}, kGoalCapture);
}

// ---- Kind 13 ------------------------------------------------------------------------------------

namespace {
const int kHarbourSearchMoveType = 9;  // the capital's reach over land decides which shallows count
const int kCapitalApproachRadius = 10;
const int kCapitalApproachMoveType = 1;  // the distances over which a ship nears the enemy's capital
const int kFreeHexRadius = 3;
}  // namespace

bool QMRCThinkActionNavalAdvance::PlanA() {
    const TroopRecord* self = Self();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    return task.kind == kTaskNavalAdvance && !(self->column == task.key && self->row == task.value);
}

HexPos QMRCThinkActionNavalAdvance::ChooseTarget(int enemy) {
    const TroopRecord* self = Self();
    const HexPos here{self->column, self->row};
    std::vector<HexPos> candidates;
    for (int row = 0; row < world_.Height(); ++row)
        for (int column = 0; column < world_.Width(); ++column) {
            LandTraits land;
            if (!rules::Land(world_.game, rules::EffectiveLandType(world_.game, column, row), land)) continue;
            const BuildingRecord* b = world_.state.mapContents.GetHexBuilding(column, row);
            if (land.kind == LandKindPort && b && (b->owner == enemy + 1 || b->owner == country_ + 1))
                candidates.push_back(HexPos{column, row});
            else if (land.kind == LandKindShallows && !b &&
                     rules::DistanceFromCapital(world_.game, country_, kHarbourSearchMoveType, column, row) >= 0)
                candidates.push_back(HexPos{column, row});
        }
    if (!candidates.empty()) {
        const HexPos pick = PickHexAlongRoute(Planning(), candidates[world_.Random(0, static_cast<int>(candidates.size()) - 1)], -1);
        if (pick.column >= 0) return pick;  // the own hex too: the ship holds there
    }
    QMRCMinCapitalDistanceSearch nearest(world_.game, Planning(), enemy, kCapitalApproachMoveType);
    nearest.Run(here.column, here.row, kCapitalApproachRadius);
    // Without a capital every reachable hex ties as the nearest to it, and one is drawn.
    if (nearest.resultColumn < 0) return HexPos{-1, -1};
    QMRCZocFreeHexSearch free(Planning());
    free.SetRandom([this](int lo, int hi) { return world_.Random(lo, hi); });
    free.Run(nearest.resultColumn, nearest.resultRow, kFreeHexRadius);
    return free.resultColumn >= 0 ? HexPos{free.resultColumn, free.resultRow} : HexPos{-1, -1};
}

bool QMRCThinkActionNavalAdvance::PlanB() {
    if (!Self() || !Weapon()) return false;
    std::vector<int> enemies;
    ListEnemyCountries(enemies);
    for (int enemy : enemies) {
        const HexPos target = ChooseTarget(enemy);
        if (target.column < 0) continue;
        QMRCThinkTask task;
        task.kind = kTaskNavalAdvance;
        task.column = target.column, task.row = target.row;
        task.key = target.column, task.value = target.row;
        task.Write(*Self());
        return true;
    }
    return false;
}

void QMRCThinkActionNavalAdvance::Execute() {
    if (AttackBestTarget()) return;
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    MoveAndAct(HexPos{task.key, task.value}, kGoalMoveSupplyStop);
}
