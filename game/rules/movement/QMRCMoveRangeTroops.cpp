// What the troops mark on a movement range: their presence, the zones of control of the
// mover's enemies and their interception zones. A range reads the troops that can bear on
// the part Compute sets up once, files them by block of the map, and makes their marks on a
// block when one of its hexes is first set up: a range on demand that asks about a few hexes
// near its start reads few troops. Given the board's troops filed by hex, it reads each troop
// from that filing only when a block it may bear on is marked. The other troops mark at once, before a query reads a hex
// beyond that part.
#include <algorithm>
#include <cstdlib>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/movement/QMRCHexTroopIndex.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/movement/QMRCMoveRangeBuffers.h"
#include "game/rules/movement/QMRCMoveRangeSteps.h"
#include "game/rules/search/QMRCHexAreaSearch.h"
#include "gamedata/QMRCTroopTables.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {
const uint16_t kNotCounted = TroopRecord::kProducing | TroopRecord::kNotOnOwnHex;

int SideOfCode(int code) {
    return code >= QMRCTroopTables::kMissileSideBase ? code - QMRCTroopTables::kMissileSideBase : code;
}

// Each troop table of the sides taking part, with its side and code: a side's troops, then its
// missiles (the last side has none).
template <class Rules, class Visit>
void ForEachTableTakingPart(const Rules& rules, Visit&& visit) {
    for (int side = 0; side < QMRCTroopTables::kSides; ++side) {
        if (!rules.sides[side].takesPart) continue;
        const int tables = side < QMRCTroopTables::kSides - 1 ? 2 : 1;
        for (int table = 0; table < tables; ++table)
            visit(side, table, table == 0 ? side : QMRCTroopTables::kMissileSideBase + side);
    }
}

}  // namespace

// Paints an interception zone onto the hexes of the range within a box, setting each up first.
class QMRCMoveRangeZonePaint : public QMRCHexAreaSearch {
public:
    QMRCMoveRangeZonePaint(const QMRCMoveRange& range, const QMRCMoveRange::HexBox& box)
        : QMRCHexAreaSearch(range.width_, range.height_), range_(range), box_(box) {}

protected:
    void Visit(int column, int row) override {
        if (!box_.Holds(column, row)) return;
        const int i = range_.Index(column, row);
        range_.Prepare(i, column, row);
        range_.buffers_->hex[i].flags |= kRangeInterception;
    }

private:
    const QMRCMoveRange& range_;
    const QMRCMoveRange::HexBox& box_;
};

void QMRCMoveRange::PaintZone(int column, int row, int radius, const HexBox& box) const {
    QMRCMoveRangeZonePaint paint(*this, box);
    paint.Run(column, row, radius);
}

void QMRCMoveRange::ReadTroopRules(TroopRules& rules) const {
    const Request& r = request_;
    rules.zoc = RuleOn(game_, RuleSwitchId::Zoc);
    rules.zocNeedsWeapon = RuleOn(game_, RuleSwitchId::ZocNeedsWeapon);
    rules.interception = RuleOn(game_, RuleSwitchId::Interception) && r.layer >= 0 && r.layer < 6;
    for (int side = 0; side < QMRCTroopTables::kSides; ++side) {
        TroopRules::Side& s = rules.sides[side];
        s.takesPart = side == 8 || TakesPart(game_, side);
        s.enemy = false;
        if (!s.takesPart) continue;
        if (side == r.country) {
            s.presence = kRangeOwnPresent;
            s.layerBase = kRangeOwnInLayer;
        } else if (IsAllied(game_, r.country, side)) {
            s.presence = kRangeAlliedPresent;
            s.layerBase = kRangeAlliedInLayer;
        } else {
            s.presence = kRangeEnemyPresent;
            s.layerBase = kRangeEnemyInLayer;
            s.enemy = true;
        }
    }
}

