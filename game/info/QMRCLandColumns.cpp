#include "game/info/QMRCLandColumns.h"

#include <algorithm>
#include <cstdio>

#include "game/panels/QMRCRuleDisplay.h"
#include "gamedata/QMRCGameState.h"

namespace {

const QMRCLandColumn kColumns[kLandColumnCount] = {
    {"収入", 44, 5, 36, 39},      {"視界", 76, 5, 66, 71},      {"占領耐久度", 64, 13, 36, 51},
    {"破壊耐久度", 64, 13, 36, 51}, {"収納", 32, 9, 12, 23},     {"補充", 32, 9, 12, 23},
    {"修理", 32, 9, 12, 23},      {"弾薬補給", 52, 21, 12, 31}, {"燃料補給", 52, 21, 12, 31},
    {"隠蔽", 32, 11, 12, 21},     {"空挺", 32, 11, 12, 21},     {"ヘリ着陸", 52, 19, 12, 33},
    {"VTOL着陸", 52, 19, 12, 33}, {"架橋", 32, 11, 12, 21},     {"トーチカ", 44, 15, 12, 29},
    {"道路施設", 32, 11, 12, 21},
};

template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Codes of the transport rows 1-11 (1 possible, 2 not) by terrain type 0-53.
const char* const kTransportRows[10] = {"22222222222", "21112222212", "22112222222", "22112222212", "22111121112",
                                        "22221121222", "21112222222", "11112222222", "22111111111", "22111121212"};
const unsigned char kTransportRowOf[54] = {
    0, 1, 2, 2, 2, 2, 1, 1, 2, 2, 2, 0, 0, 3, 3, 0, 0, 1, 2, 2, 2, 2, 2, 0, 0, 3, 3,
    3, 4, 5, 5, 1, 1, 6, 6, 7, 7, 3, 2, 8, 8, 2, 3, 6, 2, 2, 2, 2, 2, 9, 2, 6, 1, 2,
};

bool IsOwnedBuilding(const LandRecord& land) { return land.kind >= LandKindCapital; }
bool IsBuilding(const LandRecord& land) { return land.kind >= LandKindStructure; }

}  // namespace

const QMRCLandColumn& GetLandColumn(int column) { return kColumns[std::max(0, std::min(column, kLandColumnCount - 1))]; }

bool IsLandColumnOffered(const QMRCGameState& state, int column, bool buildingIncome, QMRCDialogBuild build) {
    if (build == QMRCDialogBuild::Editor) return column >= 0 && column < kLandColumnCount;
    const QMRCRuleDisplay rules(state, buildingIncome);
    switch (column) {
    case 0: return rules.IsBuildingIncomeActive();
    case 1: return rules.IsSearchRuleActive();
    case 2: return rules.IsCaptureDurabilityRuleActive();
    case 3: return rules.IsBombingRuleActive();
    case 4: return rules.IsStorageRuleActive();
    case 5: return rules.IsReplenishRuleActive();
    case 6: return rules.IsRepairRuleActive();
    case 9: return rules.IsConcealmentRuleActive();
    default: return column >= 0 && column < kLandColumnCount;
    }
}

int GetLandListColumnMask(const QMRCGameState& state, int storedMask, bool buildingIncome, QMRCDialogBuild build) {
    int mask = 0;
    for (int c = 0; c < kLandColumnCount; ++c)
        if ((storedMask >> c & 1) && IsLandColumnOffered(state, c, buildingIncome, build)) mask |= 1 << c;
    return mask;
}

int GetLandListWidth(int mask) {
    int width = kLandListNameWidth + 1;
    for (int c = 0; c < kLandColumnCount; ++c)
        if (mask >> c & 1) width += kColumns[c].width;
    return width;
}

std::string GetLandListCell(const QMRCGameState& state, int landType, int column, QMRCDialogBuild build) {
    const LandRecord* land = state.FindLand(landType);
    if (!land) return "";
    const bool building = IsBuilding(*land), owned = IsOwnedBuilding(*land);
    auto service = [&](int mask, RuleSwitchId allies, bool alwaysAllies) -> std::string {
        if (mask == 0) return "×";
        if (!owned) return "○";
        if (alwaysAllies || state.GetRuleOption(allies) != 0) return "味";
        return "自";
    };
    auto flag = [&](int bit) -> std::string { return (land->flags & bit) ? "○" : "×"; };
    auto landing = [&](int bit) -> std::string {
        if (!(land->flags & bit)) return "×";
        if (!owned) return "○";
        return state.GetRuleOption(RuleSwitchId::CarryAtAnyBuilding) ? "全" : "味";
    };
    switch (column) {
    case 0: return building ? Format("%4d", land->income) : "-";
    case 1: {
        if (!building) return "-";
        const uint8_t* s = land->searchRange;
        // Outside a running game the per-layer values show, as every rule-dependent value does.
        if (build == QMRCDialogBuild::Editor || QMRCRuleDisplay(state).IsSearchLayeringActive())
            return Format("%d/%d/%d/%d/%d/%d", s[0], s[1], s[2], s[3], s[4], s[5]);
        return Format("%d", *std::max_element(s, s + AltitudeLayerCount));
    }
    case 2: return building ? Format("%2d", land->captureDurability) : "-";
    case 3: return building || land->durability > 0 ? Format("%2d", land->durability) : "-";
    case 4: return building ? Format("%d", land->storage) : "-";
    case 5: return service(land->replenishMask, RuleSwitchId::ReplenishAtAllies, false);
    case 6: return service(land->repairMask, RuleSwitchId::RepairAtAllies, false);
    case 7: return service(land->ammunitionMask, RuleSwitchId::AmmunitionAtAllies, false);
    case 8: return service(land->fuelMask, RuleSwitchId::AmmunitionAtAllies, true);
    case 9: return flag(LandFlagConcealing);
    case 10: return flag(LandFlagAirborneDrop);
    case 11: return landing(LandFlagHelicopterLanding);
    case 12: return landing(LandFlagVtolLanding);
    case 13: return flag(LandFlagBridgeable);
    case 14: return flag(LandFlagPillboxAllowed);
    case 15: return flag(LandFlagRoadAllowed);
    }
    return "";
}

std::string GetLandMoveCell(const QMRCGameState& state, int landType, int moveType) {
    const LandRecord* land = state.FindLand(landType);
    if (!land || moveType < 0 || moveType >= MoveTypeCount || land->moveCost[moveType] == 0) return "-";
    return Format("%d", land->moveCost[moveType]);
}

std::string GetLandEvasionCell(const QMRCGameState& state, int landType, int moveType) {
    const LandRecord* land = state.FindLand(landType);
    if (!land || moveType < 0 || moveType >= MoveTypeCount || land->moveCost[moveType] == 0) return "-";
    return Format("%d", land->defence[moveType]);
}

std::string GetLandTransportCell(const QMRCGameState& state, int landType, int row, QMRCDialogBuild build) {
    const LandRecord* land = state.FindLand(landType);
    if (!land || landType < 0 || landType >= 54 || row < 1 || row > kLandTransportRows) return "×";
    if (kTransportRows[kTransportRowOf[landType]][row - 1] != '1') return "×";
    if (land->kind <= LandKindStructure || build == QMRCDialogBuild::Editor) return "○";
    return state.GetRuleOption(RuleSwitchId::CarryAtAnyBuilding) ? "全" : "味";
}
