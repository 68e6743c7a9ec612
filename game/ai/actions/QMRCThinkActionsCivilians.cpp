#include "game/ai/actions/QMRCThinkActionsCivilians.h"

#include <cstring>

#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/ScenarioFileFormat.h"

QMRCEvacuationGoal GetEvacuationGoal(const QMRCGameState& state, int which) {
    QMRCEvacuationGoal goal;
    if (which < 0 || which > 1) return goal;
    static_assert(sizeof(CivilianRecord) == sizeof state.neutralSide, "the civilian side's record");
    CivilianRecord record;
    std::memcpy(&record, state.neutralSide, sizeof record);
    goal.set = record.evacuationEnabled[which] == 1;
    goal.hex = HexPos{record.evacuationCol[which], record.evacuationRow[which]};
    return goal;
}

// ---- Kind 41 ------------------------------------------------------------------------------------

bool QMRCThinkActionEvacuate::PlanB() {
    return GetEvacuationGoal(world_.state, 0).set || GetEvacuationGoal(world_.state, 1).set;
}

void QMRCThinkActionEvacuate::Execute() {
    int cost[2];
    QMRCEvacuationGoal goal[2];
    for (int i = 0; i < 2; ++i) {
        goal[i] = GetEvacuationGoal(world_.state, i);
        cost[i] = goal[i].set && world_.OnMap(goal[i].hex.column, goal[i].hex.row)
                      ? Planning().GetCost(goal[i].hex.column, goal[i].hex.row)
                      : -1;
    }
    if (cost[0] < 0 && cost[1] < 0) return;
    // Equal costs go to the first goal.
    const int pick = cost[0] >= 0 && (cost[1] < 0 || cost[1] >= cost[0]) ? 0 : 1;
    MoveAndAct(HexPos{goal[pick].hex.column, goal[pick].hex.row}, kGoalMoveSupplyStop);
}

// ---- Kind 42 ------------------------------------------------------------------------------------

void QMRCThinkActionCivilianWander::Execute() {
    const TroopRecord* self = Self();
    if (!self) return;
    const int width = world_.state.mapContents.planes.Width(), height = world_.state.mapContents.planes.Height();
    const int first = world_.Random(0, 5);
    for (int i = 0; i < 6; ++i) {
        HexPos n;
        GetHexNeighbor(n, self->column, self->row, (first + i) % 6, width, height);
        if (n.column < 0 || Planning().IsZocOrAdjacent(n.column, n.row)) continue;
        MoveAndAct(HexPos{n.column, n.row}, kGoalMoveSupplyStop);
        return;
    }
}
