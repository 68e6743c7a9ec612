// A user plays with the mouse: selects a troop and sees its range, moves it, attacks an
// enemy, takes a building, loads a troop into a carrier and unloads it; every command mode
// is entered and stepped back by a right click; clicks off the map or while the game
// thread does not wait for the user do nothing.
#include "map_window_fixture.h"

namespace {

const int kHistoryBattle = 14;

TEST_F(MapWindowTest, SelectingATroopShowsItsRangeAndMovingItEndsItsAction) {
    const int tank = AddTroop(0, kTank, 4, 4);
    QMRCGameCommands& commands = ActionPhase();

    Click(4, 4);
    EXPECT_TRUE(map->IsCommandActive());
    EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode());
    EXPECT_TRUE(commands.State().actingUnitSet);
    EXPECT_EQ(1, peers.selections);
    EXPECT_TRUE(MarkAt(5, 4) & 0x0001) << "the neighbour is in reach";
    EXPECT_FALSE(MarkAt(15, 11) & 0x000B) << "the far corner is not";

    Click(6, 4);  // a via point
    ASSERT_EQ(1u, commands.State().waypoints.size());
    Click(6, 4);  // the same hex again: the destination
    EXPECT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
    EXPECT_EQ(1, peers.commandWindowOpened);
    EXPECT_TRUE(peers.commandWindowMoved);
    Click(6, 4);  // once more: move there and end the action
    EXPECT_FALSE(map->IsCommandActive());
    const TroopRecord* moved = state->GetTroop(0, tank);
    EXPECT_EQ(6, moved->column);
    EXPECT_EQ(4, moved->row);
    EXPECT_TRUE(moved->HasFlag(TroopRecord::kActed));
    EXPECT_EQ(1, peers.commandsEnded);
    EXPECT_EQ(0, MarkAt(5, 4) & 0x000B) << "the range is gone";
}

TEST_F(MapWindowTest, AttackingAnEnemyRunsTheBattle) {
    const int tank = AddTroop(0, kTank, 4, 4);
    AddTroop(1, kInfantry, 5, 4);
    ActionPhase();
    Click(4, 4);
    Click(4, 4);  // its own hex is the destination
    ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
    Command(kCommandAttack);
    ASSERT_EQ(MapTargetMode(kCommandAttack), map->CommandMode());
    EXPECT_TRUE(MarkAt(5, 4) & 0x0004) << "the enemy's hex is a target";
    Click(5, 4);
    EXPECT_FALSE(map->IsCommandActive());
    int battles = 0;
    for (int i = 0; i < state->loadedGame.history.Count(); ++i) battles += state->loadedGame.history.Get(i)->kind == kHistoryBattle;
    EXPECT_EQ(1, battles);
    EXPECT_TRUE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
}

TEST_F(MapWindowTest, InfantryTakesAnEnemyCity) {
    const int infantry = AddTroop(0, kInfantry, 4, 5);
    AddTroop(1, kTank, 14, 1);
    const int city = AddBuilding(state->specialLands.largeCity, 1, 5, 5);
    ActionPhase();
    Click(4, 5);
    Click(5, 5);
    Click(5, 5);
    ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
    Command(kCommandOccupy);
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_EQ(1, state->mapContents.buildings[city].owner) << "country 0 holds it";
    EXPECT_EQ(5, state->GetTroop(0, infantry)->column);
}

