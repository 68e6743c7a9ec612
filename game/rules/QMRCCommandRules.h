// Rule switches, phases and values that the commands and the combat rules name.
#pragma once

enum CommandRuleSwitch {
    kRuleLowIdleFuel = 0,
    kRuleZoc = 1,
    kRuleZocNeedsWeapon = 2,
    kRuleSearchRule = 3,
    kRuleCaptureDurability = 5,
    kRuleSupplyPhase = 7,
    kRuleBombing = 15,
    kRuleMissilePhase = 16,
    kRuleMerge = 18,
    kRuleFastMove = 19,
    kRuleMisfire = 20,
    kRuleEncirclement = 21,
    kRuleCriticalHit = 22,
    kRuleAttackAllies = 23,
    kRuleRuinsUnowned = 24,
    kRuleCapitalUnowned = 25,
    kRuleSplit = 28,
    kRuleFriendlyFire = 30,
    kRuleInterception = 31,
    kRuleCapitalDestroyable = 34,
    kRuleFirstStrike = 44,
    kRuleIndirectGroundTarget = 46,
    kRuleReinforce = 47,
};

// Phases of a country's turn, in their order.
enum TurnPhase {
    kPhaseStart = 0,
    kPhaseMissile = 1,
    kPhaseIncome = 2,
    kPhaseSupply = 3,
    kPhaseFill = 4,
    kPhaseAction = 5,
    kPhaseProduction = 6,
};

// Owner codes of a combat side and of stack entries.
const int kCivilianSide = 8;
const int kMissileCodeBase = 100;
const int kHexTargetCode = 250;
const int kNoUnitCode = -1;

// The country of a side code: a missile's table belongs to country code - 100.
inline int CountryOfCode(int code) { return code >= kMissileCodeBase ? code - kMissileCodeBase : code; }

// Change flags of an action.
enum ChangeFlag {
    kChangeBuildingOwner = 0x01,
    kChangeConditionTroopLost = 0x02,
    kChangeTroopsLost = 0x04,
    kChangeTransportDelivered = 0x08,
};

// Event notices of the rules (the popup's kind numbers).
enum EventNoticeKind {
    kNoticeCrash = 0,
    kNoticeCiviliansDelivered = 3,
    kNoticeMisfire = 5,
    kNoticeAmbush = 6,
    kNoticeInterception = 7,
    kNoticeLandMineCleared = 11,
    kNoticeSeaMineCleared = 12,
    kNoticePactBroken = 13,
    kNoticePactBrokenByMissile = 14,
    kNoticeLandMine = 15,
    kNoticeSeaMine = 16,
};

// Game-end notice reasons.
enum { kGameEndSurrender = 3 };

// Movement types the rules test by number.
const int kMoveTypeShip = 17;
const int kMoveTypeInfantry = 14;

// Action history kinds written through QMRCCommandHost::AddTroopEvent.
enum HistoryKind {
    kHistoryTransform = 2,
    kHistoryArmExchange = 6,
    kHistoryMerge = 7,
    kHistorySplit = 8,
    kHistoryJamming = 13,
    kHistoryDisband = 17,
    kHistoryCrash = 21,
    kHistoryFuelOut = 22,
    kHistoryRoad = 26,
    kHistoryTransportDone = 31,
};
