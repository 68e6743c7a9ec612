#include "game/dialogs/QMRCProductTypeEditWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/swApplication.h"
#include "framework/swControlEdit.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "framework/swStripButtonFamily.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCPictureWindow.h"
#include "game/dialogs/QMRCProductTypeListWindow.h"
#include "game/info/QMRCWeaponComparators.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const char* const kPlacement = "ProductEdit";
const int kRowHeight = 18, kVisibleRows = 20, kMaxMoved = 2000;
const RECT kSummaryStrip = {388, 38, 772, 74};

struct ListGeometry {
    int x, width;       // in the window; width of a row
    RECT selectedFace;  // in edit_btn.bmp
};
const ListGeometry kMembers = {438, 318, {0, 144, 318, 162}};
const ListGeometry kCandidates = {8, 362, {0, 162, 362, 180}};
const ListGeometry& GeometryOf(int list) {
    return list == ProductTypeEditWindow::MemberList ? kMembers : kCandidates;
}

std::unique_ptr<swCBitmap> LoadPicture(const char* file) {
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    try {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        picture->LoadFile(path.c_str(), 0);
        return picture;
    } catch (const swCError&) {  // the window works without it
        return nullptr;
    }
}

swCStripButton* ButtonOf(HWND dialog, int id) {
    return dynamic_cast<swCStripButton*>(swCWindow::FromHandle(GetDlgItem(dialog, id)));
}

void ShowPressed(HWND dialog, int id, bool pressed) {
    swCStripButton* button = ButtonOf(dialog, id);
    if (!button || button->alwaysPushed == pressed) return;
    button->alwaysPushed = pressed;
    InvalidateRect(button->hwnd, nullptr, FALSE);
}
}  // namespace

QMRCProductTypeWeaponList::QMRCProductTypeWeaponList(ProductTypeEditWindow* window, int id)
    : swCControl("ListBox", window, id, 0), window_(window) {}

int QMRCProductTypeWeaponList::OnMessage(swCMessage& m) {
    static const UINT wheel = RegisterWindowMessageA("MSWHEEL_ROLLMSG");
    bool repaint = m.msg == wheel || m.msg == WM_MOUSEWHEEL || m.msg == LB_SETTOPINDEX;
    if ((m.msg == WM_VSCROLL || m.msg == WM_HSCROLL) && LOWORD(m.wParam) != SB_ENDSCROLL) repaint = true;
    if (m.msg == WM_KEYDOWN && m.wParam >= VK_PRIOR && m.wParam <= VK_DOWN) repaint = true;
    if (m.msg == WM_ERASEBKGND) {
        window_->PaintListBackground(id, reinterpret_cast<HDC>(m.wParam));
        m.result = 1;
        return 1;
    }
    const int handled = swCControl::OnMessage(m);
    if (repaint && hwnd) InvalidateRect(hwnd, nullptr, TRUE);
    return handled;
}

void QMRCProductTypeWeaponList::DrawItem(DRAWITEMSTRUCT* item) {
    if (item) window_->DrawRow(id, *item);
}

ProductTypeEditWindow::ProductTypeEditWindow(swCWindow* parent, QMRCGameState& state, int slot)
    : swCDialog(kTemplate, parent), state_(state), slot_(slot), background_(LoadPicture("edit_bg.bmp")),
      strip_(LoadPicture("edit_btn.bmp")), icons_(LoadPicture("category.bmp")) {
    std::memset(&working_, 0, sizeof working_);
    if (const ProductionTypeRecord* type = state_.GetProductionType(FirstUserProductionType + slot)) working_ = *type;
}

ProductTypeEditWindow::~ProductTypeEditWindow() = default;

