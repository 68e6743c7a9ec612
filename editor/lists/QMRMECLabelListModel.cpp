#include "editor/lists/QMRMECLabelListModel.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "editor/document/QMRMECDocument.h"
#include "gamedata/LandRecord.h"
#include "gamedata/WeaponRecord.h"

namespace {
const uint8_t kVictoryBits = 0x05, kTransportBit = 0x02;
const int kNoOwner = 9;  // an ownerless cell sorts after every side
}  // namespace

bool IsLabelUsed(const QMRMECDocument& doc, int slot) {
    return slot >= 0 && slot < static_cast<int>(doc.labels.size()) && doc.labels[slot].text[0] != 0;
}

bool HasTroopLabel(const QMRMECDocument& doc, int side, int slot) {
    const TroopRecord* t = doc.Troop(side, slot);
    return t && !t->IsEmpty() && (t->condition & (kVictoryBits | kTransportBit));
}

QMRMECLabelListOrder::QMRMECLabelListOrder(const QMRMECDocument& doc, QMRMECLabelListKind kind)
    : doc_(doc), kind_(kind), column_(kind == QMRMECLabelListKind::Terrain ? kLabelColumnSlot : kLabelColumnIcon) {
    Collect();
}

void QMRMECLabelListOrder::Collect() {
    entries_.clear();
    if (kind_ == QMRMECLabelListKind::Terrain) {
        for (int slot = 0; slot < QMRMECDocument::kLabelSlots; ++slot) entries_.push_back(slot);
        return;
    }
    for (int side = 0; side < QMRMECDocument::kSides; ++side)
        for (int slot = 0; slot < doc_.GetUsedTroopCount(side); ++slot)
            if (HasTroopLabel(doc_, side, slot)) entries_.push_back(PackLabelTroop(side, slot));
}

bool QMRMECLabelListOrder::Before(int a, int b, int column) const {
    if (kind_ == QMRMECLabelListKind::Terrain) {
        if (column == kLabelColumnSlot) return a < b;
        const bool usedA = IsLabelUsed(doc_, a), usedB = IsLabelUsed(doc_, b);
        if (usedA != usedB) return usedA;  // empty slots after the used ones
        if (!usedA) return a < b;
        const MapLabelRecord& la = doc_.labels[a];
        const MapLabelRecord& lb = doc_.labels[b];
        const ScenarioCellRecord* ca = doc_.CellA(la.column, la.row);
        const ScenarioCellRecord* cb = doc_.CellA(lb.column, lb.row);
        auto terrain = [&](const ScenarioCellRecord* c) {
            const LandRecord* land = c ? doc_.Land(c->land) : nullptr;
            return land ? land->order : 0;
        };
        auto owner = [](const ScenarioCellRecord* c) { return c && c->owner ? c->owner - 1 : kNoOwner; };
        switch (column) {
        case kLabelColumnTerrain: return terrain(ca) < terrain(cb);
        case kLabelColumnText: return std::strncmp(la.text, lb.text, sizeof la.text) < 0;
        case kLabelColumnOwner: return std::make_tuple(owner(ca), a) < std::make_tuple(owner(cb), b);
        case kLabelColumnPlace:
            return std::make_tuple(la.column, la.row, a) < std::make_tuple(lb.column, lb.row, b);
        case kLabelColumnVictory: return std::make_tuple(la.objective != 1, a) < std::make_tuple(lb.objective != 1, b);
        default: return a < b;
        }
    }
    const int sa = LabelTroopSide(a), sb = LabelTroopSide(b);
    const TroopRecord* ta = doc_.Troop(sa, LabelTroopSlot(a));
    const TroopRecord* tb = doc_.Troop(sb, LabelTroopSlot(b));
    if (!ta || !tb) return ta != nullptr;
    const auto ref = [](int side, int entry) { return std::make_tuple(side, LabelTroopSlot(entry)); };
    switch (column) {
    case kLabelColumnOwner: return ref(sa, a) < ref(sb, b);
    case kLabelColumnPlace:
        return std::tuple_cat(std::make_tuple(ta->column, ta->row), ref(sa, a)) <
               std::tuple_cat(std::make_tuple(tb->column, tb->row), ref(sb, b));
    case kLabelColumnVictory: {
        const bool va = (ta->condition & kVictoryBits) != 0, vb = (tb->condition & kVictoryBits) != 0;
        return std::tuple_cat(std::make_tuple(!va), ref(sa, a)) < std::tuple_cat(std::make_tuple(!vb), ref(sb, b));
    }
    case kLabelColumnName: return std::strncmp(ta->name, tb->name, sizeof ta->name) < 0;
    default: {  // the icon column: side, then the weapon's unit class, then slot
        const WeaponRecord* wa = doc_.Weapon(ta->weaponId);
        const WeaponRecord* wb = doc_.Weapon(tb->weaponId);
        return std::make_tuple(sa, wa ? wa->unitClass : 0, LabelTroopSlot(a)) <
               std::make_tuple(sb, wb ? wb->unitClass : 0, LabelTroopSlot(b));
    }
    }
}

void QMRMECLabelListOrder::Reverse() {
    auto end = entries_.end();
    // Terrain: only the used labels at the front turn round; the empty slots stay behind.
    if (kind_ == QMRMECLabelListKind::Terrain)
        end = std::find_if(entries_.begin(), entries_.end(), [&](int slot) { return !IsLabelUsed(doc_, slot); });
    std::reverse(entries_.begin(), end);
}

void QMRMECLabelListOrder::Sort(int column, bool clickedAgain) {
    // Selection sort: among equal entries the last one scanned is taken first.
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t best = i;
        for (size_t j = i; j < entries_.size(); ++j)
            if (!Before(entries_[best], entries_[j], column)) best = j;
        std::swap(entries_[i], entries_[best]);
    }
    const bool again = clickedAgain && column == column_;
    column_ = column;
    if (again && !reversed_) {
        Reverse();
        reversed_ = true;
    } else {
        reversed_ = false;
    }
}

void QMRMECLabelListOrder::Restore(int column, bool reversed) {
    column_ = column;
    reversed_ = false;
    Sort(column, false);
    if (reversed) {
        Reverse();
        reversed_ = true;
    }
}
