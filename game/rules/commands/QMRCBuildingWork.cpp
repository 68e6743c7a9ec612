#include "game/rules/commands/QMRCBuildingWork.h"

#include <algorithm>

#include "game/rules/commands/QMRCCommandTargets.h"
#include "game/rules/commands/QMRCLevelEffect.h"

namespace {

enum {
    kKindPillbox = 7,
    kKindTemporaryBridge = 10,
    kKindCapital = 12,
    kKindBridge = 20,
    kKindDam = 25,
    kKindTunnel = 26,
};
const int kLandFlagBridging = 0x20;
const int kLandFlagPillbox = 0x40;
const int kGroundSlot = 3;

// Temporary bridge images by the side i facing the troop (rows) and the exit side k.
const int kBridgeImages[6][6] = {
    {2, 2, 8, 2, 4, 2}, {0, 0, 0, 7, 0, 3}, {8, 1, 1, 1, 6, 1},
    {2, 7, 2, 2, 2, 5}, {4, 0, 6, 0, 0, 0}, {1, 3, 1, 5, 1, 1},
};

bool IsCrossing(int kind) { return kind == kKindBridge || kind == kKindDam || kind == kKindTunnel; }

}  // namespace

int QMRCBuildingWork::BridgeImage(int i, int k) {
    return i >= 0 && i < 6 && k >= 0 && k < 6 ? kBridgeImages[i][k] : 0;
}

int QMRCBuildingWork::ActingCode(bool missile) const {
    return missile ? state_.actingCountry + kMissileCodeBase : state_.actingCountry;
}

TroopRecord* QMRCBuildingWork::Acting(bool missile) const {
    return values_.Map().troops.GetTroop(ActingCode(missile), state_.actingIndex);
}

int QMRCBuildingWork::LandKind(int landType) const {
    LandTraits land;
    return values_.Game().GetLandTraits(landType, land) ? land.kind : -1;
}

namespace {
// The building notice; a battle shown through the main window (a computer's move, a missile)
// leaves the main window in front of it afterwards.
void ShowNotice(QMRCCommandHost& host, const QMRCCommandState& state, int historyKind, int landType, int after,
                int before, int ownerBefore) {
    host.Windows().ShowBuildingNotice(historyKind, landType, after, before, ownerBefore);
    if (state.battleByMessage) host.Windows().BringMainWindowToFront();
}
}  // namespace

bool QMRCBuildingWork::NoticeFor(int country) const {
    QMRCCommandHost& host = values_.Host();
    return host.GetOption(kOptionShowBuildDialog) && host.Windows().IsMainWindowShown() && country >= 0 && country < 8 &&
           host.Board().IsHumanSide(country);
}

void QMRCBuildingWork::PlayDestroyedSound() const {
    const int kDestroyedSoundSlot = 13;
    QMRCCommandHost& host = values_.Host();
    if (host.GetOption(kOptionPlaySE)) host.Windows().PlaySoundEffect(kDestroyedSoundSlot);
}

int QMRCBuildingWork::CalcDamage(bool missile) const {
    const int code = ActingCode(missile);
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(code, state_.actingIndex, troop, weapon)) return 0;
    int value;
    if (weapon.unitClass == UnitClassWarhead) {
        const TroopArmament& a = weapon.slots[0];
        if (!a.present || a.buildingDamage <= 0) return 0;
        value = a.shots * a.buildingDamage;
        if (weapon.membersPerTroop == 1) value = value * values_.Troops().GetCarrySize(code, state_.actingIndex) / 10;
        value = std::max(1, value);
    } else {
        const int slot = values_.FindUsableWeaponSlot(code, state_.actingIndex, 0, 0);
        value = slot < 0 ? 1 : weapon.slots[slot].shots * weapon.slots[slot].buildingDamage;
    }
    return value * troop->CountMembers();
}

void QMRCBuildingWork::UseAmmunition(bool missile) {
    if (missile) return;
    TroopRecord* troop = Acting(false);
    const int slot = values_.FindUsableWeaponSlot(state_.actingCountry, state_.actingIndex, 0, 0);
    if (troop && slot >= 0 && troop->ammo[slot] > 0) --troop->ammo[slot];
}

