// The frame's commands that open the scenario dialogs and the campaign editor.
#pragma once
#include "editor/scenario_dialogs/QMRMECCampaignEditDialog.h"

class QMRMECDocument;
class swCWindow;

bool IsScenarioCommand(int id);
// Runs the command; true when the document changed (the frame then refreshes its windows).
bool RunScenarioCommand(swCWindow* frame, QMRMECDocument& doc, int id, const QMRMECAskMapFile& askMapFile);
