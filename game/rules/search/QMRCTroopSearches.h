// Searches that list the troops around a hex that matter to an action. A troop in a hit is
// packed as (index << 16) | code, the code being 100 + country for a missile.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/rules/search/QMRCCountryAreaSearch.h"
#include "gamedata/TroopRef.h"

struct QMRCRulesContext;

inline int32_t PackTroop(int code, int index) { return (index << 16) | code; }
// The troop a hit names.
inline TroopRef HitTroop(int32_t extra) { return TroopRef{extra & 0xFFFF, extra >> 16}; }

// Troops not allied with the country (hostile ones unless any-not-allied is set), of the
// altitudes in the layer mask, visible to the country when asked.
class QMRCEnemyTroopSearch : public QMRCCountryProbe {
public:
    QMRCEnemyTroopSearch(const QMRCRulesContext& game, int country);
    uint8_t layerMask = 0xFF;
    bool collect = false;
    bool visibleOnly = false;
    bool anyNotAllied = false;

protected:
    void Visit(int column, int row) override;
};

// The first hostile troop that can hit the target kind at some range.
class QMRCHittableEnemySearch : public QMRCCountryAreaSearch {
public:
    QMRCHittableEnemySearch(const QMRCRulesContext& game, int country, int targetKind);

protected:
    void Visit(int column, int row) override;

private:
    int targetKind_;
};

// Temporary bridges worth bombing: mode 0 those carrying a valuable hostile ground troop,
// mode 1 one hit per open side that joins nothing. Largest value first.
class QMRCLinkCellSearch : public QMRCCountryAreaSearch {
public:
    QMRCLinkCellSearch(const QMRCRulesContext& game, int country, int limit, int mode);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValueAlt(); }

private:
    int NeighbourMask(int column, int row) const;
    int limit_;
    int mode_;
};

// Hostile troops that may intercept a mover of the target class and layer, nearest first.
// The interception rules answer whether a troop at a distance can intercept; troops that
// have intercepted already are listed packed.
class QMRCInterceptorSearch : public QMRCCountryAreaSearch {
public:
    typedef std::function<bool(int code, int index, int distance, int targetLayer, int targetClass)> CanIntercept;
    QMRCInterceptorSearch(const QMRCRulesContext& game, int country, int targetClass, int targetLayer,
                          CanIntercept canIntercept, const std::vector<int32_t>& intercepted);

protected:
    void Visit(int column, int row) override;
    void Finish() override { SortHitsByValue(); }

private:
    int targetClass_;
    int targetLayer_;
    CanIntercept canIntercept_;
    const std::vector<int32_t>& intercepted_;
};

// Hexes the country's troop could destroy, as the command rules judge them.
class QMRCFireHexSearch : public QMRCHexAreaSearch {
public:
    QMRCFireHexSearch(const QMRCRulesContext& game, std::function<bool(int column, int row)> destroyable);
    // Around the hex within the troop's best direct-fire range; nothing without one.
    void RunWithDirectRange(int column, int row, int bestDirectRange) {
        if (bestDirectRange > 0) Run(column, row, bestDirectRange);
    }

protected:
    void Visit(int column, int row) override {
        if (destroyable_ && destroyable_(column, row)) AddHit(column, row, 0, 0);
    }

private:
    std::function<bool(int, int)> destroyable_;
};
