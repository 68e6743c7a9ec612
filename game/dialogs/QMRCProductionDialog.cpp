#include "game/dialogs/QMRCProductionDialog.h"

#include "game/dialogs/QMRCDialogKit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/swApplication.h"
#include "framework/swPrompt.h"
#include "framework/swStripButtonFamily.h"
#include "game/dialogs/QMRCWeaponListRow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCArmChooser.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kHeight = 322;
const int kRunningTimer = 1;
const int kRowHeight = kWeaponRowHeight, kListWidth = kWeaponRowWidth;
const int kStoredRowHeight = 33;
const uint32_t kStoredTroopBit = 0x80000000u;
const COLORREF kGrey = RGB(128, 128, 128);

void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }

int SelectedRow(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0));
}
}  // namespace

QMRCProductionDialog::QMRCProductionDialog(swCWindow* parent, QMRCPlayState& state, int column, int row,
                                           QMRCArmChooser& arms)
    : swCDialog(kTemplate, parent), state_(state), arms_(arms), desk_(state, column, row), order_(desk_.Candidates()) {}

QMRCProductionDialog::~QMRCProductionDialog() = default;

int QMRCProductionDialog::WeaponOfRow(int row) const {
    return row >= 0 && row < static_cast<int>(order_.size()) ? order_[row] : -1;
}

int QMRCProductionDialog::Machines() const {
    const int item = static_cast<int>(SendDlgItemMessageA(hwnd, MachinesCombo, CB_GETCURSEL, 0, 0));
    if (item < 0) return 10;
    return static_cast<int>(SendDlgItemMessageA(hwnd, MachinesCombo, CB_GETITEMDATA, item, 0));
}

void QMRCProductionDialog::Warn(const char* text) { swMessageBox(hwnd, text, "警告", MB_OK); }

