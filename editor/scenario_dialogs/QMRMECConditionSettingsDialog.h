// The condition settings dialog: the map's name, turn limit, difficulty, income, day and
// night, the civilians' alliance and evacuation targets, and for each country whether and
// how it takes part; from it the rule, victory-condition, comment and headline dialogs.
#pragma once
#include <windows.h>

#include <memory>

#include "editor/scenario_dialogs/QMRMECConditionRules.h"
#include "framework/swDialog.h"

class QMRMECDocument;
class swCSoundList;

class QMRMECConditionSettingsDialog : public swCDialog {
public:
    static constexpr int kTemplate = 106;
    enum Control {
        NameLabel = 1000, NameEdit = 1001, DifficultyLabel = 1002, DifficultyList = 1003, TurnLabel = 1004,
        TurnEdit = 1005, CivilianGroup = 1007, CivilianLabel = 1008, CivilianFirst = 1009, EvacuationLabel = 1017,
        EvacuationCheckFirst = 1018, EvacuationTextFirst = 1020, EvacuationColFirst = 1022,
        EvacuationRowFirst = 1024, CountryGroupFirst = 1026, PlayerListFirst = 1122, CountryNameFirst = 1130,
        ProductionTypeFirst = 1138, FundsFirst = 1146, FundsCapFirst = 1154, TroopLimitFirst = 1162,
        ProductionLimitFirst = 1170, AnthemFirst = 1178, AttitudeFirst = 1186, AllianceFirst = 1194,
        PactFirst = 1258, OkButton = 1327, CancelButton = 1328, BgmFirst = 1329, DayNightLabel = 1338,
        DayNightEdit = 1339, StartDay = 1340, StartNight = 1341, StartLabel = 1342, RulesButton = 1343,
        VictoryButton = 1344, CommentButton = 1345, DayOnly = 1346, NightOnly = 1347, DayAndNight = 1348,
        IncomeLabel = 1349, IncomeYes = 1350, IncomeNo = 1351, HeadlineButton = 1352,
    };
    static int AllianceBox(int i, int j) { return AllianceFirst + 8 * i + j; }
    static int PactBox(int i, int j) { return PactFirst + 8 * i + j; }

    QMRMECConditionSettingsDialog(swCWindow* owner, QMRMECDocument& doc);
    ~QMRMECConditionSettingsDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int ExchangeData(int direction) override;

private:
    void AddTopBlock();
    void AddCountry(int i);
    AllianceRows ReadAlliances() const;
    void WriteAlliances(const AllianceRows& rows);
    void EnableRow(int i);
    void EnableRelations();
    void SyncCivilianBoxes();
    void EnableDayNight();
    void ChangePlayer(int i);
    void ClickAlliance(int r, int c);
    void ClickCivilian(int c);
    void PlayAnthem(int i);
    void OpenRules();
    void OpenVictoryConditions();
    void OpenHeadline();
    void FillProductionTypes(int i);
    void Cancel();

    QMRMECDocument& doc_;
    uint8_t players_[kConditionCountries];
    std::unique_ptr<swCSoundList> sounds_;
    bool simple_ = false;
};

// Runs the dialog; true when it ended with OK (the document then counts as changed).
bool RunConditionSettingsDialog(swCWindow* owner, QMRMECDocument& doc);
