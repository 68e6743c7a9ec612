#include "game/info/QMRCArmChangeChooser.h"

#include "framework/swWindow.h"
#include "game/info/QMRCArmChangeDialog.h"
#include "game/info/QMRCArmChangeRules.h"
#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "game/uikit/QMRCMessageBox.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCTroopRules.h"

bool QMRCArmChangeChooser::ChooseNewTroopMode(swCWindow* parent, int side, int index) {
    QMRCArmChangeDialog dialog(parent, state_, side, index, -1);
    dialog.ShowModal();
    const int mode = dialog.CurrentMode();
    if (dialog.result != 1) return false;
    // Supplied from the troop's own side: only a running game and an existing mode count.
    const QMRCArmChangeVerdict verdict = DecideArmChange(state_, side, index, mode, side, 0);
    if (verdict != QMRCArmChangeVerdict::Accepted) {
        if (const char* text = ArmChangeRefusalText(verdict))
            ShowMessageBox(parent ? parent->hwnd : nullptr, text, "警告", MB_OK);
        return false;
    }
    QMRCGameStateServices services(state_);
    QMRCTroopRules(state_.mapContents, services).SetWeaponMode(side, index, mode);
    return true;
}

int QMRCArmChangeChooser::ChooseWeaponMode(swCWindow* parent, int weaponId, int mode) {
    QMRCArmChangeDialog dialog(parent, state_, -1, weaponId, mode);
    dialog.ShowModal();
    const int chosen = dialog.CurrentMode();
    const WeaponRecord* weapon = state_.FindWeapon(weaponId);
    if (dialog.result != 1 || !weapon || chosen < 0 || chosen >= WeaponModeCount || !weapon->HasMode(chosen)) return -1;
    return chosen;
}
