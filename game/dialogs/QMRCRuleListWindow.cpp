#include "game/dialogs/QMRCRuleListWindow.h"

#include <cstdio>
#include <string>
#include <vector>

#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "framework/swStripButtonFamily.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCPictureWindow.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const char* const kPlacement = "RuleList";
const RECT kHighlight = {0, 320, 232, 340};

std::unique_ptr<swCBitmap> LoadPicture(const char* file) {
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    try {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        picture->LoadFile(path.c_str(), 0);
        return picture;
    } catch (const swCError&) {  // the window opens without it
        return nullptr;
    }
}
}  // namespace

void StampRuleSet(RuleSetRecord& set, const SYSTEMTIME& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.wYear, t.wMonth, t.wDay);
    set.date = text;
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.wHour, t.wMinute, t.wSecond);
    set.time = text;
}

bool SaveRuleSetFile(QMRCGameState& state, int set, HWND owner) {
    if (set < 0 || set >= RuleSetCount) return false;
    const RuleSetRecord& rules = state.GetRuleSet(set);
    if (rules.rules.preset >= RuleSetCount) return false;  // no preset: no file
    char name[32];
    std::snprintf(name, sizeof name, "class%d.rul", rules.rules.preset);
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindRule);
    const std::string text = FormatRuleText(rules);
    try {
        WriteWholeFile(path.c_str(), text.data(), text.size());
        return true;
    } catch (const swCError&) {
        char message[MAX_PATH + 96];
        std::snprintf(message, sizeof message, "ルールファイル %s に書き込めませんでした。", path.c_str());
        swMessageBox(owner, message, "エラー", MB_OK | MB_ICONERROR);
        return false;
    }
}

QMRCRuleSlotButton::QMRCRuleSlotButton(QMRCRuleListWindow* window, int slot, int x, int y)
    : swCControl("BUTTON", window, QMRCRuleListWindow::FirstSlot + slot, BS_OWNERDRAW | BS_NOTIFY),
      window_(window), slot_(slot), x_(x), y_(y) {
    CreateAt(x, y, 232, 20);
}

void QMRCRuleSlotButton::DrawItem(DRAWITEMSTRUCT* item) {
    HDC dc = item->hDC;
    swCDC out(dc);
    const RECT face = {0, 0, 232, 20};
    if (highlighted && window_->Strip()) {
        out.DrawBitmap(0, 0, window_->Strip(), kHighlight);
    } else if (window_->Background()) {
        out.DrawBitmap(0, 0, window_->Background(), RECT{x_, y_, x_ + 232, y_ + 20});
    } else {
        FillRect(dc, &face, static_cast<HBRUSH>(GetStockObject(highlighted ? GRAY_BRUSH : DKGRAY_BRUSH)));
    }
    const RuleSetRecord& set = window_->State().GetRuleSet(kFirstUserRuleSet + slot_);
    HGDIOBJ oldFont = SelectObject(dc, DialogFont(12));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x2FFFFFF);
    const UINT flags = DT_SINGLELINE | DT_NOPREFIX;
    if (!set.name.empty()) {
        RECT name = {8, 4, 80, 16}, date = {96, 4, 156, 16}, time = {172, 4, 220, 16};
        DrawTextA(dc, set.name.c_str(), -1, &name, flags);
        DrawTextA(dc, set.date.c_str(), -1, &date, flags);
        DrawTextA(dc, set.time.c_str(), -1, &time, flags);
    } else {
        RECT name = {8, 4, 80, 16};
        DrawTextA(dc, "--------", -1, &name, flags | DT_CENTER);
    }
    SelectObject(dc, oldFont);
}

QMRCRuleListWindow::QMRCRuleListWindow(swCWindow* parent, QMRCGameState& state)
    : swCDialog(kTemplate, parent), state_(state), background_(LoadPicture("slot_rule.bmp")),
      strip_(LoadPicture("edit_btn.bmp")) {}

QMRCRuleListWindow::~QMRCRuleListWindow() = default;

int QMRCRuleListWindow::OnInitDialog() {
    PlaceDialog(hwnd, kWidth, kHeight, CentreOver(parent ? parent->hwnd : nullptr, hwnd, kWidth, kHeight));
    for (int i = 0; i < kUserRuleSets; ++i) {
        auto* slot = new QMRCRuleSlotButton(this, i, 8, 36 + 20 * i);
        slot->highlighted = i == selected_;
    }
    new swCEditButton72x24(this, 0, EditButton, 80, 448);
    new swCEditButton72x24(this, 2, CloseButton, 168, 448);
    RestorePlacement(kPlacement, false, true);
    return 1;
}

void QMRCRuleListWindow::Select(int slot) {
    selected_ = slot;
    for (int i = 0; i < kUserRuleSets; ++i) {
        HWND button = GetDlgItem(hwnd, FirstSlot + i);
        auto* control = static_cast<QMRCRuleSlotButton*>(swCWindow::FromHandle(button));
        if (!control || control->highlighted == (i == selected_)) continue;
        control->highlighted = i == selected_;
        InvalidateRect(button, nullptr, FALSE);
        UpdateWindow(button);
    }
}

void QMRCRuleListWindow::EditSelectedSet() {
    const int set = kFirstUserRuleSet + selected_;
    RuleSetRecord working = state_.GetRuleSet(set);
    QMRCRuleSettingDialog dialog(this, state_, working, RuleDialogMode::Edit);
    if (!dialog.ShowModal() || dialog.result != 1) return;
    const int preset = working.rules.preset;
    working = dialog.Working();
    working.rules.preset = static_cast<uint8_t>(preset);  // the set keeps its own number
    SYSTEMTIME now;
    clock(&now);
    StampRuleSet(working, now);
    state_.GetRuleSet(set) = working;
    HWND button = GetDlgItem(hwnd, FirstSlot + selected_);
    InvalidateRect(button, nullptr, FALSE);
    UpdateWindow(button);
    SaveRuleSetFile(state_, set, hwnd);
}

int QMRCRuleListWindow::OnCommand(swCMessage&, int id, int code) {
    if (id >= FirstSlot && id < FirstSlot + kUserRuleSets) {
        Select(id - FirstSlot);
        if (code == BN_DOUBLECLICKED) EditSelectedSet();
        return 1;
    }
    switch (id) {
    case EditButton:
        EditSelectedSet();
        return 1;
    case CloseButton:
        result = 1;
        EndModal();
        return 1;
    case IDCANCEL:
        result = 0;
        EndModal();
        return 1;
    default:
        return 1;
    }
}

int QMRCRuleListWindow::OnMessage(swCMessage& m) {
    QMRCPictureWindowParts parts;
    parts.picture = background_.get();
    parts.placement = kPlacement;
    parts.closeOnRightClick = QMRCPictureWindowParts::RightClick::Anywhere;
    parts.repaintAfterErase = true;
    parts.close = [this] {
        result = 0;
        EndModal();
    };
    return AnswerPictureWindowMessage(*this, m, parts) ? 1 : 0;
}
