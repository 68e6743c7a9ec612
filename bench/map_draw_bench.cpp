// Times the map view on a generated 256 x 256 map in a 1024 x 768 view: a full redraw and a
// scroll by one hex, at each cell size, with DirectDraw and with the bitmap fallback. Reads
// the pictures of the game folder next to the bench folder (or the folder given).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_game_folder.h"
#include "framework/swApplication.h"
#include "framework/swDirectDraw.h"
#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "game/mapview/QMRCMapView.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "gamedata/QMRCForwardingBoard.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kSide = 256, kWidth = 1024, kHeight = 768;

class SeeAll : public QMRCMapViewBoard, public QMRCForwardingBoard {
public:
    explicit SeeAll(const QMRCGameState& state) : state_(state) {}
    const QMRCBoardQueries& Queries() const override { return *this; }
    int GetViewingCountry() const override { return 0; }
    bool IsTroopSeen(int, int, int, int) const override { return true; }
    bool IsHexHidden(int, int) const override { return false; }
    bool GetActingUnit(int&, int&) const override { return false; }
    bool IsNight() const override { return false; }
    int GetRuleOption(RuleSwitchId) const override { return 0; }

protected:
    const QMRCBoardQueries& Base() const override { return state_.Board(); }

private:
    const QMRCGameState& state_;
};