int QMRCProductionDialog::OnInitDialog() {
    HWND d = hwnd;
    const bool storage = desk_.Storage();
    width_ = storage ? 836 : 588;
    HWND owner = theApp.mainWindow ? theApp.mainWindow->hwnd : (parent ? parent->hwnd : nullptr);
    PlaceDialog(d, width_, kHeight, CentreOver(owner, d, width_, kHeight));

    auto label = [&](int id, const char* text, int x, int y, int w, DWORD align = SS_LEFT) {
        AddControl(d, "STATIC", text, align, 0, id, x, y, w, 14, 14);
    };
    // The sort headers: picture strips whose captions are in the pictures; the active one
    // stays held down.
    headers_[0] = new swCButton96x20(this, 0, SortByClass, 12, 10);
    headers_[1] = new swCButton272x20(this, 0, SortByName, 108, 10);
    headers_[2] = new swCButton68x20(this, 0, SortByPrice, 380, 10);
    HWND list = AddControl(d, "LISTBOX", "", LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE, WeaponList, 8, 30, kListWidth + 4 + GetSystemMetrics(SM_CXVSCROLL),
                           14 * kRowHeight + 4, 14);
    SendMessageA(list, LB_SETITEMHEIGHT, 0, kRowHeight);
    new QMRCDrawRelay(this, WeaponList, [this](const DRAWITEMSTRUCT& item) { DrawWeaponRow(item); });
    // The relay attaches to the control that exists when it is made: the control comes first.
    AddControl(d, "BUTTON", "", BS_OWNERDRAW | WS_DISABLED, 0, HexPicture, 510, 8, 32, 32, 0);
    new QMRCDrawRelay(this, HexPicture, [this](const DRAWITEMSTRUCT& item) {
        FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        QMRCGamePictures::Current()->DrawHex32(item.hDC, item.rcItem.left, item.rcItem.top, desk_.Column(), desk_.Row());
    });

    const MapCellRecord* cell = state_.mapContents.planes.Cell(desk_.Column(), desk_.Row());
    const LandRecord* land = cell ? state_.FindLand(state_.GetEffectiveLandType(*cell)) : nullptr;
    char name[sizeof land->name + 1] = {};
    if (land) std::memcpy(name, land->name, sizeof land->name);
    label(LandName, name, 464, 44, 124, SS_CENTER);

    const BuildingRecord* building = state_.mapContents.GetHexBuilding(desk_.Column(), desk_.Row());
    const LandRecord* buildingLand = building ? state_.FindLand(building->landType) : nullptr;
    if (buildingLand && (buildingLand->kind == 16 || buildingLand->kind == 17)) {
        const bool airfield = buildingLand->kind == 16;
        const int mask = building->layerMask;
        auto mark = [&](const char* what, int bit) {
            static char text[2][24];
            char* out = text[bit == 0x02 || bit == 0x10 ? 0 : 1];
            std::snprintf(out, 24, "%s:%s", what, mask == 0 || (mask & bit) ? "○" : "×");
            return out;
        };
        label(UpperMark, mark(airfield ? "高空" : "海上", airfield ? 0x02 : 0x10), 464, 62, 124, SS_CENTER);
        label(LowerMark, mark(airfield ? "低空" : "海中", airfield ? 0x04 : 0x20), 464, 78, 124, SS_CENTER);
    }

    label(MarketLabel, "相場", 472, 196, 42);
    char text[64];
    if (state_.GetRuleOption(RuleSwitchId::MarketPrices))
        std::snprintf(text, sizeof text, "%d%%", state_.GetCountry(desk_.Country()).priceFactor);
    else
        std::snprintf(text, sizeof text, "--");
    label(MarketValue, text, 514, 196, 56, SS_RIGHT);
    label(FundsLabel, "軍資金", 472, 216, 42);
    label(FundsValue, "", 514, 216, 56, SS_RIGHT);
    label(TroopsLabel, "部隊数", 472, 236, 42);
    label(TroopsValue, "", 514, 236, 56, SS_RIGHT);
    if (desk_.Limited()) {
        label(ProducedLabel, "生産数", 472, 256, 42);
        label(ProducedValue, "", 514, 256, 56, SS_RIGHT);
    }
    label(MachinesLabel, "生産機数", 478, 128, 56);
    HWND combo = AddControl(d, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, MachinesCombo, 534, 126,
                            40, 224, 14);
    for (int n = 1; n <= 10; ++n) {
        std::snprintf(text, sizeof text, "%2d", n);
        int item = static_cast<int>(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
        SendMessageA(combo, CB_SETITEMDATA, item, n);
    }
    SendMessageA(combo, CB_SETCURSEL, 9, 0);

    if (storage) {
        label(StoredLabel, "収納部隊", 588, 8, 56);
        HWND stored = AddControl(d, "LISTBOX", "", LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
                                 WS_EX_CLIENTEDGE, StoredList, 588, 24, 244, 206, 12);
        SendMessageA(stored, LB_SETITEMHEIGHT, 0, kStoredRowHeight);
        new QMRCDrawRelay(this, StoredList, [this](const DRAWITEMSTRUCT& item) { DrawStoredRow(item); });
        AddControl(d, "BUTTON", ">>生産>>", BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 0, ProduceButton, 478, 100, 96, 24, 14);
        AddControl(d, "BUTTON", "<<取消<<", BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 0, CancelProductionButton, 478, 150, 96,
                   24, 14);
        label(StorageCount, "", 762, 236, 70, SS_RIGHT);
        AddControl(d, "BUTTON", "Pack選択", BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 0, PackButton, 588, 236, 96, 24, 14);
        AddControl(d, "BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, 0, OkButton, width_ - 216, 290, 96, 24, 14);
    } else {
        AddControl(d, "BUTTON", "生産", BS_PUSHBUTTON | WS_TABSTOP, 0, ProduceButton, width_ - 216, 290, 96, 24, 14);
    }
    AddControl(d, "BUTTON", "兵器詳細", BS_PUSHBUTTON | WS_TABSTOP, 0, DetailButton, width_ - 328, 290, 96, 24, 14);
    AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, CancelButton, width_ - 104, 290, 96, 24, 14);

    for (size_t i = 0; i < order_.size(); ++i) SendMessageA(list, LB_ADDSTRING, 0, static_cast<LPARAM>(i));
    SortList(SortByClass);
    FillStoredList();
    ShowCounts();
    UpdateButtons();
    SetTimer(d, kRunningTimer, 100, nullptr);
    return 1;
}

void QMRCProductionDialog::FillStoredList() {
    if (!desk_.Storage()) return;
    HWND stored = GetDlgItem(hwnd, StoredList);
    const int selected = SelectedRow(hwnd, StoredList);
    SendMessageA(stored, LB_RESETCONTENT, 0, 0);
    for (const auto& troop : desk_.StoredTroops())
        SendMessageA(stored, LB_ADDSTRING, 0,
                     static_cast<LPARAM>(kStoredTroopBit | static_cast<uint32_t>(troop.first + 1) << 16 |
                                         static_cast<uint32_t>(troop.second & 0xFFFF)));
    for (const PendingProduction& p : desk_.Pending())
        SendMessageA(stored, LB_ADDSTRING, 0,
                     static_cast<LPARAM>(static_cast<uint32_t>(p.machines) << 16 | static_cast<uint32_t>(p.weaponId + 1)));
    const int rows = desk_.StorageRows();
    if (rows > 0 && selected >= 0) SendMessageA(stored, LB_SETCURSEL, std::min(selected, rows - 1), 0);
    char text[32];
    std::snprintf(text, sizeof text, "収納数 %d/%d", rows, desk_.StorageCapacity());
    SetText(hwnd, StorageCount, text);
}

void QMRCProductionDialog::ShowCounts() {
    char text[32];
    std::snprintf(text, sizeof text, "%d", desk_.Funds());
    SetText(hwnd, FundsValue, text);
    std::snprintf(text, sizeof text, "%d/%-3d", desk_.TroopCount(), desk_.TroopLimit());
    SetText(hwnd, TroopsValue, text);
    if (desk_.Limited()) {
        std::snprintf(text, sizeof text, "%d/%-3d", desk_.ProductionCount(), desk_.ProductionLimit());
        SetText(hwnd, ProducedValue, text);
    }
    InvalidateRect(GetDlgItem(hwnd, WeaponList), nullptr, FALSE);
}

void QMRCProductionDialog::UpdateButtons() {
    const bool weapon = SelectedRow(hwnd, WeaponList) >= 0;
    if (desk_.Storage()) {
        EnableItem(hwnd, ProduceButton, weapon);
        const int row = SelectedRow(hwnd, StoredList) - static_cast<int>(desk_.StoredTroops().size());
        EnableItem(hwnd, CancelProductionButton, row >= 0 && row < static_cast<int>(desk_.Pending().size()));
        const int pending = SelectedPending();
        const WeaponRecord* packed = pending >= 0 ? state_.FindWeapon(desk_.Pending()[pending].weaponId) : nullptr;
        EnableItem(hwnd, PackButton, packed && packed->HasSeveralModes());
    }
}

int QMRCProductionDialog::SelectedPending() const {
    const int row = SelectedRow(hwnd, StoredList) - static_cast<int>(desk_.StoredTroops().size());
    return row >= 0 && row < static_cast<int>(desk_.Pending().size()) ? row : -1;
}

void QMRCProductionDialog::ChoosePack() {
    const int pending = SelectedPending();
    if (pending < 0) return;
    const PendingProduction& p = desk_.Pending()[pending];
    const WeaponRecord* weapon = state_.FindWeapon(p.weaponId);
    if (!weapon || !weapon->HasSeveralModes()) return;
    const int mode = arms_.ChooseWeaponMode(this, p.weaponId, p.mode);
    if (mode >= 0) desk_.SetPendingMode(pending, mode);
    if (!state_.gameRunning) {
        result = 0;
        EndModal();
    }
}

void QMRCProductionDialog::SortList(int id) {
    if (id == activeSort_) {
        std::reverse(order_.begin(), order_.end());
    } else {
        activeSort_ = id;
        auto weapon = [this](int wid) { return state_.FindWeapon(wid); };
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            const WeaponRecord* wa = weapon(a);
            const WeaponRecord* wb = weapon(b);
            if (id == SortByName) return lstrcmpA(wa->name, wb->name) < 0;
            if (id == SortByPrice) {
                const long long pa = static_cast<long long>(wa->members) * wa->price;
                const long long pb = static_cast<long long>(wb->members) * wb->price;
                if (pa != pb) return pa < pb;
                return a < b;
            }
            if (wa->unitClass != wb->unitClass) return wa->unitClass < wb->unitClass;
            return a < b;
        });
    }
    ShowActiveSort();
    HWND list = GetDlgItem(hwnd, WeaponList);
    InvalidateRect(list, nullptr, FALSE);
    SetFocus(list);
}

