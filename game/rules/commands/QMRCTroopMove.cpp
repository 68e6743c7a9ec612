#include "game/rules/commands/QMRCTroopMove.h"

#include <algorithm>
#include <cstring>

#include "game/rules/commands/QMRCCommandAvailability.h"
#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/commands/QMRCCommandTargets.h"
#include "game/rules/commands/QMRCLevelEffect.h"
#include "game/rules/commands/QMRCMissiles.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCNeighbourTroops.h"
#include "game/rules/supply/QMRCServeNeighbour.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kLandKindLandMineLayer = 3;
const int kSeaLayer = 4;

bool IsStoredOrCarried(const TroopRecord& t) {
    return t.HasFlag(TroopRecord::kStored) || t.HasFlag(TroopRecord::kCarried);
}

}  // namespace

TroopRecord* QMRCTroopMove::Acting() const {
    return values_.Map().troops.GetTroop(state_.actingCountry, state_.actingIndex);
}

int QMRCTroopMove::ActingLayer() const {
    const TroopRecord* t = Acting();
    return t ? values_.Game().GetWeaponLayer(t->weaponId) : -1;
}

bool QMRCTroopMove::IsGone(const TroopRecord& troop) const {
    return !troop.IsOnMap() || troop.HasFlag(TroopRecord::kProducing) || troop.CountMembers() == 0;
}

void QMRCTroopMove::PlaceAt(TroopRecord& troop, const HexPos& hex) const {
    troop.column = static_cast<uint8_t>(hex.column);
    troop.row = static_cast<uint8_t>(hex.row);
}

void QMRCTroopMove::WriteHexSlot(int code, int index) const {
    const TroopRecord* t = values_.Map().troops.GetTroop(code, index);
    if (!t) return;
    const int layer = values_.Game().GetWeaponLayer(t->weaponId);
    if (values_.Occupancy().HasHexTroop(t->column, t->row, layer) &&
        !values_.Occupancy().SlotHoldsTroop(t->column, t->row, layer, code, index))
        return;  // another troop holds the slot
    values_.Occupancy().SetHexTroop(t->column, t->row, layer, code >= kMissileCodeBase ? code : code + 1, index);
}

void QMRCTroopMove::ClearHexSlot(int code, int index) const { removal_.ClearHexSlotOf(code, index); }

void QMRCTroopMove::Animate(const std::vector<HexPos>& walked) { AnimateMoveSteps(walked, walkKind_); }

std::vector<HexPos> QMRCTroopMove::AnimateMoveSteps(const std::vector<HexPos>& walked, CommandKind kind) {
    return AnimateMoveSteps(state_.actingCountry, state_.actingIndex, walked, kind);
}

std::vector<HexPos> QMRCTroopMove::AnimateMoveSteps(int code, int index, const std::vector<HexPos>& walked,
                                                    CommandKind kind) {
    QMRCCommandHost& host = values_.Host();
    const int mode = kind == kCommandRoad ? 0 : host.GetOption(kOptionTroopMoveAnim);
    const int viewer = host.Board().GetViewingCountry();
    auto visible = [&](const HexPos& h) {
        return viewer >= 8 || host.IsTroopSeenAt(viewer, code, index, h.column, h.row);
    };
    auto changed = [&](const HexPos& h) {
        return std::find(redrawn_.begin(), redrawn_.end(), h) != redrawn_.end();
    };
    std::vector<HexPos> shown;
    shown.reserve(walked.size());
    for (size_t i = 0; i < walked.size(); ++i) {
        const HexPos& h = walked[i];
        if (!visible(h)) continue;
        const bool last = i + 1 == walked.size();
        bool show = last;
        if (mode == 0) show = true;
        if (mode == 1 && ((i & 1) != 0 || changed(h))) show = true;
        if (mode == 2 && i == 0) show = true;
        if (show) shown.push_back(h);
    }
    if (kind == kCommandRoad)
        for (size_t i = 1; i < walked.size(); ++i) LayRoad(walked[i - 1], walked[i]);
    // Every shown step starts on the hex before it; only the thinned modes show the start.
    std::vector<HexPos> steps = shown;
    if (mode == 0 && !steps.empty()) steps.erase(steps.begin());
    host.Windows().AnimateMove(steps, MoveSound(code, index), MovingMark(), true);
    return shown;
}

int QMRCTroopMove::MoveSound() const { return MoveSound(state_.actingCountry, state_.actingIndex); }

int QMRCTroopMove::MoveSound(int code, int index) const {
    const TroopRecord* t = values_.Map().troops.GetTroop(code, index);
    TroopWeapon weapon;
    return t && values_.Game().GetTroopWeapon(t->weaponId, weapon) ? weapon.moveSound + 2 : 0;
}

uint16_t QMRCTroopMove::MovingMark() const {
    return values_.Host().Board().GetPhase() == kPhaseMissile ? kMarkMovingMissile : kMarkRouteStart;
}

// Tests of each step ------------------------------------------------------------------------

bool QMRCTroopMove::IsZocHex(int column, int row, const TroopWeapon* moverWeapon) const {
    if (!values_.Rule(RuleSwitchId::Zoc) || !moverWeapon) return true;
    const int acting = state_.actingCountry;
    // The walk stops at the first hostile troop around (or on) the hex that makes a zone.
    return ForEachNeighbourTroop(
        values_.Occupancy(), values_.Map().planes, column, row,
        [&](const HexPos&, const HexStackEntry& e) {
            if (e.code >= kMissileCodeBase || e.owner == acting || values_.Game().Board().IsAllied(acting, e.owner))
                return true;
            return values_.Rule(RuleSwitchId::ZocNeedsWeapon) &&
                   !values_.Troops().CanAttackClass(e.code, e.index, moverWeapon->targetClass);
        },
        QMRCNeighbourWalk::AroundThenCentre);
}

bool QMRCTroopMove::HitsMineAt(int column, int row, int code, int index) const {
    const MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    const TroopRecord* t = values_.Map().troops.GetTroop(code, index);
    if (!cell || !t) return false;
    const int layer = values_.Game().GetWeaponLayer(t->weaponId);
    return (layer == kLandKindLandMineLayer && cell->mineKind == MapCellRecord::kLandMine) ||
           (layer == kSeaLayer && cell->mineKind == MapCellRecord::kSeaMine);
}

void QMRCTroopMove::DetonateMineOnTroop(int column, int row, int code, int index, int members) {
    TroopRecord* troop;
    TroopWeapon weapon;
    MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    if (!cell || !values_.GetTroop(code, index, troop, weapon)) return;
    const int membersBefore = troop->CountMembers();
    const int strengthBefore = troop->SumMemberStrength();
    int16_t strengths[10];
    for (int i = 0; i < 10; ++i) strengths[i] = troop->members[i];
    // The weapon data may claim more members than a troop has places for.
    const int last = std::min(weapon.membersPerTroop, TroopRecord::kMaxMembers) - 1;
    int hit = 0;
    for (int m = last; m >= 0 && hit < members; --m) {
        if (strengths[m] <= 0) continue;
        ++hit;
        strengths[m] = static_cast<int16_t>(std::max(0, strengths[m] - values_.Random(0, weapon.strengthPerMember)));
    }
    values_.Troops().SetMembers(code, index, strengths, kCivilianSide);
    QMRCCommandHost& host = values_.Host();
    if (host.GetOption(kOptionMapOnBombAnim)) {
        host.Windows().PlayBombardment(column, row);
        if (troop->SumMemberStrength() == 0) host.Windows().PlayExplosion(column, row, code, index);
    }
    const bool sea = cell->mineKind == MapCellRecord::kSeaMine;
    host.AddMineHit(state_.actingCountry, state_.actingIndex, column, row, sea, membersBefore, troop->CountMembers(),
                    strengthBefore, troop->SumMemberStrength());
    if (cell->mineCount < 2) {
        cell->ClearMine();
    } else {
        --cell->mineCount;
        const int country = CountryOfCode(code);
        if (country < 8) cell->mineKnownBy |= static_cast<uint8_t>(1 << country);
    }
}

