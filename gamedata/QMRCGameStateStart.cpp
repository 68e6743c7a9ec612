// Starting and resetting a game: the game state's own steps.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "framework/swThread.h"
#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameStart.h"
#include "gamedata/QMRCGameState.h"

namespace {
const uint8_t kConditionTargetBits = 0x05;  // occupation target (bit 0), destruction (bit 2)
const uint8_t kConditionGoal = 0x02;
}  // namespace

void QMRCGameState::StopGameThread() {
    ResetHandshake();  // the stop flag and every wait released
    if (!gameThread) return;
    // Every wait of the thread watches its stop flag, so this needs no window.
    gameThread->Stop(INFINITE);
    if (gameThread->threadHandle) WaitForSingleObject(gameThread->threadHandle, INFINITE);
    delete gameThread;
    gameThread = nullptr;
}

void QMRCGameState::ResetForNewGame() {
    StopGameThread();
    mapContents.buildings.clear();
    mapContents.pillboxes.clear();
    mapContents.changeMarkers.clear();
    mapContents.planes.ClearMapLabels();
    mapContents.troops.ClearAll();
    DeleteMapLayers();
    std::memset(conditionTroopCount, 0, sizeof(conditionTroopCount));
    std::memset(goalMemberCount, 0, sizeof(goalMemberCount));
    std::memset(sideCounters, 0, sizeof(sideCounters));
    hqCountryMask = capitalCountryMask = 0;
    viewingCountry = 0;
}

bool QMRCGameState::TakesPart(int country) const {
    return country >= 0 && country < CountryCount && countries[country].TakesPart();
}

void QMRCGameState::CheckCarriedTroops() { ::CheckCarriedTroops(mapContents.troops); }

void QMRCGameState::CheckCarriedTroop(int side, int troop) {
    ::CheckCarriedTroop(mapContents.troops, side, troop);
}

void QMRCGameState::RemoveStoredTroop(int side, int troop) {
    TroopRecord* t = GetTroop(side, troop);
    if (!t || t->IsEmpty()) return;
    QMRCTroopTables& troops = mapContents.troops;
    if (t->HasFlag(TroopRecord::kCarries)) {
        std::vector<std::pair<int, int>> aboard;
        troops.ForEachAboard(side, troop, [&](int s, int i, TroopRecord&) { aboard.push_back({s, i}); });
        for (const auto& a : aboard) RemoveStoredTroop(a.first, a.second);
        t = GetTroop(side, troop);
    }
    if (side < CountryCount) countries[side].membersLost += t->CountMembers();
    std::memset(t, 0, sizeof(TroopRecord));
}

