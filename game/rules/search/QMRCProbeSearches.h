// Probes: is there, within the radius of a hex, a hex that meets a test? The found byte is
// set at the first hex that passes; visits after that do nothing.
#pragma once

#include "game/rules/search/QMRCCountryAreaSearch.h"

struct QMRCRulesContext;

// A capital building of the country, or one of its headquarters troops. Runs to the end.
class QMRCCapitalProbe : public QMRCCountryProbe {
public:
    QMRCCapitalProbe(const QMRCRulesContext& game, int country);

protected:
    void Visit(int column, int row) override;
};

// Whether an observer on the viewer's side (allied with the viewer, not with the observed
// side) stands close enough to the centre to see through the concealment there.
// The probe's country is the viewer.
class QMRCConcealmentProbe : public QMRCCountryProbe {
public:
    QMRCConcealmentProbe(const QMRCRulesContext& game, int viewer, int observedSide, int layer);

protected:
    void Visit(int column, int row) override;

private:
    bool IsObserverSide(int owner) const;
    int observed_;
    int layer_;
};

// A building whose owner is hostile to the country.
class QMRCEnemyBuildingProbe : public QMRCCountryProbe {
public:
    QMRCEnemyBuildingProbe(const QMRCRulesContext& game, int country);

protected:
    void Visit(int column, int row) override;
};

// A troop in the layer's stack slot, of an ally of the country, of the weapon class.
class QMRCAlliedKindProbe : public QMRCCountryProbe {
public:
    QMRCAlliedKindProbe(const QMRCRulesContext& game, int country, int weaponClass, int layer);

protected:
    void Visit(int column, int row) override;

private:
    int weaponClass_;
    int layer_;
};

// A troop of the country of the weapon class; a radar vehicle counts only when its
// transform target does not see farther at high altitude.
class QMRCCountryTroopProbe : public QMRCCountryProbe {
public:
    QMRCCountryTroopProbe(const QMRCRulesContext& game, int country, int weaponClass);

protected:
    void Visit(int column, int row) override;

private:
    int weaponClass_;
};

// A ground troop of an ally with the weapon id and, when asked, a hex of land type 29 or 30.
class QMRCAlliedWeaponProbe : public QMRCCountryAreaSearch {
public:
    QMRCAlliedWeaponProbe(const QMRCRulesContext& game, int country, int weaponId, bool lookForLand);
    bool troopFound = false;
    bool landFound;

protected:
    void Visit(int column, int row) override;

private:
    int weaponId_;
    bool lookForLand_;
};

// A hex of the attack-area map where a troop of a country hostile to the given one reaches
// the layer. Stops at the first.
class QMRCThinkMapProbe : public QMRCCountryProbe {
public:
    QMRCThinkMapProbe(const QMRCRulesContext& game, int country, int layer);

protected:
    void Visit(int column, int row) override;

private:
    int layer_;
};