bool QMRCBuildingWork::IsObjectiveLabelAt(int column, int row) const {
    const int number = values_.Occupancy().GetHexLabelIndex(column, row);
    const MapLabelRecord* record = number > 0 ? values_.Map().planes.GetMapLabel(number - 1) : nullptr;
    return record && record->objective;
}

void QMRCBuildingWork::Diplomacy(int formerOwner, int column, int row) {
    const int acting = state_.actingCountry;
    QMRCGameServices& game = values_.Game();
    if (formerOwner >= 0 && formerOwner < 8 && formerOwner != acting) {
        if (game.Board().IsAllied(acting, formerOwner)) removal_.LeaveAlliances(acting);
        if (game.Board().HasPact(acting, formerOwner)) removal_.BreakPact(acting, formerOwner);
        return;
    }
    if (formerOwner >= 0) return;
    const MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    const int territory = cell ? cell->territory - 1 : -1;
    if (territory >= 0 && territory < 8 && territory != acting &&
        (game.Board().HasPact(acting, territory) || game.Board().IsAllied(acting, territory)))
        removal_.BreakPact(acting, territory);
}

void QMRCBuildingWork::DestroyPendingStrangers(int column, int row) {
    for (int k = 0; k < QMRCHexOccupancy::kSlots; ++k) {
        HexStackEntry entry;
        if (!values_.Occupancy().GetHexPendingTroop(column, row, k, entry)) continue;
        if (entry.owner == state_.actingCountry || values_.Game().Board().IsAllied(state_.actingCountry, entry.owner)) continue;
        removal_.DestroyTroop(entry.code, entry.index);
        values_.Occupancy().SetHexTroopOrPending(column, row, k, 0, 0);
    }
}

void QMRCBuildingWork::TurnCapitalIntoCity(BuildingRecord& building, MapCellRecord& cell) {
    const int city = values_.Host().GetCityLandType();
    LandTraits land;
    if (!values_.Game().GetLandTraits(city, land)) return;
    building.landType = static_cast<uint8_t>(city);
    cell.landType = static_cast<uint8_t>(city);
    cell.image = static_cast<int16_t>(land.image);
    building.durability = static_cast<uint8_t>(std::min<int>(building.durability, land.durability));
    building.captureDurability = static_cast<uint8_t>(std::min<int>(building.captureDurability, land.captureDurability));
}

void QMRCBuildingWork::TakeBuilding(BuildingRecord& building, int column, int row) {
    QMRCCommandHost& host = values_.Host();
    const int acting = state_.actingCountry;
    MapCellRecord& cell = *values_.Map().planes.Cell(column, row);
    state_.supplyLinesChanged = 1;
    host.UpdateStatsBuildingOwner(building.owner, acting + 1, building.landType, building.IsIntact());
    if (building.owner == 0) ++host.WritableCountry(acting).buildingsCaptured;
    building.owner = static_cast<uint8_t>(acting + 1);
    LandTraits land;
    if (values_.Game().GetLandTraits(building.landType, land))
        building.captureDurability = static_cast<uint8_t>(land.captureDurability);
    for (BuildingRecord::StorageSlot& slot : building.storage) {
        if (slot.side == 0) continue;
        removal_.DestroyTroop(slot.side - 1, slot.index);
        slot.side = slot.index = 0;
    }
    DestroyPendingStrangers(column, row);
    if (building.IsIntact()) host.PaintBuildingSearchArea(values_.Map().GetHexBuildingIndex(column, row));
    if (IsObjectiveLabelAt(column, row)) state_.changeFlags |= kChangeConditionTroopLost;
    if (LandKind(building.landType) == kKindCapital) {
        state_.changeFlags |= kChangeBuildingOwner;
        TurnCapitalIntoCity(building, cell);
    }
}

