// The adders of the action history: each builds one record from the troops concerned.
#include "game/rules/history/QMRCHistoryWriter.h"

#include <cstdio>

#include "gamedata/TroopRecord.h"

namespace {
const int kMissileBase = 100;
const int kBuildingLauncher = 8;

int16_t Word(int high, int low) { return static_cast<int16_t>(((high & 0xFF) << 8) | (low & 0xFF)); }
}  // namespace

void QMRCHistoryWriter::FillParticipant(HistoryRecord& r, int slot, int code, int index, bool atHex,
                                     int column, int row) {
    const TroopRecord* t = source_->GetTroop(code, index);
    if (!t) return;
    r.turn = static_cast<uint16_t>(source_->GetTurn());
    r.column = t->column;
    r.row = t->row;
    const int side = code >= kMissileBase ? code - kMissileBase : code;
    if (side >= 0 && side < 8) r.sideMask |= static_cast<uint8_t>(1 << side);
    // The troop's 34-byte name field: its name and the two bytes stored after it.
    const char* name = reinterpret_cast<const char*>(t) + 1;
    uint8_t seen = 0;
    for (int c = 0; c < 8; ++c) {
        if (!source_->TakesPart(c)) continue;
        bool sees = atHex ? source_->IsTroopSeenAt(c, code, index, column, row)
                          : source_->IsTroopVisibleTo(c, code, index);
        if (sees) seen |= static_cast<uint8_t>(1 << c);
    }
    if (slot == 0) {
        r.side0 = static_cast<uint8_t>(side);
        std::memcpy(r.name0, name, sizeof r.name0);
        r.weapon0 = t->weaponId;
        r.seenBy0 = seen;
    } else {
        r.side1 = static_cast<uint8_t>(side);
        std::memcpy(r.name1, name, sizeof r.name1);
        r.weapon1 = t->weaponId;
        r.seenBy1 = seen;
    }
}

bool QMRCHistoryWriter::Begin(HistoryRecord& r, HistoryKind kind, int code, int index) {
    r = HistoryRecord{};
    if (!source_ || !source_->GetTroop(code, index)) return false;
    FillParticipant(r, 0, code, index, false, 0, 0);
    r.kind = kind;
    return true;
}

void QMRCHistoryWriter::AddSimple(HistoryKind kind, int country, int index) {
    HistoryRecord r;
    if (Begin(r, kind, country, index)) log_.Append(r);
}

void QMRCHistoryWriter::AddProductionDone(int c, int i) { AddSimple(kHistoryProduced, c, i); }
void QMRCHistoryWriter::AddPillboxBuilt(int c, int i) { AddSimple(kHistoryPillbox, c, i); }
void QMRCHistoryWriter::AddBridgeBuilt(int c, int i) { AddSimple(kHistoryBridge, c, i); }
void QMRCHistoryWriter::AddJammingStart(int c, int i) { AddSimple(kHistoryJamming, c, i); }
void QMRCHistoryWriter::AddDisband(int c, int i) { AddSimple(kHistoryDisband, c, i); }
void QMRCHistoryWriter::AddCrash(int c, int i) { AddSimple(kHistoryCrash, c, i); }
void QMRCHistoryWriter::AddFuelOut(int c, int i) { AddSimple(kHistoryFuelOut, c, i); }
void QMRCHistoryWriter::AddReinforcement(int c, int i) { AddSimple(kHistoryReinforcementsArrived, c, i); }

void QMRCHistoryWriter::AddBuildingWork(HistoryKind kind, int c, int i, int after, int before, int maximum,
                                     int ownerPlusOne, int landType) {
    HistoryRecord r;
    if (!Begin(r, kind, c, i)) return;
    r.value = (before << 16) | (after & 0xFFFF);
    r.side1 = static_cast<uint8_t>(maximum);
    r.weapon1 = static_cast<uint16_t>(Word(ownerPlusOne, landType));
    if (ownerPlusOne >= 1 && ownerPlusOne <= 8) r.sideMask |= static_cast<uint8_t>(1 << (ownerPlusOne - 1));
    log_.Append(r);
}