void QMRCProductionDialog::ShowActiveSort() {
    const int ids[3] = {SortByClass, SortByName, SortByPrice};
    for (int k = 0; k < 3; ++k)
        if (headers_[k] && headers_[k]->hwnd) SendMessageA(headers_[k]->hwnd, BM_SETSTATE, ids[k] == activeSort_, 0);
}

void QMRCProductionDialog::Produce() {
    if (!state_.gameRunning) return;
    const int weaponId = WeaponOfRow(SelectedRow(hwnd, WeaponList));
    const int machines = Machines();
    ProductionRefusal refusal = desk_.Check(weaponId, machines);
    if (refusal == ProductionRefusal::None) {
        if (desk_.Storage()) {
            const WeaponRecord* weapon = state_.FindWeapon(weaponId);
            refusal = desk_.AddPending(weaponId, machines, weapon ? weapon->defaultMode : 0);
        } else if (const int troop = desk_.ProduceNow(weaponId, machines, refusal); troop >= 0) {
            const WeaponRecord* weapon = state_.FindWeapon(weaponId);
            if (weapon && weapon->HasSeveralModes()) arms_.ChooseNewTroopMode(this, desk_.Country(), troop);
            result = state_.gameRunning ? 1 : 0;
            EndModal();
            return;
        }
    }
    switch (refusal) {
    case ProductionRefusal::NoWeapon: Warn("生産する兵器を選択してください。"); break;
    case ProductionRefusal::NoRoomForTroops: Warn("これ以上部隊を生産できません。"); break;
    case ProductionRefusal::NoFunds: Warn("兵器を購入するための軍資金が足りません。"); break;
    case ProductionRefusal::StorageFull: Warn("建物の最大収納数を超えるため生産できません。"); break;
    case ProductionRefusal::Refused: Warn("この地点に兵器を生産することができませんでした。"); break;
    default: break;  // a taken layer is drawn grey; a stopped game does nothing
    }
    FillStoredList();
    ShowCounts();
    UpdateButtons();
}

