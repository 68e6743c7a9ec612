#include "game/shell/QMRCMainInfoHost.h"

#include "game/info/QMRCInfoListWindows.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCMainWindow.h"
#include "gamedata/QMRCGameState.h"

QMRCGameState& QMRCMainInfoHost::State() { return main_.State(); }

swCWindow* QMRCMainInfoHost::MainWindow() { return &main_; }

int QMRCMainInfoHost::Phase() const { return main_.Starter().Host().Turn().phase; }

int QMRCMainInfoHost::Turn() const { return main_.Starter().Host().Turn().turn; }

int QMRCMainInfoHost::TurnLimit() const { return main_.Starter().Host().Turn().turnLimit; }

int QMRCMainInfoHost::ViewingCountry() const { return main_.Starter().Host().Turn().viewingCountry; }

bool QMRCMainInfoHost::BuildingIncomeOn() const { return main_.Starter().Host().Turn().buildingIncome; }

void QMRCMainInfoHost::ShowTroop(int side, int index) {
    const TroopRecord* troop = main_.State().GetTroop(side, index);
    if (!troop || !troop->IsOnMap()) return;
    main_.GameWindows().PostMap(MapCentreHex, troop->column, troop->row);
}

void QMRCMainInfoHost::TroopRenamed(int, int) { main_.GameWindows().PostPanel(WM_USER + 105); }

void QMRCMainInfoHost::PostMain(UINT message, WPARAM wParam, LPARAM lParam) {
    if (main_.hwnd) PostMessageA(main_.hwnd, message, wParam, lParam);
}

std::vector<TurnStatsRecord> QMRCMainInfoHost::TurnStatistics() const {
    const QMRCTurnStats& stats = main_.Starter().Host().Turn().stats;
    std::vector<TurnStatsRecord> records;
    const int count = stats.GetCount();
    for (int t = 0; t < count; ++t) records.push_back(stats.Get(t));
    return records;
}

void QMRCMainInfoHost::TroopsPlaced() {
    QMRCGameState& state = main_.State();
    if (state.redrawGrid) state.redrawGrid->SetAll();
    main_.GameWindows().PostMap(MapRefresh, 0, 0);
    main_.InfoLists().Refresh(false);
}
