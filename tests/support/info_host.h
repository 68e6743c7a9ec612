// The host of the information windows without the game's main window, shared by the tests
// and the bench viewers of those windows. Header only, without the test framework.
#pragma once
#include <windows.h>

#include <utility>
#include <vector>

#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCRememberedOptions.h"
#include "gamedata/QMRCForwardingBoard.h"
#include "gamedata/QMRCGameState.h"

// The information windows' host without a main window: the state's board in turn 1 as
// `viewer` sees it; what the windows post to the main window is recorded.
class TestInfoHost : public QMRCInfoWindowHost {
    class Board_ : public QMRCForwardingBoard {
    public:
        explicit Board_(TestInfoHost& host) : host_(host) {}
        int GetTurn() const override { return 1; }
        int GetViewingCountry() const override { return host_.viewer; }

    protected:
        const QMRCBoardQueries& Base() const override { return host_.state_.Board(); }

    private:
        TestInfoHost& host_;
    };

public:
    explicit TestInfoHost(QMRCGameState& state) : state_(state) {}
    QMRCGameState& State() override { return state_; }
    swCWindow* MainWindow() override { return nullptr; }
    QMRCRememberedOptions& Remembered() override { return remembered; }
    const QMRCBoardQueries& Board() const override { return board_; }
    int TurnLimit() const override { return 0; }
    void ShowTroop(int, int) override {}
    void TroopRenamed(int, int) override {}
    void PostMain(UINT message, WPARAM wParam, LPARAM) override { posted.emplace_back(message, wParam); }
    bool RequestTroopPlacement(int) override { return false; }
    bool CanDisband(int, int) override { return false; }
    bool MapCommandBusy(int& side, int& index) override {
        side = index = -1;
        return false;
    }
    void DisbandTroop(int, int) override {}

    int viewer = 0;
    std::vector<std::pair<UINT, WPARAM>> posted;
    QMRCRememberedOptions remembered;

private:
    QMRCGameState& state_;
    Board_ board_{*this};
};