int ProductTypeEditWindow::OnInitDialog() {
    HWND d = hwnd;
    PlaceDialog(d, kWidth, kHeight, CentreOver(parent ? parent->hwnd : nullptr, d, kWidth, kHeight));
    AddControl(d, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, 0, NameEdit, 113, 16, 110, 16, 12);
    SendDlgItemMessageA(d, NameEdit, EM_LIMITTEXT, kNameBytes, 0);
    auto* name = new swCEdit(this, NameEdit, 0);
    name->SetForbiddenChars(".\\/:;*?\"<>|");

    HWND combo = AddControl(d, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                            ClassCombo, 112, 40, 180, 256, 14);
    auto addClass = [&](const char* text, int data) {
        const LRESULT item = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        if (item >= 0) SendMessageA(combo, CB_SETITEMDATA, item, data);
    };
    addClass("全兵器タイプ", kAllUnitClasses);
    for (int c = 0; c < UnitClassCount; ++c)
        if (c != UnitClassWarhead) addClass(GetUnitClassName(c), c);
    SendMessageA(combo, CB_SETCURSEL, 0, 0);

    for (int layer = 0; layer < kProductLayerCount; ++layer) {
        auto* button = new swCEditButtonSized(this, layer, FirstLayerButton + layer, 8 + 48 * layer, 68);
        button->alwaysPushed = true;
    }
    new swCEditButtonSized(this, 13, CandidateByClass, 8, 120);
    new swCEditButtonSized(this, 14, CandidateByName, 126, 120);
    new swCEditButtonSized(this, 15, CandidateByPrice, 326, 120);
    new swCEditButtonSized(this, 11, MemberByClass, 438, 120);
    new swCEditButtonSized(this, 12, MemberByName, 556, 120);

    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    const DWORD listStyle = LBS_OWNERDRAWFIXED | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                            WS_TABSTOP;
    for (int list : {MemberList, CandidateList}) {
        const ListGeometry& g = GeometryOf(list);
        HWND box = AddControl(d, "LISTBOX", "", listStyle, 0, list, g.x, 140, g.width + scroll, 360, 12);
        SendMessageA(box, LB_SETITEMHEIGHT, 0, kRowHeight);
        new QMRCProductTypeWeaponList(this, list);
    }
    new swCEditButtonSized(this, 7, RemoveButton, 128, 506);
    new swCEditButtonSized(this, 6, AddButton, 248, 506);
    new swCEditButtonSized(this, 8, DetailButton, 408, 506);
    new swCEditButtonSized(this, 9, SaveButton, 568, 506);
    new swCEditButtonSized(this, 10, CloseButton, 680, 506);
    UpdateHeaderLooks(MemberList);
    UpdateHeaderLooks(CandidateList);
    RestorePlacement(kPlacement, false, true);
    return 1;
}

int ProductTypeEditWindow::ExchangeData(int direction) {
    if (direction == 1) return Save() ? 1 : 0;
    loading_ = true;
    const std::string name(working_.name, strnlen(working_.name, sizeof working_.name));
    SetDlgItemTextA(hwnd, NameEdit, name.c_str());
    loading_ = false;
    FillMemberList();
    FillCandidateList();
    UpdateDetailButton();
    UpdateSaveButton();
    DrawSummary();
    return 1;
}

std::vector<int> ProductTypeEditWindow::Rows(int list) const {
    std::vector<int> ids;
    HWND box = GetDlgItem(hwnd, list);
    const int count = static_cast<int>(SendMessageA(box, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        ids.push_back(static_cast<int>(SendMessageA(box, LB_GETITEMDATA, row, 0)) - 1);
    return ids;
}

void ProductTypeEditWindow::WriteRows(HWND box, const std::vector<int>& ids) {
    SendMessageA(box, WM_SETREDRAW, FALSE, 0);
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    for (int id : ids) SendMessageA(box, LB_ADDSTRING, 0, id + 1);
    SendMessageA(box, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box, nullptr, TRUE);
}

void ProductTypeEditWindow::FillMemberList() {
    lastUsed_ = UsedList::None;
    std::vector<int> ids;
    for (int id = 0; id < ProductionWeaponIdCount; ++id)
        if (IsListedMember(state_, working_, id, filter_)) ids.push_back(id);
    WriteRows(GetDlgItem(hwnd, MemberList), ids);
    UpdateDetailButton();
    SortList(MemberList);
    UpdateRemoveButton();
}

void ProductTypeEditWindow::FillCandidateList() {
    lastUsed_ = UsedList::None;
    std::vector<int> ids;
    for (int i = 0; i < state_.GetWeaponCount(); ++i) {
        const WeaponRecord& weapon = state_.GetWeaponAt(i);
        if (IsListedCandidate(state_, working_, weapon, filter_)) ids.push_back(weapon.id);
    }
    WriteRows(GetDlgItem(hwnd, CandidateList), ids);
    UpdateDetailButton();
    SortList(CandidateList);
    UpdateAddButton();
}

void ProductTypeEditWindow::SortList(int list) {
    const bool members = list == MemberList;
    const int key = members ? memberKey_ : candidateKey_;
    const bool reverse = members ? memberReverse_ : candidateReverse_;
    std::vector<int> ids = Rows(list);
    const QMRCWeaponLookup lookup = [this](int id) { return state_.FindWeapon(id); };
    const QMRCWeaponComparison compare =
        key == 0 ? CompareWeaponsByClass : key == 1 ? CompareWeaponsByName : CompareWeaponsByProductKey;
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return compare(lookup, a, b); });
    if (reverse) std::reverse(ids.begin(), ids.end());
    HWND box = GetDlgItem(hwnd, list);
    for (size_t row = 0; row < ids.size(); ++row) SendMessageA(box, LB_SETITEMDATA, row, ids[row] + 1);
    UpdateHeaderLooks(list);
    InvalidateRect(box, nullptr, TRUE);
}

