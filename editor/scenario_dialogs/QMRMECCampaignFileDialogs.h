// The open and save dialogs of campaign files: the system's file dialog extended by a line
// that shows the chosen campaign's name and number of maps before it is taken.
#pragma once
#include <windows.h>

#include <string>

enum QMRMECCampaignPreviewControl {
    kCampaignPreviewTemplate = 105,
    CampaignPreviewName = 1000,
    CampaignPreviewMaps = 1014,
};

// The file type of campaign files, as the dialogs' filter names it.
extern const char* const kCampaignFileFilter;

// The preview's two texts for a file, or false (the texts unchanged) when the name does not
// end like a campaign file's (".v?c") or the file cannot be read as one.
bool CampaignPreviewTexts(const char* path, std::string& name, std::string& maps);

// The hook of the campaign dialogs: builds the preview, follows the selection, and refuses
// a name that names no file where the dialog needs an existing one.
UINT_PTR CALLBACK CampaignFilePreviewHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The hook of open dialogs without a preview: refuses, with the path named, a file name that
// names no file; the dialog stays open for another name.
UINT_PTR CALLBACK FileMustExistHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Asks for a campaign file to open or a name to save under. The save dialog asks before it
// overwrites a file. True with the chosen path and its folder part.
bool AskCampaignOpenFile(HWND owner, int promptId, const std::string& folder, std::string& path,
                         std::string& chosenFolder);
bool AskCampaignSaveFile(HWND owner, int promptId, const std::string& folder, std::string& path,
                         std::string& chosenFolder);
