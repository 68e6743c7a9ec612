// Troops of the document: placing, moving, deleting, the cell index, cargo and the
// reinforcement turns.
#include <algorithm>
#include <cstring>

#include "editor/document/EditorText.h"
#include "editor/document/QMRMECDocument.h"
#include "gamedata/CargoFit.h"
#include "gamedata/QMRCGameState.h"

namespace {
const uint16_t kProducing = TroopRecord::kProducing;  // 0x40: kept out of the cell index
}

// ---- Records -------------------------------------------------------------------------------

TroopRecord* QMRMECDocument::Troop(int side, int slot) {
    if (side < 0 || side >= kSides || slot < 0 || slot >= kTroopSlots) return nullptr;
    return &troopTables[side][slot];
}

const TroopRecord* QMRMECDocument::Troop(int side, int slot) const {
    if (side < 0 || side >= kSides || slot < 0 || slot >= kTroopSlots) return nullptr;
    return &troopTables[side][slot];
}

bool QMRMECDocument::TroopExists(int side, int slot) const {
    const TroopRecord* t = Troop(side, slot);
    return t && !t->IsEmpty();
}

int QMRMECDocument::FindEmptyTroopSlot(int side) const {
    for (int slot = 0; slot < troopCounts[side]; ++slot)
        if (troopTables[side][slot].IsEmpty()) return slot;
    return -1;
}

int QMRMECDocument::GetFreeTroopSlot(int side) const {
    const int slot = FindEmptyTroopSlot(side);
    return slot >= 0 ? slot : troopCounts[side];
}

int QMRMECDocument::GetUsedTroopCount(int side) const {
    for (int slot = kTroopSlots - 1; slot >= 0; --slot)
        if (!troopTables[side][slot].IsEmpty()) return slot + 1;
    return 0;
}

int QMRMECDocument::CountTroops(int side) const {
    if (side < 0 || side >= kSides) return 0;
    int existing = 0;
    for (int slot = 0; slot < troopCounts[side]; ++slot) existing += !troopTables[side][slot].IsEmpty();
    return existing;
}

int QMRMECDocument::AltitudeSlot(int weaponId) const {
    const WeaponRecord* w = Weapon(weaponId);
    if (!StackingOn() || !w) return 0;
    return std::min<int>(w->altitude, 5);
}

void QMRMECDocument::SetWeaponMode(TroopRecord& troop, int mode) const {
    TroopWeapon w;
    if (!master_.GetTroopWeapon(troop.weaponId, w) || mode < 0 || mode >= kWeaponModes) return;
    troop.weaponMode = static_cast<uint8_t>(mode);
    TroopWeapon target;
    const bool hasTarget = w.transformTarget && master_.GetTroopWeapon(w.transformTarget - 1, target);
    for (int i = 0; i < kArmamentSlots; ++i) {
        int ammo = w.modes[mode].ammunition[i];
        if (hasTarget) ammo = std::max(ammo, target.modes[mode].ammunition[i]);
        troop.ammo[i] = static_cast<uint8_t>(ammo);
    }
    troop.fuel = static_cast<uint16_t>(w.modes[mode].fuel);
}

int QMRMECDocument::InitNewTroop(int side, int weaponId) {
    if (side < 0 || side >= kSides) return -1;
    int slot = FindEmptyTroopSlot(side);
    if (slot < 0) {
        if (troopCounts[side] >= kTroopSlots) return -1;
        slot = troopCounts[side]++;
    }
    TroopRecord& t = troopTables[side][slot];
    std::memset(&t, 0, sizeof t);
    const WeaponRecord* weapon = Weapon(weaponId);
    TroopWeapon w;
    if (!weapon || !master_.GetTroopWeapon(weaponId, w)) return -1;
    t.SetState(TroopRecord::kOnMap);
    std::memcpy(t.name, weapon->name, sizeof t.name - 1);
    t.weaponId = static_cast<uint16_t>(weaponId);
    const int members = std::min(w.membersPerTroop, TroopRecord::kMaxMembers);
    for (int i = 0; i < members; ++i) t.members[i] = static_cast<uint8_t>(w.strengthPerMember);
    SetWeaponMode(t, w.defaultMode < kWeaponModes ? w.defaultMode : 0);
    t.memberComplement = static_cast<uint8_t>(t.CountMembers());
    t.serial = static_cast<uint16_t>(slot + 1);
    return slot;
}

