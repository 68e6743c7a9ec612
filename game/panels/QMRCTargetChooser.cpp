#include "game/panels/QMRCTargetChooser.h"

#include <cstdio>

#include "game/panels/QMRCProductionBar.h"

namespace {

bool IsTroopKind(int kind) { return kind >= 0 && kind <= kChooserCivilianSide; }

}  // namespace

const char* GetChooserPromptText(int prompt) {
    switch (prompt) {
        case 0: return "　 搭載先の部隊を選択してください";
        case 1: return "　 攻撃目標を選択してください";
        case 2: return "　 攻撃する部隊を選択してください";
        case 3: return "　 移動目標を選択してください";
        default: return "";
    }
}

// ---- A row ----------------------------------------------------------------------------------

QMRCPromptBar::QMRCPromptBar(swCWindow* popup, int id, int x, int y, uint32_t entry,
                             const QMRCTargetChooserContext& context)
    : swCControl("Button", popup, id, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW),
      entry_(entry),
      context_(context) {
    CreateAt(x, y, kWidth, kHeight);
}

void QMRCPromptBar::DrawItem(DRAWITEMSTRUCT* item) {
    HDC dc = item->hDC;
    const RECT& r = item->rcItem;
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColour = SetTextColor(dc, 0x02000000);
    HGDIOBJ oldFont = context_.RowFont() ? SelectObject(dc, context_.RowFont()) : nullptr;
    const int kind = ChooserKind(entry_);
    if (kind == kChooserPrompt) {
        SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
        FillRect(dc, &r, GetSysColorBrush(COLOR_MENU));
        RECT text = r;
        DrawTextA(dc, GetChooserPromptText(ChooserValue(entry_)), -1, &text, DT_SINGLELINE | DT_VCENTER);
    } else {
        const QMRCChooserRowLook look = context_.DescribeRow(entry_);
        HBITMAP icons = context_.CategoryPicture();
        if (look.iconColumn >= 0 && icons) {
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, icons);
            GdiTransparentBlt(dc, r.left, r.top + 1, 16, 16, source, 16 * look.iconColumn, 16 * look.iconRow, 16, 16,
                              RGB(255, 0, 255));  // magenta is the cells' see-through key
            SelectObject(source, old);
            DeleteDC(source);
        }
        SetTextColor(dc, look.colour);
        RECT name = {r.left + 18, r.top + 2, r.left + 242, r.top + 16};
        DrawTextA(dc, look.name.c_str(), -1, &name, DT_SINGLELINE | DT_NOPREFIX);
        if (look.number >= 0) {
            char number[16];
            std::snprintf(number, sizeof number, "%2d", look.number);
            RECT place = {r.left + 244, r.top + 2, r.left + 258, r.top + 16};
            DrawTextA(dc, number, -1, &place, DT_SINGLELINE | DT_RIGHT);
        }
    }
    if (oldFont) SelectObject(dc, oldFont);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if ((item->itemState & ODS_FOCUS) && !(item->itemState & (ODS_GRAYED | ODS_DISABLED))) InvertRect(dc, &r);
}

// ---- The popup --------------------------------------------------------------------------------

QMRCTargetChooserPopup::QMRCTargetChooserPopup(swCWindow* parent, const QMRCTargetChooserContext& context, int mode,
                                               int x, int y, const std::vector<uint32_t>* first,
                                               const std::vector<uint32_t>* second)
    : swCDialog(kTemplate, parent), context_(context), first_(first), second_(second), x_(x), y_(y), mode_(mode) {}

QMRCTargetChooserPopup::~QMRCTargetChooserPopup() { Unhook(); }

bool QMRCTargetChooserPopup::IsCandidateEnabled(const QMRCTargetChooserContext& context, int mode, int kind,
                                                int value) {
    const bool troop = IsTroopKind(kind);
    switch (mode) {
        case 0:
            if (troop) return true;
            return kind == kChooserMissileBuilding && context.IsMissileBuildingReady(value);
        case 1:
            return troop && !context.IsInMultiSelection(kind, value);
        case 2:
            return troop && context.CanActingTroopBoard(kind, value);
        case 3:
        case 5:
            return kind != kChooserPrompt;
        case 4:
            if (kind == kChooserHex) return true;
            return kind >= 0 && kind < 8 && !context.IsInMultiSelection(kind, value);
        default:
            return false;  // nothing to choose: only a right click ends it
    }
}

bool QMRCTargetChooserPopup::HasCargoCascade(const QMRCTargetChooserContext& context, int mode, int kind,
                                             int value) {
    if (mode == 1 || mode == 3) return false;
    if (kind < 0 || kind >= 8) return false;
    return kind == context.CurrentSide() && context.CarriesTroops(kind, value);
}

