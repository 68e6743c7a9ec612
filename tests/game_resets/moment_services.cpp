#include "moment_services.h"

#include <cstring>

#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/QMRCGameState.h"

namespace {
const char* const kPhaseNames[] = {"start", "missile", "income", "supply", "fill",
                                   "action", "production", "end", "civilian action"};
}

std::string ResetMoment::Describe() const {
    return std::string(kPhaseNames[phase]) + " phase, " + (member ? member : "any") + " call " + std::to_string(calls) +
           ", then " + std::to_string(delayMs) + " ms";
}

MomentServices::MomentServices(QMRCGameWindows* const& windows, const QMRCGameState& state)
    : QMRCPostedWindowServices(windows), state_(state), reached_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

MomentServices::~MomentServices() { CloseHandle(reached_); }

void MomentServices::Arm(const ResetMoment& moment) {
    ResetEvent(reached_);
    phase_ = moment.phase;
    member_ = moment.member;
    callsLeft_ = moment.calls;
    armed_ = true;
}

std::string MomentServices::LastCall() const {
    const int phase = lastPhase_;
    return std::string(last_.load()) + " in turn " + std::to_string(lastTurn_.load()) + ", " +
           (phase >= 0 && phase <= PhaseEnd ? kPhaseNames[phase] : "unknown") + " phase of side " +
           std::to_string(lastSide_.load());
}

bool MomentServices::InMomentPhase() const {
    const int side = state_.currentSide;
    if (phase_ == kCivilianActionMoment) return side == CivilianSide && state_.phase == PhaseAction;
    return side < CivilianSide && state_.phase == phase_;
}

void MomentServices::Hit(const char* member) const {
    last_ = member;
    lastTurn_ = state_.turn.load();
    lastPhase_ = state_.phase.load();
    lastSide_ = state_.currentSide.load();
    if (!armed_ || !InMomentPhase() || (member_ && std::strcmp(member, member_) != 0)) return;
    if (callsLeft_.fetch_sub(1) > 1) return;
    if (armed_.exchange(false)) SetEvent(reached_);
}

