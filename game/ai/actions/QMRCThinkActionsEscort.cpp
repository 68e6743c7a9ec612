#include "game/ai/actions/QMRCThinkActionsEscort.h"

#include <climits>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kGroundLayer = 3;
const int kEscortRadius = 3;

int ClassOf(const QMRCThinkWorld& world, int side, int index) {
    const TroopRecord* t = world.Troop(side, index);
    const WeaponRecord* w = t ? world.WeaponOf(*t) : nullptr;
    return w ? w->unitClass : -1;
}
}  // namespace

int QMRCThinkActionCompany::CountCompany(int index) const {
    int n = 0;
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (!QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        if (task.kind == TaskKind() && task.key == index) ++n;
    }
    return n;
}

void QMRCThinkActionCompany::CountCompanies(std::vector<int>& out) const {
    out.assign(static_cast<size_t>(world_.TroopCount(country_)), 0);
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (!QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        if (task.kind == TaskKind() && task.key >= 0 && task.key < static_cast<int>(out.size())) ++out[task.key];
    }
}

bool QMRCThinkActionCompany::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    if (task.kind != TaskKind() || task.key == troop_ || task.key >= world_.TroopCount(country_)) return false;
    if (!QMRCThinkWorld::IsActive(world_.Troop(country_, task.key)) || !IsCompanion(task.key)) return false;
    return CountCompany(task.key) <= CompanyNeeded(task.key);
}

bool QMRCThinkActionCompany::PlanB() {
    if (!MayJoin()) return false;
    std::vector<int> candidates;
    std::vector<HexPos> hexes;
    std::vector<int> company;  // counted once, not once a troop: nothing changes meanwhile
    CountCompanies(company);
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (i == troop_ || !QMRCThinkWorld::IsActive(t) || !IsCompanion(i)) continue;
        if (company[i] >= CompanyNeeded(i)) continue;
        candidates.push_back(i);
        hexes.push_back(HexPos{t->column, t->row});
    }
    // The nearest: the range goes no farther than it.
    int cost;
    const int nearest = Planning().GetCheapestWithin(hexes, INT_MAX, cost);
    if (nearest < 0) return false;
    QMRCThinkTask task;
    task.kind = TaskKind();
    task.key = candidates[nearest];
    task.Write(*Self());
    return true;
}

void QMRCThinkActionCompany::PickHex(int column, int row, int& outColumn, int& outRow) {
    QMRCCostExtremeSearch search(Planning(), 1);
    search.Run(column, row, kEscortRadius);
    outColumn = search.resultColumn >= 0 ? search.resultColumn : column;
    outRow = search.resultColumn >= 0 ? search.resultRow : row;
}

void QMRCThinkActionCompany::Execute() {
    if (AttacksFirst() && AttackBestTarget()) return;
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const TroopRecord* other = world_.Troop(country_, task.key);
    if (!QMRCThinkWorld::IsActive(other)) return;
    int column, row;
    PickHex(other->column, other->row, column, row);
    MoveAndAct(HexPos{column, row}, Goal());
}

// ---- Kind 14 ------------------------------------------------------------------------------------

bool QMRCThinkActionEscortShip::IsCompanion(int index) const {
    const int c = ClassOf(world_, country_, index);
    return c == UnitClassCarrier || c == UnitClassHelicopterCarrier || c == UnitClassLandingShip || c == UnitClassTransportShip;
}

int QMRCThinkActionEscortShip::CompanyNeeded(int index) const {
    const int c = ClassOf(world_, country_, index);
    const TroopRecord* t = world_.Troop(country_, index);
    // An empty transport needs one escort; a loaded one, or a carrier, two.
    if ((c == UnitClassLandingShip || c == UnitClassTransportShip) && t && !t->HasFlag(TroopRecord::kCarries)) return 1;
    return 2;
}

// ---- Kind 15 ------------------------------------------------------------------------------------

bool QMRCThinkActionEscortAircraft::IsCompanion(int index) const {
    const TroopRecord* t = world_.Troop(country_, index);
    const WeaponRecord* w = t ? world_.WeaponOf(*t) : nullptr;
    return w && w->altitude <= 2 && t->HasFlag(TroopRecord::kCarries);
}

// ---- Kinds 16 to 18 -------------------------------------------------------------------------------

bool QMRCThinkActionFollow::IsCompanion(int index) const {
    const int c = ClassOf(world_, country_, index);
    switch (leaders_) {
    case Fighters:
        return c == UnitClassInterceptor || c == UnitClassFighter || c == UnitClassFighterAttacker || c == UnitClassVtol;
    case Tanks: return c == UnitClassTank || c == UnitClassTankDestroyer;
    case Warships: return c >= UnitClassBattleship && c <= UnitClassCorvette;
    }
    return false;
}

bool QMRCThinkActionFollow::MayJoin() const {
    // A fighter aboard a carrier stays with it.
    return leaders_ != Fighters || !Self()->HasFlag(TroopRecord::kCarried);
}

void QMRCThinkActionFollow::PickHex(int column, int row, int& outColumn, int& outRow) {
    const WeaponRecord* weapon = Weapon();
    QMRCCostExtremeSearch search(Planning(), 0);
    search.Run(column, row, weapon && weapon->altitude == kGroundLayer ? 2 : 4);
    outColumn = search.resultColumn >= 0 ? search.resultColumn : column;
    outRow = search.resultColumn >= 0 ? search.resultRow : row;
}
