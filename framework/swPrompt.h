// The one place where the programs ask the user and wait: message boxes (and, through
// the dialog classes, modal dialogs). Tests install a hook that answers instead of a person.
#pragma once
#include <windows.h>

enum swPromptKind {
    swPromptMessageBox = 0,
    swPromptModalDialog = 1,
};

struct swCPromptRequest {
    swPromptKind kind;
    HWND owner;
    const char* text;     // message box text
    const char* caption;  // message box caption (null: the system's default)
    UINT style;           // message box style
    int templateId;       // modal dialog: its template
    HWND dialog;          // modal dialog: its window, initialised and ready for input
};

// Returns the answer: the button id of a message box; for a modal dialog, see swDialog.h.
typedef int (*swPromptHook)(const swCPromptRequest& request);

// Installs a hook (null removes it); returns the previous one.
swPromptHook swSetPromptHook(swPromptHook hook);
swPromptHook swGetPromptHook();

// MessageBoxA, or the hook's answer when a hook is installed.
int swMessageBox(HWND owner, const char* text, const char* caption, UINT style);
