#include "game/shell/QMRCMainPhaseWindows.h"
#include "game/dialogs/QMRCMapSettingListDialog.h"
#include "game/dialogs/QMRCMapSettingsDialog.h"

#include "game/presentation/QMRCBriefingDialog.h"
#include "game/presentation/QMRCGameEndNewsDialog.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/rules/history/QMRCResultQueries.h"
#include "game/presentation/QMRCResultsReportDialog.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "gamedata/QMRCGameState.h"

namespace {

void FlashTroopHex(QMRCMainWindow& main, int country, int troop) {
    QMRCGameState* state = QMRCGameState::Current();
    auto* map = dynamic_cast<QMRCMapWindow*>(main.mapWindow);
    if (!state || !map || !map->hwnd) return;
    if (const TroopRecord* t = state->GetTroop(country, troop)) map->FlashHex(t->column, t->row);
}

// The game thread's supply request: the troop's hex flashes first. (A user's own supply order
// opens the window at once, over the troop he has just given it to.)
void ShowSupplyWindow(QMRCMainWindow& main, SupplyRequest* request) {
    if (!request) return;
    FlashTroopHex(main, request->country, request->troop);
    RunSupplyWindow(&main, *request);
}

// The briefing in the game: page sounds through the main window, and before play the map's
// settings (a campaign's map only to be looked at).
class MainBriefingHost : public QMRCBriefingHost {
public:
    MainBriefingHost(QMRCMainWindow& main, QMRCGameState& state) : main_(main), state_(state) {}
    void PlayPageSound(int slot) override {
        if (state_.options.playSe) main_.PlaySoundEffect(slot);
    }
    bool OffersMapSettings() const override { return true; }
    void RunMapSettings(swCWindow* briefing) override {
        const bool campaign = state_.loadedGame.gameHeader.campaign == 1;
        QMRCMapSettingListDialog list(briefing, state_, !campaign, !campaign);
        if (!list.ShowModal() || list.result != 1 || !list.ChangeRequested()) return;
        // The anthems are looked up by their numbers when played, so a changed choice needs
        // no further step here.
        RunMapSettingsDialog(briefing->hwnd, state_);
    }

private:
    QMRCMainWindow& main_;
    QMRCGameState& state_;
};

}  // namespace

void ShowIncomeWindow(QMRCMainWindow& main) {
    QMRCGameState* state = QMRCGameState::Current();
    const int country = main.Starter().Host().Turn().currentCountry;
    QMRCIncomeFigures figures;
    figures.income = main.GameWindows().incomeValue;
    if (state && country >= 0 && country < CountryCount) {
        const CountryRecord& record = state->GetCountry(country);
        figures.funds = record.funds;
        figures.fundsCap = record.fundsLimit;
        figures.priceFactor = record.priceFactor;
        figures.marketPrices = state->GetRuleOption(RuleSwitchId::MarketPrices) != 0;
    }
    RunIncomeWindow(&main, figures);
}

void ShowFillWindow(QMRCMainWindow& main, QMRCFillRequest* request) {
    if (!request) return;
    FlashTroopHex(main, request->country, request->troop);
    RunFillWindow(&main, *request);
}

void AnswerPhaseWindowRequest(QMRCMainWindow& main, UINT message) {
    QMRCGameWindows& windows = main.GameWindows();
    if (message == MainFillWindow)
        if (auto request = windows.fillRequest.Take()) ShowFillWindow(main, &*request);
    if (message == MainSupplyWindow)
        if (auto request = windows.supplyRequest.Take()) ShowSupplyWindow(main, &*request);
}

void RunGameEndScreens(QMRCMainWindow& main) {
    QMRCGameState* state = QMRCGameState::Current();
    if (!state) return;
    // The ending's newspaper page, when the scenario has one and the outcome calls for it.
    const QMRCTurnState& turn = main.Starter().Host().Turn();
    QMRCResultQueries queries(state->countries, turn);
    const bool ending = turn.campaign ? DoesCampaignEndHere(*state, turn, queries.GetResultKind())
                                      : queries.HasResultCountryWon();
    if (HasEnding(*state) && ending) {
        QMRCGameEndNewsDialog news(&main, state->loadedGame.scenarioHeader, state->loadedGame.pictures[1]);
        news.ShowModal();
    }
    QMRCResultsMusic music;
    music.play = [&main](int track, bool loop) { main.RequestBgm(track, loop); };
    music.stop = [&main]() { main.StopBgm(); };
    music.fadeOut = [&main, state]() {
        if (state->options.playBgm) main.FadeOutBgm();
    };
    QMRCResultsReportDialog report(&main, *state, main.Starter().Host().Turn(), music);
    report.ShowModal();
}

bool RunBriefing(QMRCMainWindow& main, bool review) {
    QMRCGameState* state = QMRCGameState::Current();
    if (!state) return true;
    const QMRCLoadedGame& game = state->loadedGame;
    if (!state->HasScenarioText() && game.gameHeader.campaign == 1) {
        // A campaign map without any text shows what its map prescribes instead; a scenario
        // shows its briefing window all the same, the last step before play.
        if (review) return true;
        QMRCMapSettingListDialog list(&main, *state, false, false);
        return !list.ShowModal() || list.result == 1;
    }
    // In the later maps of a campaign there is no going back to the choice of game.
    const bool laterMap = game.gameHeader.campaign == 1 && game.gameHeader.campaignMap >= 2;
    MainBriefingHost host(main, *state);
    QMRCBriefingDialog briefing(&main, host, game.scenarioHeader, game.pictures[0], game.mapHeader.difficulty, review,
                                laterMap && !review);
    if (!briefing.ShowModal()) return true;  // no window: the game goes on
    return briefing.result == 1 || review;
}

void AnswerNextMapBriefing(QMRCMainWindow& main, QMRCEventSlot* slot) {
    main.UpdateCaption();  // the title names the map being briefed, not the one just ended
    {
        QMRCModalInputGuard modal;
        RunBriefing(main, false);  // its answer changes nothing: the map starts either way
    }
    if (slot) SetPublished(*slot);
}
