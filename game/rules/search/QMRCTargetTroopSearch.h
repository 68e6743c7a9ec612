// The troops an attacker could strike from where it stands or would stand: every troop within
// the attacker's longest usable range of the target hex that the command rules accept. A
// torpedo-armed attacker also gets the water reach of its torpedoes from the target hex.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/rules/search/QMRCHexAreaSearch.h"
#include "game/rules/movement/QMRCMoveRange.h"

struct QMRCRulesContext;

class QMRCTargetTroopSearch : public QMRCHexAreaSearch {
public:
    // The command rules' judgement of one troop on a hex (the torpedo reach may be null).
    typedef std::function<bool(int column, int row, int targetCode, int targetIndex, bool moving,
                               const QMRCMoveRange* torpedoReach)>
        ValidTarget;

    QMRCTargetTroopSearch(const QMRCRulesContext& game, int country, int index, int targetColumn,
                          int targetRow, bool moving, ValidTarget validTarget);

    // Runs around the target hex with the given radius: the attacker's longest usable range.
    void RunWithWeaponRange(int bestWeaponRange) { Run(targetColumn_, targetRow_, bestWeaponRange); }

    std::vector<int32_t> troops;  // packed (index << 16) | code, in visit order
    const QMRCMoveRange* TorpedoReach() const { return torpedoReach_.get(); }

    static const int kTorpedoMoveType = 17;
    static const int kUnderWaterLayer = 4;

protected:
    void Visit(int column, int row) override;

private:
    const QMRCRulesContext& game_;
    int targetColumn_;
    int targetRow_;
    bool moving_;
    ValidTarget validTarget_;
    std::unique_ptr<QMRCMoveRange> torpedoReach_;
};