void ProductTypeEditWindow::UpdateHeaderLooks(int list) {
    if (list == MemberList) {
        ShowPressed(hwnd, MemberByClass, memberKey_ == 0);
        ShowPressed(hwnd, MemberByName, memberKey_ == 1);
    } else {
        ShowPressed(hwnd, CandidateByClass, candidateKey_ == 0);
        ShowPressed(hwnd, CandidateByName, candidateKey_ == 1);
        ShowPressed(hwnd, CandidateByPrice, candidateKey_ == 2);
    }
}

void ProductTypeEditWindow::SetSortKey(int list, int key) {
    int& current = list == MemberList ? memberKey_ : candidateKey_;
    bool& reverse = list == MemberList ? memberReverse_ : candidateReverse_;
    if (current == key) {
        reverse = !reverse;
    } else {
        current = key;
        reverse = false;
    }
    SortList(list);
}

void ProductTypeEditWindow::MoveSelected(int from, int to, bool add) {
    HWND source = GetDlgItem(hwnd, from);
    const int selectedCount = static_cast<int>(SendMessageA(source, LB_GETSELCOUNT, 0, 0));
    std::vector<int> rows(std::max(0, std::min(selectedCount, kMaxMoved)));
    if (!rows.empty())
        rows.resize(static_cast<size_t>(std::max<LRESULT>(
            0, SendMessageA(source, LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data())))));
    std::sort(rows.begin(), rows.end());
    const int top = static_cast<int>(SendMessageA(source, LB_GETTOPINDEX, 0, 0));
    HWND target = GetDlgItem(hwnd, to);
    int moved = 0;
    for (int row : rows) {
        const int at = row - moved;  // earlier deletions moved it up
        const LRESULT data = SendMessageA(source, LB_GETITEMDATA, at, 0);
        if (data == LB_ERR) continue;
        working_.Set(static_cast<int>(data) - 1, add);
        SendMessageA(source, LB_DELETESTRING, at, 0);
        SendMessageA(target, LB_ADDSTRING, 0, data);
        ++moved;
    }
    SortList(to);
    if (moved > 0) {
        modified_ = true;
        UpdateSaveButton();
    }
    const int count = static_cast<int>(SendMessageA(source, LB_GETCOUNT, 0, 0));
    const int keptTop = count - top < kVisibleRows ? std::max(count - kVisibleRows, 0) : top;
    SendMessageA(source, LB_SETTOPINDEX, keptTop, 0);
    InvalidateRect(source, nullptr, TRUE);
    UpdateDetailButton();
    UpdateAddButton();
    UpdateRemoveButton();
    DrawSummary();
}

void ProductTypeEditWindow::DrawSummary() {
    totals_ = TotalProductType(state_, working_);
    InvalidateRect(hwnd, &kSummaryStrip, FALSE);
}

void ProductTypeEditWindow::ShowWeaponDetail() {
    if (lastUsed_ == UsedList::None) return;
    HWND box = GetDlgItem(hwnd, lastUsed_ == UsedList::Members ? MemberList : CandidateList);
    int row = -1;
    if (SendMessageA(box, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&row)) != 1 || row < 0) return;
    const int id = static_cast<int>(SendMessageA(box, LB_GETITEMDATA, row, 0)) - 1;
    if (id >= 0 && theApp.mainWindow && theApp.mainWindow->hwnd)
        SendMessageA(theApp.mainWindow->hwnd, QMRCMainMsg::OpenWeaponInfo, static_cast<WPARAM>(id), 0);
}

void ProductTypeEditWindow::UpdateDetailButton() { EnableItem(hwnd, DetailButton, lastUsed_ != UsedList::None); }

void ProductTypeEditWindow::UpdateAddButton() {
    EnableItem(hwnd, AddButton, SendDlgItemMessageA(hwnd, CandidateList, LB_GETSELCOUNT, 0, 0) > 0);
}

