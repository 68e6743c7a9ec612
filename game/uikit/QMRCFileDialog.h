// The system's open and save dialogs as both programs run them: through the prompt seam
// when a hook answers in place of a person, otherwise the common dialog itself.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <string>

struct QMRCFileDialogRequest {
    HWND owner = nullptr;
    int promptId = 0;          // the modal-dialog prompt under which a test answers
    const char* title = nullptr;
    std::string folder;        // the starting folder
    std::string filter;        // made by MakeFileFilter
    const char* defaultExtension = nullptr;  // plain ("v2s"), appended to a bare name
    bool save = false;
    DWORD flags = 0;           // OFN_* flags beyond those of the kind
    LPOFNHOOKPROC hook = nullptr;
    int templateId = 0;        // the program's template that extends the dialog (with a hook)
    LPARAM hookData = 0;       // handed to the hook with the dialog's start (lCustData)
    std::string fileName;      // the name proposed at the start (none when empty)
    int filterIndex = 1;       // the filter entry chosen at the start, from 1
};

// The hook of an open dialog whose file must exist (request.hook, without OFN_FILEMUSTEXIST):
// a confirmed name that names no file is refused with the game's own message, under the
// dialog's caption, and the dialog stays open.
UINT_PTR CALLBACK OpenFileHookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A filter of one entry: "label\0patterns\0\0".
std::string MakeFileFilter(const char* label, const char* patterns);

// Fills the common dialog's structure for the request; `file` holds MAX_PATH bytes.
void FillOpenFileName(OPENFILENAMEA& ofn, const QMRCFileDialogRequest& request, char* file);

// True with the chosen path and its folder part (what lies before the file name) when the
// user confirmed a name. Through the prompt seam the hook's request carries the file-name
// buffer of MAX_PATH bytes as its text and the prompt id as its template; IDOK takes the name.
// `chosenFilter` receives the filter entry (from 1) the user left chosen.
bool RunFileDialog(const QMRCFileDialogRequest& request, std::string& path, std::string* folder = nullptr,
                   int* chosenFilter = nullptr);
