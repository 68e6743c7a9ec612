// The frame's floating windows: opened and closed by the window menu, by the tool window's
// buttons and by their own close boxes, remembered for the next start, and the palette of
// the placement mode shown without ever being created by the mode alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/mapview/QMRMECBuildCountWindow.h"
#include "editor/mapview/QMRMECHqWindow.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor/mapview/QMRMECTroopPalette.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECListWindows.h"
#include "framework/swSettings.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {
using F = QMRMECFloatingWindows;

struct WindowCase {
    const char* name;
    F::Kind kind;
    int command;
    const char* key;
    int placementMode;  // the mode the menu item needs
    UINT closeMessage;  // what its close box posts to the frame
    int toolButton;     // the tool window's button for it (0: none)
};
const WindowCase kWindows[] = {
    {"overview", F::Hq, IDM_ED_HQ_WINDOW, "ShowHq", kPlaceTerrain, 1135, QMRMECToolWindow::HqButton},
    {"build counts", F::BuildCount, IDM_ED_BUILD_COUNT, "ShowBuildCnt", kPlaceTerrain, 1137,
     QMRMECToolWindow::BuildCountButton},
    {"land palette", F::LandPalette, IDM_ED_LAND_PALETTE, "ShowLandPaletteWin", kPlaceTerrain, 1141,
     QMRMECToolWindow::LandPaletteButton},
    {"troop palette", F::TroopPalette, IDM_ED_TROOP_PALETTE, "ShowTroopPaletteWin", kPlaceTroop, 1143,
     QMRMECToolWindow::TroopPaletteButton},
    {"border palette", F::BorderPalette, IDM_ED_BORDER_PALETTE, "ShowBorderLinePaletteWin", kPlaceBorderLine, 1170,
     QMRMECToolWindow::BorderPaletteButton},
    {"mine palette", F::MinePalette, IDM_ED_MINE_PALETTE, "ShowMinePaletteWin", kPlaceMine, 1172,
     QMRMECToolWindow::MinePaletteButton},
    {"tool window", F::Tool, IDM_ED_TOOL_WINDOW, "ShowToolWin", kPlaceTerrain, 1139, 0},
};

void ForgetAll() {
    for (const WindowCase& c : kWindows) swCSettings(c.key).WriteBool(false);
}

class FloatingWindowsTest : public EditorShellTest {
protected:
    void SetUp() override {
        ForgetAll();
        EditorShellTest::SetUp();
    }
    void TearDown() override {
        EditorShellTest::TearDown();
        ForgetAll();
    }
    F& Windows() { return main->Floating(); }
    QMRMECToolWindow* Tool() {
        return dynamic_cast<QMRMECToolWindow*>(swCWindow::FromHandle(Windows().Window(F::Tool)));
    }
};
}  // namespace

TEST_F(FloatingWindowsTest, TheWindowMenuOpensClosesAndRemembersEachWindow) {
    for (const WindowCase& c : kWindows) {
        doc->tool.placementMode = kPlaceTerrain;
        if (c.placementMode != kPlaceTerrain) {
            EXPECT_FALSE(main->IsCommandEnabled(c.command)) << c.name << ": another mode's palette is greyed";
            doc->tool.placementMode = c.placementMode;
        }
        ASSERT_TRUE(main->IsCommandEnabled(c.command)) << c.name;
        EXPECT_FALSE(main->IsCommandChecked(c.command)) << c.name;
        Command(c.command);
        HWND w = Windows().Window(c.kind);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_TRUE(IsWindowVisible(w)) << c.name;
        EXPECT_EQ(GetWindow(w, GW_OWNER), hwnd) << c.name;
        EXPECT_TRUE(main->IsCommandChecked(c.command)) << c.name;
        EXPECT_TRUE(swCSettings(c.key).ReadBool(false)) << c.name;
        Command(c.command);
        EXPECT_FALSE(IsWindow(w)) << c.name;
        EXPECT_FALSE(Windows().IsOpen(c.kind)) << c.name;
        EXPECT_FALSE(swCSettings(c.key).ReadBool(true)) << c.name;
    }
}

