// The map settings dialog: every refused value shows its message and returns to the page
// and field it names, cancel puts the countries back, and OK writes what was chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "dialog_driver.h"
#include "game/dialogs/QMRCMapSettingsDialog.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"

namespace {

using M = QMRCMapSettingsDialog;

M* DialogOf(HWND dialog) { return dynamic_cast<M*>(swCWindow::FromHandle(dialog)); }

class MapSettingsTest : public DialogTest {
protected:
    // Six countries: BLUE a user, RED, GREEN, YELLOW, PURPLE and CYAN the computer; two pages.
    void SetUp() override {
        DialogTest::SetUp();
        LoadMap("map\\continent128.v2m");
    }
    void AddTroops(int side, int count) {
        for (int i = 0; i < count; ++i) {
            TroopRecord troop = {};
            troop.SetState(TroopRecord::kOnMap);
            state->mapContents.troops.AddTroop(side, troop);
        }
    }
};

struct RefusalCase {
    const char* name;
    std::function<void(QMRCGameState&)> prepare;  // before the dialog opens
    std::function<void(HWND)> enter;              // typed and clicked before OK
    std::string message;
    int page;
    int control;
    bool refusedOnEntry = false;  // the entry itself is refused (leaving a page)
};

TEST_F(MapSettingsTest, EveryRefusedValueShowsItsMessageAndReturnsToItsPageAndField) {
    const RefusalCase cases[] = {
        {"troop limit 0", nullptr, [](HWND d) { driver::Type(d, M::FirstTroopLimit + 1, "0"); },
         "部隊数制限には1～999までを指定してください。", 0, M::FirstTroopLimit + 1},
        {"troop limit empty on the second page", nullptr,
         [](HWND d) {
             driver::SelectTab(d, M::Tabs, 1);
             driver::Type(d, M::FirstTroopLimit + 1, "");
             driver::SelectTab(d, M::Tabs, 0);
         },
         "部隊数制限には1～999までを指定してください。", 1, M::FirstTroopLimit + 1, true},
        {"fewer troops than placed", [](QMRCGameState& s) {
             for (int i = 0; i < 3; ++i) {
                 TroopRecord t = {};
                 t.SetState(TroopRecord::kOnMap);
                 s.mapContents.troops.AddTroop(1, t);
             }
         },
         [](HWND d) { driver::Type(d, M::FirstTroopLimit + 1, "2"); },
         "REDは初期部隊、増援部隊で3部隊保有しています。3以上の部隊数を設定してください。", 0, M::FirstTroopLimit + 1},
        {"production limit 0", [](QMRCGameState& s) {
             s.activeRules.Set(RuleSwitchId::ProductionLimit, 1);
             for (int country = 0; country < CountryCount; ++country) s.GetCountry(country).productionLimit = 10;
         },
         [](HWND d) { driver::Type(d, M::FirstProductionLimit + 2, "0"); },
         "生産数制限には1～999までを指定してください。", 0, M::FirstProductionLimit + 2},
        {"funds above the cap", nullptr,
         [](HWND d) {
             driver::Type(d, M::FirstFunds + 3, "5000");
             driver::Type(d, M::FirstFundsCap + 3, "100");
         },
         "軍資金上限には資金より大きい金額を設定してください。", 0, M::FirstFundsCap + 3},
        // A country of the page not shown: the page the user is on stays, no field is picked.
        {"everybody allied", [](QMRCGameState& s) { for (int c = 0; c < 6; ++c) s.GetCountry(c).allianceMask = 0x3F; },
         nullptr, "敵対国が存在していません。", 0, 0},
        {"fewer troops than placed on the other page", [](QMRCGameState& s) {
             s.GetCountry(5).troopLimit = 1;
             for (int i = 0; i < 2; ++i) {
                 TroopRecord t = {};
                 t.SetState(TroopRecord::kOnMap);
                 s.mapContents.troops.AddTroop(5, t);
             }
         },
         nullptr, "CYANは初期部隊、増援部隊で2部隊保有しています。2以上の部隊数を設定してください。", 0, 0},
        {"allied with a country out of the game", [](QMRCGameState& s) { s.GetCountry(0).allianceMask = 0x41; },
         nullptr, "不参戦の陣営と同盟を結んでいます。", 0, M::FirstParticipation + 0},
        {"turn limit empty", nullptr, [](HWND d) { driver::Type(d, M::TurnLimit, ""); },
         "ターン制限には1～999までを指定してください。", 0, M::TurnLimit},
        {"day and night without a period", [](QMRCGameState& s) { s.activeRules.Set(RuleSwitchId::DayNight, 1); },
         [](HWND d) {
             driver::Click(d, M::DayAndNight);
             driver::Type(d, M::Period, "0");
         },
         "昼夜ターン数を設定してください。", 0, M::Period},
        {"period not below the turn limit", [](QMRCGameState& s) { s.activeRules.Set(RuleSwitchId::DayNight, 1); },
         [](HWND d) {
             driver::Type(d, M::TurnLimit, "20");
             driver::Click(d, M::DayAndNight);
             driver::Type(d, M::Period, "20");
         },
         "昼夜ターン数に最大ターン数以上の値が設定されています。", 0, M::Period},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        LoadMap("map\\continent128.v2m");
        if (c.prepare) c.prepare(*state);
        CountryRecord before[CountryCount];
        std::copy(state->countries, state->countries + CountryCount, before);
        const uint16_t turnLimitBefore = state->loadedGame.mapHeader.turnLimit;

        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            ShowWindow(d, SW_SHOW);
            if (c.enter) c.enter(d);
            if (!c.refusedOnEntry) driver::Click(d, M::OkButton);
            M* dialog = DialogOf(d);
            EXPECT_TRUE(IsWindow(d));
            EXPECT_EQ(c.page, dialog->GetShownPage());
            EXPECT_EQ(c.control, dialog->LastProblemControl());
            driver::Click(d, M::CancelButton);
            return 0;
        });
        prompts.Push(IDOK);
        const size_t first = prompts.Prompts().size();
        EXPECT_FALSE(RunMapSettingsDialog(nullptr, *state));
        ASSERT_GE(prompts.Prompts().size(), first + 2);
        // The first message shown is the one the case is about.
        const RecordedPrompt& shown = prompts.Prompts()[first + 1];
        EXPECT_EQ(swPromptMessageBox, shown.kind);
        EXPECT_EQ(c.message, shown.text);
        EXPECT_EQ("注意", shown.caption);
        EXPECT_EQ(0u, prompts.Pending());
        // Nothing of the refused settings stays in the game.
        for (int country = 0; country < CountryCount; ++country) {
            EXPECT_EQ(before[country].troopLimit, state->GetCountry(country).troopLimit);
            EXPECT_EQ(before[country].funds, state->GetCountry(country).funds);
            EXPECT_EQ(before[country].fundsLimit, state->GetCountry(country).fundsLimit);
        }
        EXPECT_EQ(turnLimitBefore, state->loadedGame.mapHeader.turnLimit);
    }
}

