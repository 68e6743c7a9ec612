// Times the map view on a generated 256 x 256 map in a 1024 x 768 view: a full redraw and a
// scroll by one hex, at each cell size, with DirectDraw and with the bitmap fallback, beside
// a plain copy of one frame of the view's size made in the same run. Reads the pictures of
// the game folder next to the bench folder (or the folder given). With --sample FILE the timed
// redraws of the view's own way ("new") are sampled as the harness samples a game (tools/cvc_profile.sh names the places).
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CvcSampler.h"
#include "bench/bench_game_folder.h"
#include "bench/bench_times.h"
#include "framework/swApplication.h"
#include "framework/swDirectDraw.h"
#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "game/mapview/QMRCMapView.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "game/pictures/QMRCGamePictures.h"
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

// The physical floor of a redraw: one frame of the view's size copied whole, as a memcpy of
// its bytes and as a BitBlt between two DIB sections (what the fallback draws on).
struct FrameCopy {
    BenchTimes memoryCopy, blit;
};

FrameCopy TimeFrameCopies(int repetitions) {
    FrameCopy result;
    const size_t bytes = static_cast<size_t>(kWidth) * kHeight * 4;
    std::vector<uint8_t> from(bytes), to(bytes);
    for (size_t i = 0; i < bytes; ++i) from[i] = static_cast<uint8_t>(i * 7);
    HDC screen = GetDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* sourceBits = nullptr;
    void* targetBits = nullptr;
    HBITMAP source = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &sourceBits, nullptr, 0);
    HBITMAP target = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &targetBits, nullptr, 0);
    HDC sourceDC = CreateCompatibleDC(screen), targetDC = CreateCompatibleDC(screen);
    HGDIOBJ oldSource = SelectObject(sourceDC, source), oldTarget = SelectObject(targetDC, target);
    if (sourceBits) std::memcpy(sourceBits, from.data(), bytes);
    for (int i = 0; i < repetitions; ++i) {
        double start = BenchNow();
        std::memcpy(to.data(), from.data(), bytes);
        result.memoryCopy.Add(BenchNow() - start);
        start = BenchNow();
        BitBlt(targetDC, 0, 0, kWidth, kHeight, sourceDC, 0, 0, SRCCOPY);
        GdiFlush();
        result.blit.Add(BenchNow() - start);
    }
    volatile uint8_t sink = to[bytes / 2];  // the copy must not be left out
    (void)sink;
    SelectObject(sourceDC, oldSource);
    SelectObject(targetDC, oldTarget);
    DeleteDC(sourceDC);
    DeleteDC(targetDC);
    DeleteObject(source);
    DeleteObject(target);
    ReleaseDC(nullptr, screen);
    return result;
}

