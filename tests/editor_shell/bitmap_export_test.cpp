// The bitmap export: the picture's size at each zoom, the file's headers, the whole map
// drawn view by view, the question before an existing file is replaced and a failed write
// that leaves nothing behind.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "editor/mapview/QMRMECBitmapExport.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "framework/swFile.h"
#include "gamedata/LandRecord.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {
struct SizeCase {
    int zoom, columns, rows;
    int width, height, stride;
};

uint32_t U32(const std::vector<uint8_t>& d, size_t o) {
    return d[o] | (d[o + 1] << 8) | (d[o + 2] << 16) | (static_cast<uint32_t>(d[o + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& d, size_t o) { return static_cast<uint16_t>(d[o] | (d[o + 1] << 8)); }

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BitmapExportTest : public EditorShellTest {
protected:
    std::function<int(const swCPromptRequest&)> SaveAs(const std::string& path) {
        return [path](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, BitmapExportPrompt);
            std::snprintf(const_cast<char*>(r.text), MAX_PATH, "%s", path.c_str());
            return IDOK;
        };
    }
    void SetZoom(int zoom) {
        doc->zoom = static_cast<uint8_t>(zoom);
        SendMessageA(main->MapWindow(), EdMapMsgReloadSets, 0, 0);
    }
    // The square of one cell in a whole-map export at the current zoom; empty when no file
    // of the map's size was written.
    std::vector<uint16_t> ExportedCell(int col, int row) {
        const int b = doc->zoom == 0 ? 16 : doc->zoom == 1 ? 32 : 48;
        const QMRMECExportSize s = BitmapExportSize(doc->zoom, 64, 64);
        const std::string path = folder.Path(("cell" + std::to_string(++exports_) + ".bmp").c_str());
        prompts.Push(SaveAs(path));
        Command(IDM_ED_EXPORT_BITMAP);
        const std::vector<uint8_t> f = ReadAll(path);
        std::vector<uint16_t> cell;
        if (f.size() != 58u + s.ImageBytes()) return cell;
        const int left = b * col + (row % 2 ? b / 2 : 0), top = 3 * b / 4 * row;
        for (int y = top; y < top + b; ++y)
            for (int x = left; x < left + b; ++x)
                cell.push_back(U16(f, 58 + static_cast<size_t>(s.height - 1 - y) * s.stride + 2 * x));
        return cell;
    }
    int exports_ = 0;
};
}  // namespace

TEST(BitmapExportSize, FollowsTheZoom) {
    const SizeCase cases[] = {
        {0, 64, 64, 1032, 772, 2064},
        {1, 64, 64, 2064, 1544, 4128},
        {2, 64, 64, 3096, 2316, 6192},
        {0, 5, 3, 88, 40, 176},
        {2, 1, 1, 72, 48, 144},
    };
    for (const SizeCase& c : cases) {
        const QMRMECExportSize s = BitmapExportSize(c.zoom, c.columns, c.rows);
        EXPECT_EQ(s.width, c.width) << c.zoom << " " << c.columns;
        EXPECT_EQ(s.height, c.height) << c.zoom << " " << c.columns;
        EXPECT_EQ(s.stride, c.stride) << c.zoom << " " << c.columns;
    }
}

TEST(BitmapExportFile, HoldsTheHeadersAndTheRows) {
    const QMRMECExportSize s = BitmapExportSize(0, 5, 3);
    std::vector<uint8_t> rows(s.ImageBytes());
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>(i * 7);
    const std::vector<uint8_t> f = MakeBitmapFile(s, rows.data());
    ASSERT_EQ(f.size(), 58u + s.ImageBytes());
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(U32(f, 2), f.size());
    EXPECT_EQ(U32(f, 10), 58u);
    EXPECT_EQ(U32(f, 14), 40u);
    EXPECT_EQ(U32(f, 18), 88u);
    EXPECT_EQ(U32(f, 22), 40u);
    EXPECT_EQ(U16(f, 26), 1);
    EXPECT_EQ(U16(f, 28), 16);
    EXPECT_EQ(U32(f, 30), 0u);
    EXPECT_EQ(U32(f, 34), s.ImageBytes());
    EXPECT_EQ(U32(f, 54), 0u);
    EXPECT_EQ(0, std::memcmp(f.data() + 58, rows.data(), rows.size()));
}

TEST_F(BitmapExportTest, TheWholeMapIsDrawnAtTheZoom) {
    // Forest in a pattern over the sea: a view put in the wrong place shows as a cell of
    // the wrong land.
    const int kForest = 4;
    const auto forest = [](int col, int row) { return (col * 3 + row * 5) % 7 == 0; };
    for (int row = 0; row < 64; ++row)
        for (int col = 0; col < 64; ++col)
            if (forest(col, row)) {
                doc->CellA(col, row)->land = kForest;
                doc->CellA(col, row)->image = state->FindLand(kForest)->image;
            }
    SetZoom(0);
    const std::string path = folder.Path("whole.bmp");
    prompts.Push(SaveAs(path));
    Command(IDM_ED_EXPORT_BITMAP);
    EXPECT_EQ(prompts.Pending(), 0u);
    ASSERT_EQ(prompts.Prompts().size(), 1u) << "no failure was reported";
    const std::vector<uint8_t> f = ReadAll(path);
    const QMRMECExportSize s = BitmapExportSize(0, 64, 64);
    ASSERT_EQ(f.size(), 58u + s.ImageBytes());
    EXPECT_EQ(U32(f, 18), 1032u);
    EXPECT_EQ(U32(f, 22), 772u);
    // Every cell's centre shows its own land, in every view the export went through.
    int wrong = 0;
    uint16_t seen[2] = {0, 0};
    bool first[2] = {true, true};
    for (int row = 0; row < 64; ++row)
        for (int col = 0; col < 64; ++col) {
            const int x = 16 * col + (row % 2 ? 8 : 0) + 8, y = 12 * row + 8;
            const size_t at = 58 + static_cast<size_t>(s.height - 1 - y) * s.stride + 2 * x;
            const int kind = forest(col, row) ? 1 : 0;
            if (first[kind]) seen[kind] = U16(f, at), first[kind] = false;
            wrong += U16(f, at) != seen[kind] || U16(f, at) == 0;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(seen[0], seen[1]) << "forest and sea differ";
}

// The export shows the land as it was built, without what the map window adds to it: a
// destroyed building is drawn standing in its owner's colour, a base's missile stock is not
// written on it, and a pillbox or a structure shows no road.
TEST_F(BitmapExportTest, TheExportShowsTheLandAsBuilt) {
    const int kMediumCity = 33, kPillbox = 50, col = 5, row = 3;
    int structure = 0;
    for (int land = 1; land < state->GetLandCount() && !structure; ++land)
        if (state->FindLand(land) && state->FindLand(land)->kind == LandKindStructure) structure = land;
    ASSERT_NE(structure, 0);
    const struct Case {
        const char* name;
        int land;
        int owner;
        void (*add)(ScenarioCellRecord&);  // what the picture must not show
    } cases[] = {
        {"a destroyed building", kMediumCity, 2, [](ScenarioCellRecord& c) { c.destroyed = 1; }},
        {"a missile stock", kMediumCity, 2, [](ScenarioCellRecord& c) { c.product = 4342, c.attribute2 = 3; }},
        {"a road on a pillbox", kPillbox, 0, [](ScenarioCellRecord& c) { c.roadLinks = 0x09; }},
        {"a road on a structure", structure, 0, [](ScenarioCellRecord& c) { c.roadLinks = 0x09; }},
    };
    SetZoom(1);  // the stock is written from 32 pixels on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioCellRecord& cell = *doc->CellA(col, row);
        cell = ScenarioCellRecord{};
        cell.land = static_cast<uint8_t>(c.land);
        cell.image = static_cast<uint16_t>(state->FindLand(c.land)->image);
        cell.owner = static_cast<uint8_t>(c.owner);
        const std::vector<uint16_t> plain = ExportedCell(col, row);
        ASSERT_EQ(plain.size(), 32u * 32u);
        c.add(cell);
        EXPECT_EQ(ExportedCell(col, row), plain);
        EXPECT_EQ(prompts.Pending(), 0u);
    }
}

TEST_F(BitmapExportTest, AnExistingFileIsReplacedOnlyAfterYes) {
    SetZoom(0);
    folder.WriteFile("old.bmp", "old picture");
    const std::string path = folder.Path("old.bmp");
    prompts.Push(SaveAs(path));
    prompts.Push(IDNO);
    Command(IDM_ED_EXPORT_BITMAP);
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    EXPECT_EQ(prompts.Prompts()[1].text, "同じ名前のファイルが存在しています。\n上書きしますか？");
    EXPECT_EQ(ReadAll(path).size(), std::strlen("old picture"));
    prompts.Push(SaveAs(path));
    prompts.Push(IDYES);
    Command(IDM_ED_EXPORT_BITMAP);
    EXPECT_EQ(ReadAll(path).size(), 58u + BitmapExportSize(0, 64, 64).ImageBytes());
}

TEST_F(BitmapExportTest, AFailedWriteSaysSoAndLeavesNoFile) {
    SetZoom(0);
    const std::string path = folder.Path("missing\\folder\\map.bmp");
    prompts.Push(SaveAs(path));
    prompts.Push(IDOK);
    Command(IDM_ED_EXPORT_BITMAP);
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    EXPECT_EQ(prompts.Prompts()[1].text, "ビットマップの作成に失敗しました。");
    EXPECT_FALSE(FileExists(path.c_str()));
}

// The picture is the land: troops, labels, border lines, mines and hex frames on the map do not
// show in it, and the map shows them again afterwards.
TEST_F(BitmapExportTest, ThePictureShowsTheLandAlone) {
    SetZoom(1);
    const int kPlain = 1;  // where the tank may stand
    doc->CellA(3, 3)->land = kPlain;
    doc->CellA(3, 3)->image = state->FindLand(kPlain)->image;
    const std::string bare = folder.Path("bare.bmp"), marked = folder.Path("marked.bmp");
    prompts.Push(SaveAs(bare));
    Command(IDM_ED_EXPORT_BITMAP);
    ASSERT_EQ(prompts.Prompts().size(), 1u) << "no failure was reported";

    doc->tool.side = 0;
    doc->tool.weaponId = 191;  // a tank
    ASSERT_GE(doc->PlaceToolTroop(3, 3, false), 0);
    doc->SetLabel(6, 5, "丘", false);
    ScenarioCellRecord* border = doc->CellA(9, 7);
    border->borderOwner = 2;
    ScenarioCellRecord* mine = doc->CellA(12, 9);
    mine->mineKind = 1;
    mine->mineCount = 3;
    doc->showHexFrame = 1;
    doc->MarkChanged();
    SendMessageA(main->MapWindow(), EdMapMsgRefreshAll, 0, 0);
    prompts.Push(SaveAs(marked));
    Command(IDM_ED_EXPORT_BITMAP);
    ASSERT_EQ(prompts.Prompts().size(), 2u) << "no failure was reported";
    const std::vector<uint8_t> a = ReadAll(bare), b = ReadAll(marked);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b) << "the marks were drawn into the picture";
    EXPECT_EQ(doc->showTroops, 1);
    EXPECT_EQ(doc->showHexFrame, 1);
}

