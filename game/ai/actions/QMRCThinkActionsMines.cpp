#include "game/ai/actions/QMRCThinkActionsMines.h"

#include <algorithm>
#include <vector>

#include "game/rules/commands/CommandTarget.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/search/QMRCHexListSearches.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/WeaponRecord.h"

// ---- Kind 38 ------------------------------------------------------------------------------------

std::vector<HexPos> QMRCThinkActionClearMinesHere::KnownMinesAround(bool sea) const {
    std::vector<HexPos> list;
    const TroopRecord* self = Self();
    if (!self || !world_.commands) return list;
    const QMRCCommandTargets& targets = world_.commands->Targets();
    if (sea)
        targets.ListSeaMineHexes(list, country_, self->column, self->row, true);
    else
        targets.ListLandMineHexes(list, country_, self->column, self->row, true);
    return list;
}

bool QMRCThinkActionClearMinesHere::PlanB() {
    const WeaponRecord* weapon = Weapon();
    const TroopRecord* self = Self();
    if (!weapon || !self || !world_.commands) return false;
    QMRCCommandAvailability& may = world_.commands->Availability();
    if ((weapon->flags & WeaponClearsLandMines) && !KnownMinesAround(false).empty() &&
        may.CanDoCommand(country_, troop_, self->column, self->row, kCommandClearMines, false))
        return true;
    return (weapon->flags & WeaponSweepsSeaMines) && !KnownMinesAround(true).empty() &&
           may.CanDoCommand(country_, troop_, self->column, self->row, kCommandSweepMines, false);
}

void QMRCThinkActionClearMinesHere::Execute() {
    const WeaponRecord* weapon = Weapon();
    const TroopRecord* self = Self();
    if (!weapon || !self) return;
    const HexPos here{self->column, self->row};
    if (weapon->flags & WeaponClearsLandMines) {
        const std::vector<HexPos> land = KnownMinesAround(false);
        if (!land.empty()) return MoveAndAct(HexPos{here.column, here.row}, kGoalClearMines, CommandTarget::AtHex(land.front()));
    }
    if (weapon->flags & WeaponSweepsSeaMines) {
        const std::vector<HexPos> sea = KnownMinesAround(true);
        if (!sea.empty()) MoveAndAct(HexPos{here.column, here.row}, kGoalSweepMines, CommandTarget::AtHex(sea.front()));
    }
}

// ---- Kind 39 ------------------------------------------------------------------------------------

bool QMRCThinkActionGoClearMines::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const WeaponRecord* weapon = Weapon();
    if (task.kind != kTaskClearMine || !weapon || !world_.OnMap(task.key, task.value)) return false;
    const MapCellRecord* cell = world_.state.mapContents.planes.Cell(task.key, task.value);
    if (!cell) return false;
    return ((weapon->flags & WeaponClearsLandMines) && cell->mineKind == MapCellRecord::kLandMine) ||
           ((weapon->flags & WeaponSweepsSeaMines) && cell->mineKind == MapCellRecord::kSeaMine);
}

bool QMRCThinkActionGoClearMines::PlanB() {
    const WeaponRecord* weapon = Weapon();
    TroopRecord* self = Self();
    if (!weapon || !self) return false;
    const bool land = (weapon->flags & WeaponClearsLandMines) != 0;
    const bool sea = (weapon->flags & WeaponSweepsSeaMines) != 0;
    if (!land && !sea) return false;
    // A land-mine clearer goes as far as its fuel; a sweeper only half as far.
    const int radius = land ? self->fuel : self->fuel / 2;
    QMRCMineHexSearch search(world_.game, country_, radius, Planning());
    search.landMines = land;
    search.seaMines = sea;
    // Rings beyond the map's size hold nothing.
    search.Run(self->column, self->row, std::min(radius, world_.state.mapContents.planes.Width() +
                                                             world_.state.mapContents.planes.Height()));
    if (search.GetHitCount() == 0) return false;
    const HexSearchHit& hit = search.GetHit(0);
    QMRCThinkTask task;
    task.kind = kTaskClearMine;
    task.column = hit.column, task.row = hit.row;
    task.key = hit.column, task.value = hit.row;
    task.Write(*self);
    return true;
}

HexPos QMRCThinkActionGoClearMines::ApproachHex(HexPos mine) {
    const TroopRecord* self = Self();
    const int width = world_.state.mapContents.planes.Width(), height = world_.state.mapContents.planes.Height();
    // First a neighbour where the troop may end its action; the range's destination mark is no
    // such answer, as it also takes a hex another own troop holds that it may board or be
    // stored in, where it would not stand beside the mine.
    const auto mayEndThere = [this](HexPos n) {
        return world_.commands &&
               world_.commands->Availability().CanDoCommand(country_, troop_, n.column, n.row, kCommandEndAction, false);
    };
    for (int pass = 0; pass < 2; ++pass) {
        int best = self->fuel + 1;
        HexPos chosen{-1, -1};
        for (int side = 0; side < 6; ++side) {
            HexPos n;
            GetHexNeighbor(n, mine.column, mine.row, side, width, height);
            if (n.column < 0) continue;
            if (pass == 0 && !mayEndThere(n)) continue;
            const int cost = Planning().GetCostTo(n.column, n.row);
            if (cost < 0 || cost >= best || Planning().HasMapCellFlag(n.column, n.row)) continue;
            best = cost;
            chosen = n;
        }
        if (chosen.column >= 0) return chosen;
    }
    return HexPos{-1, -1};
}

void QMRCThinkActionGoClearMines::Execute() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const HexPos mine{task.key, task.value};
    const HexPos from = ApproachHex(mine);
    if (from.column < 0) return;
    MoveAndAct(HexPos{from.column, from.row}, kGoalAnyMines, CommandTarget::AtHex(mine));
}
