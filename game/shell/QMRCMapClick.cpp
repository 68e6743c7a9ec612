// Clicks on the map: the info panel's troop, the selection of an own unit, the route with
// its via points, the destination, and the command modes that wait for a target click. A
// right click steps back. Everything runs on the window thread while the game thread waits
// for the user; the commands themselves are the rules' executors.
#include <algorithm>
#include <cstdio>

#include "game/panels/QMRCTargetChooser.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/commands/QMRCArmExchangeSuppliers.h"
#include "game/rules/movement/QMRCBoardableCarriers.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/search/QMRCMissileSearches.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "game/rules/supply/QMRCServeNeighbour.h"
#include "game/shell/QMRCCommandPalettePlace.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "gamedata/QMRCGameState.h"

namespace {

const uint16_t kMarksTarget = 0x0C04;
const uint16_t kMarksRange = 0x000B;
const int kSideBuilding = 200;
const uint16_t kMarksAutoMoveRoute = kMarkAutoRoute | kMarkAutoLegEnd;

// What the player is told of an own troop, clicked or chosen, that cannot act. One that has
// acted says so only when chosen from the list: on the map its mark says it.
const char* CannotActText(TroopActBlock block, bool chosenFromList) {
    switch (block) {
        case TroopActBlock::Acted:
            return chosenFromList ? "この部隊は行動済みです。" : nullptr;
        case TroopActBlock::EnemyOnHex:
            return "敵部隊が同じヘックスにいるため、この部隊は行動できません。\n"
                   "先に敵部隊をこのヘックスから排除してください。";
        case TroopActBlock::HeldByCarrier:
            return "搭載している部隊がこのヘックスに降ろせないため、この部隊は行動できません。";
        default:
            return nullptr;
    }
}

}  // namespace

POINT QMRCMapWindow::GetPopupPoint(int column, int row) const {
    POINT cell = view_.Geometry().HexToPoint(column, row);
    ClientToScreen(hwnd, &cell);
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    POINT at = PlaceCommandPalette(cell, view_.Cell(), area);
    ScreenToClient(hwnd, &at);
    return at;
}

HexPos QMRCMapWindow::CommandHex() const { return HexPos{commandColumn_, commandRow_}; }

bool QMRCMapWindow::ActingHex(int& column, int& row) const {
    const QMRCCommandState& command = starter_.Host().Commands().State();
    if (!command.actingUnitSet) return false;
    const TroopRecord* troop = state_.GetTroop(command.actingCountry, command.actingIndex);
    if (!troop) return false;
    column = troop->column;
    row = troop->row;
    return true;
}

bool QMRCMapWindow::MovedFromTroopHex() const {
    int column, row;
    if (!ActingHex(column, row)) return false;
    return !starter_.Host().Commands().State().waypoints.empty() || commandColumn_ != column || commandRow_ != row;
}

void QMRCMapWindow::ClearMarks(uint16_t bits) {
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Commands().Selection().ClearHexMarks(bits); });
    view_.MarkAllStale();
}

void QMRCMapWindow::OnLeftClick(int x, int y) {
    if (!placing_ && !IsUsersTurn()) return;
    int column, row;
    view_.Geometry().PointToHex(x, y, column, row);
    if (!state_.mapContents.planes.IsOnMap(column, row)) return;
    if (!(commandActive_ && (commandMode_.stage == MapStage::Route || commandMode_.stage == MapStage::Destination))) {
        // Clicks on a hex cycle the panel through the troops there that the viewer sees.
        std::vector<HexStackEntry> troops;
        state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Context().occupancy.ListHexTroops(column, row, troops); });
        if (!troops.empty()) {
            const HexStackEntry* next = PickPanelTroop(column, row, troops);
            ShowPanelTroop(next ? next->code : -1, next ? next->index : -1);
        } else if (!commandActive_) {
            ShowPanelTroop(-1, -1);
        }
    }
    peers_.ShowPanelHex(column, row);
    if (placing_) {
        OnPlacementClick(column, row);
        return;
    }
    if (Turn().phase == PhaseAction && IsWaitingForUser()) OnActionClick(column, row);
    if (Turn().phase == PhaseProduction && IsWaitingForUser()) OnProductionClick(column, row);
}

