#include "game/shell/QMRCMapCommandWindows.h"

#include "game/battle/QMRCAttackSelectDialog.h"
#include "game/panels/QMRCMemberTransferDialog.h"
#include "game/panels/QMRCTargetChooserGame.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kCountFont = 6;  // the 12-pixel normal font
}

QMRCMapCommandWindows::~QMRCMapCommandWindows() { CloseCommandWindow(); }

void QMRCMapCommandWindows::SetMapWindow(QMRCMapWindow* map) {
    if (map != map_) CloseCommandWindow();
    map_ = map;
    mapWindow_ = map ? map->hwnd : nullptr;
}

QMRCMapWindow* QMRCMapCommandWindows::Map() const {
    // The map window may have gone before its successor is made.
    return mapWindow_ && IsWindow(mapWindow_) && swCWindow::FromHandle(mapWindow_) == map_ ? map_ : nullptr;
}

HWND QMRCMapCommandWindows::CommandWindow() const {
    return commandWindow_ && IsWindow(commandWindow_) ? commandWindow_ : nullptr;
}

void QMRCMapCommandWindows::OpenCommandWindow(POINT at, int column, int row, bool moved, bool inPlace) {
    CloseCommandWindow();
    QMRCMapWindow* map = Map();
    if (!map) return;
    QMRCGameCommands& commands = starter_.Host().Commands();
    const QMRCCommandState& command = commands.State();
    if (!command.actingUnitSet) return;
    QMRCTroopCommandOffer offer;
    offer.rules = QMRCCommandPaletteRules::FromGame(state_);
    offer.mask = GetPaletteMask(commands.Availability(), command.actingCountry, command.actingIndex, column, row,
                                moved, inPlace);
    if (const TroopRecord* troop = state_.GetTroop(command.actingCountry, command.actingIndex))
        offer.fireCount = GetFireButtonCount(*troop);
    offer.countFont = QMRCGamePictures::Current()->fonts[kCountFont];
    std::string background;
    QMRCGameState::MakeDataPath(background, "com_bg.bmp", DataKindBitmap);
    QMRCTroopCommandWindow* window = QMRCTroopCommandWindow::Open(map, *this, at, offer, state_.options.troopCommandFix,
                                                                  background.c_str());
    commandWindow_ = window ? window->hwnd : nullptr;
}

void QMRCMapCommandWindows::HideCommandWindow() {
    if (HWND window = CommandWindow()) ShowWindow(window, SW_HIDE);
}

void QMRCMapCommandWindows::ShowCommandWindow() {
    if (HWND window = CommandWindow()) ShowWindow(window, SW_SHOWNA);
}

void QMRCMapCommandWindows::CloseCommandWindow() {
    if (HWND window = CommandWindow()) DestroyWindow(window);
    commandWindow_ = nullptr;
}

void QMRCMapCommandWindows::SendTroopCommand(CommandKind kind) {
    if (Map()) PostMessageA(mapWindow_, MapMsgTroopCommand, static_cast<WPARAM>(kind), 0);
}

void QMRCMapCommandWindows::EndTroopAction() {
    if (Map()) PostMessageA(mapWindow_, MapMsgEndAction, 0, 0);
}

int64_t QMRCMapCommandWindows::ChooseTarget(const std::vector<uint32_t>& candidates, int chooserMode) {
    QMRCMapWindow* map = Map();
    if (candidates.empty() || !map) return -1;
    POINT cursor;
    GetCursorPos(&cursor);
    cursor.x -= 130;
    QMRCGameChooserContext context(state_, starter_.Host());
    return RunTargetChooser(map, context, chooserMode, cursor, candidates);
}

int QMRCMapCommandWindows::AskMergeMembers(int side, int leftIndex, int rightIndex, int column, int row) {
    QMRCMapWindow* map = Map();
    std::unique_ptr<QMRCMergePlan> plan = MakeMergePlan(state_, starter_.Host(), side, leftIndex, rightIndex, column, row);
    if (!map || !plan) return -1;
    QMRCMergeDialog dialog(map, state_, side, std::move(plan));
    if (!dialog.ShowModal() || dialog.result != 1) return -1;
    return dialog.RightMembers();
}

int QMRCMapCommandWindows::AskSplitMembers(int side, int index, int column, int row, int newColumn, int newRow) {
    QMRCMapWindow* map = Map();
    std::unique_ptr<QMRCSplitPlan> plan = MakeSplitPlan(state_, starter_.Host(), side, index, column, row, newColumn,
                                                        newRow);
    if (!map || !plan) return -1;
    QMRCSplitDialog dialog(map, state_, side, std::move(plan));
    if (!dialog.ShowModal() || dialog.result != 1) return -1;
    return dialog.RightMembers();
}

bool QMRCMapCommandWindows::ChooseAttackWeapon(QMRCCombatantPair& pair, bool moved) {
    QMRCMapWindow* map = Map();
    if (!map) return false;
    QMRCAttackSelectDialog dialog(map, pair, starter_.Host().Commands().Values(), moved, kSelectFromMap);
    return dialog.ShowModal() && dialog.result == 1;
}