// ---- Cell index ------------------------------------------------------------------------------

bool QMRMECDocument::GetCellTroopRef(int col, int row, int slot, TroopRef& out) const {
    if (!IsInside(col, row) || slot < 0 || slot >= 6) return false;
    if (!StackingOn()) slot = 0;
    const int i = CellIndex(col, row);
    int sidePlusOne, troop;
    if (tool.placementMode == kPlaceReinforcement) {
        sidePlusOne = planeR[i].slotSide[slot];
        troop = planeR[i].slotTroop[slot];
    } else {
        sidePlusOne = planeB[i].slotSide[slot];
        troop = planeB[i].slotTroop[slot];
    }
    if (sidePlusOne < 1 || sidePlusOne > kSides) return false;
    out = {sidePlusOne - 1, troop};
    return true;
}

void QMRMECDocument::SetCellSlot(int col, int row, int slot, int sidePlusOne, int troop) {
    if (!IsInside(col, row) || slot < 0 || slot >= 6) return;
    const int i = CellIndex(col, row);
    if (tool.placementMode == kPlaceReinforcement) {
        planeR[i].slotSide[slot] = static_cast<uint16_t>(sidePlusOne);
        planeR[i].slotTroop[slot] = static_cast<uint16_t>(troop);
    } else {
        planeB[i].slotSide[slot] = static_cast<uint16_t>(sidePlusOne);
        planeB[i].slotTroop[slot] = static_cast<uint16_t>(troop);
    }
    MarkRedraw(col, row);
}

bool QMRMECDocument::IsCellSlotOccupied(int col, int row, int slot) const {
    TroopRef ref;
    return GetCellTroopRef(col, row, slot, ref);
}

bool QMRMECDocument::IsCellSlotTroop(int col, int row, int slot, int side, int troop) const {
    TroopRef ref;
    return GetCellTroopRef(col, row, slot, ref) && ref.code == side && ref.index == troop;
}

bool QMRMECDocument::HasStoredTroopsAt(int col, int row) const {
    if (!IsInside(col, row)) return false;
    const int i = CellIndex(col, row);
    return (tool.placementMode == kPlaceReinforcement ? planeR[i].storedTroops : planeB[i].storedTroops) != 0;
}

std::vector<TroopRef> QMRMECDocument::CollectCellTroops(int col, int row) const {
    std::vector<TroopRef> out;
    for (int slot = 0; slot < (StackingOn() ? 6 : 1); ++slot) {
        TroopRef ref;
        if (GetCellTroopRef(col, row, slot, ref)) out.push_back(ref);
    }
    return out;
}

std::vector<TroopRef> QMRMECDocument::CollectStoredTroops(int col, int row) const {
    std::vector<TroopRef> out;
    const int wanted = tool.placementMode == kPlaceReinforcement ? tool.reinforcementTurn : TroopRecord::kOnMap;
    for (int side = 0; side < kSides; ++side)
        for (int slot = 0; slot < troopCounts[side]; ++slot) {
            const TroopRecord& t = troopTables[side][slot];
            if (!t.IsEmpty() && t.HasFlag(TroopRecord::kStored) && t.column == col && t.row == row &&
                t.GetState() == wanted)
                out.push_back({side, slot});
        }
    return out;
}

