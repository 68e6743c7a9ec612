#include "editor/mapview/QMRMECTroopPalette.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swApplication.h"
#include "framework/swBitmap.h"
#include "framework/swDC.h"
#include "framework/swFourStateStripButton.h"
#include "framework/swPrompt.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kClientWidth = 274, kClientHeight = 356;
const int kNone = 0xFFFF;
const int kUserTypeFirst = 150, kUserTypeLast = 249;
const char* const kAltitudeFaces[6] = {"超高空", "高空", "低空", "地上", "水上", "水中"};
const int kFirstAltitudeCell = 34;  // of the 20-pixel tool strip: very high altitude to under water

bool IsCivilianWeapon(const WeaponRecord& w) {
    return (w.unitClass == UnitClassInfantry || w.unitClass == UnitClassPersonnelCarrier) &&
           std::strncmp(w.name, "民間", 4) == 0;
}
// Every weapon of the table that is in use (its producible byte set) may be placed, deployed
// forms (a radar set up) included: the production bit says only what factories build.
bool IsPlaceable(const WeaponRecord& w) { return w.available != 0; }
}  // namespace

std::vector<int> FilterPaletteWeapons(const QMRMECDocument& doc, int side, int productionType, int unitClass,
                                      int altitudeMask) {
    const QMRCGameState& master = doc.Master();
    const bool civilians = side == QMRMECDocument::kCivilians;
    ProductionTypeRecord type = {};
    if (productionType >= 0) type = doc.GetProductionType(productionType);
    std::vector<int> ids;
    for (int i = 0; i < master.GetWeaponCount(); ++i) {
        const WeaponRecord& w = master.GetWeaponAt(i);
        if (!IsPlaceable(w)) continue;
        if (!(altitudeMask & (1 << w.GetAltitude()))) continue;
        if (IsCivilianWeapon(w) != civilians) continue;
        if (!civilians && w.unitClass != UnitClassHeadquarters &&
            (w.unitClass == UnitClassWarhead || (productionType >= 0 && !type.Has(w.id))))
            continue;
        if (unitClass >= 0 && w.unitClass != unitClass) continue;
        ids.push_back(w.id);
        if (productionType >= 0 && w.transformTarget != 0) ids.push_back(w.transformTarget - 1);
    }
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        const WeaponRecord* wa = doc.Weapon(a);
        const WeaponRecord* wb = doc.Weapon(b);
        const int ca = wa ? wa->unitClass : 0, cb = wb ? wb->unitClass : 0;
        return ca != cb ? ca < cb : a < b;
    });
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

int PaletteTopAfterRefill(const std::vector<int>& ids, int topWeapon) {
    if (topWeapon < 0) return 0;
    for (size_t k = 0; k < ids.size(); ++k)
        if (ids[k] == topWeapon) return static_cast<int>(k);
    for (size_t k = 0; k < ids.size(); ++k)
        if (ids[k] > topWeapon) return static_cast<int>(k);
    return 0;
}

const char* const QMRMECTroopPaletteWindow::kClassName = "QMRMEC_TROOPPALETTEWINDOW_CNAME";