bool QMRCTroopMove::TestThinkMapAt(int code, int index, int column, int row) const {
    const QMRCDetectionLayers* layers = values_.Host().GetDetectionLayers();
    const TroopRecord* t = values_.Map().troops.GetTroop(code, index);
    if (!layers || !t) return false;
    int layer = values_.Game().GetWeaponLayer(t->weaponId);
    if (code >= kMissileCodeBase) layer = layer == 0 ? 6 : 7;
    const int country = CountryOfCode(code);
    uint16_t allies = 0;
    for (int c = 0; c < 8; ++c)
        if (c == country || values_.Game().Board().IsAllied(country, c)) allies |= static_cast<uint16_t>(1 << c);
    return layers->TestEnemy(allies, column, row, layer);
}

bool QMRCTroopMove::IsInterceptionHex(int column, int row, int code, int index) const {
    if (!TestThinkMapAt(code, index, column, row)) return false;
    const TroopRecord* t = values_.Map().troops.GetTroop(code, index);
    const int layer = values_.Game().GetWeaponLayer(t->weaponId);
    if (values_.Occupancy().SlotHoldsOtherTroop(column, row, layer, code, index)) return false;
    const QMRCDetectionLayers* layers = values_.Host().GetDetectionLayers();
    const int detectLayer = code >= kMissileCodeBase ? (layer == 0 ? 6 : 7) : layer;
    const uint8_t detected = layers->GetLayerByte(column, row, detectLayer);
    const int country = CountryOfCode(code);
    for (int c = 0; c < 8; ++c) {
        if (c == country || values_.Game().Board().IsAllied(c, country) || !(detected >> c & 1)) continue;
        if (values_.Host().IsTroopSeenAt(c, code, index, column, row)) return true;
    }
    return false;
}

// The walk ------------------------------------------------------------------------------------

void QMRCTroopMove::ExecuteTroopCommand(const std::vector<HexPos>& route, HexPos at, CommandKind kind,
                                        const CommandTarget& target) {
    const int column = at.column, row = at.row;
    state_.selectedSlot = -1;
    TroopRecord* troop = Acting();
    if (!troop) return;
    if (ActInPlace(*troop, route, at, kind, target)) return;

    const HexPos start{troop->column, troop->row};
    walkStart_ = start;
    experienceAtStart_ = troop->experience;
    walkKind_ = kind;
    roadBuilt_ = false;
    redrawn_.clear();
    state_.interceptionStop = false;
    Walk walk{start, ActingLayer()};
    if (route.empty())
        MeetWhatWaitsAtStart(*troop, walk, kind, target);
    else
        WalkRoute(*troop, walk, route, column, row, kind);
    if (walk.walked.size() > 1 || !route.empty())
        Animate(walk.walked);
    else
        values_.Host().Windows().AnimateMove({}, MoveSound(), MovingMark(), true);  // the sound alone

    LeaveStartHex(*troop, walk, kind, target);
    const int cost = ChargeWalk(*troop, walk);
    if (kind == kCommandRoad && walk.walked.size() > 1) FinishRoad(*troop, walk.walked);
    if (walk.zocStop.column >= 0)
        values_.Host().PaintSearchedHex(state_.actingCountry, walk.zocStop.column, walk.zocStop.row);
    lastWalk_ = walk.walked;
    lastStop_ = walk.lastFree;
    PlaceAt(*troop, walk.lastFree);
    FinishMove(walk.lastFree, at, kind, target, cost);
    QMRCCommandHost& host = values_.Host();
    for (int owner : walk.pactOwners) {
        host.Windows().ShowEventNotice(kNoticePactBroken, state_.actingCountry, owner);
        host.Windows().BringMainWindowToFront();
    }
}

// Disband, transform, supply, a launch from where the troop stands and an exchange of arms
// in place need no walk.
bool QMRCTroopMove::ActInPlace(TroopRecord& troop, const std::vector<HexPos>& route, HexPos at, CommandKind kind,
                               const CommandTarget& target) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    const CommandRow& command = CommandRowOf(kind);
    if (command.place == CommandPlace::WhereItIs) {
        command.execute(*this, at, target);
        return true;
    }
    if (kind == kCommandFire && route.empty()) {
        FireMissile(target.hex, target.missileWeapon);
        return true;
    }
    if (kind == kCommandExchangeArms && route.empty()) {
        DoExchangeArms(target.armsMode, target.troop.code, target.troop.index, true);
        if (IsStoredOrCarried(troop)) ClearHexSlot(code, index);
        return true;
    }
    return false;
}

bool QMRCTroopMove::MeetMine(TroopRecord& troop, Walk& walk, const HexPos& h) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    QMRCCommandHost& host = values_.Host();
    PlaceAt(troop, walk.lastFree);
    Animate(walk.walked);
    const MapCellRecord* cell = values_.Map().planes.Cell(h.column, h.row);
    if (host.Board().IsHumanSide(code))
        host.Windows().ShowEventNotice(cell->mineKind == MapCellRecord::kSeaMine ? kNoticeSeaMine : kNoticeLandMine, code, index);
    walk.walked.assign(1, h);
    DetonateMineOnTroop(h.column, h.row, code, index, TroopRecord::kMaxMembers);
    return IsGone(troop);
}

bool QMRCTroopMove::MeetInterceptors(TroopRecord& troop, Walk& walk, const HexPos& h, CommandKind kind) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    PlaceAt(troop, walk.lastFree);
    std::vector<uint32_t> found;
    if (interception_.FindInterceptors(code, index, found)) {
        Animate(walk.walked);
        walk.walked.assign(1, h);
        interception_.FightInterceptors(code, index, kind, found);
    }
    if (!IsGone(troop)) return false;
    state_.interceptionStop = true;
    state_.interceptionStopColumn = h.column;
    state_.interceptionStopRow = h.row;
    return true;
}

// A troop leaving a building or carrier meets the mine and the interceptors of its own hex
// (not when it just boarded the carrier it was told to).
void QMRCTroopMove::MeetWhatWaitsAtStart(TroopRecord& troop, Walk& walk, CommandKind kind, const CommandTarget& target) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    const HexPos start = walkStart_;
    const bool boarded = kind == kCommandLoad && troop.HasFlag(TroopRecord::kCarried) &&
                         troop.carrierSide == target.troop.code + 1 && troop.carrierRef == target.troop.index + 1;
    if (IsStoredOrCarried(troop) && !boarded && HitsMineAt(start.column, start.row, code, index))
        MeetMine(troop, walk, start);
    if (!IsGone(troop) && values_.Rule(RuleSwitchId::Interception) && IsInterceptionHex(start.column, start.row, code, index))
        MeetInterceptors(troop, walk, start, kind);
}

// Hex by hex: pacts broken at borders, hexes shared with other troops passed over, mines
// and interceptors met, and a stop in the first enemy zone of control.
void QMRCTroopMove::WalkRoute(TroopRecord& troop, Walk& walk, const std::vector<HexPos>& route, int column,
                              int row, CommandKind kind) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    // The troop keeps its weapon along the walk: it is looked up once.
    TroopWeapon weapon;
    const bool armed = values_.Game().GetTroopWeapon(troop.weaponId, weapon);
    int pass = 0;  // hexes held by other troops since the last free one
    bool whole = true;
    HexPos previous = walkStart_;
    bool hasPrevious = true;
    walk.walked.reserve(walk.walked.size() + route.size());
    for (const HexPos& h : route) {
        walk.walked.push_back(h);
        if (hasPrevious && !(previous == h) &&
            values_.Occupancy().IsPactBorderCrossing(h.column, h.row, previous.column, previous.row, code)) {
            const int owner = values_.Map().planes.Cell(h.column, h.row)->territory - 1;
            removal_.BreakPact(code, owner);
            walk.pactOwners.push_back(owner);
        }
        if (values_.Occupancy().SlotHoldsOtherTroop(h.column, h.row, walk.layer, code, index)) {
            ++pass;
        } else {
            walk.lastFree = h;
            pass = 0;
        }
        previous = h;
        hasPrevious = true;
        if (HitsMineAt(h.column, h.row, code, index)) {
            if (MeetMine(troop, walk, h)) {
                whole = false;
                break;
            }
            redrawn_.push_back(h);
            hasPrevious = false;
        }
        if (values_.Rule(RuleSwitchId::Interception) && IsInterceptionHex(h.column, h.row, code, index)) {
            if (MeetInterceptors(troop, walk, h, kind)) {
                whole = false;
                break;
            }
            redrawn_.push_back(h);
        }
        if (!IsZocHex(h.column, h.row, armed ? &weapon : nullptr)) {
            if (pass == 1) walk.zocStop = h;
            whole = h == route.back();
            break;
        }
    }
    if (!whole) return;
    if (kind == kCommandStore || kind == kCommandLoad || kind == kCommandExchangeArms)
        walk.lastFree = HexPos{column, row};
    else
        walk.walked.resize(walk.walked.size() - std::min<size_t>(pass, walk.walked.size() - 1));
}