// The index a troop belongs to: plane B for troops on the map from the start, plane R for
// the reinforcements of the shown turn while the reinforcement mode is on.
void QMRMECDocument::EnterTroopInIndex(int side, int slot) {
    const TroopRecord& t = troopTables[side][slot];
    if (!IsInside(t.column, t.row) || t.HasFlag(TroopRecord::kCarried | TroopRecord::kHeld) || t.HasFlag(kProducing))
        return;
    const int i = CellIndex(t.column, t.row);
    const bool onMap = t.GetState() == TroopRecord::kOnMap;
    const bool shownTurn = tool.placementMode == kPlaceReinforcement && t.GetState() == tool.reinforcementTurn;
    if (!onMap && !shownTurn) return;
    if (t.HasFlag(TroopRecord::kStored)) {
        (onMap ? planeB[i].storedTroops : planeR[i].storedTroops) = 1;
    } else {
        const int a = AltitudeSlot(t.weaponId);
        if (onMap) {
            planeB[i].slotSide[a] = static_cast<uint16_t>(side + 1);
            planeB[i].slotTroop[a] = static_cast<uint16_t>(slot);
        } else {
            planeR[i].slotSide[a] = static_cast<uint16_t>(side + 1);
            planeR[i].slotTroop[a] = static_cast<uint16_t>(slot);
        }
    }
    MarkRedraw(t.column, t.row);
}

void QMRMECDocument::LeaveTroopIndex(int side, int slot, const TroopRecord& t) {
    if (!IsInside(t.column, t.row)) return;
    const int i = CellIndex(t.column, t.row);
    const bool onMap = t.GetState() == TroopRecord::kOnMap;
    if (!onMap && tool.placementMode != kPlaceReinforcement) return;
    if (t.HasFlag(TroopRecord::kStored)) {
        // The flag goes with the last troop stored there.
        int others = 0;
        for (int s = 0; s < kSides; ++s)
            for (int k = 0; k < troopCounts[s]; ++k) {
                const TroopRecord& o = troopTables[s][k];
                if ((s != side || k != slot) && !o.IsEmpty() && o.HasFlag(TroopRecord::kStored) &&
                    o.column == t.column && o.row == t.row && o.GetState() == t.GetState())
                    ++others;
            }
        if (!others) (onMap ? planeB[i].storedTroops : planeR[i].storedTroops) = 0;
        return;
    }
    for (int a = 0; a < 6; ++a) {
        uint16_t* sideField = onMap ? &planeB[i].slotSide[a] : &planeR[i].slotSide[a];
        uint16_t* troopField = onMap ? &planeB[i].slotTroop[a] : &planeR[i].slotTroop[a];
        if (*sideField == side + 1 && *troopField == slot) *sideField = *troopField = 0;
    }
    MarkRedraw(t.column, t.row);
}

// ---- Standing and storing --------------------------------------------------------------------

bool QMRMECDocument::CanPlaceWeapon(int col, int row, int weaponId) const {
    const WeaponRecord* w = Weapon(weaponId);
    return w && IsInside(col, row) && !IsCellSlotOccupied(col, row, AltitudeSlot(weaponId)) &&
           GetMoveCost(col, row, w->moveType) >= 1;
}

bool QMRMECDocument::CanStoreTroop(int col, int row, int side, int weaponId, bool checkRoom) const {
    const WeaponRecord* w = Weapon(weaponId);
    const ScenarioCellRecord* cell = CellA(col, row);
    if (!w || !cell || w->unitClass == UnitClassHeadquarters || side == kCivilians) return false;
    const LandRecord* land = Land(cell->land);
    if (!land || land->kind <= LandKindStructure || land->storage == 0) return false;
    if (cell->owner == 0 || !IsAllied(side, cell->owner - 1)) return false;
    // The same masks the game's storage rule reads: a building that serves no category
    // stores ground troops.
    int mask = land->fuelMask | land->ammunitionMask | land->replenishMask | land->repairMask;
    if (mask == 0) mask = 1 << CraftGround;
    if (!((mask >> w->GetCraftCategory()) & 1)) return false;
    return !checkRoom || static_cast<int>(CollectStoredTroops(col, row).size()) < land->storage;
}

