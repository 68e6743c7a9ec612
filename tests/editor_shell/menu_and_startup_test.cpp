// The menu's rules (an accelerator obeys the same rule as its item) and the start-up mode
// question asked once.
#include <gtest/gtest.h>

#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/shell/QMRMECShellDialogs.h"
#include "game/dialogs/QMRCAboutDialog.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

class MenuTest : public EditorShellTest {};

TEST_F(MenuTest, SaveUnderTheNameNeedsAnExistingIntermediateFileWithAChange) {
    folder.WriteFile("work.v2t", "x");
    folder.WriteFile("map.v2s", "x");
    folder.WriteFile("WORK2.V2T", "x");
    folder.WriteFile("simple.smt", "x");
    struct Case {
        const char* file;  // in the test's folder; null: no name
        bool changed;
        bool enabled;
    } cases[] = {
        {nullptr, true, false}, {"work.v2t", false, false}, {"work.v2t", true, true},
        {"map.v2s", true, false}, {"gone.v2t", true, false},
        // Only a name ending in "v2t", byte for byte, is the working copy it overwrites.
        {"WORK2.V2T", true, false}, {"simple.smt", true, false},
    };
    for (const Case& c : cases) {
        doc->fileName = c.file ? folder.Path(c.file) : "";
        doc->changesSaved = c.changed ? 0 : 1;
        EXPECT_EQ(c.enabled, main->IsCommandEnabled(IDM_ED_SAVE_TEMP)) << (c.file ? c.file : "-") << c.changed;
    }
}

TEST_F(MenuTest, APickedTroopGreysUndoAndTheFileCommandsAndTheyDoNothing) {
    Edit();
    doc->tool.troopPicked = 1;
    for (int id : {IDM_ED_UNDO, IDM_ED_REDO, IDM_ED_NEW, IDM_ED_OPEN, IDM_ED_SAVE_TEMP_AS, IDM_ED_SAVE_MAP})
        EXPECT_FALSE(main->IsCommandEnabled(id)) << id;
    EXPECT_TRUE(main->IsCommandEnabled(IDM_ED_EXIT));
    Command(IDM_ED_NEW);  // as Ctrl+N would: no question, no new map
    EXPECT_TRUE(StillEdited());
}

TEST_F(MenuTest, TheDrawKindsFollowThePlacementMode) {
    struct Case {
        int mode;
        int id;
        bool enabled;
    } cases[] = {
        {kPlaceTerrain, IDM_ED_DRAW_COPY, true},  {kPlaceBorderLine, IDM_ED_DRAW_COPY, false},
        {kPlaceArea, IDM_ED_DRAW_LINE, false},    {kPlaceArea, IDM_ED_DRAW_PEN, true},
        {kPlaceBorderLine, IDM_ED_DRAW_ERASE, false}, {kPlaceTroop, IDM_ED_DRAW_PEN, false},
        {kPlaceTroop, IDM_ED_TROOP_MOVE, true},   {kPlaceTerrain, IDM_ED_TROOP_MOVE, false},
    };
    for (const Case& c : cases) {
        doc->tool.placementMode = c.mode;
        EXPECT_EQ(c.enabled, main->IsCommandEnabled(c.id)) << c.mode << " " << c.id;
    }
    doc->tool.placementMode = kPlaceTerrain;
    doc->tool.drawKind = 3;  // copy: the pen sizes do not apply
    EXPECT_FALSE(main->IsCommandEnabled(IDM_ED_PEN_SINGLE));
}

// The view menu's zooms change the map window's cell size, not only the check mark.
TEST_F(MenuTest, TheZoomCommandsChangeTheMapsCellSize) {
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(main->MapWindow()));
    ASSERT_NE(nullptr, map);
    const struct {
        int command, zoom, cell;
    } cases[] = {{IDM_ED_ZOOM_16, 0, 16}, {IDM_ED_ZOOM_48, 2, 48}, {IDM_ED_ZOOM_32, 1, 32}};
    for (const auto& c : cases) {
        Command(c.command);
        EXPECT_EQ(c.zoom, doc->zoom) << c.command;
        EXPECT_EQ(c.cell, map->View().Cell()) << c.command;
        EXPECT_TRUE(main->IsCommandChecked(c.command)) << c.command;
    }
}

