// Where a country's headquarters stands: the hex its distances are measured from, its
// supply lines start at and its map view centres on.
#pragma once

struct CountryRecord;
struct QMRCRulesContext;

// Its first capital in map order; else its first headquarters troop on the map; else its
// most valued building (stored troops, income x 10, +100000 on a victory target; among
// equals the current HQ hex, or one drawn from the game's random pool); else the map
// centre.
void FindCapitalHex(const QMRCRulesContext& game, const CountryRecord& record, int country,
                    int& column, int& row);
// Stores the hex in the country record; true when it moved.
bool UpdateCapitalHex(const QMRCRulesContext& game, CountryRecord& record, int country);
