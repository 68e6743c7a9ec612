// The attack selection dialog and the battle display of the running game, as the main
// window answers them: the dialogs run modally on the calling thread with the main window
// as owner; an animated battle of an automatic move or a missile is handed to the main
// window by message while the game thread waits for its done flag.
#include <windows.h>

#include "game/battle/QMRCAttackSelectDialog.h"
#include "game/battle/QMRCBattleAnimationHost.h"
#include "game/battle/QMRCBattleEngine.h"
#include "game/battle/QMRCBattlePanel.h"
#include "game/battle/QMRCBattleSides.h"
#include "game/battle/QMRCBattleSound.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMainWindowServices.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

namespace {

const DWORD kDonePollMs = 100;

bool OnWindowThread(HWND window) { return window && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId(); }

}  // namespace

bool QMRCMainWindowServices::RunAttackSelect(QMRCCombatantPair& pair, bool moving, int mode) {
    QMRCGameCommands& commands = main_.Starter().Host().Commands();
    // The map's own attack command opens over the map; the others over the main window. The
    // dialog still disables the main window, its top-level owner.
    swCWindow* parent = &main_;
    if (mode == kSelectFromMap && main_.mapWindow && main_.mapWindow->hwnd) parent = main_.mapWindow;
    QMRCAttackSelectDialog dialog(parent, pair, commands.Values(), moving, mode);
    dialog.ShowModal();
    return dialog.result == 1;
}

void QMRCMainWindowServices::ShowBattle(const BattleDisplaySide& attacker, const BattleDisplaySide& defender,
                                        bool byMessage) {
    QMRCGameState& state = main_.State();
    QMRCGameCommands& commands = main_.Starter().Host().Commands();
    const QMRCCombatantPair& pair = commands.State().pair;
    const BattleDisplaySide sides[2] = {attacker, defender};
    if (!state.options.fightOnReal) {
        QMRCBattlePanel panel(&main_, pair, commands.Values(), sides);
        panel.ShowModal();
        return;
    }
    QMRCBattleSides records;
    records.Fill(state, pair, sides);
    const bool sound = state.options.playSe;
    if (byMessage && main_.hwnd && !OnWindowThread(main_.hwnd)) {
        std::atomic<int> done{0};
        main_.battleDoneFlag.store(&done);
        if (!PostMessageA(main_.hwnd, QMRCMainMsg::BattleByMessage, reinterpret_cast<WPARAM>(records.records),
                          sound ? 1 : 0)) {
            main_.battleDoneFlag.store(nullptr);
            return;
        }
        // The main window sets the flag when the play ends, fails to start, or the window goes.
        while (!done && state.gameRunning && main_.hwnd) Sleep(kDonePollMs);
        std::atomic<int>* mine = &done;
        // The window took the flag out: it is about to set it, and must not find it gone.
        if (!main_.battleDoneFlag.compare_exchange_strong(mine, nullptr))
            while (!done) Sleep(1);
        return;
    }
    QMRCBattleAnimationHost host(&main_, records.records, sound, BattleSoundVolume(state.options), &main_.battleHost);
    host.ShowModal();
}

void QMRCMainWindow::PlayBattleByMessage(const BattleAnimationSideRecord* records, bool sound) {
    // Greyed here, by the window that plays: a request that never arrived leaves it enabled.
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    if (!BattleAnimationPlay(records, sound, BattleSoundVolume(state_.options))) {
        // Nothing will report an end: the waiting thread goes on at once.
        if (std::atomic<int>* flag = battleDoneFlag.exchange(nullptr)) *flag = 1;
        EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    }
}

void QMRCMainWindow::HideBattlePanes() {
    if (QMRCBattleEngine* engine = BattleAnimationEngine())
        for (int pane = 0; pane < 2; ++pane)
            if (engine->Pane(pane)) ShowWindow(engine->Pane(pane), SW_HIDE);
}

void QMRCMainWindow::BattleAnimationEnded() {
    if (std::atomic<int>* flag = battleDoneFlag.exchange(nullptr)) *flag = 1;
    if (HWND host = battleHost.exchange(nullptr)) PostMessageA(host, WM_CLOSE, 0, 0);
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
}
