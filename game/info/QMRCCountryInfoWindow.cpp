#include "game/info/QMRCCountryInfoWindow.h"

#include "framework/swControlTypes.h"
#include "game/info/QMRCCountryTable.h"
#include "game/info/QMRCDetailPicture.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCCountryInfoWindow::kClassName = "QMRC_COUNTRYINFOWINDOW_CNAME";

namespace {

const int kFont12 = 6;

}  // namespace

QMRCCountryInfoWindow::QMRCCountryInfoWindow(QMRCInfoWindowHost& host)
    : swCWindow(kClassName, host.MainWindow()), host_(host) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

const char* QMRCCountryInfoWindow::PictureName() const {
    return host_.State().IsSimpleMode() ? "jineis.bmp" : "jinei.bmp";
}

void QMRCCountryInfoWindow::LoadPictures() {
    const int height = host_.State().IsSimpleMode() ? kSimpleHeight : kHeight;
    // Without its picture the window stays plain and silent: no canvas, so painting is left to
    // the class brush and nothing is drawn into it.
    if (!LoadBitmapFolderPicture(PictureName())) return;
    HWND owner = parent && parent->hwnd ? parent->hwnd : hwnd;
    drawing_ = MakeDetailCanvas(owner, PictureName(), kWidth, height);
    background_ = MakeDetailCanvas(owner, PictureName(), kWidth, height);
}

bool QMRCCountryInfoWindow::Create() {
    style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    exStyle = WS_EX_TOOLWINDOW;
    text = "陣営情報";
    x = y = 0;
    width = height = 40;
    if (!swCWindow::Create()) return false;
    QMRCGameState& state = host_.State();
    LoadPictures();
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    const RECT placed = ReadInfoWindowPlacement(kClassName, {topLeft.x, topLeft.y, 0, 0});
    RECT want = {0, 0, kWidth, state.IsSimpleMode() ? kSimpleHeight : kHeight};
    AdjustWindowRectEx(&want, style, FALSE, exStyle);
    MoveInWorkArea(placed.left, placed.top, want.right - want.left, want.bottom - want.top, FALSE, 1);
    DrawCaptions();
    DrawValues();
    anthems_ = new swCComboBox(this, kAnthemList, CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
    anthems_->style &= ~WS_VISIBLE;
    anthems_->exStyle |= WS_EX_CLIENTEDGE;
    anthems_->CreateAt(0, 0, 122, 128);
    SendMessageA(anthems_->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(QMRCGamePictures::Current()->fonts[kFont12]), FALSE);
    const std::vector<std::string>& names = state.GetAnthemNames();
    for (size_t i = 0; i < names.size(); ++i) {
        const LRESULT at = SendMessageA(anthems_->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i].c_str()));
        SendMessageA(anthems_->hwnd, CB_SETITEMDATA, at, static_cast<LPARAM>(i));
    }
    for (size_t i = 0; i < state.musicNames.size(); ++i) {
        const LRESULT at =
            SendMessageA(anthems_->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(state.musicNames[i].c_str()));
        SendMessageA(anthems_->hwnd, CB_SETITEMDATA, at, static_cast<LPARAM>(50 + i));
    }
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return true;
}

void QMRCCountryInfoWindow::DrawCaptions() {
    if (!drawing_) return;
    QMRCCanvasDC dc(*drawing_);
    DrawCountryTableCaptions(dc.Handle(), host_.State(), false);
}

void QMRCCountryInfoWindow::DrawValues() {
    if (!drawing_) return;
    QMRCCanvasDC dc(*drawing_);
    DrawCountryTableValues(dc.Handle(), host_.State(), host_.Board().GetViewingCountry(), background_.get(), true, false,
                           host_.BuildingIncomeOn());
}

void QMRCCountryInfoWindow::OnLeftClick(int x, int y) {
    QMRCGameState& state = host_.State();
    const int c = CountryAtAnthemCell(x, y, state.IsSimpleMode());
    if (c < 0 || !anthems_) return;
    const CountryRecord& country = state.GetCountry(c);
    if (country.player == PlayerNone || country.inGame != 1) return;
    edited_ = c;
    const int count = static_cast<int>(SendMessageA(anthems_->hwnd, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (SendMessageA(anthems_->hwnd, CB_GETITEMDATA, i, 0) == country.anthem) {
            SendMessageA(anthems_->hwnd, CB_SETCURSEL, i, 0);
            break;
        }
    const int h = state.IsSimpleMode() ? 236 : 257;
    SetWindowPos(anthems_->hwnd, HWND_TOP, CountryTableColumnX(c), 193 + h * (c / 4), 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    InvalidateRect(anthems_->hwnd, nullptr, TRUE);
    UpdateWindow(anthems_->hwnd);
    SetFocus(anthems_->hwnd);
    listOpen_ = true;
}

void QMRCCountryInfoWindow::CommitAnthem() {
    listOpen_ = false;
    QMRCGameState& state = host_.State();
    const LRESULT selected = anthems_ ? SendMessageA(anthems_->hwnd, CB_GETCURSEL, 0, 0) : CB_ERR;
    if (edited_ >= 0 && edited_ < CountryCount && selected != CB_ERR) {
        const uint8_t value = static_cast<uint8_t>(SendMessageA(anthems_->hwnd, CB_GETITEMDATA, selected, 0));
        CountryRecord& country = state.GetCountry(edited_);
        const bool changed = country.anthem != value;
        country.anthem = value;
        // Music is kept by its file name too, so that a save and load find the same music.
        if (changed && value >= QMRCGameLoader::kFirstMusicAnthem)
            QMRCGameLoader(state, state.loadedGame).StoreAnthemFile(edited_);
        if (changed && edited_ == state.currentSide) host_.PostMain(QMRCMainMsg::PlayBgm, edited_ + 1, 1);
    }
    edited_ = -1;
    DrawValues();
    if (anthems_) {
        ShowWindow(anthems_->hwnd, SW_HIDE);
        UpdateWindow(anthems_->hwnd);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

int QMRCCountryInfoWindow::OnCommand(swCMessage& message, int id, int code) {
    if (id == IDOK || id == IDCANCEL) return 1;
    if (id == kAnthemList && code == CBN_KILLFOCUS) {
        CommitAnthem();
        return 0;
    }
    return swCWindow::OnCommand(message, id, code);
}

int QMRCCountryInfoWindow::OnMessage(swCMessage& m) {
    if (AnswerCanvasMessage(hwnd, m, drawing_.get())) return 1;
    switch (m.msg) {
    case WM_DESTROY:
        SavePlacement(kClassName);
        return 0;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        host_.PostMain(QMRCMainMsg::CloseCountryInfo);
        return 1;
    case WM_LBUTTONDOWN:
        OnLeftClick(static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam)));
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    case Refresh:
        LoadPictures();
        DrawCaptions();
        [[fallthrough]];
    case Redraw:
        DrawValues();
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
        return 1;
    }
    return 0;
}
