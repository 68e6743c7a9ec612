// A campaign of several maps played through the main window: once the first map is won and
// its results are read, the next map's briefing is shown by the window while the game thread
// waits, before anything of the new map starts; the map starts once the briefing is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/swWindow.h"
#include "game/presentation/QMRCBriefingDialog.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/presentation/QMRCResultsReportDialog.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/QMRCLoadedGame.h"
#include "shell_fixture.h"

namespace {

class NextMapBriefingTest : public ShellTest {
protected:
    QMRCTurnState& Turn() { return main->Starter().Host().Turn(); }

    // What the player saw of one briefing, taken while it was open.
    struct SeenBriefing {
        int mapLoaded = 0;    // the campaign map the game data held
        int mapStarted = 0;   // the campaign map the game thread was playing
        std::string headline;
        std::string caption;  // the main window's title
        bool backShown = true;
        bool threadWaiting = false;
    };

    // Answers every dialog of the game's end and the next map: the briefing is recorded.
    void AnswerDialogs(int count) {
        for (int i = 0; i < count; ++i)
            prompts.Push([this](const swCPromptRequest& request) {
                if (closing)  // leaving: the campaign is ended, the game not saved
                    return request.kind == swPromptMessageBox ? IDYES : IDNO;
                dialogs.push_back(request.templateId);
                auto* briefing = dynamic_cast<QMRCBriefingDialog*>(swCWindow::FromHandle(request.dialog));
                if (!briefing) return IDOK;
                SeenBriefing seen;
                seen.mapLoaded = state->loadedGame.gameHeader.campaignMap;
                seen.mapStarted = Turn().campaignMap;
                seen.headline = state->loadedGame.scenarioHeader.briefingHeadline;
                char caption[256] = {};
                GetWindowTextA(main->hwnd, caption, sizeof caption);
                seen.caption = caption;
                HWND back = GetDlgItem(request.dialog, BriefingBack);
                seen.backShown = back && (GetWindowLongA(back, GWL_STYLE) & WS_VISIBLE);
                // The thread stays in its wait for as long as the briefing is open.
                Sleep(300);
                seen.threadWaiting = Turn().campaignMap == seen.mapStarted && !state->campaignDeploy.answer;
                briefings.push_back(seen);
                return 1;
            });
    }

    bool closing = false;
    std::vector<int> dialogs;
    std::vector<SeenBriefing> briefings;
};

TEST_F(NextMapBriefingTest, TheNextMapsBriefingIsShownBeforeItStarts) {
    OpenMainWindow();
    ASSERT_TRUE(state->OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
    const int player = state->loadedGame.gameHeader.campaignPlayer & 7;
    state->loadedGame.mapHeader.turnLimit = 1;  // the first map ends after one turn, won
    state->GetCountry(player).turnLimitOutcome = 1;
    AnswerDialogs(12);
    userEndsPhases = true;
    ASSERT_TRUE(main->StartLoadedGame(TurnState::kKindCampaign));
    // The carried-over troops are deployed by the start button of the deployment window.
    HWND deploy = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        deploy = FindWindowExA(main->hwnd, nullptr, "QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAME", nullptr);
        return deploy != nullptr;
    }, 120000)) << "map " << Turn().campaignMap << " turn " << Turn().turn << " phase " << Turn().phase;
    userEndsPhases = false;

    ASSERT_EQ(1u, briefings.size());
    const SeenBriefing& seen = briefings[0];
    EXPECT_EQ(2, seen.mapLoaded);
    EXPECT_EQ(1, seen.mapStarted) << "the new map started before its briefing was read";
    EXPECT_TRUE(seen.threadWaiting);
    EXPECT_EQ("第二章　渡河", seen.headline);
    EXPECT_NE(std::string::npos, seen.caption.find("[第二章　渡河]")) << seen.caption;
    EXPECT_FALSE(seen.backShown) << "a later campaign map has no way back to the choice of game";
    // The results of the first map come before the next map's briefing.
    auto results = std::find(dialogs.begin(), dialogs.end(), kResultsReportTemplate);
    auto briefing = std::find(dialogs.begin(), dialogs.end(), kPhaseWindowTemplate);
    EXPECT_TRUE(results < briefing);

    // Once deployed, the second map is played.
    SendMessageA(deploy, WM_COMMAND, MAKEWPARAM(1020, BN_CLICKED), 0);
    EXPECT_TRUE(PumpWhileMoving([&] { return Turn().campaignMap == 2 && Turn().turn >= 1 && state->waitingForUser; },
                                [&] { return Turn().campaignMap * 10000 + Turn().turn * 100 + Turn().currentCountry * 10 + Turn().phase; }))
        << "map " << Turn().campaignMap << " turn " << Turn().turn << " phase " << Turn().phase;
    EXPECT_EQ(1u, briefings.size());
    closing = true;
    EXPECT_TRUE(CloseAndWait());
}

}  // namespace