void QMRCHistoryWriter::AddBuildingRepair(int c, int i, int after, int before, int maximum, int owner, int land) {
    AddBuildingWork(kHistoryBuildingRepair, c, i, after, before, maximum, owner, land);
}
void QMRCHistoryWriter::AddBuildingDestroyed(int c, int i, int after, int before, int owner, int land) {
    AddBuildingWork(kHistoryDestruction, c, i, after, before, 0, owner, land);
}
void QMRCHistoryWriter::AddBuildingReinforce(int c, int i, int after, int before, int maximum, int owner, int land) {
    AddBuildingWork(kHistoryBuildingReinforce, c, i, after, before, maximum, owner, land);
}

void QMRCHistoryWriter::AddOccupation(int c, int i, int after, int before, int owner, int land) {
    HistoryRecord r;
    if (!Begin(r, kHistoryOccupation, c, i)) return;
    r.value = (before << 16) | (after & 0xFFFF);
    r.weapon1 = static_cast<uint16_t>(Word(owner, land));
    log_.Append(r);
}

void QMRCHistoryWriter::AddTransform(int c, int i, int oldWeapon) {
    HistoryRecord r;
    if (!Begin(r, kHistoryTransform, c, i)) return;
    FillParticipant(r, 1, c, i, false, 0, 0);
    r.weapon1 = static_cast<uint16_t>(oldWeapon);
    log_.Append(r);
}

void QMRCHistoryWriter::AddSupply(int c, int i, bool supplied) {
    HistoryRecord r;
    if (!Begin(r, kHistorySupply, c, i)) return;
    r.value = supplied ? 1 : 0;
    log_.Append(r);
}

void QMRCHistoryWriter::AddReplenish(int c, int i, int machinesBefore) {
    HistoryRecord r;
    if (!Begin(r, kHistoryReplenish, c, i)) return;
    const TroopRecord* t = source_->GetTroop(c, i);
    int now = t->CountMembers();
    r.value = (machinesBefore << 16) | now;
    r.weapon1 = now >= source_->GetWeaponMembers(t->weaponId) ? 1 : 0;
    log_.Append(r);
}

void QMRCHistoryWriter::AddArmExchange(int c, int i, int packAfter, int packBefore) {
    HistoryRecord r;
    if (!Begin(r, kHistoryArmExchange, c, i)) return;
    r.value = (packBefore << 16) | (packAfter & 0xFFFF);
    log_.Append(r);
}

void QMRCHistoryWriter::AddMerge(int c, int i, int left) {
    HistoryRecord r;
    if (!Begin(r, kHistoryMerge, c, i)) return;
    r.value = left < 0 ? -1 : (left << 16) | source_->GetTroop(c, i)->CountMembers();
    log_.Append(r);
}

void QMRCHistoryWriter::AddSplit(int c, int i, int left) {
    HistoryRecord r;
    if (!Begin(r, kHistorySplit, c, i)) return;
    r.value = left < 0 ? -1 : (left << 16) | source_->GetTroop(c, i)->CountMembers();
    log_.Append(r);
}

void QMRCHistoryWriter::AddSeaMineSweep(int c, int i, int column, int row, bool confirmed) {
    HistoryRecord r;
    if (!Begin(r, kHistorySeaMineSweep, c, i)) return;
    r.column = static_cast<uint8_t>(column);
    r.row = static_cast<uint8_t>(row);
    r.side1 = confirmed ? 1 : 0;
    log_.Append(r);
}

void QMRCHistoryWriter::AddMineRemoval(int c, int i, int column, int row, bool confirmed) {
    HistoryRecord r;
    if (!Begin(r, kHistoryMineRemoval, c, i)) return;
    r.column = static_cast<uint8_t>(column);
    r.row = static_cast<uint8_t>(row);
    r.side1 = confirmed ? 1 : 0;
    log_.Append(r);
}

