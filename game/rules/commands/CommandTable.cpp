#include "game/rules/commands/CommandTable.h"

#include "game/rules/commands/QMRCCommandAvailability.h"
#include "game/rules/commands/QMRCTroopMove.h"
#include "gamedata/MapCellRecord.h"

namespace {

using A = const QMRCCommandAvailability&;
using C = const CommandCheck&;
using M = QMRCTroopMove&;
using T = const CommandTarget&;
using K = CommandTargetKind;
using P = CommandPlace;
using S = CommandButtonShown;

constexpr CommandRow kNoRow{kCommandNone, "", K::None, P::Nowhere, {-1, 0, 0, 0, S::Always}, nullptr, nullptr};

// In kind order: row k is kind k.
constexpr CommandRow kRows[] = {
    kNoRow,
    {kCommandAttack, "攻撃", K::Troop, P::AtEnd, {0, 0, 0, 1000, S::Always},
     [](A a, C c) { return a.CanAttack(c); },
     [](M m, HexPos at, T t) { m.AttackFrom(at, t.troop); }},
    {kCommandFire, "射撃", K::Hex, P::AtEnd, {0, 1, 1, 1001, S::Always},
     [](A a, C c) { return a.CanFire(c); },
     [](M m, HexPos, T t) { m.FireMissile(t.hex, t.missileWeapon); }},
    {kCommandOccupy, "占領", K::None, P::AtEnd, {1, 0, 5, 1002, S::Always},
     [](A a, C c) { return a.CanOccupy(c); },
     [](M m, HexPos, T) { m.Building().DoOccupy(); }},
    {kCommandTransform, "変形", K::None, P::WhereItIs, {2, 1, 9, 1003, S::Always},
     [](A a, C c) { return a.CanTransform(c); },
     [](M m, HexPos, T) { m.DoTransform(); }},
    {kCommandDestroy, "破壊", K::Hex, P::AtEnd, {0, 3, 2, 1004, S::Bombing},
     [](A a, C c) { return a.CanDestroy(c); },
     [](M m, HexPos, T t) { m.Building().DoDestroy(t.hex.column, t.hex.row, false); }},
    {kCommandJam, "妨害", K::None, P::AtEnd, {2, 2, 14, 1018, S::Always},
     [](A a, C c) { return a.CanJam(c); },
     [](M m, HexPos, T) { m.DoJam(); }},
    {kCommandRepair, "修復", K::Hex, P::AtEnd, {1, 1, 6, 1005, S::Bombing},
     [](A a, C c) { return a.CanRepair(c); },
     [](M m, HexPos, T t) { m.Building().DoRepairBuilding(t.hex.column, t.hex.row); }},
    {kCommandReinforce, "補強", K::Hex, P::AtEnd, {1, 2, 7, 1006, S::Reinforce},
     [](A a, C c) { return a.CanReinforce(c); },
     [](M m, HexPos, T t) { m.Building().DoReinforceBuilding(t.hex.column, t.hex.row); }},
    {kCommandMerge, "合流", K::Troop, P::AtEnd, {5, 0, 21, 1007, S::Merge},
     [](A a, C c) { return a.CanMerge(c); },
     [](M m, HexPos, T t) { m.MergeWith(t.troop, t.members); }},
    {kCommandSplit, "分散", K::Hex, P::AtEnd, {5, 1, 22, 1008, S::Split},
     [](A a, C c) { return a.CanSplit(c); },
     [](M m, HexPos, T t) { m.SplitOnto(t.hex, t.members); }},
    {kCommandStore, "収納", K::None, P::AtEndEvenAboard, {1, 3, 8, 1009, S::Store},
     [](A a, C c) { return a.CanStoreInBuilding(c); },
     [](M m, HexPos, T) { m.DoStoreInBuilding(); }},
    {kCommandLoad, "搭載", K::Troop, P::AtEndEvenAboard, {2, 0, 17, 1010, S::Always},
     [](A a, C c) { return a.CanLoadOntoCarrier(c); },
     [](M m, HexPos, T t) { m.DoLoadOntoCarrier(t.troop.code, t.troop.index); }},
    {kCommandAirDrop, "空挺", K::Hex, P::Nowhere, {2, 3, 18, 1021, S::Always},
     [](A a, C c) { return a.CanDropFromCarrier(c.country, c.index); },
     nullptr},
    {kCommandExchangeArms, "武装交換", K::Supplier, P::AtEndEvenAboard, {0, 4, 4, 1011, S::Always},
     [](A a, C c) { return a.CanExchangeArms(c); },
     [](M m, HexPos, T t) { m.DoExchangeArms(t.armsMode, t.troop.code, t.troop.index, false); }},
    {kCommandBridge, "架橋", K::TwoHexes, P::AtEnd, {3, 0, 11, 1012, S::Always},
     [](A a, C c) { return a.CanBridge(c); },
     [](M m, HexPos, T t) { m.Building().DoBuildBridge(t.hex.column, t.hex.row, t.farHex.column, t.farHex.row); }},
    {kCommandPillbox, "ﾄｰﾁｶ設営", K::None, P::AtEnd, {3, 1, 10, 1013, S::Always},
     [](A a, C c) { return a.CanBuildPillbox(c); },
     [](M m, HexPos, T) { m.Building().DoBuildPillbox(); }},
    {kCommandRoad, "道路施設", K::None, P::Nowhere, {3, 2, 12, 1014, S::Always},
     [](A a, C c) { return c.moving && a.CanBuildRoad(c); },
     nullptr},
    {kCommandSupply, "補給", K::Supplier, P::WhereItIs, {2, 4, 13, 1015, S::NoSupplyPhase},
     [](A a, C c) { return !c.moving && a.CanSupply(c); },
     [](M m, HexPos, T t) { m.DoSupply(t.fromSupplier, t.troop); }},
    {kCommandDisband, "解散", K::None, P::WhereItIs, {5, 2, 23, 1016, S::Always},
     [](A a, C c) { return !c.moving && a.CanDisband(c); },
     [](M m, HexPos, T) { m.DisbandTroop(); }},
    {kCommandTakeInCivilians, "民間人収容", K::Hex, P::AtEnd, {4, 0, 19, 1019, S::NormalMode},
     [](A a, C c) { return a.CanTakeInCivilians(c); },
     [](M m, HexPos, T t) { m.DoTakeInCivilians(t.hex.column, t.hex.row); }},
    {kCommandReleaseCivilians, "民間人解放", K::Hex, P::AtEnd, {4, 1, 20, 1020, S::NormalMode},
     [](A a, C c) { return a.CanReleaseCivilians(c); },
     [](M m, HexPos, T t) { m.DoReleaseCivilians(t.hex.column, t.hex.row); }},
    {kCommandSelfDestruct, "自爆", K::Troop, P::AtEnd, {0, 2, 3, 1024, S::Always},
     [](A a, C c) { return a.CanSelfDestruct(c); },
     [](M m, HexPos at, T t) { m.SelfDestruct(at, t.troop); }},
    {kCommandClearMines, "地雷除去", K::Hex, P::AtEnd, {3, 3, 15, 1022, S::Always},
     [](A a, C c) { return a.CanClearMines(c, false); },
     [](M m, HexPos, T t) { m.DoClearMines(t.hex.column, t.hex.row, MapCellRecord::kLandMine); }},
    {kCommandSweepMines, "機雷掃海", K::Hex, P::AtEnd, {3, 4, 16, 1023, S::Always},
     [](A a, C c) { return a.CanClearMines(c, true); },
     [](M m, HexPos, T t) { m.DoClearMines(t.hex.column, t.hex.row, MapCellRecord::kSeaMine); }},
    {kCommandEndAction, "行動終了", K::None, P::Nowhere, {6, 0, 0, 1025, S::Always},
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
