// Seeded battles for the play set-up and drawing tests: two sides described by a few numbers.
#pragma once
#include "game/battle/QMRCBattlePlan.h"

namespace {

// A fixed generator, so that a plan is the same on every run.
struct Lcg {
    unsigned state;
    int operator()() {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

struct Side {
    int code = 1;        // country, 9 hidden
    int kind = 0;        // drawing kind
    int armament = 1;    // armament code of slot 0 (0: fires nothing)
    int at = 10, now = 10;
    int hits = 0;
    int altitude = 3;
};

struct Battle {
    ClashreelUnitRecord units[2] = {};
    BattleAnimationSideRecord records[2] = {};
    Battle(const Side& a, const Side& d, bool counterFire) {
        const Side* sides[2] = {&a, &d};
        for (int s = 0; s < 2; ++s) {
            units[s].byte2 = static_cast<uint8_t>(sides[s]->kind);
            units[s].entries[0].a = static_cast<int16_t>(sides[s]->armament);
            BattleAnimationSideRecord& r = records[s];
            r.sideCode = sides[s]->code;
            r.altitude = sides[s]->altitude;
            r.slot = sides[s]->armament ? 0 : -1;
            r.terrain = 2;
            r.figuresAtStart = sides[s]->at;
            r.figuresNow = sides[s]->now;
            r.hits = sides[s]->hits;
            r.unit = &units[s];
            r.weaponName = "w";
            r.troopName = "t";
        }
        records[0].counterFire = counterFire ? 1 : 0;
    }
    BattlePlan Plan(unsigned seed = 7) const {
        BattlePlan plan;
        Lcg random{seed};
        MakeBattlePlan(records, random, plan);
        return plan;
    }
};

Side With(int code, int kind, int armament, int at, int now, int hits) {
    Side s;
    s.code = code;
    s.kind = kind;
    s.armament = armament;
    s.at = at;
    s.now = now;
    s.hits = hits;
    return s;
}

}  // namespace
