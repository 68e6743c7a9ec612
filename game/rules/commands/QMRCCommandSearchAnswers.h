// Answers to the command rules' search and route questions (QMRCCommandHost) built on the
// hex area searches and the movement range; the game's host hands those questions here.
#pragma once
#include <vector>

#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCInterception.h"
#include "game/rules/board/QMRCRulesContext.h"

class QMRCCommandSearchAnswers {
public:
    QMRCCommandSearchAnswers(const QMRCRulesContext& game, const QMRCInterception& interception)
        : game_(game), interception_(interception) {}

    // Hostile troops able to intercept a mover of the class and layer at the hex, nearest first.
    void SearchInterceptors(int country, int targetClass, int altitude, int column, int row,
                            const std::vector<uint32_t>& used, std::vector<uint32_t>& out) const;
    void ListEnemyTroops(int country, int column, int row, int radius, std::vector<HexPos>& hexes,
                         std::vector<int>& codes, std::vector<int>& indexes) const;
    bool TraceRoute(int code, int index, int column, int row, int movePoints,
                    std::vector<QMRCCommandHost::RouteStep>& route) const;
    bool TraceMissileFlight(int code, int index, int column, int row, int movePoints,
                            std::vector<QMRCCommandHost::RouteStep>& route) const;
    int GetTorpedoPathCost(int code, int index, int fromColumn, int fromRow, int toColumn, int toRow,
                           int range) const;

private:
    const QMRCRulesContext& game_;
    const QMRCInterception& interception_;
};
