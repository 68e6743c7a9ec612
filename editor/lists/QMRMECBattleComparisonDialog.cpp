#include "editor/lists/QMRMECBattleComparisonDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swBitmap.h"
#include "framework/swSettings.h"
#include "framework/swStripButtonFamily.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kWeaponIdLimit = 5000;
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kLightBlue = RGB(150, 200, 255);
const COLORREF kRed = RGB(255, 80, 80);
const COLORREF kPanel = RGB(24, 40, 64);
const COLORREF kField = RGB(8, 16, 32);
const COLORREF kFrame = RGB(96, 128, 168);
const char* const kSettingsKeys[2] = {"SimAttackUidA", "SimAttackUidB"};

void Text(HDC dc, int left, int top, int right, int bottom, const char* text, COLORREF colour, UINT align = DT_LEFT) {
    SetTextColor(dc, colour);
    RECT r = {left, top, right, bottom};
    DrawTextA(dc, text, -1, &r, DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP | align);
}

void Box(HDC dc, int left, int top, int right, int bottom, COLORREF fill) {
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, kFrame);
    HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

std::string Name(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

int ValidComparisonWeapon(const QMRMECDocument& doc, int id) {
    if (id >= 0 && id < kWeaponIdLimit && doc.Weapon(id)) return id;
    for (int i = 0; i < kWeaponIdLimit; ++i)
        if (doc.Weapon(i)) return i;
    return 0;
}

QMRMECBattleComparisonDialog::QMRMECBattleComparisonDialog(HWND owner, QMRMECDocument& doc)
    : swCDialog(kTemplate, swCWindow::FromHandle(owner)), doc_(doc), owner_(owner) {
    for (int s = 0; s < 2; ++s) {
        weaponId_[s] = ValidComparisonWeapon(doc_, swCSettings(kSettingsKeys[s]).ReadInt(0));
        LoadSide(s);
    }
}

QMRMECBattleComparisonDialog::~QMRMECBattleComparisonDialog() {
    if (panel_) DeleteObject(panel_);
    if (clean_) DeleteObject(clean_);
    for (int s = 0; s < 2; ++s) swCSettings(kSettingsKeys[s]).WriteInt(weaponId_[s]);
}

void QMRMECBattleComparisonDialog::LoadSide(int s) {
    weapon_[s] = TroopWeapon();
    doc_.Master().GetTroopWeapon(weaponId_[s], weapon_[s]);
    side_[s].weapon = &weapon_[s];
    side_[s].slot = slot_[s];
    LandTraits land;
    std::fill(std::begin(side_[s].terrainDefence), std::end(side_[s].terrainDefence), 0);
    if (doc_.Master().GetLandTraits(terrain_[s], land))
        std::copy(std::begin(land.defence), std::end(land.defence), std::begin(side_[s].terrainDefence));
}

AttackPreviewRecord QMRMECBattleComparisonDialog::Preview(int s) const {
    return ComputeAttackPreview(side_[s], side_[1 - s]);
}

std::vector<int> QMRMECBattleComparisonDialog::Losses(int s) const {
    const int o = 1 - s;
    const int damage = ExpectedPreviewDamage(Preview(o), side_[o], weapon_[s]);
    return SpreadPreviewDamage(damage, weapon_[s]);
}

void QMRMECBattleComparisonDialog::ChooseWeapon(int s, int weaponId) {
    if (weaponId == weaponId_[s] || !doc_.Weapon(weaponId)) return;
    weaponId_[s] = weaponId;
    slot_[s] = -1;
    LoadSide(s);
    LoadSide(1 - s);
    ApplySlotButtons(0);
    ApplySlotButtons(1);
    Compose();
}

void QMRMECBattleComparisonDialog::ChooseSlot(int s, int slot) {
    if (slot == slot_[s] || slot < 0 || slot >= kArmamentSlots) return;
    const int first = s == 0 ? SlotFirstA : SlotFirstB;
    if (hwnd && slot_[s] >= 0) EnableWindow(GetDlgItem(hwnd, first + slot_[s]), TRUE);
    slot_[s] = slot;
    side_[s].slot = slot;
    if (hwnd) EnableWindow(GetDlgItem(hwnd, first + slot), FALSE);
    Compose();
}

void QMRMECBattleComparisonDialog::ChooseTerrain(int s, int land) {
    if (!doc_.Land(land)) return;
    terrain_[s] = land;
    LoadSide(s);
    Compose();
}

void QMRMECBattleComparisonDialog::ApplySlotButtons(int s) {
    if (!hwnd) return;
    const int first = s == 0 ? SlotFirstA : SlotFirstB;
    for (int j = 0; j < kArmamentSlots; ++j) {
        HWND button = GetDlgItem(hwnd, first + j);
        const bool usable = PreviewSlotUsable(weapon_[s], j, weapon_[1 - s]);
        ShowWindow(button, usable ? SW_SHOW : SW_HIDE);
        EnableWindow(button, usable && j != slot_[s]);
    }
}

int QMRMECBattleComparisonDialog::OnInitDialog() {
    // The pictures cover the whole client, the strip under the panel with the close button too.
    HDC screen = GetDC(nullptr);
    panel_ = CreateCompatibleBitmap(screen, kPanelWidth, kClientHeight);
    clean_ = CreateCompatibleBitmap(screen, kPanelWidth, kClientHeight);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, clean_);
    std::string path;
    QMRCGameState::MakeDataPath(path, "panel_fig1.bmp", DataKindBitmap);
    HBITMAP file = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (file) {
        BITMAP size = {};
        GetObjectA(file, sizeof size, &size);
        const int rows = std::min(std::max(static_cast<int>(size.bmHeight), kPanelHeight), kClientHeight);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ oldSource = SelectObject(source, file);
        BitBlt(dc, 0, 0, kPanelWidth, rows, source, 0, 0, SRCCOPY);
        if (rows < kClientHeight) {
            // A picture no taller than the panel: its ground carries on under it.
            HBRUSH ground = CreateSolidBrush(GetPixel(source, 0, kPanelHeight - 1));
            RECT strip = {0, rows, kPanelWidth, kClientHeight};
            FillRect(dc, &strip, ground);
            DeleteObject(ground);
        }
        SelectObject(source, oldSource);
        DeleteDC(source);
        DeleteObject(file);
    } else {
        DrawCleanPanel(dc);  // our own panel, drawn with its labels
    }
    SelectObject(dc, old);
    DeleteDC(dc);

    new swCPanelButton80x24(this, 0, CloseButton, 504, 370);
    for (int s = 0; s < 2; ++s) {
        const int a = 300 * s;
        AddControl(hwnd, "BUTTON", "▼", 0, 0, s == 0 ? WeaponDropA : WeaponDropB, 270 + a, 27, 18, 18);
        AddControl(hwnd, "BUTTON", "▼", 0, 0, s == 0 ? TerrainDropA : TerrainDropB, 270 + a, 272, 18, 18);
        for (int j = 0; j < kArmamentSlots; ++j)
            new swCPanelButton20x20(this, 0, (s == 0 ? SlotFirstA : SlotFirstB) + j, 12 + a, 148 + 22 * j);
    }
    ApplySlotButtons(0);
    ApplySlotButtons(1);
    Compose();
    PlaceDialog(hwnd, kPanelWidth, kClientHeight, CentreOver(owner_, hwnd, kPanelWidth, kClientHeight));
    RestorePlacement("SimulateAttack", false, true);
    return 0;
}

