// The kinds of action history entry (a record's kind byte) and, for each, one descriptor that
// the text export, the history window's rows and its option window all read: the words the
// entry is shown with, how its outcome is told, how its event and result cells are laid out
// and the option group that shows or hides it. A new kind is a value here and a row of
// kHistoryKinds, plus whatever writes it.
#pragma once
#include <cstdint>

enum HistoryKind : uint8_t {
    kHistoryProduced = 0,
    kHistoryBuildingRepair = 1,
    kHistoryTransform = 2,
    kHistoryOccupation = 3,
    kHistorySupply = 4,
    kHistoryReplenish = 5,
    kHistoryArmExchange = 6,
    kHistoryMerge = 7,
    kHistorySplit = 8,
    kHistoryPillbox = 9,
    kHistoryBridge = 10,
    kHistorySelfDestruct = 11,  // flags kHistoryHexTarget: on a hex without a troop
    kHistoryDestruction = 12,
    kHistoryJamming = 13,
    kHistoryBattle = 14,
    kHistoryFriendlyFire = 15,
    kHistorySeaMineSweep = 16,
    kHistoryDisband = 17,
    kHistorySeaMineHit = 18,
    kHistoryMissileLaunch = 19,
    kHistoryLandMineHit = 20,
    kHistoryCrash = 21,
    kHistoryFuelOut = 22,
    kHistoryProductionStart = 23,
    kHistoryReinforcementsArrived = 24,
    kHistoryTroopRepair = 25,
    kHistoryRoad = 26,
    kHistoryBuildingReinforce = 27,
    kHistoryGroundAttack = 28,
    kHistoryMineRemoval = 29,
    kHistoryGroundFriendlyFire = 30,
    kHistoryTransportDone = 31,
    kHistoryKindCount = 32,
};

// The flag word of a strike entry (kind 11) whose target is a hex without a troop.
const uint16_t kHistoryHexTarget = 2;

// Which of its two event words an entry shows: `done` when the event came off, `other`
// while it is under way or when it failed.
enum class HistoryOutcome : uint8_t {
    Always,        // the kind has one word
    BuildingWork,  // done when the durability reached the maximum (the low bytes of value and side1)
    NoneLeft,      // done when the durability or the occupation left is 0
    Supplied,      // done when value is 1
    WeaponWordOne, // done when weapon1 is 1
    PackChanged,   // done when the pack before and after differ
    NotFailed,     // done unless value is -1
};

// What the event cell shows after the word.
enum class HistoryEventLayout : uint8_t {
    Troop,         // participant 0
    Transformed,   // participant 1 → participant 0 (before and after)
    Strike,        // participant 0 -> its target (a troop, or a hex with kHistoryHexTarget)
    Battle,        // participant 0 vs (→ one way) participant 1
    GroundAttack,  // participant 0 → the building or ground hit
    Missile,       // the launcher (a troop or a missile base) → its target
};

// What the result cell shows.
enum class HistoryResultLayout : uint8_t {
    None,
    BuildingDurability,  // the building's icon, "耐久度 before → after"
    TroopDurability,     // "耐久度 before → after"
    Occupation,          // the building, then its new owner or the occupation left
    Funds,               // "軍資金不足" when nothing could be paid
    Machines,            // "機数 before → after"
    Pack,                // "PACKa → PACKb" when the pack changed
    Counts,              // `detail`: a format of the machines after and left behind
    Exchange,            // the strengths of both sides (the target's alone one way)
    MineSweep,           // `detail` when confirmed, "未確認" otherwise
    MineHit,             // the troop's machines (and one-machine strengths)
    MissilesLeft,        // "残ミサイル数 n"
    Word,                // `detail`
    Road,                // from the road's start to the hex
    GroundAttack,        // the attacker's strengths, the target hidden
    Transport,           // the cargo and its count
};

