// The effects the rules ask the map window for: flashes, explosions, bombardments, fire
// between two hexes, area explosions, rank changes and moves. Each runs under the view's
// drawing lock on the thread that asks (the game thread, or the window thread for the
// user's own commands), frame by frame, and leaves the picture as it was.
#include <algorithm>
#include <chrono>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/shell/QMRCMapWindow.h"
#include "gamedata/TroopExperience.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kMoveStepMilliseconds = 20;
const int kFrames = 8;

RECT Box(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

struct Strip {
    int x, y;
};
Strip ExplosionStrip(int cell) { return cell == 16 ? Strip{128, 64} : cell == 48 ? Strip{0, 128} : Strip{0, 32}; }
Strip BombardmentStrip(int cell) { return cell == 16 ? Strip{0, 64} : cell == 48 ? Strip{0, 80} : Strip{0, 0}; }

// Clears the present-allowed flag for the effect's run.
class QuietPaint {
public:
    explicit QuietPaint(QMRCMapView& view) : view_(view) { view_.SetPresentAllowed(false); }
    ~QuietPaint() { view_.SetPresentAllowed(true); }

private:
    QMRCMapView& view_;
};

}  // namespace

void QMRCMapWindow::AckRequest() {
    if (gameWindows_) gameWindows_->AckMapViewRequest();
}

void QMRCMapWindow::Pause(int milliseconds) {
    const int pause = std::min(milliseconds, view_.Settings().framePause);
    if (pause > 0) Sleep(pause);
}

bool QMRCMapWindow::BringIntoView(int column, int row) {
    if (!state_.mapContents.planes.IsOnMap(column, row)) return false;
    if (view_.Geometry().IsHexInView(column, row)) return true;
    if (!state_.options.movingFight) return false;
    CentreOnHex(column, row);
    return true;
}

void QMRCMapWindow::AfterEffect(int column, int row) {
    view_.MarkStale(column, row);
    view_.DrawHexAt(column, row);
}

void QMRCMapWindow::RedrawHex(int column, int row) {
    if (!view_.HasDevice()) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    QuietPaint quiet(view_);
    view_.DrawHexAt(column, row);
    view_.Present();
}

void QMRCMapWindow::FlashHex(int column, int row) {
    if (!view_.HasDevice() || !state_.mapContents.planes.IsOnMap(column, row)) return;
    if (!view_.Geometry().IsHexInView(column, row)) CentreOnHex(column, row);
    uint16_t* mark = state_.mapContents.planes.Mark(column, row);
    for (int i = 0; i < 2; ++i) {
        {
            QMRCMapDrawLock::Hold hold(view_.Lock());
            *mark |= kMarkFlash;
            AfterEffect(column, row);
            view_.Present();
        }
        Pause(100);
        {
            QMRCMapDrawLock::Hold hold(view_.Lock());
            *mark &= static_cast<uint16_t>(~kMarkFlash);
            AfterEffect(column, row);
            view_.Present();
        }
        if (i == 0) Pause(100);
    }
}

void QMRCMapWindow::PlayEffectSound(int slot) {
    if (state_.options.playSe) peers_.PlaySoundEffect(slot);
}

void QMRCMapWindow::PlayExplosion(int column, int row, int code, int index) {
    if (!view_.HasDevice()) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    QuietPaint quiet(view_);
    if (!BringIntoView(column, row)) return;
    const int c = view_.Cell();
    const Strip strip = ExplosionStrip(c);
    const POINT p = view_.Geometry().HexToPoint(column, row);
    PlayEffectSound(kSoundExplosion);
    for (int k = 0; k < kFrames; ++k) {
        if (k == 2) {
            // The troop is gone from its hex from here on.
            view_.SetHiddenTroop(code, index);
            state_.Rules().Do(
                [&](QMRCGameStateThreadHost& rules) { rules.Commands().Selection().MarkTargetHex(column, row); });
            AfterEffect(column, row);
        }
        view_.BlitClipped(p.x, p.y, kSlotExplosion, Box(strip.x + k * c, strip.y, c, c));
        view_.Present();
        Pause(100);
    }
    AfterEffect(column, row);
    view_.Present();
}

