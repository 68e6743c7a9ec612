// Reinforcements that a scenario schedules: each arrives in its side's fill phase from the
// turn its state names, at the nearest hex where it may appear, with the troops it carries.
#pragma once

class QMRCTroopTables;

class QMRCReinforcementHooks {
public:
    virtual ~QMRCReinforcementHooks() = default;
    // The nearest hex around the troop's stored position where it may appear; building is
    // the building's number there or -1. False when there is none now.
    virtual bool FindAppearHex(int side, int troop, bool stored, int& column, int& row,
                               int& building) = 0;
    virtual void PlaceOnHex(int side, int troop) = 0;  // into its layer's stack slot
    virtual void StoreInBuilding(int building, int side, int troop) = 0;
    virtual void AddMembersFielded(int side, int members) = 0;
    // Whether the viewing player sees it arrive; then its areas, the map centred on it and
    // the arrival popup.
    virtual bool IsShown(int side, int troop) = 0;
    virtual void Show(int side, int troop) = 0;
    // The history entry, and the search area of a troop that stands free.
    virtual void Arrived(int side, int troop) = 0;
    virtual void AfterArrivals() = 0;  // search areas, lists and map once anything arrived
};

// Returns the number of troops that arrived (carried ones included).
int PlaceReinforcements(QMRCTroopTables& troops, int side, int turn, QMRCReinforcementHooks& hooks);