TEST_F(MenuTest, TheEndingPreviewAndTheTroopToolsAreGreyedWhenTheyCannotAct) {
    doc->scenarioHeader.endingShown = 0;
    EXPECT_FALSE(main->IsCommandEnabled(IDM_ED_ENDING_PREVIEW));
    doc->scenarioHeader.endingShown = 1;
    EXPECT_TRUE(main->IsCommandEnabled(IDM_ED_ENDING_PREVIEW));

    // The troop-tool sub-menu of the tools menu, greyed by position while troops are chosen
    // for an auto-move.
    doc->SetPlacementMode(kPlaceTroop);
    HMENU window = GetSubMenu(GetMenu(hwnd), 4);
    ASSERT_NE(nullptr, window);
    int position = -1;
    for (int i = 0; i < GetMenuItemCount(window); ++i)
        if (HMENU sub = GetSubMenu(window, i))
            if (GetMenuItemID(sub, 0) == IDM_ED_TROOP_PLACE) position = i;
    ASSERT_GE(position, 0);
    for (bool autoMove : {false, true}) {
        if (autoMove) doc->BeginAutoMoveSelection();
        SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(window), MAKELPARAM(4, FALSE));
        EXPECT_EQ(autoMove, (GetMenuState(window, position, MF_BYPOSITION) & MF_GRAYED) != 0) << autoMove;
    }
    doc->ClearAutoMoveSelection();
}

TEST_F(MenuTest, ReinforcementModeIsRefusedWithATurnLimitOfOne) {
    doc->mapHeader.turnLimit = 1;
    prompts.Push(IDOK);
    Command(IDM_ED_MODE_REINFORCEMENT);
    EXPECT_EQ(kPlaceTerrain, doc->tool.placementMode);
    EXPECT_EQ("注意", prompts.Prompts().back().caption);
    doc->mapHeader.turnLimit = 10;
    Command(IDM_ED_MODE_REINFORCEMENT);
    EXPECT_EQ(kPlaceReinforcement, doc->tool.placementMode);
    EXPECT_TRUE(main->IsCommandChecked(IDM_ED_MODE_REINFORCEMENT));
}

TEST_F(MenuTest, OpeningAPopupSetsItsItemsAndLeavesTheSystemMenuAlone) {
    HMENU file = GetSubMenu(GetMenu(hwnd), 0);
    ASSERT_NE(nullptr, file);
    SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), MAKELPARAM(0, FALSE));
    auto greyed = [](HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_FALSE(greyed(file, IDM_ED_NEW));
    EXPECT_FALSE(greyed(file, IDM_ED_SAVE_TEMP_AS));
    EXPECT_TRUE(greyed(file, IDM_ED_SAVE_TEMP));      // no file yet
    EXPECT_FALSE(greyed(file, IDM_ED_UNDERLAY_OPEN));
    EXPECT_TRUE(greyed(file, IDM_ED_UNDERLAY_MOVE));  // no picture to move yet
    HMENU view = GetSubMenu(GetMenu(hwnd), 3);
    SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), MAKELPARAM(3, FALSE));
    EXPECT_TRUE(GetMenuState(view, IDM_ED_ZOOM_32, MF_BYCOMMAND) & MF_CHECKED);  // a new map's zoom
    EXPECT_FALSE(GetMenuState(view, IDM_ED_ZOOM_16, MF_BYCOMMAND) & MF_CHECKED);

    HMENU system = GetSystemMenu(hwnd, FALSE);
    SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(system), MAKELPARAM(0, TRUE));
    EXPECT_FALSE(greyed(system, SC_CLOSE));
}

TEST_F(MenuTest, VersionInformationUsesTheEditorsTemplate) {
    std::string name;
    prompts.Push([&](const swCPromptRequest& request) {
        char buffer[64] = {};
        GetDlgItemTextA(request.dialog, AboutNameText, buffer, sizeof buffer);
        name = buffer;
        return 0;
    });
    Command(IDM_ED_ABOUT);
    ASSERT_EQ(1u, prompts.Prompts().size());
    EXPECT_EQ(IDD_EDITOR_ABOUT, prompts.Prompts()[0].templateId);
    EXPECT_EQ(QMRCAboutDialog::ProductName, name);
}

