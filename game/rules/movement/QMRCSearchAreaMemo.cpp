#include "game/rules/movement/QMRCSearchAreaMemo.h"

#include <algorithm>

int QMRCTroopAreas::Reach() const {
    if (!on) return 0;
    int reach = support;
    for (int k = 0; k < rangeCount; ++k) reach = std::max(reach, static_cast<int>(ranges[k].radius));
    return reach;
}

bool QMRCTroopAreas::operator==(const QMRCTroopAreas& o) const {
    if (on != o.on) return false;
    if (!on) return true;
    if (column != o.column || row != o.row || seen != o.seen || relation != o.relation || rangeCount != o.rangeCount ||
        support != o.support || transport != o.transport)
        return false;
    if (transport && (goalColumn != o.goalColumn || goalRow != o.goalRow)) return false;
    for (int k = 0; k < rangeCount; ++k) {
        const Range& a = ranges[k];
        const Range& b = o.ranges[k];
        if (a.paintLayer != b.paintLayer || a.canHit != b.canHit || a.radius != b.radius) return false;
    }
    return true;
}
