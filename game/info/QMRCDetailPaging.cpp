#include "game/info/QMRCDetailPaging.h"

#include "game/info/QMRCTroopSorting.h"
#include "gamedata/QMRCGameState.h"

QMRCNeighbours FindWeaponNeighbours(const std::vector<int>& list, int baseWeapon, int linkedWeapon) {
    QMRCNeighbours n;
    for (size_t p = 0; p < list.size(); ++p) {
        if (list[p] != baseWeapon && (linkedWeapon < 0 || list[p] != linkedWeapon)) continue;
        if (p > 0) n.previous = list[p - 1];
        if (p + 1 < list.size()) n.next = list[p + 1];
        break;
    }
    return n;
}

namespace {

bool Pageable(const QMRCGameState& state, int side, int index, QMRCDialogBuild build) {
    const TroopRecord* t = state.mapContents.troops.GetTroop(side, index);
    if (index < 0 || index >= state.mapContents.troops.GetUsedCount(side) || !t) return false;
    return build == QMRCDialogBuild::Editor ? !t->IsEmpty() : t->IsOnMap();
}

}  // namespace

bool IsCargoVisible(const QMRCGameState& state, int side, int viewer) {
    return viewer == 8 || viewer == side || state.IsAllied(side, viewer);
}

QMRCNeighbours FindTroopNeighbours(const QMRCGameState& state, int side, int index, int viewer,
                                   const QMRCListSort& listOrder, QMRCDialogBuild build,
                                   const std::vector<int>* order) {
    auto InPlay = [build](const QMRCGameState& s, int sd, int i) { return Pageable(s, sd, i, build); };
    QMRCNeighbours n;
    if (viewer >= 0 && viewer < 8 && viewer != side && !state.IsAllied(side, viewer)) return n;
    std::vector<int> list;
    if (order)
        list = *order;
    else
        BuildSortedSideTroopList(state.mapContents.troops, [&state](int id) { return state.FindWeapon(id); }, side,
                                 listOrder.column, listOrder.descending, list);
    for (size_t p = 0; p < list.size(); ++p) {
        if ((list[p] >> 16 & 0xFFFF) != index) continue;
        for (size_t q = p; q-- > 0;)
            if (InPlay(state, side, list[q] >> 16 & 0xFFFF)) {
                n.previous = list[q] >> 16 & 0xFFFF;
                break;
            }
        for (size_t q = p + 1; q < list.size(); ++q)
            if (InPlay(state, side, list[q] >> 16 & 0xFFFF)) {
                n.next = list[q] >> 16 & 0xFFFF;
                break;
            }
        return n;
    }
    // Not listed: the nearest troops in play by index on either side.
    for (int i = index - 1; i >= 0; --i)
        if (InPlay(state, side, i)) {
            n.previous = i;
            break;
        }
    for (int i = index + 1; i < state.mapContents.troops.GetUsedCount(side); ++i)
        if (InPlay(state, side, i)) {
            n.next = i;
            break;
        }
    return n;
}