// The panel's fixed part: the frames and labels of both halves.
void QMRMECBattleComparisonDialog::DrawCleanPanel(HDC dc) {
    RECT all = {0, 0, kPanelWidth, kClientHeight};
    HBRUSH back = CreateSolidBrush(kPanel);
    FillRect(dc, &all, back);
    DeleteObject(back);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, DialogFont(12));
    for (int s = 0; s < 2; ++s) {
        const int a = 300 * s;
        Box(dc, a + 4, 4, a + 296, 364, kPanel);
        Text(dc, a + 12, 52, a + 62, 64, s == 0 ? "A 兵種" : "B 兵種", kWhite);
        Box(dc, a + 8, 8, a + 50, 50, kField);
        Box(dc, a + 94, 10, a + 290, 46, kField);
        Text(dc, a + 12, 136, a + 290, 148, "兵装                        攻撃 威力 回数", kWhite);
        for (int j = 0; j < kArmamentSlots; ++j) Box(dc, a + 34, 148 + 22 * j, a + 290, 168 + 22 * j, kField);
        Text(dc, a + 12, 58 + 14, a + 64, 70 + 14, "損害", kWhite);
        Box(dc, a + 66, 70, a + 290, 116, kField);
        Text(dc, a + 12, 276, a + 50, 288, "威力", kWhite);
        Text(dc, a + 100, 276, a + 142, 288, "回数", kWhite);
        Text(dc, a + 164, 276, a + 190, 288, "地形", kWhite);
        Text(dc, a + 12, 296, a + 290, 308, "        命中     攻撃            誘導", kLightBlue);
        Text(dc, a + 12, 310, a + 50, 322, "命中", kWhite);
        Text(dc, a + 12, 330, a + 290, 342, "        防御     基本            地形", kLightBlue);
        Text(dc, a + 12, 344, a + 50, 356, "防御", kWhite);
    }
    SelectObject(dc, oldFont);
}

