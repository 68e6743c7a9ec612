// The victory conditions dialog: what is chosen is written to the countries, a bad
// transport percentage is refused where it was typed, and the read-only form changes
// nothing.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>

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

}  // namespace