const HexStackEntry* QMRCMapWindow::PickPanelTroop(int column, int row, const std::vector<HexStackEntry>& troops) const {
    const size_t count = troops.size();
    size_t start = 0;
    for (size_t i = 0; i < count; ++i)
        if (troops[i].code == panelCode_ && troops[i].index == panelIndex_) start = i + 1;
    const uint8_t layers = peers_.DisplaySwitches().troopLayers;
    const HexStackEntry* firstSeen = nullptr;
    for (size_t k = 0; k < count; ++k) {
        const HexStackEntry& e = troops[(start + k) % count];
        if (!board_.IsTroopSeen(e.code, e.index, column, row)) continue;
        if (!firstSeen) firstSeen = &e;
        const TroopRecord* troop = state_.GetTroop(e.code, e.index);
        TroopWeapon weapon;
        if (troop && state_.GetTroopWeapon(troop->weaponId, weapon) && weapon.altitude >= 0 && weapon.altitude < 8 &&
            (layers >> weapon.altitude & 1))
            return &e;
    }
    return firstSeen;
}

void QMRCMapWindow::ShowPanelTroop(int code, int index) {
    panelCode_ = code, panelIndex_ = index;
    peers_.ShowPanelTroop(code, index);
}

void QMRCMapWindow::OnActionClick(int column, int row) {
    if (commandActive_) {
        OnModeClick(column, row);
        return;
    }
    if (Commands().State().autoMoveSelectionMode) {
        AddToAutoMoveSelection(column, row);
        return;
    }
    int code, index;
    if (!PickOwnTroop(column, row, code, index)) return;
    if (code == kSideBuilding)
        StartMissileLaunch(index);
    else
        SelectActingTroop(code, index);
}

bool QMRCMapWindow::PickOwnTroop(int column, int row, int& code, int& index, bool forAutoMove) {
    const int current = Turn().currentCountry;
    QMRCGameCommands& commands = Commands();
    std::vector<uint32_t> candidates;
    auto addWithCargo = [&](int side, int troopIndex) {
        candidates.push_back(ChooserEntry(side, troopIndex));
        if (side != current) return;
        state_.mapContents.troops.ForEachAboard(side, troopIndex, [&](int s, int i, TroopRecord&) {
            candidates.push_back(ChooserEntry(s, i));
        });
    };
    std::vector<HexStackEntry> stored, onHex;
    const BuildingRecord* building = state_.mapContents.GetHexBuilding(column, row);
    if (building && building->owner >= 1 && state_.IsAllied(building->owner - 1, current)) {
        state_.Rules().Do(
            [&](QMRCGameStateThreadHost& rules) { rules.Context().occupancy.ListBuildingTroops(column, row, stored); });
        for (const HexStackEntry& e : stored)
            if (!forAutoMove || e.code == current) addWithCargo(e.code, e.index);
    }
    // The hex's missile base, when it is the current country's and has a missile to fire.
    const int buildingIndex = state_.mapContents.GetHexBuildingIndex(column, row);
    if (!forAutoMove && building && building->owner == current + 1 && building->IsIntact() &&
        building->GetProductId() > 0 && building->missileStock > 0)
        candidates.push_back(ChooserEntry(kSideBuilding, buildingIndex));
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Context().occupancy.ListHexTroops(column, row, onHex); });
    for (const HexStackEntry& e : onHex)
        if (e.code < 100 && (state_.IsAllied(e.owner, current) || board_.IsTroopSeen(e.code, e.index, column, row)) &&
            (!forAutoMove || e.code == current))
            addWithCargo(e.code, e.index);
    if (candidates.empty()) return false;
    uint32_t picked = candidates.front();
    if (candidates.size() > 1) {
        const int64_t choice =
            AskHoldingMapInput(state_, [&] { return peers_.ChooseTarget(candidates, forAutoMove ? 1 : 0); });
        if (choice < 0) return false;
        picked = static_cast<uint32_t>(choice);
    }
    code = ChosenTroop(picked).code;
    index = ChosenTroop(picked).index;
    if (code == kSideBuilding) return true;
    if (code != current) {
        peers_.ShowPanelTroop(code, index);
        return false;
    }
    if (commands.Availability().CanTroopAct(code, index, false) || HasOtherCarrier(commands.Values(), code, index))
        return true;
    peers_.ShowPanelTroop(code, index);
    if (const char* text = CannotActText(commands.Availability().WhyTroopCannotAct(code, index), candidates.size() > 1))
        Ask(text, "注意", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void QMRCMapWindow::SelectActingTroop(int code, int index) {
    commandActive_ = true;
    pendingDrop_ = false;
    commandMode_ = MapCommandMode{MapStage::Route};
    commandColumn_ = commandRow_ = -1;
    state_.mapClickBusy = true;
    peers_.TroopSelected();
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Commands().Selection().SelectTroop(code, index, false); });
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::OnModeClick(int column, int row) {
    QMRCGameCommands& commands = Commands();
    const uint16_t mark = commands.Selection().GetHexMark(column, row);
    const bool target = (mark & kMarksTarget) != 0;
    switch (commandMode_.stage) {
        case MapStage::Route:
            OnRouteClick(column, row);
            return;
        case MapStage::Destination:
            if (column == commandColumn_ && row == commandRow_ &&
                commands.Availability().CanDoCommand(commands.State().actingCountry, commands.State().actingIndex,
                                                     column, row, kCommandEndAction, MovedFromTroopHex()))
                EndAction();
            return;
        case MapStage::DropChosen:
            if (column == commandColumn_ && row == commandRow_) EndAction();
            return;
        default:
            break;
    }
    if (!target) return;
    switch (commandMode_.stage) {
        case MapStage::Target: OnTargetClick(commandMode_.command, column, row); break;
        case MapStage::MissileLaunch: ConfirmFire(column, row); break;
        case MapStage::BridgeBank:
            ExecuteCommand(kCommandBridge, CommandTarget::Bridge(HexPos{bridgeColumn_, bridgeRow_}, HexPos{column, row}));
            break;
        default:
            break;
    }
}

