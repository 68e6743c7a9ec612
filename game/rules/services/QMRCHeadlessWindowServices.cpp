#include "game/rules/services/QMRCHeadlessWindowServices.h"

void QMRCHeadlessWindowServices::Count(const char* member) const {
    std::lock_guard<std::mutex> lock(mutex_);
    ++calls_[member];
}

int QMRCHeadlessWindowServices::CallCount(const std::string& member) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = calls_.find(member);
    return it == calls_.end() ? 0 : it->second;
}

int QMRCHeadlessWindowServices::TotalCalls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int total = 0;
    for (const auto& c : calls_) total += c.second;
    return total;
}

std::vector<std::string> QMRCHeadlessWindowServices::Errors() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return errors_;
}

// ---- The main window: hidden, nothing to bring forward or refresh ----
bool QMRCHeadlessWindowServices::IsMainWindowShown() const {
    Count("IsMainWindowShown");
    return false;
}
void QMRCHeadlessWindowServices::BringMainWindowToFront() { Count("BringMainWindowToFront"); }
void QMRCHeadlessWindowServices::PostCommandRefreshes(bool, bool) { Count("PostCommandRefreshes"); }
void QMRCHeadlessWindowServices::PostGaugeAndBattleResults(bool, bool) { Count("PostGaugeAndBattleResults"); }
void QMRCHeadlessWindowServices::Refresh(QMRCRefresh) { Count("Refresh"); }
void QMRCHeadlessWindowServices::RunDeferredInterrupt() { Count("RunDeferredInterrupt"); }
void QMRCHeadlessWindowServices::RepostCloseRequest() { Count("RepostCloseRequest"); }
void QMRCHeadlessWindowServices::RefreshAfterSurrender() { Count("RefreshAfterSurrender"); }
void QMRCHeadlessWindowServices::ReportError(const std::string& text) {
    Count("ReportError");
    std::lock_guard<std::mutex> lock(mutex_);
    errors_.push_back(text);
}
void QMRCHeadlessWindowServices::ReportGhostTroops(const std::string&) { Count("ReportGhostTroops"); }

// ---- Sounds: none play ----
void QMRCHeadlessWindowServices::RequestBgm(int, bool) { Count("RequestBgm"); }
void QMRCHeadlessWindowServices::PlayChime() { Count("PlayChime"); }
// ---- The game thread's steps: nobody to wait for ----
void QMRCHeadlessWindowServices::RestartDisplays(const std::atomic<bool>&) { Count("RestartDisplays"); }
void QMRCHeadlessWindowServices::AnnounceGameStarted() { Count("AnnounceGameStarted"); }
void QMRCHeadlessWindowServices::ReportNextMapFailed() { Count("ReportNextMapFailed"); }
void QMRCHeadlessWindowServices::ReportGameThreadEnded() { Count("ReportGameThreadEnded"); }
void QMRCHeadlessWindowServices::StopMusic() { Count("StopMusic"); }
void QMRCHeadlessWindowServices::ShowPhaseAnnouncement(const std::atomic<bool>&) { Count("ShowPhaseAnnouncement"); }
void QMRCHeadlessWindowServices::ShowIncomeWindow(int, const std::atomic<bool>&) { Count("ShowIncomeWindow"); }
void QMRCHeadlessWindowServices::ShowGameEnd(const std::atomic<bool>&) { Count("ShowGameEnd"); }
// No deployment window: the campaign's deployment is declined.
bool QMRCHeadlessWindowServices::OpenCampaignDeployment() {
    Count("OpenCampaignDeployment");
    return false;
}
// Nobody to ask: the computer produces for the delegated user.
QMRCProductionAnswer QMRCHeadlessWindowServices::AskProductionByUser(const std::atomic<bool>&) {
    Count("AskProductionByUser");
    return QMRCProductionAnswer::ByComputer;
}
void QMRCHeadlessWindowServices::CentreMapOn(HexPos, const std::atomic<bool>&) { Count("CentreMapOn"); }
void QMRCHeadlessWindowServices::ShowHexOnMap(HexPos, const std::atomic<bool>&) { Count("ShowHexOnMap"); }

