#include "game/rules/victory/QMRCVictory.h"

#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/CountryRecord.h"

namespace {
bool Active(QMRCVictoryHost& host, int c) { return host.Board().TakesPart(c); }
}  // namespace

void SettleResults(QMRCVictoryHost& host) {
    int winner = -1;
    for (int c = 0; c < 8 && winner < 0; ++c)
        if (Active(host, c) && IsWinResult(host.Board().GetCountry(c).result)) winner = c;
    if (winner < 0) return;
    int code = host.Board().GetCountry(winner).result;
    for (int c = 0; c < 8; ++c) {
        CountryRecord& country = host.WritableCountry(c);
        if (!Active(host, c) || (country.result != 0 && country.result != 100)) continue;
        country.result = static_cast<uint16_t>(host.Board().IsAllied(c, winner) ? code : code + 100);
    }
}

int GetWinningCountry(QMRCVictoryHost& host, int currentCountry) {
    const QMRCBoardQueries& board = host.Board();
    if (currentCountry >= 0 && currentCountry < 8 && IsWinResult(board.GetCountry(currentCountry).result))
        return currentCountry;
    for (int c = 0; c < 8; ++c)
        if (IsWinResult(board.GetCountry(c).result)) return c;
    return -1;
}

int CheckVictory(QMRCVictoryHost& host, QMRCTurnState& turn, int& changeFlags,
                 uint8_t capitalDefeatMask, bool notices) {
    int cause = 0;
    int firstDefeated = -1;
    bool victoryTold = false;
    auto tell = [&](int c, QMRCGameEndReason reason) {
        if (notices) host.ShowGameEndNotice(c, reason);
    };
    auto defeat = [&](int c, int result, int why) {
        CountryRecord& country = host.WritableCountry(c);
        host.LoseCapitals(c);
        country.result = static_cast<uint16_t>(result);
        host.EliminateCountry(c);
        country.inGame = 2;
        if (cause == 0) cause = why;
        if (firstDefeated < 0) firstDefeated = c;
    };
    if (changeFlags & ChangeBuildingOwner) {
        for (int c = 0; c < 8; ++c) {
            if (!Active(host, c) || !(capitalDefeatMask >> c & 1) || host.HasIntactCapital(c))
                continue;
            tell(c, GameEndCapitalLost);
            changeFlags |= ChangeTroopsMoved;
            defeat(c, ResultCapitalLost, 1);
        }
    }
    if (changeFlags & ChangeTroopsMoved) {
        for (int c = 0; c < 8; ++c) {
            if (!Active(host, c)) continue;
            int count = host.GetTroopTableCount(c);
            if (count == 0 || host.CountActiveTroops(c) != 0) continue;
            if (count == host.CountFinishedTroops(c)) continue;  // all still in production
            tell(c, GameEndAnnihilated);
            defeat(c, ResultAnnihilated, 2);
            changeFlags |= ChangeTroopRemoved;
        }
    }
    if (!turn.simpleMode && (changeFlags & ChangeTroopsMoved)) {
        for (int c = 0; c < 8; ++c)
            if (Active(host, c) && host.Board().GetCountry(c).transportPercent != 0 && !host.CanStillMeetTransportGoal(c)) {
                defeat(c, ResultTransportFailed, 3);
                cause = 3;
                tell(c, GameEndTransportFailed);
            }
    }
    if (!turn.simpleMode && !turn.gameOver) {
        int winner = host.FindConditionWinner();
        if (winner >= 0 && winner < 8 && Active(host, winner)) {
            turn.gameOver = 3;
            host.WritableCountry(winner).result = ResultConditions;
            tell(winner, GameEndVictory);
            victoryTold = true;
        }
    }
    if (turn.gameOver) SettleResults(host);
    if (firstDefeated >= 0 && !turn.gameOver) {
        int anchor = -1;
        bool allAllied = true, anyUser = false, userLeft = false;
        for (int c = 0; c < 8; ++c) {
            const CountryRecord& country = host.Board().GetCountry(c);
            if (country.player == PlayerUser) {
                anyUser = true;
                if (Active(host, c)) userLeft = true;
            }
            if (!Active(host, c)) continue;
            if (anchor < 0) anchor = c;
            if (!host.Board().IsAllied(c, anchor)) allAllied = false;
        }
        if (allAllied) {
            for (int c = 0; c < 8; ++c)
                if (Active(host, c)) host.WritableCountry(c).result = ResultLastAlliance;
            turn.gameOver = cause;
        } else if (anyUser && !userLeft) {
            turn.gameOver = cause;
        }
        // A game that a failed transport goal ended has a winner to name.
        if (turn.gameOver == 3 && !victoryTold) {
            const int winner = GetWinningCountry(host, turn.currentCountry);
            if (winner >= 0) tell(winner, GameEndVictory);
        }
    }
    return turn.gameOver;
}
