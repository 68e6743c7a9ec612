#include "game/ai/maps/QMRCRegionMap.h"

#include <algorithm>

#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/search/QMRCHexQueue.h"
#include "game/rules/gamestate/QMRCRulesAccess.h"
#include "game/rules/gamestate/QMRCRulesContext.h"
#include "gamedata/LandTraits.h"

namespace {
const int kSpecialLand31 = 31;
const int kSpecialLand32 = 32;
const int kMoveTypeSpecial = 22;
const int kMoveTypeNone = 23;

void Bump(uint8_t& counter) {
    if (counter < 255) ++counter;
}
}  // namespace

QMRCRegionMap::QMRCRegionMap(QMRCThinkWorld& world) : world_(world), labels_(65536, 0) {}

void QMRCRegionMap::Update(int country) {
    country_ = country;
    width_ = std::max(world_.Width(), 1);
    std::fill(labels_.begin(), labels_.end(), 0);
    const int height = world_.Height();
    int label = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < world_.Width(); ++column)
            if (GetRegion(column, row) == 0 && rules::HexInLandTableB(world_.game, column, row)) Flood(column, row, ++label);
    records_.assign(label, QMRCRegionRecord{});
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < world_.Width(); ++column) {
            const int region = GetRegion(column, row);
            if (region > 0) CountHex(column, row, records_[region - 1]);
        }
}

void QMRCRegionMap::Flood(int column, int row, int label) {
    QMRCHexQueue queue;
    queue.Push(column, row);
    SetRegion(column, row, label);
    while (!queue.IsEmpty()) {
        const HexQueueEntry at = queue.Front();
        queue.Pop();
        const int c = at.column, r = at.row;
        const int shifted = c + (r & 1);
        const int neighbours[6][2] = {{c - 1, r},           {c + 1, r},           {shifted - 1, r - 1},
                                      {shifted - 1, r + 1}, {shifted, r - 1},     {shifted, r + 1}};
        for (const auto& n : neighbours) {
            if (!world_.OnMap(n[0], n[1]) || GetRegion(n[0], n[1]) != 0) continue;
            if (!rules::HexInLandTableB(world_.game, n[0], n[1])) continue;
            SetRegion(n[0], n[1], label);
            queue.Push(n[0], n[1]);
        }
    }
}

bool QMRCRegionMap::IsUsableBase(int owner) const {
    if (!world_.board.GetRuleOption(RuleSwitchId::Storage) && world_.board.GetRuleOption(RuleSwitchId::CarryAtAnyBuilding)) return true;
    return owner > 0 && (owner - 1 == country_ || world_.board.IsAllied(owner - 1, country_));
}

void QMRCRegionMap::CountHex(int column, int row, QMRCRegionRecord& record) {
    const BuildingRecord* building = world_.state.mapContents.GetHexBuilding(column, row);
    if (building) {
        const int owner = building->owner;
        if (owner == 0)
            Bump(record.neutralBuildings);
        else if (owner - 1 == country_)
            Bump(record.ownBuildings);
        else if (world_.board.IsAllied(owner - 1, country_))
            Bump(record.alliedBuildings);
        else
            Bump(record.otherBuildings);
        if (owner - 1 == country_) {
            if (building->landType == kSpecialLand31) record.ownSpecial |= 0x03;
            if (building->landType == kSpecialLand32) record.ownSpecial |= 0x02;
        }
        LandTraits land;
        if (rules::Land(world_.game, rules::EffectiveLandType(world_.game, column, row), land)) {
            if (IsUsableBase(owner)) {
                if (land.flags & kLandFlagAirfield) record.terrain |= kRegionAirfield;
                if (land.kind == kLandKindPort) record.terrain |= kRegionHarbour | kRegionShallows;
            }
            if (land.moveCost[kMoveTypeSpecial] != 0) record.terrain |= kRegionSpecialMove;
            if (land.moveCost[kMoveTypeNone] != 0) record.terrain |= kRegionNoMoveType;
        }
    }
    std::vector<HexStackEntry> troops;
    world_.game.occupancy.ListHexTroops(column, row, troops);
    for (const HexStackEntry& e : troops) {
        if (e.code >= 100) continue;  // missiles
        if (e.code == country_)
            Bump(record.ownTroops);
        else if (!world_.board.IsAllied(e.code, country_))
            Bump(record.otherTroops);
    }
    if (rules::LandFlagsAt(world_.game, column, row) & kLandFlagAirborne) record.terrain |= kRegionAirborneLand;
    if (world_.game.occupancy.IsLandingHexForClass2(column, row, -1)) record.terrain |= kRegionClass2Landing;
    if (rules::LandKindAt(world_.game, column, row) == kLandKindShallows) record.terrain |= kRegionShallows;
}
