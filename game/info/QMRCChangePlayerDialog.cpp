#include "game/info/QMRCChangePlayerDialog.h"

#include <cstring>
#include <string>

#include "framework/swControlTypes.h"
#include "game/info/QMRCDetailPicture.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kFont12 = 6, kFont14 = 4;

void Line(HDC dc, const char* text, int left, int top, int right) {
    RECT r = {left, top, right, top + 14};
    DrawTextA(dc, text, -1, &r, DT_CENTER | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
}

}  // namespace

QMRCChangePlayerDialog::QMRCChangePlayerDialog(swCWindow* parent, QMRCGameState& state)
    : swCDialog(kTemplate, parent, nullptr), state_(state) {}

QMRCChangePlayerDialog::~QMRCChangePlayerDialog() = default;

void QMRCChangePlayerDialog::DrawTexts() {
    if (!picture_) return;
    QMRCCanvasDC dc(*picture_);
    HGDIOBJ oldFont = QMRCGamePictures::Current()->fonts[kFont14] ? SelectObject(dc.Handle(), QMRCGamePictures::Current()->fonts[kFont14]) : nullptr;
    SetTextColor(dc.Handle(), PALETTERGB(0, 0, 0));
    for (int block = 0; block < 2; ++block) {
        Line(dc.Handle(), "国      色", 4, 6 + 69 * block, 104);
        Line(dc.Handle(), "陣  営  名", 4, 29 + 69 * block, 104);
        Line(dc.Handle(), "参  戦  者", 4, 50 + 69 * block, 104);
    }
    SetTextColor(dc.Handle(), PALETTERGB(255, 255, 255));
    for (int c = 0; c < CountryCount; ++c) {
        const CountryRecord& country = state_.GetCountry(c);
        if (country.player == PlayerNone) continue;
        const std::string name(country.name, strnlen(country.name, sizeof country.name));
        const int x = 107 + 124 * (c % 4);
        Line(dc.Handle(), name.c_str(), x, 27 + 69 * (c / 4), x + 122);
    }
    if (oldFont) SelectObject(dc.Handle(), oldFont);
}

int QMRCChangePlayerDialog::OnInitDialog() {
    RECT want = {0, 0, kWidth, kHeight};
    AdjustWindowRectEx(&want, GetWindowLongA(hwnd, GWL_STYLE), FALSE, GetWindowLongA(hwnd, GWL_EXSTYLE));
    const int w = want.right - want.left, h = want.bottom - want.top;
    POINT origin = {0, 0};
    RECT client = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (parent && parent->hwnd) {
        GetClientRect(parent->hwnd, &client);
        ClientToScreen(parent->hwnd, &origin);
    }
    MoveInWorkArea(origin.x + (client.right - w) / 2, origin.y + (client.bottom - h) / 2, w, h, TRUE, 1);
    RestorePlacement("ChangePlayer", false, true);
    picture_ = MakeDetailCanvas(parent && parent->hwnd ? parent->hwnd : hwnd, "changeplayer.bmp", kWidth, kHeight);
    DrawTexts();
    for (int c = 0; c < CountryCount; ++c) {
        swCComboBox* list = new swCComboBox(this, kFirstList + c, CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
        list->exStyle |= WS_EX_CLIENTEDGE;
        list->CreateAt(107 + 124 * (c % 4), 46 + 69 * (c / 4), 122, 64);
        SendMessageA(list->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(QMRCGamePictures::Current()->fonts[kFont12]), FALSE);
        const CountryRecord& country = state_.GetCountry(c);
        if (country.player == PlayerNone || country.inGame != 1) {
            SendMessageA(list->hwnd, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(country.player == PlayerNone ? "不参戦" : "滅亡"));
            SendMessageA(list->hwnd, CB_SETCURSEL, 0, 0);
            EnableWindow(list->hwnd, FALSE);
        } else {
            SendMessageA(list->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("USER"));
            SendMessageA(list->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("COMP"));
            SendMessageA(list->hwnd, CB_SETCURSEL, country.player == PlayerUser ? 0 : 1, 0);
        }
    }
    swCButton* ok = new swCButton(this, kOk, BS_PUSHBUTTON | WS_TABSTOP);
    ok->CreateWithText("OK", 398, 140, 96, 24);
    swCButton* cancel = new swCButton(this, kCancel, BS_PUSHBUTTON | WS_TABSTOP);
    cancel->CreateWithText("ｷｬﾝｾﾙ", 504, 140, 96, 24);
    for (swCButton* b : {ok, cancel})
        SendMessageA(b->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(QMRCGamePictures::Current()->fonts[kFont14]), FALSE);
    return 1;
}

int QMRCChangePlayerDialog::ExchangeData(int direction) {
    if (direction != 1) return 1;
    for (int c = 0; c < CountryCount; ++c) {
        CountryRecord& country = state_.GetCountry(c);
        if (country.player == PlayerNone || country.inGame != 1) continue;
        const LRESULT selected = SendDlgItemMessageA(hwnd, kFirstList + c, CB_GETCURSEL, 0, 0);
        if (selected == 0) country.player = PlayerUser;
        else if (selected == 1) country.player = PlayerComputer;
    }
    return 1;
}

int QMRCChangePlayerDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case kOk:
        ExchangeData(1);
        result = 1;
        EndModal();
        return 1;
    case kCancel:
    case IDCANCEL:
        result = 0;
        EndModal();
        return 1;
    case IDOK:
        return 1;
    }
    return 0;
}

int QMRCChangePlayerDialog::OnMessage(swCMessage& m) {
    if (AnswerCanvasMessage(hwnd, m, picture_.get())) return 1;
    switch (m.msg) {
    case WM_DESTROY:
        SavePlacement("ChangePlayer");
        return 0;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    }
    return 0;
}

bool RunChangePlayerDialog(swCWindow* parent, QMRCGameState& state) {
    QMRCModalInputGuard modal;
    QMRCChangePlayerDialog dialog(parent, state);
    return dialog.ShowModal() && dialog.result == 1;
}
