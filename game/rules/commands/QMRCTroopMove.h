// The acting troop carries out a command: a few kinds act in place, all others walk the
// troop hex by hex along its route (pacts broken at borders, mines, interceptors, zones of
// control), settle the move (leaving a carrier or building, an ambush, fuel, the hex slot)
// and run the command's executor. The route comes from the caller's movement range.
#pragma once
#include <vector>

#include "game/rules/commands/CommandTarget.h"
#include "game/rules/commands/QMRCBuildingWork.h"
#include "game/rules/commands/QMRCInterception.h"

class QMRCTroopMove {
public:
    QMRCTroopMove(QMRCCombatValues& values, QMRCCommandState& state, QMRCAttackSequence& attack,
                  QMRCInterception& interception)
        : values_(values), state_(state), attack_(attack), interception_(interception),
          removal_(values, state), building_(values, state) {}

    // `at`: the hex the command is given on, where the route should end.
    void ExecuteTroopCommand(const std::vector<HexPos>& route, HexPos at, CommandKind kind, const CommandTarget& target);
    // The computer player's entry: the route in the range of its move selection (else a range
    // of the troop's own), cut to where the troop may stop within its move points, then the
    // command.
    void MoveActingTroopTo(HexPos at, CommandKind kind, const CommandTarget& target);
    // Whether the computer's move may end on the free hex under the command state's stop mode.
    bool MayStopByServing(const HexPos& hex, int code, int index) const;
    // False when an enemy zone of control covers the hex: the acting troop, of the given
    // weapon (null when its weapon is unknown), must stop there.
    bool IsZocHex(int column, int row, const TroopWeapon* moverWeapon) const;
    bool HitsMineAt(int column, int row, int code, int index) const;
    void DetonateMineOnTroop(int column, int row, int code, int index, int members);
    bool IsInterceptionHex(int column, int row, int code, int index) const;
    bool TestThinkMapAt(int code, int index, int column, int row) const;
    void FinishMove(HexPos end, HexPos at, CommandKind kind, const CommandTarget& target, int cost);

    // Executors of the troop's own commands (the command table names them).
    void AttackFrom(HexPos at, TroopRef target);
    void SelfDestruct(HexPos at, TroopRef target);
    void FireMissile(HexPos hex, int missileWeapon);
    // With the fuel and cost of the move just made.
    void MergeWith(TroopRef partner, int members);
    void SplitOnto(HexPos hex, int members);
    QMRCBuildingWork& Building() { return building_; }
    void DoStoreInBuilding();
    void DoLoadOntoCarrier(int carrierCode, int carrierIndex);
    void DoTransform();
    void DisbandTroop();
    void DoClearMines(int column, int row, int mineKind);
    // `total`: the target's live members after the merge. `cost`: the move's summed cost.
    void DoMerge(int targetCountry, int targetIndex, int total, bool fuelDoubled, int cost);
    // The new troop's index, or -1 when it did not survive.
    int DoSplit(int column, int row, int members, bool fuelDoubled, int cost);

    void DoJam();
    void DoTakeInCivilians(int column, int row);
    void DoReleaseCivilians(int column, int row);
    // A released civilian (and what it carries) on its transport goal at the hex is delivered.
    void DeliverReleasedTroop(int code, int index, int column, int row, int depth = 0);
    // The end of a move: every transport troop aboard the troop that stands on its goal is
    // delivered, also from deeper in the carrier chain.
    void DeliverCarriedTransports(int code, int index, int depth = 0);
    // A transport troop on its goal leaves the map and counts for its side; false when it is
    // no transport troop or stands elsewhere.
    bool DeliverTransportTroop(int code, int index);
    // New weapon mode `mode`; supplier (country, index), or a country of 8 or more to pay from funds.
    void DoExchangeArms(int mode, int supplierCountry, int supplierIndex, bool inPlace);
    // A road between two neighbouring hexes; true when the link is allowed.
    bool LayRoad(const HexPos& a, const HexPos& b);
    // Missile launches go through the missile rules.
    void SetMissiles(class QMRCMissiles* missiles) { missiles_ = missiles; }
    // Supply goes through the supply rules: the troop's own resupply, or from `supplier` when
    // `withSupplier` is set.
    void SetResupply(class QMRCTroopResupply* resupply) { resupply_ = resupply; }
    void DoSupply(bool withSupplier, TroopRef supplier);

    // Aircraft burn fuel while idle, except where they may set down or are refuelled.
    bool NeedsIdleFuel(int country, int index, int column, int row) const;
    // End of the country's turn: idle aircraft burn fuel or crash; acted flags are cleared.
    void ConsumeIdleFuel(int country);
    // Whether the end of its country's turn lets the troop act again (clears its acted flag).
    static bool MayActNextTurn(const TroopRecord& troop);

