// The victory conditions dialog: what is chosen is written to the countries, a bad
// transport percentage is refused where it was typed, and the read-only form changes
// nothing.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dialog_driver.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"

namespace {

using V = QMRCVictoryConditionDialog;

class VictoryConditionsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        LoadMap("map\\bay32.v2m");  // BLUE a user, RED the computer
        // A goal troop for BLUE, so that BLUE can aim for a transport.
        TroopRecord goal = {};
        goal.SetState(TroopRecord::kOnMap);
        goal.condition = TroopRecord::kConditionTransport;
        state->mapContents.troops.AddTroop(0, goal);
    }
    bool Run(bool readOnly) {
        VictoryConditionRecord block[CountryCount];
        GetVictoryConditions(*state, block);
        V dialog(nullptr, *state, block, readOnly);
        if (!dialog.ShowModal() || dialog.result != 1) return false;
        SetVictoryConditions(*state, dialog.Conditions());
        return true;
    }
};

TEST_F(VictoryConditionsTest, ConditionsAreWrittenAsChosenAndABadPercentageStaysOnItsTab) {
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_TRUE(driver::Enabled(d, V::TransportCheck));
        if (!driver::Checked(d, V::TransportCheck)) driver::Click(d, V::TransportCheck);
        EXPECT_TRUE(driver::Enabled(d, V::TransportPercent));
        driver::Type(d, V::TransportPercent, "0");
        driver::SelectTab(d, V::Tabs, 1);  // leaving BLUE's page is refused
        EXPECT_EQ(0, dynamic_cast<V*>(swCWindow::FromHandle(d))->ShownCountry());
        EXPECT_EQ(0, SendDlgItemMessageA(d, V::Tabs, TCM_GETCURSEL, 0, 0));
        driver::Type(d, V::TransportPercent, "101");
        driver::Click(d, V::OkButton);  // refused too
        EXPECT_TRUE(IsWindow(d));
        driver::Type(d, V::TransportPercent, "55");
        driver::Click(d, V::AllConditions);
        driver::Click(d, V::TurnOverVictory);
        driver::SelectTab(d, V::Tabs, 1);  // RED
        driver::Click(d, V::TurnOverDefeat);
        driver::Click(d, V::OkButton);
        return 1;
    });
    prompts.Push(IDOK);
    prompts.Push(IDOK);
    ASSERT_TRUE(Run(false));
    EXPECT_EQ("達成機数には1～100までを指定してください。", prompts.Prompts()[1].text);
    EXPECT_EQ("注意", prompts.Prompts()[1].caption);
    EXPECT_EQ("達成機数には1～100までを指定してください。", prompts.Prompts()[2].text);
    const CountryRecord& blue = state->GetCountry(0);
    EXPECT_EQ(55, blue.transportPercent);
    EXPECT_EQ(VictoryNeedsAll, blue.conditionFlags & VictoryNeedsAll);
    EXPECT_EQ(1, blue.turnLimitOutcome);
    EXPECT_EQ(2, state->GetCountry(1).turnLimitOutcome);
}

// Return and Escape neither commit nor drop the conditions set for the countries: the page
// and the other countries' choices stay until OK.
TEST_F(VictoryConditionsTest, ReturnAndEscapeLeaveTheDialogOpenWithItsConditions) {
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, V::TurnOverVictory);
        driver::SelectTab(d, V::Tabs, 1);  // RED
        driver::Click(d, V::TurnOverDefeat);
        auto* dialog = dynamic_cast<V*>(swCWindow::FromHandle(d));
        for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
            SCOPED_TRACE(key);
            dialog->result = 5;
            ShowWindow(d, SW_SHOW);
            driver::PressKey(d, GetDlgItem(d, V::TurnOverDefeat), key);
            EXPECT_TRUE(IsWindowVisible(d));
            EXPECT_EQ(5, dialog->result);
            EXPECT_TRUE(driver::Checked(d, V::TurnOverDefeat));
        }
        driver::Click(d, V::OkButton);
        return 1;
    });
    ASSERT_TRUE(Run(false));
    EXPECT_EQ(1, state->GetCountry(0).turnLimitOutcome);
    EXPECT_EQ(2, state->GetCountry(1).turnLimitOutcome);
}

