// The troop command window, the target chooser, the merge and split dialogs and the attack
// selection as the map window of a game in play sees them: opened for the acting troop with
// what the rules allow, and their answers handed back to the map window.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "game/panels/QMRCTroopCommandWindow.h"

class QMRCGameStarter;
class QMRCGameState;
class QMRCMapWindow;
struct QMRCCombatantPair;

class QMRCMapCommandWindows : public QMRCTroopCommandSink {
public:
    QMRCMapCommandWindows(QMRCGameState& state, QMRCGameStarter& starter) : state_(state), starter_(starter) {}
    ~QMRCMapCommandWindows() override;

    // The map window the windows belong to (null when it is gone).
    void SetMapWindow(QMRCMapWindow* map);

    void OpenCommandWindow(POINT at, int column, int row, bool moved, bool inPlace);
    void HideCommandWindow();
    void ShowCommandWindow();
    void CloseCommandWindow();
    HWND CommandWindow() const;

    int64_t ChooseTarget(const std::vector<uint32_t>& candidates, int chooserMode);
    // Members the right troop has after the dialog's OK, or -1 when it was cancelled.
    int AskMergeMembers(int side, int leftIndex, int rightIndex, int column, int row);
    int AskSplitMembers(int side, int index, int column, int row, int newColumn, int newRow);
    // The attack selection dialog of the map's attack command (kind 0) over the map: true on OK.
    bool ChooseAttackWeapon(QMRCCombatantPair& pair, bool moved);

    // The palette's presses, posted to the map window.
    void SendTroopCommand(CommandKind kind) override;
    void EndTroopAction() override;

private:
    QMRCMapWindow* Map() const;

    QMRCGameState& state_;
    QMRCGameStarter& starter_;
    QMRCMapWindow* map_ = nullptr;
    HWND mapWindow_ = nullptr;
    HWND commandWindow_ = nullptr;
};