// The editor turns the screen saver off while it runs and gives the user's switch back on
// every way it ends, whatever the switch was.
TEST_F(MenuTest, TheScreenSaverSwitchComesBackOnEveryWayOut) {
    DestroyWindow(hwnd);  // the fixture's window: each case opens its own
    Pump();
    enum class Way { ExitCommand, CloseBox, Destroyed };
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::ExitCommand, "exit command"}, {Way::CloseBox, "close box"}, {Way::Destroyed, "destroyed"}};
    for (const auto& w : ways)
        for (BOOL before : {TRUE, FALSE}) {
            SCOPED_TRACE(std::string(w.name) + (before ? ", on before" : ", off before"));
            SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, before, nullptr, 0);
            main = new QMRMECMainWindow(*doc);
            ASSERT_TRUE(main->Open());
            hwnd = main->hwnd;
            BOOL during = TRUE;
            SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &during, 0);
            EXPECT_FALSE(during);
            switch (w.way) {
            case Way::ExitCommand: Command(IDM_ED_EXIT); break;
            case Way::CloseBox: SendMessageA(hwnd, WM_CLOSE, 0, 0); Pump(); break;
            case Way::Destroyed: DestroyWindow(hwnd); Pump(); break;
            }
            ASSERT_FALSE(IsWindow(hwnd));
            BOOL after = !before;
            SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &after, 0);
            EXPECT_EQ(before, after);
        }
}

// Frames that overlap (a frame made while another still stands, or one that is never
// opened) share the one switch: the saver stays off until the last goes, and then the
// user's own setting comes back.
TEST_F(MenuTest, OverlappingFramesShareOneScreenSaverSwitch) {
    DestroyWindow(hwnd);  // the fixture's window: each case makes its own
    Pump();
    auto saverOn = [] {
        BOOL on = FALSE;
        SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &on, 0);
        return on != FALSE;
    };
    for (BOOL before : {TRUE, FALSE}) {
        SCOPED_TRACE(before ? "on before" : "off before");
        SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, before, nullptr, 0);
        main = new QMRMECMainWindow(*doc);
        ASSERT_TRUE(main->Open());
        hwnd = main->hwnd;
        auto* unopened = new QMRMECMainWindow(*doc);
        EXPECT_FALSE(saverOn());
        DestroyWindow(hwnd);  // the first frame goes while the second stands
        Pump();
        EXPECT_FALSE(saverOn()) << "off while a frame remains";
        delete unopened;
        EXPECT_EQ(before != FALSE, saverOn());
    }
}

// The mode switch asks about unsaved work, then whether to restart; only a yes to both ends
// the editor with a restart in the other mode asked for.
TEST_F(MenuTest, TheModeSwitchRestartsOnlyAfterBothQuestions) {
    const struct {
        const char* what;
        int saveAnswer, switchAnswer;
        bool ends;
    } cases[] = {
        {"unsaved work kept by cancel", IDCANCEL, 0, false},
        {"the restart declined", IDNO, IDNO, false},
        {"the restart accepted", IDNO, IDYES, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(IsWindow(hwnd));
        Edit();
        prompts.Push(c.saveAnswer);
        if (c.switchAnswer) prompts.Push(c.switchAnswer);
        Command(IDM_ED_MODE_SWITCH);
        EXPECT_EQ(0u, prompts.Pending());
        EXPECT_EQ(c.ends, !IsWindow(hwnd));
        EXPECT_EQ(c.ends, QMRCGameState::IsRestartRequested());
        if (!c.ends) { EXPECT_TRUE(StillEdited()); }
    }
    EXPECT_NE(std::string::npos, prompts.Prompts().back().text.find("ｼﾝﾌﾟﾙﾓｰﾄﾞへ切り替え"));
}

TEST(StartupMode, AskedOnceOnlyItsButtonsEndItAndTheAnswerIsKept) {
    PromptAnswers prompts;
    swCSettings("SimpleMode").WriteInt(2);
    prompts.Push([](const swCPromptRequest& request) {
        SendMessageA(request.dialog, WM_CLOSE, 0, 0);
        SendMessageA(request.dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(IsWindow(request.dialog));
        EXPECT_EQ(2, swCSettings("SimpleMode").ReadInt(2));  // nothing chosen yet
        SendDlgItemMessageA(request.dialog, IDC_EDITOR_SIMPLE_MODE, BM_CLICK, 0, 0);
        EXPECT_EQ(1, swCSettings("SimpleMode").ReadInt(2));  // written at once
        return 1;
    });
    AskEditorStartModeWhenUnset();
    EXPECT_EQ(1u, prompts.Prompts().size());
    AskEditorStartModeWhenUnset();  // chosen: not asked again (a prompt would fail the test)
    EXPECT_EQ(1u, prompts.Prompts().size());
    swCSettings("SimpleMode").WriteInt(0);
}

}  // namespace