TEST_F(MapSettingsTest, FieldsTakeOnlyDigitsWithinTheirWidth) {
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Type(d, M::FirstTroopLimit, "12a345");
        EXPECT_EQ("123", driver::Text(d, M::FirstTroopLimit));
        driver::Type(d, M::FirstFunds, "1234567890");
        EXPECT_EQ("12345678", driver::Text(d, M::FirstFunds));
        driver::Type(d, M::FirstFundsCap, "99999999");
        driver::Type(d, M::TurnLimit, "-7x");
        EXPECT_EQ("7", driver::Text(d, M::TurnLimit));
        driver::Click(d, M::OkButton);
        return 1;
    });
    ASSERT_TRUE(RunMapSettingsDialog(nullptr, *state));
    EXPECT_EQ(123, state->GetCountry(0).troopLimit);
    EXPECT_EQ(12345678, state->GetCountry(0).funds);
    EXPECT_EQ(12345678, state->GetCountry(0).startingFunds);
    EXPECT_EQ(99999999, state->GetCountry(0).fundsLimit);
    EXPECT_EQ(7, state->loadedGame.mapHeader.turnLimit);
}

TEST_F(MapSettingsTest, ACountryWithAnAllyCannotLeaveTheGameAndOneWithoutCan) {
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, M::AllianceBox(0, 1));  // BLUE and RED allied
        driver::Choose(d, M::FirstParticipation + 1, "不参戦");
        EXPECT_EQ("COMP", driver::Text(d, M::FirstParticipation + 1));
        driver::Choose(d, M::FirstParticipation + 2, "不参戦");
        EXPECT_EQ("不参戦", driver::Text(d, M::FirstParticipation + 2));
        EXPECT_FALSE(driver::Enabled(d, M::FirstFunds + 2));
        EXPECT_FALSE(driver::Enabled(d, M::AllianceBox(0, 2)));
        driver::Click(d, M::OkButton);
        return 1;
    });
    prompts.Push(IDOK);
    ASSERT_TRUE(RunMapSettingsDialog(nullptr, *state));
    EXPECT_EQ("同盟を結んでいる陣営は不参戦に設定できません。", prompts.Prompts()[1].text);
    EXPECT_EQ(PlayerComputer, state->GetCountry(1).player);
    EXPECT_EQ(PlayerNone, state->GetCountry(2).player);
    EXPECT_EQ(0x03, state->GetCountry(0).allianceMask);
    EXPECT_EQ(0x03, state->GetCountry(1).allianceMask);
}

