// The rules' answers to the campaign deployment on the game state's map.
#pragma once
#include "gamedata/QMRCDeploymentRules.h"

class QMRCMapPlanes;

class QMRCGameStateDeploymentRules : public QMRCDeploymentRules {
public:
    explicit QMRCGameStateDeploymentRules(QMRCMapPlanes& planes) : planes_(planes) {}

    void MarkArea(int column, int row, int radius) override;

private:
    QMRCMapPlanes& planes_;
};
