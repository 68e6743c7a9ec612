// The layers of a hex on the editor's map, bottom to top: the territory tint lies under the
// border lines; a temporary bridge spans its river; a
// mine shows which sides know of it; a building that holds troops says so; label texts are
// shadowed twice in dark purple. And what a redraw tells the windows around the map.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editor_map_fixture.h"
#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "support/temp_folder.h"

namespace {
const int kLargeCity = 32;
const int kTemporaryBridge = 53;

int CountDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) ++n;
    return n;
}

}  // namespace

// In border-line mode the territory tint lies under the border lines: every pixel of a line
// shows the line.
TEST_F(EditorMapTest, TheTerritoryTintLiesUnderTheBorderLines) {
    map->ScrollTo(0, 0);
    doc->tool.placementMode = kPlaceBorderLine;
    doc->tool.drawKind = 0;
    doc->tool.borderOwner = 2, doc->tool.borderKind = 3;
    Press(4, 4), Release();
    ASSERT_NE(doc->CellB(4, 4)->borderEdges, 0);
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        doc->showBorderLines = 0;
        const std::vector<uint32_t> plain = HexPixels(map, 4, 4);
        doc->showBorderLines = 1;
        doc->borderLineMode = 0;
        const std::vector<uint32_t> lines = HexPixels(map, 4, 4);
        doc->borderLineMode = 1;
        const std::vector<uint32_t> both = HexPixels(map, 4, 4);
        ASSERT_GT(CountDiffering(both, lines), 0) << "the tint shows";
        int linePixels = 0, lineShown = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (lines[i] == plain[i]) continue;
            ++linePixels;
            if (both[i] == lines[i]) ++lineShown;
        }
        ASSERT_GT(linePixels, 0);
        EXPECT_EQ(lineShown, linePixels);
    }
}

// A temporary bridge shows the river it spans between the ground and the bridge piece.
TEST_F(EditorMapTest, ATemporaryBridgeShowsTheRiverItSpans) {
    map->ScrollTo(0, 0);
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        ScenarioCellRecord* cell = doc->CellA(4, 4);
        cell->river = 0x12;  // south-west to north-east, across the bridge
        cell->temporaryBridge = 0;
        const std::vector<uint32_t> river = HexPixels(map, 4, 4);
        cell->temporaryBridge = 1;
        const std::vector<uint32_t> bridgeOverRiver = HexPixels(map, 4, 4);
        cell->river = 0;
        const std::vector<uint32_t> bridgeAlone = HexPixels(map, 4, 4);
        cell->temporaryBridge = 0;
        const std::vector<uint32_t> ground = HexPixels(map, 4, 4);
        EXPECT_GT(CountDiffering(bridgeOverRiver, river), 0) << "the bridge shows over the river";
        EXPECT_GT(CountDiffering(bridgeAlone, ground), 0);
        // Wherever the bridge leaves the ground bare and the river drew, the river shows.
        int riverShown = 0, riverPixels = 0;
        for (size_t i = 0; i < ground.size(); ++i) {
            if (bridgeAlone[i] != ground[i] || river[i] == ground[i]) continue;
            ++riverPixels;
            if (bridgeOverRiver[i] == river[i]) ++riverShown;
        }
        EXPECT_GT(riverPixels, 0) << "the river reaches past the bridge";
        EXPECT_EQ(riverShown, riverPixels);
    }
    // The view is given the river under the bridge, kept as the game keeps a laid bridge's.
    ScenarioCellRecord* cell = doc->CellA(4, 4);
    cell->river = 0x09;
    cell->temporaryBridge = 1;
    HexPixels(map, 4, 4);
    int kept = 0;
    for (const ChangeMarkerRecord& m : state->mapContents.changeMarkers)
        if (m.column == 4 && m.row == 4 && m.formerRiver == 0x09 && m.formerImage == cell->image) ++kept;
    EXPECT_EQ(kept, 1);
    cell->temporaryBridge = 0;
    HexPixels(map, 4, 4);
    EXPECT_TRUE(state->mapContents.changeMarkers.empty());
    EXPECT_EQ(doc->Land(kTemporaryBridge)->kind, 10);
}