// The troop's start hex is given up: a carrier's cargo meets interceptors where the walk ends
// (a split's new troop where it was put), and the start slot is emptied.
void QMRCTroopMove::LeaveStartHex(TroopRecord& troop, const Walk& walk, CommandKind kind, const CommandTarget& target) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    const HexPos start = walkStart_;
    PlaceAt(troop, start);
    if (values_.Troops().GetCarrySize(code, index) > 0) {
        interception_.RunInterceptionAt(walk.lastFree.column, walk.lastFree.row);
        if (kind == kCommandSplit && !state_.ambush) {
            interception_.RunInterceptionAt(target.hex.column, target.hex.row);
            state_.ambushOfSplit = state_.ambush;
            state_.ambush = false;
        }
    }
    if (values_.Occupancy().SlotHoldsTroop(start.column, start.row, walk.layer, code, index))
        values_.Occupancy().SetHexTroop(start.column, start.row, walk.layer, 0, 0);
}

// The walked steps' summed movement cost; each step repaints the troop's search area (after
// the first, as a step on from the one before).
int QMRCTroopMove::ChargeWalk(TroopRecord& troop, const Walk& walk) {
    int cost = 0;
    TroopWeapon weapon;
    values_.Game().GetTroopWeapon(troop.weaponId, weapon);
    if (walk.lastFree == walkStart_ && walk.walked.size() <= 1) return cost;
    for (size_t i = 1; i < walk.walked.size(); ++i) {
        PlaceAt(troop, walk.walked[i]);
        if (i == 1)
            values_.Host().PaintTroopSearchArea(state_.actingCountry, state_.actingIndex);
        else
            values_.Host().PaintTroopSearchStep(state_.actingCountry, state_.actingIndex, walk.walked[i - 1]);
        cost += values_.GetMoveCost(walk.walked[i].column, walk.walked[i].row, weapon.moveType);
    }
    return cost;
}

void QMRCTroopMove::FinishRoad(TroopRecord& troop, const std::vector<HexPos>& walked) {
    // The animation may have laid the road already; either way the steps count once.
    for (size_t i = 1; i < walked.size(); ++i) LayRoad(walked[i - 1], walked[i]);
    if (!roadBuilt_) return;
    const int code = state_.actingCountry, index = state_.actingIndex;
    const int rank = GetExperienceRank(troop.experience);
    values_.Troops().GainExperienceHalf(code, index);
    if (GetExperienceRank(troop.experience) != rank) state_.levelChanged = 1;
    values_.Troops().UseEngineerStock(code, index, 1);
    state_.supplyLinesChanged = 1;
    const HexPos& other = walked[walked.size() - 2];
    values_.Host().AddTroopEvent(kHistoryRoad, code, index, PackHex(other));
}

// End of the move -------------------------------------------------------------------------------

void QMRCTroopMove::LeaveContainer(TroopRecord& troop, const HexPos& from, bool paint) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    if (troop.HasFlag(TroopRecord::kStored)) {
        const int building = values_.Map().GetHexBuildingIndex(from.column, from.row);
        if (building >= 0) values_.Map().buildings[building].RemoveStoredTroop(code, index);
        values_.Troops().LeaveBuilding(code, index, building + 1);
    } else if (troop.HasFlag(TroopRecord::kCarried)) {
        TroopRecord* carrier = values_.Map().troops.GetTroop(troop.carrierSide - 1, troop.carrierRef - 1);
        if (carrier) carrier->UnloadTroop(code, index, troop.carrierSide - 1);
        values_.Troops().LeaveCarrier(code, index);
    } else {
        return;
    }
    if (paint) values_.Host().PaintTroopSearchArea(code, index);
}

namespace {
// The ambusher attacks the troop, which does not fire back; the ambush notice names
// noticeIndex of the troop's country. A troop the ambush wiped out leaves the ambush mark
// of its layer on its hex.
void FightAmbushOn(QMRCCombatValues& values, QMRCCommandState& state, QMRCAttackSequence& attack, int code,
                   int index, int noticeIndex) {
    QMRCCombatantPair& pair = state.pair;
    const TroopRecord* ambusher = values.Map().troops.GetTroop(state.ambusherCountry, state.ambusherIndex);
    if (!ambusher) return;
    pair = QMRCCombatantPair();
    pair.SetAttackerAt(values, state.ambusherCountry, state.ambusherIndex, ambusher->column, ambusher->row, false);
    pair.SetDefender(values, code, index);
    pair.ChooseWeapons(values);
    pair.side[1].slot = -1;  // the ambushed troop does not fire back
    pair.EstimateResults(values);
    pair.side[1].known = 1;
    if (values.Host().Board().IsHumanSide(code))
        values.Host().Windows().ShowEventNotice(kNoticeAmbush, code, noticeIndex);
    // Where the troop stands, taken before the attack, which may clear a destroyed record.
    const TroopRecord* troop = values.Map().troops.GetTroop(code, index);
    if (!troop) return;
    MapCellRecord* cell = values.Map().planes.Cell(troop->column, troop->row);
    const int layer = values.Game().GetWeaponLayer(troop->weaponId);
    attack.ExecuteAttack();
    troop = values.Map().troops.GetTroop(code, index);
    if ((!troop || troop->CountMembers() == 0) && cell && layer >= 0 && layer < 8)
        cell->layerMarks |= static_cast<uint8_t>(1 << layer);
}
}  // namespace

void QMRCTroopMove::FightAmbush() {
    FightAmbushOn(values_, state_, attack_, state_.actingCountry, state_.actingIndex, state_.actingIndex);
}

bool QMRCTroopMove::CanLandHere(const TroopRecord& troop, const TroopWeapon& weapon) const {
    LandTraits land;
    if (!values_.Game().GetLandTraits(values_.GetEffectiveLandType(troop.column, troop.row), land)) return false;
    switch (weapon.craftCategory) {
    case kCraftVtol: return (land.flags & (kLandFlagVtol | kLandFlagAirfield)) != 0;
    case kCraftHelicopter: return (land.flags & (kLandFlagHelicopter | kLandFlagVtol | kLandFlagAirfield)) != 0;
    default: return (land.flags & kLandFlagAirfield) != 0;
    }
}

void QMRCTroopMove::CheckFuelOut(int code, int index, int fuelBefore) {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon) || troop->CountMembers() == 0) return;
    QMRCCommandHost& host = values_.Host();
    if (weapon.moveGroup != 0) {
        if (fuelBefore > 0 && troop->fuel == 0) host.AddTroopEvent(kHistoryFuelOut, code, index, 0);
        return;
    }
    if (troop->fuel != 0 || IsStoredOrCarried(*troop) || CanLandHere(*troop, weapon)) return;
    Crash(code, index);
}

void QMRCTroopMove::Crash(int code, int index) {
    QMRCCommandHost& host = values_.Host();
    host.AddTroopEvent(kHistoryCrash, code, index, 0);
    TroopRecord* troop = values_.Map().troops.GetTroop(code, index);
    if (troop) troop->fuel = 0;
    if (host.Board().IsHumanSide(code)) host.Windows().ShowEventNotice(kNoticeCrash, code, index);
    ClearHexSlot(code, index);
    removal_.DestroyTroop(code, index);
}

