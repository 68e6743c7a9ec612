// A campaign's later map is introduced before it starts: by its briefing when the map has
// any text, else by the map settings list of what the map prescribes. Either way the
// game thread waiting for it is let go once the window closes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/swThread.h"
#include "game/dialogs/QMRCMapSettingListDialog.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/rules/services/QMRCPublishedWait.h"
#include "game/shell/QMRCMainPhaseWindows.h"
#include "gamedata/QMRCLoadedGame.h"
#include "shell_fixture.h"

namespace {

class NextMapListTest : public ShellTest {};

TEST_F(NextMapListTest, ALaterMapIsIntroducedByItsBriefingOrElseByTheMapSettingsList) {
    OpenMainWindow();
    ASSERT_TRUE(state->OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
    const ScenarioHeader withText = state->loadedGame.scenarioHeader;
    // Any of the scenario's nine texts, its ending's included, makes it a map with a briefing.
    const struct {
        const char* what;
        bool briefingText;
        bool endingText;
        int shown;
    } cases[] = {
        {"briefing text", true, true, kPhaseWindowTemplate},
        {"only an ending", false, true, kPhaseWindowTemplate},
        {"no text at all", false, false, QMRCMapSettingListDialog::kTemplate},
    };
    for (const auto& c : cases) {
        ScenarioHeader& h = state->loadedGame.scenarioHeader;
        h = withText;
        std::strcpy(h.endingHeadline, "終戦");
        if (!c.briefingText)
            for (char* field : {h.briefingHeadline, h.briefingSubheading, h.briefingBody, h.orderName, h.orderBody,
                                h.conditions, h.participants})
                field[0] = '\0';
        if (!c.endingText)
            for (char* field : {h.endingHeadline, h.endingBody}) field[0] = '\0';
        state->loadedGame.gameHeader.campaignMap = 2;
        std::vector<int> shown;
        prompts.Push([&](const swCPromptRequest& request) {
            shown.push_back(request.templateId);
            return 1;
        });
        swCEvent event(true);
        QMRCEventSlot slot{&event};
        AnswerNextMapBriefing(*main, &slot);
        EXPECT_EQ(std::vector<int>{c.shown}, shown) << c.what;
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event.handle, 0)) << c.what << ": the thread is let go";
    }
}

// A scenario chosen for a new game is always introduced by its briefing window, also when
// it has no briefing text: the window is the player's last chance to go back.
TEST_F(NextMapListTest, AScenarioWithoutBriefingTextStillShowsTheBriefing) {
    OpenMainWindow();
    LoadScenario();
    ScenarioHeader& h = state->loadedGame.scenarioHeader;
    for (char* field : {h.briefingHeadline, h.briefingSubheading, h.briefingBody, h.orderName, h.orderBody,
                        h.conditions, h.participants})
        field[0] = '\0';
    state->loadedGame.gameHeader.campaign = 0;
    std::vector<int> shown;
    prompts.Push([&](const swCPromptRequest& request) {
        shown.push_back(request.templateId);
        return 0;  // back to the choice of game
    });
    EXPECT_FALSE(RunBriefing(*main, false));
    EXPECT_EQ(std::vector<int>{kPhaseWindowTemplate}, shown);
}

}  // namespace
