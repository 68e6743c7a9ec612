#include "editor/mapview/QMRMECBaseSettingDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECNumberFields.h"
#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kClientWidth = 228, kClientHeight = 118;
const int kMissilesMin = 1, kMissilesMax = 10, kIntervalMin = 0, kIntervalMax = 255;
// Altitude layers as production-tier bits.
const int kLayerVeryHigh = 1 << 0, kLayerHigh = 1 << 1, kLayerLow = 1 << 2, kLayerSurface = 1 << 4,
          kLayerUnderwater = 1 << 5;

// A signed decimal number filling the whole text; false for anything else (empty included).
bool ReadWholeNumber(HWND dialog, int id, long& value) {
    char text[16] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    const char* p = text;
    if (*p == '-') ++p;
    if (!*p || std::strlen(p) > 9) return false;
    for (const char* q = p; *q; ++q)
        if (*q < '0' || *q > '9') return false;
    value = std::strtol(text, nullptr, 10);
    return true;
}

// A right-aligned number field (its characters filtered by the dialog; read back strictly).
HWND AddSignedNumberEdit(HWND dialog, int id, int x, int y, int width, int height, int length) {
    HWND edit = AddControl(dialog, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL,
                           WS_EX_CLIENTEDGE, id, x, y, width, height);
    SendMessageA(edit, EM_LIMITTEXT, length, 0);
    return edit;
}

}  // namespace

int ProductTierFlags(bool airBase, bool first, bool second) {
    if (first && second) return 0;
    if (first) return airBase ? kLayerVeryHigh | kLayerHigh : kLayerSurface;
    if (second) return airBase ? kLayerLow : kLayerUnderwater;
    return -1;
}

// ---- Missile settings ----------------------------------------------------------------------

QMRMECMissileSettingDialog::QMRMECMissileSettingDialog(HWND owner, QMRMECDocument& doc, int col, int row)
    : QMRMECCellDialog(kTemplate, owner, doc, col, row, OkButton, CancelButton) {}