void QMRCMapWindow::OnTargetClick(CommandKind command, int column, int row) {
    QMRCGameCommands& commands = Commands();
    switch (CommandRowOf(command).click) {
        case CommandClick::AttackTroop: PickAttackTarget(column, row); break;
        case CommandClick::FireAtHex: ConfirmFire(column, row); break;
        case CommandClick::ArmSource: PickArmSource(column, row); break;
        case CommandClick::DestroyHex: ConfirmDestroy(column, row); break;
        case CommandClick::BridgeHex: {
            // The hexes across the clicked one, seen from the command hex.
            std::vector<HexPos> facing;
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                state_.mapContents.planes.GetHexNeighbor(n, column, row, d);
                if (n.column >= 0 && commands.Targets().CanBridgeHex(n.column, n.row) &&
                    GetHexDistance(n, HexPos{commandColumn_, commandRow_}) == 2)
                    facing.push_back(n);
            }
            if (facing.empty()) {
                ExecuteCommand(command, CommandTarget::Bridge(HexPos{column, row}, HexPos{-1, -1}));
            } else {
                bridgeColumn_ = column, bridgeRow_ = row;
                ClearMarks(kMarksTarget);  // only the second hexes are clickable now
                EnterTargetMode(MapCommandMode{MapStage::BridgeBank, command}, facing, 0x0800);
            }
            break;
        }
        case CommandClick::SupplyPartner: {
            // The supply step names the serving troop: the first one on the clicked hex.
            const int country = commands.State().actingCountry;
            const int supplier = rules::FindServingTroop(starter_.Host().Context(), country, commands.State().actingIndex,
                                                         column, row, commandColumn_, commandRow_);
            if (supplier >= 0) ExecuteCommand(command, CommandTarget::SupplyFrom(TroopRef{country, supplier}));
            break;
        }
        case CommandClick::AtHex: ExecuteCommand(command, CommandTarget::AtHex(HexPos{column, row})); break;
        case CommandClick::DropHex: {
            savedColumn_ = commandColumn_, savedRow_ = commandRow_;
            pendingDrop_ = true;
            peers_.ShowPanelTroop(commands.State().actingCountry, commands.State().actingIndex);
            ClearMarks(kMarksTarget);
            // The troop comes down on the hex from its carrier: no walk through the range leads
            // there, so the hex is the route's next point whatever the range says of it.
            commands.Selection().PickWaypoint(column, row, true);
            commands.Selection().AddWaypoint(column, row);
            commandColumn_ = column, commandRow_ = row;
            commandMode_ = MapCommandMode{MapStage::DropChosen, command};
            peers_.OpenCommandWindow(view_.Geometry().HexToPoint(column, row), column, row, true, true);
            RedrawView();
            break;
        }
        case CommandClick::StrikeTroop: {
            std::vector<HexStackEntry> targets;
            commands.Targets().ListSuicideTargets(targets, commands.State().actingCountry, commands.State().actingIndex,
                                                  column, row, false);
            if (targets.empty()) break;
            uint32_t picked = ChooserEntry(targets[0].code, targets[0].index);
            if (targets.size() > 1) {
                std::vector<uint32_t> candidates;
                for (const HexStackEntry& e : targets) candidates.push_back(ChooserEntry(e.code, e.index));
                if (!ChooseAmongTargets(candidates, picked)) break;
            }
            if (ConfirmSelfDestruct(ChosenTroop(picked)))
                ExecuteCommand(command, CommandTarget::Strike(ChosenTroop(picked)));
            break;
        }
        case CommandClick::MergePartner: MergeWithPartner(column, row); break;
        case CommandClick::SplitHex: SplitOnto(column, row); break;
        case CommandClick::None: break;
    }
}

