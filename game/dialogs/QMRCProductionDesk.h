// What a user's production at one hex may buy, with no window: the candidate weapons, the
// country's counts and funds with the productions still pending taken off, and producing
// through the rules engine. The production dialog shows it; tests drive it directly.
#pragma once
#include <cstdint>
#include <vector>

class QMRCPlayState;

enum class ProductionRefusal {
    None,
    NotRunning,      // the game has stopped: nothing is done any more
    NoWeapon,        // no weapon chosen
    NoRoomForTroops, // the troop limit, or the turn's production limit, is reached
    LayerTaken,      // the weapon's altitude layer is taken at the hex (passed over quietly)
    NoFunds,         // the cost is above what is left of the funds
    StorageFull,     // the building holds no more
    Refused,         // the rules engine produced nothing
};

// A production collected for the building's storage, not yet made.
struct PendingProduction {
    int weaponId;
    int machines;
    int cost;
    int mode;  // weapon mode the troop is given
};

class QMRCProductionDesk {
public:
    QMRCProductionDesk(QMRCPlayState& state, int column, int row);

    int Column() const { return column_; }
    int Row() const { return row_; }
    int Country() const { return country_; }
    bool Storage() const { return storage_; }
    bool Limited() const { return limited_; }
    int TroopCount() const { return troopCount_; }
    int ProductionCount() const { return productionCount_; }
    int Funds() const { return funds_; }
    int TroopLimit() const;
    int ProductionLimit() const;
    int StorageCapacity() const { return capacity_; }
    // Troops already stored in the building (side, index), in slot order.
    const std::vector<std::pair<int, int>>& StoredTroops() const { return stored_; }
    const std::vector<PendingProduction>& Pending() const { return pending_; }
    int StorageRows() const { return static_cast<int>(stored_.size() + pending_.size()); }

    // Altitude layers that may still be produced here (bit n: layer n).
    unsigned LayerMask() const { return layerMask_; }
    // The weapons listed, in ascending id order.
    const std::vector<int>& Candidates() const { return candidates_; }
    // Whether the hex offers anything at all to this country: a production mask, and on a
    // hex without a building a candidate that can stand on its land.
    bool CanProduceHere() const;

    // The cost of `machines` members of the weapon (never more than a full troop).
    int CostOf(int weaponId, int machines) const;
    int LayerOf(int weaponId) const;
    // The machines a troop of the weapon is made with: at most its members per troop.
    int MachinesFor(int weaponId, int machines) const;

    // The checks of a production, in the order the user meets them.
    ProductionRefusal Check(int weaponId, int machines) const;
    // With storage: one more pending production (funds and counts follow).
    ProductionRefusal AddPending(int weaponId, int machines, int mode);
    // Drops pending production `row` (0 = first pending) and gives its cost back.
    bool CancelPending(int row);
    void SetPendingMode(int row, int mode);
    // Without storage: produces one troop onto the hex; its index, or -1.
    int ProduceNow(int weaponId, int machines, ProductionRefusal& refusal);
    // With storage: produces every pending production into the building; how many were made.
    int Commit();

private:
    bool Running() const;
    int Produce(int weaponId, int machines, bool stored, int mode);

    QMRCPlayState& state_;
    int column_, row_, country_;
    bool storage_, limited_;
    bool hasBuilding_ = false;
    int troopCount_ = 0, productionCount_ = 0, funds_ = 0, capacity_ = 0;
    unsigned layerMask_ = 0, productionLayers_ = 0;
    std::vector<int> candidates_;
    std::vector<std::pair<int, int>> stored_;
    std::vector<PendingProduction> pending_;
};
