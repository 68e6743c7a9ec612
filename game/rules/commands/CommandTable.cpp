#include "game/rules/commands/CommandTable.h"

#include "game/rules/commands/QMRCCommandAvailability.h"
#include "game/rules/commands/QMRCCommandTargets.h"
#include "game/rules/commands/QMRCTroopMove.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/RuleSwitchId.h"

namespace {

using A = const QMRCCommandAvailability&;
using C = const CommandCheck&;
using M = QMRCTroopMove&;
using T = const CommandTarget&;
using K = CommandTargetKind;
using P = CommandPlace;
using S = CommandButtonShown;
using L = CommandClick;
using B = CommandByComputer;
using Hexes = std::vector<HexPos>&;
using Targets = const QMRCCommandTargets&;

constexpr HistoryKind kNoHistory = kHistoryKindCount;
// The map finds these hexes in a way of its own, or the command names none.
constexpr CommandTargetHexes kOwnWay{nullptr, 0, false};

constexpr CommandRow kNoRow{kCommandNone, "",      K::None,    L::None, kOwnWay, P::Nowhere, {-1, 0, 0, 0, S::Always},
                            kNoHistory,   B::Never, nullptr,    nullptr};

// In kind order: row k is kind k.
constexpr CommandRow kRows[] = {
    kNoRow,
    {kCommandAttack, "攻撃", K::Troop, L::AttackTroop, kOwnWay,
     P::AtEnd, {0, 0, 0, 1000, S::Always}, kHistoryBattle, B::Planned,
     [](A a, C c) { return a.CanAttack(c); },
     [](M m, HexPos at, T t) { m.AttackFrom(at, t.troop); }},
    {kCommandFire, "射撃", K::Hex, L::FireAtHex, kOwnWay,
     P::AtEnd, {0, 1, 1, 1001, S::Always}, kHistoryMissileLaunch, B::Planned,
     [](A a, C c) { return a.CanFire(c); },
     [](M m, HexPos, T t) { m.FireMissile(t.hex, t.missileWeapon); }},
    {kCommandOccupy, "占領", K::None, L::None, kOwnWay,
     P::AtEnd, {1, 0, 5, 1002, S::Always}, kHistoryOccupation, B::OnArrival,
     [](A a, C c) { return a.CanOccupy(c); },
     [](M m, HexPos, T) { m.Building().DoOccupy(); }},
    {kCommandTransform, "変形", K::None, L::None, kOwnWay,
     P::WhereItIs, {2, 1, 9, 1003, S::Always}, kHistoryTransform, B::OnArrival,
     [](A a, C c) { return a.CanTransform(c); },
     [](M m, HexPos, T) { m.DoTransform(); }},
    {kCommandDestroy, "破壊", K::Hex, L::DestroyHex, kOwnWay,
     P::AtEnd, {0, 3, 2, 1004, S::Bombing}, kHistoryDestruction, B::OnArrival,
     [](A a, C c) { return a.CanDestroy(c); },
     [](M m, HexPos, T t) { m.Building().DoDestroy(t.hex.column, t.hex.row, false); }},
    {kCommandJam, "妨害", K::None, L::None, kOwnWay,
     P::AtEnd, {2, 2, 14, 1018, S::Always}, kHistoryJamming, B::OnArrival,
     [](A a, C c) {
         return a.Values().Rule(RuleSwitchId::Search) && a.Values().Troops().GetEcmSlot(c.country, c.index) != -1;
     },
     [](M m, HexPos, T) { m.DoJam(); }},
    {kCommandRepair, "修復", K::Hex, L::AtHex,
     {[](Targets t, C c, Hexes h) { return t.ListRepairTargets(h, c.country, c.index, c.at.column, c.at.row); }, 0x0400, true},
     P::AtEnd, {1, 1, 6, 1005, S::Bombing}, kHistoryBuildingRepair, B::OnArrival,
     [](A a, C c) {
         std::vector<HexPos> list;
         return !a.Refused(c) && a.Targets().ListRepairTargets(list, c.country, c.index, c.at.column, c.at.row);
     },
     [](M m, HexPos, T t) { m.Building().DoRepairBuilding(t.hex.column, t.hex.row); }},
    {kCommandReinforce, "補強", K::Hex, L::AtHex,
     {[](Targets t, C c, Hexes h) { return t.ListReinforceTargets(h, c.country, c.index, c.at.column, c.at.row); }, 0x0400, true},
     P::AtEnd, {1, 2, 7, 1006, S::Reinforce}, kHistoryBuildingReinforce, B::Never,
     [](A a, C c) {
         std::vector<HexPos> list;
         return a.Values().Rule(RuleSwitchId::Reinforce) && !a.Refused(c) &&
                a.Targets().ListReinforceTargets(list, c.country, c.index, c.at.column, c.at.row);
     },
     [](M m, HexPos, T t) { m.Building().DoReinforceBuilding(t.hex.column, t.hex.row); }},
    {kCommandMerge, "合流", K::Troop, L::MergePartner,
     {[](Targets t, C c, Hexes h) { return t.ListMergeHexes(h, c.country, c.index, c.at.column, c.at.row); }, 0x0400, false},
     P::AtEnd, {5, 0, 21, 1007, S::Merge}, kHistoryMerge, B::OnArrival,
     [](A a, C c) { return a.CanMerge(c); },
     [](M m, HexPos, T t) { m.MergeWith(t.troop, t.members); }},
    {kCommandSplit, "分散", K::Hex, L::SplitHex,
     {[](Targets t, C c, Hexes h) { return t.ListSplitHexes(h, c.country, c.index, c.at.column, c.at.row); }, 0x0400, false},
     P::AtEnd, {5, 1, 22, 1008, S::Split}, kHistorySplit, B::Never,
     [](A a, C c) { return a.CanSplit(c); },
     [](M m, HexPos, T t) { m.SplitOnto(t.hex, t.members); }},
    {kCommandStore, "収納", K::None, L::None, kOwnWay,
     P::AtEndEvenAboard, {1, 3, 8, 1009, S::Store}, kNoHistory, B::OnArrival,
     [](A a, C c) { return a.CanStoreInBuilding(c); },
     [](M m, HexPos, T) { m.DoStoreInBuilding(); }},
    {kCommandLoad, "搭載", K::Troop, L::None, kOwnWay,
     P::AtEndEvenAboard, {2, 0, 17, 1010, S::Always}, kNoHistory, B::OnArrival,
     [](A a, C c) { return a.CanLoadOntoCarrier(c); },
     [](M m, HexPos, T t) { m.DoLoadOntoCarrier(t.troop.code, t.troop.index); }},
    {kCommandAirDrop, "空挺", K::Hex, L::DropHex, kOwnWay,
     P::Nowhere, {2, 3, 18, 1021, S::Always}, kNoHistory, B::Never,
     [](A a, C c) { return a.CanDropFromCarrier(c.country, c.index); },
     nullptr},
    {kCommandExchangeArms, "武装交換", K::Supplier, L::ArmSource, kOwnWay,
     P::AtEndEvenAboard, {0, 4, 4, 1011, S::Always}, kHistoryArmExchange, B::OnArrival,
     [](A a, C c) { return a.CanExchangeArms(c); },
     [](M m, HexPos, T t) { m.DoExchangeArms(t.armsMode, t.troop.code, t.troop.index, false); }},
    {kCommandBridge, "架橋", K::TwoHexes, L::BridgeHex, kOwnWay,
     P::AtEnd, {3, 0, 11, 1012, S::Always}, kHistoryBridge, B::OnArrival,
     [](A a, C c) { return a.CanBridge(c); },
     [](M m, HexPos, T t) { m.Building().DoBuildBridge(t.hex.column, t.hex.row, t.farHex.column, t.farHex.row); }},
    {kCommandPillbox, "ﾄｰﾁｶ設営", K::None, L::None, kOwnWay,
     P::AtEnd, {3, 1, 10, 1013, S::Always}, kHistoryPillbox, B::Never,
     [](A a, C c) { return a.CanBuildPillbox(c); },
     [](M m, HexPos, T) { m.Building().DoBuildPillbox(); }},
    {kCommandRoad, "道路施設", K::None, L::None, kOwnWay,
     P::Nowhere, {3, 2, 12, 1014, S::Always}, kHistoryRoad, B::OnArrival,
     [](A a, C c) { return c.moving && a.CanBuildRoad(c); },
     nullptr},
    {kCommandSupply, "補給", K::Supplier, L::SupplyPartner, kOwnWay,
     P::WhereItIs, {2, 4, 13, 1015, S::NoSupplyPhase}, kHistorySupply, B::Never,
     [](A a, C c) { return !c.moving && a.CanSupply(c); },
     [](M m, HexPos, T t) { m.DoSupply(t.fromSupplier, t.troop); }},
    {kCommandDisband, "解散", K::None, L::None, kOwnWay,
     P::WhereItIs, {5, 2, 23, 1016, S::Always}, kHistoryDisband, B::Never,
     [](A a, C c) { return !c.moving && a.CanDisband(c); },
     [](M m, HexPos, T) { m.DisbandTroop(); }},
    {kCommandTakeInCivilians, "民間人収容", K::Hex, L::AtHex,
     {[](Targets t, C c, Hexes h) { return t.ListCivilianHexes(h, c.country, c.index, c.at.column, c.at.row); }, 0x0004, false},
     P::AtEnd, {4, 0, 19, 1019, S::NormalMode}, kNoHistory, B::Never,
     [](A a, C c) { return a.CanTakeInCivilians(c); },
     [](M m, HexPos, T t) { m.DoTakeInCivilians(t.hex.column, t.hex.row); }},
    {kCommandReleaseCivilians, "民間人解放", K::Hex, L::AtHex,
     {[](Targets t, C c, Hexes h) { return t.ListReleaseHexes(h, c.country, c.index, c.at.column, c.at.row); }, 0x0004, false},
     P::AtEnd, {4, 1, 20, 1020, S::NormalMode}, kNoHistory, B::Never,
     [](A a, C c) { return a.CanReleaseCivilians(c); },
     [](M m, HexPos, T t) { m.DoReleaseCivilians(t.hex.column, t.hex.row); }},
    {kCommandSelfDestruct, "自爆", K::Troop, L::StrikeTroop, kOwnWay,
     P::AtEnd, {0, 2, 3, 1024, S::Always}, kHistorySelfDestruct, B::Never,
     [](A a, C c) { return a.CanSelfDestruct(c); },
     [](M m, HexPos at, T t) { m.SelfDestruct(at, t.troop); }},
    {kCommandClearMines, "地雷除去", K::Hex, L::AtHex,
     {[](Targets t, C c, Hexes h) { return t.ListLandMineHexes(h, c.country, c.at.column, c.at.row, true); }, 0x0800, true},
     P::AtEnd, {3, 3, 15, 1022, S::Always}, kHistoryMineRemoval, B::OnArrival,
     [](A a, C c) { return a.CanClearMines(c, false); },
     [](M m, HexPos, T t) { m.DoClearMines(t.hex.column, t.hex.row, MapCellRecord::kLandMine); }},
    {kCommandSweepMines, "機雷掃海", K::Hex, L::AtHex,
     {[](Targets t, C c, Hexes h) { return t.ListSeaMineHexes(h, c.country, c.at.column, c.at.row, true); }, 0x0800, true},
     P::AtEnd, {3, 4, 16, 1023, S::Always}, kHistorySeaMineSweep, B::OnArrival,
     [](A a, C c) { return a.CanClearMines(c, true); },
     [](M m, HexPos, T t) { m.DoClearMines(t.hex.column, t.hex.row, MapCellRecord::kSeaMine); }},
    {kCommandEndAction, "行動終了", K::None, L::None, kOwnWay,
     P::Nowhere, {6, 0, 0, 1025, S::Always}, kNoHistory, B::Never,
     [](A a, C c) { return a.CanEndAction(c); },
     nullptr},
};

constexpr bool RowsInKindOrder() {
    for (int k = kFirstCommandKind; k <= kLastCommandKind; ++k)
        if (kRows[k].kind != k) return false;
    return sizeof kRows / sizeof kRows[0] == kLastCommandKind + 1;
}
static_assert(RowsInKindOrder(), "row k is the row of kind k, one row per kind");

}  // namespace

const CommandRow& CommandRowOf(CommandKind kind) {
    return kind >= kFirstCommandKind && kind <= kLastCommandKind ? kRows[kind] : kNoRow;
}