// ---- Place, move, delete -----------------------------------------------------------------------

int QMRMECDocument::PlaceToolTroop(int col, int row, bool stored) {
    if (tool.weaponId >= 10000) {
        tool.weaponId = master_.FindMatchingUserWeapon(tool.weaponId);
        if (tool.weaponId < 0) tool.weaponId = 0;
    }
    return PlaceTroop(col, row, tool.side, tool.weaponId, stored);
}

int QMRMECDocument::PlaceTroop(int col, int row, int side, int weaponId, bool stored) {
    const WeaponRecord* w = Weapon(weaponId);
    if (side < 0 || side >= kSides || !w || !IsInside(col, row)) return -1;
    const int existing = CountTroops(side);
    if (existing >= GetTroopLimit(side) || existing >= kTroopSlots) return -2;
    if (!stored && GetMoveCost(col, row, w->moveType) < 1) return -1;
    BeginUndoGroup();
    PushUndoCellAndTroop(col, row, side, GetFreeTroopSlot(side));
    const int slot = InitNewTroop(side, weaponId);
    if (slot < 0) return -1;
    TroopRecord& t = troopTables[side][slot];
    for (int i = std::max(0, std::min<int>(tool.members, TroopRecord::kMaxMembers)); i < TroopRecord::kMaxMembers; ++i)
        t.members[i] = 0;
    t.memberComplement = static_cast<uint8_t>(t.CountMembers());
    if (tool.placementMode == kPlaceReinforcement) t.SetState(tool.reinforcementTurn);
    t.column = static_cast<uint8_t>(col);
    t.row = static_cast<uint8_t>(row);
    if (stored) t.flags |= TroopRecord::kStored;
    EnterTroopInIndex(side, slot);
    MarkChanged();
    return slot;
}

void QMRMECDocument::UnloadFromCarrier(int side, int slot) {
    TroopRecord& t = troopTables[side][slot];
    const int carrierSide = t.carrierSide - 1, carrierSlot = t.carrierRef - 1;
    TroopRecord* carrier = Troop(carrierSide, carrierSlot);
    if (carrier) carrier->UnloadTroop(side, slot, carrierSide);
    t.flags &= static_cast<uint16_t>(~TroopRecord::kCarried);
    t.carrierSide = 0;
    t.carrierRef = 0;
}

void QMRMECDocument::MoveTroop(int side, int slot, int col, int row, bool stored) {
    TroopRecord* t = Troop(side, slot);
    if (!t || t->IsEmpty() || !IsInside(col, row)) return;
    BeginUndoGroup();
    PushUndoCellAndTroop(t->column, t->row, side, slot);
    PushUndoCell(col, row);
    if (t->HasFlag(TroopRecord::kStored)) {
        LeaveTroopIndex(side, slot, *t);
        t->flags &= static_cast<uint16_t>(~TroopRecord::kStored);
    } else if (t->HasFlag(TroopRecord::kCarried)) {
        PushUndoTroop(t->carrierSide - 1, t->carrierRef - 1);
        UnloadFromCarrier(side, slot);
    } else {
        LeaveTroopIndex(side, slot, *t);
    }
    t->column = static_cast<uint8_t>(col);
    t->row = static_cast<uint8_t>(row);
    // The cargo's records change with it (position only); record them for undo.
    std::vector<TroopRef> stack{{side, slot}};
    for (int visits = 0; !stack.empty() && visits < kTroopSlots; ++visits) {
        TroopRef r = stack.back();
        stack.pop_back();
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
            int cargoSide = r.code;
            const int index = troopTables[r.code][r.index].GetCargo(e, cargoSide);
            if (index && TroopExists(cargoSide, index - 1)) {
                PushUndoTroop(cargoSide, index - 1);
                stack.push_back({cargoSide, index - 1});
            }
        }
    }
    MoveCargoAlong(side, slot);
    if (stored) t->flags |= TroopRecord::kStored;
    EnterTroopInIndex(side, slot);
    MarkChanged();
}

