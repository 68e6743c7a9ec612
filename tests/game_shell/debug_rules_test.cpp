// The developer's editing of the running game's rules: the rule information command with
// Shift held and the developer switch on opens the rule setting dialog on a copy of the
// game's rules, which only OK puts in force.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/swSettings.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

using D = QMRCRuleSettingDialog;

class DebugRulesTest : public ShellTest {
protected:
    void SetUp() override {
        swCSettings("DREAMS_COME").ReadString(savedSwitch_);
        ShellTest::SetUp();
    }
    void TearDown() override {
        HoldShift(false);
        ShellTest::TearDown();
        swCSettings("DREAMS_COME").WriteString(savedSwitch_.c_str());
    }
    // The key state this thread's messages see, as when the user holds the key.
    static void HoldShift(bool held) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = held ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    static void Press(HWND dialog, int id) {
        SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    }

    std::string savedSwitch_;
};

TEST_F(DebugRulesTest, ShiftWithTheSwitchEditsTheRunningRulesOnOk) {
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser && main->Starter().Host().Turn().phase == PhaseAction; }));
    struct Case {
        const char* name;
        bool switchOn;
        bool shift;
        bool confirm;
        bool dialog;
        bool changed;
        bool busy = false;  // no troop can act now: a click is being worked
    };
    const Case cases[] = {
        {"switch and Shift, OK", true, true, true, true, true},
        {"switch and Shift, cancelled", true, true, false, true, false},
        {"no Shift", true, false, true, false, false},
        {"switch off", false, true, true, false, false},
        // The developer's command needs nothing of the game but the switch and the key.
        {"switch and Shift while no troop can act, OK", true, true, true, true, true, true},
    };
    const RuleRecord original = state->GetActiveRules();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->GetActiveRules() = original;  // each case from the same rules
        swCSettings("DREAMS_COME").WriteString(c.switchOn ? swCSettings::DeveloperCodeWord : "");
        const RuleRecord before = state->GetActiveRules();
        const int zoc = before.Get(RuleSwitchId::Zoc);
        const size_t prompted = prompts.Prompts().size();
        if (c.dialog)
            prompts.Push([&](const swCPromptRequest& request) {
                EXPECT_EQ(D::kTemplate, request.templateId);
                HWND d = request.dialog;
                HWND combo = GetDlgItem(d, D::PresetCombo);
                const LRESULT custom = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                    reinterpret_cast<LPARAM>("カスタム"));
                EXPECT_NE(CB_ERR, custom);
                SendMessageA(combo, CB_SETCURSEL, custom, 0);
                SendMessageA(d, WM_COMMAND, MAKEWPARAM(D::PresetCombo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
                Press(d, D::RadioId(RuleSwitchId::Zoc, zoc ? 0 : 1));
                if (!c.confirm) return 0;
                Press(d, D::OkButton);
                return 1;
            });
        HoldShift(c.shift);
        state->mapClickBusy = c.busy;
        SendMessageA(mainHwnd, WM_COMMAND, IDM_RULE_INFO, 0);
        state->mapClickBusy = false;
        HoldShift(false);
        EXPECT_EQ(prompted + (c.dialog ? 1 : 0), prompts.Prompts().size());
        EXPECT_EQ(c.changed ? !zoc : zoc, state->GetActiveRules().Get(RuleSwitchId::Zoc) != 0);
        if (!c.changed) { EXPECT_EQ(0, std::memcmp(&before, &state->GetActiveRules(), sizeof before)); }
        if (c.changed) {
            EXPECT_EQ(CustomRulePreset, state->GetActiveRules().preset);
            EXPECT_FALSE(main->IsGameSaved());
        }
    }
    prompts.Push(IDNO);
    EXPECT_TRUE(CloseAndWait());
}

}  // namespace
