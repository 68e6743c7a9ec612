// Every item of the menu bar, greyed and checked as WM_INITMENUPOPUP leaves it, for a table
// of document states: what is not listed as greyed must be enabled, what is not listed as
// checked must be unchecked.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "resource.h"
#include "shell_fixture.h"

namespace {

struct MenuStates {
    std::set<int> all, greyed, checked;
    std::set<int> greyedSubMenus;  // by the id of their first item
    int items = 0;
};

// Opens every popup of the bar (and the popups inside them) as the user's click does, and
// reads the state of each command item.
MenuStates ReadMenuStates(HWND window) {
    MenuStates states;
    std::function<void(HMENU, int)> walk = [&](HMENU menu, int index) {
        SendMessageA(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(index, FALSE));
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            if (HMENU sub = GetSubMenu(menu, i)) {
                if (GetMenuState(menu, i, MF_BYPOSITION) & MF_GRAYED)
                    states.greyedSubMenus.insert(static_cast<int>(GetMenuItemID(sub, 0)));
                walk(sub, i);
                continue;
            }
            const UINT id = GetMenuItemID(menu, i);
            if (id == 0 || id == static_cast<UINT>(-1)) continue;  // a separator
            const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
            ++states.items;
            states.all.insert(static_cast<int>(id));
            if (state & MF_GRAYED) states.greyed.insert(static_cast<int>(id));
            if (state & MF_CHECKED) states.checked.insert(static_cast<int>(id));
        }
    };
    HMENU bar = GetMenu(window);
    for (int i = 0; i < GetMenuItemCount(bar); ++i) walk(GetSubMenu(bar, i), i);
    return states;
}

class MenuStatesTest : public EditorShellTest {};