void QMRCTroopMove::FinishMove(HexPos end, HexPos at, CommandKind kind, const CommandTarget& target, int cost) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    const int endColumn = end.column, endRow = end.row;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon)) return;
    const int layer = weapon.altitude;
    values_.Map().troops.MoveCargoAlong(code, index);

    const bool atDestination = end == at;
    const bool carried = troop->HasFlag(TroopRecord::kCarried);
    const bool otherCarrier =
        carried && !(troop->carrierSide == target.troop.code + 1 && troop->carrierRef == target.troop.index + 1);
    const bool leave = !values_.Occupancy().SlotHoldsOtherTroop(endColumn, endRow, layer, code, index) ||
                       (atDestination && ((kind == kCommandStore && carried) ||
                                          (kind == kCommandLoad && (troop->HasFlag(TroopRecord::kStored) || otherCarrier)))) ||
                       troop->CountMembers() == 0;
    if (leave) {
        const bool onStart = walkStart_.column == endColumn && walkStart_.row == endRow;
        LeaveContainer(*troop, walkStart_, onStart && kind != kCommandStore && kind != kCommandLoad);
    }

    const bool ambushed = state_.ambush;
    if (ambushed) FightAmbush();

    if (cost < 0) cost = std::max(0, values_.Host().GetRouteCost(endColumn, endRow));
    const int mode = troop->weaponMode < kWeaponModes ? troop->weaponMode : 0;
    const int move = weapon.modes[mode].move;
    fuelDoubled_ = cost > move;
    if (fuelDoubled_) cost *= 2;
    if (weapon.moveGroup == 0 && !IsStoredOrCarried(*troop)) {
        LandTraits land;
        const BuildingRecord* building = values_.Map().GetHexBuilding(troop->column, troop->row);
        const bool fuelled = building &&
                             values_.Game().GetLandTraits(building->landType, land) &&
                             (land.fuelSupplyMask >> weapon.craftCategory & 1);
        if (!fuelled) cost = std::max(cost, values_.Rule(RuleSwitchId::LowIdleFuel) ? move / 4 : move / 2);
    }
    lastCost_ = cost;
    const int fuelBefore = troop->fuel;
    troop->fuel = static_cast<uint16_t>(std::max(0, fuelBefore - cost));
    fuelChanged_ = troop->fuel != fuelBefore;

    const bool alive = troop->CountMembers() > 0;
    const CommandRow& command = CommandRowOf(kind);
    if (alive && !ambushed && !state_.interceptionStop && atDestination) {
        if (command.place == CommandPlace::AtEndEvenAboard) {
            command.execute(*this, at, target);
        } else if (command.place != CommandPlace::WhereItIs && kind != kCommandEndAction && kind != kCommandNoCommand) {
            if (!IsStoredOrCarried(*troop)) {
                state_.commandKind = kind;
                WriteHexSlot(code, index);
                if (command.execute) command.execute(*this, at, target);
            }
        }
    } else if (alive && !IsStoredOrCarried(*troop)) {
        WriteHexSlot(code, index);
    }

    troop = Acting();
    if (troop && troop->CountMembers() > 0) {
        values_.Troops().MarkActedAndSpotMines(code, index);
        if (state_.levelChanged) {
            values_.Host().Windows().ShowStrengthChange(code, index, experienceAtStart_, troop->experience,
                                                        values_.Host().GameThreadStop());
            state_.levelChanged = 0;
        }
    }
    CheckFuelOut(code, index, fuelBefore);
    // The part split off by this command shares the end of the move: it crashes when it
    // cannot land without fuel, and it is delivered on its goal.
    const int split = splitIndex_;
    splitIndex_ = -1;
    if (split >= 0) CheckFuelOut(code, split, 0);
    for (int part : {index, split}) {
        TroopRecord* t = part >= 0 ? values_.Map().troops.GetTroop(code, part) : nullptr;
        if (!t || t->IsEmpty()) continue;
        // Transport troops aboard, then the troop itself, that stand on their goal are delivered.
        if (t->CountMembers() > 0) {
            DeliverCarriedTransports(code, part);
            DeliverTransportTroop(code, part);
        }
        if (!t->IsEmpty() && t->CountMembers() == 0) {
            ClearHexSlot(code, part);
            removal_.DestroyTroop(code, part);
        }
    }
}

// Executors -------------------------------------------------------------------------------------

void QMRCTroopMove::AttackFrom(HexPos at, TroopRef target) {
    PrepareAttackPair(at, target);
    Attack();
}

void QMRCTroopMove::FireMissile(HexPos hex, int missileWeapon) {
    if (missiles_) missiles_->DoFire(hex.column, hex.row, missileWeapon);
}

void QMRCTroopMove::MergeWith(TroopRef partner, int members) {
    DoMerge(partner.code, partner.index, members, fuelDoubled_, lastCost_);
}

void QMRCTroopMove::SplitOnto(HexPos hex, int members) {
    splitIndex_ = DoSplit(hex.column, hex.row, members, fuelDoubled_, lastCost_);
}

// A user's attack names only its target: the pair is made here, for the hex the troop fires
// from. The computer player's attack arrives with its pair made; its weapon stays chosen.
void QMRCTroopMove::PrepareAttackPair(HexPos at, TroopRef target) {
    QMRCCombatantPair& pair = state_.pair;
    const int column = at.column, row = at.row;
    const int code = target.code, index = target.index;
    const bool made = pair.side[0].owner == state_.actingCountry && pair.side[0].index == state_.actingIndex &&
                      pair.side[0].column == column && pair.side[0].row == row && pair.side[1].owner == code &&
                      pair.side[1].index == index;
    const int16_t slot = made ? pair.side[0].slot : -1;
    const bool moving = made ? pair.side[0].moving != 0 : !(walkStart_ == HexPos{column, row});
    pair = QMRCCombatantPair();
    pair.SetAttackerAt(values_, state_.actingCountry, state_.actingIndex, column, row, moving);
    pair.SetDefender(values_, code, index);
    pair.ChooseWeapons(values_);
    if (slot >= 0) pair.side[0].slot = slot;
    pair.EstimateResults(values_);
    pair.side[1].known = 1;
}

void QMRCTroopMove::Attack() {
    QMRCCommandHost& host = values_.Host();
    state_.pair.ReloadUnits(values_, 1);
    // The user chose the weapon of his own attack on the map before the troop set out. An
    // attack the computer carries out for a user who handed it his turn asks him here, when
    // he wants to choose his weapons.
    const bool forAbsentUser = !host.IsWaitingForUser() && host.Board().IsHumanSide(state_.actingCountry);
    if (forAbsentUser && host.GetOption(kOptionSelArms)) {
        const bool accepted = host.Windows().RunAttackSelect(state_.pair, fuelChanged_, kSelectAttack);
        host.Windows().BringMainWindowToFront();
        if (!accepted) {
            state_.selectedSlot = -1;
            return;
        }
        state_.selectedSlot = state_.pair.side[0].slot;
    }
    attack_.ExecuteAttack();
}

void QMRCTroopMove::SelfDestruct(HexPos at, TroopRef target) {
    QMRCCombatantPair& pair = state_.pair;
    pair = QMRCCombatantPair();
    pair.SetAttackerAt(values_, state_.actingCountry, state_.actingIndex, at.column, at.row, fuelChanged_);
    pair.SetDefender(values_, target.code, target.index);
    pair.ChooseWeapons(values_);
    pair.side[0].slot = static_cast<int16_t>(values_.Troops().GetSelfDestructSlot(state_.actingCountry, state_.actingIndex));
    pair.side[1].slot = -1;
    pair.EstimateResults(values_);
    pair.missileStrike = 1;
    attack_.ExecuteAttack();
}