// A mine shows a mark for each side that knows of it, at 32 and 48 pixels.
TEST_F(EditorMapTest, AMineShowsWhichSidesKnowOfIt) {
    map->ScrollTo(0, 0);
    ScenarioCellRecord* cell = doc->CellA(4, 4);
    cell->mineKind = 1;
    cell->mineCount = 3;
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        cell->mineKnownBy = 0;
        const std::vector<uint32_t> nobody = HexPixels(map, 4, 4);
        cell->mineKnownBy = 0x01;
        const std::vector<uint32_t> side0 = HexPixels(map, 4, 4);
        cell->mineKnownBy = 0x20;
        const std::vector<uint32_t> side5 = HexPixels(map, 4, 4);
        cell->mineKnownBy = 0x21;
        const std::vector<uint32_t> both = HexPixels(map, 4, 4);
        const int w = map->View().Cell() == 48 ? 5 : 4;
        EXPECT_GT(CountDiffering(side0, nobody), 0);
        EXPECT_LE(CountDiffering(side0, nobody), w * w);
        EXPECT_GT(CountDiffering(side5, nobody), 0);
        EXPECT_GT(CountDiffering(side0, side5), 0) << "each side its own place";
        EXPECT_EQ(CountDiffering(both, nobody), CountDiffering(side0, nobody) + CountDiffering(side5, nobody));
    }
}

// A building that holds troops shows the holds-troops glyph while troops are shown.
TEST_F(EditorMapTest, ABuildingHoldingTroopsShowsTheGlyph) {
    map->ScrollTo(0, 0);
    ScenarioCellRecord* cell = doc->CellA(4, 4);
    cell->land = kLargeCity;
    cell->image = state->FindLand(kLargeCity)->image;
    doc->showTroops = 1;
    const std::vector<uint32_t> empty = HexPixels(map, 4, 4);
    doc->tool.side = 0;
    doc->tool.weaponId = kInfantry;
    ASSERT_GE(doc->PlaceToolTroop(4, 4, true), 0);
    ASSERT_EQ(doc->CellB(4, 4)->storedTroops, 1);
    doc->redrawGrid->SetAll();
    const std::vector<uint32_t> holding = HexPixels(map, 4, 4);
    EXPECT_GT(CountDiffering(holding, empty), 0);
    doc->showTroops = 0;
    EXPECT_EQ(CountDiffering(HexPixels(map, 4, 4), empty), 0) << "troops hidden: no glyph";
}

namespace {
// Cell `column` of the first row of a sheet of the game's bitmap folder, row by row.
std::vector<uint32_t> SheetCell(const char* name, int cell, int column) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
    swCBitmap sheet;
    sheet.LoadFile(path.c_str(), 0);
    std::vector<uint32_t> all;
    int width = 0, height = 0;
    std::vector<uint32_t> part;
    if (!swReadPixels32(sheet.Handle(), all, width, height) || width < (column + 1) * cell || height < cell)
        return part;
    for (int y = 0; y < cell; ++y)
        for (int x = column * cell; x < (column + 1) * cell; ++x) part.push_back(all[y * width + x] & 0xFFFFFF);
    return part;
}

bool Near(uint32_t a, uint32_t b) {  // the screen may hold fewer bits per channel than the file
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8) return false;
    return true;
}
}  // namespace

