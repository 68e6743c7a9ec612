#include <atomic>
#include "game/ai/QMRCThinkDoctrine.h"

#include <windows.h>

#include <memory>
#include <vector>

#include "game/ai/actions/QMRCThinkActions.h"
#include "game/rules/services/QMRCComputerPlayer.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/search/QMRCMissileSearches.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/WeaponRecord.h"

std::atomic<unsigned char> ThinkClickFlag{0};

namespace {

[[noreturn]] void EndTurn(int code) { throw QMRCThinkProcActionExp{code}; }
}  // namespace

QMRCThinkDoctrine::QMRCThinkDoctrine(QMRCThinkContext& context, int country, int attitude)
    : context_(context), world_(context.world), country_(country), attitude_(attitude) {
    if (country < CountryCount) {
        rows_ = ThinkDoctrineTable;
        rowCount_ = kDoctrineRowCount;
    } else {
        rows_ = &ThinkCivilianDoctrine;
        rowCount_ = 1;
    }
    context_.sleepInterval = world_.state.options.sleepInterval;
    context_.sleepTime = world_.state.options.sleepTime;
}

QMRCThinkDoctrine::~QMRCThinkDoctrine() = default;

bool QMRCThinkDoctrine::Matches(int selector, int troop) const {
    const TroopRecord* t = world_.Troop(country_, troop);
    const WeaponRecord* weapon = t ? world_.WeaponOf(*t) : nullptr;
    if (!weapon) return false;
    if (selector >= 0 && selector < kSelectAny) return weapon->unitClass == selector;
    switch (selector) {
    case kSelectAny: return true;
    case kSelectCaptures: return (weapon->flags & WeaponCanCapture) != 0;
    case kSelectRepairs: return (weapon->flags & WeaponCanRepair) != 0;
    case kSelectEngineers: return (weapon->flags & WeaponEngineer) != 0;
    case kSelectArmed: return world_.game.troopRules.HasUsableSlot(country_, troop, true, false);
    case kSelectMineClearers: return (weapon->flags & (WeaponClearsLandMines | WeaponSweepsSeaMines)) != 0;
    case kSelectLandMines: return (weapon->flags & WeaponClearsLandMines) != 0;
    case kSelectSeaMines: return (weapon->flags & WeaponSweepsSeaMines) != 0;
    default: return false;
    }
}

// A press or a held left button makes the runner sleep at once, so that the windows keep up
// with the user; an interval of 0 or less sleeps after every action run.
void QMRCThinkDoctrine::Pace(long long& counter) {
    const SHORT button = context_.PollLeftButton();
    if (button & 1) {
        ThinkClickFlag = 1;
        counter += context_.sleepInterval;
    } else if (button & 0x8000) {
        counter += context_.sleepInterval;
    }
    if (counter >= context_.sleepInterval) {
        context_.Pause(context_.sleepTime);
        counter = 0;
    }
}

void QMRCThinkDoctrine::CheckBetweenTroops(bool withCountryTest) {
    QMRCGameState& state = world_.state;
    if (state.IsPauseOutstanding()) {
        static const std::atomic<bool> notStopping{false};
        const int answer = WaitForPauseAnswer(state.pause, state.pauseParked, context_.stop ? *context_.stop : notStopping);
        context_.ranges.BoardChanged();  // the windows had the game meanwhile
        if (answer != 0) EndTurn(answer);
    }
    if (country_ < CountryCount) {
        if (state.IsHumanSide(country_) && !(world_.turn && world_.turn->delegated)) EndTurn(ThinkDelegationEnded);
        if (withCountryTest && !world_.board.TakesPart(country_)) EndTurn(ThinkComplete);
    }
    if (context_.Stopping()) EndTurn(ThinkThreadStopped);
}

