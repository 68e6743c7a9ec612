// The command and combat rules' host for the real game: countries, options, turn and fog
// of war from the game state, the action history through its log, the command checks
// through the hex area searches, and the victory check after an action. Windows (dialogs,
// animations, notices) answer through the game's window services.
#pragma once
#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCCommandSearchAnswers.h"
#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/turn/QMRCTurnState.h"

class QMRCGameState;
class QMRCCombatValues;
class QMRCCommandSelection;
class QMRCCommandTargets;
class QMRCInterception;
class QMRCGameStateSupply;
struct QMRCCommandState;
class QMRCUserAsk;

class QMRCGameStateCommandHost : public QMRCCommandHost {
public:
    QMRCGameStateCommandHost(QMRCGameState& state, QMRCRulesContext& context, QMRCTurnState& turn);
    ~QMRCGameStateCommandHost() override;

    // The rule objects built on this host; answers that need them wait until attached.
    void Attach(QMRCCommandState& commands, QMRCCombatValues& values, QMRCInterception& interception,
                QMRCCommandSelection& selection, QMRCCommandTargets& targets);
    // Where the game's window services are held (null: headless services of this host).
    void SetUserAsk(const QMRCUserAsk* ask) { ask_ = ask; }
    // The game's supply rules: merge test and supply prices (null: no merges, no prices).
    void SetSupply(const QMRCGameStateSupply* supply) { supply_ = supply; }

    // ---- Game ----
    const QMRCBoardQueries& Board() const override;
    CountryRecord& WritableCountry(int country) override;
    void AddDeliveredMembers(int side, int members) override;  // QMRCGameStateDeliveries.cpp
    uint8_t& CivilianAllianceMask() override;
    uint8_t& CapitalDefeatMask() override;
    int GetOption(CommandOption option) const override;

    // ---- Fog of war and searches ----
    bool IsTroopSeenAt(int country, int code, int index, int column, int row) const override;
    bool IsEcmAreaMarked(int country, int column, int row) const override;
    int GetTorpedoPathCost(int code, int index, int fromColumn, int fromRow, int toColumn, int toRow,
                           int range) const override;
    void SearchInterceptors(int country, int targetClass, int altitude, int column, int row,
                            const std::vector<uint32_t>& used, std::vector<uint32_t>& out) override;
    const QMRCDetectionLayers* GetDetectionLayers() const override;
    void PaintTroopSearchArea(int code, int index) override;
    void PaintTroopSearchStep(int code, int index, const HexPos& from) override;
    void PaintSearchedHex(int country, int column, int row) override;
    int GetRouteCost(int column, int row) const override;
    bool IsWaitingForUser() const override;
    bool FindAttackTarget(int country, int index, int column, int row, bool moving) const override;
    bool FindMissileTarget(int country, int index, int missileWeapon, int column, int row) const override;
    bool FindFireHex(int country, int index, int column, int row) const override;
    bool FindOpenGroundHex(int country, int column, int row, int radius) const override;
    bool CanMergeTroops(int country, int index, int otherCountry, int otherIndex) const override;
    bool HasAdjacentSupplier(int country, int index) const override;
    int GetModeSupplyCost(int country, int index, int mode) const override;
    void ListEnemyTroops(int country, int column, int row, int radius, std::vector<HexPos>& hexes,
                         std::vector<int>& codes, std::vector<int>& indexes) const override;
    bool PassesTransportTest(int country) const override;
    int GetActingMovePoints() const override;
    bool BuildWaypointRoute(std::vector<HexPos>& route, int column, int row) const override;
    bool TraceRoute(int code, int index, int column, int row, int movePoints,
                    std::vector<RouteStep>& route) const override;
    bool TraceMissileFlight(int code, int index, int column, int row, int movePoints,
                            std::vector<RouteStep>& route) const override;
    void EndActionAndWait() override;
    const std::atomic<bool>* GameThreadStop() const override;
    // Waits for the map view only on the game thread: the window thread draws it.
    void RefreshAfterAction(bool gauge, bool battleResults) override;
    void UpdateSearchAreas() override;
    void UpdateFogOfWar() override;
    void UpdateSupplyLines() override;
    void CheckVictory(int withNotices) override;

    // ---- Capitals and statistics ----
    bool GetCapitalHex(int country, int& column, int& row) const override;
    int GetCityLandType() const override;
    int GetRuinedPillboxLandType() const override;
    void UpdateStatsBuildingOwner(int formerOwnerPlusOne, int newOwnerPlusOne, int landType,
                                  bool withIncome) override;
    void UpdateStatsBuildingIncome(int ownerPlusOne, int landType, bool joins) override;
    void PaintBuildingSearchArea(int building) override;

    // ---- Action history ----
    void AddBattle(const QMRCCombatantPair& pair, bool oneWay, bool misfire) override;
    void AddGroundAttack(const QMRCCombatantPair& pair, bool misfire) override;
    void AddMissileHit(const QMRCCombatantPair& pair) override;
    void AddMineHit(int country, int index, int column, int row, bool sea, int membersBefore, int membersAfter,
                    int strengthBefore, int strengthAfter) override;
    void AddTroopEvent(int kind, int country, int index, int value) override;
    void AddBuildingEvent(int kind, int country, int index, int after, int before, int ownerPlusOne,
                          int landType) override;
    void AddMissileLaunch(int country, int index, int column, int row, int slot) override;
    void AddMineRemoval(int country, int index, int column, int row, bool confirmed) override;
    void AddSeaMineSweep(int country, int index, int column, int row, bool confirmed) override;

    // ---- Windows and the game's progress ----
    QMRCWindowServices& Windows() override;
    void SetRedraw(int column, int row) override;
    bool IsGameOver() const override { return turn_.gameOver != 0; }
    bool IsSidePlayingOn(int side) const override;
    void SignalPhaseEnd(int answer) override;

private:
    QMRCGameState& state_;
    QMRCRulesContext& context_;
    QMRCTurnState& turn_;
    const QMRCUserAsk* ask_ = nullptr;
    QMRCHeadlessWindowServices headless_;
    const QMRCGameStateSupply* supply_ = nullptr;
    QMRCCommandState* commands_ = nullptr;
    QMRCCombatValues* values_ = nullptr;
    QMRCCommandSelection* selection_ = nullptr;
    QMRCCommandTargets* targets_ = nullptr;
    QMRCCommandSearchAnswers* answers_ = nullptr;
};
