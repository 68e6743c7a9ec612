// The drawing of one battle-animation frame per side: the scene renderer chosen by the side's
// drawing kind (ground figures, hovering helicopters, one large figure, vessel groups, ships,
// missile salvos), the weapon effects chosen by the armament code (how a shot leaves the firing
// figure, how it arrives at the struck side and when it strikes) and the screen effect of
// the flash weapon. Everything here is pixel work on the panes' buffers: no window, no lock
// (the engine calls it under its own), so it can be run on plain memory.
#pragma once
#include <cstdint>
#include <functional>

#include "game/battle/QMRCBattleCanvas.h"
#include "game/battle/QMRCBattlePlan.h"

// The pictures and sounds a side uses in one play: image-cache slots (-1: none), background
// slots, the first sound buffer of each sound slot, and per figure place the effect flags
// (which sounds it has played).
struct BattleSideSlots {
    static const int kFireSound = 1, kSecondSound = 2, kFlightSound = 4;  // effect flag bits
    int figure = -1, weapon = -1;
    int effect[2] = {-1, -1};
    int extra[4] = {-1, -1, -1, -1};
    int background[3] = {-1, -1, -1};
    int sound[5] = {-1, -1, -1, -1, -1};
    int effectFlags[BattleSideState::kPlaces] = {};
};

struct BattleDrawContext {
    static const int kImages = 14, kBackgrounds = 5;
    BattlePlan* plan = nullptr;
    BattleSideSlots* slots = nullptr;  // two, the attacker's first
    const ClashreelImage* images[kImages] = {};
    const ClashreelImage* backgrounds[kBackgrounds] = {};
    int backgroundNumbers[kBackgrounds] = {-1, -1, -1, -1, -1};
    BattleCanvas canvas[2];
    std::function<void(int side, int slot)> sound;  // may be empty

    const ClashreelImage* Image(int slot) const { return slot >= 0 && slot < kImages ? images[slot] : nullptr; }
    void PlaySlot(int side, int slot) const {
        if (sound) sound(side, slot);
    }
};

// Draws side s's pane for frame f (f below the play's total) by the side's scene script
// entry; false when the drawing kind has no renderer (the pane keeps its previous picture).
bool DrawSideScene(BattleDrawContext& context, int side, int frame);

// The fire effect of side s's armament code at the figure (x, y) of size type 0-3, t frames
// after the figure fires; plays the side's fire sound once per figure and play.
void DrawFireEffect(BattleDrawContext& context, int t, int side, int x, int y, int sizeType, int place);
// The incoming effect of the shooting side's code toward (tx, ty) in the struck side's pane;
// true once the shot strikes (never for a shot that misses). Plays the shooting side's flight
// sound once per shooter and play.
bool DrawIncomingEffect(BattleDrawContext& context, int t, int struckSide, int tx, int ty, int sizeType, int shotHits,
                        int place);
// The flash weapon's screen effect in the struck pane, u frames into the struck scene.
void DrawScreenEffect(BattleDrawContext& context, int u, int struckSide);
// Its grey level at u: 0-31, or -1 once it has ended (it starts at u = 39).
int ScreenEffectGrey(int u);
// The cell of the launch cloud under code 52's three missiles at t (fourteen steps of three
// frames); -1 before and after.
int LaunchSalvoBurstCell(int t);
// The frame, counted from t = 0, at which a hitting shot of `code` strikes when it needs no
// flight to its target; -1 for codes whose strike depends on the picture's flight.
int FixedImpactFrame(int code);