void QMRCMapWindow::PlayBombardment(int column, int row, bool sound, bool explosion) {
    if (!view_.HasDevice()) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    QuietPaint quiet(view_);
    if (!BringIntoView(column, row)) return;
    const int c = view_.Cell();
    const Strip strip = explosion ? ExplosionStrip(c) : BombardmentStrip(c);
    const POINT p = view_.Geometry().HexToPoint(column, row);
    view_.SaveBackBuffer(0, 0, kSlotWorkCell, Box(p.x, p.y, c, c));
    if (sound) PlayEffectSound(kSoundBombardment);
    for (int k = 0; k < kFrames; ++k) {
        view_.BlitClipped(p.x, p.y, kSlotWorkCell, Box(0, 0, c, c));
        view_.BlitClipped(p.x, p.y, kSlotExplosion, Box(strip.x + k * c, strip.y, c, c));
        view_.Present();
        Pause(100);
    }
    AfterEffect(column, row);
    view_.Present();
}

void QMRCMapWindow::PlayLineEffect(int column, int row, int secondColumn, int secondRow) {
    if (!view_.HasDevice()) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    QuietPaint quiet(view_);
    const bool first = column != 0xFFFF && column >= 0;
    const bool second = secondColumn != 0xFFFF && secondColumn >= 0;
    if (first)
        BringIntoView(column, row);
    else if (second)
        BringIntoView(secondColumn, secondRow);
    if (!state_.options.mapOnBombAnim) return;
    const int c = view_.Cell();
    const Strip strip = BombardmentStrip(c);
    const HexPos hexes[2] = {{column, row}, {secondColumn, secondRow}};
    const bool given[2] = {first && state_.mapContents.planes.IsOnMap(column, row),
                           second && state_.mapContents.planes.IsOnMap(secondColumn, secondRow)};
    POINT at[2] = {};
    for (int i = 0; i < 2; ++i) {
        if (!given[i]) continue;
        AfterEffect(hexes[i].column, hexes[i].row);
        at[i] = view_.Geometry().HexToPoint(hexes[i].column, hexes[i].row);
        view_.SaveBackBuffer(i * c, 0, kSlotWorkTwoCells, Box(at[i].x, at[i].y, c, c));
    }
    for (int k = 0; k < kFrames; ++k) {
        for (int i = 0; i < 2; ++i) {
            if (!given[i]) continue;
            view_.BlitClipped(at[i].x, at[i].y, kSlotWorkTwoCells, Box(i * c, 0, c, c));
            view_.BlitClipped(at[i].x, at[i].y, kSlotExplosion, Box(strip.x + k * c, strip.y, c, c));
        }
        view_.Present();
        Pause(100);
    }
    for (int i = 0; i < 2; ++i)
        if (given[i]) AfterEffect(hexes[i].column, hexes[i].row);
    view_.Present();
}

void QMRCMapWindow::PlayAreaExplosion(int column, int row) {
    if (!view_.HasDevice()) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    QuietPaint quiet(view_);
    if (!BringIntoView(column, row)) return;
    const int c = view_.Cell();
    HexPos cells[7];
    bool onMap[7];
    cells[0] = HexPos{column, row};
    onMap[0] = true;
    for (int d = 0; d < 6; ++d) {
        state_.mapContents.planes.GetHexNeighbor(cells[d + 1], column, row, d);
        onMap[d + 1] = cells[d + 1].column >= 0;
    }
    POINT at[7] = {};
    for (int i = 0; i < 7; ++i) {
        if (!onMap[i]) continue;
        at[i] = view_.Geometry().HexToPoint(cells[i].column, cells[i].row);
        view_.SaveBackBuffer(i * c, 0, kSlotWorkSevenCells, Box(at[i].x, at[i].y, c, c));
    }
    PlayEffectSound(kSoundAreaExplosion);
    for (int k = 0; k < kFrames; ++k) {
        for (int i = 0; i < 7; ++i)
            if (onMap[i]) view_.BlitClipped(at[i].x, at[i].y, kSlotWorkSevenCells, Box(i * c, 0, c, c));
        for (int i = 0; i < 7; ++i)
            if (onMap[i]) view_.BlitClipped(at[i].x, at[i].y, kSlotLargeExplosion, Box(k * c, 0, c, c));
        view_.Present();
        Pause(100);
    }
    for (int i = 0; i < 7; ++i)
        if (onMap[i]) AfterEffect(cells[i].column, cells[i].row);
    view_.Present();
}

