#include "game/rules/movement/QMRCSearchAreaInputs.h"

#include <cstring>

#include "game/rules/gamestate/QMRCRulesAccess.h"
#include "game/rules/gamestate/QMRCRulesContext.h"
#include "gamedata/QMRCTroopTables.h"

using namespace rules;

QMRCAreaInputs QMRCAreaInputs::Now(const QMRCRulesContext& game, int viewer) {
    QMRCAreaInputs in;
    in.viewer = viewer;
    for (int side = 0; side <= 8; ++side) {
        in.allies[side] = AllyMask(game, side);
        if (side < 8 && TakesPart(game, side)) in.takingPart = static_cast<uint16_t>(in.takingPart | 1 << side);
    }
    const RuleSwitchId read[] = {RuleSwitchId::Search, RuleSwitchId::LayeredSearch, RuleSwitchId::Concealment,
                                 RuleSwitchId::Fatigue};
    for (int k = 0; k < 4; ++k)
        if (RuleOn(game, read[k])) in.rules = static_cast<uint8_t>(in.rules | 1 << k);
    in.night = game.services.IsNight();
    return in;
}

bool QMRCAreaInputs::operator==(const QMRCAreaInputs& o) const {
    return viewer == o.viewer && std::memcmp(allies, o.allies, sizeof allies) == 0 && takingPart == o.takingPart &&
           rules == o.rules && night == o.night;
}

void QMRCAreaRecords::Clear() {
    for (int side = 0; side < kSides; ++side) {
        troops_[side].clear();
        sight[side].clear();
    }
    for (std::vector<TroopRecord>& m : missiles_) m.clear();
    buildings_.clear();
    changed_.clear();
}

bool QMRCAreaRecords::Compare(std::vector<TroopRecord>& kept, int index, const TroopRecord* now) {
    static const TroopRecord kNone = {};
    const TroopRecord& record = now ? *now : kNone;
    if (index >= static_cast<int>(kept.size())) {
        kept.resize(index + 1, kNone);
        kept[index] = record;
        changed_.push_back(HexPos{record.column, record.row});
        return true;
    }
    TroopRecord& was = kept[index];
    if (now && std::memcmp(&was, now, sizeof was) == 0) return false;
    changed_.push_back(HexPos{was.column, was.row});
    changed_.push_back(HexPos{record.column, record.row});
    was = record;
    return true;
}

bool QMRCAreaRecords::TroopChanged(int side, int index, const TroopRecord* now) {
    if (index >= static_cast<int>(sight[side].size())) sight[side].resize(index + 1);
    // A slot without a record is always worked out again.
    return Compare(troops_[side], index, now) || !now;
}

void QMRCAreaRecords::TrimSide(int side, int slots) {
    std::vector<TroopRecord>& kept = troops_[side];
    for (int index = slots; index < static_cast<int>(kept.size()); ++index)
        changed_.push_back(HexPos{kept[index].column, kept[index].row});
    if (static_cast<int>(kept.size()) > slots) kept.resize(slots);
    if (static_cast<int>(sight[side].size()) > slots) sight[side].resize(slots);
}

void QMRCAreaRecords::CompareMissilesAndBuildings(const QMRCRulesContext& game) {
    for (int country = 0; country < 8; ++country) {
        const int code = QMRCTroopTables::kMissileSideBase + country;
        const int slots = TroopSlotCount(game, code);
        std::vector<TroopRecord>& kept = missiles_[country];
        for (int index = 0; index < slots; ++index) Compare(kept, index, Troop(game, code, index));
        for (int index = slots; index < static_cast<int>(kept.size()); ++index)
            changed_.push_back(HexPos{kept[index].column, kept[index].row});
        if (static_cast<int>(kept.size()) > slots) kept.resize(slots);
    }
    const int count = BuildingCount(game);
    for (int b = 0; b < count; ++b) {
        static const BuildingRecord kNone = {};
        const BuildingRecord* now = Building(game, b);
        const BuildingRecord& record = now ? *now : kNone;
        if (b >= static_cast<int>(buildings_.size())) {
            buildings_.push_back(record);
            changed_.push_back(HexPos{record.column, record.row});
        } else if (std::memcmp(&buildings_[b], &record, sizeof record) != 0) {
            changed_.push_back(HexPos{buildings_[b].column, buildings_[b].row});
            changed_.push_back(HexPos{record.column, record.row});
            buildings_[b] = record;
        }
    }
    for (int b = count; b < static_cast<int>(buildings_.size()); ++b)
        changed_.push_back(HexPos{buildings_[b].column, buildings_[b].row});
    if (static_cast<int>(buildings_.size()) > count) buildings_.resize(count);
}

bool QMRCAreaRecords::ChangedNear(const HexPos& position, int radius) const {
    for (const HexPos& p : changed_)
        if (GetHexDistance(position, p) <= radius) return true;
    return false;
}
