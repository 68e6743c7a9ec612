// Which menu items are enabled and checked, worked out each time a popup opens from the
// document and the frame; the menu keeps no state of its own.
#include "editor/document/QMRMECDocument.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "resource.h"

namespace {

// The first command id of a popup (its sub-menus searched in order); 0 when it has none.
UINT FirstCommand(HMENU popup) {
    const int count = GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        if (HMENU sub = GetSubMenu(popup, i)) {
            if (UINT id = FirstCommand(sub)) return id;
            continue;
        }
        UINT id = GetMenuItemID(popup, i);
        if (id != 0 && id != static_cast<UINT>(-1)) return id;
    }
    return 0;
}

}  // namespace

void QMRMECMainWindow::OnInitMenuPopup(HMENU popup, int) {
    const int mode = doc_.tool.placementMode;
    const int count = GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        if (HMENU sub = GetSubMenu(popup, i)) {
            // A sub-menu is recognised by its first item; its own items are set when it opens.
            bool enabled;
            switch (FirstCommand(sub)) {
            case IDM_ED_DRAW_PEN:
            case IDM_ED_PEN_SINGLE:
                enabled = mode == kPlaceTerrain || mode == kPlaceBorderLine || mode == kPlaceArea;
                break;
            case IDM_ED_TROOP_PLACE:
                enabled = !doc_.IsAutoMoveEditing() && !doc_.tool.troopPicked &&
                          (mode == kPlaceTroop || mode == kPlaceReinforcement);
                break;
            case IDM_ED_UNDERLAY_ONLY:
                enabled = mode == kPlaceTerrain;
                break;
            case IDM_ED_PRODUCT_EDIT:
                enabled = IsFree();
                break;
            default:
                enabled = true;
                break;
            }
            EnableMenuItem(popup, i, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
            continue;
        }
        const UINT id = GetMenuItemID(popup, i);
        if (id == 0 || id == static_cast<UINT>(-1)) continue;  // a separator
        EnableMenuItem(popup, id, MF_BYCOMMAND | (IsCommandEnabled(id) ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(popup, id, MF_BYCOMMAND | (IsCommandChecked(id) ? MF_CHECKED : MF_UNCHECKED));
    }
}
