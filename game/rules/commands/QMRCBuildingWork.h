// The commands that work on buildings and on what troops build: occupation, destruction
// (also by a missile strike), repair, reinforcement, pillboxes and temporary bridges. Each
// acts for the command state's acting unit, changes the building, pillbox or bridge record
// and the map cell, the owners' statistics and diplomacy, and writes a history entry.
#pragma once
#include "game/rules/commands/QMRCTroopRemoval.h"

class QMRCBuildingWork {
public:
    QMRCBuildingWork(QMRCCombatValues& values, QMRCCommandState& state)
        : values_(values), state_(state), removal_(values, state) {}

    void DoOccupy();
    void DoDestroy(int column, int row, bool missile);
    void DoRepairBuilding(int column, int row);
    void DoReinforceBuilding(int column, int row);
    void DoBuildPillbox();
    void DoBuildBridge(int column, int row, int farColumn, int farRow);
    void RemoveDestroyedPillbox(int column, int row);

    // Building damage of the acting unit: destruction value per member x live members.
    int CalcDamage(bool missile) const;
    // The image of a temporary bridge entered across side i and left across side k.
    static int BridgeImage(int i, int k);

private:
    int ActingCode(bool missile) const;
    TroopRecord* Acting(bool missile) const;
    bool NoticeFor(int country) const;
    // The sound of something blown up, when sound effects are on.
    void PlayDestroyedSound() const;
    void Diplomacy(int formerOwner, int column, int row);
    // The hex's map label is a victory objective (the hex keeps the label's number, slot + 1).
    bool IsObjectiveLabelAt(int column, int row) const;
    void TakeBuilding(BuildingRecord& building, int column, int row);
    void TurnCapitalIntoCity(BuildingRecord& building, MapCellRecord& cell);
    void DestroyPendingStrangers(int column, int row);
    void KillGroundTroop(int column, int row);
    void UseAmmunition(bool missile);
    void Improve(int column, int row, bool reinforce);
    int LandKind(int landType) const;

    QMRCCombatValues& values_;
    QMRCCommandState& state_;
    QMRCTroopRemoval removal_;
    int damageSlot_ = -1;
};
