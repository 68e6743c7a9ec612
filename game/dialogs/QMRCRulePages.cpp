#include "game/dialogs/QMRCRulePages.h"

#include <commctrl.h>

#include <cstring>

#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCRuleSwitchTable.h"

namespace {
const int kPageX = 8, kPageY = 60;        // the tab pages' place in the dialog
const int kReducedX = 0, kReducedY = 40;  // the simple page's

void AddSwitchRow(HWND dialog, RuleSwitchId id, int x, int y) {
    const RuleSwitchPlace& p = RuleSwitchPlaceOf(id);
    const int captionWidth = 6 * static_cast<int>(std::strlen(p.caption));
    AddControl(dialog, "STATIC", p.caption, SS_LEFT | WS_GROUP, 0, RuleCaptionId(id), x, y, captionWidth, 12, 12);
    // Each radio reaches under its label, so a click on the label (a static that lets clicks
    // through) selects the choice; the radios keep off the labels when they paint.
    AddControl(dialog, "BUTTON", "", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS, 0,
               RuleRadioId(id, 0), x + 16, y + 13, 96, 12, 12);
    AddControl(dialog, "STATIC", p.choice0, SS_LEFT, 0, RuleLabelId(id, 0), x + 32, y + 13, 80, 12, 12);
    int w = 6 * static_cast<int>(std::strlen(p.choice1)) + 18;
    if (w > 96) w = 96;
    AddControl(dialog, "BUTTON", "", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_CLIPSIBLINGS, 0, RuleRadioId(id, 1), x + 112,
               y + 13, w, 12, 12);
    AddControl(dialog, "STATIC", p.choice1, SS_LEFT, 0, RuleLabelId(id, 1), x + 128, y + 13, w - 16, 12, 12);
    // Stacked below what came before: the labels above their radios (so they show), then the
    // caption and the two radios one after the other, so that the pair is one radio group.
    for (int c : {RuleLabelId(id, 0), RuleLabelId(id, 1), RuleCaptionId(id), RuleRadioId(id, 0), RuleRadioId(id, 1)})
        SetWindowPos(GetDlgItem(dialog, c), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
}  // namespace

bool RuleSwitchShown(RuleSwitchId id, bool reduced) {
    const RuleSwitchPlace& place = RuleSwitchPlaceOf(id);
    if (place.tab < 0) return false;
    return !reduced || place.reducedColumn >= 0;
}

void BuildRulePages(HWND d, bool reduced, int tabsId) {
    if (reduced) {
        for (int n = 0; n < RuleSwitchCount; ++n) {
            const RuleSwitchId id = static_cast<RuleSwitchId>(n);
            const RuleSwitchPlace& p = RuleSwitchPlaceOf(id);
            if (p.tab >= 0 && p.reducedColumn >= 0)
                AddSwitchRow(d, id, kReducedX + (p.reducedColumn ? 196 : 4), kReducedY + 30 * p.reducedRow);
        }
        return;
    }
    HWND tabs = AddControl(d, "SysTabControl32", "", TCS_FOCUSNEVER | WS_CLIPSIBLINGS, 0, tabsId, 0, 36, 400, 360, 14);
    for (int t = 0; t < kRuleTabCount; ++t) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(kRuleTabNames[t]);
        SendMessageA(tabs, TCM_INSERTITEMA, t, reinterpret_cast<LPARAM>(&item));
    }
    // Rows tab by tab, column by column, top to bottom.
    for (int t = 0; t < kRuleTabCount; ++t)
        for (int column = 0; column < 2; ++column)
            for (int row = 0; row < 11; ++row)
                for (int n = 0; n < RuleSwitchCount; ++n) {
                    const RuleSwitchId id = static_cast<RuleSwitchId>(n);
                    const RuleSwitchPlace& p = RuleSwitchPlaceOf(id);
                    if (p.tab == t && p.column == column && p.row == row)
                        AddSwitchRow(d, id, kPageX + 192 * column, kPageY + 30 * row);
                }
    // The tab control lies under the rows.
    SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ShowRuleTab(HWND d, bool reduced, int tab) {
    for (int n = 0; n < RuleSwitchCount; ++n) {
        const RuleSwitchId id = static_cast<RuleSwitchId>(n);
        if (!RuleSwitchShown(id, reduced)) continue;
        const int show = RuleSwitchPlaceOf(id).tab == tab ? SW_SHOW : SW_HIDE;
        for (int c : {RuleCaptionId(id), RuleRadioId(id, 0), RuleRadioId(id, 1), RuleLabelId(id, 0), RuleLabelId(id, 1)})
            ShowWindow(GetDlgItem(d, c), show);
    }
}

void QMRCRulePageView::EnableSwitch(RuleSwitchId id, bool enable) {
    if (!RuleSwitchShown(id, reduced_)) return;
    EnableItem(dialog_, RuleRadioId(id, 0), enable);
    EnableItem(dialog_, RuleRadioId(id, 1), enable);
}

void QMRCRulePageView::SetSwitchChoice(RuleSwitchId id, int k) {
    if (!RuleSwitchShown(id, reduced_)) return;
    SetChecked(dialog_, RuleRadioId(id, k), true);
    SetChecked(dialog_, RuleRadioId(id, 1 - k), false);
    EnableItem(dialog_, RuleLabelId(id, k), true);
    EnableItem(dialog_, RuleLabelId(id, 1 - k), false);
}

int QMRCRulePageView::GetRadioCheck(RuleSwitchId id, int k) const {
    if (!RuleSwitchShown(id, reduced_)) return -1;
    return IsChecked(dialog_, RuleRadioId(id, k)) ? 1 : 0;
}
