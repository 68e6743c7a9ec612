// The map settings of a game started from a plain map: turn limit, building income, day and
// night, and for each taking-part country its player, name, production type, funds, funds
// cap, troop and production limits, music, computer attitude, alliances, pacts and the
// civilian alliance; it opens the victory conditions. Country records change in the game
// state as the user works and are put back on cancel; the map-wide values are written on OK.
#pragma once
#include <string>
#include <vector>

#include "framework/swDialog.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "resources/resource.h"
#include "game/dialogs/QMRCCountryRelations.h"
#include "game/dialogs/QMRCMapSettingsCheck.h"
#include "gamedata/CountryRecord.h"
#include "game/uikit/QMRCFacilityCountPanel.h"
#include "game/uikit/QMRCMapPreviewPanel.h"
#include "gamedata/ScenarioFileFormat.h"

class QMRCGameState;

class QMRCMapSettingsDialog : public swCDialog {
public:
    static constexpr int kTemplate = IDD_MAP_SETTINGS;
    enum Control {
        MapName = 1000, MapSize = 1001, Thumbnail = 1002, ModeTerrain = 1003, ModeOwners = 1004,
        TurnLimitLabel = 1005, TurnLimit = 1006, Level = 1007, Facilities = 1008, ModeLabel = 1009,
        FacilitiesLabel = 1010, FirstGroupBox = 1011,
        FirstParticipation = 1107, FirstName = 1115, FirstProductionType = 1123, FirstFunds = 1131,
        FirstFundsCap = 1139, FirstTroopLimit = 1147, FirstProductionLimit = 1155, FirstMusic = 1163,
        FirstAttitude = 1171, FirstAlliance = 1179, FirstCivilian = 1243, FirstPact = 1251, FirstMusicPreview = 1315,
        OkButton = 1323, CancelButton = 1324, Comment = 1331, RuleButton = 1332, VictoryButton = 1333,
        DayOnly = 1335, NightOnly = 1336, DayAndNight = 1337, PeriodLabel = 1338, Period = 1339,
        StartDay = 1340, StartNight = 1341, StartLabel = 1342, IncomeLabel = 1343, IncomeOn = 1344,
        IncomeOff = 1345, Tabs = 1346,
    };
    // Ids of column c's controls; country box i of the relation rows.
    static int AllianceBox(int column, int country) { return FirstAlliance + 8 * column + country; }
    static int PactBox(int column, int country) { return FirstPact + 8 * column + country; }
    static int FieldId(MapSettingsField field, int column);

    QMRCMapSettingsDialog(swCWindow* parent, QMRCGameState& state);

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnNotify(swCMessage& message, int id, NMHDR* header) override;
    int OnInitDialog() override;

    int GetShownPage() const;
    // The country of column c on the shown page (or the other one), -1 when none.
    int GetColumnCountry(int column, bool otherPage = false) const;
    // The control the last refused check returned the user to (0: none).
    int LastProblemControl() const { return lastProblemControl_; }

private:
    bool IsEditable(int country) const;
    void ShowColumn(int column, bool shown);
    void LoadColumn(int column);
    void LoadAllColumns();
    void UpdateColumnEnables(int column);
    void UpdateRelationBoxes();
    void ReadBackPage(bool otherPage);
    void ApplyProductionType(int country, int type);
    void UpdateDayNightControls();
    void ShowProblem(const MapSettingsProblem& problem);
    void SelectPage(int page);
    void OnParticipationChanged(int column);
    void OnRelationBox(int id);
    void OnTabChanged();
    void OpenVictoryConditions();
    void OpenRuleSetting();
    void Accept();
    void Cancel();
    void BuildPreviewCells();
    // The "BGM" button of a column: the game's music stops the first time, the chosen
    // anthem or music plays looped until the dialog closes.
    void PreviewMusic(int column);
    std::string MusicPathOfColumn(int column) const;
    bool musicStopped_ = false;

    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};
    CountryRecord saved_[CountryCount];
    uint8_t savedCivilian_[10];
    int listed_[CountryCount];
    int listedCount_ = 0;
    int civilianTroops_ = 0;
    QMRCCountryRelations relations_;
    int clientHeight_ = 478;
    int columnHeight_ = 248;
    int lastProblemControl_ = 0;

    MapHeaderRecord previewHeader_ = {};
    std::vector<ScenarioCellRecord> previewCells_;
    QMRCMapPreviewPanel thumbnail_;
    QMRCFacilityCountPanel facilities_;
};

// Runs the map settings dialog; true after OK (the game state holds the settings), false
// after cancel (the country records as they were).
bool RunMapSettingsDialog(HWND owner, QMRCGameState& state);