int QMRMECMissileSettingDialog::OnInitDialog() {
    const ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    AddControl(hwnd, "STATIC", "ミサイル種類：", child, 0, KindLabel, 4, 4, 84, 12);
    HWND kinds = AddControl(hwnd, "COMBOBOX", "", child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, KindList, 4,
                            18, 216, 256);
    const auto add = [&](const char* name, int value) {
        const LRESULT i = SendMessageA(kinds, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        SendMessageA(kinds, CB_SETITEMDATA, i, value);
        if (cell && cell->product == value) SendMessageA(kinds, CB_SETCURSEL, i, 0);
    };
    add("なし", 0);
    SendMessageA(kinds, CB_SETCURSEL, 0, 0);
    const QMRCGameState& master = doc_.Master();
    for (int i = 0; i < master.GetWeaponCount(); ++i) {
        const WeaponRecord& w = master.GetWeaponAt(i);
        if (w.available != 1 || w.unitClass != UnitClassWarhead) continue;
        add(std::string(w.name, strnlen(w.name, sizeof w.name)).c_str(), w.id + 1);
    }
    AddControl(hwnd, "STATIC", "ミサイル数：", child, 0, CountLabel, 4, 42, 72, 12);
    AddSignedNumberEdit(hwnd, CountEdit, 80, 38, 30, 20, 2);
    AddControl(hwnd, "STATIC", "　発射間隔：", child, 0, IntervalLabel, 4, 62, 72, 12);
    AddSignedNumberEdit(hwnd, IntervalEdit, 80, 58, 30, 20, 3);
    FilterNumberField(this, CountEdit);
    FilterNumberField(this, IntervalEdit);
    if (cell) {
        WriteNumberField(hwnd, CountEdit, cell->attribute2);
        WriteNumberField(hwnd, IntervalEdit, cell->attribute1);
    }
    AddControl(hwnd, "BUTTON", "OK", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, OkButton, 14, 86, 96, 24);
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", child | WS_TABSTOP, 0, CancelButton, 118, 86, 96, 24);
    PlaceAtCursor(kClientWidth, kClientHeight);
    return 1;
}

int QMRMECMissileSettingDialog::ExchangeData(int direction) {
    if (direction != 1) return 1;
    if (!doc_.CellA(col_, row_)) return 1;
    HWND kinds = GetDlgItem(hwnd, KindList);
    const LRESULT selected = SendMessageA(kinds, CB_GETCURSEL, 0, 0);
    const int kind = selected == CB_ERR ? 0 : static_cast<int>(SendMessageA(kinds, CB_GETITEMDATA, selected, 0));
    long count = 0, interval = 0;
    if (kind != 0) {
        const bool countOk = ReadWholeNumber(hwnd, CountEdit, count) && count >= kMissilesMin && count <= kMissilesMax;
        const bool intervalOk =
            ReadWholeNumber(hwnd, IntervalEdit, interval) && interval >= kIntervalMin && interval <= kIntervalMax;
        if (!countOk) ShowCaution(hwnd, "ミサイル数は1～10の値を設定してください。");
        if (!intervalOk) ShowCaution(hwnd, "ミサイル発射間隔は0～255の値を設定してください。");
        if (!countOk || !intervalOk) return 1;
    }
    ScenarioCellRecord* cell = BeginCellChange();
    cell->product = static_cast<uint16_t>(kind);
    cell->attribute2 = static_cast<uint8_t>(count);
    cell->attribute1 = static_cast<uint8_t>(interval);
    return FinishCellChange();
}

// ---- Production tiers ----------------------------------------------------------------------

QMRMECProductTierDialog::QMRMECProductTierDialog(HWND owner, QMRMECDocument& doc, int col, int row)
    : QMRMECCellDialog(kTemplate, owner, doc, col, row, OkButton, CancelButton) {}

bool QMRMECProductTierDialog::AirBase() const {
    const ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    return cell && doc_.LandKind(cell->land) == LandKindAirport;
}

int QMRMECProductTierDialog::OnInitDialog() {
    const bool air = AirBase();
    SetWindowTextA(hwnd, air ? "空軍基地生産階層設定" : "海軍基地生産階層設定");
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const DWORD box = child | WS_TABSTOP | BS_AUTOCHECKBOX;
    AddControl(hwnd, "STATIC", "生産階層：", child, 0, TierLabel, 4, 8, 70, 12);
    AddControl(hwnd, "BUTTON", air ? "高空階層兵器" : "海上階層兵器", box, 0, FirstTier, 80, 8, 96, 12);
    AddControl(hwnd, "BUTTON", air ? "低空階層兵器" : "海中階層兵器", box, 0, SecondTier, 80, 24, 96, 12);
    const ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    const int flags = cell ? cell->attribute3 : 0;
    SetChecked(hwnd, FirstTier, flags == 0 || (flags & (air ? kLayerHigh : kLayerSurface)));
    SetChecked(hwnd, SecondTier, flags == 0 || (flags & (air ? kLayerLow : kLayerUnderwater)));
    AddControl(hwnd, "BUTTON", "OK", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, OkButton, 14, 86, 96, 24);
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", child | WS_TABSTOP, 0, CancelButton, 118, 86, 96, 24);
    PlaceAtCursor(kClientWidth, kClientHeight);
    return 1;
}

int QMRMECProductTierDialog::ExchangeData(int direction) {
    if (direction != 1) return 1;
    if (!doc_.CellA(col_, row_)) return 1;
    const bool air = AirBase();
    const int flags = ProductTierFlags(air, IsChecked(hwnd, FirstTier), IsChecked(hwnd, SecondTier));
    if (flags < 0) {
        ShowCaution(hwnd, air ? "高空または低空どちらか１つは選択してください。"
                              : "海上または海中どちらか１つは選択してください。");
        return 1;
    }
    BeginCellChange()->attribute3 = static_cast<uint8_t>(flags);
    return FinishCellChange();
}

bool RunBaseSettingDialog(HWND owner, QMRMECDocument& doc, int col, int row) {
    const ScenarioCellRecord* cell = doc.CellA(col, row);
    if (!cell) return false;
    if (doc.LandKind(cell->land) == LandKindMissileBase) return QMRMECMissileSettingDialog(owner, doc, col, row).Run();
    return QMRMECProductTierDialog(owner, doc, col, row).Run();
}