TEST_F(MapWindowTest, ATroopBoardsACarrierAndLeavesItAgain) {
    const int infantry = AddTroop(0, kInfantry, 4, 5);
    const int carrier = AddTroop(0, kCarrier, 5, 5);
    QMRCGameCommands& commands = ActionPhase();
    Click(4, 5);
    Click(5, 5);
    Click(5, 5);
    ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
    Command(kCommandLoad);
    EXPECT_FALSE(map->IsCommandActive());
    const TroopRecord* aboard = state->GetTroop(0, infantry);
    ASSERT_TRUE(aboard->HasFlag(TroopRecord::kCarried));
    EXPECT_EQ(carrier + 1, aboard->carrierRef);

    // A new turn: the carrier's hex offers the carrier and its cargo.
    state->GetTroop(0, infantry)->flags &= static_cast<uint16_t>(~TroopRecord::kActed);
    state->GetTroop(0, carrier)->flags &= static_cast<uint16_t>(~TroopRecord::kActed);
    peers.choose = [&](const std::vector<uint32_t>& offered) -> int64_t {
        for (uint32_t ref : offered)
            if (static_cast<int>(ref >> 16) == infantry) return ref;
        return -1;
    };
    Click(5, 5);
    EXPECT_EQ(0, peers.chooserMode);
    ASSERT_TRUE(map->IsCommandActive()) << "the cargo is chosen";
    EXPECT_EQ(infantry, commands.State().actingIndex);
    Click(5, 6);
    Click(5, 6);
    Click(5, 6);
    const TroopRecord* landed = state->GetTroop(0, infantry);
    EXPECT_FALSE(landed->HasFlag(TroopRecord::kCarried));
    EXPECT_EQ(5, landed->column);
    EXPECT_EQ(6, landed->row);
}

// A paratroop drop from the map: the infantry aboard a transport plane is chosen on the
// plane's hex, 降下 marks the drop hexes around it, a click picks one and a second click there
// drops the troop. The drop hex is reached straight from the plane, whether or not the
// infantry could walk there: a hill its legs do not reach this turn takes the drop as well.
TEST_F(MapWindowTest, AParatroopDropFromTheMapLandsOnTheChosenHex) {
    const int kTransportPlane = 101;  // carries infantry
    const int kHill = 7;              // foot troops climb it slowly; airborne drops allowed
    struct Case {
        const char* what;
        int column, row;  // the plane's hex; the drop hex is east of it
        int land;
        int fuel;  // the infantry's; -1 as made
    };
    const Case cases[] = {{"plain land next to the plane", 4, 4, 1, -1},
                          {"a hill beyond the infantry's step", 10, 8, kHill, 1}};
    std::vector<int> paras;
    for (const Case& c : cases) {
        state->mapContents.planes.Cell(c.column + 1, c.row)->landType = static_cast<uint8_t>(c.land);
        const int plane = AddTroop(0, kTransportPlane, c.column, c.row);
        const int para = state->mapContents.troops.AddTroop(0, MakeTroop(kInfantry, c.column, c.row));
        ASSERT_TRUE(state->GetTroop(0, plane)->PutCargo(para, false));
        state->GetTroop(0, plane)->flags |= TroopRecord::kCarries;
        TroopRecord* aboard = state->GetTroop(0, para);
        aboard->flags |= TroopRecord::kCarried;
        aboard->carrierSide = 1;
        aboard->carrierRef = static_cast<uint16_t>(plane + 1);
        if (c.fuel >= 0) aboard->fuel = static_cast<uint16_t>(c.fuel);
        paras.push_back(para);
    }
    QMRCGameCommands& commands = ActionPhase();
    for (size_t i = 0; i < paras.size(); ++i) {
        const Case& c = cases[i];
        const int para = paras[i];
        SCOPED_TRACE(c.what);
        peers.choose = [&](const std::vector<uint32_t>& offered) -> int64_t {
            for (uint32_t ref : offered)
                if (static_cast<int>(ref >> 16) == para) return ref;
            return -1;
        };
        Click(c.column, c.row);
        ASSERT_TRUE(map->IsCommandActive()) << "the infantry is chosen from the plane";
        ASSERT_EQ(para, commands.State().actingIndex);
        Click(c.column, c.row);  // its own hex: the troop command window
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        Command(kCommandAirDrop);
        ASSERT_EQ(MapTargetMode(kCommandAirDrop), map->CommandMode());
        ASSERT_TRUE(MarkAt(c.column + 1, c.row) & 0x0800) << "the neighbour is a drop hex";
        Click(c.column + 1, c.row);
        ASSERT_EQ((MapCommandMode{MapStage::DropChosen, kCommandAirDrop}), map->CommandMode());
        Click(c.column + 1, c.row);  // the drop hex again: drop there and end the action
        EXPECT_FALSE(map->IsCommandActive());
        const TroopRecord* landed = state->GetTroop(0, para);
        EXPECT_FALSE(landed->HasFlag(TroopRecord::kCarried)) << "it left the plane";
        EXPECT_EQ(c.column + 1, landed->column);
        EXPECT_EQ(c.row, landed->row);
        EXPECT_TRUE(landed->HasFlag(TroopRecord::kActed));
    }
}