TEST_F(FloatingWindowsTest, ACloseBoxClosesThroughTheFrameAndReleasesTheToolButton) {
    Command(IDM_ED_TOOL_WINDOW);
    ASSERT_NE(Tool(), nullptr);
    for (const WindowCase& c : kWindows) {
        if (c.kind == F::Tool) continue;
        doc->tool.placementMode = c.placementMode;
        Command(c.command);
        HWND w = Windows().Window(c.kind);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_TRUE(Tool()->IsHeldDown(c.toolButton)) << c.name << ": the tool window shows it open";
        SendMessageA(w, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindow(w)) << c.name << ": the window waits for the frame";
        Pump();
        EXPECT_FALSE(IsWindow(w)) << c.name;
        EXPECT_FALSE(Tool()->IsHeldDown(c.toolButton)) << c.name;
        EXPECT_FALSE(swCSettings(c.key).ReadBool(true)) << c.name;
    }
    // The tool window's own close box.
    HWND tool = Windows().Window(F::Tool);
    SendMessageA(tool, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(tool));
}

// With no stored placement the tool window opens at the top left of the work area, opened
// from the frame's command as when it is made on its own.
TEST_F(FloatingWindowsTest, TheToolWindowOpensAtTheDefaultPlaceWithoutAStoredOne) {
    for (const char* key : {"WindowPosLeft", "WindowPosTop", "WindowPosRight", "WindowPosBottom"})
        WritePrivateProfileStringA("WindowInfo", (std::string(QMRMECToolWindow::kClassName) + key).c_str(), nullptr,
                                   swCSettings::IniPath().c_str());
    MoveWindow(hwnd, 0, 0, 1024, 768, TRUE);
    Command(IDM_ED_TOOL_WINDOW);
    ASSERT_NE(Tool(), nullptr);
    RECT tool, work;
    GetWindowRect(Tool()->hwnd, &tool);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(work.left, tool.left);
    EXPECT_EQ(work.top, tool.top);
}

