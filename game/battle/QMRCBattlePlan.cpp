#include "game/battle/QMRCBattlePlan.h"

#include <algorithm>
#include <cstring>

using namespace BattleCodes;

namespace {

int Clamp10(int n) { return n < 0 ? 0 : n > 10 ? 10 : n; }

void CopyName(char (&out)[33], const char* text) {
    std::memset(out, 0, sizeof out);
    if (text) std::strncpy(out, text, 32);
}

int SeaBackground(int number) {
    switch (number) {
    case 14: return 53;
    case 15: return 62;
    case 27: return 54;
    case 28: return 63;
    case 38: return 56;
    case 39: return 57;
    default: return kSeaDefault;
    }
}

bool IsSheltered(int kind) { return kind == 5 || kind == 8 || kind == 31 || kind == 38 || kind == 39; }

void SetScript(int32_t (&script)[BattlePlan::kScenes], std::initializer_list<int> entries) {
    std::fill(std::begin(script), std::end(script), SceneIdle);
    int i = 0;
    for (int e : entries) script[i++] = e;
}

void SetUpSide(BattlePlan& plan, int s, const BattleAnimationSideRecord& r, const BattleAnimationSideRecord& o,
               const std::function<int()>& random) {
    BattleSideState& st = plan.side[s];
    st = BattleSideState();
    st.sideCode = r.sideCode;
    st.classIcon = r.classIcon;
    st.altitude = r.altitude;
    st.drawingKind = r.unit ? r.unit->byte2 : 0;
    st.layoutFlag = r.unit ? r.unit->byte3 : 0;
    st.imageNumber = r.unit ? (r.unit->value54 ? r.unit->value54 : r.unit->weaponId) : r.weaponId;
    if (r.slot >= 0 && r.slot < 5 && r.unit) {
        st.armamentCode = r.unit->entries[r.slot].a;
        st.muzzleX = r.unit->entries[r.slot].b;
        st.muzzleY = r.unit->entries[r.slot].c;
    }
    st.background = ChooseBackground(r.altitude, r.terrain, st.armamentCode);
    CopyName(st.weaponName, r.weaponName);
    CopyName(st.troopName, r.troopName);
    for (int i = 0; i < BattleSideState::kPlaces; ++i) {
        st.target[i] = -1;
        st.hitFrame[i] = -1;
        st.jitterA[i] = random() % 100;
        st.jitterB[i] = random() % 100;
        st.jitterC[i] = random() % 100;
    }
    int n = Clamp10(r.figuresAtStart);
    if (s == 1 && plan.side[0].armamentCode == kBurstStrike) n = r.figuresNow != 0 ? 10 : 1;
    st.figureCount = n;
    if (IsSingleFigureKind(st.drawingKind))
        st.hitPoints[0] = n;
    else
        for (int i = 0; i < n; ++i) st.hitPoints[i] = 1;

    const int c = st.armamentCode == kBurstStrike ? 5 : Clamp10(o.figuresAtStart);
    const int otherKind = o.unit ? o.unit->byte2 : 0;
    if (c > 0) {
        int list[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int j = c - 1; j >= 1; --j) std::swap(list[j], list[random() % c]);
        for (int i = 0; i < BattleSideState::kPlaces; ++i)
            st.target[i] = IsSingleFigureKind(otherKind) ? 0 : list[i % c];
    }
    st.criticalMoment = r.critical ? 0 : -1;
    SetScript(plan.script[s], {SceneFire, SceneStruck, SceneIdle});
}

void PlanShots(BattlePlan& plan, const BattleAnimationSideRecord records[2], int k) {
    BattleSideState& me = plan.side[k];
    BattleSideState& other = plan.side[1 - k];
    const BattleAnimationSideRecord& o = records[1 - k];
    int losses = Clamp10(o.figuresAtStart) - Clamp10(o.figuresNow);
    int shooters = Clamp10(records[k].figuresAtStart);
    if (me.armamentCode == kBurstStrike) {
        losses = 5 - std::min(Clamp10(o.figuresNow), 2);
        shooters = 5;
    }
    for (int i = 0; i < losses && i < BattleSideState::kPlaces; ++i) me.shotHits[i] = 1;
    const int hits = records[k].hits;
    if (hits > losses)
        for (int i = std::max(losses, 0); i < hits && i < BattleSideState::kPlaces; ++i) {
            me.shotHits[i] = 1;
            if (me.target[i] >= 0) ++other.hitPoints[me.target[i]];
        }
    for (int j = shooters; j < BattleSideState::kPlaces; ++j)
        if (!me.shotHits[j]) me.target[j] = -1;
}

}  // namespace

bool IsSingleFigureKind(int kind) {
    return kind == 1 || kind == 7 || kind == 8 || kind == 9 || (kind >= 20 && kind <= 30) || kind == 32 ||
           kind == 36 || kind == 37;
}

bool IsSurfaceDrawingKind(int kind) { return (kind >= 0 && kind <= 9) || kind == 31 || (kind >= 36 && kind <= 39); }

int ChooseBackground(int altitude, int terrain, int armamentCode) {
    const int number = terrain - 1;
    if (altitude >= 0 && altitude <= 2) return kSky;
    if (altitude == 4) return SeaBackground(number);
    if (altitude == 5) return armamentCode == kGroundHarbourBoom ? SeaBackground(number) : kUnderwater;
    return number < 0 ? 0 : number > 63 ? 63 : number;
}