TEST_F(MenuStatesTest, EveryItemFollowsTheDocumentsState) {
    folder.WriteFile("work.v2t", "x");
    // No picture on the clipboard (an earlier test may leave one): pasting an underlay is greyed.
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    CloseClipboard();
    // No ending is shown in any case: its preview is greyed.
    const struct Case {
        const char* what;
        std::function<void()> set;
        std::set<int> greyed;
        bool greyedAllBut;      // greyed lists the items left enabled instead
        std::set<int> checked;
        std::set<int> greyedSubMenus;
    } cases[] = {
        {"a new map", [] {},
         {IDM_ED_SAVE_TEMP, IDM_ED_UNDO, IDM_ED_REDO, IDM_ED_UNDERLAY_PASTE, IDM_ED_UNDERLAY_MOVE,
          IDM_ED_TROOP_PALETTE, IDM_ED_TROOP_PLACE, IDM_ED_TROOP_MOVE, IDM_ED_TROOP_DELETE, IDM_ED_AUTO_MOVE,
          IDM_ED_BORDER_PALETTE, IDM_ED_MINE_PALETTE, IDM_ED_ENDING_PREVIEW},
         false,
         {IDM_ED_MODE_TERRAIN, IDM_ED_ZOOM_32, IDM_ED_DRAW_PEN, IDM_ED_PEN_SINGLE, IDM_ED_MAP_ONLY,
          IDM_ED_TROOP_PLACE, IDM_ED_SHOW_TROOPS, IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS,
          IDM_ED_SHOW_BORDER_LINES, IDM_ED_UNIT_ICON_UNIT},
         {IDM_ED_TROOP_PLACE}},
        {"an edited intermediate file in troop mode",
         [this] {
             doc->fileName = folder.Path("work.v2t");
             Edit();
             Command(IDM_ED_MODE_TROOP);
         },
         {IDM_ED_UNDO, IDM_ED_REDO, IDM_ED_UNDERLAY_PASTE, IDM_ED_UNDERLAY_MOVE, IDM_ED_LAND_PALETTE,
          IDM_ED_BORDER_PALETTE, IDM_ED_MINE_PALETTE, IDM_ED_DRAW_PEN, IDM_ED_DRAW_LINE, IDM_ED_DRAW_BOX,
          IDM_ED_DRAW_FILL, IDM_ED_DRAW_COPY, IDM_ED_DRAW_ERASE, IDM_ED_PEN_SINGLE, IDM_ED_PEN_MEGA,
          IDM_ED_UNDERLAY_ONLY, IDM_ED_MAP_ONLY, IDM_ED_UNDERLAY_BLEND, IDM_ED_ENDING_PREVIEW},
         false,
         {IDM_ED_MODE_TROOP, IDM_ED_ZOOM_32, IDM_ED_DRAW_PEN, IDM_ED_PEN_SINGLE, IDM_ED_MAP_ONLY,
          IDM_ED_TROOP_PLACE, IDM_ED_SHOW_TROOPS, IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS,
          IDM_ED_SHOW_BORDER_LINES, IDM_ED_UNIT_ICON_UNIT},
         {IDM_ED_DRAW_PEN, IDM_ED_PEN_SINGLE, IDM_ED_UNDERLAY_ONLY}},
        // While a route is being set the same items as for a held troop stay open, and the troop
        // tools, which only a held troop greys (their sub-menu waits for the route); the
        // campaign editor waits like every other file command.
        {"a route being set in troop mode", [this] { doc->BeginAutoMoveSelection(); },
         {IDM_ED_LAND_LIST, IDM_ED_EXIT, IDM_ED_ZOOM_32, IDM_ED_HEX_FRAME, IDM_ED_ZOOM_48, IDM_ED_HQ_WINDOW,
          IDM_ED_BUILD_COUNT, IDM_ED_TOOL_WINDOW, IDM_ED_ABOUT, IDM_ED_LAND_MOVE_LIST, IDM_ED_TROOP_PALETTE,
          IDM_ED_TROOP_LIST, IDM_ED_WEAPON_LIST, IDM_ED_LAND_TRANSPORT_LIST, IDM_ED_LABEL_LIST, IDM_ED_SHOW_TROOPS,
          IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS, IDM_ED_TROOP_LABEL_LIST, IDM_ED_LAND_AVOID_LIST,
          IDM_ED_HELP, IDM_ED_ZOOM_16, IDM_ED_AUTO_MOVE, IDM_ED_UNIT_ICON_UNIT, IDM_ED_UNIT_ICON_TYPE,
          IDM_ED_SHOW_BORDER_LINES, IDM_ED_MODE_SWITCH, IDM_ED_CUSTOM_COLOURS, IDM_ED_PRODUCT_EDIT,
          IDM_ED_PRODUCT_READ, IDM_ED_PRODUCT_WRITE, IDM_ED_TROOP_PLACE, IDM_ED_TROOP_MOVE, IDM_ED_TROOP_DELETE},
         true,
         {IDM_ED_ZOOM_32, IDM_ED_DRAW_PEN, IDM_ED_PEN_SINGLE, IDM_ED_MAP_ONLY, IDM_ED_TROOP_PLACE,
          IDM_ED_SHOW_TROOPS, IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS, IDM_ED_SHOW_BORDER_LINES,
          IDM_ED_UNIT_ICON_UNIT},
         {IDM_ED_PRODUCT_EDIT, IDM_ED_DRAW_PEN, IDM_ED_PEN_SINGLE, IDM_ED_TROOP_PLACE, IDM_ED_UNDERLAY_ONLY}},
        // Only the windows, the view, help, the side colours, the mode switch and the end stay
        // open to a user holding a troop; no placement mode shows as chosen. The production
        // types' items keep their state, but their sub-menu cannot be opened.
        {"a troop picked up in troop mode",
         [this] {
             doc->ClearAutoMoveSelection();
             doc->tool.troopPicked = 1;
         },
         {IDM_ED_LAND_LIST, IDM_ED_EXIT, IDM_ED_ZOOM_32, IDM_ED_HEX_FRAME, IDM_ED_ZOOM_48, IDM_ED_HQ_WINDOW,
          IDM_ED_BUILD_COUNT, IDM_ED_TOOL_WINDOW, IDM_ED_ABOUT, IDM_ED_LAND_MOVE_LIST, IDM_ED_TROOP_PALETTE,
          IDM_ED_TROOP_LIST, IDM_ED_WEAPON_LIST, IDM_ED_LAND_TRANSPORT_LIST, IDM_ED_LABEL_LIST, IDM_ED_SHOW_TROOPS,
          IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS, IDM_ED_TROOP_LABEL_LIST, IDM_ED_LAND_AVOID_LIST,
          IDM_ED_HELP, IDM_ED_ZOOM_16, IDM_ED_AUTO_MOVE, IDM_ED_UNIT_ICON_UNIT, IDM_ED_UNIT_ICON_TYPE,
          IDM_ED_SHOW_BORDER_LINES, IDM_ED_MODE_SWITCH, IDM_ED_CUSTOM_COLOURS, IDM_ED_PRODUCT_EDIT,
          IDM_ED_PRODUCT_READ, IDM_ED_PRODUCT_WRITE},
         true,
         {IDM_ED_ZOOM_32, IDM_ED_DRAW_PEN, IDM_ED_PEN_SINGLE, IDM_ED_MAP_ONLY, IDM_ED_TROOP_PLACE,
          IDM_ED_SHOW_TROOPS, IDM_ED_SHOW_LAND_LABELS, IDM_ED_SHOW_VICTORY_LABELS, IDM_ED_SHOW_BORDER_LINES,
          IDM_ED_UNIT_ICON_UNIT},
         {IDM_ED_PRODUCT_EDIT, IDM_ED_DRAW_PEN, IDM_ED_PEN_SINGLE, IDM_ED_TROOP_PLACE, IDM_ED_UNDERLAY_ONLY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        const MenuStates states = ReadMenuStates(hwnd);
        EXPECT_EQ(80, states.items);
        std::set<int> greyed;
        if (c.greyedAllBut) {
            for (int id : states.all)
                if (!c.greyed.count(id)) greyed.insert(id);
        } else {
            greyed = c.greyed;
        }
        EXPECT_EQ(greyed, states.greyed);
        EXPECT_EQ(c.checked, states.checked);
        EXPECT_EQ(c.greyedSubMenus, states.greyedSubMenus);
    }
}

}  // namespace
