#include "framework/swDialog.h"

#include "framework/swApplication.h"
#include "framework/swControl.h"
#include "framework/swPrompt.h"

namespace {
// Posted to a modal dialog once it runs, when a prompt hook is to answer it.
UINT PromptMessage() {
    static const UINT message = RegisterWindowMessageA("swPromptModalDialog");
    return message;
}

// Messages whose handled value is the dialog procedure's return value itself.
bool ReturnsResultDirectly(UINT msg) {
    return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_COMPAREITEM ||
           msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM || msg == WM_QUERYDRAGICON;
}

HWND WindowOf(swCWindow* window) { return window ? window->hwnd : nullptr; }

// Out of line and opaque to the optimiser: inlined into a caller whose dialog is a local, this
// delete (never reached there) would be reported as the delete of an object not on the heap.
__attribute__((noipa)) void DeleteSelfOwned(swCWindow* window) { delete window; }
}  // namespace

swCDialog::swCDialog(int id, swCWindow* parentWindow, const swCDialogControl* table)
    : swCWindow(nullptr, parentWindow, 0), controlTable(table), templateId(id) {}

void swCDialog::Destroy() {
    if (modalRun_)
        EndModal();
    else
        swCWindow::Destroy();
}

bool swCDialog::Create() { return ShowModal(); }

int swCDialog::OnInitDialog() { return 0; }

int swCDialog::ExchangeData(int direction) {
    if (direction == 1) applied = TRUE;
    return 1;
}

int swCDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case IDOK:
        ExchangeData(1);  // OK closes whatever the exchange says
        result = 1;
        Destroy();
        return 1;
    case IDCANCEL:
        result = 0;
        Destroy();
        return 1;
    default:
        return 0;
    }
}

bool swCDialog::ShowModal() {
    modalRun_ = true;
    INT_PTR returned = DialogBoxParamA(theApp.instance, MAKEINTRESOURCEA(templateId),
                                       WindowOf(parent), &swCDialog::DialogProc,
                                       reinterpret_cast<LPARAM>(this));
    modalRun_ = false;
    if (selfOwned) {
        // Kept alive through WM_DESTROY for this run (see DialogProc); nobody else owns it.
        DeleteSelfOwned(this);
        return returned != -1;
    }
    result = static_cast<int>(returned);
    return returned != -1;
}

bool swCDialog::ShowModeless() {
    HWND window = CreateDialogParamA(theApp.instance, MAKEINTRESOURCEA(templateId),
                                     WindowOf(parent), &swCDialog::DialogProc,
                                     reinterpret_cast<LPARAM>(this));
    return window != nullptr;
}

void swCDialog::EndModal() {
    if (hwnd) EndDialog(hwnd, result);
}

INT_PTR swCDialog::InitDialog() {
    applied = FALSE;
    firstControl = 0;
    CreateControls();
    INT_PTR r = OnInitDialog();
    if (firstControl) {
        if (swCWindow* first = FromHandle(GetDlgItem(hwnd, firstControl))) {
            SetFocus(first->hwnd);
            r = 1;  // the dialog manager then gives the focus to its default control
        }
    }
    ExchangeData(0);
    return r;
}

void swCDialog::CreateControls() {
    if (!controlTable) return;
    for (const swCDialogControl* entry = controlTable; entry->create; ++entry) {
        HWND item = GetDlgItem(hwnd, entry->id);
        if (!item) continue;  // not in this template
        if (!firstControl) firstControl = entry->id;
        if (!FromHandle(item)) entry->create(this, entry->id);
    }
}

INT_PTR CALLBACK swCDialog::DialogProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<swCDialog*>(lParam);
        if (!dialog) return FALSE;
        dialog->Attach(window, true);
        INT_PTR r = dialog->InitDialog();
        if (dialog->modalRun_ && swGetPromptHook()) PostMessageA(window, PromptMessage(), 0, 0);
        return r;
    }

    auto* dialog = static_cast<swCDialog*>(FromHandle(window));
    if (!dialog) return FALSE;  // messages before WM_INITDIALOG
    swCMessage m{msg, wParam, lParam, 0};

    if (msg == PromptMessage()) {
        // A test (or another hook) answers in place of a person; its answer ends the run.
        if (swPromptHook hook = swGetPromptHook()) {
            swCPromptRequest request{swPromptModalDialog, WindowOf(dialog->parent), nullptr,
                                     nullptr, 0, dialog->templateId, window, nullptr};
            int answer = hook(request);
            if (IsWindow(window)) EndDialog(window, answer);
        }
        return TRUE;
    }

    switch (msg) {
    case WM_DESTROY: {
        int handled = dialog->Dispatch(m);
        // A self-owned modal dialog is deleted when its run returns, not under it.
        if (dialog->selfOwned && !dialog->modalRun_)
            delete dialog;
        else
            dialog->Detach(true);
        return handled;
    }
    case WM_DRAWITEM:
        // A control with a wrapper of its own draws itself; any other the dialog draws.
        if (swDrawChildItem(window, reinterpret_cast<DRAWITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_SETCURSOR:
        if (theApp.cursor) {
            // Over a control the control's own cursor still shows (an edit's caret bar).
            SetCursor(theApp.cursor);
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        if (theApp.cursor) SetCursor(theApp.cursor);
        break;
    case WM_ACTIVATEAPP:
        theApp.active = (wParam == 1);
        break;
    default:
        break;
    }

    // Only exactly 1 counts as handled; the handler may have deleted the dialog.
    if (dialog->Dispatch(m) != 1) return FALSE;
    if (ReturnsResultDirectly(msg)) return static_cast<INT_PTR>(m.result);
    SetWindowLongPtrA(window, DWLP_MSGRESULT, m.result);
    return TRUE;
}

swCModelessDialog::swCModelessDialog(int id, swCWindow* parentWindow,
                                     const swCDialogControl* table)
    : swCDialog(id, parentWindow, table) {
    theApp.AddModelessDialog(this);
}

swCModelessDialog::~swCModelessDialog() { theApp.RemoveModelessDialog(this); }

bool swCModelessDialog::Create() { return ShowModeless(); }
