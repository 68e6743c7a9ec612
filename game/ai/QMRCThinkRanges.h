// The three movement ranges of the troop an action runs for, built on first use: most
// actions find nothing to do before they need a range, and a range costs a pass over the
// troop's whole reach.
//   planning range: units and zones of control, known mines impassable, a second safe pass,
//                   restricted to the hexes the strategic map permits, destinations marked;
//   free range:     the same without the restriction;
//   fuel range:     terrain alone, as far as the fuel reaches.
#pragma once
#include <memory>

class QMRCMoveRange;
class QMRCThinkContext;

class QMRCThinkRanges {
public:
    // The deferred pass hands over the restriction the other way round.
    QMRCThinkRanges(QMRCThinkContext& context, int country, int troop, bool restrictPlanning = true,
                    bool restrictFree = false);
    ~QMRCThinkRanges();

    QMRCMoveRange& Planning();
    QMRCMoveRange& Free();
    QMRCMoveRange& Fuel();

private:
    void Build(std::unique_ptr<QMRCMoveRange>& range, bool full, bool restrict);

    QMRCThinkContext& context_;
    int country_, troop_;
    bool restrictPlanning_, restrictFree_;
    std::unique_ptr<QMRCMoveRange> planning_, free_, fuel_;
};
