#include "editor/mapview/QMRMECBorderMinePalettes.h"

#include <cstdio>

#include "editor/document/QMRMECDocument.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {
const UINT kBorderPaletteClosed = 1170, kMinePaletteClosed = 1172;
const char* const kKindNames[3] = {"表示のみ", "越境可能", "越境不可"};
const char* const kSideLetters[8] = {"B", "R", "G", "Y", "P", "C", "O", "M"};

void AddItem(HWND combo, const char* text, int data) {
    const LRESULT i = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessageA(combo, CB_SETITEMDATA, i, data);
}
void SelectData(HWND combo, int data) {
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, i, 0)) == data) SendMessageA(combo, CB_SETCURSEL, i, 0);
}
int SelectedData(HWND combo, int fallback) {
    const LRESULT i = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return i == CB_ERR ? fallback : static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, i, 0));
}
}  // namespace

const char* const QMRMECBorderLinePaletteWindow::kClassName = "QMRMEC_BORDERLINEPALETTEWINDOW_CNAME";

QMRMECBorderLinePaletteWindow::QMRMECBorderLinePaletteWindow(HWND owner, QMRMECDocument& doc)
    : QMRMECPaletteWindow(kClassName, "国境線パレット", owner, 190, 62, kBorderPaletteClosed, QMRCGamePictures::Current()->fonts[4]),
      doc_(doc) {
    if (!hwnd) return;
    const DWORD dropDown = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    Add("STATIC", "配置陣営：", 0, OwnerLabel, 4, 7, 70, 14);
    HWND owners = Add("COMBOBOX", "", dropDown, OwnerList, 74, 4, 100, 176);
    for (int s = 0; s < QMRMECDocument::kCountries; ++s) AddItem(owners, GetSideColorName(s), s + 1);
    AddItem(owners, "中立", 9);
    AddItem(owners, "削除", 0);
    SelectData(owners, doc_.tool.borderOwner);
    Add("STATIC", "国境種類：", 0, KindLabel, 4, 37, 70, 14);
    HWND kinds = Add("COMBOBOX", "", dropDown, KindList, 74, 34, 100, 256);
    for (int k = 1; k <= 3; ++k) AddItem(kinds, kKindNames[k - 1], k);
    SelectData(kinds, doc_.tool.borderKind);
    EnableWindow(kinds, doc_.tool.borderOwner != 0);
    Show();
}

int QMRMECBorderLinePaletteWindow::OnCommand(swCMessage& m, int id, int code) {
    if (code != CBN_SELCHANGE) return QMRMECPaletteWindow::OnCommand(m, id, code);
    if (id == OwnerList) {
        doc_.tool.borderOwner = SelectedData(GetDlgItem(hwnd, OwnerList), doc_.tool.borderOwner);
        EnableWindow(GetDlgItem(hwnd, KindList), doc_.tool.borderOwner != 0);
        return 1;
    }
    if (id == KindList) {
        doc_.tool.borderKind = SelectedData(GetDlgItem(hwnd, KindList), doc_.tool.borderKind);
        return 1;
    }
    return QMRMECPaletteWindow::OnCommand(m, id, code);
}

const char* const QMRMECMinePaletteWindow::kClassName = "QMRMEC_MINEPALETTEWINDOW_CNAME";

QMRMECMinePaletteWindow::QMRMECMinePaletteWindow(HWND owner, QMRMECDocument& doc)
    : QMRMECPaletteWindow(kClassName, "地雷機雷パレット", owner, 196, 114, kMinePaletteClosed, QMRCGamePictures::Current()->fonts[4]),
      doc_(doc) {
    if (!hwnd) return;
    Add("BUTTON", "地雷", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, LandMine, 8, 8, 56, 14);
    Add("BUTTON", "機雷", BS_AUTORADIOBUTTON, SeaMine, 72, 8, 56, 14);
    Add("BUTTON", "削除", BS_AUTORADIOBUTTON, Remove, 136, 8, 56, 14);
    const int checked = doc_.tool.mineKind == 1 ? LandMine : doc_.tool.mineKind == 2 ? SeaMine : Remove;
    SendDlgItemMessageA(hwnd, checked, BM_SETCHECK, BST_CHECKED, 0);
    Add("STATIC", "発動回数：", 0, CountLabel, 8, 33, 70, 14);
    HWND counts = Add("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, CountList, 78, 30, 42, 256);
    for (int n = 1; n <= 10; ++n) {
        char text[8];
        std::snprintf(text, sizeof text, "%2d", n);
        AddItem(counts, text, n);
    }
    SelectData(counts, doc_.tool.mineCount);
    Add("STATIC", "配置確認陣営：", 0, SidesLabel, 8, 58, 98, 14);
    for (int i = 0; i < 8; ++i) {
        Add("BUTTON", kSideLetters[i], BS_AUTOCHECKBOX | WS_TABSTOP, FirstSide + i, 24 + 29 * (i % 4), 74 + 16 * (i / 4),
            29, 12);
        SendDlgItemMessageA(hwnd, FirstSide + i, BM_SETCHECK, (doc_.tool.mineKnownBy >> i) & 1 ? BST_CHECKED : BST_UNCHECKED,
                            0);
    }
    Show();
}

int QMRMECMinePaletteWindow::OnCommand(swCMessage& m, int id, int code) {
    if (id == LandMine || id == SeaMine || id == Remove) {
        doc_.tool.mineKind = static_cast<uint8_t>(id == LandMine ? 1 : id == SeaMine ? 2 : 0);
        return 1;
    }
    if (id >= FirstSide && id < FirstSide + 8) {
        const uint8_t bit = static_cast<uint8_t>(1 << (id - FirstSide));
        const bool on = SendDlgItemMessageA(hwnd, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
        doc_.tool.mineKnownBy = static_cast<uint8_t>(on ? doc_.tool.mineKnownBy | bit : doc_.tool.mineKnownBy & ~bit);
        return 1;
    }
    if (id == CountList && code == CBN_SELCHANGE) {
        doc_.tool.mineCount = static_cast<uint8_t>(SelectedData(GetDlgItem(hwnd, CountList), doc_.tool.mineCount));
        return 1;
    }
    return QMRMECPaletteWindow::OnCommand(m, id, code);
}
