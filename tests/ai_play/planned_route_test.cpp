// The computer's troop walks the route its plan chose: the planning range goes round known
// mines and the hexes the strategic map does not permit (a pact partner's territory), and the
// move follows that way instead of the straight one through them.
#include <gtest/gtest.h>

#include <algorithm>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kTank = 191;

class MoveToHex : public QMRCThinkProcAction {
public:
    MoveToHex(QMRCThinkContext& context, int troop, HexPos to)
        : QMRCThinkProcAction(context, 0, troop, 2), to_(to) {}

protected:
    bool PlanA() override { return true; }
    void Execute() override { MoveAndAct(to_, kGoalMove); }

private:
    HexPos to_;
};

class PlannedRoute : public AiActionTest {
protected:
    void Move(int troop, HexPos to) {
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, troop);
        context->returnBaseState = QMRCThinkProcAction::ComputeReturnBaseState(*world, 0, troop, ranges);
        MoveToHex action(*context, troop, to);
        action.SetRanges(&ranges);
        action.Run();
    }
};

TEST_F(PlannedRoute, TheMoveGoesRoundWhatThePlanAvoided) {
    enum Obstacle { KnownMine, PactTerritory };
    const struct Case {
        const char* name;
        Obstacle obstacle;
    } cases[] = {
        {"a known land mine", KnownMine},
        {"a pact partner's territory", PactTerritory},
    };
    // Straight on, three steps over the obstacle; round it by the row above, four.
    const HexPos start{2, 8}, target{5, 8}, obstacle{4, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        MapCellRecord* cell = state->mapContents.planes.Cell(obstacle.column, obstacle.row);
        if (c.obstacle == KnownMine) {
            cell->mineKind = MapCellRecord::kLandMine;
            cell->mineCount = 3;
            cell->mineKnownBy = 1;
        } else {
            cell->territory = 2;  // country 1's
            state->GetCountry(0).attitude = 2;  // a balanced country keeps out of its partners' land
            state->GetCountry(0).pactMask = 2;
            state->GetCountry(1).pactMask = 1;
        }
        const int tank = AddTroop(0, kTank, start.column, start.row, 1);
        state->GetTroop(0, tank)->fuel = 200;
        Move(tank, target);

        EXPECT_TRUE(At(tank) == target) << At(tank).column << "," << At(tank).row;
        const std::vector<HexPos>& walked = host->Commands().Move().LastWalk();
        EXPECT_TRUE(std::find(walked.begin(), walked.end(), obstacle) == walked.end()) << "walked over the obstacle";
        if (c.obstacle == KnownMine) {
            EXPECT_EQ(3, cell->mineCount) << "no mine went off";
        } else {
            EXPECT_EQ(2, state->GetCountry(0).pactMask) << "the pact holds";
            EXPECT_EQ(1, state->GetCountry(1).pactMask);
        }
    }
}

}  // namespace