void QMRMECDocument::DeleteTroop(int side, int slot, bool record, bool continueGroup, int depth) {
    TroopRecord* t = Troop(side, slot);
    if (!t || t->IsEmpty() || depth > kMaxCargoDepth) return;
    if (record) {
        if (continueGroup) {
            PushUndoTroop(side, slot);
        } else {
            BeginUndoGroup();
            if (IsInside(t->column, t->row))
                PushUndoCellAndTroop(t->column, t->row, side, slot);
            else
                PushUndoTroop(side, slot);
        }
    }
    if (t->HasFlag(TroopRecord::kStored)) LeaveTroopIndex(side, slot, *t);
    if (t->HasFlag(TroopRecord::kCarried)) {
        if (record) PushUndoTroop(t->carrierSide - 1, t->carrierRef - 1);
        UnloadFromCarrier(side, slot);
    }
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int index = t->GetCargo(e, cargoSide);
        if (index) DeleteTroop(cargoSide, index - 1, record, true, depth + 1);
    }
    if (!t->HasFlag(TroopRecord::kStored | TroopRecord::kCarried)) LeaveTroopIndex(side, slot, *t);
    std::memset(t, 0, sizeof *t);
    troopsChanged = 1;
    MarkChanged();
}

void QMRMECDocument::DeleteTroopTree(int side, int slot, int depth) {
    TroopRecord* t = Troop(side, slot);
    if (!t || t->IsEmpty() || depth > kMaxCargoDepth) return;
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int index = t->GetCargo(e, cargoSide);
        if (index) DeleteTroopTree(cargoSide, index - 1, depth + 1);
    }
    std::memset(t, 0, sizeof *t);
    troopsChanged = 1;
}

void QMRMECDocument::DeleteSideTroops(int side) {
    if (side < 0 || side >= kSides) return;
    std::fill(troopTables[side].begin(), troopTables[side].end(), TroopRecord{});
    troopCounts[side] = 0;
    troopsChanged = 1;
}

bool QMRMECDocument::DeleteStoredTroopsAt(int col, int row) {
    bool any = false;
    for (int side = 0; side < kSides; ++side)
        for (int slot = 0; slot < troopCounts[side]; ++slot) {
            const TroopRecord& t = troopTables[side][slot];
            if (!t.IsEmpty() && t.HasFlag(TroopRecord::kStored) && t.column == col && t.row == row) {
                DeleteTroop(side, slot, true, true);
                any = true;
            }
        }
    return any;
}

// ---- Cargo -------------------------------------------------------------------------------------

bool QMRMECDocument::CanCarryWeapon(const TroopRecord& carrier, int weaponId) const {
    const WeaponRecord* c = Weapon(carrier.weaponId);
    const WeaponRecord* w = Weapon(weaponId);
    if (!c || !w || !w->carriedBy) return false;
    for (int i = 0; i < CarrySlotCount; ++i)
        if ((c->carryClass[i] & w->carriedBy) && c->carryMembers[i] > 0) return true;
    return false;
}