TEST_F(MapSettingsTest, CancelPutsTheCountriesBack) {
    CountryRecord before[CountryCount];
    std::copy(state->countries, state->countries + CountryCount, before);
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, M::AllianceBox(0, 2));
        driver::Click(d, M::PactBox(0, 1));
        driver::Choose(d, M::FirstParticipation + 3, "不参戦");
        driver::Type(d, M::FirstFunds, "1");
        driver::SelectTab(d, M::Tabs, 1);
        driver::Click(d, M::CancelButton);
        return 0;
    });
    EXPECT_FALSE(RunMapSettingsDialog(nullptr, *state));
    EXPECT_EQ(0, std::memcmp(before, state->countries, sizeof before));
}

TEST_F(MapSettingsTest, TheMusicButtonPlaysTheChosenMusicAndOnlyCancelBringsTheGameMusicBack) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "OK" : "cancel");
        RecordingSetupSounds sounds;
        std::string first, second;
        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            driver::Click(d, M::FirstMusicPreview);
            driver::Click(d, M::FirstMusicPreview + 1);
            EXPECT_EQ(1, sounds.musicStops);  // the game's music stops once
            EXPECT_EQ(2u, sounds.previews.size());
            driver::Click(d, accept ? M::OkButton : M::CancelButton);
            return accept ? 1 : 0;
        });
        EXPECT_EQ(accept, RunMapSettingsDialog(nullptr, *state));
        // Each preview is the music chosen in its column, a file of the game folder.
        ASSERT_EQ(2u, sounds.previews.size());
        for (int c = 0; c < 2; ++c) {
            std::string name;
            state->GetAnthemFileName(state->GetCountry(c).anthem, name);
            if (state->GetCountry(c).anthem >= 50) name = state->musicPaths[state->GetCountry(c).anthem - 50];
            EXPECT_NE(std::string::npos, sounds.previews[c].find(name)) << sounds.previews[c];
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES == GetFileAttributesA(sounds.previews[c].c_str()), false)
                << sounds.previews[c];
        }
        EXPECT_GE(sounds.previewStops, 3);  // before each preview and when the dialog goes
        EXPECT_EQ(accept ? 0 : 1, sounds.musicRestarts);
    }
}

// Return and Escape neither commit nor drop the settings: only the buttons, the close box
// and a right click end the dialog.
TEST_F(MapSettingsTest, ReturnAndEscapeLeaveTheDialogOpenWithItsValues) {
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Type(d, M::FirstFunds, "4321");
        for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
            SetFocus(GetDlgItem(d, M::FirstFunds));
            MSG press = {GetFocus(), WM_KEYDOWN, key, 0x00010001, 0, {}};
            IsDialogMessageA(d, &press);
            driver::Pump();
            EXPECT_TRUE(IsWindow(d)) << key;
            EXPECT_EQ("4321", driver::Text(d, M::FirstFunds)) << key;
        }
        EXPECT_NE(4321u, state->GetCountry(0).funds);  // not committed by Return
        driver::Click(d, M::OkButton);
        return 1;
    });
    ASSERT_TRUE(RunMapSettingsDialog(nullptr, *state));
    EXPECT_EQ(4321u, state->GetCountry(0).funds);
}

// A right click into a field (to paste into the name) or on a list keeps the dialog and what
// was typed; only one on the dialog's own background cancels it.
TEST_F(MapSettingsTest, ARightClickOnAControlKeepsTheSettingsAndOneOnTheDialogCancels) {
    const CountryRecord before = state->GetCountry(0);
    bool openAfterControls = false, openAfterBackground = true;
    std::string nameAfter, fundsAfter;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Type(d, M::FirstName, "Typed");
        driver::Type(d, M::FirstFunds, "4321");
        for (int id : {static_cast<int>(M::FirstName), static_cast<int>(M::FirstParticipation),
                       static_cast<int>(M::FirstFunds)}) {
            SCOPED_TRACE(id);
            driver::RightClickWithTheMouse(d, GetDlgItem(d, id), POINT{8, 8});
        }
        openAfterControls = IsWindowVisible(d) != FALSE;
        nameAfter = driver::Text(d, M::FirstName);
        fundsAfter = driver::Text(d, M::FirstFunds);
        driver::RightClickWithTheMouse(d, d, POINT{320, 462});  // between the button rows
        openAfterBackground = IsWindowVisible(d) != FALSE;
        return 0;
    });
    EXPECT_FALSE(RunMapSettingsDialog(nullptr, *state));
    EXPECT_TRUE(openAfterControls);
    EXPECT_EQ("Typed", nameAfter);
    EXPECT_EQ("4321", fundsAfter);
    EXPECT_FALSE(openAfterBackground);
    EXPECT_EQ(0, std::memcmp(&before, &state->GetCountry(0), sizeof before));  // cancelled
}

