// The read-only board that views and the computer player are handed: each question is
// answered from the live game state, so a change of the state shows in the next answer,
// and each question reads the field it names and no other.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gamedata/QMRCGameState.h"

namespace {

const int kDeepRiverType = 41;

// A 6 x 5 map with countries 0-5 computer-played and taking part.
std::unique_ptr<QMRCGameState> MakeState() {
    std::unique_ptr<QMRCGameState> state(new QMRCGameState);
    state->mapContents.planes.SetMapSize(6, 5);
    state->specialLands.river = 40;
    state->specialLands.deepRiver = kDeepRiverType;
    for (int c = 0; c < 6; ++c) {
        state->countries[c].player = PlayerComputer;
        state->countries[c].inGame = 1;
    }
    return state;
}

MapCellRecord& CellAt(QMRCGameState& state, int column, int row) {
    return *state.mapContents.planes.Cell(column, row);
}

// Stores a troop in a hex's stack slot as map and save files do (side code, index).
void Stand(QMRCGameState& state, HexPos hex, int slot, int storedSide, int index) {
    HexOccupancyRecord* stack = state.mapContents.planes.Occupancy(hex.column, hex.row);
    stack->slotSide[slot] = static_cast<uint16_t>(storedSide);
    stack->slotIndex[slot] = static_cast<uint16_t>(index);
}

// The troop the board names in a stack slot as code * 1000 + index (owner * 1000 + index
// with owner), -1 when none stands there.
int TroopAt(const QMRCBoardQueries& board, HexPos hex, int slot, bool owner = false) {
    HexStackEntry entry = {};
    if (!board.GetHexTroop(hex, slot, entry)) return -1;
    return (owner ? entry.owner : entry.code) * 1000 + entry.index;
}

struct BoardCase {
    const char* what;
    std::function<void(QMRCGameState&)> change;
    std::function<int(const QMRCBoardQueries&)> ask;
    int before;  // the answer on the fresh state
    int after;   // the answer after the change
};

TEST(BoardQueries, AnswerFromTheLiveGameState) {
    const BoardCase cases[] = {
        {"a rule switch turned on",
         [](QMRCGameState& s) { s.activeRules.Set(RuleSwitchId::Stacking, 1); },
         [](const QMRCBoardQueries& b) { return b.IsRuleOn(RuleSwitchId::Stacking) ? 1 : 0; }, 0, 1},
        {"a rule switch's value",
         [](QMRCGameState& s) { s.activeRules.Set(RuleSwitchId::Search, 2); },
         [](const QMRCBoardQueries& b) { return b.GetRuleOption(RuleSwitchId::Search); }, 0, 2},
        {"an alliance as the first side counts it",
         [](QMRCGameState& s) { s.countries[1].allianceMask = 1 << 2; },
         [](const QMRCBoardQueries& b) { return b.IsAllied(1, 2) ? 1 : 0; }, 0, 1},
        {"an alliance is one-way",
         [](QMRCGameState& s) { s.countries[1].allianceMask = 1 << 2; },
         [](const QMRCBoardQueries& b) { return b.IsAllied(2, 1) ? 1 : 0; }, 0, 0},
        {"the civilian side's alliances",
         [](QMRCGameState& s) { s.CivilianAllianceMask() = 1 << 3; },
         [](const QMRCBoardQueries& b) { return b.IsAllied(8, 3) ? 1 : 0; }, 0, 1},
        {"a pact is not hostile",
         [](QMRCGameState& s) { s.countries[1].pactMask = 1 << 4; },
         [](const QMRCBoardQueries& b) { return b.IsHostile(1, 4) ? 1 : 0; }, 1, 0},
        {"a pact as such",
         [](QMRCGameState& s) { s.countries[1].pactMask = 1 << 4; },
         [](const QMRCBoardQueries& b) { return b.HasPact(1, 4) ? 1 : 0; }, 0, 1},
        {"an eliminated country no longer takes part",
         [](QMRCGameState& s) { s.countries[5].inGame = 2; },
         [](const QMRCBoardQueries& b) { return b.TakesPart(5) ? 1 : 0; }, 1, 0},
        {"the civilian side never takes part as a country",
         [](QMRCGameState& s) { s.CivilianAllianceMask() = 0xFF; },
         [](const QMRCBoardQueries& b) { return b.TakesPart(8) ? 1 : 0; }, 0, 0},
        {"a country handed to a user",
         [](QMRCGameState& s) { s.countries[2].player = PlayerUser; },
         [](const QMRCBoardQueries& b) { return b.IsHumanSide(2) ? 1 : 0; }, 0, 1},
        {"a country's record",
         [](QMRCGameState& s) { s.countries[6].funds = 1234; },
         [](const QMRCBoardQueries& b) { return b.GetCountry(6).funds; }, 0, 1234},
        {"the side whose turn it is",
         [](QMRCGameState& s) { s.currentSide = 3; },
         [](const QMRCBoardQueries& b) { return b.GetCurrentSide(); }, 0, 3},
        {"the turn",
         [](QMRCGameState& s) { s.turn = 7; },
         [](const QMRCBoardQueries& b) { return b.GetTurn(); }, 0, 7},
        {"the phase",
         [](QMRCGameState& s) { s.phase = 2; },
         [](const QMRCBoardQueries& b) { return b.GetPhase(); }, 0, 2},
        {"the country whose view the windows show",
         [](QMRCGameState& s) { s.viewingCountry = 4; },
         [](const QMRCBoardQueries& b) { return b.GetViewingCountry(); }, 0, 4},
        {"the troop standing on a hex",
         [](QMRCGameState& s) { Stand(s, HexPos{2, 1}, 0, 3 + 1, 5); },
         [](const QMRCBoardQueries& b) { return TroopAt(b, HexPos{2, 1}, 0); }, -1, 3005},
        {"a missile on a hex keeps its table's code",
         [](QMRCGameState& s) { Stand(s, HexPos{2, 1}, 0, 100 + 2, 7); },
         [](const QMRCBoardQueries& b) { return TroopAt(b, HexPos{2, 1}, 0); }, -1, 102007},
        {"a missile's owner is its country",
         [](QMRCGameState& s) { Stand(s, HexPos{2, 1}, 0, 100 + 2, 7); },
         [](const QMRCBoardQueries& b) { return TroopAt(b, HexPos{2, 1}, 0, true); }, -1, 2007},
        {"without stacking every slot number is the hex's one troop",
         [](QMRCGameState& s) { Stand(s, HexPos{3, 3}, 0, 1 + 1, 9); },
         [](const QMRCBoardQueries& b) { return TroopAt(b, HexPos{3, 3}, 4); }, -1, 1009},
        {"with stacking each slot is its own",
         [](QMRCGameState& s) {
             s.activeRules.Set(RuleSwitchId::Stacking, 1);
             Stand(s, HexPos{3, 3}, 4, 1 + 1, 9);
         },
         [](const QMRCBoardQueries& b) { return TroopAt(b, HexPos{3, 3}, 4) * 10 + (TroopAt(b, HexPos{3, 3}, 0) < 0); },
         -9, 10091},
        {"a stored index past the tables is no troop",
         [](QMRCGameState& s) { Stand(s, HexPos{2, 1}, 0, 3 + 1, 1000); },
         [](const QMRCBoardQueries& b) { return TroopAt(b, HexPos{2, 1}, 0); }, -1, -1},
        {"a stored side code that names no table is no troop",
         [](QMRCGameState& s) { Stand(s, HexPos{2, 1}, 0, 50, 1); },
         [](const QMRCBoardQueries& b) { return TroopAt(b, HexPos{2, 1}, 0); }, -1, -1},
        {"no troop on a hex off the map",
         [](QMRCGameState& s) { Stand(s, HexPos{5, 0}, 0, 3 + 1, 5); },
         [](const QMRCBoardQueries& b) { return TroopAt(b, HexPos{6, 0}, 0); }, -1, -1},
        {"the terrain of a hex",
         [](QMRCGameState& s) { CellAt(s, 2, 3).landType = 17; },
         [](const QMRCBoardQueries& b) { return b.GetLandTypeAt(HexPos{2, 3}); }, 0, 17},
        {"a river hex counts as its river's terrain",
         [](QMRCGameState& s) { CellAt(s, 1, 1).river = 0x01 | (1 << MapCellRecord::kRiverKindShift); },
         [](const QMRCBoardQueries& b) { return b.GetLandTypeAt(HexPos{1, 1}); }, 0, kDeepRiverType},
        {"no terrain past the map's right edge",
         [](QMRCGameState& s) { CellAt(s, 5, 0).landType = 9; },
         [](const QMRCBoardQueries& b) { return b.GetLandTypeAt(HexPos{6, 0}); }, -1, -1},
        {"no cell above the map",
         [](QMRCGameState& s) { CellAt(s, 0, 0).landType = 9; },
         [](const QMRCBoardQueries& b) { return b.GetCell(HexPos{0, -1}) ? 1 : 0; }, 0, 0},
        {"a troop's record",
         [](QMRCGameState& s) { s.mapContents.troops.GetTroop(3, 4)->weaponId = 99; },
         [](const QMRCBoardQueries& b) { return b.GetTroop(3, 4)->weaponId; }, 0, 99},
        {"no troop outside the tables",
         [](QMRCGameState& s) { s.mapContents.troops.GetTroop(3, 4)->weaponId = 99; },
         [](const QMRCBoardQueries& b) { return b.GetTroop(9, 0) ? 1 : 0; }, 0, 0},
        {"the building standing on a hex",
         [](QMRCGameState& s) {
             s.mapContents.buildings.resize(2);
             s.mapContents.planes.Occupancy(4, 2)->building = 2;
         },
         [](const QMRCBoardQueries& b) { return b.GetHexBuildingIndex(HexPos{4, 2}); }, -1, 1},
    };
    for (const BoardCase& c : cases) {
        std::unique_ptr<QMRCGameState> state = MakeState();
        const QMRCBoardQueries& board = state->Board();
        EXPECT_EQ(c.before, c.ask(board)) << c.what << " (before)";
        c.change(*state);
        EXPECT_EQ(c.after, c.ask(board)) << c.what << " (after)";
    }
}

TEST(BoardQueries, TheMapSizeIsTheLoadedMaps) {
    std::unique_ptr<QMRCGameState> state = MakeState();
    const QMRCBoardQueries& board = state->Board();
    EXPECT_EQ(6, board.GetMapWidth());
    EXPECT_EQ(5, board.GetMapHeight());
    EXPECT_TRUE(board.IsOnMap(HexPos{5, 4}));
    EXPECT_FALSE(board.IsOnMap(HexPos{5, 5}));
    state->mapContents.planes.SetMapSize(8, 9);
    EXPECT_EQ(8, board.GetMapWidth());
    EXPECT_TRUE(board.IsOnMap(HexPos{7, 8}));
}

}  // namespace
