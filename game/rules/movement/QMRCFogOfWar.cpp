#include "game/rules/movement/QMRCFogOfWar.h"

#include <vector>

#include "game/rules/search/QMRCPaintSearches.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/gamestate/QMRCRulesAccess.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {
const uint16_t kNotOnOwnHex = TroopRecord::kNotOnOwnHex;
const uint16_t kAwaitingCompletion = TroopRecord::kProducing;
const int kLayers = 6;

int OwnerOf(int code) { return code >= 100 ? code - 100 : code; }

void SetAllSeen(QMRCRulesContext& game) {
    for (int l = 0; l < kLayers; ++l) SearchMap(game).ClearLayer(l);
}

void PrepareLayers(QMRCRulesContext& game) { SearchMap(game).SetLayered(RuleOn(game, RuleSwitchId::LayeredSearch)); }
}  // namespace

void QMRCFogOfWar::RebuildFogOfWar(QMRCRulesContext& game) {
    PrepareLayers(game);
    if (!RuleOn(game, RuleSwitchId::Search)) {
        SetAllSeen(game);
        return;
    }
    for (int l = 0; l < kLayers; ++l) SearchMap(game).ZeroLayer(l);
    PaintBuildingSearchAreas(game);
    for (int side = 0; side <= 8; ++side) PaintSideSearchAreas(game, side);
}

void QMRCFogOfWar::UpdateSearchAfterMove(QMRCRulesContext& game) {
    PrepareLayers(game);
    if (!RuleOn(game, RuleSwitchId::Search)) {
        SetAllSeen(game);
        return;
    }
    const int current = CurrentCountry(game);
    SearchMap(game).KeepOnlyCountry(current);
    PaintBuildingSearchAreas(game);
    for (int side = 0; side <= 8; ++side)
        if (side != current) PaintSideSearchAreas(game, side);
}

void QMRCFogOfWar::UpdateSearchForCurrent(QMRCRulesContext& game) {
    if (!RuleOn(game, RuleSwitchId::Search)) return;
    PrepareLayers(game);
    const int current = CurrentCountry(game);
    SearchMap(game).RemoveNonAllies(AllyMask(game, current));
    PaintBuildingSearchAreas(game);
    for (int side = 0; side <= 8; ++side)
        if (side != current && !IsAllied(game, current, side)) PaintSideSearchAreas(game, side);
}

void QMRCFogOfWar::PaintBuildingSearchAreas(QMRCRulesContext& game) {
    for (int b = 0; b < BuildingCount(game); ++b) PaintBuildingSearchArea(game, b);
}

void QMRCFogOfWar::PaintBuildingSearchArea(QMRCRulesContext& game, int index) {
    const BuildingRecord* building = Building(game, index);
    if (!building || building->owner == 0 || building->destroyed == 1) return;
    const LandSearchValues land = LandSearch(game, building->landType);
    for (int l = 0; l < kLayers; ++l) {
        QMRCSearchAreaPaint paint(MapWidth(game), MapHeight(game), SearchMap(game), building->owner - 1, l);
        paint.Run(building->column, building->row, land.searchRange[l]);
    }
}

void QMRCFogOfWar::PaintSideSearchAreas(QMRCRulesContext& game, int side) {
    const int tables = side < 8 ? 2 : 1;
    for (int table = 0; table < tables; ++table) {
        const int code = table == 0 ? side : 100 + side;
        const int slots = TroopSlotCount(game, code);
        for (int index = 0; index < slots; ++index) {
            const TroopRecord* troop = Troop(game, code, index);
            if (!troop || troop->GetState() != 1) continue;
            if (troop->flags & (kAwaitingCompletion | kNotOnOwnHex)) continue;
            PaintTroopSearchArea(game, troop->column, troop->row, code, index);
        }
    }
}

void QMRCFogOfWar::PaintTroopSearchArea(QMRCRulesContext& game, int column, int row, int code, int index) {
    const TroopRecord* troop = Troop(game, code, index);
    if (!troop) return;
    for (int l = 0; l < kLayers; ++l) {
        QMRCSearchAreaPaint paint(MapWidth(game), MapHeight(game), SearchMap(game), OwnerOf(code), l);
        paint.Run(column, row, SightRange(game, code, index, l));
    }
}

bool QMRCFogOfWar::IsTroopVisibleTo(const QMRCRulesContext& game, int viewer, int code, int index) {
    const TroopRecord* troop = Troop(game, code, index);
    if (!troop) return false;
    const int owner = OwnerOf(code);
    if (troop->flags & kNotOnOwnHex) return owner == viewer || IsAllied(game, viewer, owner);
    return IsTroopSeenAt(game, viewer, code, index, troop->column, troop->row);
}

