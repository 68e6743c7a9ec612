// Labels lie above every layer of the hexes: the name of a country at its capital stays
// whole and readable over the troops and buildings around it, whether the view is drawn
// afresh or its hexes are drawn again one by one.
#include "map_view_fixture.h"

#include <cstdlib>
#include <cstring>

#include "gamedata/CountryRecord.h"
#include "gamedata/HexGeometry.h"

namespace {

// The capital's name is drawn in its country's colour: blue's, a little changed by the
// map's 16-bit pixels.
bool IsNameColour(uint32_t pixel) {
    const COLORREF blue = GetSideColor(1) & 0xFFFFFF;
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return std::abs(r - GetRValue(blue)) <= 8 && std::abs(g - GetGValue(blue)) <= 8 && std::abs(b - GetBValue(blue)) <= 8;
}
const int kCapitalColumn = 50, kCapitalRow = 42;  // blue's capital on the strait map

class MapLabelLayerTest : public MapViewTest {
protected:
    // A troop of country 0 on every free neighbour of the capital.
    void SurroundCapitalWithTroops() {
        QMRCMapPlanes& planes = state->mapContents.planes;
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            planes.GetHexNeighbor(n, kCapitalColumn, kCapitalRow, d);
            HexOccupancyRecord* o = n.column >= 0 ? planes.Occupancy(n.column, n.row) : nullptr;
            if (!o || o->slotSide[0] != 0) continue;
            const int index = state->mapContents.troops.AddTroop(0, MakeTroop(tankId, n.column, n.row));
            ASSERT_GE(index, 0);
            o->slotSide[0] = 1;
            o->slotIndex[0] = static_cast<uint16_t>(index);
        }
    }
    void SetLabels(bool on) {
        state->options.mapOnLabel = on;
        state->options.mapOnWinLabel = on;
    }
    // The strokes of the capital's name: its colour with labels, something else without.
    std::vector<size_t> LabelPixels() {
        SetLabels(false);
        const std::vector<uint32_t> bare = FullPicture();
        SetLabels(true);
        const std::vector<uint32_t> labelled = FullPicture();
        std::vector<size_t> white;
        for (size_t i = 0; i < labelled.size(); ++i)
            if (IsNameColour(labelled[i]) && !IsNameColour(bare[i])) white.push_back(i);
        return white;
    }
    int Covered(const std::vector<uint32_t>& picture, const std::vector<size_t>& white) const {
        int covered = 0;
        for (size_t i : white)
            if (!IsNameColour(picture[i])) ++covered;
        return covered;
    }

    int tankId = 0;
};

INSTANTIATE_TEST_SUITE_P(Paths, MapLabelLayerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fallback" : "DirectDraw"; });

TEST_P(MapLabelLayerTest, TheCapitalsNameLiesAboveTheHexesAroundIt) {
    tankId = state->GetWeaponAt(0).id;
    SurroundCapitalWithTroops();
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        MakeView(zoom);
        view->SetOrigin(kCapitalColumn - 4, kCapitalRow - 3);
        const std::vector<size_t> white = LabelPixels();
        ASSERT_GT(white.size(), 20u) << "the label shows";
        // Drawn afresh: no troop or building covers a stroke of the text.
        EXPECT_EQ(0, Covered(view->ReadPixels(), white));
        // The capital and each neighbour drawn again on its own, as the game does after a move.
        std::vector<HexPos> hexes = {HexPos{kCapitalColumn, kCapitalRow}};
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            state->mapContents.planes.GetHexNeighbor(n, kCapitalColumn, kCapitalRow, d);
            hexes.push_back(n);
        }
        for (const HexPos& h : hexes) {
            view->MarkStale(h.column, h.row);
            view->DrawHexAt(h.column, h.row);
            EXPECT_EQ(0, Covered(view->ReadPixels(), white)) << "after " << h.column << "," << h.row;
        }
    }
}

// Every stroke of the name has its shadow one pixel down and right and one pixel up and
// left: no such pixel is left as the map had it. The other diagonals are not shadowed, so
// some of them keep the map's picture. (The capital's own map label, drawn beneath the name,
// is taken away here: the star marks of a victory label keep their side colour.)
TEST_P(MapLabelLayerTest, EveryStrokeIsShadowedDownRightAndUpLeft) {
    tankId = state->GetWeaponAt(0).id;
    SurroundCapitalWithTroops();
    state->mapContents.planes.Occupancy(kCapitalColumn, kCapitalRow)->label = 0;
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        MakeView(zoom);
        view->SetOrigin(kCapitalColumn - 4, kCapitalRow - 3);
        SetLabels(false);
        const std::vector<uint32_t> bare = FullPicture();
        const std::vector<size_t> white = LabelPixels();
        ASSERT_GT(white.size(), 20u) << "the label shows";
        const std::vector<uint32_t> labelled = view->ReadPixels();
        // Pixels at (dx, dy) from a stroke that the label left as the map drew them.
        auto open = [&](int dx, int dy) {
            int count = 0;
            for (size_t i : white) {
                const int x = static_cast<int>(i % kWidth) + dx, y = static_cast<int>(i / kWidth) + dy;
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                const size_t q = static_cast<size_t>(y * kWidth + x);
                if (!IsNameColour(labelled[q]) && labelled[q] == bare[q]) ++count;
            }
            return count;
        };
        EXPECT_EQ(0, open(+1, +1)) << "down and right";
        EXPECT_EQ(0, open(-1, -1)) << "up and left";
        EXPECT_GT(open(+1, -1) + open(-1, +1), 0) << "the other diagonals are not shadowed";
    }
}

// A capital's map label is drawn in its own pass as on any other hex, and the country's name
// comes over it in the last: switching the capital's label off changes the picture, with
// the capitals named or not.
TEST_P(MapLabelLayerTest, ACapitalKeepsItsMapLabelUnderTheCountrysName) {
    QMRCMapPlanes& planes = state->mapContents.planes;
    HexOccupancyRecord* o = planes.Occupancy(kCapitalColumn, kCapitalRow);
    ASSERT_NE(nullptr, o);
    if (o->label == 0) {
        MapLabelRecord label = {};
        std::strcpy(label.text, "港湾区");
        label.column = kCapitalColumn;
        label.row = kCapitalRow;
        const int slot = planes.AddMapLabel(label);
        ASSERT_GE(slot, 0);
        o->label = static_cast<uint16_t>(slot + 1);
    }
    const uint16_t label = o->label;
    MakeView(1);
    view->SetOrigin(kCapitalColumn - 4, kCapitalRow - 3);
    for (const bool objective : {false, true}) {
        planes.GetMapLabel(label - 1)->objective = objective ? 1 : 0;
        for (const bool names : {false, true}) {
            SCOPED_TRACE(testing::Message() << (objective ? "objective" : "plain") << (names ? ", named" : ""));
            state->options.mapOnLabel = true;
            state->options.mapOnWinLabel = names || objective;
            if (!names && objective) continue;  // an objective label needs the victory labels on
            o->label = label;
            const std::vector<uint32_t> with = FullPicture();
            o->label = 0;
            const std::vector<uint32_t> without = FullPicture();
            o->label = label;
            int differing = 0;
            for (size_t i = 0; i < with.size(); ++i)
                if (with[i] != without[i]) ++differing;
            EXPECT_GT(differing, 20) << "the capital's label shows";
        }
    }
}

}  // namespace
