// The game's own windows opened from the editor's menu over the master data both programs
// share: the rule list, the user production types and the side colours. What they change
// reaches the editor's windows that show it.
#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindowFactory.h"
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECListWindows.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "framework/swError.h"
#include "game/dialogs/QMRCCustomColorDialog.h"
#include "game/dialogs/QMRCProductTypeListWindow.h"
#include "game/dialogs/QMRCRuleListWindow.h"
#include "game/info/QMRCWeaponListWindow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCGameState.h"
#include "resource.h"

namespace {
// The troop palette's and the land palette's messages that take the lists afresh.
const UINT kTroopPaletteRefillTypes = 1129;
const UINT kLandPaletteRebuild = 1130;
}  // namespace

void QMRMECMainWindow::OpenRuleList() {
    QMRCRuleListWindow window(this, doc_.Master());
    window.ShowModal();
}

void QMRMECMainWindow::OpenProductTypes(int command) {
    const ProductTypeListMode mode = command == IDM_ED_PRODUCT_READ    ? ProductTypeListMode::Read
                                     : command == IDM_ED_PRODUCT_WRITE ? ProductTypeListMode::Write
                                                                       : ProductTypeListMode::Edit;
    QMRCProductTypeListWindow window(this, doc_.Master(), mode);
    window.ShowModal();
    // The user types are offered by name in the troop palette and the weapon list.
    if (HWND palette = floating_->Window(QMRMECFloatingWindows::TroopPalette))
        SendMessageA(palette, kTroopPaletteRefillTypes, 0, 0);
    if (HWND list = lists_->WindowOf(IDM_ED_WEAPON_LIST)) SendMessageA(list, QMRCWeaponListWindow::RefillTypes, 0, 0);
}

void QMRMECMainWindow::CustomizeColours() {
    QMRCGameState& master = doc_.Master();
    if (!master.customColors) return;
    try {
        QMRCCustomColorDialog dialog(this, *master.customColors);
        if (!dialog.ShowModal() || dialog.result != 1) return;  // cancelled: nothing changed
    } catch (const swCError& error) {  // a sample picture that cannot be read
        error.Show(hwnd, nullptr);
        return;
    }
    // The table in force has the new colours: every picture recoloured by side is made again.
    QMRCGamePictures::Current()->LoadUnitStrip();
    QMRCGamePictures::Current()->Build16pxTiles();
    ReloadEditorMapPictures(mapWindow_);
    RedrawMap();
    // The tool window's previews of the chosen troop and terrain.
    floating_->PostToTool(QMRMECToolWindow::ToolMsgTroopSelection);
    floating_->PostToTool(QMRMECToolWindow::ToolMsgLandSelection);
    if (HWND palette = floating_->Window(QMRMECFloatingWindows::LandPalette))
        PostMessageA(palette, kLandPaletteRebuild, 0, 0);
}
