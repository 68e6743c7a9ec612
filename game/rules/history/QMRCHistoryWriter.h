// Fills records of the action history from the game, through the log's source, and appends
// them to the log; with no source it records nothing.
#pragma once
#include "gamedata/QMRCHistoryLog.h"

// One side of an exchange of fire, as the attack sequence leaves it.
struct HistoryCombatant {
    int code = 0;        // side 0-8, or 100 + country for a missile
    int index = 0;
    int column = 0;
    int row = 0;
    int machinesBefore = 0;
    int machinesAfter = 0;
    int strengthBefore = 0;  // kept only for a troop of one machine
    int strengthAfter = 0;
    bool singleMachine = false;
};

class QMRCHistoryWriter {
public:
    explicit QMRCHistoryWriter(QMRCHistoryLog& log) : log_(log), source_(log.Source()) {}

    void AddProductionDone(int country, int index);
    void AddBuildingRepair(int country, int index, int after, int before, int maximum, int ownerPlusOne, int landType);
    void AddTransform(int country, int index, int oldWeapon);
    void AddOccupation(int country, int index, int after, int before, int ownerPlusOne, int landType);
    void AddSupply(int country, int index, bool supplied);
    void AddReplenish(int country, int index, int machinesBefore);
    void AddArmExchange(int country, int index, int packAfter, int packBefore);
    void AddMerge(int country, int index, int machinesLeft);  // -1: the merge failed
    void AddSplit(int country, int index, int machinesLeft);
    void AddPillboxBuilt(int country, int index);
    void AddBridgeBuilt(int country, int index);
    void AddSelfDestruct(const HistoryCombatant& missile, const HistoryCombatant& target);
    // A missile's strike on a hex without a troop (open ground or a building): the entry of
    // a strike, with the hex as its target.
    void AddSelfDestructOnHex(const HistoryCombatant& missile, int targetColumn, int targetRow);
    void AddBuildingDestroyed(int country, int index, int after, int before, int ownerPlusOne, int landType);
    void AddJammingStart(int country, int index);
    void AddBattle(const HistoryCombatant& attacker, const HistoryCombatant& target, bool oneWay,
                   bool friendlyFire, bool attackerSeesTarget);
    void AddSeaMineSweep(int country, int index, int column, int row, bool confirmed);
    void AddDisband(int country, int index);
    void AddSeaMineHit(int country, int index, int column, int row, int machinesBefore, int machinesAfter,
                       int strengthBefore, int strengthAfter);
    // country 8: a missile base launches, index is the building's number.
    void AddMissileLaunch(int country, int index, int targetColumn, int targetRow, int slot);
    void AddLandMineHit(int country, int index, int column, int row, int machinesBefore, int machinesAfter,
                        int strengthBefore, int strengthAfter);
    void AddCrash(int country, int index);
    void AddFuelOut(int country, int index);
    void AddReinforcement(int country, int index);
    void AddTroopRepair(int country, int index, int strengthBefore);
    void AddRoadBuilt(int country, int index, int column, int row);
    void AddBuildingReinforce(int country, int index, int after, int before, int maximum, int ownerPlusOne,
                              int landType);
    void AddGroundAttack(const HistoryCombatant& attacker, int targetColumn, int targetRow, bool friendlyFire);
    void AddMineRemoval(int country, int index, int column, int row, bool confirmed);
    void AddTransportDone(int carrierCountry, int carrierIndex, int cargoCountry, int cargoIndex, int count,
                          int column, int row);

private:
    // A zeroed record of the kind with participant 0 filled; false without a troop.
    bool Begin(HistoryRecord& r, HistoryKind kind, int code, int index);
    void FillParticipant(HistoryRecord& r, int slot, int code, int index, bool atHex, int column, int row);
    void AddSimple(HistoryKind kind, int country, int index);
    void AddBuildingWork(HistoryKind kind, int country, int index, int after, int before, int maximum,
                         int ownerPlusOne, int landType);
    void AddMineEvent(HistoryKind kind, int country, int index, int column, int row, int machinesBefore,
                      int machinesAfter, int strengthBefore, int strengthAfter);
    void SetTarget(HistoryRecord& r, int column, int row);

    QMRCHistoryLog& log_;
    const QMRCHistorySource* source_;
};