// A right click into the percentage box opens the box's own menu (to paste a number): the
// dialog stays, with the number typed and what was set for the other countries. A right click
// on another control or on the dialog itself still cancels it, as the close box does.
TEST_F(VictoryConditionsTest, ARightClickIntoThePercentageKeepsTheDialogAndElsewhereCancelsIt) {
    const struct {
        const char* where;
        int control;  // 0: the dialog's own surface
        bool stays;
    } cases[] = {{"percentage box", V::TransportPercent, true},
                 {"turn-over radio", V::TurnOverVictory, false},
                 {"dialog", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        CountryRecord before[CountryCount];
        std::copy(state->countries, state->countries + CountryCount, before);
        // RED's turn-over result is changed to one it does not have yet.
        const bool toDraw = before[1].turnLimitOutcome == 2;
        bool visible = false;
        int result = -1;
        std::string typed;
        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            auto* dialog = dynamic_cast<V*>(swCWindow::FromHandle(d));
            driver::SelectTab(d, V::Tabs, 1);  // RED
            driver::Click(d, toDraw ? V::TurnOverDraw : V::TurnOverDefeat);
            driver::SelectTab(d, V::Tabs, 0);  // BLUE
            if (!driver::Checked(d, V::TransportCheck)) driver::Click(d, V::TransportCheck);
            driver::Type(d, V::TransportPercent, "40");
            dialog->result = 5;
            if (c.control)
                driver::RightClickWithTheMouse(d, GetDlgItem(d, c.control), POINT{4, 4});
            else
                driver::RightClickWithTheMouse(d, d, POINT{50, 260});  // left of the buttons
            visible = IsWindowVisible(d) != FALSE;
            result = dialog->result;
            typed = driver::Text(d, V::TransportPercent);
            if (!visible) return 0;
            driver::Click(d, V::OkButton);
            return 1;
        });
        EXPECT_EQ(c.stays, Run(false));
        EXPECT_EQ(c.stays, visible);
        EXPECT_EQ(c.stays ? 5 : 0, result);
        if (c.stays) {
            EXPECT_EQ("40", typed);
            EXPECT_EQ(40, state->GetCountry(0).transportPercent);
            EXPECT_EQ(toDraw ? 0 : 2, state->GetCountry(1).turnLimitOutcome);
        } else {
            EXPECT_EQ(0, std::memcmp(before, state->countries, sizeof before));  // nothing kept
        }
    }
}

// The "%以上" label stands clear of the percentage box, whose sunken edge would cover its "%".
TEST_F(VictoryConditionsTest, ThePercentLabelStandsClearOfItsBox) {
    for (bool readOnly : {false, true}) {
        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            RECT box, label;
            GetWindowRect(GetDlgItem(d, V::TransportPercent), &box);
            GetWindowRect(GetDlgItem(d, V::PercentLabel), &label);
            EXPECT_GE(label.left, box.right + 2) << readOnly;
            EXPECT_EQ(box.top, label.top - 3) << readOnly;
            SendMessageA(d, WM_COMMAND, V::CancelButton, 0);
            return 0;
        });
        EXPECT_FALSE(Run(readOnly));
    }
}

TEST_F(VictoryConditionsTest, ACountryOutOfTheGameIsGreyedAndTheReadOnlyFormChangesNothing) {
    CountryRecord before[CountryCount];
    std::copy(state->countries, state->countries + CountryCount, before);
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::SelectTab(d, V::Tabs, 2);  // GREEN does not take part
        EXPECT_FALSE(driver::Enabled(d, V::TurnOverDraw));
        EXPECT_FALSE(driver::Checked(d, V::AnyCondition));
        EXPECT_FALSE(driver::Checked(d, V::AllConditions));
        driver::SelectTab(d, V::Tabs, 0);
        EXPECT_FALSE(driver::Enabled(d, V::TransportCheck));  // read-only
        SendMessageA(d, WM_COMMAND, V::CancelButton, 0);
        return 0;
    });
    EXPECT_FALSE(Run(true));
    EXPECT_EQ(0, std::memcmp(before, state->countries, sizeof before));
}