void QMRCProductionDialog::CancelProduction() {
    const int selected = SelectedRow(hwnd, StoredList);
    if (selected < 0) {
        Warn("生産を取り消す収納部隊を選択してください。");
        return;
    }
    if (!desk_.CancelPending(selected - static_cast<int>(desk_.StoredTroops().size()))) return;
    FillStoredList();
    ShowCounts();
    UpdateButtons();
}

void QMRCProductionDialog::Commit() {
    if (!state_.gameRunning) return;
    desk_.Commit();
    result = 1;
    EndModal();
}

void QMRCProductionDialog::ShowWeaponDetail() {
    const int weaponId = WeaponOfRow(SelectedRow(hwnd, WeaponList));
    if (weaponId < 0) {
        Warn("詳細を表示する兵器を選択してください。");
        return;
    }
    if (theApp.mainWindow && theApp.mainWindow->hwnd)
        SendMessageA(theApp.mainWindow->hwnd, QMRCMainMsg::OpenWeaponInfo, static_cast<WPARAM>(weaponId), 0);
}

int QMRCProductionDialog::OnCommand(swCMessage&, int id, int code) {
    switch (id) {
    case WeaponList:
        if (code == LBN_SELCHANGE) UpdateButtons();
        if (code == LBN_DBLCLK) Produce();
        return 1;
    case ProduceButton:
        if (code == BN_CLICKED) Produce();
        return 1;
    case OkButton:
        if (code == BN_CLICKED && desk_.Storage()) Commit();
        return 1;
    case CancelButton:
        if (code == BN_CLICKED) {
            result = 0;
            EndModal();
        }
        return 1;
    case StoredList:
        if (code == LBN_SELCHANGE) UpdateButtons();
        if (code == LBN_DBLCLK) CancelProduction();
        return 1;
    case CancelProductionButton:
        if (code == BN_CLICKED) CancelProduction();
        return 1;
    case PackButton:
        if (code == BN_CLICKED) ChoosePack();
        return 1;
    case SortByClass:
    case SortByName:
    case SortByPrice:
        if (code == BN_CLICKED) SortList(id);
        return 1;
    case DetailButton:
        if (code == BN_CLICKED) ShowWeaponDetail();
        return 1;
    case MachinesCombo:
        if (code == CBN_SELCHANGE) InvalidateRect(GetDlgItem(hwnd, WeaponList), nullptr, FALSE);
        return 1;
    default:
        return 1;  // Return and Escape do nothing here
    }
}

int QMRCProductionDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case WM_TIMER:
        if (m.wParam == kRunningTimer && !state_.gameRunning) {
            result = 0;
            EndModal();
        }
        return 1;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_DESTROY:
        KillTimer(hwnd, kRunningTimer);
        return 0;
    default:
        return 0;
    }
}

void QMRCProductionDialog::DrawWeaponRow(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return;
    const int weaponId = WeaponOfRow(static_cast<int>(item.itemID));
    const WeaponRecord* weapon = weaponId >= 0 ? state_.FindWeapon(weaponId) : nullptr;
    char cost[16] = "";
    COLORREF colour = RGB(0, 0, 0);
    if (weapon) {
        const int price = desk_.CostOf(weaponId, Machines());
        const int layer = weapon->GetAltitude();
        if (layer < 0 || layer >= 16 || !(desk_.LayerMask() >> layer & 1))
            colour = kGrey;
        else if (desk_.Funds() < price)
            colour = RGB(255, 0, 0);
        std::snprintf(cost, sizeof cost, "%6d", price);
    }
    PaintWeaponListRow(item, state_, desk_.Country(), weapon, cost, colour);
}

void QMRCProductionDialog::DrawStoredRow(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return;
    HDC dc = item.hDC;
    const RECT r = item.rcItem;
    const int x = r.left, y = r.top;
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HPEN grey = CreatePen(PS_SOLID, 1, kGrey);
    HGDIOBJ oldPen = SelectObject(dc, grey);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.right, r.bottom - 1);
    SelectObject(dc, oldPen);
    DeleteObject(grey);
    const uint32_t data = static_cast<uint32_t>(item.itemData);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, DialogFont(12));
    char name[40] = {};
    char line2[16] = "生産中";
    char turns[16] = "";
    int machines = 0;
    if (data & kStoredTroopBit) {
        const int side = static_cast<int>((data >> 16) & 0x7FFF) - 1;
        const int index = static_cast<int>(data & 0xFFFF);
        const TroopRecord* t = state_.mapContents.troops.GetTroop(side, index);
        if (t) {
            QMRCGamePictures::Current()->DrawUnitIcon(dc, x, y, side, t->weaponId, true);
            std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof t->name), t->name);
            machines = t->CountMembers();
            if ((t->flags & TroopRecord::kProducing) && t->productionCountdown > 0)
                std::snprintf(turns, sizeof turns, "%3dﾀｰﾝ", t->productionCountdown);
            else
                std::snprintf(line2, sizeof line2, "収納中");
        }
        SetTextColor(dc, RGB(160, 160, 160));
    } else {
        const int weaponId = static_cast<int>(data & 0xFFFF) - 1;
        machines = static_cast<int>(data >> 16);
        QMRCGamePictures::Current()->DrawUnitIcon(dc, x, y, desk_.Country(), weaponId, true);
        if (const WeaponRecord* w = state_.FindWeapon(weaponId)) {
            std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof w->name), w->name);
            if (state_.GetRuleOption(RuleSwitchId::ProductionCount)) {
                int count = state_.GetRuleOption(RuleSwitchId::InitialProduction) && state_.turn == 1
                                ? 1 : w->GetProductionTurns();
                std::snprintf(turns, sizeof turns, "%3dﾀｰﾝ", count);
            }
        }
        SetTextColor(dc, RGB(0, 0, 0));
    }
    RECT a = {x + 32, y + 2, x + 224, y + 14};
    DrawTextA(dc, name, -1, &a, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    RECT b = {x + 32, y + 16, x + 80, y + 28};
    DrawTextA(dc, line2, -1, &b, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    char count[16];
    std::snprintf(count, sizeof count, "%2d機", machines);
    RECT c = {x + 80, y + 16, x + 116, y + 28};
    DrawTextA(dc, count, -1, &c, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    RECT e = {x + 116, y + 16, x + 160, y + 28};
    DrawTextA(dc, turns, -1, &e, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    if (item.itemState & ODS_SELECTED) InvertRect(dc, &r);
}
