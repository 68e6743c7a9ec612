// A drawing error thrown part-way through a hex leaves the view ready for what comes next:
// an effect drawn afterwards shows at once (on that very hex and elsewhere), the window may
// present again, and the next redraw gives the whole picture.
#include "map_view_fixture.h"

#include "framework/swError.h"

namespace {

// Draws a mark on one hex and then fails there, as a lost surface would mid-hex.
class FailingOverlay : public QMRCMapViewOverlay {
public:
    void DrawAbove(QMRCMapView& view, int column, int row, int x, int y) override {
        if (!armed || column != failColumn || row != failRow) return;
        view.DrawSheetCell(x, y, kSlotEffects, 0, 0);
        throw swCDirectDrawError(7);
    }
    bool armed = false;
    int failColumn = 0, failRow = 0;
};

enum class Redraw { Full, RowBelowEdge, OneHex };
struct Case {
    const char* name;
    Redraw redraw;
};
const Case kCases[] = {
    {"full redraw", Redraw::Full},
    {"top edge of the row below", Redraw::RowBelowEdge},
    {"one hex", Redraw::OneHex},
};

class DrawingGuardTest : public MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        view->SetOrigin(10, 10);
        view->SetOverlay(&overlay);
        overlay.failColumn = 13, overlay.failRow = 13;
    }
    void TearDown() override {
        view->SetOverlay(nullptr);
        MapViewTest::TearDown();
    }

    FailingOverlay overlay;

    // An explosion frame on each of the two hexes.
    void DrawEffects() {
        const int c = view->Cell();
        for (const HexPos& h : EffectHexes()) {
            const POINT p = view->Geometry().HexToPoint(h.column, h.row);
            view->BlitClipped(p.x, p.y, kSlotExplosion, RECT{2 * c, 0, 3 * c, c});
        }
    }
    std::vector<HexPos> EffectHexes() const { return {HexPos{overlay.failColumn, overlay.failRow}, HexPos{20, 16}}; }

    // Redraws as the case says with the overlay failing; the error must come out.
    void FailingRedraw(Redraw redraw) {
        overlay.armed = true;
        const int column = overlay.failColumn, row = overlay.failRow;
        bool thrown = false;
        try {
            switch (redraw) {
            case Redraw::Full:
                view->MarkAllStale();
                view->DrawAll();
                break;
            case Redraw::RowBelowEdge: {
                // Only the hex above is stale: it draws the failing hex's top edge again.
                const int above = ((row - 1) & 1) ? column : column + 1;
                view->MarkStale(above, row - 1);
                view->DrawAll();
                break;
            }
            case Redraw::OneHex:
                view->MarkStale(column, row);
                view->DrawHexAt(column, row);
                break;
            }
        } catch (const swCError&) {
            thrown = true;
        }
        overlay.armed = false;
        EXPECT_TRUE(thrown) << "the overlay was never asked to draw the failing hex";
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, DrawingGuardTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fallback" : "DirectDraw"; });

TEST_P(DrawingGuardTest, AnErrorMidHexLeavesTheViewReady) {
    const std::vector<uint32_t> clean = FullPicture();
    DrawEffects();
    const std::vector<uint32_t> withEffects = view->ReadPixels();
    int effectPixels = 0;
    for (size_t i = 0; i < clean.size(); ++i) effectPixels += clean[i] != withEffects[i];
    ASSERT_GT(effectPixels, 40) << "the explosion frame must show on both hexes";

    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        FullPicture();
        FailingRedraw(k.redraw);
        EXPECT_TRUE(view->PresentAllowed());
        DrawEffects();
        const std::vector<uint32_t> after = view->ReadPixels();
        int missing = 0;
        for (size_t i = 0; i < clean.size(); ++i) missing += clean[i] != withEffects[i] && after[i] != withEffects[i];
        EXPECT_EQ(0, missing) << "explosion pixels not drawn after the error";

        // What the game does after an effect: the hexes draw again, and with them all
        // that the failed redraw left.
        for (const HexPos& h : EffectHexes()) view->MarkStale(h.column, h.row);
        view->DrawAll();
        EXPECT_TRUE(view->ReadPixels() == clean) << "the redraw after the error is not the whole picture";
    }
}

}  // namespace