// A shown label frames its hex with the second hex mark (markhex_*.bmp column 1), pixel for
// pixel, and a troop standing there is drawn over the frame.
TEST_F(EditorMapTest, ALabelledHexIsFramedWithTheHexMarkUnderItsTroop) {
    map->ScrollTo(0, 0);
    doc->showTroops = 1;
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const int s = map->View().Cell();
        char name[20];
        std::snprintf(name, sizeof name, "markhex_%d.bmp", s);
        const std::vector<uint32_t> frame = SheetCell(name, s, 1);
        ASSERT_EQ(frame.size(), static_cast<size_t>(s * s));
        doc->showTerrainLabels = 0;
        doc->SetLabel(5, 5, " ", false);  // a label whose text leaves no pixel
        const std::vector<uint32_t> plain = HexPixels(map, 5, 5);
        doc->showTerrainLabels = 1;
        const std::vector<uint32_t> framed = HexPixels(map, 5, 5);
        // Every pixel the frame changed is the mark's own (its outer ring partly lies under the
        // hexes drawn after it).
        int framePixels = 0, changed = 0;
        for (size_t i = 0; i < frame.size(); ++i) {
            if (frame[i] != 0xFF00FF) ++framePixels;
            if (framed[i] == plain[i]) continue;
            ++changed;
            EXPECT_NE(frame[i], 0xFF00FFu) << "outside the mark, pixel " << i;
            EXPECT_TRUE(Near(framed[i], frame[i])) << "pixel " << i << std::hex << ": " << framed[i] << " against "
                                                    << frame[i];
        }
        EXPECT_GE(changed * 2, framePixels) << "most of the mark shows";
        ASSERT_GT(framePixels, 0);

        doc->tool.side = 0;
        doc->tool.weaponId = kTank;
        ASSERT_GE(doc->PlaceToolTroop(5, 5, false), 0);
        doc->showTerrainLabels = 0;
        const std::vector<uint32_t> troop = HexPixels(map, 5, 5);
        doc->showTerrainLabels = 1;
        const std::vector<uint32_t> troopFramed = HexPixels(map, 5, 5);
        int covered = 0;
        for (size_t i = 0; i < frame.size(); ++i) {
            if (frame[i] == 0xFF00FF || troop[i] == plain[i]) continue;
            ++covered;  // the troop drew here, over where the frame lies
            EXPECT_EQ(troopFramed[i], troop[i]) << "pixel " << i;
        }
        EXPECT_GT(covered, 0) << "the troop reaches the frame";
        doc->DeleteSideTroops(0);
        doc->DeleteLabel(5, 5);
    }
}

// A label's text is shadowed twice in dark purple, not outlined all round.
TEST_F(EditorMapTest, ALabelsTextIsShadowedTwiceInDarkPurple) {
    map->ScrollTo(0, 0);
    doc->showTerrainLabels = 1;
    doc->SetLabel(5, 5, "ABCD", false);
    const std::vector<uint32_t> hex = HexPixels(map, 5, 5);
    int purple = 0, grey = 0;
    for (uint32_t p : hex) {
        if ((p & 0xFFFFFF) == 0x201020) ++purple;
        if ((p & 0xFFFFFF) == 0x202020) ++grey;
    }
    EXPECT_GT(purple, 0);
    EXPECT_EQ(grey, 0);
}

namespace {
struct ToldCells {
    int cells = 0, all = 0, labels = 0, cursor = 0;
};
void Listen(QMRMECMapWindow* map, ToldCells& told) {
    map->Listener().cellDrawn = [&told](int, int) { ++told.cells; };
    map->Listener().allCellsDrawn = [&told] { ++told.all; };
    map->Listener().labelsChanged = [&told] { ++told.labels; };
    map->Listener().cursorCell = [&told](int, int) { ++told.cursor; };
}
}  // namespace

// The windows around the map hear of each changed cell up to min(cells / 3, 200) of them,
// beyond that once of all.
TEST_F(EditorMapTest, ManyChangedCellsAreToldAsOne) {
    ASSERT_GE(doc->Width() * doc->Height() / 3, 200);
    map->ScrollTo(0, 0);
    const struct Case {
        const char* name;
        int columns, rows;
        bool many;
    } cases[] = {
        {"200 cells", 20, 10, false},
        {"210 cells", 21, 10, true},
    };
    for (const Case& c : cases) {
        ToldCells told;
        Listen(map, told);
        for (int row = 0; row < c.rows; ++row)
            for (int col = 0; col < c.columns; ++col) {
                doc->CellA(col, row)->land = EditorLands::kForest;
                doc->CellA(col, row)->image = state->FindLand(EditorLands::kForest)->image;
                doc->redrawGrid->Set(col, row);
            }
        map->RedrawDirtyCells();
        EXPECT_EQ(told.all, c.many ? 1 : 0) << c.name;
        EXPECT_EQ(told.cells, c.many ? 0 : c.columns * c.rows) << c.name;
    }
}

