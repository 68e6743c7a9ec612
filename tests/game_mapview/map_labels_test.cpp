// The victory-condition labels: the names of the troops that conditions name and the
// transport goals, drawn only where the viewer sees the troop, in a game as on the editor's
// map (whose board names no capitals).
#include "map_view_fixture.h"

namespace {

class MapLabelsTest : public MapViewTest {
protected:
    // A troop of country 0 put on an empty hex in the first rows and columns of the view.
    bool PlaceTroop(int& column, int& row, TroopRecord*& troop) {
        QMRCMapPlanes& planes = state->mapContents.planes;
        for (row = 2; row < 6; ++row)
            for (column = 3; column < 8; ++column) {
                HexOccupancyRecord* o = planes.Occupancy(column, row);
                if (!o || o->slotSide[0] != 0) continue;
                const int index = state->mapContents.troops.AddTroop(0, MakeTroop(state->GetWeaponAt(0).id, column, row));
                if (index < 0) return false;
                o->slotSide[0] = 1;
                o->slotIndex[0] = static_cast<uint16_t>(index);
                troop = state->mapContents.troops.GetTroop(0, index);
                return troop != nullptr;
            }
        return false;
    }
};

TEST_P(MapLabelsTest, ConditionTroopsAndTransportGoalsAreLabelledWhereSeen) {
    int column = 0, row = 0;
    TroopRecord* troop = nullptr;
    ASSERT_TRUE(PlaceTroop(column, row, troop));
    state->options.mapOnLabel = false;
    struct Case {
        const char* name;
        bool winLabels;
        bool namesCapitals;
        bool conditionTroop;
        int transportGoal;  // bit mask of countries
        bool hidden;
        bool changed;
    };
    const Case cases[] = {
        {"nothing to label", true, true, false, 0, false, false},
        {"a condition troop in a game", true, true, true, 0, false, true},
        {"a transport goal of country 2", true, true, false, 1 << 2, false, true},
        {"a civilian transport goal", true, true, false, 1 << 8, false, true},
        {"the editor's map, which names no capitals", true, false, true, 1 << 2, false, true},
        {"victory labels switched off", false, true, true, 1 << 2, false, false},
        {"a condition troop the viewer does not see", true, true, true, 0, true, false},
    };
    const uint8_t condition = troop->condition;
    uint16_t& goal = state->mapContents.planes.Occupancy(column, row)->transportGoalOf;
    const uint16_t goalBefore = goal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->options.mapOnWinLabel = c.winLabels;
        board.namesCapitals = c.namesCapitals;
        // The same fog on both pictures: only the label may differ.
        if (c.hidden) board.hidden.insert({column, row});
        troop->condition = static_cast<uint8_t>(condition & ~0x07);
        goal = 0;
        const std::vector<uint32_t> plain = FullPicture();
        if (c.conditionTroop) troop->condition = static_cast<uint8_t>(condition | 0x01);
        goal = static_cast<uint16_t>(c.transportGoal);
        const std::vector<uint32_t> labelled = FullPicture();
        EXPECT_EQ(c.changed, plain != labelled);
        board.hidden.clear();
    }
    troop->condition = condition;
    goal = goalBefore;
}

INSTANTIATE_TEST_SUITE_P(Paths, MapLabelsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fallback" : "DirectDraw"; });

}  // namespace
