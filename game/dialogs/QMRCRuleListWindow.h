// The rule list window: the twenty user rule sets (4 to 23) as slots; the chosen one is
// edited in the rule setting dialog, stamped with the local date and time, stored in the
// game state and written to its rule file at once.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swControl.h"
#include "framework/swDialog.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "resources/resource.h"

class QMRCGameState;
struct RuleSetRecord;

const int kFirstUserRuleSet = 4, kUserRuleSets = 20;

// The set's date as "YYYY/MM/DD" and time as "hh:mm:ss" of the moment given.
void StampRuleSet(RuleSetRecord& set, const SYSTEMTIME& moment);
// Writes the set's rule file (by its preset number) whole or not at all, so a failed write
// keeps the old file; a failure is shown over `owner` with the file's name.
bool SaveRuleSetFile(QMRCGameState& state, int set, HWND owner);

class QMRCRuleListWindow;

// One slot of the list: a set's name, date and time on the window's picture.
class QMRCRuleSlotButton : public swCControl {
public:
    QMRCRuleSlotButton(QMRCRuleListWindow* window, int slot, int x, int y);
    void DrawItem(DRAWITEMSTRUCT* item) override;
    bool highlighted = false;

private:
    QMRCRuleListWindow* window_;
    int slot_, x_, y_;
};

class QMRCRuleListWindow : public swCDialog {
public:
    static constexpr int kTemplate = IDD_RULE_LIST;
    enum Control { CloseButton = 1000, EditButton = 1001, FirstSlot = 1002 };
    static constexpr int kWidth = 248, kHeight = 480;

    QMRCRuleListWindow(swCWindow* parent, QMRCGameState& state);
    ~QMRCRuleListWindow() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;

    int Selected() const { return selected_; }
    QMRCGameState& State() { return state_; }
    HBITMAP Background() const { return background_ ? background_->Handle() : nullptr; }
    HBITMAP Strip() const { return strip_ ? strip_->Handle() : nullptr; }

    // The clock the edit stamps with (the local time unless a test sets another).
    void(WINAPI* clock)(SYSTEMTIME*) = &GetLocalTime;

private:
    void Select(int slot);
    void EditSelectedSet();

    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};  // the map behind takes no input, not even the arrow keys
    std::unique_ptr<swCBitmap> background_, strip_;
    int selected_ = 0;
};