TEST_F(FloatingWindowsTest, ToolWindowButtonsOpenAndCloseWithoutEcho) {
    Command(IDM_ED_TOOL_WINDOW);
    ASSERT_NE(Tool(), nullptr);
    HWND tool = Tool()->hwnd;
    SendMessageA(tool, WM_COMMAND, MAKEWPARAM(QMRMECToolWindow::HqButton, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(Windows().IsOpen(F::Hq));
    EXPECT_TRUE(Tool()->IsHeldDown(QMRMECToolWindow::HqButton));
    SendMessageA(tool, WM_COMMAND, MAKEWPARAM(QMRMECToolWindow::HqButton, BN_CLICKED), 0);
    Pump();
    EXPECT_FALSE(Windows().IsOpen(F::Hq));
    EXPECT_FALSE(Tool()->IsHeldDown(QMRMECToolWindow::HqButton));
}

TEST_F(FloatingWindowsTest, ThePlacementModeShowsItsPaletteButNeverCreatesOne) {
    Command(IDM_ED_MODE_BORDER);
    EXPECT_FALSE(Windows().IsOpen(F::BorderPalette)) << "the mode alone makes no palette";
    Command(IDM_ED_BORDER_PALETTE);
    HWND border = Windows().Window(F::BorderPalette);
    ASSERT_NE(border, nullptr);
    Command(IDM_ED_MODE_TERRAIN);
    Command(IDM_ED_LAND_PALETTE);
    HWND land = Windows().Window(F::LandPalette);
    ASSERT_NE(land, nullptr);
    struct ModeCase {
        int command;
        bool borderShown, landShown;
    } cases[] = {
        {IDM_ED_MODE_BORDER, true, false},
        {IDM_ED_MODE_MINE, false, false},
        {IDM_ED_MODE_TERRAIN, false, true},
    };
    for (const ModeCase& c : cases) {
        Command(c.command);
        EXPECT_EQ(IsWindowVisible(border) != 0, c.borderShown) << c.command;
        EXPECT_EQ(IsWindowVisible(land) != 0, c.landShown) << c.command;
        EXPECT_FALSE(Windows().IsOpen(F::MinePalette)) << c.command;
    }
}

TEST_F(FloatingWindowsTest, WindowsOpenAtTheEndOpenAgainAtTheNextStart) {
    Command(IDM_ED_HQ_WINDOW);
    Command(IDM_ED_TOOL_WINDOW);
    doc->tool.placementMode = kPlaceMine;
    Command(IDM_ED_MINE_PALETTE);
    DestroyWindow(hwnd);  // the end: the keys stay as they are
    Pump();
    main = new QMRMECMainWindow(*doc);
    ASSERT_TRUE(main->Open());
    hwnd = main->hwnd;
    EXPECT_TRUE(Windows().IsOpen(F::Hq));
    EXPECT_TRUE(Windows().IsOpen(F::Tool));
    ASSERT_TRUE(Windows().IsOpen(F::MinePalette));
    EXPECT_FALSE(Windows().IsOpen(F::BorderPalette));
    EXPECT_TRUE(Tool()->IsHeldDown(QMRMECToolWindow::MinePaletteButton));
    EXPECT_TRUE(Tool()->IsHeldDown(QMRMECToolWindow::HqButton));
}

TEST_F(FloatingWindowsTest, TheOverviewFollowsANewMapSize) {
    Command(IDM_ED_HQ_WINDOW);
    HWND hq = Windows().Window(F::Hq);
    ASSERT_NE(hq, nullptr);
    auto* overview = dynamic_cast<QMRMECHqWindow*>(swCWindow::FromHandle(hq));
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->Geometry().columns, doc->Width());
    doc->ResizeMap(100, 80, 0);
    Windows().DocumentReplaced();
    Pump();
    EXPECT_EQ(overview->Geometry().columns, 100);
    EXPECT_EQ(overview->Geometry().rows, 80);
    EXPECT_EQ(overview->Geometry().scale, 1);
    RECT client;
    GetClientRect(hq, &client);
    EXPECT_EQ(client.right, 108);
    EXPECT_EQ(client.bottom, 112);
}

TEST_F(FloatingWindowsTest, TheTroopListButtonOpensTheListAndItsCloseReleasesTheButton) {
    Command(IDM_ED_TOOL_WINDOW);
    ASSERT_NE(Tool(), nullptr);
    SendMessageA(Tool()->hwnd, WM_COMMAND, MAKEWPARAM(QMRMECToolWindow::TroopListButton, BN_CLICKED), 0);
    Pump();
    ASSERT_NE(main->Lists().TroopList(), nullptr);
    EXPECT_TRUE(Tool()->IsHeldDown(QMRMECToolWindow::TroopListButton));
    main->Lists().CloseTroopList();  // what the list's own close box does
    Pump();
    EXPECT_EQ(main->Lists().TroopList(), nullptr);
    EXPECT_FALSE(Tool()->IsHeldDown(QMRMECToolWindow::TroopListButton));
}

// A new display size makes the map's drawing surface again at that size, and back.
TEST_F(FloatingWindowsTest, ADisplayChangeRebuildsTheMapSurfaceForTheNewSize) {
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(main->MapWindow()));
    ASSERT_NE(map, nullptr);
    RECT client;
    GetClientRect(map->hwnd, &client);
    ASSERT_GT(client.right, 320);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        int width, height, shownWidth;
    };
    const Case cases[] = {{320, 240, 320}, {screenWidth, screenHeight, static_cast<int>(client.right)}};
    for (const Case& c : cases) {
        SendMessageA(hwnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(c.width, c.height));
        Pump();
        GetClientRect(map->hwnd, &client);
        EXPECT_EQ(map->View().Geometry().clientWidth, std::min<int>(c.shownWidth, client.right)) << c.width;
    }
}