// A hex of a river terrain is exported on the ground rivers are drawn on (the base picture's
// column 1) under the river of its joins, not on its terrain's own picture: it looks as the
// same river laid over grassland.
TEST_F(BitmapExportTest, ARiverTerrainIsExportedOnTheGroundOfRivers) {
    SetZoom(1);
    const int kGrassland = 2, kRiverLand = 14;  // 草原 (picture 1), 河川
    ASSERT_EQ(state->FindLand(kGrassland)->image, 1);
    ASSERT_NE(state->FindLand(kRiverLand)->image, 1);
    auto setCell = [&](int col, int row, int land, uint8_t joins) {
        ScenarioCellRecord* cell = doc->CellA(col, row);
        cell->land = static_cast<uint8_t>(land);
        cell->image = state->FindLand(land)->image;
        cell->river = joins;
    };
    setCell(4, 4, kRiverLand, 0x24);
    setCell(4, 8, kGrassland, 0x24);
    setCell(8, 4, kRiverLand, 0);
    setCell(8, 8, kGrassland, 0);
    doc->MarkChanged();
    SendMessageA(main->MapWindow(), EdMapMsgRefreshAll, 0, 0);
    const std::string path = folder.Path("rivers.bmp");
    prompts.Push(SaveAs(path));
    Command(IDM_ED_EXPORT_BITMAP);
    ASSERT_EQ(prompts.Prompts().size(), 1u) << "no failure was reported";
    const std::vector<uint8_t> f = ReadAll(path);
    const QMRMECExportSize s = BitmapExportSize(1, doc->Width(), doc->Height());
    ASSERT_EQ(f.size(), 58u + s.ImageBytes());
    auto differing = [&](int colA, int rowA, int colB, int rowB) {
        int n = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                auto at = [&](int col, int row) {
                    const int px = 32 * col + (row % 2 ? 16 : 0) + x, py = 24 * row + y;
                    return U16(f, 58 + static_cast<size_t>(s.height - 1 - py) * s.stride + 2 * px);
                };
                n += at(colA, rowA) != at(colB, rowB);
            }
        return n;
    };
    EXPECT_EQ(differing(4, 4, 4, 8), 0) << "with the river of its joins";
    EXPECT_EQ(differing(8, 4, 8, 8), 0) << "without joins";
    // The map window keeps drawing the terrain's own picture.
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(main->MapWindow()));
    ASSERT_NE(map, nullptr);
    map->ScrollTo(0, 0);
    map->RedrawAll();
    const std::vector<uint32_t> all = map->View().ReadPixels();
    const int w = map->View().Geometry().clientWidth;
    const POINT river = map->CellToClient(8, 4), grass = map->CellToClient(8, 8);
    int shownDiffering = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            shownDiffering += all[(river.y + y) * w + river.x + x] != all[(grass.y + y) * w + grass.x + x];
    EXPECT_GT(shownDiffering, 0);
}

