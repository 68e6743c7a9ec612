// Choosing a saved game to go on with, with the system's open-file dialog.
#pragma once
#include <windows.h>

#include <string>

// The prompt id under which a test answers this dialog (a modal-dialog prompt whose text
// is the file-name buffer of MAX_PATH bytes; IDOK takes the name).
enum QMRCGameFilePrompt { LoadGameFilePrompt = 0x7102 };

// True with the chosen path when the user picked an existing file.
bool ChooseSavedGameFile(HWND owner, const char* extension, std::string& path);
