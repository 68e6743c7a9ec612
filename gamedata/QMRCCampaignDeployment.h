// The deployment step at the start of a follow-up campaign map: the troops carried over
// in the campaign pool are placed on the deploy hexes near the player's capitals and
// headquarters, by hand or automatically, within the country's troop allowance, and can
// be taken back until play starts. The step's state lives in the loaded game, so the
// game thread, the deployment window and the map window may each make one of these.
#pragma once
#include <vector>

#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCDeploymentRules.h"
#include "gamedata/QMRCLoadedGame.h"
#include "gamedata/QMRCMapContents.h"

class QMRCGameState;

class QMRCCampaignDeployment {
public:
    static const int kDeployRadius = 8;

    QMRCCampaignDeployment(QMRCGameState& game, QMRCLoadedGame& loaded, QMRCDeploymentRules& rules);

    // Prepares the step: the altitudes that may be placed by hand, the allowance, and the
    // deploy area marked on the map and shown to the player.
    void Begin();
    void AutoDeploy();
    // The game thread waits until the deployment window answers; true to play (answer 1).
    bool WaitDeployEvent();
    // The window's answer (1 play, anything else cancel); without a waiter only the
    // window flag is cleared.
    void SignalDeployEvent(int answer);
    // False when the side has no free troop slot.
    bool PlacePoolTroop(int side, int poolIndex, int column, int row, bool intoBuilding);
    void UndeployPoolTroop(int poolIndex);
    void UndeployPlacedPoolTroops();

    bool IsPoolTroopDeployable(int poolIndex) const;
    bool CanDeployPoolTroop(int poolIndex) const;
    bool CanPlaceTroopAt(int poolIndex, int column, int row) const;  // stand or be stored
    // Its movement type enters the land and its altitude layer is free.
    bool CanStandAt(int poolIndex, int column, int row) const;
    bool CanDeployIntoBuilding(int poolIndex, int column, int row) const;
    // The marked deploy hexes, in map order, and the player's capitals and headquarters.
    std::vector<HexPos> ListDeployHexes() const;
    std::vector<HexPos> ListPlayerKeyHexes() const;

    int Player() const { return player_; }
    int DeployClassMask() const { return loaded_.deployClassMask; }
    int Allowance() const { return loaded_.deployAllowance; }
    int RemainingAllowance() const { return loaded_.deployRemaining; }
    TroopRecord* PoolEntry(int i) const;

private:
    void MarkDeploymentArea();
    int FreeTroopSlot(int side) const;
    int NewSerial(int side) const;
    int Layer(const TroopRecord& t) const;
    void PlaceCarriedPoolTroops(int side, int troop);
    void ReturnCargoToPool(int poolIndex);
    void MarkPlaced(int poolIndex, int troop);

    QMRCGameState& game_;
    QMRCMapContents& map_;
    QMRCLoadedGame& loaded_;
    QMRCDeploymentRules& rules_;
    int player_;
};
