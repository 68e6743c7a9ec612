// Production on the running game: where a country may produce, and producing there. A
// user's production and the computer player's production planner both go through here, so
// both pay the same price, meet the same limits and place the troop the same way.
#pragma once

class QMRCGameState;
struct QMRCRulesContext;

// Altitude-layer bits (1 << layer) of the production mask.
enum ProductionLayerBit {
    ProductionVeryHigh = 0x01,
    ProductionHigh = 0x02,
    ProductionLow = 0x04,
    ProductionGround = 0x08,
    ProductionSurface = 0x10,
    ProductionUnderwater = 0x20,
};

class QMRCProductionRules {
public:
    QMRCProductionRules(QMRCGameState& state, QMRCRulesContext& game) : state_(state), game_(game) {}

    // The layers in which the country may produce at the hex; 0 = none. nextToCapital
    // also offers the ground layer beside an own capital (rule 14, troops not stored).
    int GetProductionMask(int column, int row, int country, bool nextToCapital) const;

    // Produces a troop of the weapon with `members` members at the hex, paid from the
    // country's funds; stored: into the building there. slot -1 takes the first free
    // record; mode -1 gives the weapon's default mode. The new troop's index, or -1 when
    // nothing was produced. A finished troop gets its history entry and, standing on the
    // hex, its search area at once, whoever bought it.
    int ProduceTroop(int column, int row, int country, int weaponId, int members, bool stored, int slot,
                     int mode = -1);

    // The price of `members` members of a troop of the weapon for the country (a full troop
    // when members is the weapon's members per troop); -1 for an unknown weapon.
    int CalcCost(int weaponId, int country, int members) const;

private:
    bool IsBesideOwnCapital(int column, int row, int country) const;

    QMRCGameState& state_;
    QMRCRulesContext& game_;
};