TEST_F(MapWindowTest, ARightClickStepsBackFromEveryCommandMode) {
    struct Case {
        int kind;
        MapCommandMode mode;
    };
    const Case cases[] = {
        {kCommandAttack, MapTargetMode(kCommandAttack)},     {kCommandMerge, MapTargetMode(kCommandMerge)},
        {kCommandSplit, MapTargetMode(kCommandSplit)},          {kCommandRepair, MapTargetMode(kCommandRepair)},
        {kCommandReinforce, MapTargetMode(kCommandReinforce)}, {kCommandAirDrop, MapTargetMode(kCommandAirDrop)},
        {kCommandExchangeArms, MapTargetMode(kCommandExchangeArms)},  {kCommandBridge, MapTargetMode(kCommandBridge)},
        {kCommandTakeInCivilians, MapTargetMode(kCommandTakeInCivilians)}, {kCommandReleaseCivilians, MapTargetMode(kCommandReleaseCivilians)},
        {kCommandSelfDestruct, MapTargetMode(kCommandSelfDestruct)}, {kCommandClearMines, MapTargetMode(kCommandClearMines)},
        {kCommandSweepMines, MapTargetMode(kCommandSweepMines)},
    };
    const int tank = AddTroop(0, kTank, 4, 4);
    QMRCGameCommands& commands = ActionPhase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Click(4, 4);
        Click(5, 4);
        Click(5, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        Command(c.kind);
        EXPECT_EQ(c.mode, map->CommandMode());
        RightClick();
        EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode()) << "back to setting the route";
        EXPECT_TRUE(commands.State().waypoints.empty());
        RightClick();
        EXPECT_FALSE(map->IsCommandActive()) << "and the troop is let go";
        EXPECT_EQ(4, state->GetTroop(0, tank)->column) << "it never moved";
        EXPECT_FALSE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
    }
    // The destination step goes back to the route with the same range.
    Click(4, 4);
    Click(4, 4);
    ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
    RightClick();
    EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode());
    EXPECT_TRUE(MarkAt(5, 4) & 0x0001);
}

TEST_F(MapWindowTest, ClicksOffTheMapOrOutOfTurnDoNothing) {
    AddTroop(0, kTank, 0, 0);
    QMRCGameCommands& commands = ActionPhase();
    // Off the map: the margin above and left of it, and far right of it.
    SendMessageA(map->hwnd, MapMsgScrollTo, 0, 0);
    SendMessageA(map->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kWidth - 20, kHeight - 30));
    SendMessageA(map->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
    EXPECT_FALSE(map->IsCommandActive());
    // The thread does not wait for the user.
    state->waitingForUser = false;
    Click(0, 0);
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_FALSE(commands.State().actingUnitSet);
    // Another country's turn.
    state->waitingForUser = true;
    starter->Host().Turn().currentCountry = 1;
    Click(0, 0);
    EXPECT_FALSE(map->IsCommandActive());
}

