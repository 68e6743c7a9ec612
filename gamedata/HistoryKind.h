// The kinds of action history entry (a record's kind byte) and the words they are shown with.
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

// The event word of an entry: `done` when the event came off (or the kind's only word),
// `other` while it is under way or when it failed.
struct HistoryKindWords {
    const char* done;
    const char* other;
};

inline constexpr HistoryKindWords kHistoryKindWords[kHistoryKindCount] = {
    {"生産完了", nullptr},          // kHistoryProduced
    {"修復完了", "修復実行"},       // kHistoryBuildingRepair
    {"変形完了", nullptr},          // kHistoryTransform
    {"占領完了", "占領実行"},       // kHistoryOccupation
    {"補給完了", "補給不可"},       // kHistorySupply
    {"補充完了", "補充実行"},       // kHistoryReplenish
    {"交換完了", "交換不可"},       // kHistoryArmExchange
    {"合流完了", "合流失敗"},       // kHistoryMerge
    {"分散完了", "分散失敗"},       // kHistorySplit
    {"設営完了", nullptr},          // kHistoryPillbox
    {"架橋完了", nullptr},          // kHistoryBridge
    {"自爆　　", nullptr},          // kHistorySelfDestruct
    {"破壊完了", "破壊実行"},       // kHistoryDestruction
    {"妨害開始", nullptr},          // kHistoryJamming
    {"戦闘発生", nullptr},          // kHistoryBattle
    {"誤射発生", nullptr},          // kHistoryFriendlyFire
    {"機雷掃海", nullptr},          // kHistorySeaMineSweep
    {"部隊解散", nullptr},          // kHistoryDisband
    {"機雷作動", nullptr},          // kHistorySeaMineHit
    {"ﾐｻｲﾙ発射", nullptr},          // kHistoryMissileLaunch
    {"地雷作動", nullptr},          // kHistoryLandMineHit
    {"燃料切れ", nullptr},          // kHistoryCrash
    {"燃料切れ", nullptr},          // kHistoryFuelOut
    {"生産開始", nullptr},          // kHistoryProductionStart
    {"増援登場", nullptr},          // kHistoryReinforcementsArrived
    {"修理完了", "修理実行"},       // kHistoryTroopRepair
    {"道路施設", nullptr},          // kHistoryRoad
    {"補強完了", "補強実行"},       // kHistoryBuildingReinforce
    {"地上攻撃", nullptr},          // kHistoryGroundAttack
    {"地雷除去", nullptr},          // kHistoryMineRemoval
    {"誤射発生", nullptr},          // kHistoryGroundFriendlyFire
    {"輸送完了", nullptr},          // kHistoryTransportDone
};
