// The editor's dialog for choosing a map, scenario or intermediate file of a folder: the
// folder's files of one kind in a list, and a preview of the selected one (thumbnail,
// building counts, name, difficulty, turn limit, size, comment).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/swDialog.h"
#include "game/uikit/QMRCFacilityCountPanel.h"
#include "editor/mapview/QMRMECMapThumbnail.h"
#include "gamedata/ScenarioFileFormat.h"

// The kinds of file the dialog lists.
enum QMRMECMapFileKind { MapFileKindMap = 0, MapFileKindScenario = 1, MapFileKindIntermediate = 2 };

class QMRMECMapOpenDialog : public swCDialog {
public:
    enum Control {
        OpenButton = 1000, CancelButton = 1001,
        KindMap = 1002, KindScenario = 1003, KindIntermediate = 1004,
        NameLabel = 1005, Thumbnail = 1006, ModeLabel = 1007, ModeTerrain = 1008, ModeOwners = 1009,
        TurnLimitLabel = 1010, TurnLimit = 1011, LevelLabel = 1012, Level = 1013,
        SizeLabel = 1014, Size = 1015, Facilities = 1016, Comment = 1017, FileList = 1018, Browse = 1019,
    };

    // The file command passes (frame, 0, false, scenario kind); the campaign editor picks
    // its maps with campaignVariant (no intermediate files).
    QMRMECMapOpenDialog(swCWindow* owner, bool simple, int pickMode, bool campaignVariant, int fileKind);
    ~QMRMECMapOpenDialog() override;

    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // The pattern of the listed files ("*.v2s") for the kind and mode.
    static const char* Pattern(int fileKind, bool simple);

    const std::string& SelectedPath() const { return selectedPath_; }
    const QMRMECMapThumbnail& ThumbnailPanel() const { return thumbnail_; }
    const std::string& Folder() const { return folder_; }

private:
    void FillFileList();
    void ReadFileHeader(const std::string& name);
    void ShowFileInfo();
    void ClearFileInfo();
    void ChangeKind(int kind);
    void Accept();

    bool simple_;
    int pickMode_;
    bool campaignVariant_;
    int fileKind_;
    std::string folder_;
    std::string selectedPath_;

    std::unique_ptr<ScenarioHeader> scenarioHeader_{new ScenarioHeader()};
    MapHeaderRecord mapHeader_ = {};
    std::vector<ScenarioCellRecord> cells_;
    QMRMECMapThumbnail thumbnail_;
    QMRCFacilityCountPanel facilities_;
};
