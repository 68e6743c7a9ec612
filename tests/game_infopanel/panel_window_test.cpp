// The info panel window over a loaded game: what the game asks it to draw again is drawn as
// the request arrives, so that the panel never shows an older game than the map.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "framework/swWindow.h"
#include "game/panels/QMRCInfoPanelHost.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "panel_support.h"

namespace {

// The windows around the panel: a map window that shows the whole map (no view frame).
class WholeMapHost : public QMRCInfoPanelHost {
public:
    WholeMapHost(const QMRCTurnState& turn, const QMRCMapViewBoard& board) : turn_(turn), board_(board) {}
    const QMRCTurnState& Turn() const override { return turn_; }
    const QMRCMapViewBoard& Board() const override { return board_; }
    QMRCPanelDisplayMasks DisplayMasks() const override { return {}; }
    bool GetVisibleRange(int& column, int& row, int& columns, int& rows) const override {
        column = row = 0;
        columns = rows = 1000;
        return true;
    }
    void ScrollMapTo(int, int) override {}
    void OpenTroopDetail(int, int) override {}
    void PostToggle(unsigned, int) override {}

private:
    const QMRCTurnState& turn_;
    const QMRCMapViewBoard& board_;
};

class PanelWindowTest : public PanelGameTest {
protected:
    void SetUp() override {
        PanelGameTest::SetUp();
        parent.style = WS_POPUP | WS_VISIBLE;
        parent.x = parent.y = 0;
        parent.width = 400;
        parent.height = 720;
        ASSERT_TRUE(parent.Create());
        state->options.fixedInfoPanel = true;
        panel = new QMRCInfoPanelWindow(&parent, *state, host);  // goes with its window
        ASSERT_TRUE(panel->Create());
        SendMessageA(panel->hwnd, PanelRefreshForGame, 0, 0);
    }
    void TearDown() override {
        parent.Destroy();
        PanelGameTest::TearDown();
    }
    // The back buffer's colour of a hex's overview cell.
    COLORREF OverviewColour(int column, int row) const {
        const QMRCOverviewGeometry& g = panel->Overview();
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, panel->BackBuffer());
        const COLORREF colour = GetPixel(dc, g.left + column / g.step * g.scale, g.top + row / g.step * g.scale);
        SelectObject(dc, old);
        DeleteDC(dc);
        return colour;
    }
    // The country strip's colour of a side.
    COLORREF OwnerColour(int side) const {
        const swCBitmap* strip =
            QMRCGamePictures::Current()
                ->sharedBitmaps[panel->Overview().scale == 2 ? QMRCGamePictures::OverviewColours2
                                                             : QMRCGamePictures::OverviewColours1]
                .get();
        if (!strip || !strip->Handle()) return CLR_INVALID;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, strip->Handle());
        const COLORREF colour = GetPixel(dc, side * panel->Overview().scale, 0);
        SelectObject(dc, old);
        DeleteDC(dc);
        return colour;
    }
    // A building that its overview cell shows alone: the first hex of its cell.
    BuildingRecord* OverviewBuilding() {
        const int step = panel->Overview().step;
        std::vector<BuildingRecord>& buildings = state->mapContents.buildings;
        for (size_t i = 0; i < buildings.size(); ++i) {
            BuildingRecord& b = buildings[i];
            if (b.column % step != 0 || b.row % step != 0) continue;
            if (state->mapContents.GetHexBuildingIndex(b.column, b.row) != static_cast<int>(i)) continue;
            const MapCellRecord* cell = state->mapContents.planes.Cell(b.column, b.row);
            const LandRecord* land = cell ? state->FindLand(state->GetEffectiveLandType(*cell)) : nullptr;
            if (land && land->IsBuilding()) return &b;
        }
        return nullptr;
    }

    swCWindow parent{"HexfrontPanelTest", nullptr, 0};
    WholeMapHost host{turn, board};
    QMRCInfoPanelWindow* panel = nullptr;
};

// A building changing hands shows in the overview with the request itself, and so does the
// next change straight after it.
TEST_F(PanelWindowTest, TheOverviewIsDrawnAgainWhenTheRequestArrives) {
    BuildingRecord* building = OverviewBuilding();
    ASSERT_NE(nullptr, building) << "the map has a building";
    ASSERT_NE(OwnerColour(ownSide), OwnerColour(enemySide)) << "the strip tells the two countries apart";
    for (int side : {ownSide, enemySide, ownSide}) {
        SCOPED_TRACE(side);
        building->owner = static_cast<uint8_t>(side + 1);
        SendMessageA(panel->hwnd, PanelRedrawOverview, 0, 0);
        EXPECT_EQ(OwnerColour(side), OverviewColour(building->column, building->row));
    }
}

// The status drawn for a computer's turn empties the troop readout at once: no troop of the
// user's stays shown while the computer plays.
TEST_F(PanelWindowTest, TheStatusIsDrawnWhenTheRequestArrives) {
    SendMessageA(panel->hwnd, PanelShowTroop, static_cast<WPARAM>(ownSide), static_cast<LPARAM>(ownIndex));
    ASSERT_EQ(ownSide, panel->ShownSide());
    turn.currentCountry = enemySide;
    SendMessageA(panel->hwnd, PanelDrawStatus, 0, 0);
    EXPECT_EQ(-1, panel->ShownSide());
}

}  // namespace