// A setting changed from the menus shows at once on the tool window's buttons, as when the
// button itself is clicked.
TEST_F(FloatingWindowsTest, TheToolWindowsButtonsFollowTheMenus) {
    using T = QMRMECToolWindow;
    const struct Case {
        const char* name;
        std::vector<int> commands;
        int heldButton;      // held down afterwards
        int releasedButton;  // released afterwards
    } cases[] = {
        {"線", {IDM_ED_DRAW_LINE}, T::LineButton, T::PenButton},
        {"箱塗り", {IDM_ED_DRAW_BOX}, T::BoxButton, T::LineButton},
        {"ﾒｶﾞﾍｯｸｽ", {IDM_ED_PEN_MEGA}, T::MegaHexButton, T::SingleHexButton},
        {"透過", {IDM_ED_UNDERLAY_BLEND}, T::SeeThroughButton, T::MapOnlyButton},
        {"ヘックス枠 on", {IDM_ED_HEX_FRAME}, T::HexFrameButton, 0},
        {"ヘックス枠 off", {IDM_ED_HEX_FRAME}, 0, T::HexFrameButton},
        {"部隊表示 off", {IDM_ED_SHOW_TROOPS}, 0, T::TroopsButton},
        {"地形ﾗﾍﾞﾙ表示 off", {IDM_ED_SHOW_LAND_LABELS}, 0, T::TerrainLabelsButton},
        {"勝敗条件ﾗﾍﾞﾙ表示 off", {IDM_ED_SHOW_VICTORY_LABELS}, 0, T::VictoryLabelsButton},
        {"国境線表示 off", {IDM_ED_SHOW_BORDER_LINES}, 0, T::BorderLinesButton},
        {"部隊移動", {IDM_ED_MODE_TROOP, IDM_ED_TROOP_MOVE}, T::MoveTroopButton, T::PlaceTroopButton},
        {"部隊削除", {IDM_ED_TROOP_DELETE}, T::DeleteTroopButton, T::MoveTroopButton},
        {"地形配置ﾓｰﾄﾞ", {IDM_ED_MODE_TERRAIN}, T::FirstModeButton + kPlaceTerrain, T::FirstModeButton + kPlaceTroop},
    };
    Command(IDM_ED_TOOL_WINDOW);
    ASSERT_NE(Tool(), nullptr);
    for (const Case& c : cases) {
        for (int command : c.commands) {
            ASSERT_TRUE(main->IsCommandEnabled(command)) << c.name;
            Command(command);
        }
        if (c.heldButton) {
            EXPECT_TRUE(Tool()->IsHeldDown(c.heldButton)) << c.name;
        }
        if (c.releasedButton) {
            EXPECT_FALSE(Tool()->IsHeldDown(c.releasedButton)) << c.name;
        }
    }
}

// A reinforcement turn typed into the troop palette shows that turn's reinforcements on the
// map at once.
TEST_F(FloatingWindowsTest, TheTroopPalettesTurnShowsItsReinforcementsOnTheMap) {
    doc->mapHeader.turnLimit = 10;
    Command(IDM_ED_MODE_REINFORCEMENT);
    doc->SetReinforcementTurn(5);
    doc->CellA(4, 4)->land = 1;  // plain land, where infantry may stand
    doc->CellA(4, 4)->image = state->FindLand(1)->image;
    doc->tool.side = 0;
    doc->tool.weaponId = 371;  // infantry
    ASSERT_GE(doc->PlaceToolTroop(4, 4, false), 0);
    doc->SetReinforcementTurn(2);
    Command(IDM_ED_MODE_REINFORCEMENT);  // shown afresh: turn 2 has nobody at (4, 4)
    auto shownAt = [this](int col, int row) {
        const HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(col, row);
        for (int slot = 0; hex && slot < 6; ++slot)
            if (hex->slotSide[slot]) return true;
        return false;
    };
    ASSERT_FALSE(shownAt(4, 4));
    Command(IDM_ED_TROOP_PALETTE);
    HWND palette = Windows().Window(F::TroopPalette);
    ASSERT_NE(palette, nullptr);
    SetDlgItemTextA(palette, QMRMECTroopPaletteWindow::TurnEdit, "5");
    Pump();
    EXPECT_EQ(doc->tool.reinforcementTurn, 5);
    EXPECT_TRUE(shownAt(4, 4));
}

// The map window follows the frame's size: its visible cells, its scroll bars and the part of
// the map drawn grow and shrink with the frame.
TEST_F(FloatingWindowsTest, TheMapWindowFollowsTheFramesSize) {
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(main->MapWindow()));
    ASSERT_NE(map, nullptr);
    const struct Case {
        int width, height;
    } cases[] = {{420, 320}, {760, 560}, {500, 400}};
    for (const Case& c : cases) {
        SetWindowPos(hwnd, nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        RECT frameClient, mapClient;
        GetClientRect(hwnd, &frameClient);
        GetClientRect(map->hwnd, &mapClient);
        RECT mapWindow;
        GetWindowRect(map->hwnd, &mapWindow);
        EXPECT_EQ(mapWindow.right - mapWindow.left, frameClient.right) << c.width;
        EXPECT_EQ(mapWindow.bottom - mapWindow.top, frameClient.bottom) << c.width;
        int columns, rows;
        map->GetVisibleCellCount(columns, rows);
        const int cell = map->View().Cell();
        EXPECT_EQ(columns, (mapClient.right - cell / 2) / cell) << c.width;
        EXPECT_EQ(rows, (mapClient.bottom - cell / 4) / (3 * cell / 4)) << c.width;
        SCROLLINFO bar = {};
        bar.cbSize = sizeof bar;
        bar.fMask = SIF_PAGE;
        GetScrollInfo(map->hwnd, SB_HORZ, &bar);
        EXPECT_EQ(static_cast<int>(bar.nPage), columns) << c.width;
    }
}