// A launcher fires at an allied country's city standing in a pact partner's land: both
// questions are asked whatever the first answer; each yes breaks its treaty at once, also
// when the other is answered no; the shot goes only after two yeses.
TEST_F(MapWindowTest, EachAnsweredShotQuestionTakesEffectAndOnlyTwoYesesFire) {
    const int kLauncher = 331;
    struct Case {
        const char* what;
        int land, building;  // the answers to the pact land and the ally's city
        bool pactBroken, alliancesLeft, fired;
    };
    const Case cases[] = {
        {"no to both", IDNO, IDNO, false, false, false},
        {"yes to the pact land, no to the ally's city", IDYES, IDNO, true, false, false},
        {"no to the pact land, yes to the ally's city", IDNO, IDYES, false, true, false},
        {"yes to both", IDYES, IDYES, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        SetUpCountry(2);
        state->GetCountry(0).pactMask = 0x04;
        state->GetCountry(2).pactMask = 0x01;
        state->GetCountry(0).allianceMask = 0x03;
        state->GetCountry(1).allianceMask = 0x03;
        const int launcher = AddTroop(0, kLauncher, 4, 4);
        AddBuilding(state->specialLands.largeCity, 1, 8, 4);
        state->mapContents.planes.Cell(8, 4)->territory = 3;  // country 2's land
        ActionPhase();
        Click(4, 4);
        Click(4, 4);
        Command(kCommandFire);
        ASSERT_EQ(MapTargetMode(kCommandFire), map->CommandMode());
        *state->mapContents.planes.Mark(8, 4) |= 0x0004;
        prompts.Push(c.land);
        prompts.Push(c.building);
        const size_t before = prompts.Prompts().size();
        Click(8, 4);
        EXPECT_EQ(0u, prompts.Pending());
        EXPECT_EQ(2u, prompts.Prompts().size() - before) << "the second question comes after a no too";
        EXPECT_EQ(c.pactBroken, (state->GetCountry(0).pactMask & 0x04) == 0);
        EXPECT_EQ(c.pactBroken, (state->GetCountry(2).pactMask & 0x01) == 0);
        EXPECT_EQ(c.alliancesLeft, (state->GetCountry(0).allianceMask & 0x02) == 0);
        EXPECT_EQ(c.fired, state->GetTroop(0, launcher)->HasFlag(TroopRecord::kActed));
        if (!c.fired) {
            EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode()) << "the shot was set aside";
        }
    }
}

// A no to the question about a ground troop in the hex keeps the fire mode: another hex
// may be chosen, and the treaty stands.
TEST_F(MapWindowTest, ANoAboutAnAlliedGroundTroopKeepsTheFireMode) {
    const int kLauncher = 331;
    state->GetCountry(0).allianceMask = 0x03;
    state->GetCountry(1).allianceMask = 0x03;
    AddTroop(0, kLauncher, 4, 4);
    AddTroop(1, kInfantry, 8, 4);
    ActionPhase();
    Click(4, 4);
    Click(4, 4);
    Command(kCommandFire);
    ASSERT_EQ(MapTargetMode(kCommandFire), map->CommandMode());
    *state->mapContents.planes.Mark(8, 4) |= 0x0004;
    prompts.Push(IDNO);
    Click(8, 4);
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_EQ(MapTargetMode(kCommandFire), map->CommandMode());
    EXPECT_EQ(0x03, state->GetCountry(0).allianceMask);
}

// Clicks on a hex with two troops stacked show them in the info panel in turn; a troop of a
// layer the View menu hides is passed over.
TEST_F(MapWindowTest, ClicksOnAStackCycleThePanelThroughItsTroops) {
    const int kFighter = 1;  // flies high: another layer than the tank
    struct Case {
        const char* what;
        uint8_t layers;
        bool alternates;
    };
    const Case cases[] = {{"every layer shown", 0x3F, true}, {"the high layer hidden", 0x3F & ~0x02, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) Restart();
        state->GetActiveRules().switches[RuleSwitchIndex(RuleSwitchId::Stacking)] = 1;
        state->GetActiveRules().switches[RuleSwitchIndex(RuleSwitchId::Search)] = 0;
        const int tank = AddTroop(1, kTank, 6, 4);
        const int fighter = AddTroop(1, kFighter, 6, 4);
        peers.switches.troopLayers = c.layers;
        ActionPhase();
        std::vector<int> shown;
        for (int i = 0; i < 3; ++i) {
            Click(6, 4);
            EXPECT_EQ(1, peers.panelCode);
            shown.push_back(peers.panelIndex);
        }
        if (c.alternates) {
            EXPECT_NE(shown[0], shown[1]);
            EXPECT_EQ(shown[0], shown[2]);
        } else {
            EXPECT_EQ(std::vector<int>(3, tank), shown);
        }
        (void)fighter;
    }
}

}  // namespace
