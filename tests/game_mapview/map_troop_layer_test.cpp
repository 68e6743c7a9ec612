// The troop layer of a hex: a troop being produced stands in its hex's pending slot and shows
// through the cut-out screen with the turns it still needs, alike on both drawing paths; the
// altitude dots beside the acting troop come only from stacked slots.
#include <vector>

#include "map_view_fixture.h"

namespace {

const int kColumn = 44, kRow = 33;  // open land away from troops and buildings

class MapTroopLayerTest : public MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        for (int c = 0; c < CountryCount; ++c)
            if (state->GetCountry(c).player != 0) state->GetCountry(c).inGame = 1;
        tankId = state->GetWeaponAt(0).id;
    }
    // Pixels of the hex's cell that differ between two pictures.
    int DifferingInHex(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int column, int row) const {
        const POINT p = view->Geometry().HexToPoint(column, row);
        const int c = view->Cell();
        int differing = 0;
        for (int y = p.y; y < p.y + c; ++y)
            for (int x = p.x; x < p.x + c; ++x) differing += PixelAt(a, x, y) != PixelAt(b, x, y);
        return differing;
    }
    // A troop of country 0 in production at the hex's first pending slot.
    int AddProducedTroop(int turns) {
        TroopRecord troop = MakeTroop(tankId, kColumn, kRow);
        troop.flags |= TroopRecord::kProducing;
        troop.productionCountdown = static_cast<uint8_t>(turns);
        const int index = state->mapContents.troops.AddTroop(0, troop);
        HexOccupancyRecord& hex = *state->mapContents.planes.Occupancy(kColumn, kRow);
        hex.pendingSide[0] = 1;
        hex.pendingIndex[0] = static_cast<uint16_t>(index);
        return index;
    }
    void MakeViewAt(int zoom) {
        MakeView(zoom);
        view->SetOrigin(40, 30);
    }

    int tankId = 0;
};

INSTANTIATE_TEST_SUITE_P(Paths, MapTroopLayerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fallback" : "DirectDraw"; });

// The troop in production is drawn from the pending slot, and the number of turns it still
// needs is written on it at 32 and 48 pixels.
TEST_P(MapTroopLayerTest, ATroopInProductionShowsWithItsTurnsLeft) {
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        MakeViewAt(zoom);
        const std::vector<uint32_t> empty = FullPicture();
        const int index = AddProducedTroop(3);
        const std::vector<uint32_t> three = FullPicture();
        state->mapContents.troops.GetTroop(0, index)->productionCountdown = 7;
        const std::vector<uint32_t> seven = FullPicture();
        const int c = view->Cell();
        EXPECT_GT(DifferingInHex(empty, three, kColumn, kRow), c * c / 8) << "the troop shows";
        EXPECT_GT(DifferingInHex(three, seven, kColumn, kRow), 4) << "3 and 7 turns read differently";
        state->mapContents.planes.Occupancy(kColumn, kRow)->pendingSide[0] = 0;
    }
}

// The troop in production is seen through the same screen on both paths: the pictures are the
// same pixel for pixel.
TEST_P(MapTroopLayerTest, ATroopInProductionLooksTheSameOnBothPaths) {
    AddProducedTroop(2);
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        MakeViewAt(zoom);
        const std::vector<uint32_t> mine = FullPicture();
        swCDirectDraw::ForceFallback(!GetParam());
        view.reset(new QMRCMapView(*state, board));
        view->Settings().zoom = zoom;
        view->CreateDevice(&window.window, kWidth, kHeight);
        view->SetClientSize(kWidth, kHeight);
        view->SetOrigin(40, 30);
        const std::vector<uint32_t> other = FullPicture();
        swCDirectDraw::ForceFallback(GetParam());
        EXPECT_EQ(0, DifferingInHex(mine, other, kColumn, kRow));
    }
}

// While the acting troop is drawn on a hex it passes (mark 0x0020), a troop standing there adds
// its altitude dot only with stacking by layer, where every slot has its dot.
TEST_P(MapTroopLayerTest, BesideTheActingTroopOnlyStackedSlotsAddTheirDots) {
    const int acting = state->mapContents.troops.AddTroop(0, MakeTroop(tankId, kColumn + 2, kRow));
    const int standing = state->mapContents.troops.AddTroop(0, MakeTroop(tankId, kColumn, kRow));
    ASSERT_GE(acting, 0);
    ASSERT_GE(standing, 0);
    board.actingCode = 0, board.actingIndex = acting;
    *state->mapContents.planes.Mark(kColumn, kRow) = 0x0020;
    struct Case {
        const char* name;
        int stacking;
        bool dotAdded;
    };
    const Case cases[] = {
        {"one troop a hex", 0, false},
        {"stacking by layer", 1, true},
    };
    const int rules = state->GetRuleOption(RuleSwitchId::Stacking);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        state->GetActiveRules().Set(RuleSwitchId::Stacking, k.stacking);
        MakeViewAt(1);
        HexOccupancyRecord& hex = *state->mapContents.planes.Occupancy(kColumn, kRow);
        hex.slotSide[0] = 0;
        const std::vector<uint32_t> passing = FullPicture();
        hex.slotSide[0] = 1;
        hex.slotIndex[0] = static_cast<uint16_t>(standing);
        const std::vector<uint32_t> withStanding = FullPicture();
        hex.slotSide[0] = 0;
        EXPECT_EQ(k.dotAdded, DifferingInHex(passing, withStanding, kColumn, kRow) > 0);
    }
    state->GetActiveRules().Set(RuleSwitchId::Stacking, rules);
    *state->mapContents.planes.Mark(kColumn, kRow) = 0;
    board.actingCode = -1;
}

}  // namespace
