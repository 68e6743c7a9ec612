// The tool window writes the document's tool state and keeps its buttons in step with it.
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor_map_fixture.h"
#include "support/temp_folder.h"

namespace {
using T = QMRMECToolWindow;
void Click(HWND window, int id) {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}
}  // namespace

TEST_F(EditorMapTest, TheToolWindowSetsModesDrawKindsAndBrush) {
    T* tools = new T(parent->window.hwnd, *doc);  // goes with its window
    ASSERT_NE(tools->hwnd, nullptr);
    tools->SetMapWindow(map->hwnd);
    struct Step {
        int button;
        int mode, drawKind, penSize;
        bool brushEnabled;
    };
    const Step steps[] = {
        {T::MegaHexButton, 0, 0, 1, true},
        {T::CopyButton, 0, 3, 0, false},  // a copy is single-hex, without brush choice
        {T::BoxButton, 0, 2, 0, true},
        {T::FirstModeButton + kPlaceBorderLine, kPlaceBorderLine, 2, 0, true},
        {T::FirstModeButton + kPlaceTroop, kPlaceTroop, 2, 0, false},
    };
    for (const Step& s : steps) {
        Click(tools->hwnd, s.button);
        EXPECT_EQ(doc->tool.placementMode, s.mode) << s.button;
        EXPECT_EQ(doc->tool.drawKind, s.drawKind) << s.button;
        EXPECT_EQ(doc->penSize, s.penSize) << s.button;
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(tools->hwnd, T::MegaHexButton)) != 0, s.brushEnabled) << s.button;
        for (int m = 0; m <= kPlaceArea; ++m)
            EXPECT_EQ(tools->IsHeldDown(T::FirstModeButton + m), m == s.mode) << s.button;
    }
    // Troop tools only in the troop modes; copy stays unavailable there.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(tools->hwnd, T::MoveTroopButton)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(tools->hwnd, T::CopyButton)));
    Click(tools->hwnd, T::MoveTroopButton);
    EXPECT_EQ(doc->tool.troopTool, 1);
    EXPECT_TRUE(tools->IsHeldDown(T::MoveTroopButton));
    DestroyWindow(tools->hwnd);
}

TEST_F(EditorMapTest, ReinforcementModeIsRefusedWithATurnLimitOfOne) {
    T* tools = new T(parent->window.hwnd, *doc);
    tools->SetMapWindow(map->hwnd);
    doc->mapHeader.turnLimit = 1;
    prompts.Push(IDOK);
    Click(tools->hwnd, T::FirstModeButton + kPlaceReinforcement);
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "ターン制限が１になっています。\n増援部隊は配置できません。");
    EXPECT_EQ(doc->tool.placementMode, kPlaceTerrain);
    EXPECT_FALSE(tools->IsHeldDown(T::FirstModeButton + kPlaceReinforcement));
    // The display switches flip the document's and redraw the map.
    Click(tools->hwnd, T::HexFrameButton);
    EXPECT_EQ(doc->showHexFrame, 1);
    EXPECT_TRUE(tools->IsHeldDown(T::HexFrameButton));
    Click(tools->hwnd, T::Zoom2Button);
    EXPECT_EQ(doc->zoom, 2);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    EXPECT_EQ(map->View().Cell(), 48) << "the map window reloaded its pictures for the zoom";
    DestroyWindow(tools->hwnd);
}

// A zoom button makes the map window take the pictures of the new zoom. A picture that cannot
// be read is shown over the map window's owner, and the map window goes on: nothing leaves its
// message handler for the message loop, which would end the editor with the author's work.
TEST_F(EditorMapTest, AZoomWithAPictureMissingIsToldAndTheMapGoesOn) {
    T* tools = new T(parent->window.hwnd, *doc);
    tools->SetMapWindow(map->hwnd);
    auto zoomAndDeliver = [&](int button) {
        Click(tools->hwnd, button);
        MSG msg;
        bool delivered = false;
        while (PeekMessageA(&msg, map->hwnd, 0, 0, PM_REMOVE)) {
            if (msg.message != EdMapMsgReloadSets) continue;
            swCMessage m = {msg.message, msg.wParam, msg.lParam, 0};
            EXPECT_NO_THROW(map->OnMessage(m)) << "out of the map window's handler";
            delivered = true;
        }
        return delivered;
    };
    {
        TempFolder empty;  // no picture at all
        SetDataFolderOverride(empty.Path().c_str());
        prompts.Push(IDOK);
        ASSERT_TRUE(zoomAndDeliver(T::Zoom2Button)) << "the tool window asks the map window to reload";
        SetDataFolderOverride(GameFolder().c_str());
    }
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].owner, parent->window.hwnd) << "over the map window's owner";
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_TRUE(IsWindow(map->hwnd));
    // With the pictures back the next zoom takes them.
    ASSERT_TRUE(zoomAndDeliver(T::Zoom1Button));
    EXPECT_EQ(map->View().Cell(), 32);
    EXPECT_EQ(prompts.Prompts().size(), 1u);
    DestroyWindow(tools->hwnd);
}

