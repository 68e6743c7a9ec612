// Bridges on the map: a temporary bridge shows the ground and the river it was laid over
// (kept by its change marker) under the bridge piece its image number names, and a ship
// under a bridge building is crossed by the bridge's deck.
#include <string>
#include <vector>

#include "framework/swBitmap.h"
#include "game/pictures/EmptyHexPicture.h"
#include "map_view_fixture.h"

namespace {

const int kColumn = 44, kRow = 33;  // open land away from troops and buildings
const int kBridgeKind = 20, kTemporaryBridgeKind = 10;

class MapBridgesTest : public MapViewTest {
protected:
    // The pixels of the hex's middle band, which no neighbour's cell overlaps.
    struct Band {
        int left, top, right, bottom;
    };
    Band MiddleBand(int column, int row) const {
        const POINT p = view->Geometry().HexToPoint(column, row);
        const int c = view->Cell();
        return Band{p.x, p.y + c / 4, p.x + c, p.y + 3 * c / 4};
    }

    // Whether each pixel of cell (cellColumn, cellRow) of a picture file is drawn (not
    // magenta), row by row.
    static std::vector<bool> OpaqueCell(const char* file, int cellColumn, int cellRow, int c) {
        std::string path;
        QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
        swCBitmap sheet;
        sheet.LoadFile(path.c_str(), 0);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, sheet.Handle());
        std::vector<bool> opaque(static_cast<size_t>(c * c));
        for (int y = 0; y < c; ++y)
            for (int x = 0; x < c; ++x)
                opaque[y * c + x] = (GetPixel(dc, cellColumn * c + x, cellRow * c + y) & 0xFFFFFF) != RGB(255, 0, 255);
        SelectObject(dc, old);
        DeleteDC(dc);
        return opaque;
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, MapBridgesTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fallback" : "DirectDraw"; });

// Where the bridge piece leaves the hex open, the hex shows exactly what it showed before the
// bridge: the former ground with its river; where the piece draws, the piece.
TEST_P(MapBridgesTest, ATemporaryBridgeLiesOverTheGroundAndRiverItWasLaidOn) {
    const int bridgeLand = FindLandOfKind(kTemporaryBridgeKind);
    ASSERT_GE(bridgeLand, 0);
    view->SetOrigin(40, 30);
    MapCellRecord& cell = *state->mapContents.planes.Cell(kColumn, kRow);
    const MapCellRecord before = cell;
    struct Case {
        const char* name;
        uint8_t river;  // the marker's river byte: sides, kind in the top two bits
        int piece;      // the bridge's image number
    };
    const Case cases[] = {
        {"over a river, piece 4", 0x09, 4},
        {"over a deep river, piece 1", 0x40 | 0x12, 1},
        {"over a frozen river, piece 7", 0x80 | 0x24, 7},
        {"over dry land, piece 2", 0x00, 2},
    };
    const int c = view->Cell();
    const Band band = MiddleBand(kColumn, kRow);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cell = before;
        cell.river = k.river;
        const std::vector<uint32_t> ground = FullPicture();

        cell.river = 0;
        cell.landType = static_cast<uint8_t>(bridgeLand);
        cell.image = static_cast<int16_t>(k.piece);
        state->mapContents.changeMarkers.push_back(
            ChangeMarkerRecord{kColumn, kRow, 10, before.landType, static_cast<uint8_t>(before.image), k.river});
        const std::vector<uint32_t> bridged = FullPicture();
        state->mapContents.changeMarkers.clear();

        char file[32];
        std::snprintf(file, sizeof file, "bridge%d.bmp", c);
        const std::vector<bool> piece = OpaqueCell(file, k.piece, 4, c);  // the pieces' first row
        int open = 0, openChanged = 0, covered = 0, coveredChanged = 0;
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = band.left; x < band.right; ++x) {
                const bool changed = PixelAt(bridged, x, y) != PixelAt(ground, x, y);
                if (piece[(y - band.top + c / 4) * c + (x - band.left)])
                    ++covered, coveredChanged += changed;
                else
                    ++open, openChanged += changed;
            }
        ASSERT_GT(open, 0);
        ASSERT_GT(covered, 0) << "the piece crosses the middle of the hex";
        EXPECT_EQ(0, openChanged) << "of " << open << " pixels the piece leaves open";
        EXPECT_GT(coveredChanged, covered / 2) << "the piece itself shows";
    }
    cell = before;
}

// A ship on a bridge building's hex is drawn under the bridge's deck: under the deck's screen
// most of the ship's pixels show the bridge, the rest the ship.
TEST_P(MapBridgesTest, AShipUnderABridgeIsCrossedByTheDeck) {
    const int bridgeLand = FindLandOfKind(kBridgeKind);
    ASSERT_GE(bridgeLand, 0);
    int shipId = -1;
    for (int i = 0; i < state->GetWeaponCount() && shipId < 0; ++i)
        if (state->GetWeaponAt(i).altitude == 4 && state->GetWeaponAt(i).wtPicture32 < 100) shipId = state->GetWeaponAt(i).id;
    ASSERT_GE(shipId, 0) << "a surface ship";
    for (int c = 0; c < CountryCount; ++c)
        if (state->GetCountry(c).player != 0) state->GetCountry(c).inGame = 1;
    view->SetOrigin(40, 30);
    QMRCMapPlanes& planes = state->mapContents.planes;
    const MapCellRecord cellBefore = *planes.Cell(kColumn, kRow);
    const HexOccupancyRecord occupancyBefore = *planes.Occupancy(kColumn, kRow);
    const int index = state->mapContents.troops.AddTroop(0, MakeTroop(shipId, kColumn, kRow));
    ASSERT_GE(index, 0);
    HexOccupancyRecord& hex = *planes.Occupancy(kColumn, kRow);
    auto pictures = [&](std::vector<uint32_t>& without, std::vector<uint32_t>& with) {
        hex.slotSide[0] = 0;
        without = FullPicture();
        hex.slotSide[0] = 1;
        hex.slotIndex[0] = static_cast<uint16_t>(index);
        with = FullPicture();
        hex.slotSide[0] = 0;
    };
    // The ship's own pixels: where it changes the open land.
    std::vector<uint32_t> landWithout, landWith;
    pictures(landWithout, landWith);
    AddBuilding(bridgeLand, 0, kColumn, kRow);
    state->mapContents.buildings.back().directionOrReload = 1;  // the first bridge shape
    std::vector<uint32_t> bridgeWithout, bridgeWith;
    pictures(bridgeWithout, bridgeWith);

    const Band band = MiddleBand(kColumn, kRow);
    int ship = 0, underDeck = 0, showing = 0;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x) {
            if (PixelAt(landWith, x, y) == PixelAt(landWithout, x, y)) continue;
            ++ship;
            if (PixelAt(bridgeWith, x, y) == PixelAt(bridgeWithout, x, y))
                ++underDeck;
            else
                ++showing;
        }
    ASSERT_GT(ship, 20) << "the ship shows on open land";
    EXPECT_GT(underDeck, ship / 4) << "the deck covers much of the ship";
    EXPECT_GT(showing, ship / 8) << "the ship shows through the deck's screen";

    state->mapContents.buildings.pop_back();
    *planes.Cell(kColumn, kRow) = cellBefore;
    *planes.Occupancy(kColumn, kRow) = occupancyBefore;
}

}  // namespace