// In terrain mode a redraw refreshes the label lists when a labelled cell changed, and
// otherwise shows the cell under the cursor in the tool window again; other modes neither.
TEST_F(EditorMapTest, ATerrainEditRefreshesTheLabelListsOrTheCursorCell) {
    map->ScrollTo(0, 0);
    doc->SetLabel(6, 6, "LABEL", false);
    const struct Case {
        const char* name;
        int mode, col, row;
        int labels, cursor;
    } cases[] = {
        {"labelled cell", kPlaceTerrain, 6, 6, 1, 0},
        {"plain cell", kPlaceTerrain, 3, 3, 0, 1},
        {"troop mode", kPlaceTroop, 6, 6, 0, 0},
    };
    const POINT under = Centre(8, 8);
    map->OnMouseMove(under.x, under.y, 0);
    for (const Case& c : cases) {
        ToldCells told;
        Listen(map, told);
        doc->tool.placementMode = c.mode;
        doc->redrawGrid->Set(c.col, c.row);
        map->RedrawDirtyCells();
        EXPECT_EQ(told.labels, c.labels) << c.name;
        EXPECT_EQ(told.cursor, c.cursor) << c.name;
    }
    doc->tool.placementMode = kPlaceTerrain;
}

namespace {
// quillmoor2.ini beside the program, taken away again when the case ends.
class ViewSettingsFile {
public:
    explicit ViewSettingsFile(const char* text) {
        char folder[MAX_PATH + 32] = {};
        theApp.GetModuleFolder(folder);
        path_ = std::string(folder) + "quillmoor2.ini";
        DeleteFileA(path_.c_str());
        if (!text) return;
        FILE* f = std::fopen(path_.c_str(), "wb");
        if (f) std::fputs(text, f), std::fclose(f);
    }
    ~ViewSettingsFile() { DeleteFileA(path_.c_str()); }

private:
    std::string path_;
};

// The widest run of white pixels' columns in a hex: where a label's white text lies.
int WhiteWidth(const std::vector<uint32_t>& hex, int s) {
    int left = s, right = -1;
    for (int i = 0; i < static_cast<int>(hex.size()); ++i)
        if (hex[i] == 0xFFFFFF) left = std::min(left, i % s), right = std::max(right, i % s);
    return right < left ? 0 : right - left + 1;
}

// The same measure of a text written in a font on black.
int WhiteWidthOf(const char* text, HFONT font) {
    const int w = 200, h = 40;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap), oldFont = SelectObject(dc, font);
    RECT all = {0, 0, w, h};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, text, -1, &all, DT_NOPREFIX | DT_SINGLELINE);
    int left = w, right = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((GetPixel(dc, x, y) & 0xFFFFFF) == 0xFFFFFF) left = std::min(left, x), right = std::max(right, x);
    SelectObject(dc, oldFont), SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return right < left ? 0 : right - left + 1;
}
}  // namespace

// The map's drawing device runs DirectDraw in emulation unless "HEL" of quillmoor2.ini beside
// the program begins with something else than 1; the game's display option plays no part.
TEST_F(EditorMapTest, TheDrawingDeviceTakesItsEmulationFromTheViewSettingsFile) {
    const struct {
        const char* file;
        bool gameOption;
        bool emulation;
    } cases[] = {
        {nullptr, false, true},
        {"[Environment]\r\nHEL=1\r\n", false, true},
        {"[Environment]\r\nHEL=0\r\n", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        ViewSettingsFile file(c.file);
        state->options.hel = c.gameOption;
        map->CreateSurface(kWidth, kHeight);
        EXPECT_EQ(map->View().EmulatesDirectDraw(), c.emulation);
    }
}

// Labels are written in the document's font of the zoom (14 pixels, 22 at 48 pixels), whatever
// label size the game's options would take.
TEST_F(EditorMapTest, LabelsAreWrittenInTheDocumentsFontOfTheZoom) {
    map->ScrollTo(0, 0);
    state->options.mapOnLabelSize = 1;  // the game's small labels
    doc->showTerrainLabels = 1;
    doc->SetLabel(5, 5, "WW", false);
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const int s = map->View().Cell();
        EXPECT_EQ(WhiteWidth(HexPixels(map, 5, 5), s), WhiteWidthOf("WW", doc->GetZoomFont()));
    }
}

