#include "game/uikit/desktop/QMRCStartModeDialog.h"

#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "gamedata/QMRCGameState.h"

QMRCStartModeDialog::QMRCStartModeDialog() : swCDialog(TemplateId, nullptr, nullptr) {}

int QMRCStartModeDialog::OnInitDialog() {
    RECT work, own;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(hwnd, &own);
    int width = own.right - own.left, height = own.bottom - own.top;
    MoveWindow(hwnd, (work.right - work.left - width) / 2, (work.bottom - work.top - height) / 2,
               width, height, FALSE);
    return swCDialog::OnInitDialog();
}

int QMRCStartModeDialog::OnMessage(swCMessage& message) {
    if (message.msg == WM_CLOSE) return 1;  // only a button ends the question
    return swCDialog::OnMessage(message);
}

int QMRCStartModeDialog::OnCommand(swCMessage&, int id, int) {
    if (id == SimpleModeButton || id == NormalModeButton) {
        swCSettings("SimpleMode").WriteBool(id == SimpleModeButton);
        result = id;
        EndModal();
    }
    return 1;  // Escape, Enter and everything else do nothing
}

int AskStartMode() {
    QMRCStartModeDialog dialog;
    if (dialog.ShowModal()) {
        if (dialog.result == QMRCStartModeDialog::SimpleModeButton) return 1;
        if (dialog.result == QMRCStartModeDialog::NormalModeButton) return 0;
        // A run ended otherwise (a test's answer without a click): the answer is the button.
        return -1;
    }
    // Without the dialog's template (a program built without it) ask with a message box.
    int answer = swMessageBox(nullptr, "シンプルモード、通常モードどちらの設定で起動しますか？\n"
                                       "（はい：シンプルモード／いいえ：通常モード）",
                              "設定確認", MB_YESNO | MB_ICONQUESTION);
    return answer == IDYES ? 1 : 0;
}
