// What the action history reads of the real game when it records an event: the turn, the
// troops, the countries still playing, what each of them sees, weapons and buildings.
#pragma once
#include "gamedata/QMRCHistoryLog.h"

class QMRCGameState;
struct QMRCRulesContext;

class QMRCGameStateHistorySource : public QMRCHistorySource {
public:
    QMRCGameStateHistorySource(QMRCGameState& state, const QMRCRulesContext& context)
        : state_(state), context_(context) {}

    int GetTurn() const override;
    const TroopRecord* GetTroop(int code, int index) const override;
    bool TakesPart(int country) const override;
    bool IsTroopVisibleTo(int country, int code, int index) const override;
    bool IsTroopSeenAt(int country, int code, int index, int column, int row) const override;
    int GetWeaponMembers(int weaponId) const override;
    int GetWeaponMemberStrength(int weaponId) const override;
    bool GetHexBuilding(int column, int row, int& landType, int& ownerPlusOne, int& missiles) const override;
    bool GetBuilding(int index, int& column, int& row, int& landType, int& ownerPlusOne,
                     int& missiles) const override;
    int GetEffectiveLandType(int column, int row) const override;

private:
    // The fog of war needs the map's layers; before a map has them, a troop is seen by
    // its own side and its allies.
    bool HasLayers() const;
    bool SeenByOwnSide(int country, int code) const;

    QMRCGameState& state_;
    const QMRCRulesContext& context_;
};