void QMRCTroopMove::DoStoreInBuilding() {
    TroopRecord* troop = Acting();
    if (!troop) return;
    const int code = state_.actingCountry, index = state_.actingIndex;
    BuildingRecord* building = values_.Map().GetHexBuilding(troop->column, troop->row);
    if (!building || troop->HasFlag(TroopRecord::kStored)) return;
    LandTraits land;
    const int capacity = values_.Game().GetLandTraits(building->landType, land) ? land.storageCapacity : 0;
    if (building->StoreTroop(code, index, capacity)) {
        troop->flags |= TroopRecord::kStored;
        ClearHexSlot(code, index);
    } else {
        WriteHexSlot(code, index);
    }
}

void QMRCTroopMove::DoLoadOntoCarrier(int carrierCode, int carrierIndex) {
    TroopRecord* troop = Acting();
    if (!troop) return;
    const int code = state_.actingCountry, index = state_.actingIndex;
    if (troop->HasFlag(TroopRecord::kCarried) && troop->carrierSide == carrierCode + 1 &&
        troop->carrierRef == carrierIndex + 1)
        return;
    if (!values_.Map().troops.CargoCountOk(code, index, carrierCode, carrierIndex)) return;
    if (!values_.Troops().LoadTroop(carrierCode, carrierIndex, code, index)) return;
    values_.Troops().BoardCarrier(code, index, carrierCode, carrierIndex);
    ClearHexSlot(code, index);
}

void QMRCTroopMove::DoTransform() {
    TroopRecord* troop;
    TroopWeapon weapon;
    const int code = state_.actingCountry, index = state_.actingIndex;
    if (!values_.GetTroop(code, index, troop, weapon)) return;
    if (values_.Occupancy().SlotHasVisibleOther(troop->column, troop->row, weapon.altitude, code, index)) return;
    const int before = troop->weaponId;
    TroopWeapon target;
    if (weapon.transformTarget == 0 || !values_.Game().GetTroopWeapon(weapon.transformTarget - 1, target)) return;
    const bool hadSlot = values_.Occupancy().SlotHoldsTroop(troop->column, troop->row, weapon.altitude, code, index);
    if (hadSlot) values_.Occupancy().SetHexTroop(troop->column, troop->row, weapon.altitude, 0, 0);
    troop->weaponId = static_cast<uint16_t>(weapon.transformTarget - 1);
    values_.Host().PaintTroopSearchArea(code, index);
    LeaveContainer(*troop, HexPos{troop->column, troop->row}, false);
    WriteHexSlot(code, index);
    troop->flags |= TroopRecord::kActed;
    values_.Host().AddTroopEvent(kHistoryTransform, code, index, before);
}

void QMRCTroopMove::DisbandTroop() {
    const int code = state_.actingCountry, index = state_.actingIndex;
    state_.commandKind = kCommandDisband;
    state_.friendlyKillMask = 0;
    values_.Host().AddTroopEvent(kHistoryDisband, code, index, 0);
    removal_.DetachAndDestroyTroop(code, index);
}

void QMRCTroopMove::DoClearMines(int column, int row, int mineKind) {
    TroopRecord* troop = Acting();
    MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    if (!troop || !cell) return;
    const int code = state_.actingCountry, index = state_.actingIndex;
    const bool cleared = cell->mineKind == mineKind;
    if (cleared) cell->ClearMine();
    if (values_.Rule(RuleSwitchId::Fatigue)) troop->fatigue = static_cast<uint16_t>(std::min(50, troop->fatigue + 5));
    QMRCCommandHost& host = values_.Host();
    if (cleared && host.Board().IsHumanSide(code)) {
        host.Windows().BringMainWindowToFront();
        host.Windows().ShowEventNotice(mineKind == MapCellRecord::kLandMine ? kNoticeLandMineCleared : kNoticeSeaMineCleared,
                             code, index);
        host.Windows().BringMainWindowToFront();
    }
    if (mineKind == MapCellRecord::kSeaMine)
        host.AddSeaMineSweep(code, index, column, row, cleared);
    else
        host.AddMineRemoval(code, index, column, row, cleared);
    values_.Troops().GainExperienceBase(code, index);
    LeaveContainer(*troop, HexPos{troop->column, troop->row}, true);
    WriteHexSlot(code, index);
    troop->flags |= TroopRecord::kActed;
}

// Merge and split --------------------------------------------------------------------------------

int QMRCTroopMove::FuelForStep(int code, int index, int column, int row, bool fuelDoubled, int cost) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon)) return 0;
    const int e = values_.GetMoveCost(column, row, weapon.moveType);
    const int mode = troop->weaponMode < kWeaponModes ? troop->weaponMode : 0;
    if (fuelDoubled) return 2 * e;
    return cost + e > weapon.modes[mode].move ? cost + 2 * e : e;
}

void QMRCTroopMove::BreakPactOnStep(int fromColumn, int fromRow, int toColumn, int toRow) {
    const int acting = state_.actingCountry;
    if (!values_.Occupancy().IsPactBorderCrossing(toColumn, toRow, fromColumn, fromRow, acting)) return;
    const int owner = values_.Map().planes.Cell(toColumn, toRow)->territory - 1;
    removal_.BreakPact(acting, owner);
    values_.Host().Windows().ShowEventNotice(kNoticePactBroken, acting, owner);
}

void QMRCTroopMove::MineUnder(int code, int index, int members) {
    const TroopRecord* t = values_.Map().troops.GetTroop(code, index);
    if (!t || !HitsMineAt(t->column, t->row, code, index)) return;
    QMRCCommandHost& host = values_.Host();
    const MapCellRecord* cell = values_.Map().planes.Cell(t->column, t->row);
    host.Windows().RedrawHex(t->column, t->row);
    if (host.Board().IsHumanSide(CountryOfCode(code)))
        host.Windows().ShowEventNotice(cell->mineKind == MapCellRecord::kSeaMine ? kNoticeSeaMine : kNoticeLandMine, code, index);
    DetonateMineOnTroop(t->column, t->row, code, index, members);
}

void QMRCTroopMove::DoMerge(int targetCountry, int targetIndex, int total, bool fuelDoubled, int cost) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    TroopRecord* troop;
    TroopWeapon weapon;
    TroopRecord* target = values_.Map().troops.GetTroop(targetCountry, targetIndex);
    if (!values_.GetTroop(code, index, troop, weapon) || !target || target == troop) return;
    const int m = target->CountMembers();
    // Never more than the acting troop has, nor past the target's ten member places.
    const int n = std::max(0, std::min({total - m, troop->CountMembers(), TroopRecord::kMaxMembers - m}));
    if (n == 0 || m + n == 0) return;

    uint8_t taken[10];
    std::memcpy(taken, troop->members, 10);
    std::memset(troop->members, 0, 10);
    int moved = 0, kept = 0;
    for (int i = 0; i < 10; ++i) {
        if (taken[i] == 0) continue;
        if (moved < n)
            target->members[m + moved++] = taken[i];
        else
            troop->members[kept++] = taken[i];
    }
    const int u = FuelForStep(code, index, target->column, target->row, fuelDoubled, cost);
    target->fuel = static_cast<uint16_t>((target->fuel * m + std::max(0, (troop->fuel - u) * n)) / (m + n));
    const int experienceBefore = target->experience;
    target->experience = static_cast<uint16_t>((target->experience * m + troop->experience * n) / (m + n));
    target->fatigue = static_cast<uint16_t>((target->fatigue * m + troop->fatigue * n) / (m + n));
    if (target->memberComplement < target->CountMembers())
        target->memberComplement = static_cast<uint8_t>(target->CountMembers());
    troop->memberComplement = static_cast<uint8_t>(troop->CountMembers());
    const int mode = troop->weaponMode < kWeaponModes ? troop->weaponMode : 0;
    for (int s = 0; s < kArmamentSlots; ++s)
        if (weapon.modes[mode].ammunition[s] > 0)
            target->ammo[s] = static_cast<uint8_t>((troop->ammo[s] * n + target->ammo[s] * m) / (m + n));
    values_.Host().Windows().ShowStrengthChange(targetCountry, targetIndex, experienceBefore, target->experience,
                                                values_.Host().GameThreadStop());
    values_.Host().AddTroopEvent(kHistoryMerge, targetCountry, targetIndex, troop->CountMembers());
    MineUnder(targetCountry, targetIndex, n);
    BreakPactOnStep(troop->column, troop->row, target->column, target->row);
    if (target->CountMembers() == 0) {
        ClearHexSlot(targetCountry, targetIndex);
        removal_.DestroyTroop(targetCountry, targetIndex);
    } else {
        target->flags |= TroopRecord::kActed;
    }
}

