// A new game set up entirely through the dialogs and started: the map chosen with its
// preview, countries given to users and the computer, an alliance, the victory conditions.
#include <gtest/gtest.h>

#include <cstring>

#include "dialog_driver.h"
#include "framework/swSettings.h"
#include "game/dialogs/QMRCNewGameFlow.h"
#include "game/dialogs/QMRCMapSettingListDialog.h"
#include "game/dialogs/QMRCMapSettingsDialog.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"

namespace {

using D = QMRCNewGameDialog;
using M = QMRCMapSettingsDialog;
using L = QMRCMapSettingListDialog;

std::string Caption(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string MapNameOf(const QMRCGameState& state) {
    const MapHeaderRecord& map = state.loadedGame.mapHeader;
    return std::string(map.mapName, strnlen(map.mapName, sizeof map.mapName));
}
using V = QMRCVictoryConditionDialog;

class NewGameFlowTest : public DialogTest {};

TEST_F(NewGameFlowTest, AMapGameIsSetUpThroughTheDialogsAndStarts) {
    swCSettings("NewGamePath").WriteString((GameFolder() + "map").c_str());
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        driver::Click(d, D::KindMap);
        int entry = D::FirstEntry;
        while (entry <= D::LastEntry && driver::Text(d, entry) != "continent128.v2m") ++entry;
        EXPECT_LE(entry, D::LastEntry);
        driver::Focus(d, entry);
        EXPECT_EQ("128x128", driver::Text(d, D::Size));
        driver::Click(d, D::StartButton);
        return 1;
    });
    prompts.Push([&](const swCPromptRequest& request) {
        // First what the map prescribes; the user asks to change it.
        HWND d = request.dialog;
        EXPECT_EQ(L::kTemplate, request.templateId);
        EXPECT_EQ("マップ設定一覧", Caption(d));
        EXPECT_EQ("マップ名：" + MapNameOf(*state), driver::Text(d, L::MapName));
        EXPECT_FALSE(state->inputAllowed);  // nor while the list is shown
        driver::Click(d, L::ChangeButton);
        return 1;
    });
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(M::kTemplate, request.templateId);
        EXPECT_EQ("マップ設定変更", Caption(d));
        EXPECT_FALSE(state->inputAllowed);  // the map takes no clicks meanwhile
        driver::Choose(d, M::FirstParticipation + 1, "USER");       // RED: a second user
        driver::Choose(d, M::FirstParticipation + 2, "不参戦");     // GREEN stays out
        driver::Click(d, M::AllianceBox(0, 3));                     // BLUE and YELLOW allied
        driver::Type(d, M::FirstFunds, "12345");
        SetDlgItemTextA(d, M::FirstName, "青軍");
        driver::Type(d, M::TurnLimit, "30");
        driver::Click(d, M::IncomeOff);
        driver::Click(d, M::VictoryButton);  // answered below
        driver::Click(d, M::OkButton);
        return 1;
    });
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(V::kTemplate, request.templateId);
        driver::Click(d, V::TurnOverVictory);  // BLUE wins when the turns run out
        driver::SelectTab(d, V::Tabs, 1);
        driver::Click(d, V::TurnOverDefeat);   // RED loses
        driver::Click(d, V::OkButton);
        return 1;
    });

    QMRCNewGameChoice choice;
    ASSERT_TRUE(RunNewGameDialog(nullptr, *state, choice));
    ASSERT_TRUE(SetUpChosenGame(nullptr, *state, choice));
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_TRUE(state->inputAllowed);
    state->StartGame();

    EXPECT_EQ(PlayerUser, state->GetCountry(0).player);
    EXPECT_EQ(PlayerUser, state->GetCountry(1).player);
    EXPECT_EQ(PlayerNone, state->GetCountry(2).player);
    EXPECT_FALSE(state->TakesPart(2));
    EXPECT_EQ(PlayerComputer, state->GetCountry(3).player);
    EXPECT_TRUE(state->IsAllied(0, 3) && state->IsAllied(3, 0));
    EXPECT_FALSE(state->IsAllied(0, 1));
    EXPECT_EQ(12345, state->GetCountry(0).funds);
    EXPECT_STREQ("青軍", state->GetCountry(0).name);
    EXPECT_EQ(30, state->loadedGame.mapHeader.turnLimit);
    EXPECT_EQ(0, state->loadedGame.mapHeader.buildingIncome);
    EXPECT_EQ(1, state->GetCountry(0).turnLimitOutcome);
    EXPECT_EQ(2, state->GetCountry(1).turnLimitOutcome);
}

}  // namespace
