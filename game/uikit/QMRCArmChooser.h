// Lets the user choose a weapon mode where a dialog produces troops: for a troop just made,
// or for a weapon type waiting to be made. The arm change dialog answers it; the dialogs
// that produce take it from their owner, so they need not know that dialog.
#pragma once

class swCWindow;

class QMRCArmChooser {
public:
    virtual ~QMRCArmChooser() = default;
    // Asks for the new troop's mode and gives it to the troop when the rules allow; true
    // when its mode changed.
    virtual bool ChooseNewTroopMode(swCWindow* parent, int side, int index) = 0;
    // Asks for the mode of a weapon type starting from `mode`; the chosen mode, or -1 when
    // the user kept it or cancelled.
    virtual int ChooseWeaponMode(swCWindow* parent, int weaponId, int mode) = 0;
};
