// The game's window services with the map window answering for the map: its effects
// (moves, explosions, bombardments, fire between hexes, area explosions, hex redraws) and
// its refresh requests; every other call goes on to the services of the other windows.
// Whoever owns the windows wraps its own services in one of these once the map window
// exists and hands it to the game (QMRCGameStarter::SetWindowServices).
#pragma once
#include "game/rules/services/QMRCWindowServices.h"

class QMRCMapWindow;

class QMRCMapWindowServices : public QMRCForwardingWindowServices {
public:
    QMRCMapWindowServices(QMRCWindowServices& others, QMRCMapWindow& map)
        : QMRCForwardingWindowServices(others), map_(map) {}

    // A country's turn starts: the tiles follow day or night before the other windows redraw.
    void Refresh(QMRCRefresh what) override;
    // Posted to the map window when the game thread waits for it, else drawn at once.
    void ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter,
                            const std::atomic<bool>* stop) override;
    void RequestMapRefresh() override;
    HexPos MapViewOrigin() const override;
    void RedrawMapView() override;
    void AnimateMove(const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keepMark) override;
    void PlayLineEffect(int c1, int r1, int c2, int r2) override;
    void PlayAreaExplosion(int column, int row) override;
    void PlayExplosion(int column, int row, int code, int index) override;
    void PlayBombardment(int column, int row) override;
    void RedrawHex(int column, int row) override;

private:
    QMRCMapWindow& map_;
};
