#include "game/rules/movement/QMRCFogOfWar.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/rules/movement/QMRCSearchAreaMemo.h"
#include "game/rules/movement/QMRCSightMemo.h"
#include "game/rules/search/QMRCPaintSearches.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/HexGeometry.h"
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

namespace {
// The sight sources as they stand: every building's, then every troop's (table by table).
void ListBuildingSources(const QMRCRulesContext& game, QMRCSightPainting::SourceTables& tables) {
    tables.assign(1, {});
    std::vector<QMRCSightSource>& out = tables[0];
    for (int b = 0; b < BuildingCount(game); ++b) {
        QMRCSightSource s;
        const BuildingRecord* building = Building(game, b);
        if (building && building->owner != 0 && building->destroyed != 1) {
            const LandSearchValues land = LandSearch(game, building->landType);
            s.on = true;
            s.owner = building->owner - 1;
            s.column = building->column;
            s.row = building->row;
            for (int l = 0; l < kLayers; ++l) s.radius[l] = land.searchRange[l];
        }
        out.push_back(s);
    }
}

void ListTroopSources(const QMRCRulesContext& game, QMRCSightPainting::SourceTables& sources) {
    sources.clear();
    for (int side = 0; side <= 8; ++side) {
        const int tables = side < 8 ? 2 : 1;
        for (int table = 0; table < tables; ++table) {
            const int code = table == 0 ? side : 100 + side;
            const int slots = TroopSlotCount(game, code);
            sources.emplace_back();
            std::vector<QMRCSightSource>& out = sources.back();
            out.reserve(slots);
            for (int index = 0; index < slots; ++index) {
                QMRCSightSource s;
                const TroopRecord* troop = Troop(game, code, index);
                if (troop && troop->GetState() == 1 && !(troop->flags & (kAwaitingCompletion | kNotOnOwnHex))) {
                    s.on = true;
                    s.owner = OwnerOf(code);
                    s.column = troop->column;
                    s.row = troop->row;
                    game.troopRules.GetSightRanges(code, index, s.radius);
                }
                out.push_back(s);
            }
        }
    }
}

// Brings the kept paintings up to date; null when the search map is not of the map's size.
QMRCSightMemo* UpdatedSightMemo(QMRCRulesContext& game) {
    const int width = MapWidth(game), height = MapHeight(game);
    QMRCCountryMaskLayers& map = SearchMap(game);
    if (width <= 0 || height <= 0 || map.EntryCount() != width * height) return nullptr;
    const bool layered = RuleOn(game, RuleSwitchId::LayeredSearch);
    std::shared_ptr<QMRCSightMemo>& memo = game.sightMemo;
    if (!memo || memo->width != width || memo->height != height || memo->layered != layered)
        memo = std::make_shared<QMRCSightMemo>(width, height, layered);
    QMRCSightPainting::SourceTables sources;
    ListBuildingSources(game, sources);
    memo->lastPainted = memo->buildings.Update(sources);
    ListTroopSources(game, sources);
    memo->lastPainted += memo->troops.Update(sources);
    return memo.get();
}

// One hex's composed entry in every layer.
struct ComposeInputs {
    uint16_t* out[kLayers];
    const uint16_t* buildings[kLayers];
    const uint16_t* troops[kLayers];
    uint16_t keep, troopBits;
    void Run(int from, int to) const {
        for (int l = 0; l < kLayers; ++l)
            for (int k = from; k < to; ++k)
                out[l][k] = static_cast<uint16_t>((out[l][k] & keep) | buildings[l][k] | (troops[l][k] & troopBits));
    }
};

// Adds the rows of a disc's bounding box (a hex within r steps is within r columns and r
// rows) to the spans to compose; false when they would cover the map's entries or more.
bool AddDiscSpans(const QMRCSightDisc& d, int width, int height, std::vector<std::pair<int, int>>& spans,
                  long& total) {
    const int r = std::max(d.radius, 0);
    const int c0 = std::max(d.column - r, 0), c1 = std::min(d.column + r, width - 1);
    const int r0 = std::max(d.row - r, 0), r1 = std::min(d.row + r, height - 1);
    if (c0 > c1 || r0 > r1) return true;
    for (int row = r0; row <= r1; ++row) spans.emplace_back(row * width + c0, row * width + c1 + 1);
    total += static_cast<long>(c1 - c0 + 1) * (r1 - r0 + 1);
    return total < static_cast<long>(width) * height;
}

// The search map becomes its kept bits, every building's sight, and the sight of the troops
// of the sides not in repaintSkip. The entry is (out & keep) | buildings | troops: composing
// it again with the same inputs gives it again, so when the map is as the last compose left
// it and the masks are the same, only the hexes whose paintings changed are composed.
void ComposeSearchMap(QMRCRulesContext& game, QMRCSightMemo& m, uint16_t keep, uint16_t repaintSkip) {
    QMRCCountryMaskLayers& map = SearchMap(game);
    const int entries = map.EntryCount();
    const bool same = map.Version() == m.composedVersion && keep == m.composedKeep &&
                      repaintSkip == m.composedSkip && !m.buildings.AllChanged() && !m.troops.AllChanged();
    ComposeInputs in;
    for (int l = 0; l < kLayers; ++l) {
        in.out[l] = map.LayerData(l);
        in.buildings[l] = m.buildings.Layers().LayerData(l);
        in.troops[l] = m.troops.Layers().LayerData(l);
    }
    in.keep = keep;
    in.troopBits = static_cast<uint16_t>(~repaintSkip);
    std::vector<std::pair<int, int>> spans;
    long total = 0;
    bool few = same;
    for (const QMRCSightPainting* p : {&m.buildings, &m.troops})
        for (size_t d = 0; few && d < p->ChangedDiscs().size(); ++d)
            few = AddDiscSpans(p->ChangedDiscs()[d], m.width, m.height, spans, total);
    if (few) {
        for (const std::pair<int, int>& span : spans) in.Run(span.first, span.second);
        m.lastComposed = static_cast<int>(total);
    } else {
        in.Run(0, entries);
        m.lastComposed = entries;
    }
    m.buildings.TakeChanges();
    m.troops.TakeChanges();
    m.composedVersion = map.Version();
    m.composedKeep = keep;
    m.composedSkip = repaintSkip;
}

uint16_t SideBit(int side) { return side >= 0 && side <= 8 ? static_cast<uint16_t>(1u << side) : 0; }
}  // namespace