void QMRCBuildingWork::DoOccupy() {
    TroopRecord* troop = Acting(false);
    if (!troop) return;
    const int column = troop->column, row = troop->row;
    BuildingRecord* building = values_.Map().GetHexBuilding(column, row);
    if (!building) return;
    QMRCCommandHost& host = values_.Host();
    const int acting = state_.actingCountry;
    const int live = troop->CountMembers();
    const int before = building->captureDurability;
    const int formerOwner = building->owner - 1;
    const bool rule5 = values_.Rule(RuleSwitchId::CaptureDurability);
    LandTraits land;
    values_.Game().GetLandTraits(building->landType, land);
    if (formerOwner == acting) {
        if (!rule5 || before >= land.captureDurability) return;
        building->captureDurability = static_cast<uint8_t>(std::min(land.captureDurability, before + live));
        host.AddBuildingEvent(kHistoryOccupation, acting, state_.actingIndex, building->captureDurability, before,
                              building->owner, building->landType);
        if (NoticeFor(acting))
            ShowNotice(values_.Host(), state_, kHistoryOccupation, building->landType, building->captureDurability,
                                              before, building->owner);
        return;
    }
    bool taken = true;
    if (rule5 && live < before) {
        building->captureDurability = static_cast<uint8_t>(before - live);
        taken = false;
    } else if (rule5) {
        building->captureDurability = 0;
    }
    host.AddBuildingEvent(kHistoryOccupation, acting, state_.actingIndex, taken ? 0 : building->captureDurability,
                          before, building->owner, building->landType);
    if (NoticeFor(acting) || NoticeFor(formerOwner))
        ShowNotice(values_.Host(), state_, kHistoryOccupation, building->landType,
                                          taken ? 0 : building->captureDurability, before, building->owner);
    Diplomacy(formerOwner, column, row);
    GainExperienceShown(values_, acting, state_.actingIndex, &QMRCTroopRules::GainExperienceSupport);
    if (taken) TakeBuilding(*building, column, row);
}

void QMRCBuildingWork::KillGroundTroop(int column, int row) {
    HexStackEntry entry;
    if (!values_.Occupancy().GetHexTroop(column, row, kGroundSlot, entry)) return;
    if (entry.code == state_.actingCountry && entry.index == state_.actingIndex) {
        values_.Troops().SetMembers(entry.code, entry.index, nullptr, state_.actingCountry);
        return;  // the end of the move removes the acting troop
    }
    removal_.DetachAndDestroyTroop(entry.code, entry.index);
}

