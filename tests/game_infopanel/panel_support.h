// A canvas that records what the readouts and painters draw, a board whose fog the test
// sets, and a game loaded from a bundled scenario with one troop of two hostile sides.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/mapview/QMRCMapViewBoard.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/QMRCForwardingBoard.h"
#include "support/game_state_fixture.h"

struct DrawnText {
    RECT box;
    std::string text;
    COLORREF colour;
};

class RecordingCanvas : public QMRCPanelCanvas {
public:
    void Text(const RECT& box, const std::string& text, COLORREF colour, QMRCTextAlign) override {
        texts.push_back({box, text, colour});
    }
    void Cell(QMRCPanelSheet, const RECT& source, int x, int y, bool keyed) override {
        ++cells;
        cellsDrawn.push_back({source, x, y, keyed});
    }
    void UnitIcon(int, int, int, int) override { ++icons; }
    void HexPicture(int, int, int, int) override { ++hexes; }
    void Picture(const std::string&, const RECT&) override { ++pictures; }
    struct FolderCopy {
        std::string file;
        RECT source;
        int x, y;
    };
    void FolderPicture(const char* fileName, const RECT& source, int x, int y) override {
        folderPictures.push_back({fileName, source, x, y});
    }
    std::vector<FolderCopy> folderPictures;

    // The text drawn with its top-left corner at (x, y); null when none.
    const DrawnText* At(int x, int y) const {
        for (const DrawnText& t : texts)
            if (t.box.left == x && t.box.top == y) return &t;
        return nullptr;
    }
    bool Has(const std::string& text) const {
        for (const DrawnText& t : texts)
            if (t.text == text) return true;
        return false;
    }
    bool Empty() const { return texts.empty() && cells == 0 && icons == 0 && hexes == 0; }

    struct DrawnCell {
        RECT source;
        int x, y;
        bool keyed;
    };
    // The source of the sheet cell drawn with its top-left corner at (x, y); null when none.
    const DrawnCell* CellAt(int x, int y) const {
        for (const DrawnCell& c : cellsDrawn)
            if (c.x == x && c.y == y) return &c;
        return nullptr;
    }

    std::vector<DrawnText> texts;
    std::vector<DrawnCell> cellsDrawn;
    int cells = 0, icons = 0, hexes = 0, pictures = 0;
};

// Answers the board's questions from the game, but for the viewer, the rule switches and
// where the turn stands (the test's turn state).
class FogBoard : public QMRCMapViewBoard, public QMRCForwardingBoard {
public:
    const QMRCBoardQueries& Queries() const override { return *this; }
    int GetViewingCountry() const override { return viewer; }
    bool IsTroopSeen(int, int, int column, int row) const override { return !IsHexHidden(column, row); }
    bool IsHexHidden(int column, int row) const override { return hidden.count({column, row}) != 0; }
    bool GetActingUnit(int&, int&) const override { return false; }
    bool IsNight() const override { return false; }
    int GetRuleOption(RuleSwitchId) const override { return 0; }
    int GetCurrentSide() const override { return turn->currentCountry; }
    int GetTurn() const override { return turn->turn; }
    int GetPhase() const override { return turn->phase; }

    int viewer = 0;
    std::set<std::pair<int, int>> hidden;
    const QMRCGameState* state = nullptr;
    const QMRCTurnState* turn = nullptr;

protected:
    const QMRCBoardQueries& Base() const override { return state->Board(); }
};

class PanelGameTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        LoadMap("map\\strait_crisis.v2s");
        state->CreateMapLayers();
        // Two hostile countries with a troop each on the map: the viewer's and the enemy's.
        for (int side = 0; side < CountryCount && enemySide < 0; ++side) {
            const int index = FirstTroopOnMap(side);
            if (index < 0) continue;
            if (ownSide < 0) {
                ownSide = side, ownIndex = index;
            } else if (!state->IsAllied(ownSide, side)) {
                enemySide = side, enemyIndex = index;
            }
        }
        ASSERT_GE(ownSide, 0);
        ASSERT_GE(enemySide, 0);
        SetUpCountry(ownSide, PlayerUser);
        SetUpCountry(enemySide, PlayerComputer);
        board.state = state.get();
        board.turn = &turn;
        board.viewer = ownSide;
        turn.currentCountry = ownSide;
        turn.turn = 3;
        turn.turnLimit = 40;
        turn.phase = PhaseAction;
        state->gameRunning = true;
    }
    void TearDown() override {
        state->gameRunning = false;
        LoadedGameTest::TearDown();
    }

    int FirstTroopOnMap(int side) const {
        const QMRCTroopTables& troops = state->mapContents.troops;
        for (int i = 0; i < troops.GetUsedCount(side); ++i) {
            const TroopRecord* troop = troops.GetTroop(side, i);
            if (troop && troop->IsOnMap() && !troop->HasFlag(TroopRecord::kNotOnOwnHex) &&
                state->FindWeapon(troop->weaponId))
                return i;
        }
        return -1;
    }
    TroopRecord& Troop(int side, int index) { return *state->GetTroop(side, index); }
    void SetRule(RuleSwitchId id, bool on) { state->GetActiveRules().switches[RuleSwitchIndex(id)] = on ? 1 : 0; }

    FogBoard board;
    QMRCTurnState turn;
    int ownSide = -1, ownIndex = -1, enemySide = -1, enemyIndex = -1;
};
