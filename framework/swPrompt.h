// The one place where the programs ask the user and wait: message boxes (and, through
// the dialog classes, modal dialogs). Tests install a hook that answers instead of a person.
#pragma once
#include <windows.h>

enum swPromptKind {
    swPromptMessageBox = 0,
    swPromptModalDialog = 1,
    swPromptPopupMenu = 2,
};

struct swCPromptRequest {
    swPromptKind kind;
    HWND owner;
    const char* text;     // message box text
    const char* caption;  // message box caption (null: the system's default)
    UINT style;           // message box style
    int templateId;       // modal dialog: its template
    HWND dialog;          // modal dialog: its window, initialised and ready for input (it
                          // may not be shown yet: the dialog manager shows it when idle)
    HMENU menu;           // popup menu: the menu shown; the answer is the command chosen
};

// Returns the answer: the button id of a message box; for a modal dialog, the result its
// run ends with. A dialog's hook may first send messages to it (type into its edits, click
// OK so that its data is read back); the answer still decides the result.
typedef int (*swPromptHook)(const swCPromptRequest& request);

// Installs a hook (null removes it); returns the previous one.
swPromptHook swSetPromptHook(swPromptHook hook);
swPromptHook swGetPromptHook();

// MessageBoxA, or the hook's answer when a hook is installed.
int swMessageBox(HWND owner, const char* text, const char* caption, UINT style);
// A popup menu at a screen point, tracked with the left button: the command chosen, 0 for
// none; or the hook's answer when a hook is installed.
int swTrackPopupMenu(HWND owner, HMENU menu, int x, int y);
