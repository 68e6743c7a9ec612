// Operations that rewrite the troop tables or the planes as a whole: renumbering, the side
// exchange, the map resize, the carry and storage check, and the refill after loading.
#include <algorithm>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "editor/document/QMRMECDocument.h"
#include "gamedata/QMRCGameState.h"

void QMRMECDocument::RenumberTroops() {
    for (int side = 0; side < kSides; ++side) {
        std::vector<TroopRecord>& table = troopTables[side];
        std::vector<int> newSlot(kTroopSlots, -1);
        std::vector<TroopRecord> packed;
        std::vector<int> origin;  // old slot of each packed troop
        for (int slot = 0; slot < kTroopSlots; ++slot)
            if (!table[slot].IsEmpty()) {
                packed.push_back(table[slot]);
                origin.push_back(slot);
            }
        auto key = [&](const TroopRecord& t) {
            const WeaponRecord* w = Weapon(t.weaponId);
            return std::make_tuple(t.GetState(), w ? w->unitClass : 0, static_cast<int>(t.weaponId));
        };
        // Selection sort: equal keys keep their order.
        for (size_t i = 0; i < packed.size(); ++i) {
            size_t best = i;
            for (size_t j = i + 1; j < packed.size(); ++j)
                if (key(packed[j]) < key(packed[best])) best = j;
            std::swap(packed[i], packed[best]);
            std::swap(origin[i], origin[best]);
        }
        for (size_t i = 0; i < packed.size(); ++i) newSlot[origin[i]] = static_cast<int>(i);
        std::fill(table.begin(), table.end(), TroopRecord{});
        std::copy(packed.begin(), packed.end(), table.begin());
        troopCounts[side] = static_cast<int>(packed.size());
        auto remap = [&](int oldSlot) { return oldSlot >= 0 && oldSlot < kTroopSlots ? newSlot[oldSlot] : -1; };
        for (int i = 0; i < Width() * Height(); ++i)
            for (int a = 0; a < 6; ++a)
                if (planeB[i].slotSide[a] == side + 1) {
                    const int n = remap(planeB[i].slotTroop[a]);
                    if (n >= 0) planeB[i].slotTroop[a] = static_cast<uint16_t>(n);
                }
        for (int slot = 0; slot < troopCounts[side]; ++slot) {
            TroopRecord& t = table[slot];
            t.serial = static_cast<uint16_t>(slot + 1);
            if (t.carrierRef && t.carrierSide == side + 1) {
                const int n = remap(t.carrierRef - 1);
                if (n >= 0) t.carrierRef = static_cast<uint16_t>(n + 1);
            }
            for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
                int cargoSide = side;
                const int index = t.GetCargo(e, cargoSide);
                if (!index || cargoSide != side) continue;
                const int n = remap(index - 1);
                if (n >= 0) t.cargo[e] = static_cast<uint16_t>((t.cargo[e] & TroopRecord::kNeutralCargo) | (n + 1));
            }
        }
    }
    if (tool.placementMode == kPlaceReinforcement) RebuildReinforcementPlane();
    MarkChangedWithoutUndo();
}

void QMRMECDocument::SwapSides(int a, int b) {
    if (a < 0 || b < 0 || a >= kCountries || b >= kCountries || a == b) return;
    std::swap(sides[a], sides[b]);
    for (ScenarioCountryRecord& s : sides) {
        const int bitA = (s.allianceMask >> a) & 1, bitB = (s.allianceMask >> b) & 1;
        s.allianceMask = static_cast<uint8_t>((s.allianceMask & ~((1 << a) | (1 << b))) | (bitA << b) | (bitB << a));
    }
    std::swap(troopTables[a], troopTables[b]);
    std::swap(troopCounts[a], troopCounts[b]);
    for (int side : {a, b})
        for (TroopRecord& t : troopTables[side])
            if (!t.IsEmpty() && t.HasFlag(TroopRecord::kCarried)) t.carrierSide = static_cast<uint8_t>(side + 1);
    std::swap(sideProductionTypes[a], sideProductionTypes[b]);
    auto swapValue = [&](auto& v) {
        if (v == a + 1)
            v = static_cast<std::remove_reference_t<decltype(v)>>(b + 1);
        else if (v == b + 1)
            v = static_cast<std::remove_reference_t<decltype(v)>>(a + 1);
    };
    for (int i = 0; i < Width() * Height(); ++i) {
        swapValue(planeA[i].owner);
        for (int s = 0; s < 6; ++s) {
            swapValue(planeB[i].slotSide[s]);
            swapValue(planeR[i].slotSide[s]);
        }
    }
    UpdateTransportTargetMarks();
    MarkChangedWithoutUndo();
}

