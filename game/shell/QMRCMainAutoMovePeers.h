// The main window's answers to the auto-move set window's requests: the running game, the
// map window's route setting and the tool window's end buttons.
#pragma once
#include "game/ai/automove/QMRCAutoMoveSetRequests.h"

class QMRCMainWindow;

class QMRCMainAutoMovePeers : public QMRCAutoMoveSetPeers {
public:
    explicit QMRCMainAutoMovePeers(QMRCMainWindow& main) : main_(main) {}
    QMRCGameStateThreadHost* RunningGame() override;
    void StartMapRoute() override;
    void FinishMapRoute(WPARAM receiverIsTroop, LPARAM receiver) override;
    void CancelMapRoute() override;
    void EnablePhaseEnds(bool enabled) override;

private:
    QMRCMainWindow& main_;
};
