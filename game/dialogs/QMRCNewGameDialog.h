// The dialog in which the user picks what a game starts from: a map, scenario or campaign
// browsed as pages of titles (new game), or a saved game from a list (resume); the file in
// focus is previewed (thumbnail, building counts, difficulty, turn limit, size, text). It
// reads previews into buffers of its own and never changes the game state.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/swDialog.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "resources/resource.h"
#include "gamedata/CampaignFileFormat.h"
#include "game/uikit/QMRCFacilityCountPanel.h"
#include "game/uikit/QMRCMapPreviewPanel.h"
#include "gamedata/ScenarioFileFormat.h"

class QMRCGameState;
class QMRCTextStripPanel;

// What a game starts from.
enum QMRCNewGameKind { NewGameKindMap = 0, NewGameKindScenario = 1, NewGameKindCampaign = 2 };

struct QMRCNewGameChoice {
    int kind = NewGameKindScenario;
    bool resume = false;
    std::string path;
};

// The names of the folder's entries that match the pattern ("*.v2m"), in the order of
// lstrcmpA; a folder with or without its trailing backslash lists the same.
std::vector<std::string> ScanGameFolder(const std::string& folder, const char* pattern);

class QMRCNewGameDialog : public swCDialog {
public:
    enum Control {
        StartButton = 1000, CancelButton = 1001,
        KindMap = 1002, KindScenario = 1003, KindCampaign = 1004,
        NameLabel = 1005, Thumbnail = 1006, ModeLabel = 1007, ModeTerrain = 1008, ModeOwners = 1009,
        TurnLimitLabel = 1010, TurnLimit = 1011, LevelLabel = 1012, Level = 1013,
        SizeLabel = 1014, Size = 1015, Facilities = 1016, Details = 1017,
        FileList = 1018, Browse = 1019, FirstEntry = 1020, LastEntry = 1033,
        PreviousPage = 1034, NextPage = 1035, PageNumber = 1037,
    };
    static constexpr int kEntriesPerPage = 14;
    static constexpr int kTemplate = IDD_NEW_GAME;

    QMRCNewGameDialog(swCWindow* parent, QMRCGameState& state, bool resume, int kind);
    ~QMRCNewGameDialog() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;

    int Kind() const { return kind_; }
    const std::string& SelectedPath() const { return selectedPath_; }
    const std::string& Folder() const { return folder_; }
    int Page() const { return page_; }
    int GetPageCount() const;

private:
    const char* Pattern() const;
    void FillFilePage();
    void RefreshFileList();
    void UpdatePageButtons();
    void ShowPageNumber();
    void ShowFileDetails(const std::string& name);
    void ShowDetailsText(const std::string& name);
    void ShowUnreadable(const std::string& name);
    void ClearFileInfo();
    void BrowseFolder();
    void Accept();
    void ShowFileList();
    void ChangeKind(int kind);
    bool ReadEntryTitle(const std::string& path, std::string& title, int& style, int& background) const;

    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};
    bool resume_;
    int kind_;
    int page_ = 0;
    int width_;
    std::string folder_;
    std::string selectedPath_;

    std::unique_ptr<ScenarioHeader> scenarioHeader_{new ScenarioHeader()};
    MapHeaderRecord mapHeader_ = {};
    std::vector<ScenarioCellRecord> cells_;
    std::vector<uint8_t> turnBlock_;
    std::unique_ptr<CampaignRecord> campaign_{new CampaignRecord()};
    bool campaignGame_ = false;
    std::string campaignName_;

    QMRCMapPreviewPanel thumbnail_;
    QMRCFacilityCountPanel facilities_;
    QMRCTextStripPanel* entries_[kEntriesPerPage] = {};
};
