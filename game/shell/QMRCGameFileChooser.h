// Choosing the file a new game starts from (a scenario or a campaign of the map folder) or a
// saved game to go on with, with the system's open-file dialog. It stands in for the
// new-game dialog until that dialog is built.
#pragma once
#include <windows.h>

#include <string>

// The prompt ids under which a test answers these dialogs (a modal-dialog prompt whose
// text is the file-name buffer of MAX_PATH bytes; IDOK takes the name).
enum QMRCGameFilePrompt { NewGameFilePrompt = 0x7101, LoadGameFilePrompt = 0x7102 };

// True with the chosen path when the user picked an existing file.
bool ChooseNewGameFile(HWND owner, std::string& path);
bool ChooseSavedGameFile(HWND owner, const char* extension, std::string& path);