void QMRCHistoryWriter::AddMineEvent(HistoryKind kind, int c, int i, int column, int row, int machinesBefore,
                                  int machinesAfter, int strengthBefore, int strengthAfter) {
    HistoryRecord r;
    if (!Begin(r, kind, c, i)) return;
    r.column = static_cast<uint8_t>(column);
    r.row = static_cast<uint8_t>(row);
    r.value = (machinesAfter << 16) | (machinesBefore & 0xFFFF);
    if (source_->GetWeaponMembers(source_->GetTroop(c, i)->weaponId) == 1)
        r.value2 = (strengthBefore & 0xFF) << 8 | (strengthAfter & 0xFF);
    log_.Append(r);
}

void QMRCHistoryWriter::AddSeaMineHit(int c, int i, int col, int row, int mb, int ma, int sb, int sa) {
    AddMineEvent(kHistorySeaMineHit, c, i, col, row, mb, ma, sb, sa);
}
void QMRCHistoryWriter::AddLandMineHit(int c, int i, int col, int row, int mb, int ma, int sb, int sa) {
    AddMineEvent(kHistoryLandMineHit, c, i, col, row, mb, ma, sb, sa);
}

void QMRCHistoryWriter::SetTarget(HistoryRecord& r, int column, int row) {
    int land = 0, owner = 0, missiles = 0;
    if (source_->GetHexBuilding(column, row, land, owner, missiles)) {
        r.side1 = kBuildingLauncher;
        r.weapon1 = static_cast<uint16_t>(Word(owner, land));
    } else {
        r.side1 = 0;
        r.weapon1 = static_cast<uint16_t>(source_->GetEffectiveLandType(column, row));
    }
    std::snprintf(r.name1, sizeof r.name1, "%3d,%3d", column, row);
}

void QMRCHistoryWriter::AddMissileLaunch(int c, int i, int targetColumn, int targetRow, int slot) {
    HistoryRecord r = {};
    if (!source_) return;
    if (c == kBuildingLauncher) {
        int column = 0, row = 0, land = 0, owner = 0, missiles = 0;
        if (!source_->GetBuilding(i, column, row, land, owner, missiles)) return;
        r.turn = static_cast<uint16_t>(source_->GetTurn());
        r.column = static_cast<uint8_t>(column);
        r.row = static_cast<uint8_t>(row);
        if (owner) {
            r.side0 = kBuildingLauncher;
            if (owner <= 8) r.sideMask |= static_cast<uint8_t>(1 << (owner - 1));
        }
        r.weapon0 = static_cast<uint16_t>(Word(owner, land));
        r.value = missiles;
    } else {
        if (!Begin(r, kHistoryMissileLaunch, c, i)) return;
        const TroopRecord* t = source_->GetTroop(c, i);
        r.value = slot >= 0 && slot < 5 ? t->ammo[slot] : 0;
    }
    r.kind = kHistoryMissileLaunch;
    SetTarget(r, targetColumn, targetRow);
    log_.Append(r);
}

void QMRCHistoryWriter::AddTroopRepair(int c, int i, int strengthBefore) {
    HistoryRecord r;
    if (!Begin(r, kHistoryTroopRepair, c, i)) return;
    const TroopRecord* t = source_->GetTroop(c, i);
    int now = t->SumMemberStrength();
    r.value = (strengthBefore << 16) | now;
    r.weapon1 = now >= source_->GetWeaponMemberStrength(t->weaponId) * t->CountMembers() ? 1 : 0;
    log_.Append(r);
}

void QMRCHistoryWriter::AddRoadBuilt(int c, int i, int column, int row) {
    HistoryRecord r;
    if (!Begin(r, kHistoryRoad, c, i)) return;
    r.value = (row << 16) | column;
    log_.Append(r);
}

void QMRCHistoryWriter::AddTransportDone(int cc, int ci, int gc, int gi, int count, int column, int row) {
    HistoryRecord r;
    if (!Begin(r, kHistoryTransportDone, cc, ci)) return;
    FillParticipant(r, 1, gc, gi, false, 0, 0);
    r.column = static_cast<uint8_t>(column);
    r.row = static_cast<uint8_t>(row);
    r.value = count;
    log_.Append(r);
}

