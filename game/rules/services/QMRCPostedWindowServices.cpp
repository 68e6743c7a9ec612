#include "game/rules/services/QMRCPostedWindowServices.h"

#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/services/QMRCThreadRequests.h"
#include "game/rules/turn/QMRCPhaseWindows.h"

bool QMRCPostedWindowServices::IsMainWindowShown() const {
    Count("IsMainWindowShown");
    return windows_ && windows_->IsMainWindowShown();
}

void QMRCPostedWindowServices::PostCommandRefreshes(bool, bool) {
    Count("PostCommandRefreshes");
    // Over bare handles there are no panel or list windows to refresh: only the map view.
    RequestMapRefresh();
}

void QMRCPostedWindowServices::PostGaugeAndBattleResults(bool, bool) {
    // Over bare handles there is neither a panel nor a battle results window.
    Count("PostGaugeAndBattleResults");
}

void QMRCPostedWindowServices::RequestMapRefresh() {
    Count("RequestMapRefresh");
    if (windows_) windows_->PostMap(MapRefresh, 0, 0);
}

void QMRCPostedWindowServices::RefreshAfterAction(bool, bool, const std::atomic<bool>* stop) {
    Count("RefreshAfterAction");
    if (windows_) PostMapRefresh(*windows_, stop);
}

void QMRCPostedWindowServices::ReportError(const std::string& text) {
    QMRCHeadlessWindowServices::ReportError(text);
    ShowReportOnDesktop(QMRCDesktopReport::Error, text);
}

void QMRCPostedWindowServices::ReportGhostTroops(const std::string& text) {
    QMRCHeadlessWindowServices::ReportGhostTroops(text);
    ShowReportOnDesktop(QMRCDesktopReport::GhostTroops, text);
}

// ---- The game thread's steps: through the handles, headless when there are none ----
void QMRCPostedWindowServices::RestartDisplays(const std::atomic<bool>& stop) {
    Count("RestartDisplays");
    if (windows_) PostRestartDisplays(*windows_, stop);
}
void QMRCPostedWindowServices::AnnounceGameStarted() {
    Count("AnnounceGameStarted");
    if (windows_) windows_->PostMain(MainGameStarted);
}
void QMRCPostedWindowServices::ReportNextMapFailed() {
    Count("ReportNextMapFailed");
    if (windows_) windows_->PostMain(MainStopGameWhenEnded2);
}
void QMRCPostedWindowServices::ReportGameThreadEnded() {
    Count("ReportGameThreadEnded");
    if (windows_) windows_->PostMain(MainGameThreadEnded);
}
void QMRCPostedWindowServices::StopMusic() {
    Count("StopMusic");
    if (windows_) windows_->PostMain(MainStopMusic);
}
void QMRCPostedWindowServices::ShowPhaseAnnouncement(const std::atomic<bool>& stop) {
    Count("ShowPhaseAnnouncement");
    if (windows_) PostPhaseAnnouncement(*windows_, stop);
}
void QMRCPostedWindowServices::ShowIncomeWindow(int income, const std::atomic<bool>& stop) {
    Count("ShowIncomeWindow");
    if (windows_) PostIncomeWindow(*windows_, income, stop);
}
void QMRCPostedWindowServices::ShowGameEnd(const std::atomic<bool>& stop) {
    Count("ShowGameEnd");
    if (windows_) PostGameEnd(*windows_, stop);
}
bool QMRCPostedWindowServices::OpenCampaignDeployment() {
    Count("OpenCampaignDeployment");
    return windows_ && windows_->PostMain(MainOpenDeployment);
}
QMRCProductionAnswer QMRCPostedWindowServices::AskProductionByUser(const std::atomic<bool>& stop) {
    if (!windows_) return QMRCHeadlessWindowServices::AskProductionByUser(stop);
    Count("AskProductionByUser");
    return PostProductionQuestion(*windows_, stop);
}
void QMRCPostedWindowServices::CentreMapOn(HexPos hex, const std::atomic<bool>& stop) {
    Count("CentreMapOn");
    if (windows_) PostCentreMap(*windows_, hex, stop);
}
void QMRCPostedWindowServices::ShowHexOnMap(HexPos hex, const std::atomic<bool>& stop) {
    Count("ShowHexOnMap");
    if (windows_) PostShowHex(*windows_, hex, stop);
}
bool QMRCPostedWindowServices::AskSupplyWindow(SupplyRequest& request, const std::atomic<bool>& stop) {
    Count("AskSupplyWindow");
    return windows_ && ::AskSupplyWindow(*windows_, request, stop);
}
bool QMRCPostedWindowServices::AskFillWindow(QMRCFillRequest& request, const std::atomic<bool>& stop) {
    Count("AskFillWindow");
    return windows_ && ::AskFillWindow(*windows_, request, stop);
}
void QMRCPostedWindowServices::OpenThinkProgress() {
    Count("OpenThinkProgress");
    if (windows_) PostThinkOpen(*windows_);
}
void QMRCPostedWindowServices::PostThinkProgress(int percent, bool wait, const std::atomic<bool>& stop) {
    Count("PostThinkProgress");
    if (windows_) PostThinkStep(*windows_, percent, wait, stop);
}
void QMRCPostedWindowServices::CloseThinkProgress(bool wait, const std::atomic<bool>& stop) {
    Count("CloseThinkProgress");
    if (windows_) PostThinkClose(*windows_, wait, stop);
}
