#include "editor/mapview/QMRMECLabelDialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECCellPreview.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kClientWidth = 208, kClientHeight = 128, kSimpleHeight = 106;
const size_t kMaxName = 32;

std::string NameOfLand(const LandRecord* land) {
    return land ? std::string(land->name, strnlen(land->name, sizeof land->name)) : std::string();
}
}  // namespace

QMRMECLabelDialog::QMRMECLabelDialog(HWND owner, QMRMECDocument& doc, int col, int row)
    : swCDialog(kTemplate, swCWindow::FromHandle(owner)), doc_(doc), col_(col), row_(row) {}

int QMRMECLabelDialog::OnInitDialog() {
    const bool simple = doc_.Master().IsSimpleMode();
    const int height = simple ? kSimpleHeight : kClientHeight;
    const ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    const LandRecord* land = cell ? doc_.Land(cell->land) : nullptr;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    if (cell) {
        QMRMECTerrainPreview* preview = new QMRMECTerrainPreview(this, Preview, 4, 4, doc_.Master());
        preview->SetCell(cell->owner, cell->land, CellPreviewImage(doc_, *cell), cell->destroyed == 1);
    }
    char position[32];
    std::snprintf(position, sizeof position, "[%d,%d]", col_, row_);
    AddControl(hwnd, "STATIC", position, child, 0, Position, 40, 6, 54, 12);
    AddControl(hwnd, "STATIC", NameOfLand(land).c_str(), child, 0, LandName, 40, 20, 72, 12);
    AddControl(hwnd, "STATIC", "ラベル名", child, 0, NameLabel, 4, 40, 48, 12);
    const int slot = doc_.FindLabel(col_, row_);
    std::string text;
    if (slot >= 0)
        text.assign(doc_.labels[slot].text, strnlen(doc_.labels[slot].text, sizeof doc_.labels[slot].text));
    HWND edit = AddControl(hwnd, "EDIT", text.c_str(), child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                           NameEdit, 4, 54, 200, 20);
    SendMessageA(edit, EM_LIMITTEXT, kMaxName, 0);
    if (!simple) {
        HWND check = AddControl(hwnd, "BUTTON", "勝敗条件ラベルとする", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0,
                                VictoryCheck, 4, 78, 200, 12);
        const int kind = land ? land->kind : 0;
        const bool allowed = kind >= LandKindStructure && kind != LandKindCapital && !(cell && cell->destroyed == 1);
        EnableWindow(check, allowed);
        SetChecked(hwnd, VictoryCheck, allowed && slot >= 0 && doc_.labels[slot].objective != 0);
    }
    AddControl(hwnd, "BUTTON", "OK", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, OkButton, 4, height - 28, 96, 24);
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", child | WS_TABSTOP, 0, CancelButton, 108, height - 28, 96, 24);
    POINT cursor;
    GetCursorPos(&cursor);
    PlaceDialog(hwnd, kClientWidth, height, cursor);
    SetFocus(edit);
    return 0;
}

int QMRMECLabelDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_CLOSE:
            result = 0;
            EndModal();
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        default:
            return swCDialog::OnMessage(m);
    }
}

int QMRMECLabelDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
        case IDOK:
        case OkButton:
            ExchangeData(1);
            return 1;
        case IDCANCEL:
        case CancelButton:
            result = 0;
            EndModal();
            return 1;
        default:
            return swCDialog::OnCommand(m, id, code);
    }
}

int QMRMECLabelDialog::ExchangeData(int direction) {
    if (direction != 1) return 1;
    char typed[kMaxName + 8] = {};
    GetDlgItemTextA(hwnd, NameEdit, typed, sizeof typed);
    std::string text;
    TrimTrailingBlanks(text, typed);
    const bool victory = !doc_.Master().IsSimpleMode() && IsChecked(hwnd, VictoryCheck);
    if (victory && text.empty()) {
        const ScenarioCellRecord* cell = doc_.CellA(col_, row_);
        text = NameOfLand(cell ? doc_.Land(cell->land) : nullptr);
    }
    if (!text.empty())
        doc_.SetLabel(col_, row_, text.c_str(), victory);
    else if (doc_.FindLabel(col_, row_) >= 0)
        doc_.DeleteLabel(col_, row_);
    result = 1;
    EndModal();
    return 1;
}

bool RunLabelDialog(HWND owner, QMRMECDocument& doc, int col, int row) {
    QMRMECLabelDialog dialog(owner, doc, col, row);
    dialog.ShowModal();
    return dialog.result == 1;
}
