// A map window in a plain parent window over a small hand-made game in country 0's action
// phase, with the game thread parked as if it waited for the user. Clicks arrive as mouse
// messages at the hexes' cells; command buttons as the map window's command message.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "game/rules/combat/QMRCCombatantPair.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "map_view_fixture.h"

class TestPeers : public QMRCMapWindowPeers {
public:
    void OpenCommandWindow(POINT at, int column, int row, bool moved, bool inPlace) override {
        ++commandWindowOpened;
        commandWindowColumn = column, commandWindowRow = row, commandWindowMoved = moved;
        if (real) real->OpenCommandWindow(at, column, row, moved, inPlace);
    }
    void HideCommandWindow() override {
        if (real) real->HideCommandWindow();
    }
    void ShowCommandWindow() override {
        if (real) real->ShowCommandWindow();
    }
    void CloseCommandWindow() override {
        if (real) real->CloseCommandWindow();
    }
    int64_t ChooseTarget(const std::vector<uint32_t>& candidates, int mode) override {
        offered = candidates;
        chooserMode = mode;
        if (real) return real->ChooseTarget(candidates, mode);
        return choose ? choose(candidates) : -1;
    }
    int AskMergeMembers(int side, int left, int right, int column, int row) override {
        memberQuestion = {side, left, right, column, row};
        return real ? real->AskMergeMembers(side, left, right, column, row) : membersAnswer;
    }
    int AskSplitMembers(int side, int index, int column, int row, int newColumn, int newRow) override {
        memberQuestion = {side, index, column, row, newColumn, newRow};
        return real ? real->AskSplitMembers(side, index, column, row, newColumn, newRow) : membersAnswer;
    }
    bool ChooseAttackWeapon(QMRCCombatantPair& pair, bool moved) override {
        attackPairs.push_back(pair);
        attackMoved.push_back(moved);
        if (real) return real->ChooseAttackWeapon(pair, moved);
        return chooseWeapon ? chooseWeapon(pair) : true;
    }
    void ShowPanelTroop(int code, int index) override { panelCode = code, panelIndex = index; }
    void ShowPanelHex(int, int) override {}
    void TroopSelected() override { ++selections; }
    void CommandEnded() override { ++commandsEnded; }
    void VisibleRangeMoved() override {}
    int ChooseArmament(int side, int index) override {
        armamentAsked.push_back({side, index});
        return real ? real->ChooseArmament(side, index) : armamentAnswer;
    }
    void PlacementEnded(bool placed) override { placementsEnded.push_back(placed); }
    void GameEdited() override { ++gameEdits; }
    void TroopProduced() override { ++productions; }
    QMRCMapDisplaySwitches DisplaySwitches() const override { return switches; }
    void PlaySoundEffect(int slot) override {
        std::lock_guard<std::mutex> lock(soundMutex);  // effects play on the game thread too
        sounds.push_back(slot);
        soundThreads.push_back(GetCurrentThreadId());
    }
    std::set<int> playing;  // the effect slots that are still sounding
    bool IsSoundEffectPlaying(int slot) const override { return playing.count(slot) != 0; }
    std::vector<int> Sounds() {
        std::lock_guard<std::mutex> lock(soundMutex);
        return sounds;
    }
    std::vector<DWORD> SoundThreads() {
        std::lock_guard<std::mutex> lock(soundMutex);
        return soundThreads;
    }