int QMRCTroopMove::DoSplit(int column, int row, int members, bool fuelDoubled, int cost) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon) || code >= 8) return -1;
    const int k = std::max(0, std::min(members, troop->CountMembers()));
    TroopRecord copy = *troop;
    // The lowest serial no troop of the country uses: one of 1 ... used + 1 is always free.
    const QMRCTroopTables& tables = values_.Map().troops;
    copy.serial = static_cast<uint16_t>(FindFreeSerial(tables, code, tables.GetUsedCount(code) + 1));
    copy.flags &= static_cast<uint16_t>(~(TroopRecord::kCarried | TroopRecord::kStored | TroopRecord::kCarries));
    std::memset(copy.cargo, 0, sizeof(copy.cargo));
    std::memset(copy.members, 0, 10);
    uint8_t all[10];
    std::memcpy(all, troop->members, 10);
    std::memset(troop->members, 0, 10);
    int given = 0, kept = 0;
    for (int i = 0; i < 10; ++i) {
        if (all[i] == 0) continue;
        if (given < k)
            copy.members[given++] = all[i];
        else
            troop->members[kept++] = all[i];
    }
    copy.column = static_cast<uint8_t>(column);
    copy.row = static_cast<uint8_t>(row);
    copy.fuel = static_cast<uint16_t>(std::max(0, copy.fuel - FuelForStep(code, index, column, row, fuelDoubled, cost)));
    copy.memberComplement = static_cast<uint8_t>(given);
    troop->memberComplement = static_cast<uint8_t>(kept);
    const int added = values_.Map().troops.AddTroop(code, copy);
    troop = values_.Map().troops.GetTroop(code, index);
    if (added < 0) {  // the table is full: the members go back
        std::memcpy(troop->members, all, 10);
        return -1;
    }
    WriteHexSlot(code, added);
    values_.Host().AddTroopEvent(kHistorySplit, code, added, kept);
    MineUnder(code, added, TroopRecord::kMaxMembers);
    TroopRecord* part = values_.Map().troops.GetTroop(code, added);
    if (part->CountMembers() > 0 && values_.Rule(RuleSwitchId::Interception) && IsInterceptionHex(column, row, code, added))
        interception_.TryIntercept(code, added, kCommandSplit);
    // The ambush the walk left for the split: notice kind 6 names the troop that split.
    if (part->CountMembers() > 0 && state_.ambushOfSplit) FightAmbushOn(values_, state_, attack_, code, added, index);
    BreakPactOnStep(troop->column, troop->row, column, row);
    part = values_.Map().troops.GetTroop(code, added);
    if (part->CountMembers() == 0) {
        ClearHexSlot(code, added);
        removal_.DestroyTroop(code, added);
        return -1;
    }
    part->flags |= TroopRecord::kActed;
    return added;
}

// Idle fuel ------------------------------------------------------------------------------------------

bool QMRCTroopMove::NeedsIdleFuel(int country, int index, int column, int row) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(country, index, troop, weapon) || weapon.moveGroup != 0) return false;
    const BuildingRecord* building = values_.Map().GetHexBuilding(column, row);
    LandTraits land;
    if (!values_.Rule(RuleSwitchId::Storage) && building && values_.Game().GetLandTraits(building->landType, land) &&
        (land.fuelSupplyMask >> weapon.craftCategory & 1))
        return false;
    if (weapon.craftCategory == kCraftVtol && values_.Occupancy().IsLandingHexForClass1(column, row, country))
        return false;
    if (weapon.craftCategory == kCraftHelicopter && values_.Occupancy().IsLandingHexForClass2(column, row, country))
        return false;
    return true;
}

// A troop stored in a building or carried aboard another acts again next turn as well: it
// burns no idle fuel, but keeping its acted flag would shut it in for the rest of the game.
bool QMRCTroopMove::MayActNextTurn(const TroopRecord& t) {
    return t.IsOnMap() && !t.HasFlag(TroopRecord::kProducing) && !t.HasFlag(TroopRecord::kHeld);
}

void QMRCTroopMove::ConsumeIdleFuel(int country) {
    auto standsFree = [](const TroopRecord& t) {
        return t.IsOnMap() && !t.HasFlag(TroopRecord::kNotOnOwnHex) && !t.HasFlag(TroopRecord::kProducing);
    };
    QMRCCommandHost& host = values_.Host();
    for (int i = 0; i < values_.Map().troops.GetUsedCount(country); ++i) {
        TroopRecord* troop;
        TroopWeapon weapon;
        if (!values_.GetTroop(country, i, troop, weapon) || !standsFree(*troop) || troop->HasFlag(TroopRecord::kActed) ||
            !NeedsIdleFuel(country, i, troop->column, troop->row))
            continue;
        const int mode = troop->weaponMode < kWeaponModes ? troop->weaponMode : 0;
        const int use = weapon.modes[mode].move / (values_.Rule(RuleSwitchId::LowIdleFuel) ? 4 : 2);
        if (troop->fuel > use) {
            troop->fuel = static_cast<uint16_t>(troop->fuel - use);
            continue;
        }
        const int column = troop->column, row = troop->row;
        Crash(country, i);
        host.SetRedraw(column, row);
        host.Windows().RefreshPanelTroop();
        host.Windows().RedrawHex(column, row);
    }
    const int sides = country < 8 ? 2 : 1;
    for (int k = 0; k < sides; ++k) {
        const int side = k == 0 ? country : kMissileCodeBase + country;
        for (int i = 0; i < values_.Map().troops.GetUsedCount(side); ++i) {
            TroopRecord* troop = values_.Map().troops.GetTroop(side, i);
            if (MayActNextTurn(*troop)) troop->flags &= static_cast<uint16_t>(~TroopRecord::kActed);
        }
    }
    if (state_.changeFlags) {
        state_.commandKind = kCommandDisband;
        host.CheckVictory(1);
    }
}

// Jamming, civilians, arms and roads -------------------------------------------------------------

void QMRCTroopMove::DoJam() {
    const int code = state_.actingCountry, index = state_.actingIndex;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon)) return;
    const int slot = values_.Troops().GetEcmSlot(code, index);
    if (slot < 0) return;
    std::vector<HexPos> hexes;
    std::vector<int> codes, indexes;
    QMRCCommandHost& host = values_.Host();
    host.ListEnemyTroops(code, troop->column, troop->row, weapon.slots[slot].range, hexes, codes, indexes);
    for (size_t i = 0; i < codes.size(); ++i) {
        TroopRecord* enemy;
        TroopWeapon enemyWeapon;
        if (values_.GetTroop(codes[i], indexes[i], enemy, enemyWeapon) && enemyWeapon.altitude != 5)
            enemy->jammedBy |= static_cast<uint8_t>(1 << code);
    }
    --troop->ammo[slot];
    GainExperienceShown(values_, code, index, &QMRCTroopRules::GainExperienceHalf);
    host.UpdateFogOfWar();
    host.UpdateSearchAreas();
    host.AddTroopEvent(kHistoryJamming, code, index, 0);
}