// The check boxes of the history window's option window, in their order: each shows or
// hides the kinds whose descriptor names it.
enum HistoryGroup : uint8_t {
    kGroupProduction, kGroupReinforcements, kGroupTransport, kGroupFuelOut, kGroupBattle, kGroupFire,
    kGroupSelfDestruct, kGroupFriendlyFire, kGroupLandMineHit, kGroupSeaMineHit, kGroupOccupation,
    kGroupTransform, kGroupDestruction, kGroupBuildingRepair, kGroupReinforce, kGroupMerge, kGroupSplit,
    kGroupArmExchange, kGroupJamming, kGroupPillbox, kGroupBridge, kGroupRoad, kGroupSupply,
    kGroupReplenish, kGroupTroopRepair, kGroupDisband, kGroupMineRemoval, kGroupSeaMineSweep,
    kHistoryGroupCount,
};

inline constexpr const char* kHistoryGroupLabels[kHistoryGroupCount] = {
    "生産", "増援登場", "輸送完了", "燃料切れ", "戦闘", "射撃", "自爆", "誤射", "地雷作動", "機雷作動",
    "占領", "変形", "破壊", "修復", "補強", "合流", "分散", "武装交換", "妨害", "ﾄｰﾁｶ設営", "架橋",
    "道路施設", "補給", "補充", "修理", "解散", "地雷除去", "機雷掃海",
};

struct HistoryKindInfo {
    const char* done;   // the event word when the event came off (or the kind's only word)
    const char* other;  // while under way or when it failed; null for a kind with one word
    HistoryOutcome outcome;
    HistoryEventLayout event;
    HistoryResultLayout result;
    const char* detail;  // the result's own words where its layout names them
    HistoryGroup group;
};

namespace history_kind_rows {
using HO = HistoryOutcome;
using HE = HistoryEventLayout;
using HR = HistoryResultLayout;

inline constexpr HistoryKindInfo kRows[kHistoryKindCount] = {
    {"生産完了", nullptr, HO::Always, HE::Troop, HR::None, nullptr, kGroupProduction},
    {"修復完了", "修復実行", HO::BuildingWork, HE::Troop, HR::BuildingDurability, nullptr, kGroupBuildingRepair},
    {"変形完了", nullptr, HO::Always, HE::Transformed, HR::None, nullptr, kGroupTransform},
    {"占領完了", "占領実行", HO::NoneLeft, HE::Troop, HR::Occupation, nullptr, kGroupOccupation},
    {"補給完了", "補給不可", HO::Supplied, HE::Troop, HR::Funds, nullptr, kGroupSupply},
    {"補充完了", "補充実行", HO::WeaponWordOne, HE::Troop, HR::Machines, nullptr, kGroupReplenish},
    {"交換完了", "交換不可", HO::PackChanged, HE::Troop, HR::Pack, nullptr, kGroupArmExchange},
    {"合流完了", "合流失敗", HO::NotFailed, HE::Troop, HR::Counts, "合流後機数 %d  合流元残機数 %d", kGroupMerge},
    {"分散完了", "分散失敗", HO::NotFailed, HE::Troop, HR::Counts, "分散後機数 %d  分散元残機数 %d", kGroupSplit},
    {"設営完了", nullptr, HO::Always, HE::Troop, HR::None, nullptr, kGroupPillbox},
    {"架橋完了", nullptr, HO::Always, HE::Troop, HR::None, nullptr, kGroupBridge},
    {"自爆　　", nullptr, HO::Always, HE::Strike, HR::Exchange, nullptr, kGroupSelfDestruct},
    {"破壊完了", "破壊実行", HO::NoneLeft, HE::Troop, HR::BuildingDurability, nullptr, kGroupDestruction},
    {"妨害開始", nullptr, HO::Always, HE::Troop, HR::None, nullptr, kGroupJamming},
    {"戦闘発生", nullptr, HO::Always, HE::Battle, HR::Exchange, nullptr, kGroupBattle},
    {"誤射発生", nullptr, HO::Always, HE::Battle, HR::Exchange, nullptr, kGroupFriendlyFire},
    {"機雷掃海", nullptr, HO::Always, HE::Troop, HR::MineSweep, "掃海完了", kGroupSeaMineSweep},
    {"部隊解散", nullptr, HO::Always, HE::Troop, HR::None, nullptr, kGroupDisband},
    {"機雷作動", nullptr, HO::Always, HE::Troop, HR::MineHit, nullptr, kGroupSeaMineHit},
    {"ﾐｻｲﾙ発射", nullptr, HO::Always, HE::Missile, HR::MissilesLeft, nullptr, kGroupFire},
    {"地雷作動", nullptr, HO::Always, HE::Troop, HR::MineHit, nullptr, kGroupLandMineHit},
    {"燃料切れ", nullptr, HO::Always, HE::Troop, HR::Word, "墜落", kGroupFuelOut},
    {"燃料切れ", nullptr, HO::Always, HE::Troop, HR::Word, "燃料残 0", kGroupFuelOut},
    {"生産開始", nullptr, HO::Always, HE::Troop, HR::None, nullptr, kGroupProduction},
    {"増援登場", nullptr, HO::Always, HE::Troop, HR::None, nullptr, kGroupReinforcements},
    {"修理完了", "修理実行", HO::WeaponWordOne, HE::Troop, HR::TroopDurability, nullptr, kGroupTroopRepair},
    {"道路施設", nullptr, HO::Always, HE::Troop, HR::Road, nullptr, kGroupRoad},
    {"補強完了", "補強実行", HO::BuildingWork, HE::Troop, HR::BuildingDurability, nullptr, kGroupReinforce},
    {"地上攻撃", nullptr, HO::Always, HE::GroundAttack, HR::GroundAttack, nullptr, kGroupBattle},
    {"地雷除去", nullptr, HO::Always, HE::Troop, HR::MineSweep, "除去完了", kGroupMineRemoval},
    {"誤射発生", nullptr, HO::Always, HE::GroundAttack, HR::GroundAttack, nullptr, kGroupFriendlyFire},
    {"輸送完了", nullptr, HO::Always, HE::Troop, HR::Transport, nullptr, kGroupTransport},
};
}  // namespace history_kind_rows

