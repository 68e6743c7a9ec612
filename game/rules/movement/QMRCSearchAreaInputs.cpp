#include "game/rules/movement/QMRCSearchAreaInputs.h"

#include <algorithm>
#include <cstring>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/board/QMRCSameBytes.h"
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

// The records of a table lie one after another, so runs of them are compared at once and
// only a run that differs is compared record by record.
template <class Record, class Get>
int QMRCAreaRecords::CompareTable(std::vector<Record>& kept, int count, Get get, std::vector<char>* changed) {
    static const Record kNone = {};
    const int kRun = 16;
    const Record* first = count > 0 ? get(0) : nullptr;
    const bool oneBlock = first && get(count - 1) == first + (count - 1);
    const int common = std::min(count, static_cast<int>(kept.size()));
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (oneBlock && i % kRun == 0 && i + kRun <= common &&
            SameBytes(&kept[i], first + i, kRun * sizeof(Record))) {
            i += kRun - 1;
            continue;
        }
        const Record* now = oneBlock ? first + i : get(i);
        const Record& record = now ? *now : kNone;
        if (i < static_cast<int>(kept.size())) {
            if (now && SameBytes(&kept[i], now, sizeof(Record))) continue;
            changed_.push_back(HexPos{static_cast<int>(kept[i].column), static_cast<int>(kept[i].row)});
            kept[i] = record;
        } else {
            kept.push_back(record);
        }
        changed_.push_back(HexPos{static_cast<int>(record.column), static_cast<int>(record.row)});
        if (changed) (*changed)[i] = 1;
        ++n;
    }
    for (int i = count; i < static_cast<int>(kept.size()); ++i)
        changed_.push_back(HexPos{static_cast<int>(kept[i].column), static_cast<int>(kept[i].row)});
    if (static_cast<int>(kept.size()) > count) {
        kept.resize(count);
        ++n;
    }
    return n;
}

int QMRCAreaRecords::CompareSide(const QMRCRulesContext& game, int side, int slots, std::vector<char>& changed) {
    changed.assign(slots, 0);
    sight[side].resize(slots);
    return CompareTable(troops_[side], slots, [&](int i) -> const TroopRecord* { return Troop(game, side, i); },
                        &changed);
}

void QMRCAreaRecords::CompareMissilesAndBuildings(const QMRCRulesContext& game) {
    for (int country = 0; country < 8; ++country) {
        const int code = QMRCTroopTables::kMissileSideBase + country;
        CompareTable(missiles_[country], TroopSlotCount(game, code),
                     [&](int i) -> const TroopRecord* { return Troop(game, code, i); }, nullptr);
    }
    CompareTable(buildings_, BuildingCount(game), [&](int i) -> const BuildingRecord* { return Building(game, i); },
                 nullptr);
}

bool QMRCAreaRecords::ChangedNear(const HexPos& position, int radius) const {
    for (const HexPos& p : changed_)
        if (GetHexDistance(position, p) <= radius) return true;
    return false;
}