    int commandWindowOpened = 0, commandWindowColumn = -1, commandWindowRow = -1;
    bool commandWindowMoved = false;
    std::vector<uint32_t> offered;
    int chooserMode = -1;
    std::function<int64_t(const std::vector<uint32_t>&)> choose;
    int panelCode = -1, panelIndex = -1, selections = 0, commandsEnded = 0;
    std::vector<int> memberQuestion;  // the arguments of the last merge or split question
    int membersAnswer = -1;
    std::vector<std::pair<int, int>> armamentAsked;  // the troops the arm change was asked for
    int armamentAnswer = -1;
    // The attack selections asked: the pair as it was offered and the moved flag; the answer
    // (it may choose another slot in the pair), OK when none is set.
    std::vector<QMRCCombatantPair> attackPairs;
    std::vector<bool> attackMoved;
    std::function<bool(QMRCCombatantPair&)> chooseWeapon;
    std::vector<bool> placementsEnded;
    int gameEdits = 0;
    int productions = 0;
    QMRCMapDisplaySwitches switches;  // what the View menu would have set
    std::mutex soundMutex;
    std::vector<int> sounds;  // the effect slots played, in order
    std::vector<DWORD> soundThreads;  // the thread that played each
    // The real command window, chooser and dialogs, when a test wants them.
    QMRCMapWindowPeers* real = nullptr;
};

class MapWindowTest : public LoadedGameTest {
protected:
    static const int kWidth = 640, kHeight = 480;
    const int kTank = 191;
    const int kInfantry = 371;
    const int kCarrier = 211;  // carries infantry

    void SetUp() override {
        LoadedGameTest::SetUp();
        state->options.autoSave = false;
        state->options.selArms = false;
        // The info panel's place is a saved setting: every case starts from the default
        // layout, whatever an earlier case left behind.
        state->options.fixedInfoPanel = true;
        state->options.leftInfoPanel = true;
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(16, 12));
        for (int c = 0; c < 2; ++c) {
            SetUpCountry(c);
            state->GetCountry(c).troopLimit = 100;
            state->GetCountry(c).allianceMask = static_cast<uint8_t>(1 << c);
        }
        starter.reset(new QMRCGameStarter(*state, windows));
        parent.reset(new PlainWindow(kWidth, kHeight));
        map = CreateMapWindow(parent->window.hwnd, *state, *starter, peers);
        ASSERT_NE(map, nullptr);
        map->View().Settings().framePause = 0;
        windows.mapWindow = map->hwnd;
    }
    void TearDown() override {
        state->gameRunning = false;
        state->waitingForUser = false;
        parent.reset();  // the map window goes with its parent
        starter.reset();
        LoadedGameTest::TearDown();
    }

    int AddTroop(int side, int weaponId, int column, int row) {
        TroopWeapon w;
        EXPECT_TRUE(state->GetTroopWeapon(weaponId, w)) << weaponId;
        const int index = state->mapContents.troops.AddTroop(side, MakeTroop(weaponId, column, row));
        starter->Host().Context().occupancy.SetHexTroop(column, row, w.altitude, side + 1, index);
        return index;
    }

    // Country 0's action phase; the thread counts as waiting for the user.
    QMRCGameCommands& ActionPhase() {
        QMRCGameStateThreadHost& host = starter->Host();
        host.Turn().turn = 1;
        host.Turn().phase = PhaseAction;
        host.Turn().currentCountry = 0;
        host.Turn().viewingCountry = 0;
        host.PrepareCountryTurn(0);
        state->gameRunning = true;
        state->waitingForUser = true;
        SendMessageA(map->hwnd, MapMsgViewReset, 0, 0);
        return host.Commands();
    }

    void Click(int column, int row) {
        const POINT p = map->View().Geometry().HexToPoint(column, row);
        const int half = map->View().Cell() / 2;
        SendMessageA(map->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x + half, p.y + half));
        SendMessageA(map->hwnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x + half, p.y + half));
    }
    void RightClick() {
        SendMessageA(map->hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        SendMessageA(map->hwnd, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    void Command(int kind) { SendMessageA(map->hwnd, MapMsgTroopCommand, kind, 0); }
    uint16_t MarkAt(int column, int row) { return *state->mapContents.planes.Mark(column, row); }

    QMRCGameWindows windows;
    std::unique_ptr<QMRCGameStarter> starter;
    std::unique_ptr<PlainWindow> parent;
    TestPeers peers;
    QMRCMapWindow* map = nullptr;
};