// The map window lies under every other child of the frame: brought to the top of the children
// (as a click on it would), it stays beneath a child window that was placed over it.
TEST_F(FloatingWindowsTest, TheMapWindowStaysBeneathTheFramesOtherChildren) {
    const HWND map = main->MapWindow();
    ASSERT_NE(map, nullptr);
    const HWND other = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, hwnd, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetWindowPos(map, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pump();
    EXPECT_EQ(GetWindow(map, GW_HWNDNEXT), nullptr) << "the map is the last child";
    EXPECT_NE(GetWindow(hwnd, GW_CHILD), map) << "the other child lies above it";
    DestroyWindow(other);
}

// The frame hands every building the pen or the line places or removes to the build-count
// window, whose figures follow at once, without a recount, and agree with one.
TEST_F(FloatingWindowsTest, TheBuildCountFollowsPenAndLinePaintingWithoutARecount) {
    const int kLargeCity = 32, kSide1 = 2;
    Command(IDM_ED_BUILD_COUNT);
    auto* counts = dynamic_cast<QMRMECBuildCountWindow*>(swCWindow::FromHandle(Windows().Window(F::BuildCount)));
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(counts->HasPicture());
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(main->MapWindow()));
    ASSERT_NE(map, nullptr);
    QMRMECBuildCountTable& table = counts->Table();
    const int row = table.RowOfLand(kLargeCity);
    ASSERT_GE(row, 0);
    auto centre = [&](int col, int r) {
        POINT p = map->CellToClient(col, r);
        return POINT{p.x + map->View().Cell() / 2, p.y + map->View().Cell() / 2};
    };
    auto stroke = [&](int fromCol, int fromRow, int toCol, int toRow) {
        const POINT from = centre(fromCol, fromRow), to = centre(toCol, toRow);
        map->OnLeftButtonDown(from.x, from.y);
        map->OnMouseMove(to.x, to.y, MK_LBUTTON);
        map->OnLeftButtonUp();
        Pump();
    };
    Command(IDM_ED_MODE_TERRAIN);
    doc->tool.land = kLargeCity;
    doc->tool.value = state->FindLand(kLargeCity)->image;
    doc->tool.owner = kSide1;
    Command(IDM_ED_DRAW_PEN);
    stroke(3, 3, 3, 3);
    EXPECT_EQ(table.Count(1, row), 1) << "pen";
    EXPECT_EQ(table.Count(QMRMECBuildCountTable::kTotal, QMRMECBuildCountTable::kAll), 1) << "pen";
    Command(IDM_ED_DRAW_LINE);
    stroke(2, 6, 5, 6);
    EXPECT_EQ(table.Count(1, row), 5) << "line of four";
    // Plain land over the first city takes it off side 1's column.
    doc->tool.land = 1;
    doc->tool.value = state->FindLand(1)->image;
    doc->tool.owner = 0;
    Command(IDM_ED_DRAW_PEN);
    stroke(3, 3, 3, 3);
    EXPECT_EQ(table.Count(1, row), 4) << "pen over a city";
    QMRMECBuildCountTable recount(*doc);
    recount.Recount();
    for (int c = 0; c < QMRMECBuildCountTable::kColumns; ++c)
        for (int r = 0; r < QMRMECBuildCountTable::kRows; ++r) {
            EXPECT_EQ(table.Count(c, r), recount.Count(c, r)) << c << "," << r;
            EXPECT_EQ(table.Income(c, r), recount.Income(c, r)) << c << "," << r;
        }
}
