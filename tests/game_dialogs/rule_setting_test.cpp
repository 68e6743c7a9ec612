// The rule setting dialog: fixed sets cannot be changed, a custom choice keeps the shown
// switches and can be changed, main switches clear their sub-switches on the screen, troop
// locks refuse a set, and an edited set needs a name.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "dialog_driver.h"
#include "game/dialogs/QMRCRulePages.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "game/dialogs/QMRCRuleSwitchTable.h"

namespace {

using D = QMRCRuleSettingDialog;
using R = RuleSwitchId;

class RuleSettingTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        MakePlainMap(8, 8);
        for (int s = 0; s < RuleSetCount; ++s) {
            RuleSetRecord& set = state->GetRuleSet(s);
            set.name = "セット" + std::to_string(s);
            set.rules = {};
            set.rules.preset = static_cast<uint8_t>(s);
        }
        state->GetRuleSet(2).rules.Set(R::Zoc, 1);
        state->GetRuleSet(7).rules.Set(R::Storage, 0);
        state->GetRuleSet(7).rules.Set(R::Stacking, 1);
    }
    // Runs the dialog on `source`; the handler works it and answers.
    // `boxes`: message boxes the work brings up, each answered OK.
    int Run(const RuleSetRecord& source, RuleDialogMode mode, RuleSetRecord& out,
            std::function<void(HWND)> work, int boxes = 0) {
        prompts.Push([&](const swCPromptRequest& request) {
            work(request.dialog);
            return 1;
        });
        for (int i = 0; i < boxes; ++i) prompts.Push(IDOK);
        D dialog(nullptr, *state, source, mode);
        if (!dialog.ShowModal()) return -1;
        out = dialog.Working();
        return dialog.result;
    }
};

TEST_F(RuleSettingTest, AFixedSetIsShownLockedAndCustomUnlocksItsSwitches) {
    RuleSetRecord source = state->GetRuleSet(2);
    RuleSetRecord out;
    int result = Run(source, RuleDialogMode::Setting, out, [&](HWND d) {
        EXPECT_TRUE(driver::Checked(d, D::RadioId(R::Zoc, 1)));
        EXPECT_FALSE(driver::Enabled(d, D::RadioId(R::Zoc, 1)));
        driver::Choose(d, D::PresetCombo, "カスタム");
        EXPECT_TRUE(driver::Enabled(d, D::RadioId(R::Zoc, 0)));
        EXPECT_TRUE(driver::Enabled(d, D::RadioId(R::ZocNeedsWeapon, 1)));
        driver::Click(d, D::RadioId(R::ZocNeedsWeapon, 1));
        driver::Click(d, D::RadioId(R::Zoc, 0));  // clears its sub-switch
        EXPECT_FALSE(driver::Enabled(d, D::RadioId(R::ZocNeedsWeapon, 1)));
        driver::Click(d, D::OkButton);
    });
    ASSERT_EQ(1, result);
    EXPECT_EQ(CustomRulePreset, out.rules.preset);
    EXPECT_EQ(0, out.rules.Get(R::Zoc));
    EXPECT_EQ(0, out.rules.Get(R::ZocNeedsWeapon));
}

TEST_F(RuleSettingTest, ATroopStoredInABuildingRefusesASetWithoutStowage) {
    TroopRecord stored = {};
    stored.SetState(TroopRecord::kOnMap);
    stored.flags = TroopRecord::kStored;
    state->mapContents.troops.AddTroop(0, stored);
    RuleSetRecord source;
    source.rules.preset = CustomRulePreset;
    source.rules.Set(R::Storage, 1);
    source.rules.Set(R::Stacking, 1);
    RuleSetRecord out;
    int result = Run(source, RuleDialogMode::Setting, out, [&](HWND d) {
        EXPECT_FALSE(driver::Enabled(d, D::RadioId(R::Storage, 0)));  // locked
        driver::Choose(d, D::PresetCombo, "セット7");
        EXPECT_EQ("カスタム", driver::Text(d, D::PresetCombo));
        driver::Click(d, D::OkButton);
    }, 1);
    ASSERT_EQ(1, result);
    EXPECT_EQ(CustomRulePreset, out.rules.preset);
    EXPECT_EQ(1, out.rules.Get(R::Storage));
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ("収納部隊が配置されているために、収納なしに設定できません。", prompts.Prompts()[1].text);
}

TEST_F(RuleSettingTest, AnEditedSetNeedsANameWithoutTrailingBlanks) {
    RuleSetRecord source = state->GetRuleSet(5);
    RuleSetRecord out;
    int result = Run(source, RuleDialogMode::Edit, out, [&](HWND d) {
        driver::Type(d, D::NameEdit, "   ");
        driver::Click(d, D::OkButton);
        EXPECT_TRUE(IsWindow(d));
        driver::Type(d, D::NameEdit, " Desert  ");
        driver::Click(d, D::OkButton);
    }, 1);
    ASSERT_EQ(1, result);
    EXPECT_EQ(" Desert", out.name);
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ("ルール名を設定してください。", prompts.Prompts()[1].text);
}