void QMRCBuildingWork::DoDestroy(int column, int row, bool missile) {
    MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    if (!cell) return;
    // The ground troop on a crossing that went. A missile is no troop of the map: none there
    // is spared as the attacker, whatever its index.
    auto killGroundTroop = [&](int c, int r) {
        HexStackEntry entry;
        if (!missile)
            KillGroundTroop(c, r);
        else if (values_.Occupancy().GetHexTroop(c, r, kGroundSlot, entry))
            removal_.DetachAndDestroyTroop(entry.code, entry.index);
    };
    QMRCCommandHost& host = values_.Host();
    const int acting = state_.actingCountry, code = ActingCode(missile), index = state_.actingIndex;
    const int damage = CalcDamage(missile);
    const bool bombAnim = host.GetOption(kOptionMapOnBombAnim) != 0;
    TroopRecord* troop = Acting(missile);
    BuildingRecord* building = values_.Map().GetHexBuilding(column, row);
    if (building) {
        const int before = building->durability;
        building->durability = static_cast<uint8_t>(std::max(0, before - damage));
        const int after = building->durability;
        const int owner = building->owner - 1;
        host.AddBuildingEvent(kHistoryDestruction, acting, index, after, before, building->owner, building->landType);
        if (host.Board().IsHumanSide(acting) || (owner >= 0 && host.Board().IsHumanSide(owner))) {
            if (bombAnim) host.Windows().PlayBombardment(column, row);
            if (NoticeFor(acting) || NoticeFor(owner))
                ShowNotice(values_.Host(), state_, kHistoryDestruction, building->landType, after, before, building->owner);
            if (after == 0) PlayDestroyedSound();
            if (after == 0 && bombAnim) host.Windows().PlayBombardment(column, row);
        }
        if (!(missile && values_.Rule(RuleSwitchId::MissilePhase))) Diplomacy(owner, column, row);
        UseAmmunition(missile);
        if (troop && troop->CountMembers() > 0)
            GainExperienceShown(values_, code, index, &QMRCTroopRules::GainExperienceSupport);
        if (after > 0) {
            for (BuildingRecord::StorageSlot& slot : building->storage) {
                TroopRecord* stored = slot.side ? values_.Map().troops.GetTroop(slot.side - 1, slot.index) : nullptr;
                if (!stored || before <= 0) continue;
                int keep = stored->SumMemberStrength() * after / before;
                int16_t strengths[10] = {};
                for (int m = 0; m < 10; ++m) {
                    strengths[m] = static_cast<int16_t>(std::min<int>(keep, stored->members[m]));
                    keep -= strengths[m];
                }
                values_.Troops().SetMembers(slot.side - 1, slot.index, strengths, acting);
                if (stored->SumMemberStrength() == 0) {
                    removal_.DestroyTroop(slot.side - 1, slot.index);
                    slot.side = slot.index = 0;
                }
            }
            return;
        }
        state_.supplyLinesChanged = 1;
        const bool wasIntact = building->IsIntact();
        building->destroyed = 1;
        if (wasIntact) host.UpdateStatsBuildingIncome(building->owner, building->landType, false);
        const int kind = LandKind(building->landType);
        if (IsCrossing(kind)) killGroundTroop(column, row);
        for (BuildingRecord::StorageSlot& slot : building->storage) {
            if (slot.side == 0) continue;
            removal_.DestroyTroop(slot.side - 1, slot.index);
            slot.side = slot.index = 0;
        }
        DestroyPendingStrangers(column, row);
        if (values_.Rule(RuleSwitchId::RuinsUnowned) && kind != kKindCapital && building->owner != 0) {
            host.UpdateStatsBuildingOwner(building->owner, 0, building->landType, false);
            building->owner = 0;
        }
        if (IsObjectiveLabelAt(column, row)) state_.changeFlags |= kChangeConditionTroopLost;
        if (kind == kKindCapital) {
            state_.changeFlags |= kChangeBuildingOwner;
            TurnCapitalIntoCity(*building, *cell);
            const int newOwner = values_.Rule(RuleSwitchId::DefeatedBuildingsUnowned) ? 0 : acting + 1;
            host.UpdateStatsBuildingOwner(building->owner, newOwner, building->landType, false);
            building->owner = static_cast<uint8_t>(newOwner);
        }
        return;
    }

    if (values_.Occupancy().IsPactTerritory(acting, column, row)) removal_.BreakPact(acting, cell->territory - 1);
    const int kind = LandKind(values_.GetEffectiveLandType(column, row));
    const int pillbox = values_.Occupancy().FindPillboxAt(column, row);
    const int marker = values_.Occupancy().FindChangeMarkerAt(column, row);
    uint8_t* durability = nullptr;
    if (kind == kKindPillbox && pillbox >= 0) durability = &values_.Map().pillboxes[pillbox].durability;
    if (kind == kKindTemporaryBridge && marker >= 0) durability = &values_.Map().changeMarkers[marker].durability;
    if (durability) {
        const int before = *durability;
        *durability = static_cast<uint8_t>(std::max(0, before - damage));
        const int after = *durability;
        host.AddBuildingEvent(kHistoryDestruction, acting, index, after, before, 0, cell->landType);
        UseAmmunition(missile);
        if (host.Board().IsHumanSide(acting)) {
            if (bombAnim) host.Windows().PlayBombardment(column, row);
            if (NoticeFor(acting)) ShowNotice(values_.Host(), state_, kHistoryDestruction, cell->landType, after, before, 0);
            if (after == 0) PlayDestroyedSound();
            if (after == 0 && bombAnim) host.Windows().PlayBombardment(column, row);
        }
        if (kind == kKindTemporaryBridge) {
            if (after == 0) {
                state_.supplyLinesChanged = 1;
                const ChangeMarkerRecord m = values_.Map().changeMarkers[marker];
                cell->landType = m.formerLandType;
                cell->image = m.formerImage;
                cell->river = m.formerRiver;
                values_.Map().changeMarkers.erase(values_.Map().changeMarkers.begin() + marker);
                cell->roadLinks = 0;
                killGroundTroop(column, row);
            }
            GainExperienceShown(values_, code, index, &QMRCTroopRules::GainExperienceSupport);
        } else if (after == 0) {
            RemoveDestroyedPillbox(column, row);
        } else {
            GainExperienceShown(values_, code, index, &QMRCTroopRules::GainExperienceHalf);
        }
        return;
    }
    if (cell->HasRoad()) {
        state_.supplyLinesChanged = 1;
        cell->roadLinks = 0;
        if (host.Board().IsHumanSide(acting)) {
            PlayDestroyedSound();
            if (bombAnim) host.Windows().PlayBombardment(column, row);
        }
        HexStackEntry entry;
        if (IsCrossing(kind) && values_.Occupancy().GetHexTroop(column, row, kGroundSlot, entry)) {
            const TroopRecord* standing = values_.Occupancy().GetTroop(entry);
            TroopWeapon weapon;
            if (standing && values_.Game().GetTroopWeapon(standing->weaponId, weapon) &&
                values_.GetMoveCost(column, row, weapon.moveType) == 0)
                killGroundTroop(column, row);
        }
    }
    GainExperienceShown(values_, code, index, &QMRCTroopRules::GainExperienceSupport);
    LandTraits land;
    if (cell->mineKind == MapCellRecord::kLandMine &&
        !(values_.Game().GetLandTraits(values_.GetEffectiveLandType(column, row), land) &&
          cell->CanHoldLandMine((land.mineFlags & kLandAllowsLandMines) != 0)))
        cell->ClearMine();
    UseAmmunition(missile);
}

