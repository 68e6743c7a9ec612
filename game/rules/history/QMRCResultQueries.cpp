#include "game/rules/history/QMRCResultQueries.h"

#include "game/rules/victory/QMRCVictory.h"
#include "gamedata/CampaignFileFormat.h"
#include "gamedata/QMRCGameState.h"

bool QMRCResultQueries::TakesPart(int country) const {
    const CountryRecord& c = countries_[country];
    return c.player != PlayerNone && c.inGame == 1;
}

bool QMRCResultQueries::HasPlayerCountryWon() const {
    const CountryRecord& player = countries_[turn_.campaignCountry & 7];
    return player.player != PlayerNone && player.inGame == 1 && IsWinResult(player.result);
}

bool QMRCResultQueries::HasPlayerCountryLost() const {
    const CountryRecord& player = countries_[turn_.campaignCountry & 7];
    return player.player == PlayerNone || player.inGame != 1 || IsLossResult(player.result);
}

int QMRCResultQueries::GetResultCountry() const {
    if (turn_.campaign) return turn_.campaignCountry & 7;
    const int current = turn_.currentCountry;
    if (current >= 0 && current < CountryCount && countries_[current].player == PlayerUser) return current;
    // The user country still in the game that fared best, in country order.
    static const int kWin = 0, kOpen = 1, kLoss = 2;
    for (int wanted : {kWin, kOpen, kLoss}) {
        for (int c = 0; c < CountryCount; ++c) {
            if (countries_[c].player != PlayerUser || !TakesPart(c)) continue;
            const int result = countries_[c].result;
            const int kind = IsWinResult(result) ? kWin : IsLossResult(result) ? kLoss : kOpen;
            if (kind == wanted) return c;
        }
    }
    // Every user country beaten (the game ends for that): the players' own defeat is shown,
    // not the outcome of a computer country still standing.
    for (int c = 0; c < CountryCount; ++c)
        if (countries_[c].player == PlayerUser && countries_[c].inGame != 0) return c;
    // No user country: the first country still in the game.
    for (int c = 0; c < CountryCount; ++c)
        if (TakesPart(c)) return c;
    return -1;
}

bool QMRCResultQueries::HasResultCountryWon() const {
    if (turn_.campaign) return HasPlayerCountryWon();
    const int country = GetResultCountry();
    return country >= 0 && IsWinResult(countries_[country].result);
}

bool QMRCResultQueries::HasResultCountryLost() const {
    if (HasResultCountryWon()) return false;
    if (turn_.campaign) return HasPlayerCountryLost();
    const int country = GetResultCountry();
    return country >= 0 && IsLossResult(countries_[country].result);
}

int QMRCResultQueries::GetResultKind() const {
    if (turn_.campaign) return HasPlayerCountryWon() ? 0 : HasPlayerCountryLost() ? 2 : 1;
    return HasResultCountryWon() ? 0 : HasResultCountryLost() ? 2 : 1;
}

bool HasEnding(const QMRCGameState& state) { return state.loadedGame.scenarioHeader.endingShown == 1; }

bool DoesCampaignEndHere(const QMRCGameState& state, const QMRCTurnState& turn, int resultKind) {
    if (!turn.campaign || resultKind < 0 || resultKind > 2) return false;
    const int map = turn.campaignMap - 1;
    if (map < 0 || map >= CampaignFile::kMaps) return false;
    const CampaignMapRecord& entry = state.loadedGame.gameHeader.campaignRecord.maps[map];
    return entry.linkKind[resultKind] == CampaignFile::kEnding;
}