void QMRCTroopMove::DoTakeInCivilians(int column, int row) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon)) return;
    HexStackEntry civilian;
    if (values_.Occupancy().SlotHasVisibleOther(troop->column, troop->row, weapon.altitude, code, index) ||
        !values_.Occupancy().GetHexTroop(column, row, 3, civilian) || civilian.code != kCivilianSide)
        return;
    QMRCCommandHost& host = values_.Host();
    const bool elsewhere = !(column == troop->column && row == troop->row);
    if (elsewhere && HitsMineAt(troop->column, troop->row, civilian.code, civilian.index)) {
        const MapCellRecord* cell = values_.Map().planes.Cell(troop->column, troop->row);
        host.SetRedraw(troop->column, troop->row);
        host.Windows().RedrawHex(troop->column, troop->row);
        host.Windows().ShowEventNotice(cell->mineKind == MapCellRecord::kSeaMine ? kNoticeSeaMine : kNoticeLandMine,
                             civilian.code, civilian.index);
        DetonateMineOnTroop(troop->column, troop->row, civilian.code, civilian.index, TroopRecord::kMaxMembers);
    }
    TroopRecord* person = values_.Map().troops.GetTroop(civilian.code, civilian.index);
    if (person->CountMembers() == 0) {
        ClearHexSlot(civilian.code, civilian.index);
        removal_.DestroyTroop(civilian.code, civilian.index);
        return;
    }
    if (!values_.Troops().LoadTroop(code, index, civilian.code, civilian.index)) return;
    values_.Troops().BoardCarrier(civilian.code, civilian.index, code, index);
    ClearHexSlot(civilian.code, civilian.index);
    person->column = troop->column;
    person->row = troop->row;
}

void QMRCTroopMove::DoReleaseCivilians(int column, int row) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon)) return;
    if (values_.Occupancy().SlotHasVisibleOther(troop->column, troop->row, weapon.altitude, code, index) ||
        values_.Occupancy().HasHexTroop(column, row, 3))
        return;
    int civilian = -1;
    for (int e = 0; e < TroopRecord::kCargoEntries && civilian < 0; ++e) {
        int side = code;
        const int ref = troop->GetCargo(e, side);
        if (ref != 0 && side == kCivilianSide) civilian = ref - 1;
    }
    TroopRecord* person = civilian >= 0 ? values_.Map().troops.GetTroop(kCivilianSide, civilian) : nullptr;
    if (!person) return;
    troop->UnloadTroop(kCivilianSide, civilian, code);
    values_.Troops().LeaveCarrier(kCivilianSide, civilian);
    person->column = static_cast<uint8_t>(column);
    person->row = static_cast<uint8_t>(row);
    values_.Occupancy().SetHexTroop(column, row, 3, kCivilianSide + 1, civilian);
    MineUnder(kCivilianSide, civilian, TroopRecord::kMaxMembers);
    if (person->CountMembers() == 0) {
        ClearHexSlot(kCivilianSide, civilian);
        removal_.DestroyTroop(kCivilianSide, civilian);
        return;
    }
    DeliverReleasedTroop(kCivilianSide, civilian, column, row);
}

void QMRCTroopMove::DeliverReleasedTroop(int code, int index, int column, int row, int depth) {
    TroopRecord* troop = values_.Map().troops.GetTroop(code, index);
    if (!troop || troop->IsEmpty()) return;
    if (depth <= QMRCTroopTables::kMaxCarryChain) {
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
            int side = code;
            const int ref = troop->GetCargo(e, side);
            if (ref != 0) DeliverReleasedTroop(side, ref - 1, column, row, depth + 1);
        }
    }
    if (!(troop->condition & TroopRecord::kConditionTransport) || troop->goalColumn != column || troop->goalRow != row)
        return;
    QMRCCommandHost& host = values_.Host();
    const int members = troop->CountMembers();
    if (host.PassesTransportTest(state_.actingCountry)) {
        if (code == kCivilianSide) host.Windows().ShowEventNotice(kNoticeCiviliansDelivered, kCivilianSide, index);
        host.AddTroopEvent(kHistoryTransportDone, code, index, members);
    }
    TakeOffDelivered(code, index, members);
}

void QMRCTroopMove::DeliverCarriedTransports(int code, int index, int depth) {
    TroopRecord* troop = values_.Map().troops.GetTroop(code, index);
    if (!troop || !troop->HasFlag(TroopRecord::kCarries) || depth > QMRCTroopTables::kMaxCarryChain) return;
    std::vector<TroopRef> aboard;  // collected first: each delivery empties its entry
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int side = code;
        const int ref = troop->GetCargo(e, side);
        if (ref != 0) aboard.push_back(TroopRef{side, ref - 1});
    }
    for (const TroopRef& cargo : aboard) {
        DeliverCarriedTransports(cargo.code, cargo.index, depth + 1);
        DeliverTransportTroop(cargo.code, cargo.index);
    }
}

bool QMRCTroopMove::DeliverTransportTroop(int code, int index) {
    TroopRecord* troop = values_.Map().troops.GetTroop(code, index);
    if (!troop || troop->IsEmpty() || !(troop->condition & TroopRecord::kConditionTransport) ||
        troop->goalColumn != troop->column || troop->goalRow != troop->row)
        return false;
    QMRCCommandHost& host = values_.Host();
    const int members = troop->CountMembers();
    if (host.PassesTransportTest(code)) {
        // Civilians tell who brought them: themselves, or the acting troop that carried them.
        // A user's own troop tells of its arrival; a computer's arrives unannounced.
        if (code == kCivilianSide) {
            const bool acting = state_.actingCountry == code && state_.actingIndex == index;
            if (acting)
                host.Windows().ShowEventNotice(kNoticeCiviliansArrived, code, index);
            else
                host.Windows().ShowEventNotice(kNoticeCiviliansBrought, state_.actingCountry, state_.actingIndex);
        } else if (host.Board().IsHumanSide(code)) {
            host.Windows().ShowEventNotice(kNoticeTransportArrived, code, index);
        }
        host.AddTroopEvent(kHistoryTransportDone, code, index, members);
    }
    TakeOffDelivered(code, index, members);
    return true;
}

void QMRCTroopMove::TakeOffDelivered(int code, int index, int members) {
    TroopRecord* troop = values_.Map().troops.GetTroop(code, index);
    values_.Host().AddDeliveredMembers(code, members);
    // A delivered carrier takes what it still carries with it: troops leave the map too.
    state_.changeFlags |= troop->HasFlag(TroopRecord::kCarries) ? (kChangeTransportDelivered | kChangeTroopsLost)
                                                                 : kChangeTransportDelivered;
    if (troop->HasFlag(TroopRecord::kCarried)) {
        TroopRecord* carrier = values_.Map().troops.GetTroop(troop->carrierSide - 1, troop->carrierRef - 1);
        if (carrier) carrier->UnloadTroop(code, index, troop->carrierSide - 1);  // drops its flag when empty
    } else if (troop->HasFlag(TroopRecord::kStored)) {
        const int building = values_.Map().GetHexBuildingIndex(troop->column, troop->row);
        if (building >= 0) values_.Map().buildings[building].RemoveStoredTroop(code, index);
    }
    ClearHexSlot(code, index);
    state_.delivering = 1;  // the removal counts the members as delivered, not lost
    removal_.RemoveTroop(code, index);
    state_.delivering = 0;
}

