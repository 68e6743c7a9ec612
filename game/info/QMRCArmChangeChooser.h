// The arm change dialog as the production dialogs ask for a weapon mode: a new troop takes
// the confirmed mode from its own stock when the rules allow it (nothing is charged); a
// weapon type waiting to be made only has its mode chosen.
#pragma once
#include "game/uikit/QMRCArmChooser.h"

class QMRCGameState;

class QMRCArmChangeChooser : public QMRCArmChooser {
public:
    explicit QMRCArmChangeChooser(QMRCGameState& state) : state_(state) {}
    bool ChooseNewTroopMode(swCWindow* parent, int side, int index) override;
    int ChooseWeaponMode(swCWindow* parent, int weaponId, int mode) override;

private:
    QMRCGameState& state_;
};
