// An author's whole campaign made in the editor: two maps drawn in the editor's document
// with briefings, victory conditions and a reinforcement, saved as scenarios, linked in the
// campaign editor and saved; then the game opens the campaign and its thread plays both
// maps to the campaign's end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/scenario_dialogs/QMRMECCampaign.h"
#include "framework/swApplication.h"
#include "gamedata/CampaignFileFormat.h"
#include "playable_game_fixture.h"
#include "support/temp_folder.h"

namespace {
using namespace CampaignFile;

const int kPlain = 1;
const int kTank = 191;
const int kAuthor = 0, kEnemy = 1;

struct AuthoredMap {
    const char* file;
    const char* headline;
    const char* briefing;
    int turnLimit;
    int reinforcementTurn;  // 0: none
};

class AuthoredCampaign : public PlayableGameTest {
protected:
    // One map as an author makes it: terrain, two countries, a troop each, the texts, a
    // win for the author when the turn limit is reached, and a reinforcement.
    std::string MakeMap(const AuthoredMap& m) {
        QMRCGameState master;
        theApp.document = &master;
        master.Initialize();
        QMRMECDocument doc(master);
        doc.NewMap();
        for (int row = 0; row < doc.Height(); ++row)
            for (int col = 0; col < doc.Width(); ++col) {
                doc.CellA(col, row)->land = kPlain;
                doc.CellA(col, row)->image = master.FindLand(kPlain)->image;
            }
        doc.rules.Set(RuleSwitchId::Stacking, 0);
        const int players[2] = {1, 2};  // the author's country is the user's, the enemy the computer's
        for (int side : {kAuthor, kEnemy}) {
            doc.sides[side].player = static_cast<uint8_t>(players[side]);
            doc.sides[side].allianceMask = static_cast<uint8_t>(1 << side);
            doc.sides[side].troopLimit = 100;
        }
        doc.sides[kAuthor].victorySetting58 = 1;  // the author wins when the turn limit comes
        doc.mapHeader.turnLimit = static_cast<uint16_t>(m.turnLimit);
        std::strncpy(doc.scenarioHeader.briefingHeadline, m.headline, sizeof doc.scenarioHeader.briefingHeadline - 1);
        std::strncpy(doc.scenarioHeader.briefingBody, m.briefing, sizeof doc.scenarioHeader.briefingBody - 1);
        std::strncpy(doc.scenarioHeader.conditions, "期限まで持ちこたえよ。", sizeof doc.scenarioHeader.conditions - 1);
        doc.scenarioHeader.briefingDisplay = 1;
        doc.tool.members = 10;
        doc.tool.placementMode = kPlaceTroop;
        EXPECT_GE(doc.PlaceTroop(2, 2, kAuthor, kTank, false), 0);
        EXPECT_GE(doc.PlaceTroop(doc.Width() - 3, doc.Height() - 3, kEnemy, kTank, false), 0);
        if (m.reinforcementTurn) {
            doc.tool.placementMode = kPlaceReinforcement;
            doc.tool.reinforcementTurn = m.reinforcementTurn;
            EXPECT_GE(doc.PlaceTroop(3, 2, kAuthor, kTank, false), 0);
        }
        const std::string path = folder.Path(m.file);
        EXPECT_TRUE(doc.SaveScenario(path.c_str(), true)) << m.file;
        theApp.document = state.get();
        return path;
    }
    QMRCTurnState& Turn() { return starter->Host().Turn(); }

    TempFolder folder;
};

TEST_F(AuthoredCampaign, TwoMapsMadeInTheEditorArePlayedToTheCampaignsEnd) {
    const AuthoredMap first = {"coast.v2s", "沿岸防衛", "敵の上陸に備えよ。", 2, 2};
    const AuthoredMap second = {"pass.v2s", "山岳突破", "峠を越えて進め。", 1, 0};
    const std::string firstPath = MakeMap(first), secondPath = MakeMap(second);

    QMRMECCampaign campaign;
    bool taken = false;
    ASSERT_EQ("", campaign.LoadFirstMap(firstPath.c_str(), taken));
    ASSERT_TRUE(taken);
    ASSERT_EQ("", campaign.AddMapBehind(0, kWin, secondPath.c_str(), taken));
    ASSERT_TRUE(taken);
    ASSERT_EQ("", campaign.ChooseLink(0, kDraw, kRetry));
    ASSERT_EQ("", campaign.ChooseLink(1, kWin, kEnding));
    campaign.SetName("作者の戦役");
    std::string refusal;
    const std::string path = folder.Path("authored.v2c");
    ASSERT_TRUE(campaign.Save(path.c_str(), refusal)) << refusal;

    ASSERT_TRUE(state->OpenCampaign(path.c_str()));
    EXPECT_STREQ(first.headline, state->loadedGame.scenarioHeader.briefingHeadline);
    EXPECT_STREQ(first.briefing, state->loadedGame.scenarioHeader.briefingBody);
    MakeStarter();
    ASSERT_TRUE(starter->StartGame());
    // The user ends every phase at once; what each map showed is read while the thread waits
    // for the user in its action phase.
    int authorTroopsInFirstMapTurnTwo = 0;
    std::string secondHeadline;
    responder.beforeUserEndsPhase = [&] {
        if (Turn().phase != PhaseAction) return;
        if (Turn().campaignMap == 1 && Turn().turn == 2)
            authorTroopsInFirstMapTurnTwo = state->mapContents.troops.CountTroopsOnMap(kAuthor);
        if (Turn().campaignMap == 2 && Turn().turn == 1 && secondHeadline.empty())
            secondHeadline = state->loadedGame.scenarioHeader.briefingHeadline;
    };
    auto watch = [&] { return state->gameThread && state->gameThread->finished; };
    ASSERT_TRUE(responder.PumpUntil(watch, 300000))
        << "map " << Turn().campaignMap << " turn " << Turn().turn << " phase " << Turn().phase;
    responder.PumpOnce();
    // The reinforcement the author placed for turn 2 arrived in the first map.
    EXPECT_EQ(2, authorTroopsInFirstMapTurnTwo);
    // The first map was won at its turn limit; the second loaded with its own briefing and
    // its win ended the campaign.
    EXPECT_EQ(second.headline, secondHeadline);
    EXPECT_EQ(2, state->loadedGame.gameHeader.campaignMap);
    EXPECT_EQ(2, responder.CountMain(MainGameEnd)) << "the end screens of both maps";
    starter->ResetForNewGame();
}

}  // namespace
