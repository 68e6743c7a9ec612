#include "game/rules/victory/QMRCGameStateVictoryHost.h"

#include <cstring>
#include <utility>
#include <vector>

#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCTroopRemoval.h"
#include "game/rules/services/QMRCWindowServices.h"
#include "gamedata/QMRCGameState.h"

void QMRCGameStateVictoryHost::ShowGameEndNotice(int country, QMRCGameEndReason reason) {
    if (windows_ && windows_->IsMainWindowShown()) windows_->ShowGameEndNotice(country, reason);
}

CountryRecord& QMRCGameStateVictoryHost::WritableCountry(int country) { return state_.GetCountry(country & 7); }

const QMRCBoardQueries& QMRCGameStateVictoryHost::Board() const { return state_.Board(); }

bool QMRCGameStateVictoryHost::IsCapital(int landType) const {
    const LandRecord* land = state_.FindLand(landType);
    return land && land->kind == LandKindCapital;
}

bool QMRCGameStateVictoryHost::HasIntactCapital(int country) {
    for (const BuildingRecord& b : state_.mapContents.buildings)
        if (b.owner == country + 1 && b.IsIntact() && IsCapital(b.landType)) return true;
    return false;
}

int QMRCGameStateVictoryHost::GetTroopTableCount(int country) {
    return state_.mapContents.troops.GetUsedCount(country);
}

int QMRCGameStateVictoryHost::CountActiveTroops(int country) {
    int count = 0;
    QMRCTroopTables& troops = state_.mapContents.troops;
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        const TroopRecord* t = troops.GetTroop(country, i);
        count += t && t->IsOnMap() && !t->HasFlag(TroopRecord::kProducing);
    }
    return count;
}

int QMRCGameStateVictoryHost::CountFinishedTroops(int country) {
    int count = 0;
    QMRCTroopTables& troops = state_.mapContents.troops;
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        const TroopRecord* t = troops.GetTroop(country, i);
        count += t && !t->IsEmpty() && t->HasFlag(TroopRecord::kProducing);
    }
    return count;
}

void QMRCGameStateVictoryHost::RemoveTroop(int side, int index) {
    QMRCTroopTables& troops = state_.mapContents.troops;
    TroopRecord* t = troops.GetTroop(side, index);
    if (!t || t->IsEmpty()) return;
    if (t->HasFlag(TroopRecord::kCarries)) {
        std::vector<std::pair<int, int>> aboard;  // collected first: removing changes the chain
        troops.ForEachAboard(side, index, [&](int s, int i, TroopRecord&) { aboard.push_back({s, i}); });
        for (const auto& a : aboard)
            if (TroopRecord* cargo = troops.GetTroop(a.first, a.second)) std::memset(cargo, 0, sizeof(TroopRecord));
    }
    std::memset(t, 0, sizeof(TroopRecord));
}

void QMRCGameStateVictoryHost::DestroyTroop(int side, int index) {
    if (removal_)
        removal_->DestroyTroop(side, index);
    else
        RemoveTroop(side, index);
}

void QMRCGameStateVictoryHost::EmptyBuilding(BuildingRecord& building) {
    for (BuildingRecord::StorageSlot& slot : building.storage) {
        if (slot.side != 0) DestroyTroop(slot.side - 1, slot.index);
        slot.side = slot.index = 0;
    }
    HexOccupancyRecord* hex = state_.mapContents.planes.Occupancy(building.column, building.row);
    if (!hex) return;
    for (int s = 0; s < 6; ++s) {
        if (hex->pendingSide[s] != 0) DestroyTroop(hex->pendingSide[s] - 1, hex->pendingIndex[s]);
        hex->pendingSide[s] = hex->pendingIndex[s] = 0;
    }
}

void QMRCGameStateVictoryHost::HandOver(BuildingRecord& building, int newOwner, int landTypeBefore) {
    const int formerOwner = building.owner;
    building.owner = static_cast<uint8_t>(newOwner);
    if (commandHost_) {
        commandHost_->UpdateStatsBuildingOwner(formerOwner, newOwner, landTypeBefore, building.IsIntact());
        if (newOwner != 0) commandHost_->PaintBuildingSearchArea(static_cast<int>(&building - state_.mapContents.buildings.data()));
    }
    EmptyBuilding(building);
}

