// The map window of a small hand-made game with the real troop command window, target
// chooser and merge and split dialogs beside it. Posted presses are delivered by pumping
// the thread's queue, which holds them until then.
#pragma once
#include "game/shell/QMRCMapCommandWindows.h"
#include "game_mapview/map_window_fixture.h"

class RealPanelPeers : public QMRCMapWindowPeers {
public:
    explicit RealPanelPeers(QMRCMapCommandWindows& windows) : windows_(windows) {}
    void OpenCommandWindow(POINT at, int column, int row, bool moved, bool inPlace) override {
        windows_.OpenCommandWindow(at, column, row, moved, inPlace);
    }
    void HideCommandWindow() override { windows_.HideCommandWindow(); }
    void ShowCommandWindow() override { windows_.ShowCommandWindow(); }
    void CloseCommandWindow() override { windows_.CloseCommandWindow(); }
    int64_t ChooseTarget(const std::vector<uint32_t>& candidates, int mode) override {
        return windows_.ChooseTarget(candidates, mode);
    }
    int AskMergeMembers(int side, int left, int right, int column, int row) override {
        return windows_.AskMergeMembers(side, left, right, column, row);
    }
    int AskSplitMembers(int side, int index, int column, int row, int newColumn, int newRow) override {
        return windows_.AskSplitMembers(side, index, column, row, newColumn, newRow);
    }
    bool ChooseAttackWeapon(QMRCCombatantPair& pair, bool moved) override {
        return windows_.ChooseAttackWeapon(pair, moved);
    }
    void ShowPanelTroop(int, int) override {}
    void ShowPanelHex(int, int) override {}
    void TroopSelected() override {}
    void CommandEnded() override {}
    void VisibleRangeMoved() override {}
    int ChooseArmament(int, int) override { return -1; }
    void PlacementEnded(bool) override {}
    void GameEdited() override {}
    void TroopProduced() override {}
    void PlaySoundEffect(int) override {}
    QMRCMapDisplaySwitches DisplaySwitches() const override { return {}; }

private:
    QMRCMapCommandWindows& windows_;
};

class PanelsTest : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        windows.reset(new QMRCMapCommandWindows(*state, *starter));
        windows->SetMapWindow(map);
        real.reset(new RealPanelPeers(*windows));
        peers.real = real.get();
    }
    void TearDown() override {
        peers.real = nullptr;
        real.reset();
        windows.reset();
        MapWindowTest::TearDown();
    }

    // Delivers what the palette posted.
    void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    HWND Palette() const { return windows->CommandWindow(); }
    HWND Button(int id) const { return GetDlgItem(Palette(), id); }
    void Press(int id) {
        SendMessageA(Palette(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Button(id)));
        Pump();
    }

    std::unique_ptr<QMRCMapCommandWindows> windows;
    std::unique_ptr<RealPanelPeers> real;
};
