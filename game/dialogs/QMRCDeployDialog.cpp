#include "game/dialogs/QMRCDeployDialog.h"

#include <cstring>

#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDeployPlacement.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCWeaponListRow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kWidth = 556, kHeight = 300;
}  // namespace

QMRCDeployDialog::QMRCDeployDialog(swCWindow* parent, QMRCGameState& state, int column, int row, int country)
    : swCDialog(kTemplate, parent), state_(state), column_(column), row_(row), country_(country),
      candidates_(DeployCandidates(state, country)) {}

int QMRCDeployDialog::OnInitDialog() {
    HWND d = hwnd;
    PlaceDialog(d, kWidth, kHeight, CentreOver(parent ? parent->hwnd : nullptr, d, kWidth, kHeight));

    HWND list = AddControl(d, "LISTBOX", "", LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE, WeaponList, 8, 8, 420, 242, 14);
    SendMessageA(list, LB_SETITEMHEIGHT, 0, kWeaponRowHeight);
    // Every row is grey: nothing here is bought, so no row is marked affordable.
    new QMRCDrawRelay(this, WeaponList, [this](const DRAWITEMSTRUCT& item) {
        if (item.itemID == static_cast<UINT>(-1) || item.itemID >= candidates_.size()) return;
        PaintWeaponListRow(item, state_, country_, state_.FindWeapon(candidates_[item.itemID]), nullptr,
                           RGB(128, 128, 128));
    });
    // The relay attaches to the control that exists when it is made: the control comes first.
    AddControl(d, "BUTTON", "", BS_OWNERDRAW | WS_DISABLED, 0, HexPicture, 432, 8, 32, 32, 0);
    new QMRCDrawRelay(this, HexPicture, [this](const DRAWITEMSTRUCT& item) {
        FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        QMRCGamePictures::Current()->DrawHex32(item.hDC, item.rcItem.left, item.rcItem.top, column_, row_);
    });

    const MapCellRecord* cell = state_.mapContents.planes.Cell(column_, row_);
    const LandRecord* land = cell ? state_.FindLand(state_.GetEffectiveLandType(*cell)) : nullptr;
    char name[sizeof land->name + 1] = {};
    if (land) std::memcpy(name, land->name, sizeof land->name);
    AddControl(d, "STATIC", name, SS_LEFT, 0, LandName, 464, 17, 84, 14, 14);
    AddControl(d, "BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, 0, OkButton, 340, 268, 96, 24, 14);
    AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, CancelButton, 452, 268, 96, 24, 14);

    for (size_t i = 0; i < candidates_.size(); ++i) SendMessageA(list, LB_ADDSTRING, 0, static_cast<LPARAM>(i));
    SetWindowTextA(d, "生 産");
    return 1;
}

void QMRCDeployDialog::Close(int value) {
    result = value;
    EndModal();
}

void QMRCDeployDialog::Place() {
    const int row = static_cast<int>(SendDlgItemMessageA(hwnd, WeaponList, LB_GETCURSEL, 0, 0));
    if (row < 0 || row >= static_cast<int>(candidates_.size())) {
        swMessageBox(hwnd, "配置する兵器を選択してください。", "警告", MB_OK);
        return;
    }
    if (PlaceNewTroop(state_, column_, row_, country_, candidates_[row]) < 0) {
        swMessageBox(hwnd, "この地点に兵器を配置することができませんでした。", "警告", MB_OK);
        return;
    }
    Close(1);
}

int QMRCDeployDialog::OnCommand(swCMessage&, int id, int code) {
    switch (id) {
    case WeaponList:
        if (code == LBN_DBLCLK) Place();
        return 1;
    case OkButton:
        if (code == BN_CLICKED) Place();
        return 1;
    case CancelButton:
        if (code == BN_CLICKED) Close(0);
        return 1;
    default:
        return 1;  // Return places nothing and Escape closes nothing: the weapon chosen stays
    }
}

int QMRCDeployDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        Close(0);
        return 1;
    default:
        return 0;
    }
}