// Round the palette preview stands a control of its own: a see-through static in the black
// frame style at (3, 63), 314 by 52, that the palette label and the previews show through.
TEST_F(EditorMapTest, ThePalettePreviewIsFramedByASeeThroughBlackFrame) {
    T* tools = new T(parent->window.hwnd, *doc);
    HWND frame = GetDlgItem(tools->hwnd, T::PreviewFrame);
    ASSERT_NE(frame, nullptr) << "a control, not a painted edge";
    char kind[16] = {};
    GetClassNameA(frame, kind, sizeof kind);
    EXPECT_STRCASEEQ(kind, "Static");
    EXPECT_EQ(GetWindowLongA(frame, GWL_STYLE) & SS_TYPEMASK, SS_BLACKFRAME);
    EXPECT_TRUE(GetWindowLongA(frame, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    EXPECT_TRUE(IsWindowVisible(frame));
    RECT placed;
    GetWindowRect(frame, &placed);
    MapWindowPoints(nullptr, tools->hwnd, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 3);
    EXPECT_EQ(placed.top, 63);
    EXPECT_EQ(placed.right - placed.left, 314);
    EXPECT_EQ(placed.bottom - placed.top, 52);
    for (int id : {int(T::PaletteLabel), int(T::LandPreview)})
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(tools->hwnd, id))) << id << " inside the frame";
    DestroyWindow(tools->hwnd);
}

// In simple mode the buttons of what simple mode lacks are hidden, and the buttons after them
// in their row close up by 20 pixels; the others keep their places.
TEST_F(EditorMapTest, SimpleModeClosesTheToolRowsUpWhereButtonsAreHidden) {
    struct Case {
        int id;
        int left, simpleLeft;  // simpleLeft -1: hidden
    };
    const Case cases[] = {
        {1019, 23, 23},   {1020, 43, -1},   {1021, 63, 43},   {1023, 103, 83}, {1024, 123, -1},
        {1011, 163, 163}, {1063, 263, 263}, {1064, 283, -1},  {1065, 303, 283}, {1008, 163, 163},
        {1009, 183, -1},  {1010, 203, 183}, {1017, 263, 243}, {1033, 215, 215},
    };
    for (bool simple : {false, true}) {
        state->simpleMode = simple ? 1 : 0;
        T* tools = new T(parent->window.hwnd, *doc);
        ASSERT_NE(tools->hwnd, nullptr);
        for (const Case& c : cases) {
            HWND button = GetDlgItem(tools->hwnd, c.id);
            ASSERT_NE(button, nullptr) << c.id;
            const bool hidden = simple && c.simpleLeft < 0;
            EXPECT_EQ(!hidden, IsWindowVisible(button) != 0) << c.id << (simple ? " simple" : "");
            if (hidden) continue;
            RECT r;
            GetWindowRect(button, &r);
            MapWindowPoints(nullptr, tools->hwnd, reinterpret_cast<POINT*>(&r), 2);
            EXPECT_EQ(simple ? c.simpleLeft : c.left, r.left) << c.id << (simple ? " simple" : "");
        }
        DestroyWindow(tools->hwnd);
    }
    state->simpleMode = 0;
}

// The tool window opens where it was last left, or at the top left of the work area.
TEST_F(EditorMapTest, TheToolWindowOpensWhereItWasLeft) {
    const std::string left = std::string(T::kClassName) + "WindowPosLeft";
    const std::string top = std::string(T::kClassName) + "WindowPosTop";
    swCSettings("WindowInfo", left.c_str()).WriteString(nullptr);
    swCSettings("WindowInfo", top.c_str()).WriteString(nullptr);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    T* tools = new T(parent->window.hwnd, *doc);
    RECT placed;
    GetWindowRect(tools->hwnd, &placed);
    EXPECT_EQ(work.left, placed.left);
    EXPECT_EQ(work.top, placed.top);
    // Moved and closed, it comes back there.
    SetWindowPos(tools->hwnd, nullptr, work.left + 140, work.top + 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    DestroyWindow(tools->hwnd);
    tools = new T(parent->window.hwnd, *doc);
    GetWindowRect(tools->hwnd, &placed);
    EXPECT_EQ(work.left + 140, placed.left);
    EXPECT_EQ(work.top + 90, placed.top);
    DestroyWindow(tools->hwnd);
}
