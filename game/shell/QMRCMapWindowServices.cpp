#include "game/shell/QMRCMapWindowServices.h"

#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"

// ---- The map window's own ----

void QMRCMapWindowServices::AnimateMove(const std::vector<HexPos>& hexes, int sound) { map_.AnimateMove(hexes, sound); }

void QMRCMapWindowServices::PlayLineEffect(int c1, int r1, int c2, int r2) { map_.PlayLineEffect(c1, r1, c2, r2); }

void QMRCMapWindowServices::PlayAreaExplosion(int column, int row) { map_.PlayAreaExplosion(column, row); }

void QMRCMapWindowServices::PlayExplosion(int column, int row, int code, int index) {
    map_.PlayExplosion(column, row, code, index);
}

void QMRCMapWindowServices::PlayBombardment(int column, int row) { map_.PlayBombardment(column, row); }

void QMRCMapWindowServices::ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter) {
    map_.ShowStrengthChange(code, index, experienceBefore, experienceAfter);
}

void QMRCMapWindowServices::RedrawHex(int column, int row) {
    map_.View().MarkStale(column, row);
    map_.RedrawHex(column, row);
}

void QMRCMapWindowServices::RequestMapRefresh() { PostMessageA(map_.hwnd, MapMsgRefresh, 0, 0); }

// ---- The other windows' ----

bool QMRCMapWindowServices::IsMainWindowShown() const { return others_.IsMainWindowShown(); }

void QMRCMapWindowServices::BringMainWindowToFront() { others_.BringMainWindowToFront(); }

void QMRCMapWindowServices::PostCommandRefreshes(bool gameOver, bool battleResults) { others_.PostCommandRefreshes(gameOver, battleResults); }
void QMRCMapWindowServices::PostGaugeAndBattleResults(bool gauge, bool battleResults) {
    others_.PostGaugeAndBattleResults(gauge, battleResults);
}

void QMRCMapWindowServices::RefreshAfterAction(bool gauge, bool battleResults, const std::atomic<bool>* stop) {
    others_.RefreshAfterAction(gauge, battleResults, stop);
}

void QMRCMapWindowServices::Refresh(QMRCRefresh what) {
    // A country's turn starts: the tiles follow day or night before the map redraws.
    if (what == RefreshAllDisplays) map_.RequestDayNightUpdate(true);
    others_.Refresh(what);
}

void QMRCMapWindowServices::RunDeferredInterrupt() { others_.RunDeferredInterrupt(); }

void QMRCMapWindowServices::RepostCloseRequest() { others_.RepostCloseRequest(); }

void QMRCMapWindowServices::RefreshAfterSurrender() { others_.RefreshAfterSurrender(); }

void QMRCMapWindowServices::ReportError(const std::string& text) { others_.ReportError(text); }
void QMRCMapWindowServices::ReportGhostTroops(const std::string& text) { others_.ReportGhostTroops(text); }

void QMRCMapWindowServices::RequestBgm(int track, bool loop) { others_.RequestBgm(track, loop); }

void QMRCMapWindowServices::PlayChime() { others_.PlayChime(); }

bool QMRCMapWindowServices::IsChimePlaying() { return others_.IsChimePlaying(); }
void QMRCMapWindowServices::PlaySoundEffect(int slot) { others_.PlaySoundEffect(slot); }

void QMRCMapWindowServices::PlayMoneyAlarm() { others_.PlayMoneyAlarm(); }

bool QMRCMapWindowServices::RunAttackSelect(QMRCCombatantPair& pair, bool moving, int mode) { return others_.RunAttackSelect(pair, moving, mode); }

bool QMRCMapWindowServices::RunSupplyWindow(SupplyRequest& request) { return others_.RunSupplyWindow(request); }

bool QMRCMapWindowServices::RunFillWindow(QMRCFillRequest& request) { return others_.RunFillWindow(request); }

bool QMRCMapWindowServices::AskSupplyWindow(SupplyRequest& request, const std::atomic<bool>& stop) {
    return others_.AskSupplyWindow(request, stop);
}

bool QMRCMapWindowServices::AskFillWindow(QMRCFillRequest& request, const std::atomic<bool>& stop) {
    return others_.AskFillWindow(request, stop);
}

void QMRCMapWindowServices::OpenThinkProgress() { others_.OpenThinkProgress(); }

void QMRCMapWindowServices::PostThinkProgress(int percent, bool wait, const std::atomic<bool>& stop) {
    others_.PostThinkProgress(percent, wait, stop);
}

void QMRCMapWindowServices::CloseThinkProgress(bool wait, const std::atomic<bool>& stop) {
    others_.CloseThinkProgress(wait, stop);
}

void QMRCMapWindowServices::ShowEventNotice(int kind, int value1, int value2) { others_.ShowEventNotice(kind, value1, value2); }

void QMRCMapWindowServices::ShowBuildingNotice(int historyKind, int landType, int after, int before, int ownerBefore) {
    others_.ShowBuildingNotice(historyKind, landType, after, before, ownerBefore);
}

void QMRCMapWindowServices::ShowGameEndNotice(int country, int reason) { others_.ShowGameEndNotice(country, reason); }

void QMRCMapWindowServices::ShowEventPopup(int kind, int side, int troop) { others_.ShowEventPopup(kind, side, troop); }

void QMRCMapWindowServices::ShowBattle(const BattleDisplaySide& attacker, const BattleDisplaySide& defender, bool byMessage) { others_.ShowBattle(attacker, defender, byMessage); }


void QMRCMapWindowServices::ShowNextMapBriefing() { others_.ShowNextMapBriefing(); }

void QMRCMapWindowServices::ShowPanelTroop(int country, int index) { others_.ShowPanelTroop(country, index); }

void QMRCMapWindowServices::RefreshAutoMoveWindow() { others_.RefreshAutoMoveWindow(); }

// ---- The game thread's steps: the other windows' ----
void QMRCMapWindowServices::RestartDisplays(const std::atomic<bool>& stop) { others_.RestartDisplays(stop); }
void QMRCMapWindowServices::AnnounceGameStarted() { others_.AnnounceGameStarted(); }
void QMRCMapWindowServices::ReportNextMapFailed() { others_.ReportNextMapFailed(); }
void QMRCMapWindowServices::ReportGameThreadEnded() { others_.ReportGameThreadEnded(); }
void QMRCMapWindowServices::StopMusic() { others_.StopMusic(); }
void QMRCMapWindowServices::ShowPhaseAnnouncement(const std::atomic<bool>& stop) { others_.ShowPhaseAnnouncement(stop); }
void QMRCMapWindowServices::ShowIncomeWindow(int income, const std::atomic<bool>& stop) {
    others_.ShowIncomeWindow(income, stop);
}
void QMRCMapWindowServices::ShowGameEnd(const std::atomic<bool>& stop) { others_.ShowGameEnd(stop); }
bool QMRCMapWindowServices::OpenCampaignDeployment() { return others_.OpenCampaignDeployment(); }
QMRCProductionAnswer QMRCMapWindowServices::AskProductionByUser(const std::atomic<bool>& stop) {
    return others_.AskProductionByUser(stop);
}
void QMRCMapWindowServices::CentreMapOn(HexPos hex, const std::atomic<bool>& stop) { others_.CentreMapOn(hex, stop); }
void QMRCMapWindowServices::ShowHexOnMap(HexPos hex, const std::atomic<bool>& stop) { others_.ShowHexOnMap(hex, stop); }
