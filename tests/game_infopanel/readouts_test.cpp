// The info panel's readouts: what a troop, a hex and the status show. The fog of war is the
// map's to keep: the readouts show whatever troop or hex the map hands them.
#include <cstdio>

#include "game/panels/QMRCPanelReadouts.h"
#include "game/panels/QMRCRuleDisplay.h"
#include "panel_support.h"

namespace {

class ReadoutsTest : public PanelGameTest {
protected:
    QMRCPanelReadouts Readouts() const { return QMRCPanelReadouts(*state, turn, board); }
    std::string Name(int side, int index) { return Troop(side, index).name; }
};

TEST_F(ReadoutsTest, OwnTroopShowsItsNameMembersAndFuel) {
    SetRule(RuleSwitchId::Search, true);
    TroopRecord& troop = Troop(ownSide, ownIndex);
    board.hidden.insert({troop.column, troop.row});  // the own troop is shown even in the fog
    RecordingCanvas canvas;
    ASSERT_TRUE(Readouts().DrawTroop(canvas, ownSide, ownIndex));
    EXPECT_TRUE(canvas.Has(Name(ownSide, ownIndex)));
    char members[8];
    std::snprintf(members, sizeof members, "%2d", troop.CountMembers());
    ASSERT_NE(canvas.At(172, 292), nullptr);
    EXPECT_EQ(members, canvas.At(172, 292)->text);
    char fuel[8];
    std::snprintf(fuel, sizeof fuel, "%3d", troop.fuel);
    ASSERT_NE(canvas.At(108, 312), nullptr);
    EXPECT_EQ(fuel, canvas.At(108, 312)->text);
    EXPECT_EQ(1, canvas.icons);
}

TEST_F(ReadoutsTest, AnyTroopInPlayIsShownWhateverTheFog) {
    TroopRecord& enemy = Troop(enemySide, enemyIndex);
    const uint16_t flags = enemy.flags;
    struct Case {
        const char* name;
        bool searchRule, hidden;
        uint16_t flags;  // added to the troop's own
    } const cases[] = {
        {"fog of war and the hex unseen", true, true, 0},
        {"seen by the viewer", true, false, 0},
        {"no fog of war", false, true, 0},
        {"carried, in the fog", true, true, TroopRecord::kCarried},
        {"stored in a building, in the fog", true, true, TroopRecord::kStored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRule(RuleSwitchId::Search, c.searchRule);
        board.hidden.clear();
        if (c.hidden) board.hidden.insert({enemy.column, enemy.row});
        enemy.flags = static_cast<uint16_t>(flags | c.flags);
        RecordingCanvas canvas;
        EXPECT_TRUE(Readouts().DrawTroop(canvas, enemySide, enemyIndex));
        EXPECT_TRUE(canvas.Has(Name(enemySide, enemyIndex)));
        RecordingCanvas line;
        EXPECT_TRUE(Readouts().DrawTerrainEffect(line, enemySide, enemyIndex, enemy.column, enemy.row, true));
    }
    enemy.flags = flags;
}

TEST_F(ReadoutsTest, TroopOutOfPlayOrOutOfRangeLeavesTheSectionEmpty) {
    RecordingCanvas canvas;
    EXPECT_FALSE(Readouts().DrawTroop(canvas, ownSide, state->mapContents.troops.GetUsedCount(ownSide)));
    EXPECT_FALSE(Readouts().DrawTroop(canvas, ownSide, -1));
    EXPECT_FALSE(Readouts().DrawTroop(canvas, 12, 0));
    Troop(ownSide, ownIndex).SetState(TroopRecord::kEmpty);
    EXPECT_FALSE(Readouts().DrawTroop(canvas, ownSide, ownIndex));
    EXPECT_TRUE(canvas.Empty());
}

TEST(StockColourTest, QuarterIsRedHalfIsOrange) {
    struct Case {
        int current, full;
        COLORREF expected;
    } const cases[] = {
        {2, 10, QMRCPanelColour::Red},     // 10 / 4 = 2
        {3, 10, QMRCPanelColour::Orange},  // 10 / 2 = 5
        {5, 10, QMRCPanelColour::Orange},
        {6, 10, QMRCPanelColour::White},
        {0, 0, QMRCPanelColour::Red},
        {10, 10, QMRCPanelColour::White},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, StockColour(c.current, c.full, QMRCPanelColour::White)) << c.current << "/" << c.full;
}

TEST_F(ReadoutsTest, LiveMembersAreColouredByTheirShare) {
    TroopRecord& troop = Troop(ownSide, ownIndex);
    const int maximum = troop.GetMemberComplement();  // the troop's own full count
    ASSERT_GE(maximum, 4);
    struct Case {
        int live;
        COLORREF colour;
    } const cases[] = {{maximum / 4, QMRCPanelColour::Red},
                       {maximum / 2, QMRCPanelColour::Orange},
                       {maximum, QMRCPanelColour::White}};
    for (const Case& c : cases) {
        for (int p = 0; p < TroopRecord::kMaxMembers; ++p) troop.members[p] = p < c.live ? 5 : 0;
        RecordingCanvas canvas;
        ASSERT_TRUE(Readouts().DrawTroop(canvas, ownSide, ownIndex));
        ASSERT_NE(canvas.At(172, 292), nullptr);
        EXPECT_EQ(c.colour, canvas.At(172, 292)->colour) << c.live << " of " << maximum;
    }
}

// Every weapon's class icon, civilians' included, is a cell of the class sheet: a cell past
// its edge paints a black square.
TEST_F(ReadoutsTest, ClassIconsOfEveryWeaponLieOnTheClassSheet) {
    ASSERT_TRUE(pictures->sharedBitmaps[QMRCGamePictures::CategoryIcons]);
    const SIZE sheet = pictures->sharedBitmaps[QMRCGamePictures::CategoryIcons]->GetSize();
    TroopRecord& troop = Troop(ownSide, ownIndex);
    for (int p = 0; p < TroopRecord::kMaxMembers; ++p) troop.members[p] = p == 0 ? 5 : 0;
    for (int w = 0; w < state->GetWeaponCount(); ++w) {
        const WeaponRecord& weapon = state->GetWeaponAt(w);
        SCOPED_TRACE(std::string(weapon.name, strnlen(weapon.name, sizeof weapon.name)));
        troop.weaponId = weapon.id;
        troop.weaponMode = 0;
        RecordingCanvas canvas;
        ASSERT_TRUE(Readouts().DrawTroop(canvas, ownSide, ownIndex));
        for (const POINT at : {POINT{12, 288}, POINT{12, 368}, POINT{49, 348}}) {
            const RecordingCanvas::DrawnCell* cell = canvas.CellAt(at.x, at.y);
            ASSERT_NE(cell, nullptr) << at.x << "," << at.y;
            EXPECT_LE(cell->source.right, sheet.cx) << "class icon " << weapon.GetClassIconIndex(*state);
            EXPECT_LE(cell->source.bottom, sheet.cy);
        }
    }
}

TEST_F(ReadoutsTest, FundsOfAnotherCountryStaySecretUnlessTheRuleOpensThem) {
    state->GetCountry(ownSide).funds = 1234;
    state->GetCountry(enemySide).funds = 567;
    state->options.playMoneyAlarm = true;
    state->options.moneyAlarm = 1000;
    restoreOptions = true;
    struct Case {
        int current;
        bool openRule;
        const char* text;
        COLORREF colour;
    } const cases[] = {
        {ownSide, false, "1234", QMRCPanelColour::White},
        {enemySide, false, "?????????", QMRCPanelColour::White},  // no alarm: a computer country
        {enemySide, true, "567", QMRCPanelColour::White},
    };
    for (const Case& c : cases) {
        turn.currentCountry = c.current;
        SetRule(RuleSwitchId::OpenCountryInfo, c.openRule);
        RecordingCanvas canvas;
        Readouts().DrawStatus(canvas);
        ASSERT_NE(canvas.At(52, 226), nullptr) << c.text;
        EXPECT_EQ(c.text, canvas.At(52, 226)->text);
        EXPECT_EQ(c.colour, canvas.At(52, 226)->colour) << c.text;
    }
    // A user's country below the alarm line is drawn red, also as question marks.
    state->GetCountry(enemySide).player = PlayerUser;
    turn.currentCountry = enemySide;
    SetRule(RuleSwitchId::OpenCountryInfo, false);
    RecordingCanvas canvas;
    Readouts().DrawStatus(canvas);
    ASSERT_NE(canvas.At(52, 226), nullptr);
    EXPECT_EQ("?????????", canvas.At(52, 226)->text);
    EXPECT_EQ(QMRCPanelColour::Red, canvas.At(52, 226)->colour);
}

TEST_F(ReadoutsTest, StatusEmptiesTheReadoutsOutsideAUsersTurn) {
    RecordingCanvas canvas;
    turn.currentCountry = ownSide;
    EXPECT_FALSE(Readouts().DrawStatus(canvas));
    ASSERT_NE(canvas.At(52, 206), nullptr);
    EXPECT_EQ("003/040", canvas.At(52, 206)->text);
    turn.currentCountry = enemySide;  // a computer country
    EXPECT_TRUE(Readouts().DrawStatus(canvas));
    turn.currentCountry = CivilianSide;
    EXPECT_TRUE(Readouts().DrawStatus(canvas));
    for (int none : {NoCurrentCountry, -1}) {  // between two turns: nobody's
        RecordingCanvas between;
        turn.currentCountry = none;
        EXPECT_TRUE(Readouts().DrawStatus(between)) << none;
        EXPECT_TRUE(between.Empty()) << "no side's status to show";
    }
}

TEST_F(ReadoutsTest, StatusTurnStopsAtTheLimitThatEndedTheGame) {
    struct Case {
        int turn, limit;
        const char* text;
    } const cases[] = {
        {1, 1, "001/001"},
        {2, 1, "001/001"},    // the limit ended the game: the counter stands one above it
        {41, 40, "040/040"},
        {7, 0, "007/000"},    // no limit
    };
    turn.currentCountry = ownSide;
    for (const Case& c : cases) {
        turn.turn = c.turn;
        turn.turnLimit = c.limit;
        RecordingCanvas canvas;
        Readouts().DrawStatus(canvas);
        ASSERT_NE(canvas.At(52, 206), nullptr) << c.text;
        EXPECT_EQ(c.text, canvas.At(52, 206)->text);
    }
}

// The phase marker is the side's column of the sheet and the phase's row, as the board
// reports them; the start and the end of a turn show none.
TEST_F(ReadoutsTest, StatusMarksThePhaseOfTheSideInPlay) {
    struct Case {
        int side;  // -1: the user's side, -2: the computer's
        QMRCPhase phase;
        int sourceX;  // -1: no marker
    };
    const Case cases[] = {
        {-1, PhaseAction, 40 * ownSide},        {-2, PhaseMissile, 40 * enemySide},
        {-2, PhaseProduction, 40 * enemySide},  {CivilianSide, PhaseIncome, 500},
        {-1, PhaseStart, -1},                   {-1, PhaseEnd, -1},
    };
    for (const Case& c : cases) {
        turn.currentCountry = c.side == -1 ? ownSide : c.side == -2 ? enemySide : c.side;
        turn.phase = c.phase;
        RecordingCanvas canvas;
        Readouts().DrawStatus(canvas);
        const RecordingCanvas::DrawnCell* marker = canvas.CellAt(164, 204);
        SCOPED_TRACE(testing::Message() << "side " << turn.currentCountry << " phase " << c.phase);
        if (c.sourceX < 0) {
            EXPECT_EQ(nullptr, marker);
            continue;
        }
        ASSERT_NE(nullptr, marker);
        EXPECT_EQ(c.sourceX, marker->source.left);
        EXPECT_EQ(58 + 14 * c.phase, marker->source.top);
    }
}

TEST_F(ReadoutsTest, HexShowsCoordinatesAndAnyBuildingsDurabilityWhateverTheFog) {
    RecordingCanvas plain;
    ASSERT_TRUE(Readouts().DrawHex(plain, 3, 4));
    EXPECT_TRUE(plain.Has("X:003，Y:004"));
    EXPECT_EQ(1, plain.hexes);
    RecordingCanvas off;
    EXPECT_FALSE(Readouts().DrawHex(off, -1, 0));
    EXPECT_TRUE(off.Empty());

    // An enemy building reads the same, seen or not.
    const BuildingRecord* enemyBuilding = nullptr;
    for (const BuildingRecord& b : state->mapContents.buildings)
        if (b.owner == enemySide + 1) enemyBuilding = &b;
    ASSERT_NE(enemyBuilding, nullptr);
    const LandRecord& land = *state->FindLand(enemyBuilding->landType);
    SetRule(RuleSwitchId::Search, true);
    SetRule(RuleSwitchId::BuildingDestruction, true);
    SetRule(RuleSwitchId::CaptureDurability, true);
    char durability[8], capture[16];
    std::snprintf(durability, sizeof durability, "%3d", enemyBuilding->durability);
    std::snprintf(capture, sizeof capture, "%3d/%3d", enemyBuilding->captureDurability, land.captureDurability);
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "in the fog" : "seen");
        board.hidden.clear();
        if (hidden) board.hidden.insert({enemyBuilding->column, enemyBuilding->row});
        RecordingCanvas canvas;
        ASSERT_TRUE(Readouts().DrawHex(canvas, enemyBuilding->column, enemyBuilding->row));
        ASSERT_NE(canvas.At(76, 632), nullptr);
        EXPECT_EQ(durability, canvas.At(76, 632)->text);
        ASSERT_NE(canvas.At(76, 612), nullptr);
        EXPECT_EQ(capture, canvas.At(76, 612)->text);
    }
}

TEST_F(ReadoutsTest, TerrainEffectWithTheFlagNeedsTheTroopOnTheHex) {
    const TroopRecord& troop = Troop(ownSide, ownIndex);
    RecordingCanvas onHex;
    EXPECT_TRUE(Readouts().DrawTerrainEffect(onHex, ownSide, ownIndex, troop.column, troop.row, true));
    EXPECT_TRUE(onHex.Has(GetMoveTypeName(state->FindWeapon(troop.weaponId)->moveType)));
    const int elsewhere = troop.column == 0 ? 1 : 0;
    RecordingCanvas flagged, unflagged;
    EXPECT_FALSE(Readouts().DrawTerrainEffect(flagged, ownSide, ownIndex, elsewhere, troop.row, true));
    EXPECT_TRUE(flagged.Empty());
    EXPECT_TRUE(Readouts().DrawTerrainEffect(unflagged, ownSide, ownIndex, elsewhere, troop.row, false));
}

}  // namespace
