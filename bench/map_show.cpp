// Shows a bundled scenario in the game's map window, as the blue country sees it in its
// action phase, for looking at the map by hand and for the screenshots of
// tools/screens_map.sh. Usage: map_show.exe [zoom 0-2] [day|night|place|zones|bridges] [game folder]
// It prints the screen point of the blue troop to click on. With `place` a copy of that
// troop waits in a campaign pool to be placed near a blue building that could store it,
// whose screen point it prints too ("building x y"): a click there asks place or store.
// With `bridges` three hexes beside the troop show a temporary bridge laid over a river, a
// blue ship under a bridge's deck and a blue tank in production with its turns left.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_game_folder.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "gamedata/QMRCDataFiles.h"
#include "game/rules/gamestate/QMRCPlayState.h"

namespace {

const int kWidth = 1024, kHeight = 768;

// No command window, chooser or panel here: the map alone.
class MapOnlyPeers : public QMRCMapWindowPeers {
public:
    void OpenCommandWindow(POINT, int, int, bool, bool) override {}
    void HideCommandWindow() override {}
    void ShowCommandWindow() override {}
    void CloseCommandWindow() override {}
    int64_t ChooseTarget(const std::vector<uint32_t>& candidates, int) override {
        return candidates.empty() ? -1 : candidates.back();
    }
    int AskMergeMembers(int, int, int, int, int) override { return -1; }
    int AskSplitMembers(int, int, int, int, int, int) override { return -1; }
    bool ChooseAttackWeapon(QMRCCombatantPair&, bool) override { return false; }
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
    QMRCMapDisplaySwitches DisplaySwitches() const override { return switches; }
    QMRCMapDisplaySwitches switches;
};

class Frame : public swCWindow {
public:
    Frame() : swCWindow("HexfrontMapShow", nullptr, 0) {}
    int OnMessage(swCMessage& m) override {
        if (m.msg == WM_DESTROY) PostQuitMessage(0);
        return 0;
    }
};


int FirstLandOfKind(const QMRCGameState& state, int kind) {
    for (int t = 0; t < state.GetLandCount(); ++t)
        if (state.FindLand(t) && state.FindLand(t)->kind == kind) return t;
    return -1;
}

int FirstWeaponAt(const QMRCGameState& state, int altitude) {
    for (int i = 0; i < state.GetWeaponCount(); ++i)
        if (state.GetWeaponAt(i).altitude == altitude) return state.GetWeaponAt(i).id;
    return -1;
}

// East of the blue troop: a temporary bridge across a river running south-west to
// north-east, a bridge building with a blue ship under it, and a blue tank three turns
// from its completion.
void ShowBridgesBesideTheTroop(QMRCGameState& state, QMRCGameStateThreadHost& host) {
    const TroopRecord* troop = state.GetTroop(0, 0);
    QMRCMapPlanes& planes = state.mapContents.planes;
    if (!troop) return;
    const int row = troop->row, first = troop->column + 2;
    if (!planes.IsOnMap(first + 4, row)) return;
    MapCellRecord& crossing = *planes.Cell(first, row);
    const int temporary = FirstLandOfKind(state, 10);
    if (temporary >= 0) {
        state.mapContents.changeMarkers.push_back(ChangeMarkerRecord{
            first, row, 10, crossing.landType, static_cast<uint8_t>(crossing.image), 0x12});
        crossing.landType = static_cast<uint8_t>(temporary);
        crossing.image = 2;  // the deck from the west to the east side
        crossing.river = 0;
    }
    const int bridge = FirstLandOfKind(state, 20), ship = FirstWeaponAt(state, 4);
    if (bridge >= 0 && ship >= 0) {
        BuildingRecord b = {};
        b.landType = static_cast<uint8_t>(bridge);
        b.owner = 1;
        b.column = first + 2;
        b.row = row;
        b.durability = static_cast<uint8_t>(state.FindLand(bridge)->durability);
        b.directionOrReload = 1;
        state.mapContents.buildings.push_back(b);
        planes.Occupancy(first + 2, row)->building = static_cast<uint16_t>(state.mapContents.buildings.size());
        planes.Cell(first + 2, row)->landType = static_cast<uint8_t>(bridge);
        TroopRecord boat = *troop;
        boat.weaponId = static_cast<uint16_t>(ship);
        boat.column = static_cast<uint8_t>(first + 2);
        const int index = state.mapContents.troops.AddTroop(0, boat);
        if (index >= 0) host.Context().occupancy.SetHexTroop(first + 2, row, 4, 1, index);
    }
    TroopRecord tank = *troop;
    tank.column = static_cast<uint8_t>(first + 4);
    tank.flags |= TroopRecord::kProducing;
    tank.productionCountdown = 3;
    const int index = state.mapContents.troops.AddTroop(0, tank);
    const int rule = state.GetRuleOption(RuleSwitchId::ProductionCount);
    state.activeRules.Set(RuleSwitchId::ProductionCount, 1);  // the pending slot of the hex
    const WeaponRecord* weapon = state.FindWeapon(tank.weaponId);
    if (index >= 0 && weapon)
        host.Context().occupancy.SetHexTroopOrPending(first + 4, row, weapon->altitude, 1, index);
    state.activeRules.Set(RuleSwitchId::ProductionCount, rule);
}

}  // namespace