bool QMRCHeadlessWindowServices::IsChimePlaying() {
    Count("IsChimePlaying");
    return false;
}
void QMRCHeadlessWindowServices::PlayMoneyAlarm() { Count("PlayMoneyAlarm"); }
void QMRCHeadlessWindowServices::PlaySoundEffect(int) { Count("PlaySoundEffect"); }

// ---- Dialogs: the rules' proposal stands ----
bool QMRCHeadlessWindowServices::RunAttackSelect(QMRCCombatantPair&, bool, int) {
    Count("RunAttackSelect");
    return true;
}
bool QMRCHeadlessWindowServices::RunSupplyWindow(SupplyRequest&) {
    Count("RunSupplyWindow");
    return false;
}
bool QMRCHeadlessWindowServices::RunFillWindow(QMRCFillRequest&) {
    Count("RunFillWindow");
    return false;
}
bool QMRCHeadlessWindowServices::AskSupplyWindow(SupplyRequest&, const std::atomic<bool>&) {
    Count("AskSupplyWindow");
    return false;
}
bool QMRCHeadlessWindowServices::AskFillWindow(QMRCFillRequest&, const std::atomic<bool>&) {
    Count("AskFillWindow");
    return false;
}

// ---- The computer's progress: nothing shown, nothing to wait for ----
void QMRCHeadlessWindowServices::OpenThinkProgress() { Count("OpenThinkProgress"); }
void QMRCHeadlessWindowServices::PostThinkProgress(int, bool, const std::atomic<bool>&) {
    Count("PostThinkProgress");
}
void QMRCHeadlessWindowServices::CloseThinkProgress(bool, const std::atomic<bool>&) {
    Count("CloseThinkProgress");
}

// ---- Notices and effects: none shown ----
void QMRCHeadlessWindowServices::ShowEventNotice(int, int, int) { Count("ShowEventNotice"); }
void QMRCHeadlessWindowServices::ShowBuildingNotice(int, int, int, int, int) { Count("ShowBuildingNotice"); }
void QMRCHeadlessWindowServices::ShowGameEndNotice(int, int) { Count("ShowGameEndNotice"); }
void QMRCHeadlessWindowServices::ShowEventPopup(int, int, int) { Count("ShowEventPopup"); }
void QMRCHeadlessWindowServices::ShowBattle(const BattleDisplaySide&, const BattleDisplaySide&, bool) {
    Count("ShowBattle");
}
void QMRCHeadlessWindowServices::ShowStrengthChange(int, int, int, int) { Count("ShowStrengthChange"); }
void QMRCHeadlessWindowServices::ShowNextMapBriefing() { Count("ShowNextMapBriefing"); }

// ---- Information windows ----
void QMRCHeadlessWindowServices::ShowPanelTroop(int, int) { Count("ShowPanelTroop"); }
void QMRCHeadlessWindowServices::RefreshAutoMoveWindow() { Count("RefreshAutoMoveWindow"); }

// ---- The map window ----
void QMRCHeadlessWindowServices::RequestMapRefresh() { Count("RequestMapRefresh"); }
void QMRCHeadlessWindowServices::RefreshAfterAction(bool, bool, const std::atomic<bool>*) {
    Count("RefreshAfterAction");
}
void QMRCHeadlessWindowServices::AnimateMove(const std::vector<HexPos>&, int) { Count("AnimateMove"); }
void QMRCHeadlessWindowServices::PlayLineEffect(int, int, int, int) { Count("PlayLineEffect"); }
void QMRCHeadlessWindowServices::PlayAreaExplosion(int, int) { Count("PlayAreaExplosion"); }
void QMRCHeadlessWindowServices::PlayExplosion(int, int, int, int) { Count("PlayExplosion"); }
void QMRCHeadlessWindowServices::PlayBombardment(int, int) { Count("PlayBombardment"); }
void QMRCHeadlessWindowServices::RedrawHex(int, int) { Count("RedrawHex"); }