// ---- Every call noted, then answered as the posted services answer it ----
bool MomentServices::IsMainWindowShown() const {
    Hit("IsMainWindowShown");
    return QMRCPostedWindowServices::IsMainWindowShown();
}
void MomentServices::BringMainWindowToFront() {
    Hit("BringMainWindowToFront");
    QMRCPostedWindowServices::BringMainWindowToFront();
}
void MomentServices::PostCommandRefreshes(bool gameOver, bool battleResults) {
    Hit("PostCommandRefreshes");
    QMRCPostedWindowServices::PostCommandRefreshes(gameOver, battleResults);
}
void MomentServices::Refresh(QMRCRefresh what) {
    Hit("Refresh");
    QMRCPostedWindowServices::Refresh(what);
}
void MomentServices::RunDeferredInterrupt() {
    Hit("RunDeferredInterrupt");
    QMRCPostedWindowServices::RunDeferredInterrupt();
    if (onDeferredInterrupt) onDeferredInterrupt();
}
void MomentServices::RepostCloseRequest() {
    Hit("RepostCloseRequest");
    QMRCPostedWindowServices::RepostCloseRequest();
    if (onRepostClose) onRepostClose();
}
void MomentServices::RefreshAfterSurrender() {
    Hit("RefreshAfterSurrender");
    QMRCPostedWindowServices::RefreshAfterSurrender();
}
void MomentServices::ReportError(const std::string& text) {
    Hit("ReportError");
    QMRCHeadlessWindowServices::ReportError(text);
}
void MomentServices::ReportGhostTroops(const std::string& text) {
    Hit("ReportGhostTroops");
    QMRCHeadlessWindowServices::ReportGhostTroops(text);
}
void MomentServices::RestartDisplays(const std::atomic<bool>& stop) {
    Hit("RestartDisplays");
    QMRCPostedWindowServices::RestartDisplays(stop);
}
void MomentServices::AnnounceGameStarted() {
    Hit("AnnounceGameStarted");
    QMRCPostedWindowServices::AnnounceGameStarted();
}
void MomentServices::ReportNextMapFailed() {
    Hit("ReportNextMapFailed");
    QMRCPostedWindowServices::ReportNextMapFailed();
}
void MomentServices::ReportGameThreadEnded() {
    Hit("ReportGameThreadEnded");
    QMRCPostedWindowServices::ReportGameThreadEnded();
}
void MomentServices::StopMusic() {
    Hit("StopMusic");
    QMRCPostedWindowServices::StopMusic();
}
void MomentServices::ShowPhaseAnnouncement(const std::atomic<bool>& stop) {
    Hit("ShowPhaseAnnouncement");
    QMRCPostedWindowServices::ShowPhaseAnnouncement(stop);
}
void MomentServices::ShowIncomeWindow(int income, const std::atomic<bool>& stop) {
    Hit("ShowIncomeWindow");
    QMRCPostedWindowServices::ShowIncomeWindow(income, stop);
}
void MomentServices::ShowGameEnd(const std::atomic<bool>& stop) {
    Hit("ShowGameEnd");
    QMRCPostedWindowServices::ShowGameEnd(stop);
}
bool MomentServices::OpenCampaignDeployment() {
    Hit("OpenCampaignDeployment");
    return QMRCPostedWindowServices::OpenCampaignDeployment();
}
QMRCProductionAnswer MomentServices::AskProductionByUser(const std::atomic<bool>& stop) {
    Hit("AskProductionByUser");
    return QMRCPostedWindowServices::AskProductionByUser(stop);
}
void MomentServices::CentreMapOn(HexPos hex, const std::atomic<bool>& stop) {
    Hit("CentreMapOn");
    QMRCPostedWindowServices::CentreMapOn(hex, stop);
}
void MomentServices::ShowHexOnMap(HexPos hex, const std::atomic<bool>& stop) {
    Hit("ShowHexOnMap");
    QMRCPostedWindowServices::ShowHexOnMap(hex, stop);
}
void MomentServices::RequestBgm(int track, bool loop) {
    Hit("RequestBgm");
    QMRCPostedWindowServices::RequestBgm(track, loop);
}
void MomentServices::PlayChime() {
    Hit("PlayChime");
    QMRCPostedWindowServices::PlayChime();
}
bool MomentServices::IsChimePlaying() {
    Hit("IsChimePlaying");
    return QMRCPostedWindowServices::IsChimePlaying();
}
bool MomentServices::RunAttackSelect(QMRCCombatantPair& pair, bool moving, int mode) {
    Hit("RunAttackSelect");
    return QMRCPostedWindowServices::RunAttackSelect(pair, moving, mode);
}
bool MomentServices::RunSupplyWindow(SupplyRequest& request) {
    Hit("RunSupplyWindow");
    return QMRCPostedWindowServices::RunSupplyWindow(request);
}
bool MomentServices::RunFillWindow(QMRCFillRequest& request) {
    Hit("RunFillWindow");
    return QMRCPostedWindowServices::RunFillWindow(request);
}
bool MomentServices::AskSupplyWindow(SupplyRequest& request, const std::atomic<bool>& stop) {
    Hit("AskSupplyWindow");
    return QMRCPostedWindowServices::AskSupplyWindow(request, stop);
}
bool MomentServices::AskFillWindow(QMRCFillRequest& request, const std::atomic<bool>& stop) {
    Hit("AskFillWindow");
    return QMRCPostedWindowServices::AskFillWindow(request, stop);
}
void MomentServices::OpenThinkProgress() {
    Hit("OpenThinkProgress");
    QMRCPostedWindowServices::OpenThinkProgress();
}
void MomentServices::PostThinkProgress(int percent, bool wait, const std::atomic<bool>& stop) {
    Hit("PostThinkProgress");
    QMRCPostedWindowServices::PostThinkProgress(percent, wait, stop);
}
void MomentServices::CloseThinkProgress(bool wait, const std::atomic<bool>& stop) {
    Hit("CloseThinkProgress");
    QMRCPostedWindowServices::CloseThinkProgress(wait, stop);
}
void MomentServices::ShowEventNotice(int kind, int value1, int value2) {
    Hit("ShowEventNotice");
    QMRCPostedWindowServices::ShowEventNotice(kind, value1, value2);
}
void MomentServices::ShowBuildingNotice(int historyKind, int landType, int after, int before, int ownerBefore) {
    Hit("ShowBuildingNotice");
    QMRCPostedWindowServices::ShowBuildingNotice(historyKind, landType, after, before, ownerBefore);
}
void MomentServices::ShowGameEndNotice(int country, int reason) {
    Hit("ShowGameEndNotice");
    QMRCPostedWindowServices::ShowGameEndNotice(country, reason);
}
void MomentServices::ShowEventPopup(int kind, int side, int troop) {
    Hit("ShowEventPopup");
    QMRCPostedWindowServices::ShowEventPopup(kind, side, troop);
}
void MomentServices::ShowBattle(const BattleDisplaySide& attacker, const BattleDisplaySide& defender, bool byMessage) {
    Hit("ShowBattle");
    QMRCPostedWindowServices::ShowBattle(attacker, defender, byMessage);
}
void MomentServices::ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter,
                                        const std::atomic<bool>* stop) {
    Hit("ShowStrengthChange");
    QMRCPostedWindowServices::ShowStrengthChange(code, index, experienceBefore, experienceAfter, stop);
}
void MomentServices::ShowNextMapBriefing() {
    Hit("ShowNextMapBriefing");
    QMRCPostedWindowServices::ShowNextMapBriefing();
}
void MomentServices::ShowPanelTroop(int country, int index) {
    Hit("ShowPanelTroop");
    QMRCPostedWindowServices::ShowPanelTroop(country, index);
}
void MomentServices::RefreshAutoMoveWindow() {
    Hit("RefreshAutoMoveWindow");
    QMRCPostedWindowServices::RefreshAutoMoveWindow();
}
void MomentServices::RequestMapRefresh() {
    Hit("RequestMapRefresh");
    QMRCPostedWindowServices::RequestMapRefresh();
}
void MomentServices::AnimateMove(const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keepMark) {
    Hit("AnimateMove");
    QMRCPostedWindowServices::AnimateMove(hexes, sound, mark, keepMark);
}
void MomentServices::PlayLineEffect(int c1, int r1, int c2, int r2) {
    Hit("PlayLineEffect");
    QMRCPostedWindowServices::PlayLineEffect(c1, r1, c2, r2);
}
void MomentServices::PlayAreaExplosion(int column, int row) {
    Hit("PlayAreaExplosion");
    QMRCPostedWindowServices::PlayAreaExplosion(column, row);
}
void MomentServices::PlayExplosion(int column, int row, int code, int index) {
    Hit("PlayExplosion");
    QMRCPostedWindowServices::PlayExplosion(column, row, code, index);
}
void MomentServices::PlayBombardment(int column, int row) {
    Hit("PlayBombardment");
    QMRCPostedWindowServices::PlayBombardment(column, row);
}
void MomentServices::RedrawHex(int column, int row) {
    Hit("RedrawHex");
    QMRCPostedWindowServices::RedrawHex(column, row);
}
