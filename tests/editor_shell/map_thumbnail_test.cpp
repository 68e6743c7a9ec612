// The editor's map thumbnail of a map read from a file: rivers as water, buildings kept at
// half size in their owners' colours, the picture centred; and the map-open dialog showing it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "../editor_document/legacy_fixtures.h"
#include "editor/mapview/QMRMECMapThumbnail.h"
#include "editor/shell/QMRMECLegacyPreview.h"
#include "editor/shell/QMRMECMapOpenDialog.h"
#include "game/uikit/MapThumbnailPicture.h"
#include "game/uikit/QMRCSaveDialog.h"
#include "gamedata/QMRCScenarioReader.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

class MapThumbnailTest : public EditorShellTest {
protected:
    void SetUp() override {
        EditorShellTest::SetUp();
        for (int type = 0; type < state->GetLandCount(); ++type) {
            const LandRecord* land = state->FindLand(type);
            if (land && land->kind == LandKindBasic && plain < 0) plain = type;
            if (land && land->kind == LandKindBasic && plain >= 0 && type != plain &&
                land->previewTile != state->FindLand(plain)->previewTile && other < 0)
                other = type;
            if (land && land->kind == LandKindCapital && capital < 0) capital = type;
        }
        ASSERT_GE(plain, 0);
        ASSERT_GE(other, 0);
        ASSERT_GE(capital, 0);
    }
    // A map of plain land.
    void MakeMap(int columns, int rows) {
        header = MapHeaderRecord();
        header.width = static_cast<uint16_t>(columns);
        header.height = static_cast<uint16_t>(rows);
        cells.assign(columns * rows, ScenarioCellRecord());
        for (ScenarioCellRecord& cell : cells) cell.land = static_cast<uint8_t>(plain);
    }
    ScenarioCellRecord& Cell(int column, int row) { return cells[row * header.width + column]; }
    // The thumbnail's picture of the map, in the given mode.
    std::vector<uint32_t> Picture(int mode = QMRMECMapThumbnail::ModeTerrain, bool on = true) {
        QMRMECMapThumbnail thumbnail;
        EXPECT_TRUE(thumbnail.Create(hwnd, 4321, 0, 0));
        thumbnail.SetMap(&header, cells.data());
        thumbnail.SetOn(on);
        thumbnail.SetMode(mode);
        thumbnail.DrawMap();
        std::vector<uint32_t> p = thumbnail.Pixels();
        DestroyWindow(thumbnail.Handle());
        return p;
    }
    static uint32_t At(const std::vector<uint32_t>& p, int x, int y) { return p[y * QMRMECMapThumbnail::kSize + x]; }

    int plain = -1, other = -1, capital = -1;
    MapHeaderRecord header = {};
    std::vector<ScenarioCellRecord> cells;
};

TEST_F(MapThumbnailTest, ALargeMapIsHalvedAndCentred) {
    // 140 x 140: 70 x 70 cells at two pixels a cell, from (2, 2).
    MakeMap(140, 140);
    const std::vector<uint32_t> p = Picture();
    EXPECT_EQ(At(p, 1, 1), 0u);
    EXPECT_EQ(At(p, 142, 142), 0u);
    EXPECT_NE(At(p, 2, 2), 0u);
    EXPECT_NE(At(p, 141, 141), 0u);
    EXPECT_EQ(Picture(QMRMECMapThumbnail::ModeTerrain, false), std::vector<uint32_t>(p.size(), 0u)) << "off is black";
    // 130 x 100 halves to 65 x 50, which is small enough for two pixels a cell: from (7, 22).
    MakeMap(130, 100);
    const std::vector<uint32_t> q = Picture();
    EXPECT_EQ(At(q, 6, 22), 0u);
    EXPECT_EQ(At(q, 7, 21), 0u);
    EXPECT_NE(At(q, 7, 22), 0u);
    EXPECT_NE(At(q, 136, 121), 0u);
    EXPECT_EQ(At(q, 137, 121), 0u);
    EXPECT_EQ(At(q, 136, 122), 0u);
}

