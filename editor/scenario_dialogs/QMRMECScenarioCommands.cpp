#include "editor/scenario_dialogs/QMRMECScenarioCommands.h"

#include "editor/document/QMRMECDocument.h"
#include "editor/scenario_dialogs/QMRMECConditionSettingsDialog.h"
#include "editor/scenario_dialogs/QMRMECScenarioSettingsDialog.h"
#include "editor/scenario_dialogs/QMRMECScenarioSmallDialogs.h"
#include "resource.h"

namespace {
const int kCommands[] = {IDM_ED_MAP_SETTINGS,     IDM_ED_SCENARIO_SETTINGS, IDM_ED_MAP_SIZE,
                         IDM_ED_SIDE_COLOUR_SWAP, IDM_ED_BRIEFING_PREVIEW,  IDM_ED_ENDING_PREVIEW,
                         IDM_ED_NEW_CAMPAIGN,     IDM_ED_EDIT_CAMPAIGN};
}  // namespace

bool IsScenarioCommand(int id) {
    for (int command : kCommands)
        if (command == id) return true;
    return false;
}

bool RunScenarioCommand(swCWindow* frame, QMRMECDocument& doc, int id, const QMRMECAskMapFile& askMapFile) {
    switch (id) {
    case IDM_ED_MAP_SETTINGS: return RunConditionSettingsDialog(frame, doc);
    case IDM_ED_SCENARIO_SETTINGS: return RunScenarioSettingsDialog(frame, doc);
    case IDM_ED_MAP_SIZE: {
        QMRMECMapSizeDialog dialog(frame, doc);
        dialog.ShowModal();
        return dialog.result == 1;
    }
    case IDM_ED_SIDE_COLOUR_SWAP: {
        QMRMECFactionColourSwapDialog dialog(frame, doc);
        dialog.ShowModal();
        return dialog.result == 1;
    }
    case IDM_ED_BRIEFING_PREVIEW: PreviewScenarioPages(frame, doc, false); return false;
    case IDM_ED_ENDING_PREVIEW: PreviewScenarioPages(frame, doc, true); return false;
    case IDM_ED_NEW_CAMPAIGN: RunCampaignEditor(frame, false, askMapFile); return false;
    case IDM_ED_EDIT_CAMPAIGN: RunCampaignEditor(frame, true, askMapFile); return false;
    default: return false;
    }
}