// The editor's own marks come from its pictures as the map's tiles do: one that is missing
// raises the framework's bitmap error, which the window's owner shows, instead of leaving
// territory tints, hex marks or mine marks silently undrawn.
TEST_F(EditorMapTest, AMissingPictureOfTheEditorsMarksRaisesTheBitmapError) {
    const char* const pictures[] = {"ecmcc32.bmp", "markhex_32.bmp", "minecntry.bmp"};
    for (const char* missing : pictures) {
        SCOPED_TRACE(missing);
        TempFolder folder;
        const std::string bmp = folder.Path("bmp");
        CreateDirectoryA(bmp.c_str(), nullptr);
        std::vector<std::string> copied;
        for (const char* name : pictures) {
            if (std::strcmp(name, missing) == 0) continue;
            const std::string to = bmp + "\\" + name;
            ASSERT_TRUE(CopyFileA((GameFolder() + "bmp\\" + name).c_str(), to.c_str(), FALSE)) << name;
            copied.push_back(to);
        }
        SetDataFolderOverride(folder.Path().c_str());
        bool raised = false;
        try {
            map->LoadOwnSheet();
        } catch (const swCBitmapError&) {
            raised = true;
        }
        SetDataFolderOverride(GameFolder().c_str());
        for (const std::string& file : copied) DeleteFileA(file.c_str());
        RemoveDirectoryA(bmp.c_str());
        EXPECT_TRUE(raised);
    }
    EXPECT_NO_THROW(map->LoadOwnSheet());
}

// A stroke's preview is shown with the first hex mark (markhex_*.bmp column 0), a troop picked
// for a move and a flashed hex with the fourth (column 3), pixel for pixel.
TEST_F(EditorMapTest, APreviewAPickedTroopAndAFlashShowTheirHexMarks) {
    map->ScrollTo(0, 0);
    const struct Case {
        const char* name;
        uint16_t bit;
        int column;
    } cases[] = {{"stroke preview", 0x0001, 0}, {"picked troop", 0x0002, 3}, {"flash", 0x0008, 3}};
    for (int zoom : {0, 1, 2}) {
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const int s = map->View().Cell();
        char name[20];
        std::snprintf(name, sizeof name, "markhex_%d.bmp", s);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << s);
            const std::vector<uint32_t> mark = SheetCell(name, s, c.column);
            ASSERT_EQ(mark.size(), static_cast<size_t>(s * s));
            const std::vector<uint32_t> plain = HexPixels(map, 5, 5);
            doc->cellMarks[doc->CellIndex(5, 5)] |= c.bit;
            const std::vector<uint32_t> marked = HexPixels(map, 5, 5);
            doc->cellMarks[doc->CellIndex(5, 5)] &= static_cast<uint16_t>(~c.bit);
            int markPixels = 0, changed = 0, wrong = 0;
            for (size_t i = 0; i < mark.size(); ++i) {
                if (mark[i] != 0xFF00FF) ++markPixels;
                if (marked[i] == plain[i]) continue;
                ++changed;
                if (mark[i] == 0xFF00FF || !Near(marked[i], mark[i])) ++wrong;
            }
            ASSERT_GT(markPixels, 0);
            EXPECT_EQ(wrong, 0) << "every changed pixel is the mark's own";
            EXPECT_GE(changed * 2, markPixels) << "most of the mark shows";
        }
    }
}

// In placement-area mode a hex of the area is covered by the effect sheet's flash cell
// (column 4) with its movement-range cell (column 0) over it, at every zoom; a hex outside the
// area, or the area with the mode off, is left as it was.
TEST_F(EditorMapTest, ThePlacementAreaShowsTheFlashUnderTheRangeTint) {
    map->ScrollTo(0, 0);
    for (int zoom : {0, 1, 2}) {
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const int s = map->View().Cell();
        SCOPED_TRACE(s);
        char name[20];
        std::snprintf(name, sizeof name, "effect_%d.bmp", s);
        const std::vector<uint32_t> flash = SheetCell(name, s, 4), range = SheetCell(name, s, 0);
        ASSERT_EQ(flash.size(), static_cast<size_t>(s * s));
        ASSERT_EQ(range.size(), flash.size());
        const std::vector<uint32_t> plain = HexPixels(map, 5, 5);
        doc->CellA(5, 5)->placementArea = 1;
        const std::vector<uint32_t> modeOff = HexPixels(map, 5, 5);
        doc->placementAreaMode = 1;
        const std::vector<uint32_t> area = HexPixels(map, 5, 5);
        doc->CellA(5, 5)->placementArea = 0;
        const std::vector<uint32_t> outside = HexPixels(map, 5, 5);
        doc->placementAreaMode = 0;
        EXPECT_TRUE(modeOff == plain) << "the mode off shows no area";
        EXPECT_TRUE(outside == plain) << "a hex outside the area";
        // Pixels the neighbouring hexes draw over are left as they were; every changed one is the
        // range tint's where it has ink, else the flash's, and most of each shows.
        int flashInk = 0, rangeInk = 0, flashShown = 0, rangeShown = 0, wrong = 0;
        for (size_t i = 0; i < flash.size(); ++i) {
            const bool byRange = range[i] != 0xFF00FF, byFlash = !byRange && flash[i] != 0xFF00FF;
            rangeInk += byRange;
            flashInk += byFlash;
            if (area[i] == plain[i]) continue;
            if (!byRange && !byFlash) ++wrong;
            else if (!Near(area[i] & 0xFFFFFF, byRange ? range[i] : flash[i])) ++wrong;
            else if (byRange) ++rangeShown;
            else ++flashShown;
        }
        ASSERT_GT(flashInk, 0);
        ASSERT_GT(rangeInk, 0);
        EXPECT_GE(flashShown * 2, flashInk) << "the flash under the tint";
        EXPECT_GE(rangeShown * 2, rangeInk) << "the range tint on top";
        EXPECT_EQ(wrong, 0) << "each pixel is the range tint's, else the flash's, else the map's";
    }
}

