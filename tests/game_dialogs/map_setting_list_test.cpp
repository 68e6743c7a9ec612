// The map settings list: it shows what the loaded map prescribes, greys the countries that
// take no part, fits the simple mode, offers its buttons by how it was opened, and its
// change button leads to the map settings dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialog_driver.h"
#include "game/dialogs/QMRCMapSettingListDialog.h"
#include "game/dialogs/QMRCMapSettingsDialog.h"
#include "gamedata/QMRCGameState.h"

namespace {

using L = QMRCMapSettingListDialog;

RECT ClientOf(HWND window) {
    RECT r = {};
    GetClientRect(window, &r);
    return r;
}

bool Exists(HWND dialog, int id) { return GetDlgItem(dialog, id) != nullptr; }

class MapSettingListTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        LoadMap("map\\continent128.v2m");
    }
    // Runs the list opened with both flags as given; `look` sees it open, then it is
    // closed with `button` (0: the close box).
    int Run(bool withCancelAndChange, std::function<void(HWND)> look, int button = L::OkButton) {
        prompts.Push([=](const swCPromptRequest& request) {
            HWND d = request.dialog;
            look(d);
            if (button)
                driver::Click(d, button);
            else
                SendMessageA(d, WM_CLOSE, 0, 0);
            // The run ends with what the dialog itself decided.
            return dynamic_cast<L*>(swCWindow::FromHandle(d))->result;
        });
        L list(nullptr, *state, withCancelAndChange, withCancelAndChange);
        list.ShowModal();
        changeRequested = list.ChangeRequested();
        return list.result;
    }
    bool changeRequested = false;
};

struct DayNightCase {
    uint16_t period;
    uint8_t atNight;
    const char* shown;
    const char* periodText;  // nullptr: no period or start line
    const char* startText;
};

TEST_F(MapSettingListTest, DayAndNightShowTheirKindAndOnlyATurningDayShowsPeriodAndStart) {
    const DayNightCase cases[] = {
        {1000, 0, "昼のみ", nullptr, nullptr},
        {1000, 1, "夜のみ", nullptr, nullptr},
        {3, 0, "昼夜", " 昼夜ﾀｰﾝ：3", "開始時間：昼"},
        {5, 1, "昼夜", " 昼夜ﾀｰﾝ：5", "開始時間：夜"},
        {1200, 0, "昼夜", " 昼夜ﾀｰﾝ：1", "開始時間：昼"},  // 1000 or more reads 1
    };
    for (const DayNightCase& c : cases) {
        SCOPED_TRACE(c.shown + std::string(" ") + std::to_string(c.period));
        state->dayNightPeriod = c.period;
        state->startsAtNight = c.atNight;
        Run(true, [&](HWND d) {
            EXPECT_EQ(c.shown, driver::Text(d, L::DayNight));
            EXPECT_EQ(c.periodText != nullptr, Exists(d, L::Period));
            EXPECT_EQ(c.startText != nullptr, Exists(d, L::StartTime));
            if (c.periodText) { EXPECT_EQ(c.periodText, driver::Text(d, L::Period)); }
            if (c.startText) { EXPECT_EQ(c.startText, driver::Text(d, L::StartTime)); }
        });
    }
}

TEST_F(MapSettingListTest, ACountryThatTakesNoPartIsShownGreyedAndTheOthersWithTheirValues) {
    state->GetCountry(2).player = PlayerNone;
    state->GetCountry(0).funds = 4321;
    state->GetCountry(0).allianceMask = 0x09;  // BLUE and YELLOW
    state->GetCountry(3).allianceMask = 0x09;
    state->GetCountry(1).pactMask = 0x20;
    Run(true, [&](HWND d) {
        EXPECT_EQ("USER", driver::Text(d, L::FirstParticipation + 0));
        EXPECT_EQ("COMP", driver::Text(d, L::FirstParticipation + 1));
        EXPECT_EQ("不参戦", driver::Text(d, L::FirstParticipation + 2));
        EXPECT_FALSE(driver::Enabled(d, L::FirstParticipation + 2));
        EXPECT_FALSE(driver::Enabled(d, L::FirstFunds + 2));
        EXPECT_TRUE(driver::Enabled(d, L::FirstFunds + 1));
        EXPECT_TRUE(driver::Enabled(d, L::FirstGroupBox + 2));
        EXPECT_EQ("4321", driver::Text(d, L::FirstFunds));
        EXPECT_TRUE(driver::Checked(d, L::AllianceBox(0, 0)));  // its own box
        EXPECT_TRUE(driver::Checked(d, L::AllianceBox(0, 3)));
        EXPECT_FALSE(driver::Checked(d, L::AllianceBox(0, 1)));
        EXPECT_TRUE(driver::Checked(d, L::PactBox(1, 5)));
        EXPECT_FALSE(driver::Enabled(d, L::AllianceBox(0, 3)));  // display only
        // Nothing can be typed into it.
        EXPECT_NE(0, GetWindowLongA(GetDlgItem(d, L::FirstName), GWL_STYLE) & ES_READONLY);
    });
}

