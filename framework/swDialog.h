// Dialog objects made from dialog templates of the program's resources: bound to their
// window on WM_INITDIALOG, their control objects made from a table, OK and Cancel given
// their meaning. Modal, modeless (in the application's chain) and dual-mode dialogs.
#pragma once
#include "framework/swWindow.h"

class swCDialog;

// One entry of a dialog's control table: makes the control object of the item `id`.
// A table ends with an entry whose callback is null.
struct swCDialogControl {
    void (*create)(swCDialog* dialog, int id);
    int id;
};

class swCDialog : public swCWindow {
public:
    explicit swCDialog(int templateId = 0, swCWindow* parent = nullptr,
                       const swCDialogControl* controlTable = nullptr);

    // Close: ends the modal run with the stored result while the dialog runs modally,
    // otherwise destroys the window.
    void Destroy() override;
    // Show: a plain dialog runs modally.
    bool Create() override;
    int OnCommand(swCMessage& message, int id, int code) override;
    virtual int OnInitDialog();
    // Direction 0 fills the controls from the object, 1 reads them back.
    virtual int ExchangeData(int direction);

    // False when the dialog could not be made (result then -1). A dialog made with `new`
    // deletes itself when its run returns.
    bool ShowModal();
    bool ShowModeless();  // false when no window was made
    void EndModal();
    bool IsModalRun() const { return modalRun_; }

    static INT_PTR CALLBACK DialogProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    BOOL applied = FALSE;
    const swCDialogControl* controlTable;
    int templateId;
    int result = 0;  // 1 after OK, 0 after Cancel, or what the modal run returned
    int firstControl = 0;
    swCDialog* nextModeless = nullptr;  // link of the application's modeless chain

protected:
    INT_PTR InitDialog();
    void CreateControls();

private:
    bool modalRun_ = false;
};

// Base of modeless dialogs: in the application's modeless chain for its whole life.
class swCModelessDialog : public swCDialog {
public:
    swCModelessDialog(int templateId, swCWindow* parent, const swCDialogControl* controlTable);
    ~swCModelessDialog() override;
    bool Create() override;  // ShowModeless
};