void QMRMECDocument::ResizeMap(int w, int h, int anchor) {
    if (w < 1 || h < 1 || w > kMaxMapSide || h > kMaxMapSide || anchor < 0 || anchor > 8) return;
    const int oldW = Width(), oldH = Height();
    const std::vector<ScenarioCellRecord> old(planeA.begin(), planeA.begin() + oldW * oldH);
    mapHeader.width = static_cast<uint16_t>(w);
    mapHeader.height = static_cast<uint16_t>(h);
    const SpecialLandTypes& special = master_.GetSpecialLands();
    const LandRecord* sea = Land(special.sea);
    std::fill(planeA.begin(), planeA.end(), ScenarioCellRecord{});
    for (int i = 0; i < w * h; ++i) {
        planeA[i].land = static_cast<uint8_t>(special.sea);
        planeA[i].image = sea ? sea->image : 0;
    }
    ClearDerivedPlanes();
    auto offsets = [](int oldSize, int newSize, int a, int& source, int& destination) {
        source = destination = 0;
        const int part = a == 1 ? 2 : 1;  // centre: half the difference
        if (a == 0) return;
        if (newSize < oldSize)
            source = (oldSize - newSize) / part;
        else
            destination = (newSize - oldSize) / part;
    };
    int srcCol, dstCol, srcRow, dstRow;
    offsets(oldW, w, anchor % 3, srcCol, dstCol);
    offsets(oldH, h, anchor / 3, srcRow, dstRow);
    for (int r = 0; r < std::min(oldH, h); ++r)
        for (int c = 0; c < std::min(oldW, w); ++c)
            planeA[(c + dstCol) + (r + dstRow) * w] = old[(c + srcCol) + (r + srcRow) * oldW];
    const int dc = dstCol - srcCol, dr = dstRow - srcRow;
    std::vector<MapLabelRecord> kept;
    for (const MapLabelRecord& label : labels) {
        if (!label.text[0]) continue;
        const int c = label.column + dc, r = label.row + dr;
        if (!IsInside(c, r)) continue;
        MapLabelRecord moved = label;
        moved.column = static_cast<uint8_t>(c);
        moved.row = static_cast<uint8_t>(r);
        kept.push_back(moved);
    }
    std::fill(labels.begin(), labels.end(), MapLabelRecord{});
    std::copy(kept.begin(), kept.end(), labels.begin());
    for (int side = 0; side < kSides; ++side)
        for (int slot = 0; slot < troopCounts[side]; ++slot) {
            TroopRecord& t = troopTables[side][slot];
            if (t.IsEmpty() || t.HasFlag(TroopRecord::kCarried)) continue;
            const int c = t.column + dc, r = t.row + dr;
            if (!IsInside(c, r)) {
                DeleteTroopTree(side, slot);
                continue;
            }
            t.column = static_cast<uint8_t>(c);
            t.row = static_cast<uint8_t>(r);
            MoveCargoAlong(side, slot);
        }
    RebuildLabelIndex();
    RebuildTroopIndex();
    UpdateAllBorderLinks();
    UpdateTransportTargetMarks();
    CreateRedrawGrid();
    MarkChangedWithoutUndo();
}