int QMRMECDocument::GetFreeCarryCapacity(int side, int slot, int carriedByClass) const {
    const TroopRecord* carrier = Troop(side, slot);
    const WeaponRecord* c = carrier ? Weapon(carrier->weaponId) : nullptr;
    if (!c) return 0;
    bool used[CarrySlotCount] = {};
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int index = carrier->GetCargo(e, cargoSide);
        const TroopRecord* cargo = index ? Troop(cargoSide, index - 1) : nullptr;
        const WeaponRecord* w = cargo && !cargo->IsEmpty() ? Weapon(cargo->weaponId) : nullptr;
        if (!w) continue;
        const int members = cargo->CountMembers();
        int best = -1;
        for (int i = 0; i < CarrySlotCount; ++i) {
            if (used[i] || !(c->carryClass[i] & w->carriedBy) || c->carryMembers[i] < members) continue;
            if (best < 0 || c->carryClass[i] < c->carryClass[best] ||
                (c->carryClass[i] == c->carryClass[best] && c->carryMembers[i] < c->carryMembers[best]))
                best = i;
        }
        if (best >= 0) used[best] = true;
    }
    int largest = 0;
    for (int i = 0; i < CarrySlotCount; ++i)
        if (!used[i] && (c->carryClass[i] & carriedByClass)) largest = std::max<int>(largest, c->carryMembers[i]);
    return largest;
}

bool QMRMECDocument::LoadTroop(int carrierSide, int carrierSlot, int side, int slot) {
    TroopRecord* carrier = Troop(carrierSide, carrierSlot);
    TroopRecord* t = Troop(side, slot);
    const WeaponRecord* w = t ? Weapon(t->weaponId) : nullptr;
    if (!carrier || !w || carrier->IsEmpty() || t->IsEmpty()) return false;
    if (GetFreeCarryCapacity(carrierSide, carrierSlot, w->carriedBy) < t->CountMembers()) return false;
    if (!carrier->PutCargo(slot, side == kCivilians)) return false;
    t->flags |= TroopRecord::kCarried;
    t->carrierSide = static_cast<uint8_t>(carrierSide + 1);
    t->carrierRef = static_cast<uint16_t>(carrierSlot + 1);
    return true;
}

void QMRMECDocument::SetStatusTree(int side, int slot, int status, int depth) {
    TroopRecord* t = Troop(side, slot);
    if (!t || t->IsEmpty() || depth > kMaxCargoDepth) return;
    t->SetState(status);
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int index = t->GetCargo(e, cargoSide);
        if (index) SetStatusTree(cargoSide, index - 1, status, depth + 1);
    }
}

void QMRMECDocument::MoveCargoAlong(int side, int slot, int depth) {
    TroopRecord* t = Troop(side, slot);
    if (!t || t->IsEmpty() || depth > kMaxCargoDepth) return;
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int index = t->GetCargo(e, cargoSide);
        TroopRecord* cargo = index ? Troop(cargoSide, index - 1) : nullptr;
        if (!cargo || cargo->IsEmpty() || cargo == t) continue;
        cargo->column = t->column;
        cargo->row = t->row;
        MoveCargoAlong(cargoSide, index - 1, depth + 1);
    }
}

// ---- Reinforcement turns -------------------------------------------------------------------------

namespace {
template <typename F>
void ForSides(int side, F f) {
    if (side < 0)
        for (int s = 0; s < QMRMECDocument::kSides; ++s) f(s);
    else if (side < QMRMECDocument::kSides)
        f(side);
}
}  // namespace

int QMRMECDocument::GetLastReinforcementTurn(int side) const {
    int last = 0;
    ForSides(side, [&](int s) {
        for (int k = 0; k < troopCounts[s]; ++k) last = std::max(last, troopTables[s][k].GetState());
    });
    return last;
}

int QMRMECDocument::GetFirstReinforcementTurn(int side) const {
    int first = 0;
    ForSides(side, [&](int s) {
        for (int k = 0; k < troopCounts[s]; ++k) {
            const int state = troopTables[s][k].GetState();
            if (state > 1 && (first == 0 || state < first)) first = state;
        }
    });
    return first;
}

int QMRMECDocument::GetNextReinforcementTurn(int side, int turn) const {
    int next = 0;
    ForSides(side, [&](int s) {
        for (int k = 0; k < troopCounts[s]; ++k) {
            const int state = troopTables[s][k].GetState();
            if (state > turn && state < 1000 && (next == 0 || state < next)) next = state;
        }
    });
    return next ? next : turn;
}