namespace {
int ExchangeWord(const HistoryCombatant& c) {
    return c.singleMachine ? ((c.strengthBefore & 0xFF) << 8) | (c.strengthAfter & 0xFF) : 0;
}
int ExchangeValue(const HistoryCombatant& a, const HistoryCombatant& t) {
    return static_cast<int>((static_cast<uint32_t>(t.machinesBefore & 0xFF) << 24) |
                            ((t.machinesAfter & 0xFF) << 16) | ((a.machinesBefore & 0xFF) << 8) |
                            (a.machinesAfter & 0xFF));
}
}  // namespace

void QMRCHistoryWriter::AddBattle(const HistoryCombatant& a, const HistoryCombatant& t, bool oneWay,
                               bool friendlyFire, bool attackerSeesTarget) {
    HistoryRecord r = {};
    if (!source_ || !source_->GetTroop(a.code, a.index) || !source_->GetTroop(t.code, t.index)) return;
    FillParticipant(r, 0, a.code, a.index, true, a.column, a.row);
    const int attacker = a.code >= kMissileBase ? a.code - kMissileBase : a.code;
    if (oneWay && attacker < 8 && !source_->IsTroopVisibleTo(attacker, t.code, t.index))
        r.sideMask &= static_cast<uint8_t>(~(1 << attacker));
    FillParticipant(r, 1, t.code, t.index, true, t.column, t.row);
    if (attackerSeesTarget && attacker < 8) r.seenBy1 |= static_cast<uint8_t>(1 << attacker);
    r.kind = friendlyFire ? kHistoryFriendlyFire : kHistoryBattle;
    r.flags = oneWay ? 1 : 0;
    r.value = ExchangeValue(a, t);
    r.value2 = (ExchangeWord(t) << 16) | ExchangeWord(a);
    r.column = static_cast<uint8_t>(t.column);
    r.row = static_cast<uint8_t>(t.row);
    log_.Append(r);
}

void QMRCHistoryWriter::AddSelfDestruct(const HistoryCombatant& a, const HistoryCombatant& t) {
    HistoryRecord r = {};
    if (!source_ || !source_->GetTroop(a.code, a.index) || !source_->GetTroop(t.code, t.index)) return;
    FillParticipant(r, 0, a.code, a.index, true, a.column, a.row);
    FillParticipant(r, 1, t.code, t.index, true, t.column, t.row);
    r.kind = kHistorySelfDestruct;
    HistoryCombatant spent = a;
    spent.machinesAfter = 0;
    r.value = ExchangeValue(spent, t);
    r.value2 = (ExchangeWord(t) << 16) | ExchangeWord(a);
    log_.Append(r);
}

void QMRCHistoryWriter::AddSelfDestructOnHex(const HistoryCombatant& a, int targetColumn, int targetRow) {
    HistoryRecord r = {};
    if (!source_ || !source_->GetTroop(a.code, a.index)) return;
    FillParticipant(r, 0, a.code, a.index, true, a.column, a.row);
    r.kind = kHistorySelfDestruct;
    r.flags = kHistoryHexTarget;
    HistoryCombatant spent = a;
    spent.machinesAfter = 0;
    r.value = ((spent.machinesBefore & 0xFF) << 8) | (spent.machinesAfter & 0xFF);
    r.value2 = ExchangeWord(spent);
    SetTarget(r, targetColumn, targetRow);
    log_.Append(r);
}

void QMRCHistoryWriter::AddGroundAttack(const HistoryCombatant& a, int targetColumn, int targetRow,
                                     bool friendlyFire) {
    HistoryRecord r;
    if (!Begin(r, friendlyFire ? kHistoryGroundFriendlyFire : kHistoryGroundAttack, a.code, a.index)) return;
    r.value = ((a.machinesBefore & 0xFF) << 8) | (a.machinesAfter & 0xFF);
    SetTarget(r, targetColumn, targetRow);
    log_.Append(r);
}
