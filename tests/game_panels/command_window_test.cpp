// The troop command window in a game: it opens where the acting troop's move ends, each
// button enabled exactly as the command rules say, and its presses drive the map window.
#include "panels_fixture.h"

#include "framework/swBitmap.h"
#include "framework/swStripButton.h"
#include "game/panels/QMRCTroopCommandWindow.h"

namespace {

// Every command button of the open palette is enabled exactly when the rules allow the
// command there: a tank beside an enemy, infantry on an enemy city, an acted troop.
TEST_F(PanelsTest, ButtonsFollowTheCommandRulesForEachTroop) {
    struct Case {
        const char* what;
        int weapon;
        int column, row;          // where the troop stands
        int toColumn, toRow;      // where its move ends
        bool acted;
        std::vector<int> enabled;   // buttons that must be enabled
        std::vector<int> disabled;  // and some that must not
    };
    const Case cases[] = {
        {"a tank beside an enemy", kTank, 4, 4, 4, 4, false, {kButtonAttack, kButtonEndAction}, {kButtonOccupy, kButtonLoad}},
        {"infantry onto an enemy city", kInfantry, 4, 6, 5, 6, false, {kButtonOccupy, kButtonEndAction}, {kButtonLoad}},
        {"a tank that has acted", kTank, 8, 8, 8, 8, true, {kButtonCancel}, {kButtonAttack, kButtonEndAction}},
    };
    AddTroop(1, kInfantry, 5, 4);
    AddTroop(1, kTank, 14, 11);
    AddBuilding(state->specialLands.largeCity, 1, 5, 6);
    QMRCGameCommands& commands = ActionPhase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int index = AddTroop(0, c.weapon, c.column, c.row);
        const bool moved = c.toColumn != c.column || c.toRow != c.row;
        if (c.acted) {
            // A click does not select a troop that has acted: the palette is asked directly.
            state->GetTroop(0, index)->flags |= TroopRecord::kActed;
            commands.Selection().SelectTroop(0, index, false);
            windows->OpenCommandWindow(POINT{10, 10}, c.column, c.row, false, false);
        } else {
            Click(c.column, c.row);
            if (moved) Click(c.toColumn, c.toRow);  // a via point, then the destination
            Click(c.toColumn, c.toRow);
            ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        }
        ASSERT_NE(nullptr, Palette());
        EXPECT_TRUE(IsWindowVisible(Palette()));
        const QMRCTroopCommandWindow* palette = static_cast<QMRCTroopCommandWindow*>(swCWindow::FromHandle(Palette()));
        for (const QMRCCommandButtonSpec& spec : palette->Buttons()) {
            if (spec.kind < 1 || spec.kind > 24) continue;
            const bool allowed = spec.kind == kCommandLoad && c.acted
                                     ? true
                                     : !c.acted && commands.Availability().CanDoCommand(0, index, c.toColumn, c.toRow,
                                                                                        spec.kind, moved);
            EXPECT_EQ(allowed, IsWindowEnabled(Button(spec.id)) != 0) << spec.caption;
        }
        for (int id : c.enabled) EXPECT_TRUE(IsWindowEnabled(Button(id))) << id;
        for (int id : c.disabled) EXPECT_FALSE(IsWindowEnabled(Button(id))) << id;
        // Let the troop go again.
        if (c.acted) {
            windows->CloseCommandWindow();
            commands.Selection().EndTroopAction();
        } else {
            Press(kButtonCancel);
            EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode());
            RightClick();
            EXPECT_FALSE(map->IsCommandActive());
        }
        EXPECT_EQ(nullptr, Palette());
    }
}

// The palette and every button on it are painted as it opens: the map redraws right after,
// and a button still waiting for its paint shows as a blank box until that ends.
TEST_F(PanelsTest, PaletteAndButtonsArePaintedAsItOpens) {
    const int tank = AddTroop(0, kTank, 4, 4);
    QMRCGameCommands& commands = ActionPhase();
    commands.Selection().SelectTroop(0, tank, false);
    windows->OpenCommandWindow(POINT{10, 10}, 4, 4, false, false);
    ASSERT_NE(nullptr, Palette());
    EXPECT_FALSE(GetUpdateRect(Palette(), nullptr, FALSE));
    const QMRCTroopCommandWindow* palette = static_cast<QMRCTroopCommandWindow*>(swCWindow::FromHandle(Palette()));
    ASSERT_FALSE(palette->Buttons().empty());
    for (const QMRCCommandButtonSpec& spec : palette->Buttons())
        EXPECT_FALSE(GetUpdateRect(Button(spec.id), nullptr, FALSE)) << spec.caption;
    windows->CloseCommandWindow();
}

