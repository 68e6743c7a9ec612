// What a map view reads of the game beyond the map planes: who looks at the map, what the
// fog of war hides from them, which unit acts and whether it is night. The game answers
// from its rules; the editor answers "everything is seen".
#pragma once
#include "gamedata/RuleSwitchId.h"

class QMRCMapViewBoard {
public:
    virtual ~QMRCMapViewBoard() = default;
    virtual int GetViewingCountry() const = 0;
    // The troop (side code 0-8, or 100 + country for a missile) is seen by the viewer there.
    virtual bool IsTroopSeen(int code, int index, int column, int row) const = 0;
    // The hex lies outside everything the viewer's alliance detects (fog of war).
    virtual bool IsHexHidden(int column, int row) const = 0;
    // The acting unit (false when none); a missile as 100 + country.
    virtual bool GetActingUnit(int& code, int& index) const = 0;
    virtual bool IsNight() const = 0;
    // A rule switch of the game in play (0 off).
    virtual int GetRuleOption(RuleSwitchId id) const = 0;
    // The victory-condition labels name the troops they concern and the transport goals:
    // a game in play does; the editor's map shows its own marks for these instead.
    virtual bool LabelsConditionTroops() const { return false; }
};
