// Where a missile may strike from its launch hex: the first aimable hex or every strike
// target, and the hexes whose cluster holds at least four hostile ground troops.
#pragma once

#include "game/rules/search/QMRCCountryAreaSearch.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/TroopWeapon.h"

struct QMRCRulesContext;

class QMRCMissileTargetSearch : public QMRCCountryAreaSearch {
public:
    // Mode 0: the first aimable hex; mode 1: every strike target, nearest first.
    QMRCMissileTargetSearch(const QMRCRulesContext& game, int country, int missileWeaponId, int launchColumn,
                            int launchRow, int mode);
    void RunFromLaunchHex() { Run(launchColumn_, launchRow_, range_); }
    bool markMode = false;
    int targetCount = 0;

protected:
    void Visit(int column, int row) override;
    void Finish() override {
        if (mode_ == 1) SortHitsByValue();
    }
    bool FriendlyGroundNeighbour(int column, int row) const;

    TroopWeapon missile_;
    int mode_;
    int launchColumn_;
    int launchRow_;
    int range_ = 0;
    QMRCMoveRange missileRange_;
};

class QMRCMissileStrikeSearch : public QMRCMissileTargetSearch {
public:
    static const int kClusterTargets = 4;
    QMRCMissileStrikeSearch(const QMRCRulesContext& game, int country, int missileWeaponId, int launchColumn,
                            int launchRow);

protected:
    void Visit(int column, int row) override;
    void Finish() override {}

private:
    bool IsStrikeTarget(int column, int row) const;
};
