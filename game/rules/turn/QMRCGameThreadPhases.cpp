// The phases of a country's turn on the game progress thread.
#include "framework/swThread.h"
#include "game/rules/turn/QMRCGameThread.h"
#include "game/rules/turn/QMRCGameThreadHost.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/QMRCSaveNames.h"
#include "game/rules/turn/QMRCTurnOpening.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCTroopTables.h"

void QMRCGameThread::RunStartPhase() {
    if (turn_.currentCountry >= 8) AutosaveTurnStart();
    int country = turn_.currentCountry;
    if (country >= 8) {  // no active country left: nothing can act this turn
        turn_.phase = PhaseEnd;
        return;
    }
    if (host_.IsSettingOn("AutoSave") && host_.IsSettingOn("AutoSaveCountry"))
        Autosave(MakeCountryAutosavePath(turn_.turn, country,
                                         GetSaveExtension(turn_.gameKind, turn_.simpleMode)));
    bool user = IsUserCountry(country);
    if (host_.IsSettingOn("PlayChime") && user) host_.Windows().PlayChime();
    ClearAnnounced();
    QMRCTroopTables& troops = host_.Troops();
    if (host_.Board().GetRuleOption(RuleSwitchId::ProductionCount))
        CompleteProduction(troops, country,
                           [this, country](int i) { return host_.PlaceFinishedTroop(country, i); },
                           [this, country](int i) { host_.OnProductionDone(country, i); });
    RememberStartPositions(troops, country);
    ClearJamming(troops, country);
    host_.PrepareCountryTurn(country);
    RefreshWindows(RefreshAllDisplays);
    HexPos capital = {0, 0};
    host_.GetCapitalHex(country, capital.column, capital.row);
    host_.Windows().CentreMapOn(capital, stopRequested);
    while (!stopRequested && host_.Windows().IsChimePlaying()) Sleep(10);
    host_.Windows().RequestBgm(country + 1, true);
    turn_.phase = PhaseMissile;
}

void QMRCGameThread::RunMissilePhase() {
    RefreshWindows(RefreshTurnDisplays);
    host_.FlyMissiles(turn_.currentCountry);
    if (turn_.gameOver) {
        RefreshLatestTurnStats();
        GameOver();
        return;
    }
    turn_.phase = PhaseIncome;
}

void QMRCGameThread::RunIncomePhase() {
    if (turn_.turn <= 1) {
        turn_.phase = PhaseSupply;
        return;
    }
    int country = turn_.currentCountry;
    RefreshWindows(RefreshTurnDisplays);
    int income = host_.CalcBuildingIncome(country);
    CreditIncome(host_.WritableCountry(country), income, host_.Board().GetRuleOption(RuleSwitchId::MarketPrices) != 0, turn_.turn);
    AnnouncePhase(PhaseIncome);
    RefreshWindows(RefreshCountryInfo);
    if (host_.Windows().IsMainWindowShown() && host_.IsSettingOn("ShowIncome") &&
        IsUserCountry(country))
        host_.Windows().ShowIncomeWindow(income, stopRequested);
    turn_.phase = PhaseSupply;
}

void QMRCGameThread::RunSupplyPhase() {
    RefreshWindows(RefreshTurnDisplays);
    AnnouncePhase(PhaseSupply);
    RecoverFatigue(host_.Troops(), turn_.currentCountry);
    if (host_.Board().GetRuleOption(RuleSwitchId::SupplyPhase)) {
        host_.RunAutoSupply(turn_.currentCountry);
        RefreshWindows(RefreshMap);
    }
    turn_.phase = PhaseFill;
}

void QMRCGameThread::RunFillPhase() {
    int country = turn_.currentCountry;
    RefreshWindows(RefreshTurnDisplays);
    AnnouncePhase(PhaseFill);
    host_.FillTroops(country);
    CountDownTroopTimers(host_.Troops(), country);
    host_.CountDownBuildingReloads(country);
    RefreshWindows(RefreshMapAndLists);
    host_.PlaceReinforcements(country);
    RefreshWindows(RefreshHistory);
    turn_.phase = PhaseAction;
}

// The tool and auto-move windows learn that the user may act once the thread waits for him.
void QMRCGameThread::RunActionPhase() {
    const std::function<void()> turnDisplays = [this] { RefreshWindows(RefreshTurnDisplays); };
    int country = turn_.currentCountry;
    bool advance = true;
    // The computer player's maps follow the current country whoever plays it, and whether or
    // not it is still in the game.
    host_.UpdateStrategicMap(country);
    if (IsActive(country)) {
        if (IsUserCountry(country) && !turn_.delegated) {
            AnnouncePhase(PhaseAction);
            if (WaitForUser(host_.PhaseEndWait(), host_.WaitingFlag(), stopRequested, turnDisplays)) {
                host_.ClearGameSaved();  // the user ended the phase: play goes on
                if (!turn_.gameOver) host_.RunInterceptionPass(country);
            } else {
                advance = false;
            }
        } else {
            host_.ClearGameSaved();
            RefreshWindows(RefreshTurnDisplays);
            int result = host_.RunComputerTurn(country, &stopRequested);
            if (result >= 1 && result <= 4)
                advance = false;
            else if (!turn_.gameOver)
                host_.RunInterceptionPass(country);
        }
    }
    if (turn_.gameOver) {
        RefreshLatestTurnStats();
        GameOver();
        return;
    }
    if (advance) turn_.phase = PhaseProduction;
}

void QMRCGameThread::RunProductionPhase() {
    const std::function<void()> turnDisplays = [this] { RefreshWindows(RefreshTurnDisplays); };
    int country = turn_.currentCountry;
    const bool production = host_.Board().GetRuleOption(RuleSwitchId::Production) != 0;
    if (production) host_.UpdateStrategicMap(country);  // whether or not the country is still in the game
    if (production && IsActive(country)) {
        CountryRecord& record = host_.WritableCountry(country);
        if (host_.Board().GetRuleOption(RuleSwitchId::ProductionLimit) && record.producedThisTurn >= record.productionLimit) {
            RefreshWindows(RefreshSelectionDisplays);
        } else {
            bool asUser = IsUserCountry(country);
            if (asUser && turn_.delegated) {
                const QMRCProductionAnswer answer = host_.Windows().AskProductionByUser(stopRequested);
                if (answer == QMRCProductionAnswer::Stopped) return;
                if (answer == QMRCProductionAnswer::ByUser)
                    turn_.delegated = false;
                else
                    asUser = false;
            }
            if (asUser) {
                AnnouncePhase(PhaseProduction);
                if (!WaitForUser(host_.TurnEndWait(), host_.WaitingFlag(), stopRequested, turnDisplays)) return;
                host_.ClearGameSaved();
                RefreshWindows(RefreshSelectionDisplays);
            } else {
                host_.ClearGameSaved();
                RefreshWindows(RefreshTurnDisplays);
                host_.RunProductionPlanner(country);
            }
        }
    }
    if (host_.IsSettingOn("AutoSave") && IsUserCountry(country))
        Autosave(MakeUserEndAutosavePath(GetSaveExtension(turn_.gameKind, turn_.simpleMode)));
    turn_.phase = PhaseEnd;
}
