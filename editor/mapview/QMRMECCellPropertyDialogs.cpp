#include "editor/mapview/QMRMECCellPropertyDialogs.h"

#include <cstdio>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swColorFilter.h"
#include "framework/swError.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const char* const kKindNames[3] = {"表示のみ", "越境可能", "越境不可"};
const char* const kSideLetters[8] = {"B", "R", "G", "Y", "P", "C", "O", "M"};
const POINT kSideListAt[6] = {{8, 34}, {16, 60}, {124, 60}, {132, 34}, {124, 8}, {16, 8}};
const int kPreviewX = 96, kPreviewY = 28, kTile = 32;
const COLORREF kMagenta = RGB(255, 0, 255);  // the pictures' transparent colour

void AddItem(HWND combo, const char* text, int data) {
    const LRESULT i = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessageA(combo, CB_SETITEMDATA, i, data);
}
int SelectedData(HWND combo, int fallback) {
    const LRESULT i = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return i == CB_ERR ? fallback : static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, i, 0));
}
void SelectData(HWND combo, int data) {
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, i, 0)) == data) SendMessageA(combo, CB_SETCURSEL, i, 0);
}
std::string Picture(const char* name) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
    return path;
}
}  // namespace

int CellBorderKind(const ScenarioCellRecord& cell, int side) {
    return (cell.borderKinds[side / 2] >> (side % 2 ? 4 : 0)) & 0x0F;
}

void SetCellBorderKind(ScenarioCellRecord& cell, int side, int kind) {
    uint8_t& pair = cell.borderKinds[side / 2];
    pair = side % 2 ? static_cast<uint8_t>((pair & 0x0F) | ((kind & 0x0F) << 4))
                    : static_cast<uint8_t>((pair & 0xF0) | (kind & 0x0F));
}

// ---- Border line ---------------------------------------------------------------------------

QMRMECBorderLinePropertyDialog::QMRMECBorderLinePropertyDialog(HWND owner, QMRMECDocument& doc, int col, int row)
    : QMRMECCellDialog(kTemplate, owner, doc, col, row, OkButton, CancelButton) {}

int QMRMECBorderLinePropertyDialog::OnInitDialog() {
    PlaceAtCursor(224, 120);
    const ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    const ExtendedCellRecord* links = doc_.CellB(col_, row_);
    const DWORD list = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    for (int side = 0; side < 6; ++side) {
        HWND combo = AddControl(hwnd, "COMBOBOX", "", list, 0, FirstSideList + side, kSideListAt[side].x,
                                kSideListAt[side].y, 84, 256);
        const bool drawn = links && (links->borderEdges >> side) & 1;
        if (drawn && cell) {
            for (int k = 1; k <= 3; ++k) AddItem(combo, kKindNames[k - 1], k);
            SelectData(combo, CellBorderKind(*cell, side));
        } else {
            AddItem(combo, kKindNames[0], 1);
            SendMessageA(combo, CB_SETCURSEL, 0, 0);
            EnableWindow(combo, FALSE);
        }
    }
    const DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    AddControl(hwnd, "BUTTON", "OK", button | BS_DEFPUSHBUTTON, 0, OkButton, 8, 88, 96, 24);
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", button, 0, CancelButton, 120, 88, 96, 24);
    HDC screen = GetDC(hwnd);
    preview_.CreateCompatible(screen, kTile, kTile);
    ReleaseDC(hwnd, screen);
    DrawPreview();
    return 1;
}

// The hex drawn with the border of each drawn side in its chosen kind, over plain ground.
// A picture that cannot be read leaves its layer out: the dialog still works.
void QMRMECBorderLinePropertyDialog::DrawPreview() {
    const RECT all = {0, 0, kTile, kTile};
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, preview_.Handle());
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    try {
        swCBitmap ground;
        ground.LoadFilePart(Picture("land32_base.bmp").c_str(), kTile, 0, 2 * kTile, kTile, 0);
        preview_.BlitKeyedFrom(0, 0, ground.Handle(), all, kMagenta);
    } catch (const swCError&) {  // a missing picture: the preview shows less
    }
    const ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    const ExtendedCellRecord* links = doc_.CellB(col_, row_);
    const int owner = cell ? cell->borderOwner : 0;
    if (owner < 1 || owner > 9 || !links) return;
    // Both pictures take the hue of custom colour entry owner + 3: the sides' entries 4 to 11,
    // and for the neutral owner (9) entry 12.
    const QMRCCustomColorTable* colours = doc_.Master().customColors;
    const int hue = colours ? colours->GetEntry(owner + 3)[0] : 0;
    try {
        swCColorFilter tint(hue, 0, 0, swCColorFilter::RotateHueKeyed);
        tint.LoadFile(Picture("ecmcc32.bmp").c_str(), 0);
        preview_.BlitKeyedFrom(0, 0, tint.Handle(), all, kMagenta);
    } catch (const swCError&) {  // a missing picture: the preview shows less
    }
    try {
        swCColorFilter borders(hue, 0, 0, swCColorFilter::RotateHueKeyed);
        borders.LoadFile(Picture("border32.bmp").c_str(), 0);
        for (int i = 0; i < 6; ++i) {
            if (!((links->borderEdges >> i) & 1)) continue;
            // border32.bmp has a row for each kind 0 to 3, as the map draws them: the kind
            // chosen is its row, so that the preview shows what the map will.
            const int kind = SelectedData(GetDlgItem(hwnd, FirstSideList + i), 1);
            const RECT piece = {kTile * i, kTile * kind, kTile * (i + 1), kTile * (kind + 1)};
            preview_.BlitKeyedFrom(0, 0, borders.Handle(), piece, kMagenta);
        }
    } catch (const swCError&) {  // a missing picture: the preview shows less
    }
}

int QMRMECBorderLinePropertyDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC target = BeginPaint(hwnd, &paint);
            HDC source = CreateCompatibleDC(target);
            HGDIOBJ old = SelectObject(source, preview_.Handle());
            BitBlt(target, kPreviewX, kPreviewY, kTile, kTile, source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
            EndPaint(hwnd, &paint);
            return 1;
        }
        default:
            return QMRMECCellDialog::OnMessage(m);
    }
}

int QMRMECBorderLinePropertyDialog::OnCommand(swCMessage& m, int id, int code) {
    if (id >= FirstSideList && id < FirstSideList + 6 && code == CBN_SELCHANGE) {
        DrawPreview();
        const RECT area = {kPreviewX, kPreviewY, kPreviewX + kTile, kPreviewY + kTile};
        InvalidateRect(hwnd, &area, FALSE);
        return 1;
    }
    return QMRMECCellDialog::OnCommand(m, id, code);
}

int QMRMECBorderLinePropertyDialog::ExchangeData(int direction) {
    if (direction != 1) return 1;
    const ExtendedCellRecord* links = doc_.CellB(col_, row_);
    if (!doc_.CellA(col_, row_) || !links) return End(0);
    // The kinds are written straight into the cell, without an undo record.
    ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    for (int side = 0; side < 6; ++side)
        if ((links->borderEdges >> side) & 1)
            SetCellBorderKind(*cell, side, SelectedData(GetDlgItem(hwnd, FirstSideList + side), CellBorderKind(*cell, side)));
    return FinishCellChange();
}

// ---- Mine ----------------------------------------------------------------------------------

QMRMECMinePropertyDialog::QMRMECMinePropertyDialog(HWND owner, QMRMECDocument& doc, int col, int row)
    : QMRMECCellDialog(kTemplate, owner, doc, col, row, OkButton, CancelButton) {}

int QMRMECMinePropertyDialog::OnInitDialog() {
    PlaceAtCursor(196, 114);
    const ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    AddControl(hwnd, "STATIC", "発動回数：", child, 0, CountLabel, 8, 11, 70, 14, 14);
    HWND counts = AddControl(hwnd, "COMBOBOX", "", child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, CountList,
                             78, 8, 42, 256, 14);
    for (int n = 1; n <= 10; ++n) {
        char text[8];
        std::snprintf(text, sizeof text, "%2d", n);
        AddItem(counts, text, n);
    }
    if (cell) SelectData(counts, cell->mineCount);
    AddControl(hwnd, "STATIC", "配置確認陣営：", child, 0, SidesLabel, 8, 36, 98, 14, 14);
    for (int i = 0; i < 8; ++i) {
        AddControl(hwnd, "BUTTON", kSideLetters[i], child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, FirstSide + i,
                   24 + 29 * (i % 4), 52 + 16 * (i / 4), 29, 12, 14);
        SetChecked(hwnd, FirstSide + i, cell && ((cell->mineKnownBy >> i) & 1));
    }
    AddControl(hwnd, "BUTTON", "OK", child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, OkButton, 8, 88, 80, 24, 14);
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", child | WS_TABSTOP, 0, CancelButton, 108, 88, 80, 24, 14);
    return 1;
}

int QMRMECMinePropertyDialog::ExchangeData(int direction) {
    if (direction != 1) return 1;
    // A mine's settings record no undo image: the author's last undoable edit stays undoable.
    ScenarioCellRecord* cell = doc_.CellA(col_, row_);
    if (!cell) return End(0);
    cell->mineCount = static_cast<uint8_t>(SelectedData(GetDlgItem(hwnd, CountList), cell->mineCount));
    uint8_t known = 0;
    for (int i = 0; i < 8; ++i)
        if (IsChecked(hwnd, FirstSide + i)) known = static_cast<uint8_t>(known | (1 << i));
    cell->mineKnownBy = known;
    return FinishCellChange();
}

bool RunBorderLinePropertyDialog(HWND owner, QMRMECDocument& doc, int col, int row) {
    return QMRMECBorderLinePropertyDialog(owner, doc, col, row).Run();
}

bool RunMinePropertyDialog(HWND owner, QMRMECDocument& doc, int col, int row) {
    return QMRMECMinePropertyDialog(owner, doc, col, row).Run();
}