namespace {
// A copy of the program's pictures in `folder` (bmp\ and munit\) whose editor hex marks draw
// the hex beyond the map in green: the game's own off-map cell is dark, as the real mark is.
void CopyPicturesWithAGreenOffMapMark(const TempFolder& folder) {
    for (const char* kind : {"bmp", "munit"}) {
        const std::string to = folder.Path(kind);
        CreateDirectoryA(to.c_str(), nullptr);
        const std::string from = GameFolder() + kind + "\\";
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((from + "*").c_str(), &found);
        ASSERT_NE(search, INVALID_HANDLE_VALUE) << from;
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            ASSERT_TRUE(CopyFileA((from + found.cFileName).c_str(), (to + "\\" + found.cFileName).c_str(), FALSE));
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    for (int s : {16, 32, 48}) {
        const std::string name = "bmp\\markhex_" + std::to_string(s) + ".bmp";
        std::string bytes = folder.ReadFile(name.c_str());
        ASSERT_GT(bytes.size(), 54u);
        const uint32_t colours = *reinterpret_cast<const uint32_t*>(&bytes[46]);
        const uint32_t table = 14 + *reinterpret_cast<const uint32_t*>(&bytes[14]);
        int turned = 0;
        for (uint32_t i = 0; i < colours; ++i) {
            char* entry = &bytes[table + 4 * i];  // blue, green, red
            if (uint8_t(entry[0]) == 40 && uint8_t(entry[1]) == 28 && uint8_t(entry[2]) == 24)
                entry[0] = 0, entry[1] = char(255), entry[2] = 0, ++turned;
        }
        ASSERT_EQ(turned, 1) << name << ": the off-map mark's fill colour";
        folder.WriteFile(name.c_str(), bytes);
    }
}
}  // namespace

// Beyond the map's edge each hex is drawn with the third hex mark of the editor (markhex_*.bmp
// column 2), at every zoom, round a map smaller than the window.
TEST_F(EditorMapTest, HexesBeyondTheMapShowTheOffMapHexMark) {
    doc->ResizeMap(8, 6, 0);
    map->NewMap();
    TempFolder folder;
    CopyPicturesWithAGreenOffMapMark(folder);
    if (HasFatalFailure()) return;
    SetDataFolderOverride(folder.Path().c_str());
    for (int zoom : {0, 1, 2}) {
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const int s = map->View().Cell();
        SCOPED_TRACE(s);
        ASSERT_LT(map->View().Geometry().originColumn, -1) << "the map is centred";
        for (const POINT& off : {POINT{-1, 2}, POINT{8, 3}, POINT{4, 6}}) {
            SCOPED_TRACE(testing::Message() << off.x << "," << off.y);
            int green = 0;
            for (uint32_t pixel : HexPixels(map, off.x, off.y)) green += Near(pixel & 0xFFFFFF, 0x00FF00);
            EXPECT_GT(green, s * s / 3);
        }
        int green = 0;  // the map's own hexes keep their land
        for (uint32_t pixel : HexPixels(map, 3, 2)) green += Near(pixel & 0xFFFFFF, 0x00FF00);
        EXPECT_EQ(green, 0);
    }
    SetDataFolderOverride(GameFolder().c_str());
}
