#include "game/ai/maps/QMRCRegionMap.h"

#include <algorithm>

#include "game/ai/QMRCThinkWorld.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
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
    for (LandFacts& facts : landFacts_) facts = LandFacts{};  // the master data may be another game's
    const int width = world_.Width(), height = world_.Height();
    // Each hex's terrain is read once: the flood looks at a hex from up to six sides.
    std::vector<uint8_t> landB(static_cast<size_t>(width_) * std::max(height, 0), 0);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            landB[column + row * width_] = rules::HexInLandTableB(world_.game, column, row) ? 1 : 0;
    int label = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (GetRegion(column, row) == 0 && landB[column + row * width_]) Flood(column, row, ++label, landB);
    records_.assign(label, QMRCRegionRecord{});
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const int region = GetRegion(column, row);
            if (region > 0) CountHex(column, row, records_[region - 1]);
        }
}

void QMRCRegionMap::Flood(int column, int row, int label, const std::vector<uint8_t>& landB) {
    // Which hexes a region gets does not hang on the order they are reached in: the hexes still
    // to spread from are a stack, kept between floods for its room.
    const int width = world_.Width(), height = world_.Height();
    pending_.clear();
    pending_.push_back(HexPos{column, row});
    SetRegion(column, row, label);
    while (!pending_.empty()) {
        const HexPos at = pending_.back();
        pending_.pop_back();
        const int c = at.column, r = at.row;
        const int shifted = c + (r & 1);
        const int neighbours[6][2] = {{c - 1, r},           {c + 1, r},           {shifted - 1, r - 1},
                                      {shifted - 1, r + 1}, {shifted, r - 1},     {shifted, r + 1}};
        for (const auto& n : neighbours) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
            if (GetRegion(n[0], n[1]) != 0 || !landB[n[0] + n[1] * width_]) continue;
            SetRegion(n[0], n[1], label);
            pending_.push_back(HexPos{n[0], n[1]});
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
    hexTroops_.clear();
    if (HasSlotOccupant(column, row)) world_.game.occupancy.ListHexTroops(column, row, hexTroops_);
    for (const HexStackEntry& e : hexTroops_) {
        if (e.code >= 100) continue;  // missiles
        if (e.code == country_)
            Bump(record.ownTroops);
        else if (!world_.board.IsAllied(e.code, country_))
            Bump(record.otherTroops);
    }
    // The terrain bits only gather: a bit the region already has needs no second look.
    const int type = rules::EffectiveLandType(world_.game, column, row);
    if (!(record.terrain & kRegionAirborneLand) && (FactsOf(type).flags & kLandFlagAirborne))
        record.terrain |= kRegionAirborneLand;
    if (!(record.terrain & kRegionClass2Landing) && world_.game.occupancy.IsLandingHexForClass2(column, row, -1))
        record.terrain |= kRegionClass2Landing;
    if (!(record.terrain & kRegionShallows) && FactsOf(type).kind == kLandKindShallows)
        record.terrain |= kRegionShallows;
}

bool QMRCRegionMap::HasSlotOccupant(int column, int row) const {
    // A slot naming no side holds no troop: most hexes are empty and need no listing.
    const HexOccupancyRecord* hex = world_.state.mapContents.planes.Occupancy(column, row);
    if (!hex) return false;
    for (int k = 0; k < kHexStackSlots; ++k)
        if (hex->slotSide[k] != 0) return true;
    return false;
}

QMRCRegionMap::LandFacts QMRCRegionMap::ReadFacts(int landType) const {
    LandTraits land;
    if (!rules::Land(world_.game, landType, land)) return LandFacts{true, 0, -1};
    return LandFacts{true, land.flags, land.kind};
}

const QMRCRegionMap::LandFacts& QMRCRegionMap::FactsOf(int landType) {
    if (landType < 0 || landType >= kLandTypes) {
        outside_ = ReadFacts(landType);
        return outside_;
    }
    LandFacts& facts = landFacts_[landType];
    if (!facts.read) facts = ReadFacts(landType);
    return facts;
}