QMRMECTroopPaletteWindow::QMRMECTroopPaletteWindow(HWND owner, QMRMECDocument& doc)
    : swCWindow(kClassName, nullptr, 0), doc_(doc), owner_(owner) {
    windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
    POINT corner = {0, 0};
    if (owner) ClientToScreen(owner, &corner);
    HWND created = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "部隊パレット", style, corner.x, corner.y,
                                   frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                                   theApp.instance, nullptr);
    if (!created) return;
    Attach(created);
    initialising_ = true;
    HFONT font = QMRCGamePictures::Current()->fonts[4] ? QMRCGamePictures::Current()->fonts[4] : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    auto add = [&](const char* cls, const char* text, DWORD extra, DWORD exStyle, int id, int x, int y, int w, int h) {
        HWND c = CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | extra, x, y, w, h, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), theApp.instance, nullptr);
        SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return c;
    };
    const DWORD dropDown = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    add("STATIC", "配置陣営：", 0, 0, SideLabel, 4, 7, 70, 14);
    HWND sides = add("COMBOBOX", "", dropDown, 0, SideList, 74, 4, 128, 160);
    const int sideCount = doc_.Master().IsSimpleMode() ? 8 : 9;
    for (int s = 0; s < sideCount; ++s) {
        const LRESULT i = SendMessageA(sides, CB_ADDSTRING, 0,
                                       reinterpret_cast<LPARAM>(s < 8 ? GetSideColorName(s) : "民間人"));
        SendMessageA(sides, CB_SETITEMDATA, i, s);
    }
    // The side list starts on its first side; the troops placed take the side of the last
    // weapon chosen in the list (a weapon chosen takes the side shown).
    SendMessageA(sides, CB_SETCURSEL, 0, 0);
    add("STATIC", "生産ﾀｲﾌﾟ：", 0, 0, ProductionLabel, 4, 37, 70, 14);
    add("COMBOBOX", "", dropDown, 0, ProductionList, 74, 34, 128, 256);
    FillProductionTypes();
    add("STATIC", "兵器ﾀｲﾌﾟ：", 0, 0, TypeLabel, 4, 64, 70, 14);
    HWND classes = add("COMBOBOX", "", dropDown, 0, TypeList, 74, 64, 128, 256);
    int counts[UnitClassCount] = {};
    for (int i = 0; i < doc_.Master().GetWeaponCount(); ++i) {
        const WeaponRecord& w = doc_.Master().GetWeaponAt(i);
        if (IsPlaceable(w) && w.unitClass < UnitClassCount) ++counts[w.unitClass];
    }
    LRESULT first = SendMessageA(classes, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("全兵器タイプ"));
    SendMessageA(classes, CB_SETITEMDATA, first, kNone);
    for (int c = 0; c < UnitClassCount; ++c) {
        if (c == UnitClassWarhead || counts[c] == 0) continue;
        const LRESULT i = SendMessageA(classes, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetUnitClassName(c)));
        SendMessageA(classes, CB_SETITEMDATA, i, c);
    }
    SendMessageA(classes, CB_SETCURSEL, 0, 0);
    add("STATIC", "増援ﾀｰﾝ：", 0, 0, TurnLabel, 11, 97, 63, 14);
    HWND turn = add("EDIT", "", ES_RIGHT | ES_NUMBER | WS_TABSTOP, WS_EX_CLIENTEDGE, TurnEdit, 74, 94, 35, 22);
    SendMessageA(turn, EM_LIMITTEXT, 3, 0);
    SetDlgItemInt(hwnd, TurnEdit, doc_.tool.reinforcementTurn, FALSE);
    HWND upDown = add(UPDOWN_CLASSA, "", UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 0, TurnUpDown, 109, 94,
                      22, 22);
    SendMessageA(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(turn), 0);
    SendMessageA(upDown, UDM_SETRANGE32, 2, 999);
    SendMessageA(upDown, UDM_SETPOS32, 0, doc_.tool.reinforcementTurn);
    for (int i = 0; i < 6; ++i) {
        auto* filter = new swCButton20x20(this, kFirstAltitudeCell + i, FirstAltitudeButton + i, 150 + 20 * i, 94);
        SetWindowTextA(filter->hwnd, kAltitudeFaces[i]);  // its name for screen readers; the picture shows it
        filter->SetHeldDown(true);
    }
    add("STATIC", "配置機数：", 0, 0, MembersLabel, 4, 127, 70, 14);
    HWND members = add("COMBOBOX", "", dropDown, 0, MembersList, 74, 124, 42, 256);
    for (int n = 1; n <= 10; ++n) {
        char text[8];
        std::snprintf(text, sizeof text, "%2d", n);
        const LRESULT i = SendMessageA(members, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        SendMessageA(members, CB_SETITEMDATA, i, n);
    }
    SendMessageA(members, CB_SETCURSEL, std::max(0, std::min(doc_.tool.members, 10) - 1), 0);
    HWND weapons = add("LISTBOX", "",
                       LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                           LBS_DISABLENOSCROLL | WS_TABSTOP | WS_BORDER,
                       0, WeaponList, 4, 150, 266, kClientHeight - 154);
    SendMessageA(weapons, LB_SETITEMHEIGHT, 0, kWeaponItemHeight);
    initialising_ = false;
    ShowTurnControls();
    FillWeaponList(false);
    RestorePlacement(kClassName, false, false);
    RECT placed;
    GetWindowRect(hwnd, &placed);
    MoveInWorkArea(placed.left, placed.top, frame.right - frame.left, frame.bottom - frame.top, FALSE, 1);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
}

swCFourStateStripButton* QMRMECTroopPaletteWindow::AltitudeButton(int layer) const {
    return dynamic_cast<swCFourStateStripButton*>(swCWindow::FromHandle(GetDlgItem(hwnd, FirstAltitudeButton + layer)));
}

bool QMRMECTroopPaletteWindow::IsAltitudeShown(int layer) const {
    const swCFourStateStripButton* filter = AltitudeButton(layer);
    return filter && filter->HeldDown();
}

int QMRMECTroopPaletteWindow::SelectedData(int id) const {
    const LRESULT i = SendDlgItemMessageA(hwnd, id, CB_GETCURSEL, 0, 0);
    return i == CB_ERR ? kNone : static_cast<int>(SendDlgItemMessageA(hwnd, id, CB_GETITEMDATA, i, 0));
}