TEST_F(MapThumbnailTest, RiversShowAsWaterAndBuildingsSurviveHalving) {
    MakeMap(140, 140);
    const std::vector<uint32_t> plainPicture = Picture();
    // Block (10, 10) stands for cells (20..21, 20..21); each case changes one cell of a block.
    struct Case {
        const char* what;
        int column, row;  // the changed cell
        int land, owner, river;
        int blockX, blockY;  // the block that must change
    } cases[] = {
        {"a shallow river on the block's own cell", 20, 20, -1, 0, 0x01, 10, 10},
        {"a deep river", 40, 20, -1, 0, 0x41, 20, 10},
        {"a capital on the right neighbour", 61, 20, 1, 3, 0, 30, 10},
        {"a capital on the cell below", 20, 41, 1, 4, 0, 10, 20},
        {"a capital below and to the right", 41, 41, 1, 0, 0, 20, 20},
    };
    for (const Case& c : cases) {
        MakeMap(140, 140);
        ScenarioCellRecord& cell = Cell(c.column, c.row);
        if (c.land == 1) cell.land = static_cast<uint8_t>(capital);
        cell.owner = static_cast<uint8_t>(c.owner);
        cell.river = static_cast<uint8_t>(c.river);
        const std::vector<uint32_t> p = Picture();
        const int x = 2 + 2 * c.blockX, y = 2 + 2 * c.blockY;
        EXPECT_NE(At(p, x, y), At(plainPicture, x, y)) << c.what;
        EXPECT_EQ(At(p, x + 4, y), At(plainPicture, x + 4, y)) << c.what << ": the next block changed too";
    }
    // Rivers of the same kind look alike whatever land they cross; a river of another kind does not.
    MakeMap(140, 140);
    Cell(20, 20).river = 0x01;
    Cell(40, 20).river = 0x01;
    Cell(40, 20).land = static_cast<uint8_t>(other);
    Cell(60, 20).river = 0x81;  // frozen
    const std::vector<uint32_t> rivers = Picture();
    EXPECT_EQ(At(rivers, 22, 22), At(rivers, 42, 22));
    EXPECT_NE(At(rivers, 22, 22), At(rivers, 62, 22));
    // Owners: two countries differ, and the building mode mutes the land but not the buildings.
    MakeMap(64, 64);
    Cell(4, 4).land = Cell(8, 4).land = static_cast<uint8_t>(capital);
    Cell(4, 4).owner = 1;
    Cell(8, 4).owner = 2;
    const std::vector<uint32_t> terrain = Picture(), owners = Picture(QMRMECMapThumbnail::ModeOwners);
    const int left = 8;  // 64 x 64 at two pixels a cell
    EXPECT_NE(At(terrain, left + 8, left + 8), At(terrain, left + 16, left + 8));
    EXPECT_EQ(At(owners, left + 8, left + 8), At(terrain, left + 8, left + 8));
    EXPECT_NE(At(owners, left + 40, left + 40), At(terrain, left + 40, left + 40));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SelectFile(HWND dialog, const char* name) {
    HWND list = GetDlgItem(dialog, QMRMECMapOpenDialog::FileList);
    LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    if (index == LB_ERR) return false;
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(QMRMECMapOpenDialog::FileList, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    return true;
}

TEST_F(MapThumbnailTest, TheOpenDialogShowsTheSelectedFilesMap) {
    const std::string bytes = ReadBytes(GameFolder() + "map\\strait_crisis.v2s");
    folder.WriteFile("strait.v2s", bytes);
    folder.WriteFile("broken.v2s", "not a scenario");
    // What the file's map looks like in the thumbnail, drawn from the file's own cells.
    std::unique_ptr<ScenarioHeader> scenario(new ScenarioHeader());
    std::vector<ScenarioCellRecord> fileCells(QMRCGameState::HexCapacity);
    QMRCScenarioReader::Table table = {};
    table.slots[QMRCScenarioReader::kSlotScenarioHeader] = scenario.get();
    table.slots[QMRCScenarioReader::kSlotMapHeader] = &header;
    table.slots[QMRCScenarioReader::kSlotCells] = fileCells.data();
    ASSERT_TRUE(QMRCScenarioReader(table).ReadFile(folder.Path("strait.v2s").c_str()));
    cells = fileCells;
    const std::vector<uint32_t> expected = Picture();
    ASSERT_NE(expected, std::vector<uint32_t>(expected.size(), 0u));

    std::vector<uint32_t> shown, afterBroken;
    prompts.Push([&](const swCPromptRequest& request) {
        auto* dialog = dynamic_cast<QMRMECMapOpenDialog*>(swCWindow::FromHandle(request.dialog));
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return 0;
        auto picture = [&] { return dialog->ThumbnailPanel().Pixels(); };
        EXPECT_TRUE(SelectFile(request.dialog, "strait.v2s"));
        shown = picture();
        EXPECT_TRUE(SelectFile(request.dialog, "broken.v2s"));
        afterBroken = picture();
        return 0;
    });
    Command(IDM_ED_OPEN);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(afterBroken, std::vector<uint32_t>(expected.size(), 0u)) << "an unreadable file leaves no picture";
}

TEST_F(MapThumbnailTest, TheImportDialogPreviewsAnOldMapAsItWouldImport) {
    folder.WriteFile("old.zm2", MwMap(false).Str());
    folder.WriteFile("junk.zq2", "not an old map at all");
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.lCustData = reinterpret_cast<LPARAM>(state.get());
    HWND preview = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(SavePreviewTemplate), hwnd,
                                      reinterpret_cast<DLGPROC>(LegacyPreviewHook), reinterpret_cast<LPARAM>(&ofn));
    ASSERT_NE(preview, nullptr);
    auto text = [&](int id) {
        char t[256] = {};
        GetDlgItemTextA(preview, id, t, sizeof t);
        return std::string(t);
    };
    auto picture = [&] {
        std::vector<uint32_t> p;
        for (int y = 0; y < QMRMECMapThumbnail::kSize; y += 4)
            for (int x = 0; x < QMRMECMapThumbnail::kSize; x += 4) p.push_back(LegacyPreviewPixel(preview, x, y));
        return p;
    };
    const std::vector<uint32_t> black(picture().size(), 0u);
    EXPECT_EQ(picture(), black);

    EXPECT_TRUE(ShowLegacyPreview(preview, folder.Path("old.zm2").c_str()));
    EXPECT_EQ(text(LegacyPreviewName), "マップ名：大陸");
    EXPECT_EQ(text(LegacyPreviewTurns), "120");
    EXPECT_EQ(text(LegacyPreviewLevel), "★★★☆☆");
    EXPECT_EQ(text(LegacyPreviewSize), "サイズ：64x64");
    const std::vector<uint32_t> terrain = picture();
    EXPECT_NE(terrain, black);
    EXPECT_EQ(LegacyPreviewPixel(preview, 4, 4), 0u) << "a 64 x 64 map lies centred from (8, 8)";
    SendDlgItemMessageA(preview, LegacyPreviewBuildings, BM_CLICK, 0, 0);
    EXPECT_NE(picture(), terrain) << "the building mode mutes the land";

    // A file of no old kind, and a name that is no file, empty the preview without a word.
    for (const std::string& path : {folder.Path("junk.zq2"), folder.Path("missing.zq2"), folder.Path()}) {
        EXPECT_TRUE(ShowLegacyPreview(preview, folder.Path("old.zm2").c_str()));
        EXPECT_FALSE(ShowLegacyPreview(preview, path.c_str())) << path;
        EXPECT_EQ(text(LegacyPreviewName), "マップ名：") << path;
        EXPECT_EQ(text(LegacyPreviewTurns), "") << path;
        EXPECT_EQ(text(LegacyPreviewSize), "サイズ：") << path;
        EXPECT_EQ(picture(), black) << path;
    }
    EXPECT_TRUE(prompts.Prompts().empty());
    DestroyWindow(preview);
}

// The editor's maps come from files or the document: the pixels a cell are judged on the
// halved map.
TEST(MapThumbnail, HalvesLargeMapsAndCentresThem) {
    const struct {
        int columns, rows;
        int step, scale, shownColumns, shownRows, left, top;
    } cases[] = {
        {140, 140, 2, 2, 70, 70, 2, 2},
        {64, 64, 1, 2, 64, 64, 8, 8},
        {72, 40, 1, 2, 72, 40, 0, 32},
        {73, 40, 1, 1, 73, 40, 35, 52},
        {128, 128, 1, 1, 128, 128, 8, 8},
        {256, 129, 2, 1, 128, 64, 8, 40},
        {130, 100, 2, 2, 65, 50, 7, 22},
        {146, 146, 2, 1, 73, 73, 35, 35},
    };
    for (const auto& c : cases) {
        const MapThumbnailLayout l = MapThumbnailLayout::For(c.columns, c.rows, MapThumbnailSource::File);
        EXPECT_EQ(l.step, c.step) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.scale, c.scale) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.columns, c.shownColumns) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.rows, c.shownRows) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.left, c.left) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.top, c.top) << c.columns << "x" << c.rows;
    }
}

}  // namespace