void QMRCMapWindow::PlayLevelChange(bool rise, int code, int index, int column, int row) {
    if (!view_.HasDevice()) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    QuietPaint quiet(view_);
    if (!BringIntoView(column, row)) return;
    const int c = view_.Cell();
    const POINT p = view_.Geometry().HexToPoint(column, row);
    PlayEffectSound(rise ? kSoundRankUp : kSoundRankDown);
    view_.DrawTroop(p.x, p.y, code, index, false);
    const int top = rise ? p.y - 8 : p.y;
    view_.SaveBackBuffer(0, 0, kSlotWorkTwoCells, Box(p.x, top, c, c + 8));
    for (int i = 0; i < kFrames; ++i) {
        view_.BlitClipped(p.x, top, kSlotWorkTwoCells, Box(0, 0, c, c + 8));
        view_.BlitClipped(p.x, rise ? top + 7 - i : top + i, kSlotLevelIcons, Box(rise ? 0 : c, 0, c, c));
        view_.Present();
        Pause(80);
    }
    view_.BlitClipped(p.x, top, kSlotWorkTwoCells, Box(0, 0, c, c + 8));
    view_.Present();
}

bool QMRCMapWindow::LevelChangeOf(int code, int index, int experienceBefore, int experienceAfter,
                                  QMRCLevelChangeRequest& change) const {
    if (!state_.options.levelEffect) return false;
    const int before = GetExperienceRank(experienceBefore), after = GetExperienceRank(experienceAfter);
    if (before == after) return false;
    const int viewer = state_.Board().GetViewingCountry();
    if (viewer < 0 || viewer >= CountryCount) return false;
    const TroopRecord* troop = state_.GetTroop(code, index);
    if (!troop || troop->SumMemberStrength() <= 0) return false;
    if (!board_.IsTroopSeen(code, index, troop->column, troop->row)) return false;
    change = QMRCLevelChangeRequest{static_cast<uint8_t>(before < after ? 1 : 0), code, index, troop->column, troop->row};
    return true;
}

void QMRCMapWindow::AnimateMove(const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keepMark) {
    // The sound starts even when no step is shown: the troop moves all the same.
    if (sound > 0 && state_.options.playSe && !peers_.IsSoundEffectPlaying(sound)) peers_.PlaySoundEffect(sound);
    if (!view_.HasDevice()) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    QuietPaint quiet(view_);
    QMRCMapPlanes& planes = state_.mapContents.planes;
    uint16_t* previous = nullptr;
    HexPos previousHex{-1, -1};
    for (const HexPos& hex : hexes) {
        uint16_t* marks = planes.IsOnMap(hex.column, hex.row) ? planes.Mark(hex.column, hex.row) : nullptr;
        if (!marks) continue;
        // The step is timed by the fine clock: the tick count moves in steps of up to 16 ms.
        const auto begun = std::chrono::steady_clock::now();
        if (previous) {
            *previous = static_cast<uint16_t>(*previous & ~mark);
            AfterEffect(previousHex.column, previousHex.row);
        }
        *marks |= mark;
        AfterEffect(hex.column, hex.row);
        view_.Present();
        // A step takes no less than 20 ms, however fast the hexes were drawn.
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun).count();
        if (elapsed < kMoveStepMilliseconds) Pause(kMoveStepMilliseconds - static_cast<int>(elapsed));
        previous = marks;
        previousHex = hex;
    }
    if (previous && !keepMark) {
        *previous = static_cast<uint16_t>(*previous & ~mark);
        AfterEffect(previousHex.column, previousHex.row);
    }
    view_.Present();
}
