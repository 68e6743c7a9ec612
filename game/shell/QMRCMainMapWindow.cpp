// The main window's map window: the hex map view of the game in play, answering the map's
// window services itself and passing every other call on to the main window's services.
// The troop command window, target chooser and info panel do not exist yet: the map's
// own clicks stand for them (a second click on the destination runs the move).
#include <memory>

#include "game/rules/QMRCGameStarter.h"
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
    void ShowPanelTroop(int, int) override {}
    void ShowPanelHex(int, int) override {}
    void TroopSelected() override {}
    void CommandEnded() override {}
    void VisibleRangeMoved() override {}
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
    std::unique_ptr<QMRCMapWindowServices> services(new QMRCMapWindowServices(mainWindow.Services(), *map));
    mainWindow.Starter().SetWindowServices(services.get());
    links.services = std::move(services);
    return map;
}