TEST_F(MapSettingListTest, TheSimpleModeIsShorterAndLeavesOutLimitsCiviliansAndPacts) {
    int normalHeight = 0, simpleHeight = 0;
    Run(true, [&](HWND d) {
        normalHeight = ClientOf(d).bottom;
        EXPECT_TRUE(Exists(d, L::FirstProductionLimit));
        EXPECT_TRUE(Exists(d, L::FirstCivilian + 7));
        EXPECT_TRUE(Exists(d, L::PactBox(7, 7)));
    });
    state->simpleMode = 1;
    Run(true, [&](HWND d) {
        simpleHeight = ClientOf(d).bottom;
        EXPECT_FALSE(Exists(d, L::FirstProductionLimit));
        EXPECT_FALSE(Exists(d, L::FirstCivilian));
        EXPECT_FALSE(Exists(d, L::PactBox(0, 1)));
    });
    EXPECT_EQ(L::kClientHeight, normalHeight);
    EXPECT_EQ(normalHeight - 72, simpleHeight);
}

struct ButtonCase {
    const char* name;
    bool withCancelAndChange;
    uint16_t campaign;
    bool cancel, change, rules;
};

TEST_F(MapSettingListTest, ItsButtonsFollowHowItWasOpened) {
    const ButtonCase cases[] = {
        {"new map game", true, 0, true, true, false},
        {"campaign map", false, 1, false, false, true},
        {"plain list", false, 0, false, false, false},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        state->loadedGame.gameHeader.campaign = c.campaign;
        Run(c.withCancelAndChange, [&](HWND d) {
            EXPECT_TRUE(Exists(d, L::OkButton));
            EXPECT_EQ(c.cancel, Exists(d, L::CancelButton));
            EXPECT_EQ(c.change, Exists(d, L::ChangeButton));
            EXPECT_EQ(c.rules, Exists(d, L::RuleButton));
            EXPECT_EQ(c.rules, Exists(d, L::VictoryButton));
        });
    }
}

TEST_F(MapSettingListTest, OkConfirmsCancelAndCloseDoNotAndChangeAsksForTheSettings) {
    EXPECT_EQ(1, Run(true, [](HWND) {}, L::OkButton));
    EXPECT_FALSE(changeRequested);
    EXPECT_EQ(0, Run(true, [](HWND) {}, L::CancelButton));
    EXPECT_EQ(0, Run(true, [](HWND) {}, 0));
    EXPECT_EQ(1, Run(true, [](HWND) {}, L::ChangeButton));
    EXPECT_TRUE(changeRequested);
}

TEST_F(MapSettingListTest, TheNewMapFlowOpensTheSettingsOnlyWhenAskedAndTakesTheirOutcome) {
    // OK: the game starts as the map prescribes, no settings dialog.
    prompts.Push([](const swCPromptRequest& request) {
        driver::Click(request.dialog, L::OkButton);
        return 1;
    });
    EXPECT_TRUE(RunMapSettingListForNewMap(nullptr, *state));
    EXPECT_EQ(0u, prompts.Pending());

    // Change, then cancel in the settings: no game.
    prompts.Push([](const swCPromptRequest& request) {
        driver::Click(request.dialog, L::ChangeButton);
        return 1;
    });
    int settingsShown = 0;
    prompts.Push([&](const swCPromptRequest& request) {
        ++settingsShown;
        driver::Click(request.dialog, QMRCMapSettingsDialog::CancelButton);
        return 0;
    });
    EXPECT_FALSE(RunMapSettingListForNewMap(nullptr, *state));
    EXPECT_EQ(1, settingsShown);
}

TEST_F(MapSettingListTest, ThePreviewSwitchesBetweenPictureAndBuildings) {
    int modeAfter = -1;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, L::ShowBuildings);
        modeAfter = dynamic_cast<L*>(swCWindow::FromHandle(d))->PreviewPanel().GetMode();
        driver::Click(d, L::OkButton);
        return 1;
    });
    L list(nullptr, *state, false, false);
    list.ShowModal();
    EXPECT_EQ(QMRCMapPreviewPanel::ModeOwners, modeAfter);
}

}  // namespace
