// What a map view reads of the game beyond the map planes: what the fog of war hides from
// the viewer, which unit acts and whether it is night; who looks at the map and the rule
// switches come from the board it hands out. The game answers from its rules; the editor
// answers "everything is seen".
#pragma once

class QMRCBoardQueries;

class QMRCMapViewBoard {
public:
    virtual ~QMRCMapViewBoard() = default;
    // The board as this view reads it (the viewing country and the rule switches).
    virtual const QMRCBoardQueries& Queries() const = 0;
    // The troop (side code 0-8, or 100 + country for a missile) is seen by the viewer there.
    virtual bool IsTroopSeen(int code, int index, int column, int row) const = 0;
    // The hex lies outside everything the viewer's alliance detects (fog of war).
    virtual bool IsHexHidden(int column, int row) const = 0;
    // The acting unit (false when none); a missile as 100 + country.
    virtual bool GetActingUnit(int& code, int& index) const = 0;
    virtual bool IsNight() const = 0;
    // The victory-condition labels include the country names at the capitals: a game's do;
    // the editor's show the labels, the troops the conditions name and the transport goals.
    virtual bool NamesCapitals() const { return true; }
};