// Every way of cancelling ends the dialog at once with result 0 (a dialog that stays would hold
// the game). Escape, which goes through the dialog manager as a key press does, is none of
// them: it would drop the switches set so far, so the dialog stays with them.
TEST_F(RuleSettingTest, EveryWayOfCancellingEndsTheDialog) {
    const struct {
        const char* how;
        std::function<void(HWND)> end;
    } ways[] = {
        {"cancel button", [](HWND d) { driver::Click(d, D::CancelButton); }},
        {"close box", [](HWND d) { SendMessageA(d, WM_CLOSE, 0, 0); }},
        {"right click", [](HWND d) { SendMessageA(d, WM_RBUTTONDOWN, 0, MAKELPARAM(4, 4)); }},
    };
    {
        const RuleSetRecord source = state->GetRuleSet(5);
        D dialog(nullptr, *state, source, RuleDialogMode::Edit);
        dialog.result = -1;  // not ended yet
        bool stayed = false;
        prompts.Push([&](const swCPromptRequest& request) {
            const HWND d = request.dialog;
            driver::Type(d, D::NameEdit, "Changed");
            SetFocus(GetDlgItem(d, D::NameEdit));
            MSG key = {GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0x00010001, 0, {}};
            IsDialogMessageA(d, &key);
            stayed = dialog.result == -1 && driver::Text(d, D::NameEdit) == "Changed";
            return 0;
        });
        ASSERT_TRUE(dialog.ShowModal());
        EXPECT_TRUE(stayed) << "escape key";
    }
    for (const auto& way : ways) {
        const RuleSetRecord source = state->GetRuleSet(5);
        D dialog(nullptr, *state, source, RuleDialogMode::Edit);
        dialog.result = -1;  // not ended yet
        int ended = -1;
        prompts.Push([&](const swCPromptRequest& request) {
            const HWND d = request.dialog;
            driver::Type(d, D::NameEdit, "Changed");
            way.end(d);
            ended = dialog.result;  // what the dialog itself ended with, before this answer
            return 0;
        });
        ASSERT_TRUE(dialog.ShowModal()) << way.how;
        EXPECT_EQ(0, ended) << way.how;
    }
}

// A right click into the name field opens the field's own menu (to paste a name): the dialog
// stays with the name typed. A right click on another control still
// cancels it, as the close box does.
TEST_F(RuleSettingTest, ARightClickIntoTheNameKeepsTheDialogAndOnAButtonCancelsIt) {
    const struct {
        const char* where;
        int control;
        bool stays;
    } cases[] = {{"name field", D::NameEdit, true}, {"OK button", D::OkButton, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const RuleSetRecord source = state->GetRuleSet(5);
        D dialog(nullptr, *state, source, RuleDialogMode::Edit);
        bool visible = false;
        int ended = -1;
        std::string typed;
        prompts.Push([&](const swCPromptRequest& request) {
            const HWND d = request.dialog;
            driver::Type(d, D::NameEdit, "Changed");
            dialog.result = 5;  // not ended yet
            driver::RightClickWithTheMouse(d, GetDlgItem(d, c.control), POINT{4, 4});
            visible = IsWindowVisible(d) != FALSE;
            ended = dialog.result;
            typed = driver::Text(d, D::NameEdit);
            if (!visible) return 0;
            driver::Click(d, D::OkButton);
            return 1;
        });
        ASSERT_TRUE(dialog.ShowModal());
        EXPECT_EQ(c.stays, visible);
        EXPECT_EQ(c.stays ? 5 : 0, ended);
        if (!c.stays) continue;
        EXPECT_EQ("Changed", typed);
        EXPECT_EQ(1, dialog.result);
        EXPECT_EQ("Changed", dialog.Working().name);
    }
}

// Shift-JIS bytes: 0x81 0x40 is the full-width blank; 0x81 0x40 inside a character
// (0x88 0x81 then 0x40) is not.
TEST(RuleName, TrailingBlanksGoAndDoubleByteCharactersStayWhole) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"   ", ""},
        {"\x81\x40\x81\x40", ""},
        {" a\x81\x40 ", " a"},
        {"\x88\x81\x40", "\x88\x81\x40"},  // a kanji whose second byte is 0x81, then '@'
        {"\x8d\xbb \x81\x40", "\x8d\xbb"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, TrimRuleName(c.in)) << c.in;
}


// A click on a choice's label selects that choice: the radio lies under its label, for every
// switch of the first page and both of its choices.
TEST_F(RuleSettingTest, AClickOnAChoicesLabelSelectsIt) {
    RuleSetRecord source = state->GetRuleSet(2);
    RuleSetRecord out;
    int clicked = 0;
    Run(source, RuleDialogMode::Setting, out, [&](HWND d) {
        ShowWindow(d, SW_SHOW);
        UpdateWindow(d);
        driver::Choose(d, D::PresetCombo, "カスタム");
        auto clickLabel = [&](R id, int k) {
            HWND label = GetDlgItem(d, D::LabelId(id, k));
            RECT r;
            GetWindowRect(label, &r);
            POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            HWND hit = WindowFromPoint(at);
            EXPECT_EQ(GetDlgItem(d, D::RadioId(id, k)), hit) << "what lies under the label takes the click";
            if (!hit) return;
            ScreenToClient(hit, &at);
            SendMessageA(hit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            SendMessageA(hit, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
            ++clicked;
        };
        for (int n = 0; n < RuleSwitchCount; ++n) {
            const R id = static_cast<R>(n);
            if (!RuleSwitchShown(id, false) || RuleSwitchPlaceOf(id).tab != 0) continue;
            SCOPED_TRACE(RuleSwitchPlaceOf(id).caption);
            for (int k : {1, 0}) {
                if (!driver::Enabled(d, D::RadioId(id, k))) continue;  // a main switch holds it
                clickLabel(id, k);
                EXPECT_TRUE(driver::Checked(d, D::RadioId(id, k)));
                EXPECT_FALSE(driver::Checked(d, D::RadioId(id, 1 - k)));
            }
        }
        driver::Click(d, D::CancelButton);
    });
    EXPECT_GE(clicked, 8) << "the first page's labels were clicked";
}

}  // namespace
