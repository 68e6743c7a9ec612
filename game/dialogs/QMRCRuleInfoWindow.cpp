#include "game/dialogs/QMRCRuleInfoWindow.h"

#include <commctrl.h>

#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCWindowCorner.h"
#include "game/dialogs/QMRCRulePages.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kCustomPreset = 24;
}

QMRCRuleInfoWindow::QMRCRuleInfoWindow(swCWindow* parent, QMRCGameState& state, HWND owner, bool reduced)
    : swCModelessDialog(kTemplate, parent, nullptr), state_(state), owner_(owner), reduced_(reduced) {
    selfOwned = true;  // deleted by the framework when its window goes
}

QMRCRuleInfoWindow::~QMRCRuleInfoWindow() = default;

int QMRCRuleInfoWindow::OnInitDialog() {
    HWND d = hwnd;
    const int height = reduced_ ? kReducedHeight : kFullHeight;
    // By default at the top-left of the map, beside the info panel when it stands left.
    POINT origin = {state_.options.leftInfoPanel ? 216 : GetSystemMetrics(SM_CXVSCROLL), 0};
    if (parent && parent->hwnd) ClientToScreen(parent->hwnd, &origin);
    PlaceWindowAt(d, kWidth, height, origin);
    BuildRulePages(d, reduced_, Tabs);
    AddControl(d, "BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, 0, OkButton, 296, reduced_ ? 138 : 404, 96, 24, 14);
    AddControl(d, "STATIC", "ルール：", SS_LEFT, 0, NameLabel, 8, 11, 56, 12, 14);
    AddControl(d, "EDIT", "", ES_AUTOHSCROLL | WS_DISABLED, WS_EX_CLIENTEDGE, NameEdit, 68, 8, 96, 24, 14);
    ShowActiveRule();
    RestorePlacement(kPlacement, false, true);
    SetWindowPos(d, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    UpdateWindow(d);
    return 1;
}

void QMRCRuleInfoWindow::ShowActiveRule() {
    shown_ = state_.GetActiveRules();
    const int preset = shown_.preset;
    SetDlgItemTextA(hwnd, NameEdit,
                    preset < kCustomPreset && preset < RuleSetCount ? state_.GetRuleSet(preset).name.c_str() : "カスタム");
    QMRCRulePageView view(hwnd, reduced_);
    ShowRuleSwitches(view, shown_, false, nullptr);
    if (!reduced_) ShowRuleTab(hwnd, false, tab_);
}

void QMRCRuleInfoWindow::AskToClose() {
    HWND owner = owner_ ? owner_ : (parent ? parent->hwnd : nullptr);
    if (owner) PostMessageA(owner, kCloseRequest, 0, 0);
}

int QMRCRuleInfoWindow::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case OkButton:
    case IDOK:
    case IDCANCEL:
        AskToClose();
        return 1;
    default:
        return 1;  // the radio buttons are shown disabled: nothing to change
    }
}

int QMRCRuleInfoWindow::OnNotify(swCMessage&, int id, NMHDR* header) {
    if (id != Tabs || !header || header->code != TCN_SELCHANGE) return 0;
    const int selected = static_cast<int>(SendDlgItemMessageA(hwnd, Tabs, TCM_GETCURSEL, 0, 0));
    if (selected < 0 || selected == tab_) return 0;
    tab_ = selected;
    ShowRuleTab(hwnd, reduced_, tab_);
    return 0;
}

int QMRCRuleInfoWindow::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case kShowAgain:
        ShowActiveRule();
        return 1;
    case kForwardedCommand:
        return OnCommand(m, LOWORD(m.wParam), HIWORD(m.wParam));
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        AskToClose();
        return 1;
    case WM_PARENTNOTIFY:
        if (LOWORD(m.wParam) == WM_RBUTTONDOWN) {
            AskToClose();
            return 1;
        }
        return 0;
    case WM_LBUTTONDOWN:
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return 0;
    case WM_DESTROY:
        SavePlacement(kPlacement);
        return 0;
    default:
        return 0;
    }
}
