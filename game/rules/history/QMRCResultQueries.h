// Whose results the end screens show and how that country's game ended. Read-only over the
// countries and where the turn stands, so the screens and the tests ask the same thing.
#pragma once
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/CountryRecord.h"

class QMRCGameState;

class QMRCResultQueries {
public:
    // `countries` holds the eight countries in country order.
    QMRCResultQueries(const CountryRecord* countries, const QMRCTurnState& turn) : countries_(countries), turn_(turn) {}

    // The campaign player's country: taking part, in the game and with a win; lost when it
    // no longer takes part, is out of the game or has a loss.
    bool HasPlayerCountryWon() const;
    bool HasPlayerCountryLost() const;

    // In a campaign the player's country; else the current country when a user plays it;
    // else among the countries still in the game the first user country with a win, then
    // the first with no decision (result 0 or 100), then the first with a loss; when every
    // user country has been beaten the first of them; else the first country still in the
    // game; -1 when none is.
    int GetResultCountry() const;
    bool HasResultCountryWon() const;
    bool HasResultCountryLost() const;  // never when it won

    // 0 won, 1 neither, 2 lost: the campaign player's outcome in a campaign, else the
    // result country's.
    int GetResultKind() const;

private:
    bool TakesPart(int country) const;
    const CountryRecord* countries_;
    const QMRCTurnState& turn_;
};

// The scenario's ending is to be shown at the game's end.
bool HasEnding(const QMRCGameState& state);
// In a campaign: the current map's link for the result kind ends the campaign with its
// ending. False outside a campaign.
bool DoesCampaignEndHere(const QMRCGameState& state, const QMRCTurnState& turn, int resultKind);
