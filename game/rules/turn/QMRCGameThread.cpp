#include "game/rules/turn/QMRCGameThread.h"

#include "framework/swError.h"
#include "game/rules/turn/QMRCGameThreadHost.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/QMRCSaveNames.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/CountryTroopCounters.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCTroopTables.h"

QMRCGameThread::QMRCGameThread(QMRCGameThreadHost& host) : host_(host), turn_(host.Turn()) {}

QMRCGameThread::~QMRCGameThread() = default;

bool QMRCGameThread::IsActive(int country) {
    return host_.Board().TakesPart(country);
}

bool QMRCGameThread::IsUserCountry(int country) {
    return host_.Board().IsHumanSide(country);
}

// ---- The thread body --------------------------------------------------------------------

bool QMRCGameThread::StartHandshake() {
    host_.Windows().RestartDisplays(stopRequested);
    return !stopRequested;
}

bool QMRCGameThread::DeployCampaignTroops() {
    if (turn_.turn != 0 || !turn_.campaign || turn_.carriedOverCount <= 0) return true;
    QMRCHandshake& wait = host_.DeployWait();
    if (!wait.event) wait.event = new swCEvent(false);
    ResetEvent(wait.event->handle);
    wait.answer = 0;
    host_.BeginCampaignDeploy();
    if (!WaitAnswered(*wait.event, stopRequested) || wait.answer != 1) return false;
    host_.CompactCampaignPool();
    host_.ClearCountryTroops(turn_.campaignCountry);
    return true;
}

void QMRCGameThread::Run() {
    try {
        for (;;) {
            ClearAnnounced();
            if (StartHandshake()) {
                if (turn_.turn > 0 && turn_.phase > 0)
                    host_.Windows().RequestBgm(turn_.currentCountry + 1, true);
                startedPlay = true;
                if (turn_.gameOver) {
                    GameOver();
                } else {
                    ended = false;
                    if (DeployCampaignTroops()) {
                        while (!ShouldLeaveLoop()) {
                            if (turn_.turn == 0)
                                StartNewGame();
                            else
                                RunCurrentPhase();
                            if (ShouldLeaveLoop()) break;
                            Sleep(1);
                        }
                    }
                }
            }
            // A stop from outside ends the thread; only the game's own end may go on to
            // the next map of a campaign.
            if (stopRequested || turn_.nextMapIndex == -1) break;
            if (!host_.LoadNextCampaignMap(turn_.nextMapIndex)) {
                host_.Windows().ReportNextMapFailed();
                break;
            }
            host_.Windows().AnnounceGameStarted();
            leaveLoop_ = false;
        }
    } catch (const swCError&) {
        // Already reported where it was raised; the game cannot go on.
    }
    host_.Windows().ReportGameThreadEnded();
}

void QMRCGameThread::StartNewGame() {
    RecordTurnStats();
    turn_.turn = 1;
    turn_.phase = PhaseStart;
    turn_.currentCountry = NoCurrentCountry;
    for (int i = 0; i < 8; ++i) turn_.currentOrder[i] = static_cast<uint8_t>(i);
    for (int c = 0; c < 8; ++c) {
        CountryRecord& country = host_.WritableCountry(c);
        country.incomeTotal = country.funds;
        country.spendingTotal = 0;
        country.membersFielded = host_.Troops().CountSideMembers(c);
        SetMembersAtStart(country, country.membersFielded);
        country.membersLost = 0;
        country.zero114 = 0;
    }
    ShuffleCountryOrder();
}

void QMRCGameThread::RunCurrentPhase() {
    switch (turn_.phase) {
    case PhaseStart: RunStartPhase(); break;
    case PhaseMissile: RunMissilePhase(); break;
    case PhaseIncome: RunIncomePhase(); break;
    case PhaseSupply: RunSupplyPhase(); break;
    case PhaseFill: RunFillPhase(); break;
    case PhaseAction: RunActionPhase(); break;
    case PhaseProduction: RunProductionPhase(); break;
    case PhaseEnd: EndCountryTurn(); break;
    default: turn_.phase = PhaseEnd; break;  // a damaged save: close the country's turn
    }
}

// ---- Turns and countries ----------------------------------------------------------------

void QMRCGameThread::ShuffleCountryOrder() {
    bool active[8];
    for (int c = 0; c < 8; ++c) active[c] = IsActive(c);
    CountryOrderRules rules = {host_.Board().GetRuleOption(RuleSwitchId::RandomCountryOrder) != 0, host_.Board().GetRuleOption(RuleSwitchId::RepeatCountryPhase) != 0};
    PrepareNextOrder(turn_, active, rules, [this] { return host_.DrawRandom(0, 7); });
}

void QMRCGameThread::AutosaveTurnStart() {
    int first = -1, firstUser = -1;
    for (int s = 0; s < 8; ++s) {
        int c = turn_.GetOrderCountry(s);
        if (!IsActive(c)) continue;
        if (first < 0) first = c;
        if (firstUser < 0 && IsUserCountry(c)) firstUser = c;
    }
    if (first >= 0) turn_.currentCountry = first;
    turn_.viewingCountry = firstUser >= 0 ? firstUser : (first >= 0 ? first : 0);
    if (host_.IsSettingOn("AutoSave") && !host_.IsSettingOn("AutoSaveCountry"))
        Autosave(MakeTurnAutosavePath(turn_.turn, GetSaveExtension(turn_.gameKind, turn_.simpleMode)));
    RecordTurnStats();
}

