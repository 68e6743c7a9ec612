#include "editor/mapview/QMRMECCellDialog.h"

#include "editor/document/QMRMECDocument.h"
#include "game/dialogs/QMRCDialogKit.h"

QMRMECCellDialog::QMRMECCellDialog(int templateId, HWND owner, QMRMECDocument& doc, int col, int row, int okId,
                                   int cancelId)
    : swCDialog(templateId, swCWindow::FromHandle(owner)), doc_(doc), col_(col), row_(row), okId_(okId),
      cancelId_(cancelId) {}

int QMRMECCellDialog::OnMessage(swCMessage& m) {
    if (m.msg == WM_CLOSE) return End(0);
    if (ClampWhileMoving(m)) return 1;
    return swCDialog::OnMessage(m);
}

int QMRMECCellDialog::OnCommand(swCMessage& m, int id, int code) {
    if (id == IDOK || id == okId_) return ExchangeData(1);
    if (id == IDCANCEL || id == cancelId_) return End(0);
    return swCDialog::OnCommand(m, id, code);
}

bool QMRMECCellDialog::Run() {
    ShowModal();
    return result == 1;
}

int QMRMECCellDialog::End(int dialogResult) {
    result = dialogResult;
    EndModal();
    return 1;
}

ScenarioCellRecord* QMRMECCellDialog::BeginCellChange() {
    ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    if (!cell) return nullptr;
    doc_.BeginUndoGroup();
    doc_.PushUndoCell(col_, row_);
    return cell;
}

int QMRMECCellDialog::FinishCellChange() {
    doc_.MarkChanged();
    return End(1);
}

void QMRMECCellDialog::PlaceAtCursor(int clientWidth, int clientHeight) {
    POINT cursor;
    GetCursorPos(&cursor);
    PlaceDialog(hwnd, clientWidth, clientHeight, cursor);
}
