// The question of a campaign placement when the clicked hex offers both: stand the troop
// on the map, or store it in the building there. Only its two buttons end it.
#pragma once
#include "framework/swDialog.h"

class QMRCPlaceOrStoreDialog : public swCDialog {
public:
    enum { kTemplate = 144 };
    enum ControlId { kPlace = 6, kStore = 7 };
    enum Choice { kChoiceStore = 0, kChoicePlace = 1 };

    explicit QMRCPlaceOrStoreDialog(swCWindow* mapWindow);

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // Runs the dialog: kChoicePlace or kChoiceStore, or -1 when it could not be shown.
    int Ask();

private:
    swCWindow* mapWindow_;
};