// A troop bears on the hexes near the start through its hex, its zone of control one step
// away, or its interception zone.
QMRCMoveRange::TroopStage QMRCMoveRange::StageOf(const TroopRules& rules, int code, int index,
                                                 const TroopRecord& troop, int& zone) const {
    const Request& r = request_;
    zone = 0;
    if (troop.GetState() != 1 || (troop.flags & kNotCounted)) return TroopStage::kNone;
    if (code == r.country && index == r.troopIndex) return TroopStage::kNone;
    if (!OnMap(troop.column, troop.row)) return TroopStage::kNone;
    const bool missile = code >= QMRCTroopTables::kMissileSideBase;
    const bool zoneMaker = rules.sides[SideOfCode(code)].enemy && !missile;
    bool near = NearStart(troop.column, troop.row, 1);
    if (zoneMaker && rules.interception) zone = buffers_->ZoneOf(game_, troop.weaponId, r.layer);
    if (!near && zone > 0) near = NearStart(troop.column, troop.row, zone);
    return near ? TroopStage::kNearStart : TroopStage::kRest;
}

bool QMRCMoveRange::MarksOf(const TroopRules& rules, int code, int index, const TroopRecord& troop, int zone,
                            TroopMarks& marks) const {
    const Request& r = request_;
    const bool missile = code >= QMRCTroopTables::kMissileSideBase;
    const TroopRules::Side& s = rules.sides[SideOfCode(code)];
    if (s.enemy && !QMRCFogOfWar::IsTroopVisibleTo(game_, r.country, code, index)) return false;
    if (r.skipTargetOccupant && troop.column == r.targetColumn && troop.row == r.targetRow) return false;
    const int troopLayer = TroopLayer(game_, troop);
    marks.own = s.presence | (r.stacking && troopLayer >= 0 ? s.layerBase << troopLayer : s.layerBase);
    marks.neighbours = 0;
    marks.radius = 0;
    if (!s.enemy || missile) return true;

    const bool zoc = rules.zoc && (!rules.zocNeedsWeapon ||
                                   CanAttackClass(game_, code, index, static_cast<int>(r.targetClass)));
    marks.neighbours = zoc ? kRangeZoc : kRangeNextToEnemy;
    if (zoc && r.stacking) marks.own |= kRangeZoc;
    if (zone > 0) {
        int radius = BestRangeAgainst(game_, code, index, r.layer);
        if (radius > zone) radius = zone;
        if (r.detectionLimit > 0 && r.detectionLimit < radius) radius = r.detectionLimit;
        marks.radius = std::max(radius, 0);
    }
    return true;
}

void QMRCMoveRange::ApplyMarks(int column, int row, const TroopMarks& marks, const HexBox& box) const {
    Buffers& b = *buffers_;
    if (box.Holds(column, row)) {
        const int i = Index(column, row);
        Prepare(i, column, row);
        b.hex[i].flags |= marks.own;
    }
    if (marks.neighbours) {
        // The box lies on the map: a neighbour inside it is on the map too.
        for (int d = 0; d < 6; ++d) {
            int nc, nr;
            movesteps::Step(column, row, d, nc, nr);
            if (!box.Holds(nc, nr)) continue;
            const int j = Index(nc, nr);
            Prepare(j, nc, nr);
            b.hex[j].flags |= marks.neighbours;
        }
    }
    if (marks.radius > 0) PaintZone(column, row, marks.radius, box);
}