void QMRCTroopMove::DoExchangeArms(int mode, int supplierCountry, int supplierIndex, bool inPlace) {
    const int code = state_.actingCountry, index = state_.actingIndex;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon) || mode < 0 || mode >= kWeaponModes) return;
    QMRCCommandHost& host = values_.Host();
    const int before = troop->weaponMode;
    auto switchMode = [&]() {
        troop->weaponMode = static_cast<uint8_t>(mode);
        for (int s = 0; s < kArmamentSlots; ++s) troop->ammo[s] = static_cast<uint8_t>(weapon.modes[mode].ammunition[s]);
        host.AddTroopEvent(kHistoryArmExchange, code, index, before * 65536 + mode);
    };
    // Only the troop's own side, or a building that would rearm it where it stands, hands
    // arms over: the source was chosen before the move and may have changed hands since.
    if (supplierCountry < 8) {
        if (supplierCountry != code) return;
        switchMode();
        TroopRecord* supplier = values_.Map().troops.GetTroop(supplierCountry, supplierIndex);
        if (supplier && supplier->column == troop->column && supplier->row == troop->row &&
            values_.Troops().LoadTroop(supplierCountry, supplierIndex, code, index)) {
            values_.Troops().BoardCarrier(code, index, supplierCountry, supplierIndex);
            ClearHexSlot(code, index);
        }
        values_.Troops().UseSupplyStock(supplierCountry, supplierIndex, 1);
        if (inPlace)
            troop->flags |= TroopRecord::kActed;
        else if (!IsStoredOrCarried(*troop))
            WriteHexSlot(code, index);
        return;
    }
    const BuildingRecord* depot = values_.Map().GetHexBuilding(troop->column, troop->row);
    if (!depot || !values_.Troops().CanSupplyAmmunition(*depot, code, weapon.craftCategory)) return;
    const uint32_t cost = static_cast<uint32_t>(std::max(0, host.GetModeSupplyCost(code, index, mode)));
    if (values_.Game().GetFunds(code) >= cost) {
        values_.Game().SpendFunds(code, cost);
        switchMode();
        if (inPlace) troop->flags |= TroopRecord::kActed;
    } else if (host.Board().IsHumanSide(code)) {
        host.Windows().ShowWarning(QMRCUserWarning::NoFundsForArms);
    }
    if (values_.Rule(RuleSwitchId::Storage)) {
        if (!inPlace || !IsStoredOrCarried(*troop)) {
            BuildingRecord* building = values_.Map().GetHexBuilding(troop->column, troop->row);
            LandTraits land;
            if (building && !troop->HasFlag(TroopRecord::kStored) &&
                values_.Game().GetLandTraits(building->landType, land) &&
                building->StoreTroop(code, index, land.storageCapacity)) {
                troop->flags |= TroopRecord::kStored;
                ClearHexSlot(code, index);
            }
        }
    } else if (!inPlace) {
        WriteHexSlot(code, index);
    }
}

bool QMRCTroopMove::LayRoad(const HexPos& a, const HexPos& b) {
    QMRCCommandTargets targets(values_);
    if (!targets.CanLinkRoadStep(a, b)) return false;
    roadBuilt_ = true;
    for (int side = 0; side < kHexDirections; ++side) {
        HexPos n;
        values_.Map().planes.GetHexNeighbor(n, a.column, a.row, side);
        if (!(n == b)) continue;
        if (targets.IsRoadAllowedAt(a.column, a.row))
            values_.Map().planes.Cell(a.column, a.row)->roadLinks |= static_cast<uint8_t>(1 << side);
        if (targets.IsRoadAllowedAt(b.column, b.row))
            values_.Map().planes.Cell(b.column, b.row)->roadLinks |= static_cast<uint8_t>(1 << OppositeHexSide(side));
        break;
    }
    return true;
}

// The computer player's moves --------------------------------------------------------------------

bool QMRCTroopMove::MayStopByServing(const HexPos& hex, int code, int index) const {
    const rules::ServeNeighbourView view{values_.Map(), values_.Occupancy(), values_.Troops()};
    switch (state_.moveStopMode) {
    case MoveStopMode::NotBesideServed: return !rules::CanServeNeighbour(view, hex.column, hex.row, code, index);
    case MoveStopMode::NotBesideServer: return !rules::HasServingNeighbour(view, hex.column, hex.row, code, index);
    case MoveStopMode::Anywhere: break;
    }
    return true;
}

// The computer's troop shows as the selected one while it acts; where it does not move, as the
// moving one too, for a viewer that sees it.
void QMRCTroopMove::MarkActingTroop(const TroopRecord& troop, bool staying) {
    QMRCCommandHost& host = values_.Host();
    uint16_t* marks = values_.Map().planes.Mark(troop.column, troop.row);
    if (!marks) return;
    *marks |= kMarkSelected;
    const int viewer = host.Board().GetViewingCountry();
    if (staying && (viewer >= 8 || values_.Game().IsTroopVisibleTo(viewer, state_.actingCountry, state_.actingIndex)))
        *marks |= kMarkRouteStart;
    host.SetRedraw(troop.column, troop.row);
    host.Windows().RedrawHex(troop.column, troop.row);
}

void QMRCTroopMove::TraceActingRoute(const TroopRecord& troop, HexPos at, int points,
                                     std::vector<QMRCCommandHost::RouteStep>& route) {
    const QMRCMoveRange* planned = state_.moveRange;
    state_.moveRange = nullptr;  // read once: the board changes from here on
    // The plan's range gives the route it planned: round known mines, pact borders and the
    // hexes the plan does not permit. A range built where the troop no longer stands would
    // give a route from elsewhere; the troop's own range answers then.
    if (planned && planned->startColumn == troop.column && planned->startRow == troop.row) {
        std::vector<HexPos> hexes;
        if (!planned->TraceRoute(at.column, at.row, hexes)) return;
        route.reserve(hexes.size());
        for (const HexPos& h : hexes) route.push_back(QMRCCommandHost::RouteStep{h, planned->GetCost(h.column, h.row)});
        return;
    }
    values_.Host().TraceRoute(state_.actingCountry, state_.actingIndex, at.column, at.row, points, route);
}

void QMRCTroopMove::MoveActingTroopTo(HexPos at, CommandKind kind, const CommandTarget& target) {
    const int column = at.column, row = at.row;
    const int code = state_.actingCountry, index = state_.actingIndex;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon)) return;
    QMRCCommandHost& host = values_.Host();
    const int mode = troop->weaponMode < kWeaponModes ? troop->weaponMode : 0;
    const int points = std::min<int>(weapon.modes[mode].move, troop->fuel);
    std::vector<QMRCCommandHost::RouteStep> route;
    TraceActingRoute(*troop, at, points, route);
    const HexPos destination{column, row};

    QMRCCommandAvailability availability(values_, host.Board().GetPhase());
    if (!route.empty() && availability.CanDropFromCarrier(code, index)) {
        const HexPos first = route.front().hex;
        if (values_.Occupancy().HasHexTroop(first.column, first.row, weapon.altitude)) return;
        ExecuteTroopCommand({first}, first, kCommandAirDrop, CommandTarget::None());
        return;
    }
    int stop = -1;
    for (size_t i = 0; i < route.size() && route[i].cost <= points; ++i) {
        const HexPos& h = route[i].hex;
        if (!values_.Occupancy().SlotHoldsOtherTroop(h.column, h.row, weapon.altitude, code, index)) {
            if (MayStopByServing(h, code, index)) stop = static_cast<int>(i);
            continue;
        }
        if (!(h == destination)) continue;
        bool enter = false;
        if (kind == kCommandStore || kind == kCommandExchangeArms) {
            const BuildingRecord* building = values_.Map().GetHexBuilding(h.column, h.row);
            LandTraits land;
            enter = building && values_.Game().GetLandTraits(building->landType, land) &&
                    building->HasFreeStorage(land.storageCapacity);
        } else if (kind == kCommandLoad) {
            enter = values_.Troops().HasFreeCargoSpace(target.troop.code, target.troop.index, weapon.carriedBy,
                                                       troop->CountMembers());
        }
        if (enter) stop = static_cast<int>(i);
    }
    std::vector<HexPos> cut;
    cut.reserve(stop + 1);
    for (int i = 0; i <= stop; ++i) cut.push_back(route[i].hex);
    if (kind == kCommandAttack) {
        QMRCCombatantPair& pair = state_.pair;
        pair = QMRCCombatantPair();
        pair.SetAttackerAt(values_, code, index, column, row, !cut.empty());
        pair.SetDefender(values_, target.troop.code, target.troop.index);
        pair.ChooseWeapons(values_);
        pair.side[0].slot = static_cast<int16_t>(target.slot);
        pair.EstimateResults(values_);
        pair.side[1].known = 1;
    }
    MarkActingTroop(*troop, cut.empty());
    const HexPos end = cut.empty() ? HexPos{troop->column, troop->row} : cut.back();
    if (!(end == destination)) kind = kCommandNone;
    ExecuteTroopCommand(cut, at, kind, target);
}
