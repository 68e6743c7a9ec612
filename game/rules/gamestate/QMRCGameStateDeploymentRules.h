// The rules' answers to the campaign deployment on the game state.
#pragma once
#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "gamedata/QMRCDeploymentRules.h"
#include "gamedata/QMRCTroopRules.h"

class QMRCGameState;

class QMRCGameStateDeploymentRules : public QMRCDeploymentRules {
public:
    explicit QMRCGameStateDeploymentRules(QMRCGameState& state);

    void MarkArea(int column, int row, int radius) override;
    bool CanStore(const BuildingRecord& building, int country, int craftCategory) const override;

private:
    QMRCGameState& state_;
    QMRCGameStateServices services_;
    QMRCTroopRules troopRules_;
};