void QMRCMoveRange::FileNearTroops() const {
    const Request& r = request_;
    Buffers& b = *buffers_;
    const TroopRules& rules = b.troopRules;
    b.nearIndex = nullptr;
    if (r.hexTroops && r.hexTroops->Fits(game_)) {
        // Near a start off the map nothing bears. Otherwise the troops are read from the
        // filing as blocks are marked; their marks reach at most the widest zone.
        if (r.startOnMap && r.hexTroops->EntryCount() > 0) {
            b.nearIndex = r.hexTroops;
            b.entryStamp.resize(b.nearIndex->EntryCount(), 0);
            b.entryNear.resize(b.nearIndex->EntryCount());
        }
        b.nearMargin = rules.interception ? std::max(1, r.hexTroops->WidestZone(r.layer)) : 1;
        nearTroopsPending_ = b.nearIndex != nullptr;
        return;
    }
    std::vector<Buffers::NearTroop>& troops = b.nearTroops;
    troops.clear();
    int margin = 1;
    auto consider = [&](int code, int index, const TroopRecord& troop) {
        int zone;
        if (StageOf(rules, code, index, troop, zone) != TroopStage::kNearStart) return;
        margin = std::max(margin, zone);
        Buffers::NearTroop near = {};
        near.zone = static_cast<int16_t>(zone);
        near.column = static_cast<int16_t>(troop.column);
        near.row = static_cast<int16_t>(troop.row);
        near.code = static_cast<int16_t>(code);
        near.index = static_cast<int16_t>(index);
        troops.push_back(near);
    };

    // The box of a one-step margin around the set-up area: rows within reach + 1 of the
    // start, columns within reach + 2.
    const int rowLow = r.startRow - (r.reach + 1);
    const int columnLow = r.startColumn - (r.reach + 2);
    const unsigned rowSpan = static_cast<unsigned>(2 * (r.reach + 1));
    const unsigned columnSpan = static_cast<unsigned>(2 * (r.reach + 2));
    ForEachTableTakingPart(rules, [&](int side, int table, int code) {
        const int slots = TroopSlotCount(game_, code);
        if (slots == 0) return;
        const bool zoneRead = rules.sides[side].enemy && table == 0 && rules.interception;
        // A table is one array: walked through directly when its ends say so.
        const TroopRecord* first = Troop(game_, code, 0);
        const bool array = first && Troop(game_, code, slots - 1) == first + (slots - 1);
        for (int index = 0; index < slots; ++index) {
            const TroopRecord* troop = array ? first + index : Troop(game_, code, index);
            if (!troop) continue;
            // Most troops lie outside the box of a one-step margin, which two
            // unsigned compares on the position tell; only an enemy's interception
            // zone can widen the margin.
            if (static_cast<unsigned>(troop->row - rowLow) > rowSpan ||
                static_cast<unsigned>(troop->column - columnLow) > columnSpan) {
                if (!zoneRead) continue;
                const int zone = b.ZoneOf(game_, troop->weaponId, r.layer);
                if (zone <= 1 || std::abs(troop->row - r.startRow) > r.reach + zone ||
                    std::abs(troop->column - r.startColumn) > r.reach + zone + 1)
                    continue;
            }
            consider(code, index, *troop);
        }
    });

    // Filed under each block their marks reach, in the order they were read: marking a block
    // visits only the troops that bear on it.
    b.nearMargin = margin;
    std::vector<int>& first = b.nearFirst;
    std::fill(first.begin(), first.end(), 0);
    for (const Buffers::NearTroop& troop : troops)
        ForEachBlockMarkedFrom(troop.column, troop.row, [&](int block) { ++first[block + 1]; });
    const int blocks = b.blocksWide * b.blocksHigh;
    for (int block = 0; block < blocks; ++block) first[block + 1] += first[block];
    b.nearRefs.resize(first[blocks]);
    for (size_t k = 0; k < troops.size(); ++k)
        ForEachBlockMarkedFrom(troops[k].column, troops[k].row,
                               [&](int block) { b.nearRefs[first[block]++] = static_cast<int32_t>(k); });
    for (int block = blocks; block > 0; --block) first[block] = first[block - 1];
    first[0] = 0;
    nearTroopsPending_ = !troops.empty();
}

template <class Visit>
void QMRCMoveRange::ForEachBlockMarkedFrom(int column, int row, Visit&& visit) const {
    // A troop marks hexes at most nearMargin steps away: as many rows, and a column more.
    const Buffers& b = *buffers_;
    const int margin = b.nearMargin;
    const int columnLow = std::max(column - margin - 1, 0) >> Buffers::kBlockShift;
    const int columnHigh = std::min(column + margin + 1, width_ - 1) >> Buffers::kBlockShift;
    const int rowLow = std::max(row - margin, 0) >> Buffers::kBlockShift;
    const int rowHigh = std::min(row + margin, height_ - 1) >> Buffers::kBlockShift;
    for (int by = rowLow; by <= rowHigh; ++by)
        for (int bx = columnLow; bx <= columnHigh; ++bx) visit(bx + by * b.blocksWide);
}

