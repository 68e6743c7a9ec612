// A saved game keeps where the player's map view stood: the save takes the view's top-left hex
// from the map window, and the resumed game opens there, wherever the view was before.
#include <gtest/gtest.h>

#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "game/shell/QMRCMapWindowServices.h"
#include "support/temp_folder.h"
#include "map_window_fixture.h"

namespace {

class MapSavedView : public MapWindowTest {
protected:
    // The hand-made map as a save writes it: its header holds its size.
    void MakeSavableMap(int width, int height) {
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(width, height));
        state->loadedGame.mapHeader.width = static_cast<uint16_t>(width);
        state->loadedGame.mapHeader.height = static_cast<uint16_t>(height);
    }
    HexPos Origin() const {
        const QMRCMapViewGeometry& g = map->View().Geometry();
        return HexPos{g.originColumn, g.originRow};
    }
};

TEST_F(MapSavedView, AResumedGameOpensWhereTheSavedViewStood) {
    ASSERT_NO_FATAL_FAILURE(MakeSavableMap(100, 80));  // larger than the window in both ways
    ActionPhase();
    QMRCHeadlessWindowServices others;
    QMRCMapWindowServices services(others, *map);
    starter->Host().SetWindowServices(&services);

    const struct {
        const char* name;
        HexPos scrolledTo;
    } cases[] = {
        {"scrolled into the middle", {30, 20}},
        {"at the map's corner", {0, 0}},
        {"scrolled again", {45, 7}},
    };
    TempFolder folder;
    const std::string path = folder.Path("view.v4m");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game was loaded (or last saved) somewhere else.
        state->loadedGame.viewColumn = 12, state->loadedGame.viewRow = 40;
        map->ScrollTo(c.scrolledTo.column, c.scrolledTo.row);
        ASSERT_EQ(c.scrolledTo, Origin());
        ASSERT_TRUE(starter->Host().WriteGame(path.c_str(), false));

        map->ScrollTo(70, 60);  // the player looks elsewhere before resuming
        ASSERT_TRUE(state->ReadSaveGame(path.c_str()));
        SendMessageA(map->hwnd, MapMsgViewReset, 0, 0);
        EXPECT_EQ(c.scrolledTo, Origin());
    }
}

// Without a map window there is no view to keep: the save stores the map's corner.
TEST_F(MapSavedView, WithoutAMapWindowTheSaveKeepsTheCorner) {
    ASSERT_NO_FATAL_FAILURE(MakeSavableMap(16, 12));
    ActionPhase();
    QMRCHeadlessWindowServices headless;
    starter->Host().SetWindowServices(&headless);
    state->loadedGame.viewColumn = 5, state->loadedGame.viewRow = 6;
    TempFolder folder;
    const std::string path = folder.Path("corner.v4m");
    ASSERT_TRUE(starter->Host().WriteGame(path.c_str(), false));
    EXPECT_EQ(1, headless.CallCount("MapViewOrigin"));
    ASSERT_TRUE(state->ReadSaveGame(path.c_str()));
    EXPECT_EQ(0, state->loadedGame.viewColumn);
    EXPECT_EQ(0, state->loadedGame.viewRow);
}

}  // namespace
