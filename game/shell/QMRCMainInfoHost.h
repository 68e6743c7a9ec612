// The main window as the information windows see it.
#pragma once
#include "game/info/QMRCInfoWindowHost.h"

class QMRCMainWindow;

class QMRCMainInfoHost : public QMRCInfoWindowHost {
public:
    explicit QMRCMainInfoHost(QMRCMainWindow& main) : main_(main) {}
    QMRCGameState& State() override;
    swCWindow* MainWindow() override;
    QMRCRememberedOptions& Remembered() override { return remembered_; }
    const QMRCBoardQueries& Board() const override;
    int TurnLimit() const override;
    bool BuildingIncomeOn() const override;
    void ShowTroop(int side, int index) override;
    void TroopRenamed(int side, int index) override;
    void PostMain(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::vector<TurnStatsRecord> TurnStatistics() const override;
    void TroopsPlaced() override;
    bool RequestTroopPlacement(int poolIndex) override;
    bool CanDisband(int side, int index) override;
    bool MapCommandBusy(int& actingSide, int& actingIndex) override;
    void DisbandTroop(int side, int index) override;

private:
    QMRCMainWindow& main_;
    // The game's one remembered-options object; the main window, and so this host, lasts
    // the whole run.
    QMRCRememberedOptions remembered_;
};