void QMRMECBattleComparisonDialog::Compose() {
    if (!hwnd || !panel_ || !clean_) return;
    HDC dc = CreateCompatibleDC(nullptr);
    HDC clean = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, panel_), oldClean = SelectObject(clean, clean_);
    BitBlt(dc, 0, 0, kPanelWidth, kClientHeight, clean, 0, 0, SRCCOPY);
    SelectObject(clean, oldClean);
    DeleteDC(clean);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, DialogFont(12));
    for (int s = 0; s < 2; ++s) {
        const int a = 300 * s;
        const WeaponRecord* w = doc_.Weapon(weaponId_[s]);
        const WeaponRecord* o = doc_.Weapon(weaponId_[1 - s]);
        if (!w) continue;
        QMRCGamePictures::Current()->DrawUnitIcon(dc, a + 12, 12, s, weaponId_[s], true);
        const std::string name = Name(w->name, sizeof w->name);
        Text(dc, a + 96, 12, a + 288, 24, name.c_str(), kWhite);
        char idText[32];
        std::snprintf(idText, sizeof idText, "No.%d", weaponId_[s]);
        Text(dc, a + 96, 30, a + 288, 42, idText, kWhite);
        Text(dc, a + 66, 52, a + 162, 64, GetUnitClassName(w->unitClass), kWhite);
        DrawValues(dc, s);
        for (int j = 0; j < kArmamentSlots; ++j) {
            if (!w->slots[j].armament && !weapon_[s].slots[j].present) continue;
            const TroopArmament& arm = weapon_[s].slots[j];
            const int y = 152 + 22 * j;
            char text[16];
            const std::string armName = Name(w->slots[j].name, sizeof w->slots[j].name);
            Text(dc, a + 36, y, a + 228, y + 12, armName.c_str(), kLightBlue);
            const int value = o && PreviewSlotUsable(weapon_[s], j, weapon_[1 - s])
                                  ? arm.targetValue[weapon_[1 - s].targetClass] : 0;
            std::snprintf(text, sizeof text, "%2d", value);
            Text(dc, a + 236, y, a + 248, y + 12, text, kLightBlue, DT_RIGHT);
            std::snprintf(text, sizeof text, "%2d", arm.hitDamage);
            Text(dc, a + 256, y, a + 268, y + 12, text, kLightBlue, DT_RIGHT);
            std::snprintf(text, sizeof text, "%2d", arm.shots);
            Text(dc, a + 276, y, a + 288, y + 12, text, kLightBlue, DT_RIGHT);
        }
    }
    DrawLosses(dc, 1);
    DrawLosses(dc, 0);
    SelectObject(dc, oldFont);
    SelectObject(dc, old);
    DeleteDC(dc);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void QMRMECBattleComparisonDialog::DrawValues(HDC dc, int s) {
    const int a = 300 * s;
    const AttackPreviewRecord r = Preview(s);
    char text[32];
    auto put = [&](int left, int top, int right, const char* format, int value, COLORREF colour) {
        std::snprintf(text, sizeof text, format, value);
        Text(dc, a + left, top, a + right, top + 12, text, colour, DT_RIGHT);
    };
    put(52, 276, 70, "%2d", r.damagePerHit, kWhite);
    put(144, 276, 162, "%2d", r.shots, kWhite);
    const LandRecord* land = doc_.Land(terrain_[s]);
    if (land) Text(dc, a + 190, 276, a + 262, 288, Name(land->name, sizeof land->name).c_str(), kWhite);
    put(52, 310, 70, "%3d", r.hitValue, kWhite);
    put(100, 310, 124, "%4d", r.attackValue, kWhite);
    Text(dc, a + 144, 310, a + 162, 322, " --", kWhite, DT_RIGHT);
    if (r.reductionPercent > 0) put(192, 310, 216, "-%2d%%", r.reductionPercent, kRed);
    else Text(dc, a + 192, 310, a + 216, 322, "  0", kWhite, DT_RIGHT);
    Text(dc, a + 240, 310, a + 264, 322, " --", kWhite, DT_RIGHT);
    put(52, 344, 70, "%3d", r.defenceWithTerrain, kWhite);
    put(100, 344, 124, "%4d", r.defenceValue, kWhite);
    Text(dc, a + 144, 344, a + 162, 356, " --", kWhite, DT_RIGHT);
    if (r.terrainBonusPercent > 0) put(192, 344, 216, "+%2d%%", r.terrainBonusPercent, kLightBlue);
    else Text(dc, a + 192, 344, a + 216, 356, "  0", kWhite, DT_RIGHT);
    Text(dc, a + 240, 344, a + 264, 356, " --", kWhite, DT_RIGHT);
}