void QMRCThinkDoctrine::Run() {
    context_.deferred.clear();
    context_.ranges.BoardChanged();  // ranges of an earlier turn describe another board
    const int n = world_.TroopCount(country_);
    for (int i = 0; i < n; ++i) {
        TroopRecord* t = world_.Troop(country_, i);
        if (t && t->IsOnMap() && !t->HasFlag(TroopRecord::kProducing | TroopRecord::kActed)) t->flags &= ~kTroopThinkDeferred;
    }
    long long counter = 0;  // a click adds the whole interval, however large
    for (int r = 0; r < rowCount_; ++r) {
        const DoctrineRecord& row = rows_[r];
        for (int i = 0; i < n; ++i) {
            const TroopRecord* t = world_.Troop(country_, i);
            if (!t || !t->IsOnMap() || t->HasFlag(TroopRecord::kProducing | TroopRecord::kActed | kTroopThinkDeferred))
                continue;
            if (country_ >= CountryCount && t->HasFlag(TroopRecord::kCarried)) continue;
            if (!Matches(row.selector, i)) continue;
            QMRCThinkRanges ranges(context_, country_, i);
            context_.returnBaseState = QMRCThinkProcAction::ComputeReturnBaseState(world_, country_, i, ranges);
            for (int k = 0; k < 12; ++k) {
                const int kind = row.kinds[k];
                if (kind == 0) continue;
                std::unique_ptr<QMRCThinkProcAction> action(CreateThinkAction(kind, context_, country_, i, attitude_));
                if (!action) continue;
                action->SetRanges(&ranges);
                const bool finished = action->Run();
                action.reset();
                if (kind < QMRCThinkStats::kKinds) {
                    ++context_.stats.kindRuns[kind];
                    if (finished) ++context_.stats.kindFinished[kind];
                }
                ++counter;
                if (world_.turn && world_.turn->gameOver) EndTurn(ThinkGameDecided);
                if (finished) {
                    context_.Pause(QMRCThinkContext::kFinishedTroopPause);
                    break;
                }
                Pace(counter);
            }
            CheckBetweenTroops(true);
        }
    }
    RunDeferredPass();
    context_.deferred.clear();
    if (country_ >= CountryCount) return;
    const int buildings = static_cast<int>(world_.state.mapContents.buildings.size());
    for (int b = 0; b < buildings; ++b) {
        const BuildingRecord& building = world_.state.mapContents.buildings[b];
        if (!building.IsIntact() || building.owner != country_ + 1) continue;
        FireFromBuilding(b);
        if (world_.turn && world_.turn->gameOver) EndTurn(ThinkGameDecided);
        CheckBetweenTroops(false);
    }
}

bool QMRCThinkDoctrine::FireFromBuilding(int b) {
    const BuildingRecord* building = world_.state.mapContents.GetBuilding(b);
    if (!building || !building->IsIntact() || building->missileStock == 0 || building->GetProductId() < 1 ||
        building->directionOrReload != 0 || !world_.commands)
        return false;
    if (world_.Random(0, 2) != 0) return false;
    const int weapon = building->GetProductId() - 1;
    QMRCMissileTargetSearch targets(world_.game, country_, weapon, building->column, building->row, 1);
    targets.RunFromLaunchHex();
    if (LaunchAtRandomHit(b, targets)) return true;
    QMRCMissileStrikeSearch strikes(world_.game, country_, weapon, building->column, building->row);
    strikes.RunFromLaunchHex();
    return LaunchAtRandomHit(b, strikes);
}

bool QMRCThinkDoctrine::LaunchAtRandomHit(int building, const QMRCHexAreaSearch& hits) {
    if (hits.GetHitCount() == 0) return false;
    const HexSearchHit& hit = hits.GetHit(world_.Random(0, hits.GetHitCount() - 1));
    const bool delegated = world_.state.IsHumanSide(country_) && world_.turn && world_.turn->delegated;
    if (delegated) {
        if (world_.game.occupancy.IsPactTerritory(country_, hit.column, hit.row)) return false;
        if (!IsBuildingTargetAllowed(world_.state.mapContents.GetHexBuildingIndex(hit.column, hit.row) + 1, true))
            return false;
    }
    QMRCGameCommands& commands = *world_.commands;
    context_.ranges.BeforeBoardChange();
    commands.Missiles().SelectMissileBase(building);
    commands.Missiles().LaunchMissileFromBuilding(hit.column, hit.row);
    commands.EndBuildingAction();
    context_.ranges.BoardChanged();
    ++context_.stats.attacks;
    return true;
}

bool QMRCThinkDoctrine::IsBuildingTargetAllowed(int b, bool strict) const {
    if (b <= 0) return true;
    const BuildingRecord* building = world_.state.mapContents.GetBuilding(b - 1);
    if (!building) return true;
    if (building->owner == 0)
        return !(strict && world_.game.occupancy.IsPactTerritory(country_, building->column, building->row));
    const int owner = building->owner - 1;
    if (world_.board.HasPact(owner, country_)) return !strict;
    return world_.board.IsHostile(owner, country_);
}

void QMRCThinkDoctrine::RunDeferredPass() {
    // The list is copied: a replayed move never defers again, so nothing is appended.
    const std::vector<QMRCDeferredAction> entries = context_.deferred;
    for (const QMRCDeferredAction& entry : entries) {
        const TroopRecord* t = world_.Troop(entry.country, entry.troop);
        if (!t || !t->IsOnMap() || t->HasFlag(TroopRecord::kProducing | TroopRecord::kActed)) continue;
        // The permitted area limits the range handed over as the free range this time.
        QMRCThinkRanges ranges(context_, entry.country, entry.troop, false, true);
        context_.returnBaseState = QMRCThinkProcAction::ComputeReturnBaseState(world_, entry.country, entry.troop, ranges);
        QMRCThinkActionDeferred action(context_, entry.country, entry.troop, attitude_, entry);
        action.SetRanges(&ranges);
        action.Run();
        if (world_.turn && world_.turn->gameOver) EndTurn(ThinkGameDecided);
        CheckBetweenTroops(false);
    }
}
