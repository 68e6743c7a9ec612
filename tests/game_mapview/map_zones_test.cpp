// The zone layer: zones of control and interception zones show for the classes of country
// the display masks select, interception only under its rule, and nothing for a viewer
// that is no country.
#include "map_view_fixture.h"

namespace {

enum Relation { kOwn = 0, kAllied = 1, kEnemy = 2 };

class MapZonesTest : public MapViewTest {
protected:
    const int kColumn = 44, kRow = 33;  // a land hex away from troops and buildings

    void SetUp() override {
        MapViewTest::SetUp();
        // Viewer 0 is allied with country 1; country 2 is an enemy.
        state->GetCountry(0).allianceMask = 0x02;
        state->GetCountry(1).allianceMask = 0x01;
        state->GetCountry(2).allianceMask = 0;
        view->SetOrigin(40, 30);
    }
    void SetInterceptionRule(int value) {
        state->GetActiveRules().switches[RuleSwitchIndex(RuleSwitchId::Interception)] = value;
    }
    // Pixels of the hex's cell that differ between two pictures.
    int ChangedInHex(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) const {
        const POINT p = view->Geometry().HexToPoint(kColumn, kRow);
        int changed = 0;
        for (int y = p.y; y < p.y + view->Cell(); ++y)
            for (int x = p.x; x < p.x + view->Cell(); ++x) changed += PixelAt(a, x, y) != PixelAt(b, x, y);
        return changed;
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, MapZonesTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fallback" : "DirectDraw"; });

TEST_P(MapZonesTest, ZonesShowForTheSelectedClassesOfCountry) {
    struct Case {
        const char* name;
        bool interception;
        int rule;       // the interception rule
        int country;    // whose zone covers the hex
        Relation relation;
        uint8_t mask;   // the overlay's display mask
        bool drawn;
    };
    const Case cases[] = {
        {"own zone, own bit", false, 0, 0, kOwn, 0x01, true},
        {"own zone, enemy bit only", false, 0, 0, kOwn, 0x04, false},
        {"allied zone, allied bit", false, 0, 1, kAllied, 0x02, true},
        {"allied zone, own bit only", false, 0, 1, kAllied, 0x01, false},
        {"enemy zone, enemy bit", false, 0, 2, kEnemy, 0x04, true},
        {"enemy zone, own and allied bits", false, 0, 2, kEnemy, 0x03, false},
        {"enemy zone, nothing selected", false, 0, 2, kEnemy, 0x00, false},
        {"enemy interception under the rule", true, 1, 2, kEnemy, 0x04, true},
        {"own interception under the rule", true, 1, 0, kOwn, 0x01, true},
        {"interception without the rule", true, 0, 2, kEnemy, 0x07, false},
    };
    const std::vector<uint32_t> plain = FullPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->detectionGrid->ClearAll();
        state->detectionLayers->ClearAll();
        SetInterceptionRule(c.rule);
        const int kinds = 1 | 1 << 6;  // the inner fill and one outer edge
        if (c.interception)
            state->detectionLayers->Mark(c.country, kColumn, kRow, 0, 1, kinds, c.relation);
        else
            state->detectionGrid->Mark(c.country, kColumn, kRow, 1, kinds, c.relation);
        view->Settings().zoneDisplayMask = c.interception ? 0 : c.mask;
        view->Settings().interceptDisplayMask = c.interception ? c.mask : 0;
        const std::vector<uint32_t> shown = FullPicture();
        if (c.drawn)
            EXPECT_GT(ChangedInHex(plain, shown), 0);
        else
            EXPECT_EQ(0, ChangedInHex(plain, shown));
    }
}

// A zone painted for a country the viewer cannot see (its outline bits never set) or under
// a viewer that is no country draws nothing.
TEST_P(MapZonesTest, NothingShowsUnseenOrWithoutAViewingCountry) {
    const std::vector<uint32_t> plain = FullPicture();
    view->Settings().zoneDisplayMask = 0x07;
    state->detectionGrid->Mark(2, kColumn, kRow, 0, 1, kEnemy);  // painted, not seen
    EXPECT_EQ(0, ChangedInHex(plain, FullPicture()));

    state->detectionGrid->Mark(2, kColumn, kRow, 1, 1, kEnemy);
    EXPECT_GT(ChangedInHex(plain, FullPicture()), 0);
    board.viewer = 8;
    EXPECT_EQ(0, ChangedInHex(plain, FullPicture()));
}

}  // namespace
