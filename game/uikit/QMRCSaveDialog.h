// Asking for the name of a saved game: the system's save-file dialog, extended by a
// template and a hook that preview the saved game under the cursor (map name, difficulty,
// turn limit, size, thumbnail, building counts, file date, turn and acting side).
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "game/uikit/QMRCModalInputGuard.h"
#include "gamedata/QMRCLoadedGame.h"
#include "gamedata/RuleRecord.h"
#include "gamedata/ScenarioFileFormat.h"

// Template and controls of the preview.
enum QMRCSavePreviewControl {
    SavePreviewTemplate = 105,
    SavePreviewMapName = 1000,
    SavePreviewThumbnail = 1001,
    SavePreviewTerrainMode = 1002,
    SavePreviewOwnerMode = 1003,
    SavePreviewLimitLabel = 1004,
    SavePreviewTurnLimit = 1005,
    SavePreviewLevelLabel = 1006,
    SavePreviewLevel = 1007,
    SavePreviewSize = 1008,
    SavePreviewBuildings = 1009,
    SavePreviewModeLabel = 1010,
    SavePreviewFileLabel = 1011,
    SavePreviewCountLabel = 1012,
    SavePreviewFileInfo = 1013,
};

// The buffers the preview reads a saved game into. While one exists it is the preview's
// destination (Current()), and the user cannot act on the map.
class QMRCFacilityCountPanel;
class QMRCMapPreviewPanel;

class QMRCSaveImage {
public:
    static const int kSlots = 31;
    enum Slot { SlotScenarioHeader, SlotMapHeader, SlotSides, SlotRules, SlotCells, SlotLabels };

    QMRCSaveImage(int valueA = 0, int valueB = 0);
    ~QMRCSaveImage();
    QMRCSaveImage(const QMRCSaveImage&) = delete;
    QMRCSaveImage& operator=(const QMRCSaveImage&) = delete;

    static QMRCSaveImage* Current();

    std::unique_ptr<ScenarioHeader> scenarioHeader{new ScenarioHeader()};
    MapHeaderRecord mapHeader = {};
    ScenarioCountryRecord sides[8] = {};
    RuleRecord rules = {};
    std::vector<ScenarioCellRecord> cells;         // 65536
    std::vector<uint8_t> labels;                   // 1000 x 37
    std::string path;    // the chosen file
    std::string folder;  // its folder, ending with a backslash
    uint8_t flag = 0;
    int valueA, valueB;

private:
    void* slots_[kSlots] = {};
    QMRCSaveImage* previous_;
    QMRCModalInputGuard modal_;
};

// The file dialogs' preview kind: 1 while a saved game is being named.
extern int g_previewMode;

// Runs the dialog (owner: the main window). True when a name was chosen and, for an
// existing file, overwriting was confirmed; the image then holds the path and folder.
// With a prompt hook installed the hook answers in place of the system dialog: the
// request (modal dialog, template 105) carries the file-name buffer (MAX_PATH bytes) in
// its text, which the hook may fill; IDOK takes the name, anything else cancels.
bool AskSaveGameFileName(QMRCSaveImage& image, const char* initialFolder, const char* initialName);

// The hook procedure of the dialog's template.
UINT_PTR CALLBACK OpenFilePreviewHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The preview for the file now selected: filled for an existing saved game, map or scenario
// (the editor's save dialogs show those) of this mode's extensions, else cleared.
void UpdateSavePreview(HWND dialog, const char* path);
void ClearSavePreview(HWND dialog);
// False (and the preview left as it was) when the file is no readable saved game, map or
// scenario.
bool FillSavePreview(HWND dialog, const char* path);

// The panels of a dialog the hook set up; null for any other window.
const QMRCMapPreviewPanel* GetSavePreviewThumbnail(HWND dialog);
const QMRCFacilityCountPanel* GetSavePreviewCounts(HWND dialog);