int main(int argc, char** argv) {
    const int zoom = argc > 1 ? std::atoi(argv[1]) : 1;
    const bool night = argc > 2 && std::strcmp(argv[2], "night") == 0;
    const bool place = argc > 2 && std::strcmp(argv[2], "place") == 0;
    const bool zones = argc > 2 && std::strcmp(argv[2], "zones") == 0;
    const bool bridges = argc > 2 && std::strcmp(argv[2], "bridges") == 0;
    const std::string folder = argc > 3 ? argv[3] : DefaultGameFolder();
    swCSettings("SimpleMode").WriteInt(0);
    QMRCPlayState* state = new QMRCPlayState;
    theApp.document = state;
    SetDataFolderOverride(folder.c_str());
    state->Initialize();
    QMRCGamePictures pictures(*state);
    pictures.Load();
    if (!state->LoadScenarioFile((folder + "map\\strait_crisis.v2s").c_str())) {
        std::fprintf(stderr, "cannot load the scenario\n");
        return 1;
    }
    state->CreateMapLayers();
    for (int c = 0; c < CountryCount; ++c)  // as a started game has them
        if (state->GetCountry(c).player != 0) state->GetCountry(c).inGame = 1;
    QMRCGameWindows windows;
    QMRCGameStarter starter(*state, windows);
    QMRCGameStateThreadHost& host = starter.Host();
    host.Turn().turn = 1;
    host.Turn().phase = PhaseAction;
    host.Turn().currentCountry = 0;
    host.Turn().viewingCountry = 0;
    state->turn = 1;
    if (night) {
        state->activeRules.Set(RuleSwitchId::DayNight, 1);
        state->startsAtNight = 1;
        state->dayNightPeriod = 1000;
        state->options.stageNight = true;
    }
    if (zones) state->activeRules.Set(RuleSwitchId::Interception, 1);
    if (bridges) ShowBridgesBesideTheTroop(*state, host);
    host.PrepareCountryTurn(0);
    state->gameRunning = true;
    state->waitingForUser = true;

    Frame frame;
    frame.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    frame.text = "Hexfront map";
    frame.x = 0, frame.y = 0, frame.width = kWidth, frame.height = kHeight;
    frame.Create();
    MapOnlyPeers peers;
    if (zones) {  // every zone of control and interception zone the blue country sees
        peers.switches.zoc = 7;
        peers.switches.intercept = 7;
    }
    QMRCMapWindow* map = CreateMapWindow(frame.hwnd, *state, starter, peers);
    if (!map) return 1;
    windows.mapWindow = map->hwnd;
    map->AttachGameWindows(&windows);
    SendMessageA(map->hwnd, MapMsgZoom, static_cast<WPARAM>(zoom), 0);
    SendMessageA(map->hwnd, MapMsgViewReset, 0, 0);
    // The blue tank of the scenario, in the middle of the view.
    const TroopRecord* troop = state->GetTroop(0, 0);
    if (troop) {
        map->CentreOnHex(troop->column, troop->row);
        const POINT cell = map->View().Geometry().HexToPoint(troop->column, troop->row);
        POINT screen = {cell.x + map->View().Cell() / 2, cell.y + map->View().Cell() / 2};
        ClientToScreen(map->hwnd, &screen);
        std::printf("troop %d %d\n", static_cast<int>(screen.x), static_cast<int>(screen.y));
        std::fflush(stdout);
    }
    if (place && troop) {
        // The pool holds a copy of the troop; the deployment area is every hex within three
        // of the first blue building that could store it and has room on its hex.
        state->activeRules.Set(RuleSwitchId::Storage, 1);
        state->AllocateTables();
        TroopRecord entry = *troop;
        entry.SetState(TroopRecord::kInCampaignPool);
        *state->GetPoolTroop(0) = entry;
        state->campaignPoolCount = 1;
        state->loadedGame.gameHeader.campaignPlayer = 0;
        state->loadedGame.deployRemaining = 1;
        QMRCGameStateDeploymentRules rules(*state);
        QMRCCampaignDeployment deployment(*state, state->loadedGame, rules);
        for (const BuildingRecord& b : state->mapContents.buildings) {
            if (!deployment.CanDeployIntoBuilding(0, b.column, b.row) || !deployment.CanStandAt(0, b.column, b.row))
                continue;
            for (int row = 0; row < state->mapContents.planes.Height(); ++row)
                for (int column = 0; column < state->mapContents.planes.Width(); ++column)
                    if (GetHexDistance(HexPos{column, row}, HexPos{b.column, b.row}) <= 3)
                        state->mapContents.planes.Cell(column, row)->flags |= 1;
            map->CentreOnHex(b.column, b.row);
            SendMessageA(map->hwnd, MapMsgStartPlacement, 0, 0);
            const POINT cell = map->View().Geometry().HexToPoint(b.column, b.row);
            POINT screen = {cell.x + map->View().Cell() / 2, cell.y + map->View().Cell() / 2};
            ClientToScreen(map->hwnd, &screen);
            std::printf("building %d %d\n", static_cast<int>(screen.x), static_cast<int>(screen.y));
            std::fflush(stdout);
            break;
        }
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    state->gameRunning = false;
    state->waitingForUser = false;
    return 0;
}