void QMRMECBattleComparisonDialog::DrawLosses(HDC dc, int s) {
    const int a = 300 * s;
    const std::vector<int> left = Losses(s);
    const WeaponRecord* w = doc_.Weapon(weaponId_[s]);
    const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    HDC source = icons && icons->Handle() ? CreateCompatibleDC(dc) : nullptr;
    HGDIOBJ oldSource = source ? SelectObject(source, icons->Handle()) : nullptr;
    char text[16];
    for (size_t m = 0; m < left.size(); ++m) {
        const int x = a + 68 + 44 * static_cast<int>(m % 5), y = 72 + 24 * static_cast<int>(m / 5);
        if (source && w)
            TransparentBlt(dc, x, y, 16, 16, source, 16 * w->GetClassIconIndex(doc_.Master()), 16 * (s + 1), 16, 16,
                           RGB(255, 0, 255));
        std::snprintf(text, sizeof text, "%2d", left[m]);
        Text(dc, x + 20, y + 4, x + 32, y + 16, text, left[m] ? kWhite : kRed, DT_RIGHT);
        if (!left[m]) {  // the wreck mark
            HPEN pen = CreatePen(PS_SOLID, 2, kRed);
            HGDIOBJ oldPen = SelectObject(dc, pen);
            MoveToEx(dc, x + 1, y + 1, nullptr);
            LineTo(dc, x + 15, y + 15);
            MoveToEx(dc, x + 15, y + 1, nullptr);
            LineTo(dc, x + 1, y + 15);
            SelectObject(dc, oldPen);
            DeleteObject(pen);
        }
    }
    if (source) {
        SelectObject(source, oldSource);
        DeleteDC(source);
    }
}

