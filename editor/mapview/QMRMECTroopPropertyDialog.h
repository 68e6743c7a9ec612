// The troop property dialog: name, members, experience, arrival turn of a reinforcement
// and (outside simple mode) its win/lose condition, for one troop of the document. Every
// entry is checked before anything is written; OK writes the troop as one undo step.
#pragma once
#include <windows.h>

#include "framework/swDialog.h"

class QMRMECDocument;
struct WeaponRecord;

class QMRMECTroopPropertyDialog : public swCDialog {
public:
    static constexpr int kTemplate = 151;
    enum Control {
        WeaponLabel = 1000, WeaponName = 1001, NameLabel = 1002, NameEdit = 1003, ConditionLabel = 1004,
        ConditionNone = 1005, ConditionTransport = 1006, ConditionAnnihilation = 1007, DestinationLabel = 1008,
        DestinationColumn = 1009, DestinationRow = 1010, OkButton = 1011, CancelButton = 1012,
        TurnLabel = 1013, TurnEdit = 1014, TurnUpDown = 1015, TurnSuffix = 1016, MembersLabel = 1017,
        MembersList = 1018, ExperienceLabel = 1019, ExperienceEdit = 1020, RankText = 1021,
    };

    // `at`: the top-left corner in the owner's client coordinates.
    QMRMECTroopPropertyDialog(HWND owner, QMRMECDocument& doc, int side, int slot, POINT at);

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int ExchangeData(int direction) override;

private:
    bool IsReinforcement() const;
    bool SimpleMode() const;
    void UpdateRankText();
    void EnableDestination();
    bool Refuse(const char* text, int control);

    QMRMECDocument& doc_;
    HWND owner_;
    int side_, slot_;
    POINT at_;
    bool initialising_ = false;
};

// Whether a country's troop may have the transport goal (civilians always may): its side stands
// alone (alliance mask 1), it is no headquarters, and it moves in its default mode or carries
// the further flag byte; a weapon with neither qualifies when the weapon it turns into
// (`transformed`, null for none) has both.
bool MayBeTransportGoal(int allianceMask, const WeaponRecord& weapon, const WeaponRecord* transformed);

// Runs the dialog modally; true after OK.
bool RunTroopPropertyDialog(HWND owner, QMRMECDocument& doc, int side, int slot, POINT at);
