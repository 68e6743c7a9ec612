#include "game/shell/QMRCMainPanels.h"

#include "game/info/QMRCTroopDetailDialog.h"
#include "game/panels/QMRCInfoPanelHost.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "gamedata/QMRCGameState.h"
#include "game/rules/services/QMRCGameWindows.h"

namespace {

class MainPanelHost : public QMRCInfoPanelHost {
public:
    explicit MainPanelHost(QMRCMainWindow& main)
        : main_(main), board_(*QMRCGameState::Current(), main.Starter()) {}

    const QMRCTurnState& Turn() const override { return main_.Starter().Host().Turn(); }
    const QMRCMapViewBoard& Board() const override { return board_; }
    QMRCPanelDisplayMasks DisplayMasks() const override {
        const QMRCMapDisplay& display = main_.MapDisplay();
        QMRCPanelDisplayMasks masks;
        masks.searchLayers = display.searchLayerMask;
        masks.troopLayers = display.troopLayerMask;
        masks.zoc = display.zocMask;
        masks.intercept = display.interceptMask;
        return masks;
    }
    bool GetVisibleRange(int& column, int& row, int& columns, int& rows) const override {
        auto* map = dynamic_cast<QMRCMapWindow*>(main_.mapWindow);
        if (!map || !map->hwnd || !map->IsViewReady()) return false;
        const QMRCMapViewGeometry& geometry = map->View().Geometry();
        column = geometry.originColumn;
        row = geometry.originRow;
        geometry.GetVisibleCount(columns, rows);
        return true;
    }
    void ScrollMapTo(int column, int row) override {
        main_.GameWindows().PostMap(MapMsgScrollTo, QMRCGameWindows::PackHex(column, row));
    }
    void OpenTroopDetail(int side, int index) override { RunTroopDetailDialog(main_.InfoHost(), &main_, side, index); }
    void PostToggle(unsigned message, int bit) override {
        if (main_.hwnd) PostMessageA(main_.hwnd, message, static_cast<WPARAM>(bit), 0);
    }

private:
    QMRCMainWindow& main_;
    QMRCGameMapBoard board_;
};

// The panel with its host, which goes with it (the panel deletes itself with its window).
// The panel comes first, so that the object starts where it was allocated (that is how
// the framework knows it self-owned); the panel only keeps the host's address until later.
struct MainPanelHostHolder {
    explicit MainPanelHostHolder(QMRCMainWindow& main) : host(main) {}
    MainPanelHost host;
};

class MainInfoPanel : public QMRCInfoPanelWindow, private MainPanelHostHolder {
public:
    explicit MainInfoPanel(QMRCMainWindow& main)
        : QMRCInfoPanelWindow(&main, *QMRCGameState::Current(), HostOf(this)), MainPanelHostHolder(main) {}

private:
    static MainPanelHost& HostOf(MainInfoPanel* self) { return static_cast<MainPanelHostHolder*>(self)->host; }
};

const int kButtonSoundSlot = 15;

class MainToolHost : public QMRCToolWindowHost {
public:
    explicit MainToolHost(QMRCMainWindow& main) : main_(main) {}
    int MapCellSize() const override {
        static const int cells[3] = {16, 32, 48};
        const int index = main_.MapDisplay().scaleIndex;
        return index >= 0 && index < 3 ? cells[index] : 32;
    }
    bool HexFramesShown() const override { return main_.MapDisplay().hexFrames; }
    bool BorderLinesShown() const override { return main_.MapDisplay().borderLines; }
    bool IsInfoWindowOpen(QMRCToolInfoWindow window) const override {
        switch (window) {
        case QMRCToolInfoWindow::TroopList: return main_.InfoLists().TroopList() != nullptr;
        case QMRCToolInfoWindow::LandList: return main_.DetailWindows().LandList() != nullptr;
        case QMRCToolInfoWindow::CountryInfo: return main_.DetailWindows().CountryInfo() != nullptr;
        case QMRCToolInfoWindow::RuleInfo: return main_.RuleInfo() != nullptr;
        case QMRCToolInfoWindow::WeaponList: return main_.InfoLists().WeaponList() != nullptr;
        case QMRCToolInfoWindow::ConditionTable: return main_.InfoLists().ConditionInfo() != nullptr;
        }
        return false;
    }
    const QMRCBoardQueries& Board() const override { return main_.State().Board(); }
    bool IsCommandActive() const override {
        auto* map = dynamic_cast<QMRCMapWindow*>(main_.mapWindow);
        return map && map->IsCommandActive();
    }
    void PlayButtonSound() override { main_.PlaySoundEffect(kButtonSoundSlot); }
    void PostToMain(UINT message, WPARAM wParam) override {
        if (main_.hwnd) PostMessageA(main_.hwnd, message, wParam, 0);
    }

private:
    QMRCMainWindow& main_;
};

struct MainToolHostHolder {
    explicit MainToolHostHolder(QMRCMainWindow& main) : host(main) {}
    MainToolHost host;
};

class MainToolWindow : public QMRCToolWindow, private MainToolHostHolder {
public:
    explicit MainToolWindow(QMRCMainWindow& main)
        : QMRCToolWindow(&main, *QMRCGameState::Current(), HostOf(this)), MainToolHostHolder(main) {}

private:
    static MainToolHost& HostOf(MainToolWindow* self) { return static_cast<MainToolHostHolder*>(self)->host; }
};

}  // namespace

QMRCInfoPanelWindow* CreateInfoPanel(QMRCMainWindow& main) {
    QMRCInfoPanelWindow* panel = new MainInfoPanel(main);
    if (!panel->Create()) {
        if (panel->hwnd)
            DestroyWindow(panel->hwnd);
        else
            delete panel;
        return nullptr;
    }
    return panel;
}

QMRCToolWindow* CreateToolWindow(QMRCMainWindow& main) {
    QMRCToolWindow* tool = new MainToolWindow(main);
    if (!tool->Create()) {
        if (tool->hwnd)
            DestroyWindow(tool->hwnd);
        else
            delete tool;
        return nullptr;
    }
    return tool;
}

void OpenToolWindow(QMRCMainWindow& main) {
    QMRCGameState::Current()->options.showTool = true;
    if (main.toolWindow || !main.InGameScreen()) return;
    main.toolWindow = CreateToolWindow(main);
    main.KeepThinkProgressOnTop();  // a palette opened during a computer turn stays under it
}

void CloseToolWindow(QMRCMainWindow& main) {
    QMRCGameState::Current()->options.showTool = false;
    DropToolWindow(main);
}

void DropToolWindow(QMRCMainWindow& main) {
    if (!main.toolWindow) return;
    QMRCToolWindow* tool = main.toolWindow;
    main.toolWindow = nullptr;
    if (tool->hwnd) DestroyWindow(tool->hwnd);  // self-owned: deleted with its window
}

void PostToToolWindow(QMRCMainWindow& main, unsigned message) {
    if (main.toolWindow && main.toolWindow->hwnd) PostMessageA(main.toolWindow->hwnd, message, 0, 0);
}