void QMRCGameStateVictoryHost::LoseCapitals(int country) {
    int cityType = state_.specialLands.largeCity;
    const LandRecord* city = state_.FindLand(cityType);
    // Who takes the capitals: the missile's country in the missile phase; in a phase of
    // play the current country, or the last attacker when the loser itself is playing.
    auto countryOrNone = [&](int c) { return c >= 0 && c < CountryCount && c != country ? c + 1 : 0; };
    int newOwner = 0;
    if (turn_.phase == PhaseMissile) {
        const int base = QMRCTroopTables::kMissileSideBase;
        newOwner = countryOrNone(actingSide_ >= base ? actingSide_ - base : actingSide_);
    } else if (turn_.phase == PhaseAction || turn_.phase == PhaseProduction) {
        newOwner = turn_.currentCountry != country ? countryOrNone(turn_.currentCountry) : countryOrNone(lastAttacker_);
    }
    if (state_.GetRuleOption(RuleSwitchId::DefeatedBuildingsUnowned)) newOwner = 0;
    for (BuildingRecord& b : state_.mapContents.buildings) {
        if (b.owner != country + 1 || !IsCapital(b.landType)) continue;
        const int capitalType = b.landType;
        if (city) {
            b.landType = static_cast<uint8_t>(cityType);
            if (MapCellRecord* cell = state_.mapContents.planes.Cell(b.column, b.row)) {
                cell->landType = static_cast<uint8_t>(cityType);
                cell->image = static_cast<int16_t>(city->image);
            }
            if (b.durability > city->durability) b.durability = city->durability;
            if (b.captureDurability > city->captureDurability) b.captureDurability = city->captureDurability;
        }
        HandOver(b, newOwner, capitalType);
    }
}

void QMRCGameStateVictoryHost::EliminateCountry(int country) {
    if (country < 0 || country >= CountryCount) return;
    QMRCMapContents& map = state_.mapContents;
    QMRCTroopTables& troops = map.troops;
    const uint8_t bit = static_cast<uint8_t>(1 << country);
    for (int side = 0; side <= CountryCount; ++side)
        for (int i = 0; i < troops.GetUsedCount(side); ++i)
            if (TroopRecord* t = troops.GetTroop(side, i)) t->jammedBy &= static_cast<uint8_t>(~bit);

    // Its buildings go to the owner of the building at its headquarters hex.
    const CountryRecord& record = state_.GetCountry(country);
    const BuildingRecord* hq = map.GetHexBuilding(record.hqColumn, record.hqRow);
    int heir = hq ? hq->owner : (turn_.currentCountry < CountryCount ? turn_.currentCountry + 1 : 0);
    if (heir == country + 1 || state_.GetRuleOption(RuleSwitchId::DefeatedBuildingsUnowned)) heir = 0;
    for (BuildingRecord& b : map.buildings)
        if (b.owner == country + 1) HandOver(b, heir, b.landType);

    // Its troops and missiles leave every hex, building and pending slot.
    auto isOwn = [&](int code) {
        return code == country + 1 || code == QMRCTroopTables::kMissileSideBase + country;
    };
    for (int row = 0; row < map.planes.Height(); ++row)
        for (int column = 0; column < map.planes.Width(); ++column) {
            HexOccupancyRecord* hex = map.planes.Occupancy(column, row);
            for (int s = 0; s < 6; ++s) {
                if (isOwn(hex->slotSide[s])) hex->slotSide[s] = hex->slotIndex[s] = 0;
                if (isOwn(hex->pendingSide[s])) hex->pendingSide[s] = hex->pendingIndex[s] = 0;
            }
        }
    for (BuildingRecord& b : map.buildings)
        for (BuildingRecord::StorageSlot& slot : b.storage)
            if (slot.side == country + 1) slot.side = slot.index = 0;
    // Removed with what they carry: civilians aboard its carriers leave the game with them
    // rather than stay aboard a carrier that no longer exists.
    for (int side : {country, QMRCTroopTables::kMissileSideBase + country}) {
        for (int i = 0; i < troops.GetUsedCount(side); ++i) {
            RemoveTroop(side, i);
            if (TroopRecord* t = troops.GetTroop(side, i)) std::memset(t, 0, sizeof(TroopRecord));
        }
        troops.SetUsedCount(side, 0);
    }
    state_.GetCountry(country).inGame = 2;
}
