// The editor's save dialogs: map, scenario and simple-mode map files, and intermediate
// files, each with its file type and title, the game's preview of the file under the cursor,
// and the question before a file is overwritten.
#pragma once
#include <windows.h>

#include <string>

#include "game/uikit/QMRCFileDialog.h"

// One file type of a dialog: the filter's text, its pattern and the plain extension that
// the dialog appends to a name typed without one.
struct QMRMECFileType {
    const char* filterText;
    const char* pattern;
    const char* extension;
};

// Kind 0 map file, 1 scenario file (in simple mode the simple map file, whatever the kind).
QMRMECFileType ScenarioFileType(int kind, bool simple);
const char* ScenarioSaveTitle(int kind, bool simple);
QMRMECFileType IntermediateFileType(bool simple);

// The prompt ids under which a test answers these dialogs (see RunFileDialog).
enum QMRMECFilePrompt { ScenarioSavePrompt = 0x7201, IntermediateSavePrompt = 0x7202, LegacyOpenPrompt = 0x7203,
                        BitmapExportPrompt = 0x7204, UnderlayOpenPrompt = 0x7205 };

// The chosen file and its folder (what the dialog reports before the file name).
struct QMRMECFileChoice {
    std::string path;
    std::string folder;
};

// What the save dialogs hand the system: title, file type, starting folder, flags, and the
// game's preview template and hook, which show the map, scenario or saved game under the cursor.
QMRCFileDialogRequest ScenarioSaveRequest(HWND owner, const std::string& folder, int kind, bool simple);
QMRCFileDialogRequest IntermediateSaveRequest(HWND owner, const std::string& folder, bool simple);

// True when a name was chosen and, for an existing file, overwriting was confirmed.
bool AskScenarioFileName(HWND owner, const std::string& folder, int kind, bool simple, QMRMECFileChoice& choice);
bool AskIntermediateFileName(HWND owner, const std::string& folder, bool simple, QMRMECFileChoice& choice);
