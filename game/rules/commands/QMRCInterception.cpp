#include "game/rules/commands/QMRCInterception.h"

#include <algorithm>

#include "game/rules/commands/QMRCCommandAvailability.h"
#include "game/rules/search/QMRCNeighbourTroops.h"

bool PackedTroopList::Contains(const std::vector<uint32_t>& list, int code, int index) {
    return std::find(list.begin(), list.end(), Pack(code, index)) != list.end();
}

bool QMRCInterception::FindInterceptors(int moverCode, int moverIndex, std::vector<uint32_t>& list) {
    TroopRecord* mover;
    TroopWeapon weapon;
    if (!values_.GetTroop(moverCode, moverIndex, mover, weapon)) return false;
    const size_t before = list.size();
    values_.Host().SearchInterceptors(CountryOfCode(moverCode), weapon.targetClass, weapon.altitude,
                                      mover->column, mover->row, state_.interceptorsUsed, list);
    return list.size() > before;
}

bool QMRCInterception::CanInterceptAt(int code, int index, int distance, int targetLayer,
                                      int targetClass) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, index, troop, weapon) || targetLayer < 0 || targetLayer >= 6) return false;
    const int radius = weapon.intercept[targetLayer];
    if (radius <= 0 || radius < distance) return false;
    const int range = values_.GetBestRangeAgainst(code, index, targetClass);
    if (range <= 0 || range < distance) return false;
    return distance != 1 || values_.CanHitKind(code, index, targetClass);
}

void QMRCInterception::RecordMovedTroop(int code, int index) {
    state_.interceptorsUsed.push_back(PackedTroopList::Pack(code, index));
}

void QMRCInterception::FightInterceptors(int moverCode, int moverIndex, CommandKind commandKind,
                                         const std::vector<uint32_t>& list) {
    QMRCCommandHost& host = values_.Host();
    for (uint32_t packed : list) {
        const int code = PackedTroopList::Code(packed), index = PackedTroopList::Index(packed);
        TroopRecord* mover = values_.Map().troops.GetTroop(moverCode, moverIndex);
        TroopRecord* interceptor = values_.Map().troops.GetTroop(code, index);
        if (!mover || !interceptor) continue;
        const QMRCCombatantPair saved = state_.pair;

        QMRCCombatantPair pair;
        pair.SetAttackerAt(values_, code, index, interceptor->column, interceptor->row, false);
        pair.SetDefender(values_, moverCode, moverIndex);
        pair.ChooseWeapons(values_);
        if (pair.side[0].slot < 0) {
            state_.pair = saved;
            continue;  // nothing to fire with: not recorded, may try again later
        }
        pair.side[1].slot = -1;
        pair.EstimateResults(values_);
        pair.side[1].known = 1;
        state_.pair = pair;

        bool refused = false;
        const int country = CountryOfCode(code);
        if (host.GetOption(kOptionAskIntercept) && country < 8 && host.Board().IsHumanSide(country)) {
            refused = !host.Windows().RunAttackSelect(state_.pair, false, kSelectInterception);
            if (!refused) state_.pair.EstimateResults(values_);
            host.Windows().BringMainWindowToFront();
        }
        if (!refused) {
            MapCellRecord* cell = values_.Map().planes.Cell(mover->column, mover->row);
            const int layer = values_.Game().GetWeaponLayer(mover->weaponId);
            if (cell && layer >= 0 && layer < 8) cell->layerMarks |= static_cast<uint8_t>(1 << layer);
            const int moverCountry = CountryOfCode(moverCode);
            if (moverCountry < 8 && host.Board().IsHumanSide(moverCountry))
                host.Windows().ShowEventNotice(kNoticeInterception, moverCode, moverIndex);
            attack_.ExecuteAttack();
        }
        RecordMovedTroop(code, index);

        QMRCCombatantPair restored = saved;
        const bool moverAlive = mover->CountMembers() > 0;
        if (commandKind == kCommandAttack && moverAlive && restored.side[1].owner == code && restored.side[1].index == index) {
            const int slot = restored.side[0].slot;
            restored.ChooseWeapons(values_);
            restored.side[0].slot = static_cast<int16_t>(slot);
            restored.EstimateResults(values_);
        }
        state_.pair = restored;
        if (!moverAlive) break;
    }
}

void QMRCInterception::TryIntercept(int moverCode, int moverIndex, CommandKind commandKind) {
    std::vector<uint32_t> list;
    if (FindInterceptors(moverCode, moverIndex, list)) FightInterceptors(moverCode, moverIndex, commandKind, list);
}

bool QMRCInterception::IsHarmlessTerritory(int column, int row, int country) const {
    const MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    const int owner = cell ? cell->territory - 1 : -1;
    return owner < 0 || owner >= 8 || values_.Game().Board().IsAllied(country, owner);
}

bool QMRCInterception::MayAmbush(const HexStackEntry& entry, int column, int row, int moverColumn,
                                 int moverRow) const {
    QMRCGameServices& game = values_.Game();
    const int acting = state_.actingCountry;
    if (entry.code >= kMissileCodeBase || entry.code == acting || game.Board().IsAllied(acting, entry.code)) return false;
    if (game.IsTroopVisibleTo(acting, entry.code, entry.index)) return false;
    if (game.Board().HasPact(acting, entry.code) && IsHarmlessTerritory(moverColumn, moverRow, acting) &&
        IsHarmlessTerritory(column, row, entry.code))
        return false;
    return values_.ChooseBestWeapon(entry.code, entry.index, column, row, acting, state_.actingIndex,
                                    moverColumn, moverRow, 0x08 | 0x01, 0, false, nullptr, nullptr) >= 0;
}

void QMRCInterception::RunInterceptionAt(int column, int row) {
    state_.ambush = false;
    state_.ambushOfSplit = false;
    // The first troop around that may ambush does.
    ForEachNeighbourTroop(values_.Occupancy(), values_.Map().planes, column, row,
                          [&](HexPos n, const HexStackEntry& e) {
        if (!MayAmbush(e, n.column, n.row, column, row)) return true;
        state_.ambush = true;
        state_.ambusherCountry = e.code;
        state_.ambusherIndex = e.index;
        return false;
    });
}