int QMRCTargetChooserPopup::OnInitDialog() {
    const int n = first_ ? static_cast<int>(first_->size()) : 0;
    const int m = second_ ? static_cast<int>(second_->size()) : 0;
    const int c = StatusWidth();
    const int row = QMRCPromptBar::kHeight;
    const bool both = n > 0 && m > 0;
    RECT frame = {0, 0, QMRCPromptBar::kWidth + c, row * (n + m) + (both ? 4 : 0)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
    MoveInWorkArea(x_, y_, frame.right - frame.left, frame.bottom - frame.top, TRUE, 1);

    swCControl* sink = new swCControl("Button", this, kFocusSink, WS_CHILD | WS_VISIBLE);
    sink->CreateAt(-10, -10, 10, 10);

    auto addRows = [&](const std::vector<uint32_t>* list, int top, int rowId, int statusId, bool promptFlag) {
        for (int i = 0; list && i < static_cast<int>(list->size()); ++i) {
            const uint32_t entry = (*list)[i];
            const int kind = ChooserKind(entry), value = ChooserValue(entry);
            const int y = top + row * i;
            QMRCPromptBar* bar = new QMRCPromptBar(this, rowId + i, 0, y, entry, context_);
            EnableWindow(bar->hwnd, IsCandidateEnabled(context_, mode_, kind, value));
            const bool cascade = HasCargoCascade(context_, mode_, kind, value);
            // The row's state this turn and, when it carries troops, the arrow to their chooser.
            const bool troop = IsTroopKind(kind);
            QMRCProductionBar* status = new QMRCProductionBar(this, statusId + i, QMRCPromptBar::kWidth, y,
                                                              troop ? kind : -1, troop ? value : -1,
                                                              kind == kChooserPrompt);
            MoveWindow(status->hwnd, QMRCPromptBar::kWidth, y, c, row, FALSE);
            status->autoMoveSetting = context_.IsSettingAutoMove();  // as the map's own rows show it
            status->inAutoMoveSelection = troop && context_.IsInMultiSelection(kind, value);
            status->focusOnHover = status->notifyFocus = cascade;  // the cargo opens under the mouse
            EnableWindow(status->hwnd, cascade && !(promptFlag && kind == kChooserPrompt));
        }
    };
    addRows(first_, 0, kFirstRow, kFirstStatus, true);
    if (both) {
        swCControl* line = new swCControl("Static", this, kSeparator, WS_CHILD | WS_VISIBLE | SS_SUNKEN);
        line->CreateAt(0, row * n, QMRCPromptBar::kWidth + c, 4);
    }
    addRows(second_, row * n + (both ? 4 : 0), kSecondRow, kSecondStatus, false);

    SetFocus(sink->hwnd);
    Hook();
    return 0;  // the focus is set
}

void QMRCTargetChooserPopup::Hook() { rightClick_.Serve(hwnd); }

void QMRCTargetChooserPopup::Unhook() { rightClick_.Release(); }

void QMRCTargetChooserPopup::Choose(uint32_t entry) {
    chosen_ = entry;
    result = 1;
    EndModal();
}

int QMRCTargetChooserPopup::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_CLOSE:
        case kCloseMessage:
            result = 0;
            EndModal();
            return 1;
        case kCascadeMessage: {
            // A status button took the focus under the mouse (lParam: its control object).
            const swCControl* control = reinterpret_cast<const swCControl*>(m.lParam);
            const int id = control ? control->id : 0;
            if (id >= kFirstStatus && id < kFocusSink && GetFocus() == GetDlgItem(hwnd, id)) OpenCargo(id);
            return 1;
        }
        case WM_DESTROY:
            Unhook();
            return 0;
        default:
            return 0;
    }
}

int QMRCTargetChooserPopup::OnCommand(swCMessage&, int id, int code) {
    if (code != BN_CLICKED) return 1;
    const int n = first_ ? static_cast<int>(first_->size()) : 0;
    const int m = second_ ? static_cast<int>(second_->size()) : 0;
    HWND control = GetDlgItem(hwnd, id);
    if (!control || !IsWindowEnabled(control)) return 1;  // disabled rows ignore clicks
    if (id >= kFirstRow && id < kFirstRow + n) {
        Choose((*first_)[id - kFirstRow]);
    } else if (id >= kSecondRow && id < kSecondRow + m) {
        Choose((*second_)[id - kSecondRow]);
    } else if (id >= kFirstStatus && id < kFocusSink) {
        OpenCargo(id);
    }
    return 1;  // OK and Cancel have no meaning here
}

void QMRCTargetChooserPopup::OpenCargo(int statusId) {
    const int n = first_ ? static_cast<int>(first_->size()) : 0;
    const int m = second_ ? static_cast<int>(second_->size()) : 0;
    uint32_t entry;
    if (statusId >= kFirstStatus && statusId < kFirstStatus + n)
        entry = (*first_)[statusId - kFirstStatus];
    else if (statusId >= kSecondStatus && statusId < kSecondStatus + m)
        entry = (*second_)[statusId - kSecondStatus];
    else
        return;
    if (!HasCargoCascade(context_, mode_, ChooserKind(entry), ChooserValue(entry))) return;
    const std::vector<uint32_t> cargo = context_.ListCargo(ChooserKind(entry), ChooserValue(entry));
    if (cargo.empty()) return;
    RECT button;
    GetWindowRect(GetDlgItem(hwnd, statusId), &button);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int c = StatusWidth();
    int x = button.right;
    if (work.right < button.right + c + QMRCPromptBar::kWidth)
        x = button.left - 2 * GetSystemMetrics(SM_CXDLGFRAME) - 520 - c;  // open to the left of this one
    Unhook();
    if (HWND sink = GetDlgItem(hwnd, kFocusSink)) SetFocus(sink);
    const std::vector<uint32_t> none;
    QMRCTargetChooserPopup nested(this, context_, mode_, x, button.top, &none, &cargo);
    nested.ShowModal();
    if (nested.result == 1) {
        Choose(nested.ChosenEntry());
        return;
    }
    Hook();
}

int64_t RunTargetChooser(swCWindow* parent, const QMRCTargetChooserContext& context, int mode, POINT at,
                         const std::vector<uint32_t>& candidates) {
    QMRCTargetChooserPopup popup(parent, context, mode, at.x, at.y, &candidates, nullptr);
    if (!popup.ShowModal() || popup.result != 1) return -1;
    return popup.ChosenEntry();
}