int QMRMECDocument::GetPrevReinforcementTurn(int side, int turn) const {
    int prev = 0;
    ForSides(side, [&](int s) {
        for (int k = 0; k < troopCounts[s]; ++k) {
            const int state = troopTables[s][k].GetState();
            if (state > 0 && state < turn && state > prev) prev = state;
        }
    });
    return prev ? prev : turn;
}

bool QMRMECDocument::HasReinforcementTurn(int side, int turn) const {
    bool found = false;
    ForSides(side, [&](int s) {
        for (int k = 0; k < troopCounts[s]; ++k) found = found || troopTables[s][k].GetState() == turn;
    });
    return found;
}

bool QMRMECDocument::HasReinforcementAt(int turn, int col, int row, int slot) const {
    for (int s = 0; s < kSides; ++s)
        for (int k = 0; k < troopCounts[s]; ++k) {
            const TroopRecord& t = troopTables[s][k];
            if (t.GetState() == turn && !(t.flags & TroopRecord::kNotOnOwnHex) && t.column == col && t.row == row &&
                (!StackingOn() || AltitudeSlot(t.weaponId) == slot))
                return true;
        }
    return false;
}

int QMRMECDocument::CountReinforcementOverlaps(int turn, int otherTurn, int side) const {
    if (side < 0 || side >= kSides) return 0;
    int count = 0;
    for (int k = 0; k < troopCounts[side]; ++k) {
        const TroopRecord& t = troopTables[side][k];
        if (t.GetState() != turn || (t.flags & TroopRecord::kNotOnOwnHex)) continue;
        if (StackingOn() ? HasReinforcementAt(otherTurn, t.column, t.row, AltitudeSlot(t.weaponId))
                         : [&] {
                               for (int a = 0; a < 6; ++a)
                                   if (HasReinforcementAt(otherTurn, t.column, t.row, a)) return true;
                               return false;
                           }())
            ++count;
    }
    return count;
}

void QMRMECDocument::ChangeReinforcementTurn(int from, int to, int side) {
    ForSides(side, [&](int s) {
        for (int k = 0; k < troopCounts[s]; ++k)
            if (!troopTables[s][k].IsEmpty() && troopTables[s][k].GetState() == from) troopTables[s][k].SetState(to);
    });
    if (tool.placementMode == kPlaceReinforcement) RebuildReinforcementPlane();
    MarkChangedWithoutUndo();
}

void QMRMECDocument::DeleteReinforcementsOfTurn(int turn, int side) {
    ForSides(side, [&](int s) {
        for (int k = 0; k < troopCounts[s]; ++k)
            if (!troopTables[s][k].IsEmpty() && troopTables[s][k].GetState() == turn) DeleteTroopTree(s, k);
    });
    if (tool.placementMode == kPlaceReinforcement) RebuildReinforcementPlane();
    MarkChangedWithoutUndo();
}

void QMRMECDocument::SetReinforcementTurn(int turn, ReinforcementTurnSetter setter) {
    tool.reinforcementTurn = turn;
    RebuildReinforcementPlane();
    if (onReinforcementTurnSet) onReinforcementTurnSet(setter);
}

void QMRMECDocument::SetPlacementMode(int mode) {
    const int old = tool.placementMode;
    tool.placementMode = mode;
    if (mode == kPlaceBorderLine && (tool.drawKind == 3 || tool.drawKind == 4)) tool.drawKind = 0;
    if (mode == kPlaceMine && old != kPlaceMine) tool.drawKind = 0;
    if (mode == kPlaceArea && tool.drawKind != 0 && tool.drawKind != 4) tool.drawKind = 0;
    borderLineMode = mode == kPlaceBorderLine;
    placementAreaMode = mode == kPlaceArea;
    tool.troopPicked = 0;
    if (mode == kPlaceReinforcement) RebuildReinforcementPlane();
}

