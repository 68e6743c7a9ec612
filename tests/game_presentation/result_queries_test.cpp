// Whose results the end screens show and whether that country won or lost, for the end
// states a game can reach.
#include <gtest/gtest.h>

#include <cstring>

#include "game/rules/history/QMRCResultQueries.h"
#include "support/game_state_fixture.h"

namespace {

// A country as the case sets it up: player kind, in-game state and result code.
struct CountrySetup {
    int player, inGame, result;
};

struct ResultCase {
    const char* name;
    CountrySetup countries[3];  // countries 0-2; the others do not take part
    bool campaign;
    int campaignCountry;
    int currentCountry;
    int resultCountry;
    bool won, lost;
    int kind;
};

const int U = PlayerUser, C = PlayerComputer, N = PlayerNone;

const ResultCase kCases[] = {
    {"the current user country that won", {{U, 1, 5}, {C, 2, 101}, {N, 0, 0}}, false, 0, 0, 0, true, false, 0},
    {"the current user country that lost", {{U, 2, 101}, {C, 1, 5}, {N, 0, 0}}, false, 0, 0, 0, false, true, 2},
    {"a time-out with no decision", {{U, 1, 100}, {C, 1, 100}, {N, 0, 0}}, false, 0, 0, 0, false, false, 1},
    {"a computer's turn: the user country that won", {{U, 2, 101}, {U, 1, 7}, {C, 1, 0}}, false, 0, 2, 1, true, false, 0},
    {"a computer's turn: an undecided user before a beaten one", {{U, 2, 102}, {U, 1, 0}, {C, 1, 5}}, false, 0, 2, 1,
     false, false, 1},
    {"a computer's turn: the beaten user", {{C, 1, 5}, {U, 2, 101}, {N, 0, 0}}, false, 0, 0, 1, false, true, 2},
    {"no user: the first country taking part", {{N, 0, 0}, {C, 1, 5}, {C, 1, 101}}, false, 0, 1, 1, true, false, 0},
    {"no user: the first country still in the game, not a beaten one", {{N, 0, 0}, {C, 2, 101}, {C, 1, 5}}, false, 0,
     9, 2, true, false, 0},
    {"a computer's turn: a user still in the game before a beaten one", {{U, 2, 101}, {U, 1, 103}, {C, 1, 5}}, false,
     0, 2, 1, false, true, 2},
    {"every user beaten: the first of them, not the computer that won", {{C, 1, 5}, {U, 2, 101}, {U, 2, 102}}, false,
     0, 0, 1, false, true, 2},
    {"between turns: the first user by result", {{C, 1, 5}, {U, 1, 101}, {U, 1, 3}}, false, 0, 9, 2, true, false, 0},
    {"a campaign: the player's country, whoever acts", {{C, 1, 5}, {U, 1, 3}, {N, 0, 0}}, true, 1, 0, 1, true, false, 0},
    {"a campaign: a player out of the game has lost", {{C, 1, 5}, {U, 2, 3}, {N, 0, 0}}, true, 1, 0, 1, false, true, 2},
    {"a campaign: still standing at the turn limit", {{C, 1, 100}, {U, 1, 100}, {N, 0, 0}}, true, 1, 1, 1, false,
     false, 1},
};

TEST(ResultQueries, EachEndStateNamesItsCountryAndOutcome) {
    for (const ResultCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CountryRecord countries[CountryCount] = {};
        for (int i = 0; i < 3; ++i) {
            countries[i].player = static_cast<uint8_t>(c.countries[i].player);
            countries[i].inGame = static_cast<uint16_t>(c.countries[i].inGame);
            countries[i].result = static_cast<uint16_t>(c.countries[i].result);
        }
        QMRCTurnState turn;
        turn.campaign = c.campaign;
        turn.campaignCountry = c.campaignCountry;
        turn.currentCountry = c.currentCountry;
        QMRCResultQueries queries(countries, turn);
        EXPECT_EQ(c.resultCountry, queries.GetResultCountry());
        EXPECT_EQ(c.won, queries.HasResultCountryWon());
        EXPECT_EQ(c.lost, queries.HasResultCountryLost());
        EXPECT_EQ(c.kind, queries.GetResultKind());
    }
}

TEST(ResultQueries, NoCountryTakingPartGivesNoResultCountry) {
    CountryRecord countries[CountryCount] = {};
    QMRCTurnState turn;
    QMRCResultQueries queries(countries, turn);
    EXPECT_EQ(-1, queries.GetResultCountry());
    EXPECT_FALSE(queries.HasResultCountryWon());
    EXPECT_FALSE(queries.HasResultCountryLost());
    EXPECT_EQ(1, queries.GetResultKind());
}

class EndingTest : public LoadedGameTest {};

TEST_F(EndingTest, TheEndingSwitchAndTheCampaignsEndingLinkDecide) {
    EXPECT_FALSE(HasEnding(*state));
    state->loadedGame.scenarioHeader.endingShown = 1;
    EXPECT_TRUE(HasEnding(*state));

    QMRCTurnState turn;
    turn.campaignMap = 2;
    CampaignMapRecord& map = state->loadedGame.gameHeader.campaignRecord.maps[1];
    map.linkKind[0] = CampaignFile::kEnding;
    map.linkKind[1] = CampaignFile::kGoTo;
    map.linkKind[2] = CampaignFile::kEnd;
    EXPECT_FALSE(DoesCampaignEndHere(*state, turn, 0)) << "not a campaign";
    turn.campaign = true;
    EXPECT_TRUE(DoesCampaignEndHere(*state, turn, 0));
    EXPECT_FALSE(DoesCampaignEndHere(*state, turn, 1));
    EXPECT_FALSE(DoesCampaignEndHere(*state, turn, 2));
    EXPECT_FALSE(DoesCampaignEndHere(*state, turn, 3)) << "no such result kind";
    turn.campaignMap = 0;  // a damaged map number
    EXPECT_FALSE(DoesCampaignEndHere(*state, turn, 0));
}

}  // namespace
