// Auto-move orders on the map: while the main window's selection mode is on, clicks on own
// troops add them to the order; the route stage then sets via points like a move, and its
// destination asks which troop, if any, the troops are to follow there. The main window
// hears the answer and finishes the order, which stores the route in every selected troop.
#include "game/panels/QMRCTargetChooser.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kSideHex = 250;      // a chooser row for the hex itself: column low byte, row high byte
const int kPromptRow = 0x8000;
const int kPromptDestination = 3;
const int kChooserReceiver = 4;


}  // namespace

void QMRCMapWindow::AddToAutoMoveSelection(int column, int row) {
    int code, index;
    if (!PickOwnTroop(column, row, code, index, true)) return;
    const QMRCRulesInPlay rules = state_.Rules();
    const bool held = rules.Ask([&](QMRCGameStateThreadHost& r) { return r.Commands().Selection().IsTroopInSelection(index); });
    if (code != Turn().currentCountry || held) return;
    rules.Do([&](QMRCGameStateThreadHost& r) { r.Commands().Selection().AddTroopSelection(code, index); });
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::StartTroopSelection() {
    QMRCGameCommands& commands = Commands();
    const QMRCCommandState& command = commands.State();
    if (commandActive_ || !command.autoMoveSelectionMode || command.selection.empty()) return;
    commandActive_ = true;
    autoMoveRoute_ = true;
    pendingDrop_ = false;
    commandMode_ = MapCommandMode{MapStage::Route};
    commandColumn_ = commandRow_ = -1;
    state_.mapClickBusy = true;
    commands.Selection().SelectTroop(Turn().currentCountry, command.selection.front(), true);
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::PickWaypointTroop(int column, int row) {
    QMRCGameCommands& commands = Commands();
    const int current = Turn().currentCountry;
    std::vector<HexStackEntry> troops;
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Context().occupancy.ListHexTroops(column, row, troops); });
    std::vector<uint32_t> candidates;
    for (const HexStackEntry& e : troops) {
        if (e.code < 0 || e.code > 8 || commands.Selection().IsActingOrSelected(e.code, e.index)) continue;
        if (state_.IsAllied(e.owner, current) || board_.IsTroopSeen(e.code, e.index, column, row))
            candidates.push_back(ChooserEntry(e.code, e.index));
    }
    const HWND main = GetParent(hwnd);
    if (candidates.empty()) {
        PostMessageA(main, QMRCMainMsg::AutoMoveChosen, 0, 0);
        return;
    }
    candidates.insert(candidates.begin(), ChooserEntry(kSideHex, (column & 0xFF) | (row & 0xFF) << 8));
    candidates.insert(candidates.begin(), ChooserEntry(kPromptRow, kPromptDestination));
    const int64_t choice =
        AskHoldingMapInput(state_, [&] { return peers_.ChooseTarget(candidates, kChooserReceiver); });
    if (choice < 0 || (choice & 0xFFFF) == kPromptRow) return;  // still choosing the route
    const bool receiverIsTroop = (choice & 0xFFFF) != kSideHex;
    PostMessageA(main, QMRCMainMsg::AutoMoveChosen, receiverIsTroop ? 1 : 0, static_cast<LPARAM>(choice));
}

void QMRCMapWindow::FinishAutoMoveSetting(bool receiverIsTroop, int side, int index) {
    if (!autoMoveRoute_ || !commandActive_) return;
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) {
        QMRCCommandSelection& selection = rules.Commands().Selection();
        selection.SetAutoMoveRoute(receiverIsTroop, side, index);
        selection.EndTroopAction();
    });
    commandActive_ = false;
    autoMoveRoute_ = false;
    commandMode_ = MapCommandMode{MapStage::None};
    state_.mapClickBusy = false;
    state_.Rules().Do([](QMRCGameStateThreadHost& rules) { rules.Commands().Selection().ClearTroopSelection(); });
    peers_.CommandEnded();
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::CancelAutoMoveSetting() {
    QMRCCommandSelection& selection = Commands().Selection();
    if (commandActive_) {
        peers_.CloseCommandWindow();
        selection.EndTroopAction();
        peers_.CommandEnded();
    }
    commandActive_ = false;
    autoMoveRoute_ = false;
    commandMode_ = MapCommandMode{MapStage::None};
    state_.mapClickBusy = false;
    selection.ClearTroopSelection();  // the main window clears it too; a second time does nothing
    view_.MarkAllStale();
    RedrawView();
}
