// The main window's map window: the hex map view of the game in play, answering the map's
// window services itself and passing every other call on to the main window's services.
// The troop command window and the target chooser are the panels' own; the info panel gets
// the map's readouts by its messages.
#include <memory>

#include "game/info/QMRCArmChangeDialog.h"
#include "game/info/QMRCInfoListWindows.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapCommandWindows.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowFactory.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/shell/QMRCMapWindowServices.h"
#include "gamedata/QMRCGameState.h"

namespace {

class MainMapPeers : public QMRCMapWindowPeers {
public:
    // Troop command window and target chooser.
    std::unique_ptr<QMRCMapCommandWindows> commandWindows;
    void OpenCommandWindow(POINT at, int column, int row, bool moved, bool inPlace) override {
        if (commandWindows) commandWindows->OpenCommandWindow(at, column, row, moved, inPlace);
    }
    void HideCommandWindow() override {
        if (commandWindows) commandWindows->HideCommandWindow();
    }
    void ShowCommandWindow() override {
        if (commandWindows) commandWindows->ShowCommandWindow();
    }
    void CloseCommandWindow() override {
        if (commandWindows) commandWindows->CloseCommandWindow();
    }
    int64_t ChooseTarget(const std::vector<uint32_t>& candidates, int mode) override {
        return commandWindows ? commandWindows->ChooseTarget(candidates, mode) : -1;
    }
    int AskMergeMembers(int side, int left, int right, int column, int row) override {
        return commandWindows ? commandWindows->AskMergeMembers(side, left, right, column, row) : -1;
    }
    int AskSplitMembers(int side, int index, int column, int row, int newColumn, int newRow) override {
        return commandWindows ? commandWindows->AskSplitMembers(side, index, column, row, newColumn, newRow) : -1;
    }
    bool ChooseAttackWeapon(QMRCCombatantPair& pair, bool moved) override {
        return commandWindows && commandWindows->ChooseAttackWeapon(pair, moved);
    }
    // Info panel: the readouts of the troop and the hex the user pointed at.
    void ShowPanelTroop(int code, int index) override {
        if (windows) windows->PostPanel(PanelShowTroop, static_cast<WPARAM>(code), static_cast<LPARAM>(index));
    }
    void ShowPanelHex(int column, int row) override {
        if (!windows) return;
        windows->PostPanel(PanelShowHex, static_cast<WPARAM>(column), static_cast<LPARAM>(row));
        windows->PostPanel(PanelTerrainEffect, 0);
    }
    // While a unit is commanded the phase may not end and no other order may begin; once the
    // command is over the tool and auto-move windows read the game again.
    void TroopSelected() override {
        if (!mainWindow) return;
        PostToToolWindow(*mainWindow, ToolDisableAll);
        if (!mainWindow->SelectingAutoMove()) mainWindow->AutoMoveSet().PostDisable();
    }
    void CommandEnded() override {
        if (!mainWindow) return;
        PostToToolWindow(*mainWindow, ToolPhaseButtons);
        mainWindow->AutoMoveSet().PostIdle();
    }
    void VisibleRangeMoved() override {
        if (windows) windows->PostPanel(PanelComposeOverview);
    }
    // The arm change dialog over the map: the mode chosen, or -1 when it was cancelled.
    int ChooseArmament(int side, int index) override {
        QMRCGameState* state = QMRCGameState::Current();
        if (!state) return -1;
        QMRCArmChangeDialog dialog(map, *state, side, index, -1);
        dialog.ShowModal();
        return dialog.result == 1 ? dialog.CurrentMode() : -1;
    }
    // The campaign deployment window that asked for the placement comes back.
    void PlacementEnded(bool placed) override {
        if (windows) windows->PostPanel(PanelComposeOverview);
        if (mainWindow) mainWindow->InfoLists().DeploymentPlacementEnded(placed);
    }

    void TroopProduced() override {
        if (main) main->Services().PostCommandRefreshes(false, true);
    }

    void GameEdited() override {
        if (main) main->MarkGameChanged();
        if (!windows) return;
        windows->PostPanel(PanelRedrawOverview);
        windows->PostPanel(PanelRedrawTroop);
        windows->PostPanel(PanelRedrawHex);
    }

    void PlaySoundEffect(int slot) override {
        if (main) main->PlaySoundEffect(slot);
    }
    bool IsSoundEffectPlaying(int slot) const override { return main && main->IsSoundEffectPlaying(slot); }
    QMRCMapDisplaySwitches DisplaySwitches() const override {
        QMRCMapDisplaySwitches shown;
        if (!main) return shown;
        const QMRCMapDisplay& display = main->MapDisplay();
        shown.hexFrame = display.hexFrames;
        shown.borderLines = display.borderLines;
        shown.troopLayers = static_cast<uint8_t>(display.troopLayerMask & 0x3F);
        shown.zoc = static_cast<uint8_t>(display.zocMask & 7);
        shown.intercept = static_cast<uint8_t>(display.interceptMask & 7);
        shown.supplyLines = main->State().options.supplyLine;
        shown.analysisMode = display.analysisMode;
        return shown;
    }

    QMRCGameWindows* windows = nullptr;  // info panel: where its requests go
    QMRCMainWindow* main = nullptr;      // hears that the game changed
    swCWindow* map = nullptr;            // owner of the questions asked over the map
    QMRCMainWindow* mainWindow = nullptr;  // its deployment window hears of placements
};

// What a map window needs beyond its own lifetime: the game keeps the services pointer
// across resets, so they live as long as the program.
struct MapLinks {
    MainMapPeers peers;
    std::unique_ptr<QMRCMapWindowServices> services;
};

MapLinks& Links() {
    static MapLinks links;
    return links;
}

}  // namespace

swCWindow* CreateMapWindow(QMRCMainWindow& mainWindow) {
    MapLinks& links = Links();
    links.peers.commandWindows.reset(new QMRCMapCommandWindows(*QMRCGameState::Current(), mainWindow.Starter()));
    QMRCMapWindow* map = CreateMapWindow(mainWindow.hwnd, *QMRCPlayState::Current(), mainWindow.Starter(), links.peers);
    if (!map) return nullptr;
    links.peers.commandWindows->SetMapWindow(map);
    links.peers.map = map;
    links.peers.mainWindow = &mainWindow;
    map->AttachGameWindows(&mainWindow.GameWindows());
    links.peers.windows = &mainWindow.GameWindows();
    links.peers.main = &mainWindow;
    std::unique_ptr<QMRCMapWindowServices> services(new QMRCMapWindowServices(mainWindow.Services(), *map));
    mainWindow.Starter().SetWindowServices(services.get());
    links.services = std::move(services);
    return map;
}