void QMRCBuildingWork::RemoveDestroyedPillbox(int column, int row) {
    MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    if (!cell) return;
    if (LandKind(values_.GetEffectiveLandType(column, row)) == kKindPillbox) {
        const int ruin = values_.Host().GetRuinedPillboxLandType();
        LandTraits land;
        cell->landType = static_cast<uint8_t>(ruin);
        if (values_.Game().GetLandTraits(ruin, land)) cell->image = static_cast<int16_t>(land.image);
        GainExperienceShown(values_, state_.actingCountry, state_.actingIndex, &QMRCTroopRules::GainExperienceHalf);
        const int pillbox = values_.Occupancy().FindPillboxAt(column, row);
        if (pillbox >= 0) values_.Map().pillboxes.erase(values_.Map().pillboxes.begin() + pillbox);
    }
    cell->roadLinks = 0;
    state_.supplyLinesChanged = 1;
}

void QMRCBuildingWork::Improve(int column, int row, bool reinforce) {
    TroopRecord* troop;
    TroopWeapon weapon;
    MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    const int acting = state_.actingCountry, index = state_.actingIndex;
    if (!cell || !values_.GetTroop(acting, index, troop, weapon)) return;
    QMRCCommandHost& host = values_.Host();
    const int gain = reinforce || weapon.unitClass != UnitClassEngineers ? troop->CountMembers()
                                                                              : 2 * troop->CountMembers();
    const int historyKind = reinforce ? kHistoryBuildingReinforce : kHistoryBuildingRepair;
    BuildingRecord* building = values_.Map().GetHexBuilding(column, row);
    if (building) {
        LandTraits land;
        if (!values_.Game().GetLandTraits(building->landType, land)) return;
        const int limit = reinforce ? land.reinforcedDurability : land.durability;
        const int before = building->durability;
        building->durability = static_cast<uint8_t>(std::max(before, std::min(limit, before + gain)));
        host.AddBuildingEvent(historyKind, acting, index, building->durability, before, building->owner, building->landType);
        if (NoticeFor(acting) || NoticeFor(building->owner - 1))
            ShowNotice(values_.Host(), state_, historyKind, building->landType, building->durability, before, building->owner);
        GainExperienceShown(values_, acting, index, &QMRCTroopRules::GainExperienceSupport);
        if (!reinforce && !building->IsIntact() && building->durability >= land.durability) {
            building->destroyed = 0;
            state_.supplyLinesChanged = 1;
            host.UpdateStatsBuildingIncome(building->owner, building->landType, true);
        }
    } else {
        const int type = values_.GetEffectiveLandType(column, row);
        LandTraits land;
        if (!values_.Game().GetLandTraits(type, land)) return;
        uint8_t* durability = nullptr;
        const int pillbox = values_.Occupancy().FindPillboxAt(column, row);
        const int marker = values_.Occupancy().FindChangeMarkerAt(column, row);
        if (land.kind == kKindPillbox && pillbox >= 0) durability = &values_.Map().pillboxes[pillbox].durability;
        if (land.kind == kKindTemporaryBridge && marker >= 0) durability = &values_.Map().changeMarkers[marker].durability;
        if (!durability) return;
        const int limit = reinforce ? land.reinforcedDurability : land.durability;
        const int before = *durability;
        *durability = static_cast<uint8_t>(std::max(before, std::min(limit, before + gain)));
        host.AddBuildingEvent(historyKind, acting, index, *durability, before, 0, type);
        if (NoticeFor(acting)) ShowNotice(values_.Host(), state_, historyKind, type, *durability, before, 0);
        GainExperienceShown(values_, acting, index, &QMRCTroopRules::GainExperienceSupport);
    }
    if (reinforce) values_.Troops().UseEngineerStock(acting, index, 1);
}