void QMRCMapWindow::MergeWithPartner(int column, int row) {
    QMRCGameCommands& commands = Commands();
    const QMRCCommandState& command = commands.State();
    TroopRecord* troop;
    TroopWeapon weapon;
    HexStackEntry partner;
    if (!commands.Values().GetTroop(command.actingCountry, command.actingIndex, troop, weapon) ||
        !commands.Values().Occupancy().GetHexTroop(column, row, weapon.altitude, partner) ||
        partner.code != command.actingCountry)
        return;
    const int members = AskHoldingMapInput(state_, [&] {
        return peers_.AskMergeMembers(command.actingCountry, command.actingIndex, partner.index, commandColumn_,
                                      commandRow_);
    });
    if (members > 0) ExecuteCommand(kCommandMerge, CommandTarget::Merge(TroopRef{partner.code, partner.index}, members));
}

void QMRCMapWindow::SplitOnto(int column, int row) {
    const QMRCCommandState& command = Commands().State();
    const int members = AskHoldingMapInput(state_, [&] {
        return peers_.AskSplitMembers(command.actingCountry, command.actingIndex, commandColumn_, commandRow_, column,
                                      row);
    });
    if (members > 0) ExecuteCommand(kCommandSplit, CommandTarget::Split(HexPos{column, row}, members));
}

