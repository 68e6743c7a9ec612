// What the campaign deployment asks of the rules engine, which this library cannot link:
// the area search that marks the deploy hexes, and the building service test for storing
// a troop. The rules implement it; tests may too.
#pragma once

struct BuildingRecord;

class QMRCDeploymentRules {
public:
    virtual ~QMRCDeploymentRules() = default;
    // Sets bit 0 of the flag byte of every map cell within `radius` of the hex.
    virtual void MarkArea(int column, int row, int radius) = 0;
    // Whether the building takes a troop of the craft category (0-5) of the country.
    virtual bool CanStore(const BuildingRecord& building, int country, int craftCategory) const = 0;
};
