// What a loaded map prescribes, shown before its game starts: name, size, preview, level,
// turn limit, income, day and night, comment, building counts and each country's settings,
// alliances and pacts. Nothing can be edited. The caller chooses whether it offers cancel
// and a change of the settings; without the change a campaign's fixed rules and victory
// conditions can be looked at.
#pragma once
#include <vector>

#include "framework/swDialog.h"
#include "game/uikit/QMRCFacilityCountPanel.h"
#include "game/uikit/QMRCMapPreviewPanel.h"
#include "gamedata/ScenarioFileFormat.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "resources/resource.h"

class QMRCGameState;

class QMRCMapSettingListDialog : public swCDialog {
public:
    static constexpr int kTemplate = IDD_MAP_SETTING_LIST;
    static constexpr int kClientWidth = 648, kClientHeight = 690, kSimpleClientHeight = 618;
    enum Control {
        MapName = 1000, MapSize = 1001, Preview = 1002, ShowPicture = 1003, ShowBuildings = 1004,
        TurnLimit = 1005, Level = 1006, Facilities = 1007, ModeLabel = 1008, FacilitiesLabel = 1009,
        FirstGroupBox = 1010, FirstParticipation = 1106, FirstName = 1114, FirstProductionType = 1122,
        FirstFunds = 1130, FirstFundsLimit = 1138, FirstTroopLimit = 1146, FirstProductionLimit = 1154,
        FirstMusic = 1162, FirstAttitude = 1170, FirstAlliance = 1178, FirstCivilian = 1242, FirstPact = 1250,
        OkButton = 1314, CancelButton = 1315, Comment = 1317, DayNight = 1318, Period = 1319, StartTime = 1320,
        Income = 1321, ChangeButton = 1322, RuleButton = 1323, VictoryButton = 1324,
    };
    static int AllianceBox(int country, int other) { return FirstAlliance + 8 * country + other; }
    static int PactBox(int country, int other) { return FirstPact + 8 * country + other; }

    QMRCMapSettingListDialog(swCWindow* parent, QMRCGameState& state, bool withCancel, bool withChange);

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;

    // After the run: the user chose "設定変更" (the result is then 1 too).
    bool ChangeRequested() const { return changeRequested_; }
    const QMRCMapPreviewPanel& PreviewPanel() const { return preview_; }

private:
    void AddCountryBlock(int country);
    void Close(int result);

    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};  // the map behind takes no input, not even the arrow keys
    bool withCancel_;
    bool withChange_;
    bool changeRequested_ = false;
    MapHeaderRecord previewHeader_ = {};
    std::vector<ScenarioCellRecord> previewCells_;
    QMRCMapPreviewPanel preview_;
    QMRCFacilityCountPanel facilities_;
};

// The list for a new game on a plain map: OK, cancel, or "設定変更", which opens the map
// settings dialog, whose outcome then decides. True when the game is to start.
bool RunMapSettingListForNewMap(HWND owner, QMRCGameState& state);
