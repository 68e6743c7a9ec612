#include "game/info/QMRCDestroyedTroopSorting.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/info/QMRCTroopSorting.h"

namespace {

using Ref = QMRCGameState::DestroyedTroopRef;

const DestroyedTroopRecord* Resolve(const Ref& r, const QMRCDestroyedLookup& lookup) {
    if (r.country >= CountryCount || r.entry >= QMRCGameState::DestroyedTroopSlotCount) return nullptr;
    return lookup(r.country, r.entry);
}

std::string NameOf(const DestroyedTroopRecord& record) {
    return std::string(record.name, strnlen(record.name, sizeof record.name));
}

}  // namespace

bool DestroyedTroopMayStayBefore(int mode, const Ref& a, const Ref& b, const QMRCDestroyedLookup& lookup) {
    if (mode == DestroyedBySlot) return a.entry < b.entry;
    const DestroyedTroopRecord* ra = Resolve(a, lookup);
    const DestroyedTroopRecord* rb = Resolve(b, lookup);
    if (!ra) return !rb;   // neither is a loss: a may stay
    if (!rb) return true;  // a loss before a free slot
    switch (mode) {
    case DestroyedBySerial:
        return ra->serial < rb->serial;
    case DestroyedByHex:
        if (ra->column != rb->column) return ra->column < rb->column;
        if (ra->row != rb->row) return ra->row < rb->row;
        return a.entry < b.entry;
    case DestroyedByName:
        return lstrcmpA(NameOf(*ra).c_str(), NameOf(*rb).c_str()) < 0;
    default:
        return false;
    }
}

void SortDestroyedTroopList(Ref (&list)[QMRCGameState::DestroyedTroopSlotCount], int mode, bool reverse,
                            const QMRCDestroyedLookup& lookup) {
    std::vector<Ref> refs(std::begin(list), std::end(list));
    SortByComparator(refs, [&](const Ref& a, const Ref& b) { return DestroyedTroopMayStayBefore(mode, a, b, lookup); });
    if (reverse) std::reverse(refs.begin(), refs.end());
    std::copy(refs.begin(), refs.end(), list);
}

QMRCDestroyedLookup DestroyedLookupOf(QMRCGameState& state) {
    return [&state](int country, int entry) -> const DestroyedTroopRecord* {
        const DestroyedTroopRecord* r = state.mapContents.troops.GetDestroyedTroop(country, entry);
        return r && !r->IsFree() ? r : nullptr;
    };
}
