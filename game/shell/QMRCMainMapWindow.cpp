// The main window's map window: the hex map view of the game in play, answering the map's
// window services itself and passing every other call on to the main window's services.
// The troop command window, target chooser and info panel do not exist yet: the map's
// own clicks stand for them (a second click on the destination runs the move).
#include <memory>

#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/rules/QMRCGameStarter.h"
#include "game/rules/QMRCGameWindows.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowFactory.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/shell/QMRCMapWindowServices.h"
#include "gamedata/QMRCGameState.h"

namespace {

class MainMapPeers : public QMRCMapWindowPeers {
public:
    void OpenCommandWindow(POINT, int, int, bool, bool) override {}
    void HideCommandWindow() override {}
    void ShowCommandWindow() override {}
    void CloseCommandWindow() override {}
    // Without the chooser the last candidate (the topmost troop) is taken.
    int64_t ChooseTarget(const std::vector<uint32_t>& candidates, int) override {
        return candidates.empty() ? -1 : candidates.back();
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
    void TroopSelected() override {}
    void CommandEnded() override {}
    void VisibleRangeMoved() override {
        if (windows) windows->PostPanel(PanelComposeOverview);
    }

    QMRCGameWindows* windows = nullptr;  // info panel: where its requests go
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
    QMRCMapWindow* map = CreateMapWindow(mainWindow.hwnd, *QMRCGameState::Current(), mainWindow.Starter(), links.peers);
    if (!map) return nullptr;
    map->AttachGameWindows(&mainWindow.GameWindows());
    links.peers.windows = &mainWindow.GameWindows();
    std::unique_ptr<QMRCMapWindowServices> services(new QMRCMapWindowServices(mainWindow.Services(), *map));
    mainWindow.Starter().SetWindowServices(services.get());
    links.services = std::move(services);
    return map;
}