void QMRMECDocument::CheckCargo(int side, int slot, std::vector<uint32_t>* report, int depth) {
    TroopRecord* carrier = Troop(side, slot);
    if (!carrier || carrier->IsEmpty() || depth > kMaxCargoDepth) return;
    // Carried carriers first.
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int index = carrier->GetCargo(e, cargoSide);
        const TroopRecord* cargo = index ? Troop(cargoSide, index - 1) : nullptr;
        if (cargo && !cargo->IsEmpty() && cargo != carrier && cargo->HasFlag(TroopRecord::kCarries))
            CheckCargo(cargoSide, index - 1, report, depth + 1);
    }
    std::vector<TroopRef> aboard;
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int index = carrier->GetCargo(e, cargoSide);
        carrier->ClearCargo(e);
        TroopRecord* cargo = index ? Troop(cargoSide, index - 1) : nullptr;
        if (!cargo || cargo->IsEmpty() || cargo == carrier) continue;
        cargo->flags &= static_cast<uint16_t>(~TroopRecord::kCarried);
        cargo->carrierSide = 0;
        cargo->carrierRef = 0;
        aboard.push_back({cargoSide, index - 1});
    }
    bool overloaded = false;
    int entry = 0;
    for (const TroopRef& r : aboard) {
        TroopRecord& cargo = troopTables[r.code][r.index];
        const WeaponRecord* w = Weapon(cargo.weaponId);
        const bool fits = w && CanCarryWeapon(*carrier, cargo.weaponId);
        if (!fits && !report) {
            DeleteTroopTree(r.code, r.index);
            importDroppedTroops = 1;
            continue;
        }
        const int capacity = w ? GetFreeCarryCapacity(side, slot, w->carriedBy) : 0;
        if (r.code == kCivilians)
            carrier->SetNeutralCargo(entry++, r.index);
        else
            carrier->SetCargo(entry++, r.index);
        cargo.flags |= TroopRecord::kCarried;
        cargo.carrierSide = static_cast<uint8_t>(side + 1);
        cargo.carrierRef = static_cast<uint16_t>(slot + 1);
        if (!fits) {
            overloaded = true;
        } else if (cargo.CountMembers() > capacity) {
            if (report) {
                overloaded = true;
            } else if (capacity < TroopRecord::kMaxMembers) {
                // Cut the members beyond the room left (live members counted in order); the
                // troop stays, so the notice of deleted troops is not raised.
                int live = 0;
                for (uint8_t& m : cargo.members)
                    if (m && ++live > capacity) m = 0;
            }
        }
    }
    if (report) {
        carrier->flags |= TroopRecord::kCarries;  // the report leaves the flags as they were
        bool any = false;
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) any = any || carrier->cargo[e];
        if (!any) carrier->flags &= static_cast<uint16_t>(~TroopRecord::kCarries);
        if (overloaded) report->push_back(static_cast<uint32_t>(side | (slot << 16)));
    } else {
        bool any = false;
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) any = any || carrier->cargo[e];
        if (any)
            carrier->flags |= TroopRecord::kCarries;
        else
            carrier->flags &= static_cast<uint16_t>(~TroopRecord::kCarries);
    }
}

void QMRMECDocument::RepairCarryAndStorage(std::vector<uint32_t>* report) {
    for (int side = 0; side < kCountries; ++side) {
        for (int slot = 0; slot < kTroopSlots; ++slot) {
            TroopRecord& t = troopTables[side][slot];
            if (t.IsEmpty() || !t.HasFlag(TroopRecord::kCarried)) continue;
            const bool broken = t.carrierSide != side + 1 || !TroopExists(side, t.carrierRef - 1);
            if (broken && !report) {
                DeleteTroopTree(side, slot);
                importDroppedTroops = 1;
            }
        }
        for (int slot = 0; slot < kTroopSlots; ++slot) {
            const TroopRecord& t = troopTables[side][slot];
            if (!t.IsEmpty() && t.HasFlag(TroopRecord::kCarries) && !t.HasFlag(TroopRecord::kCarried))
                CheckCargo(side, slot, report);
        }
    }
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < Width(); ++col) {
            if (!planeB[CellIndex(col, row)].storedTroops) continue;
            std::vector<TroopRef> stored;
            for (int side = 0; side < kSides; ++side)
                for (int slot = 0; slot < troopCounts[side]; ++slot) {
                    const TroopRecord& t = troopTables[side][slot];
                    if (!t.IsEmpty() && t.HasFlag(TroopRecord::kStored) && t.column == col && t.row == row &&
                        t.GetState() == TroopRecord::kOnMap)
                        stored.push_back({side, slot});
                }
            const LandRecord* land = Land(planeA[CellIndex(col, row)].land);
            const size_t capacity = land ? land->storage : 0;
            if (stored.size() <= capacity) continue;
            if (report) {
                report->push_back(static_cast<uint32_t>(250 | (col << 16) | (row << 24)));
            } else {
                for (size_t i = capacity; i < stored.size(); ++i) DeleteTroopTree(stored[i].code, stored[i].index);
                importDroppedTroops = 1;
            }
        }
}

void QMRMECDocument::RefillTroopSupplies() {
    for (int side = 0; side < kCountries; ++side)
        for (int slot = 0; slot < troopCounts[side]; ++slot) {
            TroopRecord& t = troopTables[side][slot];
            TroopWeapon w;
            if (t.IsEmpty() || !master_.GetTroopWeapon(t.weaponId, w)) continue;
            const int members = std::max(0, std::min(w.membersPerTroop, TroopRecord::kMaxMembers));
            for (int i = 0; i < TroopRecord::kMaxMembers; ++i)
                t.members[i] = i < members && t.members[i] ? static_cast<uint8_t>(w.strengthPerMember) : 0;
            SetWeaponMode(t, t.weaponMode < kWeaponModes ? t.weaponMode : 0);
            t.memberComplement = static_cast<uint8_t>(t.CountMembers());
        }
}
