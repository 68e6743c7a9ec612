#include "editor/lists/QMRMECBattleComparisonDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swBitmap.h"
#include "framework/swDC.h"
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
const char* const kSettingsKeys[2] = {"SimAttackUidA", "SimAttackUidB"};

void Text(HDC dc, int left, int top, int right, int bottom, const char* text, COLORREF colour, UINT align = DT_LEFT) {
    SetTextColor(dc, colour);
    RECT r = {left, top, right, bottom};
    DrawTextA(dc, text, -1, &r, DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP | align);
}

std::string Name(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Cells of the panel sheet: the lost machine's wreck mark, and each side's armament rows.
const RECT kWreckMark = {428, 56, 444, 72};
RECT ArmamentRowStrip(int side, int slot) {
    return RECT{284 * side, 392 + 22 * slot, 284 * side + 284, 414 + 22 * slot};
}
HBITMAP PanelSheet() {
    const QMRCGamePictures* pictures = QMRCGamePictures::Current();
    const swCBitmap* sheet = pictures ? pictures->sharedBitmaps[QMRCGamePictures::PanelButtons].get() : nullptr;
    return sheet ? sheet->Handle() : nullptr;
}

// The longest head of `text` (whole double-byte characters) no wider than `width`, and the rest.
void SplitToWidth(HDC dc, const std::string& text, int width, std::string& head, std::string& rest) {
    size_t cut = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t step = IsDBCSLeadByteEx(932, static_cast<BYTE>(text[i])) && i + 1 < text.size() ? 2 : 1;
        SIZE extent = {};
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(i + step), &extent);
        if (extent.cx > width) break;
        i += step;
        cut = i;
    }
    head = text.substr(0, cut);
    rest = text.substr(cut);
}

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
    // The panel picture covers the whole client, the strip under the panel with the close
    // button too. Without it the dialog opens bare: its buttons still work.
    std::string path;
    QMRCGameState::MakeDataPath(path, "panel_fig1.bmp", DataKindBitmap);
    HBITMAP file = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (file) {
        HDC screen = GetDC(nullptr);
        panel_ = CreateCompatibleBitmap(screen, kPanelWidth, kClientHeight);
        clean_ = CreateCompatibleBitmap(screen, kPanelWidth, kClientHeight);
        ReleaseDC(nullptr, screen);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, clean_);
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
        SelectObject(dc, old);
        DeleteDC(dc);
    }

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
    const HBITMAP sheet = PanelSheet();
    for (int s = 0; s < 2; ++s) {
        const int a = 300 * s;
        const WeaponRecord* w = doc_.Weapon(weaponId_[s]);
        const WeaponRecord* o = doc_.Weapon(weaponId_[1 - s]);
        if (!w) continue;
        QMRCGamePictures::Current()->DrawUnitIcon(dc, a + 12, 12, s, weaponId_[s], true);
        // The name runs on into the second field when the first cannot hold it.
        std::string first, rest;
        SplitToWidth(dc, Name(w->name, sizeof w->name), 192, first, rest);
        Text(dc, a + 96, 12, a + 288, 24, first.c_str(), kWhite);
        Text(dc, a + 96, 30, a + 288, 42, rest.c_str(), kWhite);
        Text(dc, a + 66, 52, a + 162, 64, GetUnitClassName(w->unitClass), kWhite);
        DrawValues(dc, s);
        for (int j = 0; j < kArmamentSlots; ++j) {
            if (!w->slots[j].armament && !weapon_[s].slots[j].present) continue;
            const TroopArmament& arm = weapon_[s].slots[j];
            const int y = 152 + 22 * j;
            if (sheet) swCDC(dc).DrawBitmap(a + 8, y - 5, sheet, ArmamentRowStrip(s, j));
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
        Text(dc, x + 20, y + 4, x + 32, y + 16, text, kWhite, DT_RIGHT);
        if (!left[m] && PanelSheet()) swCDC(dc).DrawBitmapKeyed(x, y, PanelSheet(), kWreckMark, RGB(255, 0, 255));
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
        } else if (code == CBN_KILLFOCUS) {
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
        if (panel_) {
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, panel_);
            BitBlt(dc, 0, 0, kPanelWidth, kClientHeight, source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        } else {
            FillRect(dc, &ps.rcPaint, GetSysColorBrush(COLOR_BTNFACE));  // no pictures
        }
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
