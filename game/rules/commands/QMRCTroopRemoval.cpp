#include "game/rules/commands/QMRCTroopRemoval.h"

#include <algorithm>
#include <cstring>

#include "game/rules/supply/CountryFunds.h"

namespace {

const int kConditionCounts = 0x05;  // bits 0 and 2: the troop counts for a destruction goal

bool IsCountry(int c) { return c >= 0 && c < 8; }

void Empty(TroopRecord& troop) { std::memset(&troop, 0, sizeof(troop)); }

}  // namespace

void QMRCTroopRemoval::DestroyTroop(int country, int index) { DestroyAt(country, index, 0); }

void QMRCTroopRemoval::DestroyAt(int country, int index, int depth) {
    TroopRecord* troop = values_.Map().troops.GetTroop(country, index);
    if (!troop || troop->IsEmpty()) return;
    if (!IsCountry(country)) {
        Empty(*troop);
        return;
    }
    const int live = troop->CountMembers();
    if (troop->condition & kConditionCounts) state_.changeFlags |= kChangeConditionTroopLost;
    if (troop->condition & TroopRecord::kConditionTransport)
        state_.lostTransport[country] = static_cast<uint16_t>(state_.lostTransport[country] + live);
    // A chain deeper than any carrier can hold loops in damaged data: stop there.
    if (depth <= QMRCTroopTables::kMaxCarryChain) {
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
            int side = country;
            const int ref = troop->GetCargo(e, side);
            if (ref == 0) continue;
            troop->ClearCargo(e);  // a loop back to this troop finds the entry gone
            DestroyAt(side, ref - 1, depth + 1);
        }
    }
    RecordDestroyedTroop(values_.Map(), values_.Game(), country, index, values_.Host().Board().GetTurn());
    values_.Host().WritableCountry(country).membersLost += live;
    state_.battleResultsChanged = 1;
    state_.changeFlags |= kChangeTroopsLost;
    Empty(*troop);
}

void QMRCTroopRemoval::RemoveTroop(int country, int index) {
    // Members delivered off the map count toward the country's transport goal.
    values_.Map().troops.RemoveWithCargo(country, index, [&](int side, int, TroopRecord& troop) {
        if (state_.delivering == 1 && IsCountry(side)) values_.Host().WritableCountry(side).removedMembers += troop.CountMembers();
    });
}

void QMRCTroopRemoval::ClearHexSlotOf(int code, int index) const {
    const TroopRecord* troop = values_.Map().troops.GetTroop(code, index);
    if (!troop) return;
    const int layer = values_.Game().GetWeaponLayer(troop->weaponId);
    QMRCHexOccupancy& occupancy = values_.Occupancy();
    if (occupancy.SlotHoldsTroop(troop->column, troop->row, layer, code, index))
        occupancy.SetHexTroop(troop->column, troop->row, layer, 0, 0);
}

void QMRCTroopRemoval::DetachAndDestroyTroop(int code, int index) {
    TroopRecord* troop = values_.Map().troops.GetTroop(code, index);
    if (!troop || troop->IsEmpty()) return;
    if (troop->HasFlag(TroopRecord::kStored)) {
        BuildingRecord* building = values_.Map().GetHexBuilding(troop->column, troop->row);
        if (building) building->RemoveStoredTroop(code, index);
    }
    if (troop->HasFlag(TroopRecord::kCarried)) {
        TroopRecord* carrier = values_.Map().troops.GetTroop(troop->carrierSide - 1, troop->carrierRef - 1);
        if (carrier) carrier->UnloadTroop(code, index, troop->carrierSide - 1);
    }
    ClearHexSlotOf(code, index);
    DestroyTroop(code, index);
}

void QMRCTroopRemoval::LeaveAlliances(int country) {
    if (!IsCountry(country)) return;
    QMRCCommandHost& host = values_.Host();
    host.WritableCountry(country).allianceMask = static_cast<uint8_t>(1 << country);
    for (int c = 0; c < 8; ++c)
        if (c != country) host.WritableCountry(c).allianceMask &= static_cast<uint8_t>(~(1 << country));
    for (BuildingRecord& building : values_.Map().buildings) {
        if (building.owner == 0) continue;
        const bool own = building.owner == country + 1;
        for (BuildingRecord::StorageSlot& slot : building.storage) {
            if (slot.side == 0) continue;
            const bool stranger = own ? slot.side != country + 1 : slot.side == country + 1;
            if (!stranger) continue;
            DestroyTroop(slot.side - 1, slot.index);
            slot.side = 0;
            slot.index = 0;
        }
    }
}

void QMRCTroopRemoval::LeaveCivilianAlliance(int country) {
    if (IsCountry(country)) values_.Host().CivilianAllianceMask() &= static_cast<uint8_t>(~(1 << country));
}

void QMRCTroopRemoval::BreakPact(int a, int b) {
    if (!IsCountry(a) || !IsCountry(b)) return;
    QMRCCommandHost& host = values_.Host();
    host.WritableCountry(a).pactMask &= static_cast<uint8_t>(~(1 << b));
    host.WritableCountry(b).pactMask &= static_cast<uint8_t>(~(1 << a));
}

void QMRCTroopRemoval::GiveUpCapital(int country) {
    QMRCCommandHost& host = values_.Host();
    int column, row;
    if (!host.GetCapitalHex(country, column, row)) return;
    BuildingRecord* building = values_.Map().GetHexBuilding(column, row);
    MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    if (!building || !cell) return;
    host.UpdateStatsBuildingOwner(building->owner, 0, cell->landType, building->IsIntact());
    const int city = host.GetCityLandType();
    LandTraits land;
    const bool known = values_.Game().GetLandTraits(city, land);
    cell->landType = static_cast<uint8_t>(city);
    if (known) cell->image = static_cast<int16_t>(land.image);
    building->landType = static_cast<uint8_t>(city);
    building->owner = 0;
    if (known) {
        building->captureDurability = static_cast<uint8_t>(std::min<int>(building->captureDurability, land.captureDurability));
        building->durability = static_cast<uint8_t>(std::min<int>(building->durability, land.durability));
    }
    for (BuildingRecord::StorageSlot& slot : building->storage) {
        if (slot.side == 0) continue;
        DestroyTroop(slot.side - 1, slot.index);
        slot.side = 0;
        slot.index = 0;
    }
    const bool stacking = values_.Rule(RuleSwitchId::Stacking);
    for (int k = 0; k < (stacking ? QMRCHexOccupancy::kSlots : 1); ++k) {
        HexStackEntry entry;
        if (!values_.Occupancy().GetHexPendingTroop(column, row, k, entry)) continue;
        DestroyTroop(entry.code, entry.index);
        values_.Occupancy().SetHexTroopOrPending(column, row, k, 0, 0);
    }
}

void QMRCTroopRemoval::Surrender(int country) {
    if (!IsCountry(country)) return;
    QMRCCommandHost& host = values_.Host();
    if (host.Windows().IsMainWindowShown()) host.Windows().ShowGameEndNotice(country, kGameEndSurrender);
    // The mask the victory check reads: a country in it falls without an intact capital.
    uint8_t& capitalMask = host.CapitalDefeatMask();
    if (capitalMask & (1 << country))
        GiveUpCapital(country);
    else
        capitalMask |= static_cast<uint8_t>(1 << country);
    state_.changeFlags |= kChangeBuildingOwner;
    host.CheckVictory(0);
    host.UpdateSearchAreas();
    if (state_.supplyLinesChanged) host.UpdateSupplyLines();
    host.SetRedraw(-1, -1);
    host.Windows().RefreshAfterSurrender();
}