void QMRMECDocument::RebuildReinforcementPlane() {
    std::fill(planeR.begin(), planeR.end(), ReinforcementCellRecord{});
    for (int s = 0; s < kSides; ++s)
        for (int k = 0; k < troopCounts[s]; ++k) {
            const TroopRecord& t = troopTables[s][k];
            if (t.IsEmpty() || t.GetState() != tool.reinforcementTurn || !IsInside(t.column, t.row)) continue;
            const int i = CellIndex(t.column, t.row);
            if (t.HasFlag(TroopRecord::kStored)) {
                planeR[i].storedTroops = 1;
            } else if (!t.HasFlag(TroopRecord::kCarried)) {
                const int a = AltitudeSlot(t.weaponId);
                planeR[i].slotSide[a] = static_cast<uint16_t>(s + 1);
                planeR[i].slotTroop[a] = static_cast<uint16_t>(k);
            }
        }
    if (onTroopsChanged) onTroopsChanged();
}

// ---- Labels and marks ------------------------------------------------------------------------------

int QMRMECDocument::LabelCount() const {
    for (int i = kLabelSlots - 1; i >= 0; --i)
        if (labels[i].text[0]) return i + 1;
    return 0;
}

int QMRMECDocument::FindLabel(int col, int row) const {
    for (int i = 0; i < kLabelSlots; ++i)
        if (labels[i].text[0] && labels[i].column == col && labels[i].row == row) return i;
    return -1;
}

int QMRMECDocument::GetCellLabel(int col, int row) const {
    return IsInside(col, row) ? planeB[CellIndex(col, row)].label : 0;
}

void QMRMECDocument::SetLabel(int col, int row, const char* text, bool victoryFlag) {
    if (!IsInside(col, row) || !text || !text[0]) return;
    int slot = FindLabel(col, row);
    if (slot < 0)
        for (int i = 0; i < kLabelSlots && slot < 0; ++i)
            if (!labels[i].text[0]) slot = i;
    if (slot < 0) return;  // the table is full
    MapLabelRecord& label = labels[slot];
    std::memset(&label, 0, sizeof label);
    CopySjisField(label.text, sizeof label.text, text);
    label.column = static_cast<uint8_t>(col);
    label.row = static_cast<uint8_t>(row);
    label.objective = victoryFlag ? 1 : 0;
    planeB[CellIndex(col, row)].label = static_cast<uint16_t>(slot + 1);
    MarkRedraw(col, row);
    MarkChangedWithoutUndo();
}

void QMRMECDocument::DeleteLabel(int col, int row) {
    const int slot = FindLabel(col, row);
    if (slot < 0) return;
    planeB[CellIndex(col, row)].label = 0;
    labels.erase(labels.begin() + slot);
    labels.push_back(MapLabelRecord{});
    for (int i = slot; i < kLabelSlots; ++i)
        if (labels[i].text[0] && IsInside(labels[i].column, labels[i].row))
            planeB[CellIndex(labels[i].column, labels[i].row)].label = static_cast<uint16_t>(i + 1);
    MarkRedraw(col, row);
    MarkChangedWithoutUndo();
}

void QMRMECDocument::UpdateTransportTargetMarks() {
    for (int i = 0; i < kCells; ++i) cellMarks[i] &= static_cast<uint16_t>(~0x1FF0);
    for (int s = 0; s < kSides; ++s)
        for (int k = 0; k < troopCounts[s]; ++k) {
            const TroopRecord& t = troopTables[s][k];
            if (t.IsEmpty() || !(t.condition & TroopRecord::kConditionTransport) || !IsInside(t.goalColumn, t.goalRow))
                continue;
            cellMarks[CellIndex(t.goalColumn, t.goalRow)] |= static_cast<uint16_t>(16 << s);
            MarkRedraw(t.goalColumn, t.goalRow);
        }
}
