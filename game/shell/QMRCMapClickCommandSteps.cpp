// Two command steps with a check of their own: the arm exchange (a supplier on a clicked
// hex, the arm change dialog, and the price when no troop of the country supplies it), and
// a missile base becoming the acting unit and firing at a marked hex.
#include <cstdio>

#include "game/info/QMRCArmChangeRules.h"
#include "game/panels/QMRCTargetChooser.h"
#include "game/rules/commands/QMRCArmExchangeSuppliers.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/search/QMRCMissileSearches.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "gamedata/QMRCGameState.h"

namespace {

const uint16_t kMarksTarget = 0x0C04;
const int kBuildingActor = 200;


}  // namespace

int QMRCMapWindow::ActingCountry() const {
    const QMRCCommandState& command = starter_.Host().Commands().State();
    if (command.actingCountry == kBuildingActor) {
        const BuildingRecord* building = state_.mapContents.GetBuilding(command.actingIndex);
        return building ? building->owner - 1 : -1;
    }
    return command.actingCountry >= 100 ? command.actingCountry - 100 : command.actingCountry;
}

void QMRCMapWindow::PickArmSource(int column, int row) {
    QMRCGameCommands& commands = Commands();
    const QMRCCommandState& command = commands.State();
    const std::vector<HexStackEntry> suppliers = ListArmExchangeSuppliers(
        commands.Values(), command.actingCountry, command.actingIndex, column, row, commandColumn_, commandRow_);
    if (suppliers.empty()) return;
    if (suppliers.size() == 1) {
        ConfirmArmExchange(suppliers[0].code, suppliers[0].index);
        return;
    }
    std::vector<uint32_t> candidates;
    for (const HexStackEntry& e : suppliers) candidates.push_back(ChooserEntry(e.code, e.index));
    const int64_t choice = AskHoldingMapInput(state_, [&] { return peers_.ChooseTarget(candidates, 5); });
    if (choice < 0 || (choice & 0xFFFF) == 0x8000) return;
    const TroopRef source = ChosenTroop(static_cast<uint32_t>(choice));
    ConfirmArmExchange(source.code, source.index);
}

void QMRCMapWindow::ConfirmArmExchange(int sourceSide, int sourceIndex) {
    QMRCGameCommands& commands = Commands();
    const QMRCCommandState& command = commands.State();
    const int country = command.actingCountry, index = command.actingIndex;
    const int mode = AskHoldingMapInput(state_, [&] { return peers_.ChooseArmament(country, index); });
    if (state_.gameRunning && mode >= 0) {
        // A troop of a country supplies for nothing; a building or anything else is paid for.
        const int cost = commands.Values().Host().GetModeSupplyCost(country, index, mode);
        const QMRCArmChangeVerdict verdict = DecideArmChange(state_, country, index, mode, sourceSide, cost);
        if (verdict == QMRCArmChangeVerdict::Accepted) {
            ExecuteCommand(kCommandExchangeArms, CommandTarget::ExchangeArms(mode, TroopRef{sourceSide, sourceIndex}));
            return;
        }
        if (const char* text = ArmChangeRefusalText(verdict)) Ask(text, "警告", MB_OK);
    }
    if (!state_.gameRunning) return;
    ClearMarks(kMarksTarget);
    commandMode_ = MapCommandMode{MapStage::Destination};
    RedrawView();
    peers_.ShowCommandWindow();
}

bool QMRCMapWindow::StartMissileLaunch(int buildingIndex) {
    const BuildingRecord* building = state_.mapContents.GetBuilding(buildingIndex);
    if (!building || building->owner < 1) return false;
    const int owner = building->owner - 1;
    const int column = building->column, row = building->row;
    if (building->directionOrReload > 0) {
        char text[96];
        std::snprintf(text, sizeof text, "射撃可能まで、後 %d ターン必要です。", static_cast<int>(building->directionOrReload));
        Ask(text, "報告", MB_OK);
        return false;
    }
    if (Commands().Values().Occupancy().HexHasEnemy(column, row, owner)) {
        Ask("敵部隊が存在しているため、射撃不可能です。", "報告", MB_OK);
        return false;
    }
    // As for a launcher's 射撃: every hex the missile can aim at is marked (the first-aimable
    // mode, which does not stop while marking); the all-strike-targets mode is the computer's.
    QMRCMissileTargetSearch search(starter_.Host().Context(), owner, building->GetProductId() - 1, column, row, 0);
    search.markMode = true;
    search.RunFromLaunchHex();
    if (search.targetCount == 0) {
        Ask("射撃可能な地点がありません。", "報告", MB_OK);
        return false;
    }
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Commands().Missiles().SelectMissileBase(buildingIndex); });
    commandActive_ = true;
    pendingDrop_ = false;
    commandMode_ = MapCommandMode{MapStage::MissileLaunch};
    commandColumn_ = column, commandRow_ = row;
    state_.mapClickBusy = true;
    peers_.TroopSelected();
    view_.MarkAllStale();
    RedrawView();
    return true;
}

void QMRCMapWindow::LaunchFromBuilding(int column, int row) {
    QMRCGameCommands& commands = Commands();
    commandActive_ = false;
    autoMoveRoute_ = false;
    commands.Missiles().LaunchMissileFromBuilding(column, row);
    commands.EndBuildingAction();
    commandMode_ = MapCommandMode{MapStage::None};
    state_.mapClickBusy = false;
    peers_.CommandEnded();
    view_.MarkAllStale();
    RedrawView();
}