bool QMRCMoveRange::NearOfEntry(int number, int code, int index) const {
    Buffers& b = *buffers_;
    Buffers::NearTroop& near = b.entryNear[number];
    if (b.entryStamp[number] != b.generation) {
        b.entryStamp[number] = b.generation;
        near = Buffers::NearTroop{};
        near.read = -1;
        const TroopRecord* troop = b.troopRules.sides[SideOfCode(code)].takesPart ? Troop(game_, code, index) : nullptr;
        int zone;
        if (troop && StageOf(b.troopRules, code, index, *troop, zone) == TroopStage::kNearStart) {
            near.zone = static_cast<int16_t>(zone);
            near.column = static_cast<int16_t>(troop->column);
            near.row = static_cast<int16_t>(troop->row);
            near.code = static_cast<int16_t>(code);
            near.index = static_cast<int16_t>(index);
            near.read = 0;
        }
    }
    return near.read >= 0;
}

template <class Visit>
void QMRCMoveRange::ForEachIndexedNearTroop(Visit&& visit) const {
    // Only the troops filed within a step, or the widest interception zone, of the set-up
    // area can bear on it.
    const Request& r = request_;
    const Buffers& b = *buffers_;
    const int reach = r.reach + b.nearMargin;
    const int shift = QMRCHexTroopIndex::kBlockShift;
    b.nearIndex->ForEachInBlocks((r.startColumn - reach - 1) >> shift, (r.startRow - reach) >> shift,
                                 (r.startColumn + reach + 1) >> shift, (r.startRow + reach) >> shift,
                                 [&](int number, const QMRCHexTroopIndex::Entry& entry) {
                                     if (NearOfEntry(number, entry.code, entry.index)) visit(number);
                                 });
}

void QMRCMoveRange::MarkTroopBlock(int column, int row) const {
    const Buffers& b = *buffers_;
    const int block = b.BlockOf(column, row);
    if (b.blockStamp[block] != b.generation) MarkTroopBlockAt(block);
}

void QMRCMoveRange::MarkTroopBlockAt(int block) const {
    Buffers& b = *buffers_;
    b.blockStamp[block] = b.generation;  // first: the hexes set up below belong to this block
    const int size = 1 << Buffers::kBlockShift;
    const int blockColumn = block % b.blocksWide;
    const int blockRow = block / b.blocksWide;
    const HexBox box{blockColumn * size, blockRow * size, std::min(blockColumn * size + size, width_) - 1,
                     std::min(blockRow * size + size, height_) - 1};
    // A troop marks hexes at most nearMargin steps away: as many rows, and a column more.
    const int margin = b.nearMargin;
    const HexBox bears{box.columnLow - margin - 1, box.rowLow - margin, box.columnHigh + margin + 1,
                       box.rowHigh + margin};
    const int columnLow = std::max(bears.columnLow, 0) >> Buffers::kBlockShift;
    const int columnHigh = std::min(bears.columnHigh, width_ - 1) >> Buffers::kBlockShift;
    const int rowLow = std::max(bears.rowLow, 0) >> Buffers::kBlockShift;
    const int rowHigh = std::min(bears.rowHigh, height_ - 1) >> Buffers::kBlockShift;
    auto mark = [&](Buffers::NearTroop& near) {
        if (!bears.Holds(near.column, near.row)) return;
        if (near.read == 0) {
            const TroopRecord* troop = Troop(game_, near.code, near.index);
            near.read = troop && MarksOf(b.troopRules, near.code, near.index, *troop, near.zone, near.marks) ? 1 : -1;
        }
        if (near.read > 0) ApplyMarks(near.column, near.row, near.marks, box);
    };
    if (b.nearIndex) {
        static_assert(QMRCHexTroopIndex::kBlockShift == Buffers::kBlockShift, "the filing's blocks are the range's");
        // The filing tells where each troop stands: one too far to bear on the block is not read.
        b.nearIndex->ForEachInBlocks(columnLow, rowLow, columnHigh, rowHigh,
                                     [&](int number, const QMRCHexTroopIndex::Entry& entry) {
                                         if (bears.Holds(entry.column, entry.row) &&
                                             NearOfEntry(number, entry.code, entry.index))
                                             mark(b.entryNear[number]);
                                     });
        return;
    }
    for (int k = b.nearFirst[block]; k < b.nearFirst[block + 1]; ++k) mark(b.nearTroops[b.nearRefs[k]]);
}