void QMRMECTroopPaletteWindow::FillProductionTypes() {
    HWND types = GetDlgItem(hwnd, ProductionList);
    const bool refill = SendMessageA(types, CB_GETCOUNT, 0, 0) > 0;
    const int previous = refill ? SelectedData(ProductionList) : kNone;
    SendMessageA(types, CB_RESETCONTENT, 0, 0);
    auto addType = [&](const char* name, int data) {
        const LRESULT i = SendMessageA(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        SendMessageA(types, CB_SETITEMDATA, i, data);
    };
    addType("全兵器", kNone);
    for (int t = 0; t < doc_.Master().GetProductionTypeCount(); ++t) {
        const ProductionTypeRecord r = doc_.GetProductionType(t);
        if (r.name[0]) addType(std::string(r.name, strnlen(r.name, sizeof r.name)).c_str(), t);
    }
    for (int t = kUserTypeFirst; t <= kUserTypeLast; ++t) {
        const ProductionTypeRecord r = doc_.GetProductionType(t);
        if (r.name[0]) addType(std::string(r.name, strnlen(r.name, sizeof r.name)).c_str(), t);
    }
    SendMessageA(types, CB_SETCURSEL, 0, 0);
    if (!refill) {
        SelectSideProductionType();
        return;
    }
    // Refilled (the user types changed): the type chosen stays chosen while it is listed.
    const int count = static_cast<int>(SendMessageA(types, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendMessageA(types, CB_GETITEMDATA, i, 0)) == previous) SendMessageA(types, CB_SETCURSEL, i, 0);
}

void QMRMECTroopPaletteWindow::SelectSideProductionType() {
    const int side = SelectedData(SideList);
    if (side < 0 || side >= QMRMECDocument::kCountries) return;
    HWND types = GetDlgItem(hwnd, ProductionList);
    const int count = static_cast<int>(SendMessageA(types, CB_GETCOUNT, 0, 0));
    int chosen = 0;
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendMessageA(types, CB_GETITEMDATA, i, 0)) == doc_.sides[side].productionType) chosen = i;
    SendMessageA(types, CB_SETCURSEL, chosen, 0);
}

void QMRMECTroopPaletteWindow::ShowTurnControls() {
    const int show = doc_.tool.placementMode == kPlaceTroop ? SW_HIDE : SW_SHOW;
    for (int id = TurnLabel; id <= TurnUpDown; ++id) ShowWindow(GetDlgItem(hwnd, id), show);
}

void QMRMECTroopPaletteWindow::FillWeaponList(bool keepPosition) {
    HWND list = GetDlgItem(hwnd, WeaponList);
    const int side = SelectedData(SideList);
    const int type = SelectedData(ProductionList);
    const int unitClass = SelectedData(TypeList);
    int mask = 0;
    for (int i = 0; i < 6; ++i)
        if (IsAltitudeShown(i)) mask |= 1 << i;
    int topWeapon = -1;
    const LRESULT top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    if (top != LB_ERR && SendMessageA(list, LB_GETCOUNT, 0, 0) > 0)
        topWeapon = static_cast<int>(SendMessageA(list, LB_GETITEMDATA, top, 0));
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    const std::vector<int> ids =
        FilterPaletteWeapons(doc_, side == kNone ? 0 : side, type == kNone ? -1 : type, unitClass == kNone ? -1 : unitClass, mask);
    for (size_t k = 0; k < ids.size(); ++k) {
        const WeaponRecord* w = doc_.Weapon(ids[k]);
        const std::string name = w ? std::string(w->name, strnlen(w->name, sizeof w->name)) : std::string();
        const LRESULT i = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        SendMessageA(list, LB_SETITEMDATA, i, ids[k]);
        if (ids[k] == doc_.tool.weaponId) SendMessageA(list, LB_SETCURSEL, i, 0);
    }
    SendMessageA(list, LB_SETTOPINDEX, keepPosition ? PaletteTopAfterRefill(ids, topWeapon) : 0, 0);
}

