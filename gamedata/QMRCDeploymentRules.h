// What the campaign deployment asks of the rules engine, which this library cannot link:
// the area search that marks the deploy hexes. The rules implement it; tests may too.
#pragma once

class QMRCDeploymentRules {
public:
    virtual ~QMRCDeploymentRules() = default;
    // Sets bit 0 of the flag byte of every map cell within `radius` of the hex.
    virtual void MarkArea(int column, int row, int radius) = 0;
};