void QMRCBuildingWork::DoRepairBuilding(int column, int row) { Improve(column, row, false); }

void QMRCBuildingWork::DoReinforceBuilding(int column, int row) { Improve(column, row, true); }

void QMRCBuildingWork::DoBuildPillbox() {
    TroopRecord* troop = Acting(false);
    if (!troop) return;
    const int column = troop->column, row = troop->row;
    MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    LandTraits here, pillbox;
    const int type = values_.Game().GetPillboxLandType();
    if (!cell || !values_.Game().GetLandTraits(values_.GetEffectiveLandType(column, row), here) ||
        !(here.flags & kLandFlagPillbox) || !values_.Game().GetLandTraits(type, pillbox))
        return;
    cell->landType = static_cast<uint8_t>(type);
    cell->image = static_cast<int16_t>(pillbox.image);
    GainExperienceShown(values_, state_.actingCountry, state_.actingIndex, &QMRCTroopRules::GainExperienceHalf);
    values_.Map().pillboxes.push_back(PillboxRecord{column, row, static_cast<uint8_t>(pillbox.durability), 0});
    values_.Troops().UseEngineerStock(state_.actingCountry, state_.actingIndex, 2);
    values_.Host().AddBuildingEvent(kHistoryPillbox, state_.actingCountry, state_.actingIndex, 0, 0, 0, type);
}

void QMRCBuildingWork::DoBuildBridge(int column, int row, int farColumn, int farRow) {
    TroopRecord* troop = Acting(false);
    MapCellRecord* cell = values_.Map().planes.Cell(column, row);
    LandTraits bridge;
    // Where the command offers a bridge: every troop standing there must be able to stay on it.
    if (!troop || !cell || !QMRCCommandTargets(values_).CanBridgeHex(column, row) ||
        !values_.Game().GetLandTraits(kLandTypeTemporaryBridge, bridge))
        return;
    int facing = 3;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        values_.Map().planes.GetHexNeighbor(n, column, row, d);
        if (n.column == troop->column && n.row == troop->row) facing = d;
    }
    int exit = (facing + 3) % 6;
    for (int step = 2; step <= 4; ++step) {
        HexPos n;
        values_.Map().planes.GetHexNeighbor(n, column, row, (facing + step) % 6);
        if (n.column == farColumn && n.row == farRow) {
            exit = (facing + step) % 6;
            break;
        }
    }
    values_.Map().changeMarkers.push_back(ChangeMarkerRecord{column, row, static_cast<uint8_t>(bridge.durability),
                                                             cell->landType, static_cast<uint8_t>(cell->image & 0xFF),
                                                             static_cast<uint8_t>(cell->river & 0xFF)});
    cell->landType = static_cast<uint8_t>(kLandTypeTemporaryBridge);
    cell->river = 0;
    cell->image = static_cast<int16_t>(BridgeImage(facing, exit));
    GainExperienceShown(values_, state_.actingCountry, state_.actingIndex, &QMRCTroopRules::GainExperienceHalf);
    values_.Troops().UseEngineerStock(state_.actingCountry, state_.actingIndex, 3);
    values_.Host().AddBuildingEvent(kHistoryBridge, state_.actingCountry, state_.actingIndex, 0, 0, 0,
                                    kLandTypeTemporaryBridge);
}