void QMRCFogOfWar::RebuildFogOfWar(QMRCRulesContext& game) {
    PrepareLayers(game);
    if (!RuleOn(game, RuleSwitchId::Search)) {
        SetAllSeen(game);
        return;
    }
    if (QMRCSightMemo* memo = UpdatedSightMemo(game)) {
        ComposeSearchMap(game, *memo, 0, 0);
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
    const int current = CurrentSide(game);
    if (QMRCSightMemo* memo = UpdatedSightMemo(game)) {
        // What the current country has seen this turn stays: its bit is kept (countries
        // 0-7 only) and its troops are not repainted.
        ComposeSearchMap(game, *memo, current >= 0 && current < 8 ? SideBit(current) : 0, SideBit(current));
        return;
    }
    SearchMap(game).KeepOnlyCountry(current);
    PaintBuildingSearchAreas(game);
    for (int side = 0; side <= 8; ++side)
        if (side != current) PaintSideSearchAreas(game, side);
}

void QMRCFogOfWar::UpdateSearchForCurrent(QMRCRulesContext& game) {
    if (!RuleOn(game, RuleSwitchId::Search)) return;
    PrepareLayers(game);
    const int current = CurrentSide(game);
    const uint16_t allies = AllyMask(game, current);
    if (QMRCSightMemo* memo = UpdatedSightMemo(game)) {
        uint16_t skip = 0;
        for (int side = 0; side <= 8; ++side)
            if (side == current || IsAllied(game, current, side)) skip |= SideBit(side);
        ComposeSearchMap(game, *memo, static_cast<uint16_t>(~(0x1FF & ~allies)), skip);
        return;
    }
    SearchMap(game).RemoveNonAllies(allies);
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

namespace {
// Paints the troop's search discs at the hex, each from its ring outerOnly ? radius : 0 out.
void PaintTroopDiscs(QMRCRulesContext& game, int column, int row, int code, int index, bool outerOnly) {
    const TroopRecord* troop = Troop(game, code, index);
    if (!troop) return;
    int radius[kLayers];
    game.troopRules.GetSightRanges(code, index, radius);
    QMRCCountryMaskLayers& map = SearchMap(game);
    const auto paint = [&](int layer, int r) {
        QMRCSearchAreaPaint disc(MapWidth(game), MapHeight(game), map, OwnerOf(code), layer);
        if (outerOnly) disc.SetMinimumRing(r);
        disc.Run(column, row, r);
    };
    // Every layer is written to the one layer: the widest disc covers the others.
    if (!map.IsLayered()) return paint(0, *std::max_element(radius, radius + kLayers));
    for (int l = 0; l < kLayers; ++l) paint(l, radius[l]);
}
}  // namespace

void QMRCFogOfWar::PaintTroopSearchArea(QMRCRulesContext& game, int column, int row, int code, int index) {
    PaintTroopDiscs(game, column, row, code, index, false);
}

void QMRCFogOfWar::PaintTroopSearchStep(QMRCRulesContext& game, int fromColumn, int fromRow, int column, int row,
                                        int code, int index) {
    // A hex within r of the new centre but not of a neighbouring old one is exactly r away.
    int distance = 0;
    QMRCHexAreaSearch::WalkOrder(fromColumn, fromRow, column, row, &distance);
    PaintTroopDiscs(game, column, row, code, index, distance <= 1);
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

namespace {
// The ranges and support area of a troop depend only on its weapon, its ammunition and whether
// it may use its weapons; each weapon look-up builds the whole weapon, so one update asks once
// for troops alike (the many troops of a side share a few weapons).
class WeaponAreasMemo {
public:
    struct Areas {
        int rangeCount = 0;
        QMRCTroopAreas::Range ranges[QMRCTroopAreas::kMaxRanges] = {};
        int support = 0;
    };
    // Null when troops alike were not asked about yet in this update.
    const Areas* Find(uint64_t key) const {
        const auto it = areas_.find(key);
        return it == areas_.end() ? nullptr : &it->second;
    }
    void Keep(uint64_t key, const Areas& areas) { areas_[key] = areas; }
    static uint64_t KeyOf(const QMRCRulesContext& game, int country, int index, const TroopRecord& troop) {
        static_assert(kArmamentSlots * 8 + 1 + 16 <= 64, "the key holds the weapon, its use and the ammunition");
        uint64_t key = troop.weaponId;
        key = key << 1 | (game.troopRules.CanUseWeapons(country, index) ? 1 : 0);
        for (int s = 0; s < kArmamentSlots; ++s) key = key << 8 | troop.ammo[s];
        return key;
    }

private:
    std::unordered_map<uint64_t, Areas> areas_;
};

// What the troop paints on the attack-area map as the viewer sees it.
QMRCTroopAreas AreasOf(const QMRCRulesContext& game, int viewer, int country, int index,
                       WeaponAreasMemo* memo = nullptr) {
    QMRCTroopAreas a;
    const TroopRecord* troop = Troop(game, country, index);
    if (!troop || !troop->IsOnMap() || (troop->flags & (kAwaitingCompletion | kNotOnOwnHex))) return a;
    a.on = true;
    a.column = troop->column;
    a.row = troop->row;
    a.relation = country == viewer ? 0 : IsAllied(game, viewer, country) ? 1 : 2;
    a.seen = viewer < 8 && QMRCFogOfWar::IsTroopVisibleTo(game, viewer, country, index);
    if (troop->condition & TroopRecord::kConditionTransport) {
        a.transport = true;
        a.goalColumn = troop->goalColumn;
        a.goalRow = troop->goalRow;
    }
    const uint64_t key = memo ? WeaponAreasMemo::KeyOf(game, country, index, *troop) : 0;
    if (const WeaponAreasMemo::Areas* known = memo ? memo->Find(key) : nullptr) {
        a.rangeCount = known->rangeCount;
        std::copy(known->ranges, known->ranges + QMRCTroopAreas::kMaxRanges, a.ranges);
        a.support = known->support;
        return a;
    }
    const WeaponSearchValues weapon = WeaponSearch(game, troop->weaponId);
    // Target kinds 7 and 8 (paint layers 6 and 7) ride on the attack bytes of layers 0 and 2.
    auto add = [&](int targetKind, int paintLayer, int attackByte) {
        const int range = BestRangeAgainst(game, country, index, targetKind);
        if (range <= 0) return;
        QMRCTroopAreas::Range& r = a.ranges[a.rangeCount++];
        r.paintLayer = static_cast<int8_t>(paintLayer);
        r.canHit = CanAttackClass(game, country, index, targetKind);
        r.radius = static_cast<int16_t>(range < attackByte ? range : attackByte);
    };
    for (int l = 0; l < kLayers; ++l) {
        if (weapon.intercept[l] == 0) continue;
        add(l, l, weapon.intercept[l]);
        if (l == 0) add(7, 6, weapon.intercept[0]);
        if (l == 2) add(8, 7, weapon.intercept[2]);
    }
    a.support = weapon.supportRange > 0 ? weapon.supportRange : 0;
    if (memo) {
        WeaponAreasMemo::Areas areas;
        areas.rangeCount = a.rangeCount;
        std::copy(a.ranges, a.ranges + QMRCTroopAreas::kMaxRanges, areas.ranges);
        areas.support = a.support;
        memo->Keep(key, areas);
    }
    return a;
}

void PaintAreas(QMRCRulesContext& game, int country, const QMRCTroopAreas& a) {
    if (!a.on) return;
    const int width = MapWidth(game), height = MapHeight(game);
    for (int k = 0; k < a.rangeCount; ++k) {
        const QMRCTroopAreas::Range& r = a.ranges[k];
        QMRCSearchRangePaint paint(width, height, game.extras.GetDetectionLayers(), country, r.paintLayer, a.seen,
                                   r.canHit, a.relation);
        paint.Run(a.column, a.row, r.radius);
    }
    if (a.support > 0) {
        QMRCAttackAreaPaint paint(width, height, game.extras.GetDetectionGrid(), country, a.seen, a.relation);
        paint.Run(a.column, a.row, a.support);
    }
}

void MarkTransportGoal(QMRCRulesContext& game, int country, const QMRCTroopAreas& a) {
    if (!a.on || !a.transport) return;
    if (HexOccupancyRecord* goal = Occupancy(game, a.goalColumn, a.goalRow))
        goal->transportGoalOf = static_cast<uint16_t>(goal->transportGoalOf | (1 << country));
}

// Clears every layer of the attack-area map and the detection grid within a disc.
class QMRCAttackAreaClear : public QMRCHexAreaSearch {
public:
    explicit QMRCAttackAreaClear(QMRCRulesContext& game)
        : QMRCHexAreaSearch(rules::MapWidth(game), rules::MapHeight(game)), layers_(game.extras.GetDetectionLayers()),
          grid_(game.extras.GetDetectionGrid()) {}

protected:
    void Visit(int column, int row) override {
        layers_.ClearHex(column, row);
        grid_.ClearHex(column, row);
    }

private:
    QMRCDetectionLayers& layers_;
    QMRCDetectionGrid& grid_;
};

struct Disc {
    HexPos centre;
    int radius;
};

bool Reaches(const QMRCTroopAreas& a, const std::vector<Disc>& discs) {
    const int reach = a.Reach();
    if (reach <= 0) return false;
    for (const Disc& d : discs)
        if (GetHexDistance(HexPos{a.column, a.row}, d.centre) <= reach + d.radius + 1) return true;
    return false;
}

// The troop's altitude where it stands, -1 off the map or with no searchable layer.
int LayerOnMap(const QMRCRulesContext& game, const TroopRecord& troop) {
    if (!IsOnMap(game, troop.column, troop.row)) return -1;
    const int layer = TroopLayer(game, troop);
    return layer >= 0 && layer < kLayers ? layer : -1;
}

// Whether the viewer's side searched the hex at the altitude.
bool SearchedHex(const QMRCCountryMaskLayers& map, uint16_t viewerAllies, int column, int row, int layer) {
    return layer >= 0 && map.TestAllied(viewerAllies, column, row, layer);
}

QMRCAreaSight SightOf(const QMRCRulesContext& game, uint16_t viewerAllies, int code, int index,
                      const TroopRecord& troop) {
    QMRCAreaSight s;
    s.layer = LayerOnMap(game, troop);
    s.searched = SearchedHex(SearchMap(game), viewerAllies, troop.column, troop.row, s.layer);
    if (!s.searched) return s;
    s.concealment = QMRCFogOfWar::ConcealmentRadius(game, code, index, troop.column, troop.row);
    s.landType = EffectiveLandType(game, troop.column, troop.row);
    return s;
}

// A troop whose areas were worked out again, with the areas it had.
struct Redone {
    int side;
    int index;
    QMRCTroopAreas was;
};

// Brings every troop's areas as the viewer sees them (memo.troops) up to date. With keep, a
// troop whose record is as at the last update keeps its areas; whether the viewer sees an
// enemy troop is worked out again when the search of its hex changed, or (concealed) when a
// troop, missile or building within its concealment radius or the land under it changed,
// since those decide who may spot it. `redone` lists, in side and index order, the troops
// worked out again and the slots that went away: only their areas may have changed.
void WorkOutAreas(QMRCRulesContext& game, int viewer, QMRCSearchAreaMemo& memo, bool keep,
                  std::vector<Redone>& redone) {
    const int kSides = QMRCSearchAreaMemo::kSides;
    static const QMRCTroopAreas kNone;
    const QMRCAreaInputs inputs = QMRCAreaInputs::Now(game, viewer);
    QMRCAreaRecords& records = memo.records;
    if (!keep || !memo.inputsKnown || inputs != memo.inputs) records.Clear();
    records.ClearChanges();
    records.CompareMissilesAndBuildings(game);
    std::vector<char>* changed = memo.changedSlots;
    int changes[kSides];
    for (int side = 0; side < kSides; ++side) {
        const int slots = side < 8 && !TakesPart(game, side) ? 0 : TroopSlotCount(game, side);
        changes[side] = records.CompareSide(game, side, slots, changed[side]);
    }
    const bool searching = RuleOn(game, RuleSwitchId::Search);
    const uint16_t viewerAllies = viewer >= 0 && viewer <= 8 ? inputs.allies[viewer] : 0;
    const QMRCCountryMaskLayers& searchMap = SearchMap(game);
    WeaponAreasMemo weapons;
    std::vector<Redone> gone;
    for (int side = 0; side < kSides; ++side) {
        std::vector<QMRCTroopAreas>& areas = memo.troops[side];
        const size_t slots = changed[side].size(), had = areas.size();
        // Only an enemy's troops can be hidden from the viewer.
        const bool mayHide = searching && viewer < 8 && side != viewer && !(viewerAllies & SideBit(side));
        // Nothing of the side's troops changed, and none of them is hidden.
        if (changes[side] == 0 && !mayHide && had == slots) continue;
        gone.clear();
        for (size_t index = slots; index < had; ++index)
            gone.push_back(Redone{side, static_cast<int>(index), areas[index]});
        areas.resize(slots);
        for (size_t index = 0; index < slots; ++index) {
            QMRCTroopAreas& a = areas[index];
            QMRCAreaSight& sight = records.sight[side][index];
            const bool fresh = changed[side][index] || index >= had;
            if (fresh) {
                redone.push_back(Redone{side, static_cast<int>(index), index < had ? a : kNone});
                a = AreasOf(game, viewer, side, static_cast<int>(index), &weapons);
            }
            if (!a.on || a.relation != 2 || viewer >= 8 || !searching) continue;
            if (!fresh) {
                // The record is as it was: the troop stands where its areas say.
                const bool searched = SearchedHex(searchMap, viewerAllies, a.column, a.row, sight.layer);
                bool again = searched != sight.searched;
                if (!again && searched)
                    again = EffectiveLandType(game, a.column, a.row) != sight.landType ||
                            (sight.concealment != 0 && records.ChangedNear(HexPos{a.column, a.row}, sight.concealment));
                if (!again) continue;
                redone.push_back(Redone{side, static_cast<int>(index), a});
                a.seen = QMRCFogOfWar::IsTroopVisibleTo(game, viewer, side, static_cast<int>(index));
            }
            sight = SightOf(game, viewerAllies, side, static_cast<int>(index), *Troop(game, side, static_cast<int>(index)));
        }
        redone.insert(redone.end(), gone.begin(), gone.end());
    }
    memo.inputs = inputs;
    memo.inputsKnown = true;
}
}  // namespace

void QMRCFogOfWar::UpdateSearchAreas(QMRCRulesContext& game, int viewer) {
    const int kSides = QMRCSearchAreaMemo::kSides;
    if (!game.searchAreas) game.searchAreas = std::make_shared<QMRCSearchAreaMemo>();
    QMRCSearchAreaMemo& memo = *game.searchAreas;
    HexOccupancyRecord* hexes = Occupancy(game, 0, 0);
    const bool same = memo.layersSerial == game.extras.GetDetectionLayers().Serial() &&
                      memo.gridSerial == game.extras.GetDetectionGrid().Serial() && memo.hexes == hexes &&
                      memo.width == MapWidth(game) && memo.height == MapHeight(game);
    std::vector<Redone> redone;
    WorkOutAreas(game, viewer, memo, same, redone);
    const std::vector<QMRCTroopAreas>* now = memo.troops;

    // The troops whose areas differ from what was painted.
    static const QMRCTroopAreas kNone;
    auto areasNow = [&](const Redone& r) -> const QMRCTroopAreas& {
        return r.index < static_cast<int>(now[r.side].size()) ? now[r.side][r.index] : kNone;
    };
    std::vector<const Redone*> changed;
    int painted = 0;
    for (int side = 0; side < kSides && same; ++side)
        for (const QMRCTroopAreas& b : now[side]) painted += b.on ? 1 : 0;
    for (size_t k = 0; k < redone.size() && same; ++k)
        if (redone[k].was != areasNow(redone[k])) changed.push_back(&redone[k]);

    if (!same || 2 * changed.size() > static_cast<size_t>(painted)) {
        // The map's hex records are one array, row after row.
        if (hexes) {
            const int count = MapWidth(game) * MapHeight(game);
            for (int i = 0; i < count; ++i) hexes[i].transportGoalOf = 0;
        }
        game.extras.GetDetectionLayers().ClearAll();
        game.extras.GetDetectionGrid().ClearAll();
        for (int side = 0; side < kSides; ++side) {
            for (const QMRCTroopAreas& a : now[side]) {
                PaintAreas(game, side, a);
                MarkTransportGoal(game, side, a);
            }
        }
    } else if (!changed.empty()) {
        std::vector<Disc> cleared;
        std::vector<HexPos> goals;
        for (const Redone* c : changed) {
            const QMRCTroopAreas& a = c->was;
            const QMRCTroopAreas& b = areasNow(*c);
            if (a.Reach() > 0) {
                cleared.push_back(Disc{HexPos{a.column, a.row}, a.Reach()});
                QMRCAttackAreaClear clear(game);
                clear.Run(a.column, a.row, a.Reach());
            }
            if (a.on && a.transport) goals.push_back(HexPos{a.goalColumn, a.goalRow});
            if (b.on && b.transport) goals.push_back(HexPos{b.goalColumn, b.goalRow});
        }
        size_t next = 0;  // changed is in side and index order, as the walk below
        for (int side = 0; side < kSides; ++side) {
            for (size_t index = 0; index < now[side].size(); ++index) {
                const bool isChanged = next < changed.size() && changed[next]->side == side &&
                                       changed[next]->index == static_cast<int>(index);
                if (isChanged) ++next;
                const QMRCTroopAreas& b = now[side][index];
                if (isChanged || Reaches(b, cleared)) PaintAreas(game, side, b);
            }
            while (next < changed.size() && changed[next]->side == side) ++next;  // slots that went away
        }
        for (const HexPos& g : goals)
            if (HexOccupancyRecord* goal = Occupancy(game, g.column, g.row)) goal->transportGoalOf = 0;
        for (int side = 0; side < kSides && !goals.empty(); ++side) {
            for (const QMRCTroopAreas& b : now[side]) {
                if (!b.on || !b.transport) continue;
                if (std::find(goals.begin(), goals.end(), HexPos{b.goalColumn, b.goalRow}) != goals.end())
                    MarkTransportGoal(game, side, b);
            }
        }
    }
    memo.layersSerial = game.extras.GetDetectionLayers().Serial();
    memo.gridSerial = game.extras.GetDetectionGrid().Serial();
    memo.hexes = hexes;
    memo.width = MapWidth(game);
    memo.height = MapHeight(game);
}

void QMRCFogOfWar::PaintTroopAreas(QMRCRulesContext& game, int viewer, int country, int index) {
    const QMRCTroopAreas a = AreasOf(game, viewer, country, index);
    PaintAreas(game, country, a);
    MarkTransportGoal(game, country, a);
}