// A country set to "不参戦" loses its controls at once (the music button with them); once
// its page is loaded again it shows the single disabled "不参戦".
TEST_F(MapSettingsTest, ACountryOutOfTheGameShowsOnlyADisabledNotTakingPart) {
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_TRUE(driver::Enabled(d, M::FirstMusicPreview + 2));
        driver::Choose(d, M::FirstParticipation + 2, "不参戦");
        for (int first : {M::FirstName, M::FirstFunds, M::FirstMusic, M::FirstMusicPreview, M::FirstAttitude})
            EXPECT_FALSE(driver::Enabled(d, first + 2)) << first;
        EXPECT_TRUE(driver::Enabled(d, M::FirstMusicPreview + 1));
        driver::SelectTab(d, M::Tabs, 1);
        driver::SelectTab(d, M::Tabs, 0);
        HWND list = GetDlgItem(d, M::FirstParticipation + 2);
        EXPECT_EQ(1, SendMessageA(list, CB_GETCOUNT, 0, 0));
        EXPECT_EQ("不参戦", driver::Text(d, M::FirstParticipation + 2));
        EXPECT_FALSE(driver::Enabled(d, M::FirstParticipation + 2));
        EXPECT_FALSE(driver::Enabled(d, M::FirstMusicPreview + 2));
        EXPECT_EQ(3, SendMessageA(GetDlgItem(d, M::FirstParticipation + 1), CB_GETCOUNT, 0, 0));
        driver::Click(d, M::OkButton);
        return 1;
    });
    ASSERT_TRUE(RunMapSettingsDialog(nullptr, *state));
    EXPECT_EQ(PlayerNone, state->GetCountry(2).player);
}

// The simple mode hides the pact and production-limit rows, not the alliance row.
TEST_F(MapSettingsTest, TheSimpleModeKeepsTheAllianceLabel) {
    for (bool simple : {false, true}) {
        SCOPED_TRACE(simple ? "simple" : "normal");
        state->simpleMode = simple ? 1 : 0;
        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            ShowWindow(d, SW_SHOW);
            for (int c = 0; c < 4; ++c) {
                EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 1027 + 11 * c))) << c;  // 同盟
                EXPECT_EQ(!simple, IsWindowVisible(GetDlgItem(d, 1028 + 11 * c)) != FALSE) << c;  // 協定
                EXPECT_EQ(!simple, IsWindowVisible(GetDlgItem(d, 1029 + 11 * c)) != FALSE) << c;  // 生産
            }
            driver::Click(d, M::CancelButton);
            return 0;
        });
        EXPECT_FALSE(RunMapSettingsDialog(nullptr, *state));
    }
}

// The victory conditions see the civilian alliance of the boxes, but the page's other values
// stay on screen only: cancel after them leaves the countries as they were.
TEST_F(MapSettingsTest, TheVictoryConditionsLeaveThePageUnread) {
    const uint32_t funds = state->GetCountry(0).funds;
    const std::string name = state->GetCountry(0).name;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Type(d, M::FirstFunds, "777");
        driver::Type(d, M::FirstName, "Changed");
        prompts.Push([&](const swCPromptRequest& inner) {
            EXPECT_EQ(QMRCVictoryConditionDialog::kTemplate, inner.templateId);
            EXPECT_EQ(funds, state->GetCountry(0).funds);
            EXPECT_EQ(name, state->GetCountry(0).name);
            return 0;
        });
        driver::Click(d, M::VictoryButton);
        EXPECT_EQ("777", driver::Text(d, M::FirstFunds));
        driver::Click(d, M::OkButton);
        return 1;
    });
    ASSERT_TRUE(RunMapSettingsDialog(nullptr, *state));
    EXPECT_EQ(777u, state->GetCountry(0).funds);
    EXPECT_STREQ("Changed", state->GetCountry(0).name);
}

}  // namespace