int QMRCFogOfWar::ConcealmentRadius(const QMRCRulesContext& game, int code, int index, int column, int row) {
    const TroopRecord* troop = Troop(game, code, index);
    if (!troop) return 0;
    const WeaponSearchValues weapon = WeaponSearch(game, troop->weaponId);
    if (weapon.detectRadius != 0) return weapon.detectRadius;
    if (weapon.secondRadius != 0) return weapon.secondRadius;
    if (RuleOn(game, RuleSwitchId::Concealment) && weapon.concealedRadius != 0 &&
        (LandFlagsAt(game, column, row) & kLandFlagConcealing))
        return weapon.concealedRadius;
    return 0;
}

bool QMRCFogOfWar::IsTroopSeenAt(const QMRCRulesContext& game, int viewer, int code, int index, int column,
                                 int row) {
    if (!RuleOn(game, RuleSwitchId::Search)) return true;
    const int owner = OwnerOf(code);
    if (owner == viewer || IsAllied(game, viewer, owner)) return true;
    const TroopRecord* troop = Troop(game, code, index);
    if (!troop || !IsOnMap(game, column, row)) return false;
    const int layer = TroopLayer(game, *troop);
    if (layer < 0 || layer >= kLayers) return false;
    if (!SearchMap(game).TestAllied(AllyMask(game, viewer), column, row, layer)) return false;
    const int radius = ConcealmentRadius(game, code, index, column, row);
    if (radius == 0) return true;
    QMRCConcealmentProbe probe(game, viewer, owner, layer);
    probe.Run(column, row, radius);
    return probe.found;
}

void QMRCFogOfWar::UpdateSearchAreas(QMRCRulesContext& game, int viewer) {
    for (int row = 0; row < MapHeight(game); ++row)
        for (int column = 0; column < MapWidth(game); ++column) Occupancy(game, column, row)->transportGoalOf = 0;
    game.extras.GetDetectionLayers().ClearAll();
    game.extras.GetDetectionGrid().ClearAll();
    for (int side = 0; side <= 8; ++side) {
        if (side < 8 && !IsActiveCountry(game, side)) continue;
        for (int index = 0; index < TroopSlotCount(game, side); ++index) PaintTroopAreas(game, viewer, side, index);
    }
}

void QMRCFogOfWar::PaintTroopAreas(QMRCRulesContext& game, int viewer, int country, int index) {
    const TroopRecord* troop = Troop(game, country, index);
    if (!troop || !troop->IsOnMap() || (troop->flags & (kAwaitingCompletion | kNotOnOwnHex))) return;
    const int relation = country == viewer ? 0 : IsAllied(game, viewer, country) ? 1 : 2;
    const bool seen = viewer < 8 && IsTroopVisibleTo(game, viewer, country, index);
    const WeaponSearchValues weapon = WeaponSearch(game, troop->weaponId);
    const int width = MapWidth(game), height = MapHeight(game);
    // Target kinds 7 and 8 (paint layers 6 and 7) ride on the attack bytes of layers 0 and 2.
    struct Paint {
        int targetKind;
        int paintLayer;
        int attackByte;
    };
    std::vector<Paint> paints;
    for (int l = 0; l < kLayers; ++l) {
        if (weapon.intercept[l] == 0) continue;
        paints.push_back(Paint{l, l, weapon.intercept[l]});
        if (l == 0) paints.push_back(Paint{7, 6, weapon.intercept[0]});
        if (l == 2) paints.push_back(Paint{8, 7, weapon.intercept[2]});
    }
    for (const Paint& p : paints) {
        const int range = BestRangeAgainst(game, country, index, p.targetKind);
        if (range <= 0) continue;
        const bool canHit = CanAttackClass(game, country, index, p.targetKind);
        QMRCSearchRangePaint paint(width, height, game.extras.GetDetectionLayers(), country, p.paintLayer, seen,
                                   canHit, relation);
        paint.Run(troop->column, troop->row, range < p.attackByte ? range : p.attackByte);
    }
    if (weapon.supportRange > 0) {
        QMRCAttackAreaPaint paint(width, height, game.extras.GetDetectionGrid(), country, seen, relation);
        paint.Run(troop->column, troop->row, weapon.supportRange);
    }
    if (troop->condition & TroopRecord::kConditionTransport) {
        if (HexOccupancyRecord* goal = Occupancy(game, troop->goalColumn, troop->goalRow))
            goal->transportGoalOf = static_cast<uint16_t>(goal->transportGoalOf | (1 << country));
    }
}