void QMRMECBattleComparisonDialog::OpenList(int id, int s) {
    CloseList();
    const bool weapons = id == WeaponList;
    const int x = (weapons ? 90 : 190) + 300 * s, w = weapons ? 198 : 98;
    list_ = AddControl(hwnd, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, id, x, 27, w, 320);
    if (weapons) {
        for (int i = 0; i < kWeaponIdLimit; ++i) {
            const WeaponRecord* weapon = doc_.Weapon(i);
            if (!weapon || weapon->available != 1) continue;
            const int at = static_cast<int>(SendMessageA(list_, CB_ADDSTRING, 0,
                reinterpret_cast<LPARAM>(Name(weapon->name, sizeof weapon->name).c_str())));
            SendMessageA(list_, CB_SETITEMDATA, at, i);
            if (i == weaponId_[s]) SendMessageA(list_, CB_SETCURSEL, at, 0);
        }
    } else {
        SetWindowPos(list_, nullptr, x, 272, w, 320, SWP_NOZORDER);
        for (int i = 0; i < doc_.Master().GetLandCount(); ++i) {
            const LandRecord* land = doc_.Land(i);
            if (!land) continue;
            const int at = static_cast<int>(SendMessageA(list_, CB_ADDSTRING, 0,
                reinterpret_cast<LPARAM>(Name(land->name, sizeof land->name).c_str())));
            SendMessageA(list_, CB_SETITEMDATA, at, i);
            if (i == terrain_[s]) SendMessageA(list_, CB_SETCURSEL, at, 0);
        }
    }
    listSide_ = s;
    listDrop_ = weapons ? (s == 0 ? WeaponDropA : WeaponDropB) : (s == 0 ? TerrainDropA : TerrainDropB);
    ShowWindow(GetDlgItem(hwnd, listDrop_), SW_HIDE);
    SetFocus(list_);
    SendMessageA(list_, CB_SHOWDROPDOWN, TRUE, 0);
}

void QMRMECBattleComparisonDialog::CloseList() {
    if (!list_) return;
    HWND list = list_;
    list_ = nullptr;
    DestroyWindow(list);
    if (listDrop_) ShowWindow(GetDlgItem(hwnd, listDrop_), SW_SHOW);
    listDrop_ = 0;
    listSide_ = -1;
}

int QMRMECBattleComparisonDialog::OnCommand(swCMessage& m, int id, int code) {
    if (id >= SlotFirstA && id < SlotFirstA + kArmamentSlots) {
        ChooseSlot(0, id - SlotFirstA);
        return 1;
    }
    if (id >= SlotFirstB && id < SlotFirstB + kArmamentSlots) {
        ChooseSlot(1, id - SlotFirstB);
        return 1;
    }
    switch (id) {
    case IDOK:
    case CloseButton:
        result = 1;
        EndModal();
        return 1;
    case IDCANCEL:
        result = 0;
        EndModal();
        return 1;
    case WeaponDropA: case WeaponDropB:
        OpenList(WeaponList, id == WeaponDropA ? 0 : 1);
        return 1;
    case TerrainDropA: case TerrainDropB:
        OpenList(TerrainList, id == TerrainDropA ? 0 : 1);
        return 1;
    case WeaponList: case TerrainList:
        if (code == CBN_SELCHANGE && list_ && listSide_ >= 0) {
            const int at = static_cast<int>(SendMessageA(list_, CB_GETCURSEL, 0, 0));
            const int value = at >= 0 ? static_cast<int>(SendMessageA(list_, CB_GETITEMDATA, at, 0)) : -1;
            if (id == WeaponList) ChooseWeapon(listSide_, value);
            else ChooseTerrain(listSide_, value);
        } else if (code == CBN_KILLFOCUS || code == CBN_CLOSEUP) {
            PostMessageA(hwnd, WM_USER + 103, 0, 0);  // the list goes once its notice is done
        }
        return 1;
    default:
        return swCDialog::OnCommand(m, id, code);
    }
}

int QMRMECBattleComparisonDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_USER + 103:
        CloseList();
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, panel_);
        BitBlt(dc, 0, 0, kPanelWidth, kClientHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        EndPaint(hwnd, &ps);
        return 1;
    }
    case WM_ERASEBKGND:
        m.result = 1;
        return 1;
    case WM_NCHITTEST: {
        // The whole panel drags the window.
        const LRESULT hit = DefWindowProcA(hwnd, m.msg, m.wParam, m.lParam);
        m.result = hit == HTCLIENT ? HTCAPTION : hit;
        return 1;
    }
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    case WM_DESTROY:
        SavePlacement("SimulateAttack");
        return 0;
    default:
        return swCDialog::OnMessage(m);
    }
}

void RunBattleComparisonDialog(HWND owner, QMRMECDocument& doc) {
    QMRMECBattleComparisonDialog dialog(owner, doc);
    dialog.ShowModal();
}