    // Thins the walked hexes to the steps the viewer may see and animates them.
    std::vector<HexPos> AnimateMoveSteps(const std::vector<HexPos>& walked, CommandKind kind);
    // The same for a mover named by its code, which may be a missile in flight (100 + country).
    std::vector<HexPos> AnimateMoveSteps(int code, int index, const std::vector<HexPos>& walked, CommandKind kind);

    // The walk's results, for the tests.
    const std::vector<HexPos>& LastWalk() const { return lastWalk_; }

private:
    // The weapon's move sound (a sound-effect slot) and the mark a mover wears on the map.
    int MoveSound() const;
    int MoveSound(int code, int index) const;
    uint16_t MovingMark() const;
    void MarkActingTroop(const TroopRecord& troop, bool staying);
    // The route to the hex, each step with its cost: in the move selection's range when it was
    // built where the troop stands, else in a range of the troop's own with the move points.
    void TraceActingRoute(const TroopRecord& troop, HexPos at, int points,
                          std::vector<QMRCCommandHost::RouteStep>& route);
    // A delivered troop leaves its carrier, building and hex slot and the game, counted.
    void TakeOffDelivered(int code, int index, int members);
    // A walk under way: the hexes walked, the last one the troop may stop on, where a zone of
    // control stopped it over another troop, and the countries whose pacts it broke.
    struct Walk {
        Walk(const HexPos& start, int layer) : walked{start}, lastFree(start), layer(layer) {}
        std::vector<HexPos> walked;
        HexPos lastFree;
        int layer;  // the troop's altitude layer, as it was when the walk began
        HexPos zocStop{-1, -1};
        std::vector<int> pactOwners;
    };
    bool ActInPlace(TroopRecord& troop, const std::vector<HexPos>& route, HexPos at, CommandKind kind,
                    const CommandTarget& target);
    void MeetWhatWaitsAtStart(TroopRecord& troop, Walk& walk, CommandKind kind, const CommandTarget& target);
    void WalkRoute(TroopRecord& troop, Walk& walk, const std::vector<HexPos>& route, int column, int row, CommandKind kind);
    // True when the troop is gone (the walk ends there).
    bool MeetMine(TroopRecord& troop, Walk& walk, const HexPos& hex);
    bool MeetInterceptors(TroopRecord& troop, Walk& walk, const HexPos& hex, CommandKind kind);
    void LeaveStartHex(TroopRecord& troop, const Walk& walk, CommandKind kind, const CommandTarget& target);
    int ChargeWalk(TroopRecord& troop, const Walk& walk);
    void FinishRoad(TroopRecord& troop, const std::vector<HexPos>& walked);
    TroopRecord* Acting() const;
    int ActingLayer() const;
    bool IsGone(const TroopRecord& troop) const;
    void PlaceAt(TroopRecord& troop, const HexPos& hex) const;
    void WriteHexSlot(int code, int index) const;
    void ClearHexSlot(int code, int index) const;
    void Animate(const std::vector<HexPos>& walked);
    std::vector<HexPos> redrawn_;  // hexes the walk changed
    CommandKind walkKind_ = kCommandNone;
    bool roadBuilt_ = false;  // a road step was laid during this walk (animation included)
    // Takes the troop out of the building or carrier that holds it. `from` is the hex it was
    // stored on: after a walk the troop already stands on its new hex.
    void LeaveContainer(TroopRecord& troop, const HexPos& from, bool paint);
    void FightAmbush();
    void PrepareAttackPair(HexPos at, TroopRef target);
    void Attack();
    bool CanLandHere(const TroopRecord& troop, const TroopWeapon& weapon) const;
    void CheckFuelOut(int code, int index, int fuelBefore);
    int FuelForStep(int code, int index, int column, int row, bool fuelDoubled, int cost) const;
    void BreakPactOnStep(int fromColumn, int fromRow, int toColumn, int toRow);
    void MineUnder(int code, int index, int members);
    void Crash(int code, int index);

    QMRCCombatValues& values_;
    QMRCCommandState& state_;
    QMRCAttackSequence& attack_;
    QMRCInterception& interception_;
    QMRCTroopRemoval removal_;
    QMRCBuildingWork building_;
    bool fuelChanged_ = false;
    bool fuelDoubled_ = false;
    int lastCost_ = 0;
    int splitIndex_ = -1;  // the troop split off by the command under way
    class QMRCMissiles* missiles_ = nullptr;
    class QMRCTroopResupply* resupply_ = nullptr;
    std::vector<HexPos> lastWalk_;
    HexPos lastStop_{-1, -1};
    HexPos walkStart_{-1, -1};
    int experienceAtStart_ = 0;  // for the level effect of a rank gained on the walk
};
