// The doctrine runner: for each doctrine row in order, each troop of the side that matches
// the row builds its three movement ranges and tries the row's action kinds until one
// finishes it; then the deferred moves are replayed and each missile base may fire. Between
// troops it answers a pending interrupt, the end of a delegated turn, the country dropping
// out and the stopping thread; a victory during an action ends it at once. An early end is
// thrown as QMRCThinkProcActionExp with its result code.
#pragma once
#include <atomic>
#include <memory>

#include "game/ai/QMRCThinkContext.h"
#include "game/ai/QMRCThinkDoctrineTable.h"

class QMRCMoveRange;

// A left click the runner consumed, handed on to the progress window's animation thread.
extern std::atomic<unsigned char> ThinkClickFlag;

class QMRCThinkDoctrine {
public:
    QMRCThinkDoctrine(QMRCThinkContext& context, int country, int attitude);
    ~QMRCThinkDoctrine();

    void Run();
    // Whether the troop matches the row's selector.
    bool Matches(int selector, int troop) const;
    // The checks between troops; withCountryTest adds the country dropping out.
    void CheckBetweenTroops(bool withCountryTest);
    // One missile base's chance to fire (one in three per turn); true when it launched.
    bool FireFromBuilding(int building);

private:
    void Pace(long long& counter);
    void RunDeferredPass();
    bool LaunchAtRandomHit(int building, const class QMRCHexAreaSearch& hits);
    bool IsBuildingTargetAllowed(int buildingPlusOne, bool strict) const;

    QMRCThinkContext& context_;
    QMRCThinkWorld& world_;
    int country_;
    int attitude_;
    const DoctrineRecord* rows_;
    int rowCount_;
};