void ProductTypeEditWindow::UpdateRemoveButton() {
    EnableItem(hwnd, RemoveButton, SendDlgItemMessageA(hwnd, MemberList, LB_GETSELCOUNT, 0, 0) > 0);
}

void ProductTypeEditWindow::UpdateSaveButton() { EnableItem(hwnd, SaveButton, modified_); }

void ProductTypeEditWindow::ToggleLayer(int layer) {
    filter_.layerMask ^= 1 << layer;
    ShowPressed(hwnd, FirstLayerButton + layer, (filter_.layerMask & (1 << layer)) != 0);
    FillMemberList();
    FillCandidateList();
}

bool ProductTypeEditWindow::Save() {
    char text[64] = {};
    GetDlgItemTextA(hwnd, NameEdit, text, sizeof text);
    std::string name;
    TrimTrailingBlanks(name, text);
    if (name.empty()) {
        swMessageBox(hwnd, "生産タイプ名を入力してください。", "注意", MB_OK);
        return false;
    }
    ProductionTypeRecord saved = working_;
    std::memset(saved.name, 0, sizeof saved.name);
    std::memcpy(saved.name, name.data(), std::min(name.size(), sizeof saved.name - 1));
    if (!CommitUserProductType(state_, slot_, saved, hwnd)) return false;
    working_ = saved;
    modified_ = false;
    return true;
}

void ProductTypeEditWindow::Close(int value) {
    result = value;
    EndModal();
}

void ProductTypeEditWindow::CloseAsked() {
    if (modified_ && swMessageBox(hwnd, "保存されていない生産タイプですが、編集を終了してよろしいですか？", "確認",
                                  MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    Close(1);
}

int ProductTypeEditWindow::OnCommand(swCMessage&, int id, int code) {
    if (id >= FirstLayerButton && id < FirstLayerButton + kProductLayerCount) {
        if (code == BN_CLICKED) ToggleLayer(id - FirstLayerButton);
        return 1;
    }
    switch (id) {
    case ClassCombo:
        if (code == CBN_SELCHANGE) {
            const LRESULT item = SendDlgItemMessageA(hwnd, ClassCombo, CB_GETCURSEL, 0, 0);
            filter_.unitClass = item < 0 ? kAllUnitClasses
                                         : static_cast<int>(SendDlgItemMessageA(hwnd, ClassCombo, CB_GETITEMDATA, item, 0));
            FillMemberList();
            FillCandidateList();
        }
        return 1;
    case MemberByClass:
    case MemberByName:
        SetSortKey(MemberList, id - MemberByClass);
        return 1;
    case CandidateByClass:
    case CandidateByName:
    case CandidateByPrice:
        SetSortKey(CandidateList, id - CandidateByClass);
        return 1;
    case MemberList:
        if (code == LBN_SELCHANGE) {
            lastUsed_ = UsedList::Members;
            UpdateDetailButton();
            UpdateRemoveButton();
        } else if (code == LBN_DBLCLK) {
            MoveSelected(MemberList, CandidateList, false);
        }
        return 1;
    case CandidateList:
        if (code == LBN_SELCHANGE) {
            lastUsed_ = UsedList::Candidates;
            UpdateDetailButton();
            UpdateAddButton();
        } else if (code == LBN_DBLCLK) {
            MoveSelected(CandidateList, MemberList, true);
        }
        return 1;
    case RemoveButton:
        MoveSelected(MemberList, CandidateList, false);
        return 1;
    case AddButton:
        MoveSelected(CandidateList, MemberList, true);
        return 1;
    case NameEdit:
        if (code == EN_UPDATE && !loading_) {
            modified_ = true;
            UpdateSaveButton();
        }
        return 1;
    case SaveButton:
        ExchangeData(1);
        UpdateSaveButton();
        return 1;
    case CloseButton:
        CloseAsked();
        return 1;
    case DetailButton:
        ShowWeaponDetail();
        return 1;
    case IDCANCEL:  // Escape: as the close button, unsaved changes are asked about
        CloseAsked();
        return 1;
    default:
        return 1;  // Return does nothing here
    }
}

void ProductTypeEditWindow::PaintListBackground(int list, HDC dc) {
    HWND box = GetDlgItem(hwnd, list);
    RECT client;
    GetClientRect(box, &client);
    const ListGeometry& g = GeometryOf(list);
    if (background_)
        swCDC(dc).DrawBitmap(0, 0, background_->Handle(), RECT{g.x, 140, g.x + client.right, 140 + client.bottom});
    else
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
}

void ProductTypeEditWindow::DrawRow(int list, const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) return;
    const ListGeometry& g = GeometryOf(list);
    const int id = static_cast<int>(item.itemData) - 1;
    const WeaponRecord* weapon = state_.FindWeapon(id);
    HDC screen = item.hDC;
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP row = CreateCompatibleBitmap(screen, g.width, kRowHeight);
    HGDIOBJ oldBitmap = SelectObject(dc, row);
    swCDC out(dc);
    const RECT all = {0, 0, g.width, kRowHeight};
    const int top = item.rcItem.top;
    if ((item.itemState & ODS_SELECTED) && strip_)
        out.DrawBitmap(0, 0, strip_->Handle(), g.selectedFace);
    else if (background_)
        out.DrawBitmap(0, 0, background_->Handle(), RECT{g.x, top + 140, g.x + g.width, top + 140 + kRowHeight});
    else
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject((item.itemState & ODS_SELECTED) ? GRAY_BRUSH : DKGRAY_BRUSH)));
    if (weapon) {
        if (icons_) {
            const int column = weapon->GetClassIconIndex(state_);
            out.DrawBitmapKeyed(2, 1, icons_->Handle(), RECT{16 * column, 16, 16 * column + 16, 32}, RGB(255, 0, 255));
        }
        HGDIOBJ oldFont = SelectObject(dc, DialogFont(12));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, id > 9999 ? 0x200FFFF : 0x2FFFFFF);
        const UINT flags = DT_SINGLELINE | DT_NOPREFIX;
        RECT unitClass = {20, 3, 116, 15}, name = {122, 3, 314, 15};
        DrawTextA(dc, GetUnitClassName(weapon->unitClass), -1, &unitClass, flags);
        const std::string weaponName(weapon->name, strnlen(weapon->name, sizeof weapon->name));
        DrawTextA(dc, weaponName.c_str(), -1, &name, flags);
        if (list == CandidateList) {
            char price[16];
            std::snprintf(price, sizeof price, "%5d", TroopPrice(*weapon));
            RECT cell = {322, 3, 358, 15};
            DrawTextA(dc, price, -1, &cell, flags | DT_RIGHT);
        }
        SelectObject(dc, oldFont);
    }
    BitBlt(screen, item.rcItem.left, top, g.width, kRowHeight, dc, 0, 0, SRCCOPY);
    SelectObject(dc, oldBitmap);
    DeleteObject(row);
    DeleteDC(dc);
}

int ProductTypeEditWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (background_) swCDC(dc).DrawBitmap(0, 0, background_->Handle(), RECT{0, 0, kWidth, kHeight});
        // The summary strip: seven columns, total then the six layers.
        HGDIOBJ oldFont = SelectObject(dc, DialogFont(12));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, 0x2FFFFFF);
        for (int i = 0; i < 7; ++i) {
            const int x = 436 + 56 * i;
            const int count = i == 0 ? totals_.count : totals_.perLayer[i - 1];
            const long long price = i == 0 ? totals_.price : totals_.pricePerLayer[i - 1];
            char text[24];
            std::snprintf(text, sizeof text, "%4d", count);
            RECT countCell = {x - 24, 38, x, 50};
            DrawTextA(dc, text, -1, &countCell, DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
            std::snprintf(text, sizeof text, "%8lld", price);
            RECT priceCell = {x - 48, 62, x, 74};
            DrawTextA(dc, text, -1, &priceCell, DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
        }
        SelectObject(dc, oldFont);
        EndPaint(hwnd, &paint);
        m.result = 0;
        return 1;
    }
    case WM_CTLCOLOREDIT: {
        // The name sits on the picture: white text on the field's dark face.
        HDC dc = reinterpret_cast<HDC>(m.wParam);
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, RGB(30, 36, 44));
        static HBRUSH face = CreateSolidBrush(RGB(30, 36, 44));
        m.result = reinterpret_cast<LRESULT>(face);
        return 1;
    }
    default: {
        QMRCPictureWindowParts parts;
        parts.picture = background_.get();
        parts.placement = kPlacement;
        parts.seeThroughLists = true;
        // A close request (Alt+F4) asks about unsaved changes as the close button does.
        parts.close = [this] { CloseAsked(); };
        return AnswerPictureWindowMessage(*this, m, parts) ? 1 : 0;
    }
    }
}
