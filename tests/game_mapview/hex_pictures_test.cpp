// Hexes drawn from their flattened pictures give the very pixels of the layer-by-layer
// drawing: on a busy part of a bundled map (troops acted, carrying and in production,
// buildings, roads, rivers, borders, fog, zones, marks, labels), at every cell size, by day
// and by night, after scrolling, after a change to a few hexes and when the picture sheet
// fills up and starts over.
#include "map_view_fixture.h"

#include "framework/swError.h"

namespace {

class HexPicturesTest : public MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        MakeBusy();
    }

    void MakeBusy() {
        QMRCMapPlanes& planes = state->mapContents.planes;
        int placed = 0;
        for (int row = 11; row < 24; row += 2)
            for (int column = 11; column < 36; column += 3) {
                HexOccupancyRecord* o = planes.Occupancy(column, row);
                if (!o || o->slotSide[0] != 0) continue;
                const int side = placed % 3;
                TroopRecord t = MakeTroop(state->GetWeaponAt(placed % 7).id, column, row);
                if (placed % 4 == 1) t.flags |= TroopRecord::kActed;
                if (placed % 5 == 2) t.flags |= TroopRecord::kCarries;
                if (placed % 11 == 3) t.flags |= TroopRecord::kProducing;
                const int index = state->mapContents.troops.AddTroop(side, t);
                if (index < 0) continue;
                o->slotSide[0] = static_cast<uint16_t>(side + 1);
                o->slotIndex[0] = static_cast<uint16_t>(index);
                ++placed;
            }
        ASSERT_GT(placed, 20);
        for (int row = 10; row < 40; ++row)
            for (int column = 10; column < 50; ++column) {
                if ((column + row) % 7 == 0) board.hidden.insert({column, row});
                if (uint16_t* mark = planes.Mark(column, row))
                    *mark = static_cast<uint16_t>((column * 3 + row) % 5 == 0 ? 0x0001 : (column + row) % 9 == 0 ? 0x0204
                                                                                                               : 0);
                if ((column + 2 * row) % 6 == 0)
                    state->detectionGrid->Mark(column % 3, column, row, 1, 1 | 1 << (column % 28), column % 3);
            }
        board.fog = 1;
        state->GetCountry(0).allianceMask = 0x02;
        state->GetCountry(1).allianceMask = 0x01;
        state->options.mapOnLabel = true;
        state->options.mapOnWinLabel = true;
        view->Settings().zoneDisplayMask = 0x07;
        view->Settings().supplyLines = true;
    }

    // The whole view drawn afresh, from flattened pictures or layer by layer.
    std::vector<uint32_t> Picture(bool flattened) {
        view->SetHexPicturesEnabled(flattened);
        try {
            return FullPicture();
        } catch (const swCError& error) {
            ADD_FAILURE() << "drawing failed with code " << error.Code() << (flattened ? " (flattened)" : " (layers)");
            return {};
        }
    }

    // The first differing pixel, for the failure message.
    std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) const {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i])
                return "pixel (" + std::to_string(i % kWidth) + ", " + std::to_string(i / kWidth) + "), " +
                       std::to_string(a[i]) + " against " + std::to_string(b[i]);
        return a.size() == b.size() ? "none" : "sizes differ";
    }

    void ExpectSame(const std::vector<uint32_t>& expected, const std::vector<uint32_t>& actual) {
        EXPECT_TRUE(expected == actual) << "first difference at " << FirstDifference(expected, actual);
    }

    void Prepare(int zoom, bool night, bool hexFrame) {
        MakeView(zoom);
        view->Settings().zoneDisplayMask = 0x07;
        view->Settings().supplyLines = true;
        view->Settings().hexFrame = hexFrame;
        view->LoadTileSets(night, true);
        view->SetOrigin(10, 10);
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, HexPicturesTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fallback" : "DirectDraw"; });

struct Look {
    const char* name;
    bool night, hexFrame;
};
const Look kLooks[] = {{"day", false, false}, {"night with hex frames", true, true}};

TEST_P(HexPicturesTest, AFullRedrawIsThePictureOfTheLayers) {
    for (int zoom : {0, 1, 2})
        for (const Look& look : kLooks) {
            SCOPED_TRACE(std::string(look.name) + ", zoom " + std::to_string(zoom));
            Prepare(zoom, look.night, look.hexFrame);
            const std::vector<uint32_t> layers = Picture(false);
            const int layerCopies = view->CopyCount();
            ExpectSame(layers, Picture(true));  // the pictures made while drawing
            ExpectSame(layers, Picture(true));  // the pictures found again
            EXPECT_LT(view->CopyCount(), layerCopies) << "hexes come as one copy each";
        }
}

TEST_P(HexPicturesTest, ScrolledAndChangedHexesMatchTheLayers) {
    struct Step {
        int column, row;
    };
    const Step steps[] = {{1, 0}, {0, 1}, {-2, 0}, {0, -1}, {3, 2}};
    for (int zoom : {0, 2}) {
        SCOPED_TRACE(zoom);
        Prepare(zoom, false, false);
        Picture(true);
        for (const Step& s : steps) {
            const QMRCMapViewGeometry& g = view->Geometry();
            view->SetOrigin(g.originColumn + s.column, g.originRow + s.row);
            view->DrawAll();
            const std::vector<uint32_t> scrolled = view->ReadPixels();
            ExpectSame(Picture(false), scrolled);
            view->SetHexPicturesEnabled(true);
        }
        // A few hexes change and only they draw again (with the top edges of the row below).
        const QMRCMapViewGeometry& g = view->Geometry();
        for (int k = 0; k < 4; ++k) {
            const int column = g.originColumn + 2 + k, row = g.originRow + 3 + k;
            *state->mapContents.planes.Mark(column, row) ^= 0x0001;
            view->MarkStale(column, row);
        }
        view->DrawAll();
        const std::vector<uint32_t> changed = view->ReadPixels();
        ExpectSame(Picture(false), changed);
    }
}

// A redraw copies the pixels itself, on locked surfaces on DirectDraw and on DIB sections
// without it: the picture is the device's own, drawn layer by layer or flattened, whole or
// after a scroll and a change.
TEST_P(HexPicturesTest, OwnPixelCopiesGiveTheDevicesPicture) {
    struct Way {
        const char* name;
        bool flattened, own;
    };
    const Way device = {"device", false, false};
    const Way ways[] = {{"own copies, layers", false, true}, {"own copies, flattened", true, true}};
    auto draw = [&](const Way& way, int scrollColumns) {
        view->SetOwnPixelCopies(way.own);
        view->SetHexPicturesEnabled(way.flattened);
        view->SetOrigin(10, 10);
        view->MarkAllStale();
        view->DrawAll();
        if (scrollColumns != 0) {
            view->SetOrigin(10 + scrollColumns, 11);
            view->DrawAll();
            *state->mapContents.planes.Mark(14, 15) ^= 0x0001;
            view->MarkStale(14, 15);
            view->DrawAll();
            *state->mapContents.planes.Mark(14, 15) ^= 0x0001;
        }
        return view->ReadPixels();
    };
    for (int zoom : {0, 1, 2})
        for (const Look& look : kLooks) {
            Prepare(zoom, look.night, look.hexFrame);
            for (int scroll : {0, 2}) {
                const std::vector<uint32_t> expected = draw(device, scroll);
                for (const Way& way : ways) {
                    SCOPED_TRACE(std::string(look.name) + ", zoom " + std::to_string(zoom) + ", " + way.name +
                                 (scroll ? ", scrolled" : ""));
                    ExpectSame(expected, draw(way, scroll));
                }
            }
        }
}

// A sheet too small for one view fills while drawing and starts over, more than once in one
// frame: every hex still shows its own picture.
TEST_P(HexPicturesTest, ASheetThatFillsUpStartsOver) {
    for (int zoom : {0, 2}) {
        SCOPED_TRACE(zoom);
        Prepare(zoom, true, false);
        const std::vector<uint32_t> layers = Picture(false);
        view->SetHexPictureSheetSide(4 * view->Cell());
        ExpectSame(layers, Picture(true));
        ExpectSame(layers, Picture(true));
    }
}

}  // namespace