// Indexed by HistoryKind.
inline constexpr const HistoryKindInfo (&kHistoryKinds)[kHistoryKindCount] = history_kind_rows::kRows;

// The descriptor of a record's kind byte; null for a byte that names no kind.
inline const HistoryKindInfo* FindHistoryKind(int kind) {
    return kind >= 0 && kind < kHistoryKindCount ? &kHistoryKinds[kind] : nullptr;
}

// The remembered option of the history window is a 32-bit word with a bit per kind (the
// options file holds it so). A kind numbered 32 or more has no bit of its own: it is shown
// and hidden with the first kind of its group. Written over any table so that the rule can
// be seen to hold for a table longer than 32 kinds.
inline int HistoryOptionBitIn(const HistoryKindInfo* kinds, int count, int kind) {
    if (kind < 32) return kind;
    for (int k = 0; k < count && k < 32; ++k)
        if (kinds[k].group == kinds[kind].group) return k;
    return -1;  // a group of kinds past 32 alone: no box can hide it
}

// The option bits a group's check box switches: one for each of its kinds.
inline unsigned HistoryGroupOptionBitsIn(const HistoryKindInfo* kinds, int count, int group) {
    unsigned bits = 0;
    for (int k = 0; k < count; ++k) {
        const int bit = kinds[k].group == group ? HistoryOptionBitIn(kinds, count, k) : -1;
        if (bit >= 0) bits |= 1u << bit;
    }
    return bits;
}

// Whether the remembered option shows a kind (false for a byte that names no kind).
inline bool IsHistoryKindShownIn(const HistoryKindInfo* kinds, int count, unsigned option, int kind) {
    if (kind < 0 || kind >= count) return false;
    const int bit = HistoryOptionBitIn(kinds, count, kind);
    return bit < 0 || (option >> bit & 1u) != 0;
}

inline unsigned HistoryGroupOptionBits(int group) {
    return HistoryGroupOptionBitsIn(kHistoryKinds, kHistoryKindCount, group);
}
inline bool IsHistoryKindShown(unsigned option, int kind) {
    return IsHistoryKindShownIn(kHistoryKinds, kHistoryKindCount, option, kind);
}
