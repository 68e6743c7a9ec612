// The plan of one battle animation, worked out from the two side records before anything is
// drawn: per side the background, the figures' targets, which shots hit and kill, the hit
// points of each figure; the scene script of each pane and the play's length. Pure: the
// random draws come from the caller, so a seeded plan is the same every time.
#pragma once
#include <cstdint>
#include <functional>

#include "game/battle/BattleAnimationSideRecord.h"

enum BattleScene : int32_t { SceneIdle = 0, SceneFire = 1, SceneStruck = 2, SceneStatic = 3, SceneAfterStrike = 4 };

struct BattleSideState {
    static const int kPlaces = 10;
    int32_t sideCode = 0;
    int32_t background = 0;
    int32_t classIcon = 0;
    int32_t drawingKind = 0;
    int32_t altitude = 0;
    char weaponName[33] = {};
    int32_t armamentCode = 0;
    int32_t muzzleX = 0, muzzleY = 0;
    char troopName[33] = {};
    int32_t target[kPlaces] = {};
    uint8_t struck[kPlaces] = {};
    int32_t hitFrame[kPlaces] = {};
    int32_t jitterA[kPlaces] = {}, jitterB[kPlaces] = {}, jitterC[kPlaces] = {};
    int32_t hitPoints[kPlaces] = {};
    int32_t shotHits[kPlaces] = {};
    int32_t criticalMoment = -1;
    int32_t figureCount = 0;  // places shown at the start
    int32_t imageNumber = 0;
    uint8_t layoutFlag = 0;
};

struct BattlePlan {
    static const int kScenes = 5;
    static const int kSceneFrames = 75;
    BattleSideState side[2];
    int32_t script[2][kScenes] = {};
    int32_t totalFrames = 0;
    bool joined[2] = {false, false};
    bool night = false;

    // The scene of frame f (at most the last one).
    static int SceneOf(int frame) { return frame / kSceneFrames < kScenes ? frame / kSceneFrames : kScenes - 1; }
    // How many figures of side s fall during the play (places whose hit points a killing
    // shot of the other side takes to 0).
    int CountFalls(int s) const;
};

bool IsSingleFigureKind(int kind);
bool IsSurfaceDrawingKind(int kind);

// The background number of a side from its altitude, terrain and armament code.
int ChooseBackground(int altitude, int terrain, int armamentCode);

// `random` answers like the standard library's rand (0 and up).
void MakeBattlePlan(const BattleAnimationSideRecord records[2], const std::function<int()>& random, BattlePlan& plan);

// Pane origins on a desktop of width w and height h (attacker first).
struct BattlePanePlacement {
    int x[2], y[2], width[2];
};
BattlePanePlacement PlaceBattlePanes(const BattlePlan& plan, int w, int h);