// Terrain of every base kind in patches, roads, rivers, cities and a troop every few hexes.
void GenerateMap(QMRCGameState& state) {
    QMRCMapPlanes& planes = state.mapContents.planes;
    planes.SetMapSize(kSide, kSide);
    planes.ClearAll();
    std::vector<int> lands;
    for (int t = 0; t < state.GetLandCount(); ++t)
        if (const LandRecord* land = state.FindLand(t))
            if (land->kind == LandKindBasic || land->kind == LandKindSnowfield || land->kind == LandKindWasteland)
                lands.push_back(t);
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            MapCellRecord* cell = planes.Cell(column, row);
            const int t = lands[((column / 7) * 31 + (row / 5) * 17) % lands.size()];
            cell->landType = static_cast<uint8_t>(t);
            cell->image = static_cast<int16_t>(state.FindLand(t)->image);
            if (row % 9 == 4) cell->roadLinks = 0x09;      // west and east
            if (column % 13 == 6) cell->river = 0x12;      // across the hex
        }
    for (int row = 3; row < kSide; row += 11)
        for (int column = 5; column < kSide; column += 13) {
            BuildingRecord b = {};
            b.landType = static_cast<uint8_t>(state.specialLands.largeCity);
            b.owner = static_cast<uint8_t>(1 + (column + row) % 3);
            b.column = column, b.row = row;
            state.mapContents.buildings.push_back(b);
            planes.Occupancy(column, row)->building = static_cast<uint16_t>(state.mapContents.buildings.size());
            planes.Cell(column, row)->landType = b.landType;
            planes.Cell(column, row)->image = static_cast<int16_t>(state.FindLand(b.landType)->image);
        }
    for (int c = 0; c < 3; ++c) {
        state.GetCountry(c).player = 1;
        state.GetCountry(c).inGame = 1;
    }
    int placed = 0;
    for (int row = 1; row < kSide && placed < 900; row += 4)
        for (int column = 2; column < kSide && placed < 900; column += 6) {
            TroopRecord t = {};
            t.SetState(TroopRecord::kOnMap);
            t.weaponId = static_cast<uint16_t>(placed % 2 ? 191 : 371);
            t.column = static_cast<uint8_t>(column);
            t.row = static_cast<uint8_t>(row);
            for (int m = 0; m < 10; ++m) t.members[m] = 10;
            const int side = placed % 3;
            const int index = state.mapContents.troops.AddTroop(side, t);
            if (index < 0) continue;
            HexOccupancyRecord* o = planes.Occupancy(column, row);
            o->slotSide[0] = static_cast<uint16_t>(side + 1);
            o->slotIndex[0] = static_cast<uint16_t>(index);
            ++placed;
        }
    state.CreateMapLayers();
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : DefaultGameFolder();
    swCSettings("SimpleMode").WriteInt(0);
    QMRCGameState* state = new QMRCGameState;
    theApp.document = state;
    SetDataFolderOverride(folder.c_str());
    state->Initialize();
    GenerateMap(*state);

    swCWindow window("HexfrontMapBench", nullptr, 0);
    window.style = WS_POPUP | WS_VISIBLE;
    window.x = 0, window.y = 0, window.width = kWidth, window.height = kHeight;
    window.Create();
    SeeAll board(*state);
    std::printf("map %d x %d, view %d x %d\n", kSide, kSide, kWidth, kHeight);
    std::printf("Each frame is drawn three times in turn, so that all see the same load: layer by\n"
                "layer with the device's copies (layers), from flattened hex pictures with the device's\n"
                "copies (old), and from flattened hex pictures with our own copies on locked surfaces\n"
                "or DIB sections (new, what the view does). Same: all three pictures identical.\n");
    std::printf("%-11s %4s %8s %8s %8s %8s %8s %8s %7s %7s %8s %5s\n", "path", "cell", "full lay", "full old",
                "full new", "scr lay", "scr old", "scr new", "cp lay", "cp new", "present", "same");
    struct Mode {
        bool flattened, own;
    };
    const Mode modes[3] = {{false, false}, {true, false}, {true, true}};
    for (bool fallback : {false, true}) {
        swCDirectDraw::ForceFallback(fallback);
        for (int zoom : {0, 1, 2}) {
            QMRCMapView view(*state, board);
            view.Settings().zoom = zoom;
            view.CreateDevice(&window, kWidth, kHeight);
            view.SetClientSize(kWidth, kHeight);
            view.SetOrigin(60, 60);
            auto use = [&](int mode) {
                view.SetHexPicturesEnabled(modes[mode].flattened);
                view.SetOwnPixelCopies(modes[mode].own);
            };
            std::vector<uint32_t> pictures[3];
            int copies[3] = {};
            for (int mode = 0; mode < 3; ++mode) {  // also fills the hex pictures before timing
                use(mode);
                view.MarkAllStale();
                view.ResetDrawnHexCount();
                view.DrawAll();
                pictures[mode] = view.ReadPixels();
                view.MarkAllStale();
                view.ResetDrawnHexCount();
                view.DrawAll();
                copies[mode] = view.CopyCount();
            }
            const int frames = 20;
            double full[3] = {}, scroll[3] = {};
            LARGE_INTEGER a, b;
            for (int i = 0; i < frames; ++i)
                for (int mode = 0; mode < 3; ++mode) {
                    use(mode);
                    QueryPerformanceCounter(&a);
                    view.MarkAllStale();
                    view.DrawAll();
                    QueryPerformanceCounter(&b);
                    full[mode] += Milliseconds(a, b);
                }
            for (int i = 0; i < frames; ++i)
                for (int mode = 0; mode < 3; ++mode) {
                    use(mode);
                    QueryPerformanceCounter(&a);
                    view.SetOrigin(60 + ((3 * i + mode) % 2 == 0 ? 1 : 0), 60);
                    view.DrawAll();
                    QueryPerformanceCounter(&b);
                    scroll[mode] += Milliseconds(a, b);
                }
            std::vector<uint32_t> scrolled[3];
            for (int mode = 0; mode < 3; ++mode) {  // a scroll's picture, each way from the same start
                use(mode);
                view.SetOrigin(60, 60);
                view.MarkAllStale();
                view.DrawAll();
                view.SetOrigin(61, 61);
                view.DrawAll();
                scrolled[mode] = view.ReadPixels();
            }
            use(2);
            QueryPerformanceCounter(&a);
            for (int i = 0; i < frames; ++i) view.Present();
            QueryPerformanceCounter(&b);
            const bool same = pictures[0] == pictures[1] && pictures[0] == pictures[2] && scrolled[0] == scrolled[1] &&
                              scrolled[0] == scrolled[2];
            std::printf("%-11s %4d %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %7d %7d %8.2f %5s\n",
                        view.UsesDirectDraw() ? "DirectDraw" : "fallback", view.Cell(), full[0] / frames,
                        full[1] / frames, full[2] / frames, scroll[0] / frames, scroll[1] / frames,
                        scroll[2] / frames, copies[0], copies[2], Milliseconds(a, b) / frames, same ? "yes" : "NO");
            std::fflush(stdout);
        }
    }
    window.Destroy();
    theApp.document = nullptr;
    SetDataFolderOverride(nullptr);
    return 0;
}