// The palette's own paint already shows every button's face where the button stands, and a
// button's erase before its first paint leaves that face: on a slow machine the buttons
// paint themselves one by one long after the palette shows, and their places were blank
// white boxes meanwhile.
TEST_F(PanelsTest, ThePalettePaintsEveryButtonsFaceUnderIt) {
    const int tank = AddTroop(0, kTank, 4, 4);
    QMRCGameCommands& commands = ActionPhase();
    commands.Selection().SelectTroop(0, tank, false);
    windows->OpenCommandWindow(POINT{10, 10}, 4, 4, false, false);
    ASSERT_NE(nullptr, Palette());
    const QMRCTroopCommandWindow* palette = static_cast<QMRCTroopCommandWindow*>(swCWindow::FromHandle(Palette()));
    HDC screen = GetDC(nullptr);
    HDC picture = CreateCompatibleDC(screen);
    HDC faceDc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, kCommandPaletteWidth, kCommandPaletteHeight);
    HGDIOBJ oldCanvas = SelectObject(picture, canvas);
    const COLORREF marker = RGB(255, 0, 255);
    HBRUSH markerBrush = CreateSolidBrush(marker);
    RECT all = {0, 0, kCommandPaletteWidth, kCommandPaletteHeight};
    FillRect(picture, &all, markerBrush);
    SendMessageA(Palette(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture), PRF_CLIENT | PRF_ERASEBKGND);
    int checked = 0;
    for (const QMRCCommandButtonSpec& spec : palette->Buttons()) {
        SCOPED_TRACE(spec.caption);
        const swCStripButton* button = dynamic_cast<const swCStripButton*>(swCWindow::FromHandle(Button(spec.id)));
        ASSERT_NE(nullptr, button);
        swCBitmap* face = spec.enabled ? button->NormalImage() : button->DisabledImage();
        ASSERT_NE(nullptr, face);
        const SIZE size = face->GetSize();
        HGDIOBJ oldFace = SelectObject(faceDc, face->Handle());
        for (POINT at : {POINT{1, 1}, POINT{size.cx / 2, size.cy / 2}, POINT{size.cx - 2, size.cy - 2}}) {
            EXPECT_EQ(GetPixel(faceDc, at.x, at.y), GetPixel(picture, spec.x + at.x, spec.y + at.y))
                << "at " << at.x << "," << at.y;
            ++checked;
        }
        SelectObject(faceDc, oldFace);
        // Its erase before it paints uses the palette's brush for buttons: one that paints nothing.
        EXPECT_EQ(GetStockObject(NULL_BRUSH),
                  reinterpret_cast<HGDIOBJ>(SendMessageA(Palette(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(picture),
                                                         reinterpret_cast<LPARAM>(Button(spec.id)))));
    }
    EXPECT_GT(checked, 0);
    SelectObject(picture, oldCanvas);
    DeleteObject(canvas);
    DeleteObject(markerBrush);
    DeleteDC(faceDc);
    DeleteDC(picture);
    ReleaseDC(nullptr, screen);
    windows->CloseCommandWindow();
}

TEST_F(PanelsTest, AButtonEntersItsCommandAndCancelStepsBack) {
    const int tank = AddTroop(0, kTank, 4, 4);
    AddTroop(1, kInfantry, 5, 4);
    ActionPhase();
    Click(4, 4);
    Click(4, 4);
    ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
    ASSERT_NE(nullptr, Palette());

    Press(kButtonAttack);
    EXPECT_EQ(MapTargetMode(kCommandAttack), map->CommandMode()) << "the press reached the map window";
    EXPECT_FALSE(IsWindowVisible(Palette())) << "hidden while the target is picked";
    RightClick();
    EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode());
    EXPECT_EQ(nullptr, Palette()) << "stepping back closes it";

    // Cancel on the palette, and a right click on its face, both step back.
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        Click(4, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        if (how == 0)
            Press(kButtonCancel);
        else
            SendMessageA(Palette(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2)), Pump();
        EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode());
        EXPECT_EQ(nullptr, Palette());
    }
    EXPECT_EQ(4, state->GetTroop(0, tank)->column);
}

TEST_F(PanelsTest, EndActionMovesTheTroopAndClosesThePalette) {
    const int tank = AddTroop(0, kTank, 4, 4);
    ActionPhase();
    Click(4, 4);
    Click(6, 4);
    Click(6, 4);
    ASSERT_NE(nullptr, Palette());
    Press(kButtonEndAction);
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_EQ(6, state->GetTroop(0, tank)->column);
    EXPECT_TRUE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
    EXPECT_EQ(nullptr, Palette());
}

// The palette's buttons paint themselves: the palette's own painting leaves them out.
TEST_F(PanelsTest, ThePaletteClipsItsButtons) {
    AddTroop(0, kTank, 4, 4);
    ActionPhase();
    Click(4, 4);
    Click(4, 4);
    ASSERT_NE(nullptr, Palette());
    const LONG style = GetWindowLongA(Palette(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    EXPECT_TRUE(style & WS_CLIPSIBLINGS);
    EXPECT_TRUE(style & WS_POPUP);
}

TEST(CommandPaletteRegion, TheShadowIsACheckerboardAtTheRightAndBottom) {
    HRGN region = QMRCTroopCommandWindow::CreateShadowRegion(176, 236);
    ASSERT_NE(nullptr, region);
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},     {167, 227, true},  // the body's corners
        {168, 0, false},  {175, 7, false},   // above the right shadow
        {168, 8, true},   {169, 8, false},   // the right shadow, x + y even only
        {0, 228, false},  {7, 235, false},   // left of the bottom shadow
        {8, 228, true},   {9, 228, false},  {175, 235, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.inside, PtInRegion(region, c.x, c.y) != 0) << c.x << "," << c.y;
    DeleteObject(region);
}

}  // namespace