// The bookkeeping alone: one cell per distinct list of copies, and a full sheet starting over.
TEST(HexPictureCacheTest, OneCellPerListAndStartingOverWhenFull) {
    QMRCHexPictureCache cache;
    cache.Reset(16, 32, 16);  // two cells
    using Copy = QMRCHexPictureCache::Copy;
    const std::vector<Copy> a = {{0, 0, 0, 0, 0, 16, 16}, {10, 0, 0, 16, 0, 32, 16}};
    const std::vector<Copy> b = {{0, 0, 0, 16, 0, 32, 16}, {10, 0, 0, 16, 0, 32, 16}};
    const std::vector<Copy> c = {{0, 0, 0, 16, 0, 32, 16}, {10, 1, 0, 16, 0, 31, 16}};
    struct Step {
        const std::vector<Copy>* list;
        int index;
        bool fresh, restart;
    };
    const Step steps[] = {
        {&a, 0, true, false},  {&a, 0, false, false}, {&b, 1, true, false},
        {&a, 0, false, false}, {&c, 0, true, true},   {&a, 1, true, false},
    };
    for (const Step& s : steps) {
        const QMRCHexPictureCache::Found found = cache.Find(*s.list);
        EXPECT_EQ(s.index, found.index);
        EXPECT_EQ(s.fresh, found.fresh);
        EXPECT_EQ(s.restart, found.restart);
    }
    const RECT second = cache.CellRect(1);
    EXPECT_EQ(16, second.left);
    EXPECT_EQ(0, second.top);
    EXPECT_EQ(32, second.right);
}
