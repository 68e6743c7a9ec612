#include "game/ai/QMRCThinkRanges.h"

#include "game/ai/QMRCThinkContext.h"
#include "game/rules/QMRCMoveRange.h"

QMRCThinkRanges::QMRCThinkRanges(QMRCThinkContext& context, int country, int troop, bool restrictPlanning,
                                 bool restrictFree)
    : context_(context), country_(country), troop_(troop), restrictPlanning_(restrictPlanning),
      restrictFree_(restrictFree) {}

QMRCThinkRanges::~QMRCThinkRanges() = default;

void QMRCThinkRanges::Build(std::unique_ptr<QMRCMoveRange>& range, bool full, bool restrict) {
    QMRCThinkStopwatch watch(context_.stats.rangeSeconds);
    const TroopRecord* t = context_.world.Troop(country_, troop_);
    range.reset(new QMRCMoveRange(context_.world.game));
    range->InitForTroop(country_, troop_);
    range->movePoints = t ? t->fuel : 0;
    if (full) {
        range->markTroops = 1;
        range->safePass = 1;
        range->minesBlock = 1;
    }
    if (restrict) {
        const QMRCStrategicMap& map = context_.map;
        range->permissionTest = 1;
        range->hexAllowed = [&map](int c, int r) { return map.IsHexAllowed(c, r); };
    }
    range->Compute();
    if (full) range->MarkDestinations(false);
    ++context_.stats.rangesBuilt;
}

QMRCMoveRange& QMRCThinkRanges::Planning() {
    if (!planning_) Build(planning_, true, restrictPlanning_);
    return *planning_;
}

QMRCMoveRange& QMRCThinkRanges::Free() {
    if (!free_) Build(free_, true, restrictFree_);
    return *free_;
}

QMRCMoveRange& QMRCThinkRanges::Fuel() {
    if (!fuel_) Build(fuel_, false, false);
    return *fuel_;
}
