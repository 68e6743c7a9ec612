#include "game/shell/QMRCMapWindowServices.h"

#include "game/shell/QMRCMapWindow.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/services/QMRCThreadRequests.h"
#include "game/shell/QMRCMapWindowMessages.h"

// ---- The map window's own ----

void QMRCMapWindowServices::AnimateMove(const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keepMark) {
    map_.AnimateMove(hexes, sound, mark, keepMark);
}

void QMRCMapWindowServices::PlayLineEffect(int c1, int r1, int c2, int r2) { map_.PlayLineEffect(c1, r1, c2, r2); }

void QMRCMapWindowServices::PlayAreaExplosion(int column, int row) { map_.PlayAreaExplosion(column, row); }

void QMRCMapWindowServices::PlayExplosion(int column, int row, int code, int index) {
    map_.PlayExplosion(column, row, code, index);
}

void QMRCMapWindowServices::PlayBombardment(int column, int row) { map_.PlayBombardment(column, row); }

void QMRCMapWindowServices::ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter,
                                               const std::atomic<bool>* stop) {
    QMRCLevelChangeRequest change;
    if (!map_.LevelChangeOf(code, index, experienceBefore, experienceAfter, change)) return;
    // The game thread leaves the drawing to the window's thread and waits until it is done.
    if (stop && map_.GameWindows()) {
        PostLevelChange(*map_.GameWindows(), change, *stop);
        return;
    }
    map_.PlayLevelChange(change.rise != 0, change.side, change.index, change.column, change.row);
}

void QMRCMapWindowServices::RedrawHex(int column, int row) {
    map_.View().MarkStale(column, row);
    map_.RedrawHex(column, row);
}

void QMRCMapWindowServices::RequestMapRefresh() { PostMessageA(map_.hwnd, MapMsgRefresh, 0, 0); }

void QMRCMapWindowServices::RedrawMapView() { map_.RedrawView(); }

HexPos QMRCMapWindowServices::MapViewOrigin() const { return map_.ViewOrigin(); }

void QMRCMapWindowServices::Refresh(QMRCRefresh what) {
    // A country's turn starts: the tiles follow day or night before the map redraws.
    if (what == RefreshAllDisplays) map_.RequestDayNightUpdate(true);
    others_.Refresh(what);
}