int QMRMECTroopPaletteWindow::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
        case SideList:
            if (code == CBN_SELCHANGE) {
                SelectSideProductionType();
                FillWeaponList(false);
            }
            return 1;
        case ProductionList:
        case TypeList:
            if (code == CBN_SELCHANGE) FillWeaponList(false);
            return 1;
        case MembersList:
            if (code == CBN_SELCHANGE) doc_.tool.members = std::max(1, SelectedData(MembersList));
            return 1;
        case WeaponList:
            if (code == LBN_SELCHANGE) {
                const LRESULT i = SendDlgItemMessageA(hwnd, WeaponList, LB_GETCURSEL, 0, 0);
                if (i == LB_ERR) return 1;
                doc_.tool.weaponId = static_cast<int>(SendDlgItemMessageA(hwnd, WeaponList, LB_GETITEMDATA, i, 0));
                doc_.tool.side = SelectedData(SideList);
                doc_.tool.troopTool = 0;
                if (selectionChanged) selectionChanged();
            } else if (code == LBN_DBLCLK && owner_) {
                PostMessageA(owner_, 1148, static_cast<WPARAM>(doc_.tool.weaponId), 0);
            }
            return 1;
        case TurnEdit:
            if (code == EN_CHANGE && !initialising_) {
                const int limit = doc_.mapHeader.turnLimit;
                const int n = static_cast<int>(GetDlgItemInt(hwnd, TurnEdit, nullptr, FALSE));
                if (limit > 0 && n > limit) {
                    swMessageBox(hwnd, "ターン制限数を超えています。", "注意", MB_OK | MB_ICONWARNING);
                    SetDlgItemInt(hwnd, TurnEdit, limit, FALSE);
                } else if (n >= 2) {
                    if (n != doc_.tool.reinforcementTurn) doc_.SetReinforcementTurn(n, QMRMECDocument::kTurnFromPalette);
                } else {
                    doc_.tool.reinforcementTurn = n;
                }
            } else if (code == EN_KILLFOCUS && doc_.tool.reinforcementTurn <= 1) {
                swMessageBox(hwnd, "配置条件の登場ターンが2ターン未満に設定されています。", "注意", MB_OK | MB_ICONWARNING);
                SetDlgItemInt(hwnd, TurnEdit, 2, FALSE);
                doc_.SetReinforcementTurn(2, QMRMECDocument::kTurnFromPalette);
            }
            return 1;
        default:
            if (id >= FirstAltitudeButton && id < FirstAltitudeButton + 6 && code == BN_CLICKED) {
                if (auto* filter = AltitudeButton(id - FirstAltitudeButton)) filter->SetHeldDown(!filter->HeldDown());
                FillWeaponList(true);
                return 1;
            }
            return swCWindow::OnCommand(m, id, code);
    }
}

// One weapon of the list: its class icon in the side's colours and its name, coloured by
// where its id lies (user weapons apart from the built-in ones).
void QMRMECTroopPaletteWindow::DrawWeaponItem(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return;
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HPEN grey = CreatePen(PS_SOLID, 1, PALETTERGB(128, 128, 128));
    HGDIOBJ oldPen = SelectObject(dc, grey);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.right, r.bottom - 1);
    SelectObject(dc, oldPen);
    DeleteObject(grey);
    const int weaponId = static_cast<int>(item.itemData);
    const WeaponRecord* weapon = doc_.Weapon(weaponId);
    const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    const int side = SelectedData(SideList);
    const int iconRow = side >= 0 && side < QMRMECDocument::kCountries ? side + 1 : 0;  // row 0: civilians
    if (weapon && icons && icons->Handle()) {
        const int column = weapon->GetClassIconIndex(doc_.Master());
        swCDC(dc).DrawBitmapKeyed(r.left, r.top, icons->Handle(),
                                  RECT{16 * column, 16 * iconRow, 16 * column + 16, 16 * iconRow + 16},
                                  RGB(255, 0, 255));
    }
    if (weapon) {
        const std::string name(weapon->name, strnlen(weapon->name, sizeof weapon->name));
        HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendDlgItemMessageA(hwnd, WeaponList, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, weaponId >= 10000 ? PALETTERGB(244, 0, 0) : weaponId >= 5000 ? PALETTERGB(0, 200, 0) : RGB(0, 0, 0));
        RECT text = {r.left + 17, r.top + 1, r.right, r.bottom};
        DrawTextA(dc, name.c_str(), -1, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, oldFont);
    }
    if (item.itemState & ODS_SELECTED) InvertRect(dc, &r);
}

int QMRMECTroopPaletteWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_DESTROY:
            SavePlacement(kClassName);
            return 0;
        case WM_CLOSE:
            if (owner_) PostMessageA(owner_, 1143, 1, 0);
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        case 1129:  // the user production types changed
            FillProductionTypes();
            FillWeaponList(true);
            return 1;
        case 1130:
            ShowTurnControls();
            return 1;
        case 1131:
            SendDlgItemMessageA(hwnd, TurnUpDown, UDM_SETPOS32, 0, doc_.tool.reinforcementTurn);
            return 1;
        case 1132:
            SelectSideProductionType();
            FillWeaponList(true);
            return 1;
        case WM_DRAWITEM: {
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam);
            if (item->CtlID != WeaponList) return 0;
            DrawWeaponItem(*item);
            m.result = TRUE;
            return 1;
        }
        default:
            return 0;
    }
}
