// The troop rename dialog ("部隊名の変更") and the rule by which a typed name is stored.
#pragma once
#include <string>

#include "framework/swDialog.h"
#include "gamedata/TroopRecord.h"

class QMRCGameState;

// The dialog template (an empty popup; the controls are made in code).
const int kTroopNameDialogTemplate = 110;
// Bytes of a name the edit field takes: the record's whole field (a full name has no
// terminating zero; every reader bounds it by the field).
const int kTroopNameLimit = sizeof(TroopRecord::name);

// Stores `typed` as the troop's name without its trailing blanks (ASCII and full-width),
// cut to the field without splitting a double-byte character. False, and the name kept,
// when nothing remains.
bool StoreTroopName(TroopRecord& troop, const std::string& typed);

class QMRCTroopNameDialog : public swCDialog {
public:
    QMRCTroopNameDialog(swCWindow* owner, QMRCGameState& state, TroopRecord& troop);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    enum { kNameId = 1002, kOkId = 1000, kCancelId = 1001, kLabelId = 1003 };

private:
    QMRCGameState& state_;
    TroopRecord& troop_;
};

// Runs the dialog modally; true when the name was changed.
bool RunTroopNameDialog(swCWindow* owner, QMRCGameState& state, TroopRecord& troop);