// The read-only form shows the stored conditions greyed, and the combination radios, which
// only an editable form can set, stay clear whatever the stored choice.
TEST_F(VictoryConditionsTest, TheReadOnlyFormLeavesTheCombinationRadiosClear) {
    const struct {
        const char* name;
        uint8_t building, flags;
    } cases[] = {
        {"one condition wins", 1, 0},
        {"every condition is needed", 1, VictoryNeedsAll},
        {"no condition", 0, VictoryNeedsAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VictoryConditionRecord block[CountryCount];
        GetVictoryConditions(*state, block);
        block[0] = VictoryConditionRecord{c.building, 0, 0, c.flags, 0};
        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            EXPECT_FALSE(driver::Checked(d, V::AnyCondition));
            EXPECT_FALSE(driver::Checked(d, V::AllConditions));
            EXPECT_FALSE(driver::Enabled(d, V::AnyCondition));
            EXPECT_FALSE(driver::Enabled(d, V::AllConditions));
            SendMessageA(d, WM_COMMAND, V::CancelButton, 0);
            return 0;
        });
        V dialog(nullptr, *state, block, true);
        dialog.ShowModal();
    }
}

// The modeless form beside the map: read-only, the map keeps its input, every close asks
// the owner, and it comes back where it was moved to.
int winInfoCloseRequests = 0;
LRESULT CALLBACK WinInfoOwnerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == V::kCloseRequest) ++winInfoCloseRequests;
    return DefWindowProcA(window, msg, wParam, lParam);
}

TEST_F(VictoryConditionsTest, TheModelessFormIsReadOnlyAsksItsOwnerToCloseAndKeepsItsPlace) {
    WNDCLASSA ownerClass = {};
    ownerClass.lpfnWndProc = WinInfoOwnerProc;
    ownerClass.hInstance = GetModuleHandleA(nullptr);
    ownerClass.lpszClassName = "WinInfoTestOwner";
    RegisterClassA(&ownerClass);
    HWND owner = CreateWindowA("WinInfoTestOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, ownerClass.hInstance,
                               nullptr);
    ASSERT_TRUE(owner != nullptr);
    VictoryConditionRecord block[CountryCount];
    GetVictoryConditions(*state, block);
    state->inputAllowed = true;
    auto open = [&]() {
        auto* window = new V(nullptr, *state, block, owner);
        EXPECT_TRUE(window->ShowModeless());
        driver::Pump();
        return window->hwnd;
    };
    auto asked = [&]() {
        driver::Pump();
        const bool any = winInfoCloseRequests > 0;
        winInfoCloseRequests = 0;
        return any;
    };
    HWND d = open();
    ASSERT_TRUE(d != nullptr);
    EXPECT_TRUE(state->inputAllowed);  // the map is not held while it stands open
    char caption[64] = {};
    GetWindowTextA(d, caption, sizeof caption);
    EXPECT_STREQ("勝利条件確認", caption);
    for (int id : {V::BuildingCheck, V::TroopCheck, V::TransportCheck, V::TurnOverVictory})
        EXPECT_FALSE(driver::Enabled(d, id)) << id;
    winInfoCloseRequests = 0;
    driver::Click(d, V::CancelButton);
    EXPECT_TRUE(asked());
    EXPECT_TRUE(IsWindow(d));  // the owner destroys it
    SendMessageA(d, WM_CLOSE, 0, 0);
    EXPECT_TRUE(asked());
    SendMessageA(d, WM_RBUTTONDOWN, 0, 0);
    EXPECT_TRUE(asked());
    // Moved, closed and opened again: where it was left.
    SetWindowPos(d, nullptr, 123, 87, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT moved;
    GetWindowRect(d, &moved);
    DestroyWindow(d);
    d = open();
    RECT reopened;
    GetWindowRect(d, &reopened);
    EXPECT_EQ(moved.left, reopened.left);
    EXPECT_EQ(moved.top, reopened.top);
    DestroyWindow(d);
    DestroyWindow(owner);
    EXPECT_TRUE(prompts.Prompts().empty());
}

}  // namespace
