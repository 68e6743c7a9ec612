// The tool window writes the document's tool state and keeps its buttons in step with it.
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor_map_fixture.h"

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