void QMRCMoveRange::MarkAllNearTroops() const {
    if (!nearTroopsPending_) return;
    Buffers& b = *buffers_;
    auto markAround = [&](const Buffers::NearTroop& near) {
        ForEachBlockMarkedFrom(near.column, near.row, [&](int block) {
            if (b.blockStamp[block] != b.generation) MarkTroopBlockAt(block);
        });
    };
    if (b.nearIndex) {
        ForEachIndexedNearTroop([&](int number) { markAround(b.entryNear[number]); });
    } else {
        for (size_t k = 0; k < b.nearTroops.size(); ++k) markAround(b.nearTroops[k]);
    }
    nearTroopsPending_ = false;
}

void QMRCMoveRange::MarkRestTroops() const {
    // Read again: the rest is marked as the game stands when a query first needs it.
    TroopRules rules;
    ReadTroopRules(rules);
    const HexBox map{0, 0, width_ - 1, height_ - 1};
    ForEachTableTakingPart(rules, [&](int, int, int code) {
        const int slots = TroopSlotCount(game_, code);
        for (int index = 0; index < slots; ++index) {
            const TroopRecord* troop = Troop(game_, code, index);
            int zone;
            TroopMarks marks;
            if (!troop || StageOf(rules, code, index, *troop, zone) != TroopStage::kRest ||
                !MarksOf(rules, code, index, *troop, zone, marks))
                continue;
            ApplyMarks(troop->column, troop->row, marks, map);
        }
    });
}

const TroopRecord* QMRCMoveRange::MarkedEnemy(int code, int index, int column, int row) const {
    // As the troop marks take a troop for an enemy, read from the request fields.
    const int side = SideOfCode(code);
    if (side < 0 || side >= QMRCTroopTables::kSides || side == country) return nullptr;
    if (side != 8 && !TakesPart(game_, side)) return nullptr;
    if (IsAllied(game_, country, side)) return nullptr;
    const TroopRecord* troop = Troop(game_, code, index);
    if (!troop || troop->GetState() != 1 || (troop->flags & kNotCounted)) return nullptr;
    if (troop->column != column || troop->row != row) return nullptr;
    if (!QMRCFogOfWar::IsTroopVisibleTo(game_, country, code, index)) return nullptr;
    return troop;
}

bool QMRCMoveRange::HeldAgainstEntry(int column, int row) const {
    const bool stacking = Stacking();
    std::vector<HexTroopRef> here;
    ListHexTroops(game_, column, row, here);
    for (const HexTroopRef& ref : here) {
        const TroopRecord* troop = MarkedEnemy(ref.code, ref.index, column, row);
        if (!troop) continue;
        if (!stacking) return true;
        const int troopLayer = TroopLayer(game_, *troop);
        if ((troopLayer >= 0 ? troopLayer : 0) == layer) return true;
    }
    return false;
}

bool QMRCMoveRange::InEnemyZone(int column, int row) const {
    if (!RuleOn(game_, RuleSwitchId::Zoc)) return false;
    const bool needsWeapon = RuleOn(game_, RuleSwitchId::ZocNeedsWeapon);
    const bool stacking = Stacking();
    std::vector<HexTroopRef> troops;
    // The zone makers next to the hex, and with stacking one on it.
    for (int d = stacking ? -1 : 0; d < 6; ++d) {
        HexPos at{column, row};
        if (d >= 0) GetHexNeighbor(at, column, row, d, width_, height_);
        if (at.column < 0) continue;
        troops.clear();
        ListHexTroops(game_, at.column, at.row, troops);
        for (const HexTroopRef& ref : troops) {
            if (ref.code >= QMRCTroopTables::kMissileSideBase) continue;
            if (!MarkedEnemy(ref.code, ref.index, at.column, at.row)) continue;
            if (!needsWeapon || CanAttackClass(game_, ref.code, ref.index, static_cast<int>(targetClass))) return true;
        }
    }
    return false;
}