namespace {
int FirstLandOfKind(const QMRCGameState& state, int kind) {
    for (int land = 1; land < state.GetLandCount(); ++land)
        if (state.FindLand(land) && state.FindLand(land)->kind == kind) return land;
    return 0;
}

// The rows of a hex's square that no neighbour reaches (from a quarter to three quarters
// down): what is drawn there belongs to the hex alone.
std::vector<uint16_t> OwnBand(const std::vector<uint16_t>& square, int b) {
    if (square.size() != static_cast<size_t>(b) * b) return square;
    return std::vector<uint16_t>(square.begin() + b * (b / 4), square.begin() + b * (3 * b / 4));
}
}  // namespace

// A road laid over road land shows in the picture as on any open land.
TEST_F(BitmapExportTest, ARoadOnRoadLandIsExported) {
    const int road = FirstLandOfKind(*state, LandKindRoad), col = 5, row = 3;
    ASSERT_NE(road, 0);
    SetZoom(1);
    ScenarioCellRecord& cell = *doc->CellA(col, row);
    cell.land = static_cast<uint8_t>(road);
    cell.image = static_cast<uint16_t>(state->FindLand(road)->image);
    const std::vector<uint16_t> bare = ExportedCell(col, row);
    ASSERT_EQ(bare.size(), 32u * 32u);
    cell.roadLinks = 0x09;
    EXPECT_NE(ExportedCell(col, row), bare);
}