void QMRCGameThread::EndCountryTurn() {
    turn_.delegated = false;
    host_.ConsumeIdleFuel(turn_.currentCountry);
    host_.Windows().StopMusic();
    if (turn_.gameOver) {
        RefreshLatestTurnStats();
        GameOver();
        return;
    }
    int slot = turn_.FindOrderSlot(turn_.currentCountry);
    for (int s = slot + 1; s < 8; ++s) {
        int next = turn_.GetOrderCountry(s);
        if (!IsActive(next)) continue;
        turn_.currentCountry = next;
        turn_.phase = PhaseStart;
        bool anyUser = false;
        for (int c = 0; c < 8; ++c) anyUser = anyUser || IsUserCountry(c);
        if (!anyUser || IsUserCountry(next)) turn_.viewingCountry = next;
        return;
    }
    if (host_.Troops().CountTroops(CivilianSide) > 0) {
        if (!RunCivilianActionPhase()) {
            if (turn_.gameOver) {
                RefreshLatestTurnStats();
                GameOver();
            }
            leaveLoop_ = true;
            return;
        }
        host_.ConsumeIdleFuel(CivilianSide);
        if (turn_.gameOver) {
            RefreshLatestTurnStats();
            GameOver();
            return;
        }
    }
    EndTurn(turn_.currentCountry);
}

bool QMRCGameThread::RunCivilianActionPhase() {
    for (int c = 0; c < 8; ++c) {
        if (host_.Board().GetCountry(c).player != PlayerNone && host_.Board().IsAllied(c, CivilianSide)) {
            host_.Windows().RequestBgm(c + 1, true);
            break;
        }
    }
    turn_.phase = PhaseAction;
    turn_.currentCountry = CivilianSide;
    host_.ClearGameSaved();
    RefreshWindows(RefreshTurnDisplays);
    host_.UpdateStrategicMap(CivilianSide);  // its permission maps: every hex
    int result = host_.RunComputerTurn(CivilianSide, &stopRequested);
    bool goOn = true;
    if (result == 0)
        turn_.phase = PhaseEnd;
    else if (result >= 1 && result <= 4)
        goOn = false;
    host_.Windows().StopMusic();
    return goOn;
}

bool QMRCGameThread::EndTurn(int) {
    RefreshLatestTurnStats();
    if (turn_.turn < turn_.turnLimit) {
        turn_.turn = turn_.turn + 1;
        turn_.currentCountry = NoCurrentCountry;
        turn_.phase = PhaseStart;
        for (int i = 0; i < 8; ++i) turn_.currentOrder[i] = turn_.nextOrder[i];
        ShuffleCountryOrder();
        return false;
    }
    for (int c = 0; c < 8; ++c) {
        if (!IsActive(c)) continue;
        CountryRecord& country = host_.WritableCountry(c);
        if (country.turnLimitOutcome == 1) country.result = 4;
        if (country.turnLimitOutcome == 2) country.result = 104;
    }
    turn_.turn = turn_.turn + 1;
    GameOver();
    return true;
}

void QMRCGameThread::GameOver() {
    turn_.nextMapIndex = -1;
    if (turn_.campaign) {
        int outcome = host_.HasPlayerCountryWon() ? 0 : host_.HasPlayerCountryLost() ? 2 : 1;
        int kind = 0, target = -1;
        host_.GetCampaignLink(outcome, kind, target);
        if (kind == 3) turn_.nextMapIndex = target;
        if (kind == 2) turn_.nextMapIndex = turn_.campaignMap - 1;
        if (turn_.nextMapIndex != -1) host_.PoolPlayerTroops();
    }
    ended = true;
    host_.Windows().ShowGameEnd(stopRequested);
    leaveLoop_ = true;
}

// ---- Announcements, saves, statistics ---------------------------------------------------

void QMRCGameThread::ClearAnnounced() {
    for (bool& a : announced) a = false;
}

void QMRCGameThread::AnnouncePhase(int phase) {
    static const char* const keys[7] = {"FaseStart",  "FaseMissile", "FaseIncome", "FaseSupply",
                                        "FaseFill",   "FaseAction",  "FaseProduct"};
    if (!turn_.simpleMode || phase < PhaseIncome || phase > PhaseProduction) return;
    if (!host_.IsSettingOn(keys[phase]) || !IsUserCountry(turn_.currentCountry)) return;
    if (announced[phase]) return;
    announced[phase] = true;
    host_.Windows().ShowPhaseAnnouncement(stopRequested);
}

void QMRCGameThread::Autosave(const std::string& relativePath) {
    if (!host_.SaveGame(relativePath))
        host_.Windows().ReportError("自動保存に失敗しました。\n" + relativePath);
}

void QMRCGameThread::RecordTurnStats() {
    TurnStatsRecord record = {};
    for (int c = 0; c < 8; ++c) {
        if (!IsActive(c)) continue;
        TurnStatsCountry& s = record.country[c];
        s.buildings = host_.CountBuildings(c);
        s.buildingIncome = host_.CalcBuildingIncome(c);
        s.troops = host_.Troops().CountTroops(c);
        s.troopValue = host_.CalcTroopValue(c);
    }
    turn_.stats.Push(record);
}

void QMRCGameThread::RefreshLatestTurnStats() {
    int troops[8] = {}, values[8] = {};
    for (int c = 0; c < 8; ++c) {
        if (!IsActive(c)) continue;
        troops[c] = host_.Troops().CountTroops(c);
        values[c] = host_.CalcTroopValue(c);
    }
    turn_.stats.RefreshTroops(troops, values);
}

void QMRCGameThread::RefreshWindows(QMRCRefresh what) {
    host_.Windows().Refresh(what);
}
