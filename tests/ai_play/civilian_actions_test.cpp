// The civilian side: it heads for the cheaper evacuation goal (the first of equal ones) or, with
// none set, wanders to a random neighbour outside enemy zones of control.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsCivilians.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/ScenarioFileFormat.h"

namespace {

const int kTank = 191;
const int kKindEvacuate = 41, kKindWander = 42;

class CivilianActions : public AiActionTest {
protected:
    void SetGoal(int which, HexPos at) {
        CivilianRecord record;
        std::memcpy(&record, state->neutralSide, sizeof record);
        record.evacuationCol[which] = static_cast<uint8_t>(at.column);
        record.evacuationRow[which] = static_cast<uint8_t>(at.row);
        record.evacuationEnabled[which] = 1;
        std::memcpy(state->neutralSide, &record, sizeof record);
    }
};

TEST_F(CivilianActions, HeadsForTheCheaperEvacuationGoal) {
    struct Case {
        const char* name;
        int goal1Column, goal2Column;  // on the troop's row; -1 not set
        int movedBy;                   // sign of the column change
    };
    const Case cases[] = {
        {"equal costs go to goal 1", 4, 12, -1},
        {"goal 2 cheaper", 2, 10, +1},
        {"only goal 2 set", -1, 12, +1},
        {"none set", -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.goal1Column >= 0) SetGoal(0, HexPos{c.goal1Column, 6});
        if (c.goal2Column >= 0) SetGoal(1, HexPos{c.goal2Column, 6});
        const int t = AddTroop(0, kTank, 8, 6, 3);
        RunKind(kKindEvacuate, t);
        const int moved = At(t).column - 8;
        EXPECT_EQ(c.movedBy, (moved > 0) - (moved < 0));
        EXPECT_EQ(6, At(t).row);
    }
}

// A civilian already on its goal stays there; with an enemy beside it, it takes the nearest
// hex out of the enemy's reach instead, as any troop whose move ends where it stands.
TEST_F(CivilianActions, OnItsGoalStaysUnlessAnEnemyIsBeside) {
    for (bool enemy : {false, true}) {
        SCOPED_TRACE(enemy ? "an enemy beside it" : "no enemy near");
        Restart();
        const HexPos goal{8, 6};
        SetGoal(0, goal);
        if (enemy) AddTroop(1, kTank, 9, 6, 3);
        const int t = AddTroop(0, kTank, goal.column, goal.row, 3);
        RunKind(kKindEvacuate, t);
        EXPECT_TRUE(state->GetTroop(0, t)->HasFlag(TroopRecord::kActed));
        if (enemy) {
            EXPECT_EQ(1, GetHexDistance(At(t), goal));
            EXPECT_GE(GetHexDistance(At(t), HexPos{9, 6}), 2);
        } else {
            EXPECT_EQ(goal, At(t));
        }
    }
}

TEST_F(CivilianActions, GoalsReadFromTheCivilianRecord) {
    SetGoal(1, HexPos{9, 4});
    EXPECT_FALSE(GetEvacuationGoal(*state, 0).set);
    const QMRCEvacuationGoal goal = GetEvacuationGoal(*state, 1);
    EXPECT_TRUE(goal.set);
    EXPECT_EQ((HexPos{9, 4}), goal.hex);
    EXPECT_FALSE(GetEvacuationGoal(*state, 2).set);
}

// Whatever direction the draw starts from, the wanderer takes one step and never into an
// enemy's zone of control.
TEST_F(CivilianActions, WandersOneStepOutsideEnemyZones) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Restart();
        SeedRandom(seed);
        state->randomPool.Fill();
        const int enemy = AddTroop(1, kTank, 10, 6, 3);
        const int t = AddTroop(0, kTank, 8, 6, 3);
        RunKind(kKindWander, t);
        EXPECT_EQ(1, GetHexDistance(At(t), HexPos{8, 6}));
        const TroopRecord* e = state->GetTroop(1, enemy);
        EXPECT_GE(GetHexDistance(At(t), HexPos{e->column, e->row}), 2);
    }
}

}  // namespace