void QMRCGameState::StartGame() {
    loadedGame.nextCampaignMap = -1;
    loadedGame.deployWindowOpen = false;
    CreateRedrawGrid();
    if (turn > 0) {
        // A loaded game goes on with a user's country.
        currentSide = static_cast<int16_t>(ChooseResumeCountry(countries, currentSide));
        CheckCarriedTroops();
    } else {
        QMRCTroopTables& troops = mapContents.troops;
        bool takesPart[CountryCount];
        for (int c = 0; c < CountryCount; ++c) {
            takesPart[c] = TakesPart(c);
            if (takesPart[c]) continue;
            for (int i = 0; i < troops.GetUsedCount(c); ++i)
                if (TroopRecord* t = troops.GetTroop(c, i)) std::memset(t, 0, sizeof(TroopRecord));
            troops.SetUsedCount(c, 0);
        }
        // side code (country + 1) of a troop whose country is gone
        auto gone = [&](int code) { return code >= 1 && code <= CountryCount && !takesPart[code - 1]; };

        QMRCMapPlanes& planes = mapContents.planes;
        for (int row = 0; row < planes.Height(); ++row)
            for (int column = 0; column < planes.Width(); ++column) {
                HexOccupancyRecord* hex = planes.Occupancy(column, row);
                for (int s = 0; s < 6; ++s)
                    if (gone(hex->slotSide[s])) hex->slotSide[s] = hex->slotIndex[s] = 0;
                MapCellRecord* cell = planes.Cell(column, row);
                if (gone(cell->territory)) cell->ClearBorders();
            }

        for (BuildingRecord& building : mapContents.buildings) {
            if (building.owner == 0) continue;
            int owner = building.owner - 1;
            bool ownerGone = owner >= CountryCount || !takesPart[owner];
            for (BuildingRecord::StorageSlot& slot : building.storage) {
                if (slot.side == 0) continue;
                int side = slot.side - 1;
                if (side < CountryCount && !takesPart[side]) {
                    slot.side = slot.index = 0;  // its table is already empty
                    continue;
                }
                // Civilians are no country's loss: they stay in a building whose owner left.
                if (ownerGone && side >= CountryCount) continue;
                if (ownerGone || !IsAllied(owner, side)) {
                    RemoveStoredTroop(side, slot.index);
                    slot.side = slot.index = 0;
                }
            }
            if (!ownerGone) continue;
            building.owner = 0;
            const LandRecord* land = FindLand(building.landType);
            int replacement = capitalReplacementLand >= 0 ? capitalReplacementLand : specialLands.largeCity;
            const LandRecord* newLand = FindLand(replacement);
            if (land && land->kind == LandKindCapital && newLand) {
                building.landType = static_cast<uint8_t>(replacement);
                if (MapCellRecord* cell = planes.Cell(building.column, building.row)) {
                    cell->landType = static_cast<uint8_t>(replacement);
                    cell->image = static_cast<int16_t>(newLand->image);
                }
            }
        }
        planes.ResetAllCells();  // the borders of the territories that went

        // Victory conditions that no taking-part country plays for.
        bool anyOccupation = false, anyDestruction = false, anyTransportForCivilians = false;
        for (int c = 0; c < CountryCount; ++c) {
            if (!takesPart[c]) continue;
            anyOccupation |= countries[c].occupationCondition != 0;
            anyDestruction |= countries[c].destructionCondition != 0;
            anyTransportForCivilians |=
                countries[c].transportPercent != 0 && (countries[c].conditionFlags & 1) != 0;
        }
        if (!anyOccupation)
            for (int slot = 0; slot < QMRCMapPlanes::kLabelSlots; ++slot)
                if (MapLabelRecord* label = planes.GetMapLabel(slot)) label->objective = 0;
        for (int side = 0; side <= CountryCount; ++side) {
            bool country = side < CountryCount;
            if (country && !takesPart[side]) continue;
            uint8_t clear = 0;
            if (country && !anyDestruction) clear |= kConditionTargetBits;
            if (country && countries[side].transportPercent == 0) clear |= kConditionGoal;
            if (!country && !anyTransportForCivilians) clear |= kConditionGoal;
            if (!clear) continue;
            for (int i = 0; i < troops.GetUsedCount(side); ++i)
                if (TroopRecord* t = troops.GetTroop(side, i)) t->condition &= static_cast<uint8_t>(~clear);
        }
        CountSideConditionTroops();
        UpdateHqAndCapitalMasks();
        QMRCGameLoader(*this, loadedGame).StoreAnthemFiles();
    }
}

void QMRCGameState::CountSideConditionTroops() {
    std::memset(conditionTroopCount, 0, sizeof(conditionTroopCount));
    std::memset(goalMemberCount, 0, sizeof(goalMemberCount));
    std::memset(sideCounters, 0, sizeof(sideCounters));
    for (int side = 0; side <= CountryCount; ++side)
        for (int i = 0; i < mapContents.troops.GetUsedCount(side); ++i) {
            const TroopRecord* t = mapContents.troops.GetTroop(side, i);
            if (!t || t->IsEmpty()) continue;  // reinforcements still to come count too
            if (t->condition & kConditionTargetBits) ++conditionTroopCount[side];
            if (t->condition & kConditionGoal) goalMemberCount[side] += t->CountMembers();
        }
}

int QMRCGameState::CountConditionTroops(int side) const {
    int count = 0;
    for (int i = 0; i < mapContents.troops.GetUsedCount(side); ++i) {
        const TroopRecord* t = mapContents.troops.GetTroop(side, i);
        if (t && !t->IsEmpty() && (t->condition & kConditionTargetBits)) ++count;
    }
    return count;
}

void QMRCGameState::UpdateHqAndCapitalMasks() {
    for (int c = 0; c < CountryCount; ++c)
        for (int i = 0; i < mapContents.troops.GetUsedCount(c); ++i) {
            const TroopRecord* t = mapContents.troops.GetTroop(c, i);
            const WeaponRecord* weapon = t && !t->IsEmpty() ? FindWeapon(t->weaponId) : nullptr;
            if (weapon && weapon->unitClass == UnitClassHeadquarters) {
                hqCountryMask |= static_cast<uint8_t>(1 << c);
                break;
            }
        }
    for (const BuildingRecord& building : mapContents.buildings) {
        if (building.owner < 1 || building.owner > CountryCount) continue;
        const MapCellRecord* cell = mapContents.planes.Cell(building.column, building.row);
        const LandRecord* land = cell ? FindLand(GetEffectiveLandType(*cell)) : nullptr;
        if (land && land->kind == LandKindCapital)
            capitalCountryMask |= static_cast<uint8_t>(1 << (building.owner - 1));
    }
}