int BattlePlan::CountFalls(int s) const {
    const BattleSideState& me = side[s];
    const BattleSideState& other = side[1 - s];
    int hp[BattleSideState::kPlaces];
    std::copy(std::begin(me.hitPoints), std::end(me.hitPoints), hp);
    for (int i = 0; i < BattleSideState::kPlaces; ++i)
        if (other.shotHits[i] && other.target[i] >= 0) --hp[other.target[i]];
    if (IsSingleFigureKind(me.drawingKind)) return me.figureCount - std::max(hp[0], 0);
    int standing = 0;
    for (int i = 0; i < me.figureCount; ++i) standing += hp[i] > 0;
    return me.figureCount - standing;
}

void MakeBattlePlan(const BattleAnimationSideRecord records[2], const std::function<int()>& random, BattlePlan& plan) {
    plan = BattlePlan();
    plan.night = records[0].night != 0;
    SetUpSide(plan, 0, records[0], records[1], random);
    SetUpSide(plan, 1, records[1], records[0], random);
    BattleSideState& a = plan.side[0];
    BattleSideState& d = plan.side[1];

    // A wide joined pane shows a surface unit struck from the air or from under the sea.
    if (a.sideCode != kHiddenSide && d.sideCode != kHiddenSide) {
        if (IsSurfaceDrawingKind(a.drawingKind) && !IsSurfaceDrawingKind(d.drawingKind) && !IsSheltered(a.drawingKind))
            plan.joined[0] = true;
        else if (IsSurfaceDrawingKind(d.drawingKind) && !IsSurfaceDrawingKind(a.drawingKind) &&
                 !IsSheltered(d.drawingKind))
            plan.joined[1] = true;
    }
    if (a.armamentCode == kBeam || d.armamentCode == kBeam) plan.joined[0] = plan.joined[1] = false;

    PlanShots(plan, records, 0);
    PlanShots(plan, records, 1);

    const int kSceneFrames = BattlePlan::kSceneFrames;
    if ((a.armamentCode == kBeam && (d.drawingKind == 31 || d.drawingKind == 8)) ||
        (d.armamentCode == kBeam && (a.drawingKind == 31 || a.drawingKind == 8))) {
        plan.totalFrames = kSceneFrames;
    } else if (a.sideCode == kHiddenSide) {
        SetScript(plan.script[0], {SceneStatic, SceneStatic, SceneStatic});
        SetScript(plan.script[1], {SceneStruck, SceneIdle, SceneIdle});
        plan.totalFrames = kSceneFrames;
    } else if (d.sideCode == kHiddenSide) {
        SetScript(plan.script[1], {SceneStatic, SceneStatic, SceneStatic});
        if (a.armamentCode > 0) {
            SetScript(plan.script[0], {SceneFire, SceneStruck, SceneIdle});
            plan.totalFrames = 2 * kSceneFrames;
        } else {
            SetScript(plan.script[0], {SceneStruck, SceneIdle, SceneIdle});
            plan.totalFrames = kSceneFrames;
        }
    } else if (records[0].counterFire) {
        SetScript(plan.script[0], {SceneFire, SceneIdle, SceneIdle, SceneStruck, SceneIdle});
        SetScript(plan.script[1], {SceneIdle, SceneStruck, SceneFire, SceneIdle, SceneIdle});
        const bool answers = records[1].figuresNow != 0 && d.armamentCode != 0;
        plan.totalFrames = (answers ? 4 : 2) * kSceneFrames;
        for (int j = Clamp10(records[1].figuresNow); j < BattleSideState::kPlaces; ++j)
            if (!d.shotHits[j]) d.target[j] = -1;
    } else {
        plan.totalFrames = 2 * kSceneFrames;
    }

    for (int s = 0; s < 2; ++s) {
        if (plan.side[1 - s].armamentCode != kBurstStrike) continue;
        for (int e = 0; e < 4; ++e)
            if (plan.script[s][e] == SceneIdle) {
                plan.script[s][e] = SceneAfterStrike;
                plan.script[s][e + 1] = SceneIdle;
                break;
            }
    }
    if (a.armamentCode == kBurstStrike || d.armamentCode == kBurstStrike) plan.totalFrames += kSceneFrames;
}

BattlePanePlacement PlaceBattlePanes(const BattlePlan& plan, int w, int h) {
    BattlePanePlacement p = {};
    p.width[0] = plan.joined[0] ? 960 : 500;
    p.width[1] = plan.joined[1] ? 960 : 500;
    if (!plan.joined[0] && !plan.joined[1]) {
        p.y[0] = p.y[1] = h / 2 - 150;
        if (w >= 1016) {
            p.x[0] = w / 2 - 508;
            p.x[1] = w / 2 + 8;
        } else {
            p.x[0] = 0;
            p.x[1] = w - 500;
        }
        const int ab = plan.side[0].background, db = plan.side[1].background;
        int d = 0;
        if (plan.side[0].sideCode != kHiddenSide && plan.side[1].sideCode != kHiddenSide) {
            if ((ab == kSky && db != kSky) || (ab != kSky && ab != kUnderwater && db == kUnderwater))
                d = -1;
            else if ((ab != kSky && db == kSky) || (ab == kUnderwater && db != kUnderwater))
                d = 1;
        }
        p.y[0] += 300 * d / 8;
        p.y[1] -= 300 * d / 8;
        return p;
    }
    p.x[0] = p.x[1] = (w - 960) / 2;
    const int upper = (h - 600) / 4, lower = h / 2 + (h - 600) / 4;
    if (plan.joined[0]) {
        p.x[1] += 460;
        p.y[0] = upper;
        p.y[1] = lower;
    } else {
        p.y[1] = upper;
        p.y[0] = lower;
    }
    return p;
}