// At 48 pixels the picture draws each hex from its own picture alone: a terrain is not
// blended with its neighbours' and the sea gets no coast where it meets the land.
TEST_F(BitmapExportTest, AtFortyEightPixelsAHexIsDrawnWithoutItsNeighbours) {
    const int kGrassland = 2, kForest = 4, col = 5, row = 3;
    const int sea = doc->CellA(0, 0)->land;
    ASSERT_EQ(state->FindLand(sea)->kind, LandKindSea);
    SetZoom(2);
    const struct Case {
        const char* name;
        int centre, around, otherAround;
    } cases[] = {
        {"grassland among forest", kGrassland, kGrassland, kForest},
        {"sea along the land", sea, sea, kGrassland},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = [&](int cl, int rw, int land) {
            ScenarioCellRecord& cell = *doc->CellA(cl, rw);
            cell.land = static_cast<uint8_t>(land);
            cell.image = static_cast<uint16_t>(state->FindLand(land)->image);
        };
        auto surround = [&](int land) {
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                ASSERT_TRUE(doc->Neighbor(col, row, d, n));
                set(n.column, n.row, land);
            }
        };
        set(col, row, c.centre);
        surround(c.around);
        const std::vector<uint16_t> alone = OwnBand(ExportedCell(col, row), 48);
        ASSERT_EQ(alone.size(), 48u * 24u);
        surround(c.otherAround);
        EXPECT_EQ(OwnBand(ExportedCell(col, row), 48), alone);
        surround(sea);
    }
}

// A bridge's hex shows the building picture of its own image number under the bridge piece
// of its direction (`attribute1`, 0 taken as the first direction).
TEST_F(BitmapExportTest, ABridgeIsDrawnFromItsOwnHex) {
    const int bridge = FirstLandOfKind(*state, LandKindBridge), kMediumCity = 33, col = 5, row = 3;
    ASSERT_NE(bridge, 0);
    const int bridgeImage = state->FindLand(bridge)->image, cityImage = state->FindLand(kMediumCity)->image;
    ASSERT_NE(bridgeImage, cityImage);
    SetZoom(1);
    ScenarioCellRecord& cell = *doc->CellA(col, row);
    cell.land = static_cast<uint8_t>(bridge);
    cell.owner = 0;
    auto exported = [&](int image, int direction) {
        cell.image = static_cast<uint16_t>(image);
        cell.attribute1 = static_cast<decltype(cell.attribute1)>(direction);
        return ExportedCell(col, row);
    };
    const std::vector<uint16_t> onBridge = exported(bridgeImage, 1);
    ASSERT_EQ(onBridge.size(), 32u * 32u);
    EXPECT_NE(exported(cityImage, 1), onBridge) << "the building picture is the hex's own";
    EXPECT_EQ(exported(bridgeImage + 2, 0), exported(bridgeImage + 2, 1)) << "no direction is the first";
}