void QMRCMapWindow::OnRouteClick(int column, int row) {
    QMRCGameCommands& commands = Commands();
    if (!(commands.Selection().GetHexMark(column, row) & kMarksRange)) return;
    const QMRCCommandState& command = commands.State();
    peers_.ShowPanelTroop(command.actingCountry, command.actingIndex);
    int troopColumn, troopRow;
    if (!ActingHex(troopColumn, troopRow)) return;
    if (!command.waypoints.empty()) {
        const QMRCCommandState::Waypoint& last = command.waypoints.back();
        if (last.column == column && last.row == row) {
            ChooseDestination(column, row);
            return;
        }
    } else if (column == troopColumn && row == troopRow) {
        // A standing auto-move order's route is not this command's: its marks go first.
        if (const TroopRecord* troop = state_.GetTroop(command.actingCountry, command.actingIndex))
            if (troop->autoMove) {
                ClearMarks(kMarksAutoMoveRoute);
                RedrawView();
            }
        ChooseDestination(column, row);
        return;
    }
    if (autoMoveRoute_ && command.waypoints.size() > 8) {
        Ask("オート移動では移動経由地点は８地点までしか設定できません。", "注意", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    commands.Selection().PickWaypoint(column, row, false);
    commands.Selection().SetRouteTarget(column, row);
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::ChooseDestination(int column, int row) {
    if (autoMoveRoute_) {
        PickWaypointTroop(column, row);
        return;
    }
    commandColumn_ = column, commandRow_ = row;
    const bool moved = MovedFromTroopHex();
    commandMode_ = MapCommandMode{MapStage::Destination};
    ClearMarks(0x020B);
    // The map first, then the command window over the finished picture: opened before, its
    // buttons waited blank, and the quick information's place stale, for the whole redraw.
    DropQuickInfo();
    RedrawView();
    peers_.OpenCommandWindow(GetPopupPoint(column, row), column, row, moved, false);
}

int QMRCMapWindow::GetHexAttackRange() const {
    if (!state_.GetRuleOption(RuleSwitchId::IndirectGroundTarget)) return 0;
    QMRCGameCommands& commands = starter_.Host().Commands();
    const QMRCCommandState& command = commands.State();
    const int range = commands.Values().Troops().GetBestAttackRange(command.actingCountry, command.actingIndex, 3,
                                                                    MovedFromTroopHex() ? 1 : 0, 0, 0);
    return range > 1 ? range : 0;
}

bool QMRCMapWindow::IsHexAttackTarget(int column, int row, int range) const {
    const int distance = GetHexDistance(HexPos{column, row}, HexPos{commandColumn_, commandRow_});
    return range > 1 && distance > 1 && distance <= range &&
           rules::IsHexOpenInLayer3(starter_.Host().Context(), starter_.Host().Commands().State().actingCountry,
                                    column, row, true);
}

bool QMRCMapWindow::ChooseAmongTargets(std::vector<uint32_t> candidates, uint32_t& picked) {
    // A building or pillbox first asks for the target, anything else for the troop to attack.
    const int first = static_cast<int16_t>(candidates.front() & 0xFFFF);
    const int prompt = first == kChooserMissileBuilding || first == kChooserPillbox ? 1 : 2;
    candidates.insert(candidates.begin(), ChooserEntry(kChooserPrompt, prompt));
    const int64_t choice = AskHoldingMapInput(state_, [&] { return peers_.ChooseTarget(candidates, 3); });
    if (choice < 0 || (choice & 0xFFFF) == kChooserPrompt) return false;
    picked = static_cast<uint32_t>(choice);
    return true;
}

void QMRCMapWindow::PickAttackTarget(int column, int row) {
    QMRCGameCommands& commands = Commands();
    const QMRCCommandState& command = commands.State();
    std::vector<uint32_t> candidates;
    // Rule 46: the hex itself, as a ground point to fire at, comes first.
    if (IsHexAttackTarget(column, row, GetHexAttackRange()))
        candidates.push_back(ChooserEntry(kChooserHex, row * 256 + column));
    std::vector<HexStackEntry> troops;
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { rules.Context().occupancy.ListHexTroops(column, row, troops); });
    for (const HexStackEntry& e : troops)
        if (commands.Targets().IsValidAttackTarget(command.actingCountry, command.actingIndex, commandColumn_,
                                                   commandRow_, e.code, e.index, MovedFromTroopHex(), nullptr))
            candidates.push_back(ChooserEntry(e.code, e.index));
    if (candidates.empty()) return;
    uint32_t picked = candidates.front();
    if (candidates.size() > 1 && !ChooseAmongTargets(candidates, picked)) return;
    const TroopRef target = ChosenTroop(picked);
    ConfirmAttack(target.code, target.index);
}

void QMRCMapWindow::EnterTargetMode(MapCommandMode mode, const std::vector<HexPos>& hexes, uint16_t mark) {
    QMRCCommandSelection& selection = Commands().Selection();
    for (const HexPos& h : hexes) selection.SetHexMark(h.column, h.row, mark);
    commandMode_ = mode;
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::StartDropTarget() {
    QMRCGameCommands& commands = Commands();
    std::vector<HexPos> hexes;
    commands.Targets().ListDropHexes(commands.State().actingCountry, commands.State().actingIndex, commandColumn_,
                                     commandRow_, hexes);
    EnterTargetMode(kCommandAirDrop, hexes, 0x0800);
}

void QMRCMapWindow::StartBridgeTarget() {
    QMRCGameCommands& commands = Commands();
    std::vector<HexPos> hexes;
    const int country = commands.State().actingCountry;
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        state_.mapContents.planes.GetHexNeighbor(n, commandColumn_, commandRow_, d);
        if (n.column >= 0 && !commands.Values().Occupancy().SlotHasEnemy(n.column, n.row, 3, country) &&
            commands.Targets().CanBridgeHex(n.column, n.row))
            hexes.push_back(n);
    }
    EnterTargetMode(kCommandBridge, hexes, 0x0800);
}

int QMRCMapWindow::ListSupplyPartners(std::vector<HexPos>& hexes) {
    QMRCGameCommands& commands = Commands();
    const int country = commands.State().actingCountry, index = commands.State().actingIndex;
    const TroopRecord* troop = state_.GetTroop(country, index);
    const QMRCRulesContext& game = starter_.Host().Context();
    // Aboard or stored, or at a building that serves it, the troop takes what is there.
    if (!troop || troop->HasFlag(TroopRecord::kCarried) || troop->HasFlag(TroopRecord::kStored) ||
        rules::BuildingAccepts(game, country, index, commandColumn_, commandRow_))
        return 0;
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        state_.mapContents.planes.GetHexNeighbor(n, commandColumn_, commandRow_, d);
        if (n.column >= 0 &&
            rules::HexHasServingTroop(game, country, index, n.column, n.row, commandColumn_, commandRow_))
            hexes.push_back(n);
    }
    return static_cast<int>(hexes.size());
}

void QMRCMapWindow::OnTroopCommand(CommandKind kind) {
    peers_.HideCommandWindow();
    if (!state_.gameRunning || !commandActive_) return;
    QMRCGameCommands& commands = Commands();
    const QMRCCommandState& command = commands.State();
    const int country = command.actingCountry, index = command.actingIndex;
    const bool moved = MovedFromTroopHex();
    std::vector<HexPos> hexes;
    QMRCCommandTargets& targets = commands.Targets();
    const CommandRow& commandRow = CommandRowOf(kind);
    if (commandRow.hexes.list) {
        // The row lists the hexes the command may name; a lone one under the troop may be
        // taken at once.
        const HexPos at{commandColumn_, commandRow_};
        commandRow.hexes.list(targets, CommandCheck{country, index, at, moved}, hexes);
        if (commandRow.hexes.ownHexAtOnce && hexes.size() == 1 && hexes[0] == at) {
            ExecuteCommand(kind, CommandTarget::AtHex(at));
            return;
        }
        EnterTargetMode(kind, hexes, commandRow.hexes.mark);
        return;
    }
    switch (kind) {
        case kCommandNone:
            EndAction();
            return;
        case kCommandAttack: {
            for (int side = 0; side <= 8; ++side) {
                if (side == country) continue;
                const int count = state_.mapContents.troops.GetUsedCount(side);
                for (int i = 0; i < count; ++i) {
                    const TroopRecord* t = state_.GetTroop(side, i);
                    if (!t || !t->IsOnMap()) continue;
                    if (targets.IsValidAttackTarget(country, index, commandColumn_, commandRow_, side, i, moved,
                                                    nullptr))
                        hexes.push_back(HexPos{t->column, t->row});
                }
            }
            // Rule 46: the open ground within the troop's reach is a target in itself.
            if (const int range = GetHexAttackRange())
                for (int row = commandRow_ - range; row <= commandRow_ + range; ++row)
                    for (int column = commandColumn_ - range; column <= commandColumn_ + range; ++column)
                        if (state_.mapContents.planes.IsOnMap(column, row) && IsHexAttackTarget(column, row, range))
                            hexes.push_back(HexPos{column, row});
            EnterTargetMode(kind, hexes, 0x0004);
            return;
        }
        case kCommandFire: {
            TroopRecord* troop;
            TroopWeapon weapon;
            std::vector<int> slots;
            if (!commands.Values().GetTroop(country, index, troop, weapon)) return;
            commands.Values().Troops().ListUsableSlots(country, index, true, slots, moved);
            if (slots.empty()) {
                // Reloading says how long; without a shot left there is no wait to name.
                const int wait = commands.Values().Troops().GetMinSlotValue(country, index);
                char text[96];
                std::snprintf(text, sizeof text, "射撃可能まで、後 %d ターン必要です。", wait);
                Ask(wait > 0 ? text : "射撃可能な武装がありません。", "報告", MB_OK);
                CancelCommand();
                return;
            }
            // The launch names the missile it fires; the rules find the slot that carries it.
            fireMissile_ = weapon.slots[slots.front()].missileWeapon;
            // Every hex the missile can aim at is marked (the first-aimable mode, which does not
            // stop while marking); the all-strike-targets mode is the computer's.
            QMRCMissileTargetSearch search(starter_.Host().Context(), country, fireMissile_, commandColumn_, commandRow_, 0);
            search.markMode = true;
            search.RunFromLaunchHex();
            EnterTargetMode(kind, hexes, 0x0004);
            return;
        }
        case kCommandOccupy:
            if (ConfirmOccupy()) ExecuteCommand(kCommandOccupy, CommandTarget::None());
            return;
        case kCommandDestroy: {
            // What the troop's direct fire reaches, then what it can bomb where it stands
            // (only a troop with the bombing abilities has such targets).
            QMRCFireHexSearch reach(starter_.Host().Context(),
                                    [&](int c, int r) { return targets.IsDestroyableBy(country, c, r); });
            reach.RunWithDirectRange(commandColumn_, commandRow_, commands.Values().GetBestDirectRange(country, index, false));
            std::vector<HexPos> bombs;
            targets.ListBombTargets(bombs, country, index, commandColumn_, commandRow_);
            if (reach.GetHitCount() == 0 && bombs.size() == 1 && bombs[0].column == commandColumn_ &&
                bombs[0].row == commandRow_) {
                ConfirmDestroy(commandColumn_, commandRow_);
                return;
            }
            for (int i = 0; i < reach.GetHitCount(); ++i)
                hexes.push_back(HexPos{reach.GetHits()[i].column, reach.GetHits()[i].row});
            hexes.insert(hexes.end(), bombs.begin(), bombs.end());
            if (!hexes.empty()) EnterTargetMode(kind, hexes, 0x0004);
            return;
        }
        case kCommandLoad: {
            const std::vector<HexStackEntry> carriers =
                ListBoardableCarriers(commands.Values(), country, index, commandColumn_, commandRow_);
            if (carriers.size() == 1) {
                ExecuteCommand(kCommandLoad, CommandTarget::Carrier(TroopRef{carriers[0].code, carriers[0].index}));
                return;
            }
            std::vector<uint32_t> candidates{ChooserEntry(0x8000, 0)};
            for (const HexStackEntry& e : carriers) candidates.push_back(ChooserEntry(e.code, e.index));
            const int64_t choice = AskHoldingMapInput(
                state_, [&] { return carriers.empty() ? -1 : peers_.ChooseTarget(candidates, 2); });
            if (choice >= 0 && (choice & 0xFFFF) != 0x8000)
                ExecuteCommand(kCommandLoad, CommandTarget::Carrier(ChosenTroop(static_cast<uint32_t>(choice))));
            else
                SetTimer(hwnd, MapTimerCommandWindowBack, 200, nullptr);
            return;
        }
        case kCommandAirDrop:
            StartDropTarget();
            return;
        case kCommandExchangeArms: {
            targets.ListArmExchangeSources(hexes, country, index, commandColumn_, commandRow_);
            if (hexes.size() == 1) {
                const std::vector<HexStackEntry> suppliers = ListArmExchangeSuppliers(
                    commands.Values(), country, index, hexes[0].column, hexes[0].row, commandColumn_, commandRow_);
                if (suppliers.size() == 1) {
                    commandMode_ = MapTargetMode(kind);
                    ConfirmArmExchange(suppliers[0].code, suppliers[0].index);
                    return;
                }
            }
            EnterTargetMode(kind, hexes, 0x0800);
            return;
        }
        case kCommandBridge:
            StartBridgeTarget();
            return;
        case kCommandSupply:
            if (ListSupplyPartners(hexes) >= 2) {
                EnterTargetMode(kind, hexes, 0x0800);
                return;
            }
            ExecuteCommand(kCommandSupply, CommandTarget::None());
            return;
        case kCommandDisband: {
            const TroopRecord* troop = state_.GetTroop(country, index);
            const char* text = state_.mapContents.troops.CountTroops(country) <= 1
                                   ? "部隊を解散します。\n最後の部隊ですがよろしいですか？"
                               : troop && troop->condition ? "部隊を解散します。\n勝敗条件が設定されていますがよろしいですか？"
                                                           : "部隊を解散します。\nよろしいですか？";
            if (Ask(text, "解散確認", MB_YESNO) == IDYES)
                ExecuteCommand(kCommandDisband, CommandTarget::None());
            else
                peers_.ShowCommandWindow();
            return;
        }
        case kCommandJam: {
            // The hexes the jamming would cover are shown while the question is open.
            TroopRecord* troop;
            TroopWeapon weapon;
            if (commands.Values().GetTroop(country, index, troop, weapon) && weapon.ecmRadius > 0) {
                for (int row = commandRow_ - weapon.ecmRadius; row <= commandRow_ + weapon.ecmRadius; ++row)
                    for (int column = commandColumn_ - weapon.ecmRadius; column <= commandColumn_ + weapon.ecmRadius;
                         ++column)
                        if (state_.mapContents.planes.IsOnMap(column, row) &&
                            GetHexDistance(HexPos{column, row}, HexPos{commandColumn_, commandRow_}) <= weapon.ecmRadius)
                            commands.Selection().SetHexMark(column, row, 0x0800);
                view_.MarkAllStale();
                RedrawView();
            }
            const bool yes = Ask("妨害を行いますか？", "確認", MB_YESNO) == IDYES;
            ClearMarks(0x0800);
            RedrawView();
            if (yes)
                ExecuteCommand(kCommandJam, CommandTarget::None());
            else
                peers_.ShowCommandWindow();
            return;
        }
        case kCommandSelfDestruct: {
            std::vector<HexStackEntry> entries;
            for (int d = 0; d <= 6; ++d) {
                HexPos n{commandColumn_, commandRow_};
                if (d < 6) state_.mapContents.planes.GetHexNeighbor(n, commandColumn_, commandRow_, d);
                if (n.column >= 0 && targets.ListSuicideTargets(entries, country, index, n.column, n.row, false))
                    hexes.push_back(n);
            }
            EnterTargetMode(kind, hexes, 0x0004);
            return;
        }
        case kCommandNoCommand:
            CancelCommand();
            return;
        default:
            // A command that names no target runs when its button is pressed (ending the
            // action has a message of its own).
            if (CommandRowOf(kind).target == CommandTargetKind::None && kind != kCommandEndAction)
                ExecuteCommand(kind, CommandTarget::None());
            return;
    }
}

void QMRCMapWindow::ExecuteCommand(CommandKind kind, const CommandTarget& target) {
    QMRCGameCommands& commands = Commands();
    const QMRCCommandState& command = commands.State();
    commandActive_ = false;
    autoMoveRoute_ = false;
    peers_.CloseCommandWindow();
    TroopRecord* troop = state_.GetTroop(command.actingCountry, command.actingIndex);
    if (!troop) return;
    if (troop->autoMove) troop->ClearAutoMove();
    const bool moved = MovedFromTroopHex();
    const HexPos home{troop->column, troop->row};
    QMRCCommandSelection& selection = commands.Selection();
    // A troop that stayed, or a command carried out where the troop stands, takes no walk.
    if (!moved || CommandRowOf(kind).place == CommandPlace::WhereItIs)
        selection.ExecuteAlongWaypoints(commands.Move(), home, kind, target, true);
    else  // a drop goes straight to its hex; a shot or an arm exchange always walks its route
        selection.ExecuteAlongWaypoints(commands.Move(), HexPos{commandColumn_, commandRow_}, kind, target,
                                        pendingDrop_ && kind != kCommandFire && kind != kCommandExchangeArms);
    selection.EndTroopAction();
    commandMode_ = MapCommandMode{MapStage::None};
    pendingDrop_ = false;
    state_.mapClickBusy = false;
    peers_.CommandEnded();
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::EndAction() {
    if (!commandActive_) return;
    ExecuteCommand(kCommandNone, CommandTarget::None());
}

void QMRCMapWindow::OnRightClick(int x, int y) {
    if (placing_) {
        EndPlacement(false);
        return;
    }
    if (commandActive_) {
        CancelCommand();
        return;
    }
    StartDrag(x, y);
}

void QMRCMapWindow::StepBackToRoute() {
    QMRCGameCommands& commands = Commands();
    ClearMarks(0x0C24);
    peers_.CloseCommandWindow();
    const HexPos back = commands.Selection().UndoWaypoint();
    commandColumn_ = back.column, commandRow_ = back.row;
    commandMode_ = MapCommandMode{MapStage::Route};
}

void QMRCMapWindow::CancelCommand() {
    if (!commandActive_) return;
    QMRCGameCommands& commands = Commands();
    const QMRCCommandState& command = commands.State();
    switch (commandMode_.stage) {
        case MapStage::DropChosen:
            peers_.CloseCommandWindow();
            commands.Selection().ResetRoute();
            if (!commands.State().waypoints.empty()) commands.Selection().UndoWaypoint();
            commandColumn_ = savedColumn_, commandRow_ = savedRow_;
            pendingDrop_ = false;
            StartDropTarget();
            return;
        case MapStage::Route:
        case MapStage::Destination:
            peers_.CloseCommandWindow();
            if (command.waypoints.empty()) {
                if (commandMode_.stage == MapStage::Destination) {
                    commandMode_ = MapCommandMode{MapStage::Route};
                    if (const TroopRecord* troop = state_.GetTroop(command.actingCountry, command.actingIndex))
                        if (troop->autoMove) commands.Selection().MarkFuelReach();
                    commands.Selection().RecomputeActingRange(0);
                } else {
                    commands.Selection().EndTroopAction();
                    const bool wasRoute = autoMoveRoute_;
                    commandActive_ = false;
                    autoMoveRoute_ = false;
                    commandMode_ = MapCommandMode{MapStage::None};
                    state_.mapClickBusy = false;
                    // Backing out of an order's route drops the whole order.
                    if (wasRoute)
                        PostMessageA(GetParent(hwnd), QMRCMainMsg::AutoMoveClear, 0, 0);
                    else
                        peers_.CommandEnded();
                }
            } else {
                if (command.waypoints.size() == 1)
                    if (const TroopRecord* troop = state_.GetTroop(command.actingCountry, command.actingIndex))
                        if (troop->autoMove) commands.Selection().MarkFuelReach();
                const HexPos back = commands.Selection().UndoWaypoint();
                commandColumn_ = back.column, commandRow_ = back.row;
                commandMode_ = MapCommandMode{MapStage::Route};
            }
            break;
        case MapStage::BridgeBank:
            ClearMarks(0x0800);
            StartBridgeTarget();
            return;
        case MapStage::MissileLaunch:
            ClearMarks(kMarksTarget);
            commands.EndBuildingAction();
            commandActive_ = false;
            autoMoveRoute_ = false;
            commandMode_ = MapCommandMode{MapStage::None};
            state_.mapClickBusy = false;
            break;
        default:
            if (pendingDrop_) {
                ClearMarks(kMarksTarget);
                peers_.OpenCommandWindow(view_.Geometry().HexToPoint(commandColumn_, commandRow_), commandColumn_,
                                         commandRow_, true, true);
                commandMode_ = MapCommandMode{MapStage::DropChosen, kCommandAirDrop};
            } else {
                StepBackToRoute();
            }
            break;
    }
    view_.MarkAllStale();
    RedrawView();
}