// FNV-1a over a picture's pixels: a change of any pixel shows as another hash.
uint64_t PictureHash(const std::vector<uint32_t>& pixels) {
    uint64_t value = 1469598103934665603ull;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
    for (size_t i = 0; i < pixels.size() * sizeof(uint32_t); ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, samplePath;
    ReadBenchArguments(argc, argv, folder, samplePath);
    CvcSampler sampler;
    if (!samplePath.empty()) sampler.Start();
    swCSettings("SimpleMode").WriteInt(0);
    QMRCGameState* state = new QMRCGameState;
    theApp.document = state;
    SetDataFolderOverride(folder.c_str());
    state->Initialize();
    QMRCGamePictures pictures(*state);
    pictures.Load();
    GenerateMap(*state);

    swCWindow window("HexfrontMapBench", nullptr, 0);
    window.style = WS_POPUP | WS_VISIBLE;
    window.x = 0, window.y = 0, window.width = kWidth, window.height = kHeight;
    window.Create();
    SeeAll board(*state);
    std::printf("map %d x %d, view %d x %d\n", kSide, kSide, kWidth, kHeight);
    std::printf("Each frame is drawn three times in turn, so that all see the same load: layer by\n"
                "layer with our own copies (lay, what the view does without room for the hex\n"
                "pictures), from flattened hex pictures with the device's copies (old), and from\n"
                "flattened hex pictures with our own copies on locked surfaces or DIB sections (new,\n"
                "what the view does). Times in ms, min/median over the frames;\n"
                "x memcpy: the median against a memcpy of one %d x %d 32-bit frame in this run,\n"
                "x blit: against a BitBlt of such a frame between DIB sections. Same: all three\n"
                "pictures identical, whole and after a scroll.\n", kWidth, kHeight);
    const int frames = 20;
    FrameCopy copy = TimeFrameCopies(frames);
    auto report = [&](const char* path, int cell, const char* what, const BenchTimes& t, const char* ratioName,
                      double ratio) {
        const double memoryCopy = copy.memoryCopy.Median(), blit = copy.blit.Median();
        std::printf("%-10s %4d %-9s %8.2f %8.2f %8.2f %8.2f", path, cell, what, t.Min(), t.Median(),
                    memoryCopy > 0 ? t.Median() / memoryCopy : 0.0, blit > 0 ? t.Median() / blit : 0.0);
        if (ratioName) std::printf("   %s %.2f", ratioName, ratio);
        std::printf("\n");
    };
    struct Mode {
        bool flattened, own;
    };
    // The layers are drawn with the view's own copies, as the view draws them when it has no
    // room for the hex pictures; the device's copies are timed flattened ("old").
    const Mode modes[3] = {{false, true}, {true, false}, {true, true}};
    const char* modeNames[3] = {"lay", "old", "new"};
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
            // The frame copy again between the paths, so that a change of the machine's load
            // shows in both.
            const FrameCopy again = TimeFrameCopies(frames / 2);
            copy.memoryCopy.runs.insert(copy.memoryCopy.runs.end(), again.memoryCopy.runs.begin(),
                                        again.memoryCopy.runs.end());
            copy.blit.runs.insert(copy.blit.runs.end(), again.blit.runs.begin(), again.blit.runs.end());
            BenchTimes full[3], scroll[3], present;
            for (int i = 0; i < frames; ++i)
                for (int mode = 0; mode < 3; ++mode) {
                    use(mode);
                    if (mode == 2 && !samplePath.empty()) sampler.Enter();  // what the view does
                    const double start = BenchNow();
                    view.MarkAllStale();
                    view.DrawAll();
                    full[mode].Add(BenchNow() - start);
                    sampler.Leave();
                    // The device's copies may still be under way when DrawAll returns: they are
                    // finished here, untimed, or the next path's first lock would wait for them.
                    if (mode == 1) view.ReadPixels();
                }
            for (int i = 0; i < frames; ++i)
                for (int mode = 0; mode < 3; ++mode) {
                    use(mode);
                    if (mode == 2 && !samplePath.empty()) sampler.Enter();
                    const double start = BenchNow();
                    view.SetOrigin(60 + ((3 * i + mode) % 2 == 0 ? 1 : 0), 60);
                    view.DrawAll();
                    scroll[mode].Add(BenchNow() - start);
                    sampler.Leave();
                    if (mode == 1) view.ReadPixels();  // as above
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
            for (int i = 0; i < frames; ++i) {
                const double start = BenchNow();
                view.Present();
                present.Add(BenchNow() - start);
            }
            const bool same = pictures[0] == pictures[1] && pictures[0] == pictures[2] && scrolled[0] == scrolled[1] &&
                              scrolled[0] == scrolled[2];
            const char* path = view.UsesDirectDraw() ? "DirectDraw" : "fallback";
            std::printf("%-10s %4s %-9s %8s %8s %8s %8s\n", "path", "cell", "measure", "min", "median", "x memcpy",
                        "x blit");
            for (int mode = 0; mode < 3; ++mode) {
                const std::string what = std::string("full ") + modeNames[mode];
                const double newMedian = full[2].Median();
                report(path, view.Cell(), what.c_str(), full[mode], mode == 0 ? "x new" : nullptr,
                       newMedian > 0 ? full[0].Median() / newMedian : 0.0);
            }
            for (int mode = 0; mode < 3; ++mode)
                report(path, view.Cell(), (std::string("scroll ") + modeNames[mode]).c_str(), scroll[mode], nullptr, 0);
            report(path, view.Cell(), "present", present, nullptr, 0);
            std::printf("%-10s %4d copies per full frame: lay %d, new %d; same: %s; picture %016llx, scrolled %016llx\n",
                        path, view.Cell(), copies[0], copies[2], same ? "yes" : "NO",
                        static_cast<unsigned long long>(PictureHash(pictures[2])),
                        static_cast<unsigned long long>(PictureHash(scrolled[2])));
            std::fflush(stdout);
        }
    }
    std::printf("frame copy: memcpy min %.3f median %.3f ms, BitBlt min %.3f median %.3f ms\n", copy.memoryCopy.Min(),
                copy.memoryCopy.Median(), copy.blit.Min(), copy.blit.Median());
    if (!samplePath.empty()) {
        sampler.Stop();
        if (!sampler.Write(samplePath)) std::printf("cannot write %s\n", samplePath.c_str());
    }
    window.Destroy();
    theApp.document = nullptr;
    SetDataFolderOverride(nullptr);
    return 0;
}
