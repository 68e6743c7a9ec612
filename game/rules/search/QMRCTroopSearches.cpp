#include "game/rules/search/QMRCTroopSearches.h"

#include <algorithm>
#include <vector>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

QMRCEnemyTroopSearch::QMRCEnemyTroopSearch(const QMRCRulesContext& game, int country)
    : QMRCCountryProbe(game, country) {}

void QMRCEnemyTroopSearch::Visit(int column, int row) {
    if (found && !collect) return;
    HexTroopRefs list;
    ListHexTroops(game_, column, row, list);
    for (const HexTroopRef& entry : list) {
        if (entry.owner == country_ || IsAllied(game_, country_, entry.owner)) continue;
        if (!anyNotAllied && !IsHostile(game_, country_, entry.owner)) continue;
        if (visibleOnly && !QMRCFogOfWar::IsTroopVisibleTo(game_, country_, entry.code, entry.index)) continue;
        const TroopRecord* troop = Troop(game_, entry.code, entry.index);
        const int layer = troop ? TroopLayer(game_, *troop) : -1;
        if (layer < 0 || !(layerMask & (1 << layer))) continue;
        found = true;
        if (!collect) {
            Stop();
            return;
        }
        AddHit(column, row, 0, PackTroop(entry.code, entry.index));
    }
}

QMRCHittableEnemySearch::QMRCHittableEnemySearch(const QMRCRulesContext& game, int country, int targetKind)
    : QMRCCountryAreaSearch(game, country), targetKind_(targetKind) {}

void QMRCHittableEnemySearch::Visit(int column, int row) {
    HexTroopRefs list;
    ListHexTroops(game_, column, row, list);
    for (const HexTroopRef& entry : list) {
        if (entry.owner == country_ || !IsHostile(game_, country_, entry.owner)) continue;
        if (BestRangeAgainst(game_, entry.code, entry.index, targetKind_) <= 0) continue;
        AddHit(0, 0, -1, PackTroop(entry.code, entry.index));
        Stop();
        return;
    }
}

QMRCLinkCellSearch::QMRCLinkCellSearch(const QMRCRulesContext& game, int country, int limit, int mode)
    : QMRCCountryAreaSearch(game, country), limit_(limit),
      mode_(mode) {}

int QMRCLinkCellSearch::NeighbourMask(int column, int row) const {
    const int type = EffectiveLandType(game_, column, row);
    if (type == kLandTypeTempBridge) return HexBridgeSideMask(game_, column, row);
    if (type == kLandTypeBridge) {
        const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
        if (building) return BuildingSideMask(game_, *building);
    }
    return 255;
}

void QMRCLinkCellSearch::Visit(int column, int row) {
    if (EffectiveLandType(game_, column, row) != kLandTypeTempBridge) return;
    const int durability = ChangeMarkerDurabilityAt(game_, column, row);
    if (durability < 0 || durability > limit_) return;
    if (mode_ == 0) {
        HexTroopRef entry;
        if (!HexTroopInSlot(game_, column, row, 3, entry)) return;
        if (!IsHostile(game_, country_, entry.owner)) return;
        const TroopRecord* troop = Troop(game_, entry.code, entry.index);
        TroopWeapon weapon;
        if (!troop || !WeaponOf(game_, *troop, weapon) || weapon.altitude != 3) return;
        const int value = troop->CountMembers() * weapon.pricePerMember;
        if (value >= 800) AddHit(column, row, value, 0);
        return;
    }
    const int mask = HexBridgeSideMask(game_, column, row);
    for (int d = 0; d < 6; ++d) {
        if (!(mask & (1 << d))) continue;
        HexPos n;
        GetHexNeighbor(n, column, row, d, MapWidth(), MapHeight());
        // The side tested is (d + 2) mod 6, not the facing side; the computer player relies on it.
        if (n.column < 0 || !(NeighbourMask(n.column, n.row) & (1 << ((d + 2) % 6))))
            AddHit(column, row, 0, 0);
    }
}

QMRCInterceptorSearch::QMRCInterceptorSearch(const QMRCRulesContext& game, int country, int targetClass,
                                             int targetLayer, CanIntercept canIntercept,
                                             const std::vector<int32_t>& intercepted)
    : QMRCCountryAreaSearch(game, country), targetClass_(targetClass), targetLayer_(targetLayer),
      canIntercept_(std::move(canIntercept)), intercepted_(intercepted) {}

void QMRCInterceptorSearch::Visit(int column, int row) {
    const int distance = GetHexDistance(HexPos{GetCentreColumn(), GetCentreRow()}, HexPos{column, row});
    HexTroopRefs list;
    ListHexTroops(game_, column, row, list);
    for (const HexTroopRef& entry : list) {
        if (entry.owner == country_ || !IsHostile(game_, country_, entry.owner)) continue;
        if (!canIntercept_ || !canIntercept_(entry.code, entry.index, distance, targetLayer_, targetClass_)) continue;
        const int32_t packed = PackTroop(entry.code, entry.index);
        if (std::find(intercepted_.begin(), intercepted_.end(), packed) != intercepted_.end()) continue;
        AddHit(0, 0, distance, packed);
    }
}

QMRCFireHexSearch::QMRCFireHexSearch(const QMRCRulesContext& game, std::function<bool(int, int)> destroyable)
    : QMRCHexAreaSearch(rules::MapWidth(game), rules::MapHeight(game)), destroyable_(std::move(destroyable)) {}
