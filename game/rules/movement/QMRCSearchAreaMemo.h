// What the attack-area update painted for each troop, so that the next update repaints only
// around the troops whose areas changed: the layers are bitwise ORs, so clearing the hexes a
// changed troop had painted and repainting every troop that reaches them gives what a
// whole-map repaint gives.
#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/movement/QMRCSearchAreaInputs.h"

// One troop's painted areas, as the viewing country sees it.
struct QMRCTroopAreas {
    struct Range {
        int8_t paintLayer;
        bool canHit;
        int16_t radius;
    };
    static const int kMaxRanges = 8;  // one a layer and the two that ride along

    bool on = false;  // painted at all: on the map, finished, on its own hex
    int column = 0, row = 0;
    bool seen = false;
    int relation = 0;
    int rangeCount = 0;
    Range ranges[kMaxRanges] = {};
    int support = 0;  // the support area's radius, 0 none
    bool transport = false;
    int goalColumn = 0, goalRow = 0;

    // The radius of the disc the areas lie within; 0 with no area.
    int Reach() const;
    bool operator==(const QMRCTroopAreas& o) const;
    bool operator!=(const QMRCTroopAreas& o) const { return !(*this == o); }
};

struct QMRCSearchAreaMemo {
    static const int kSides = 9;
    // The layers, grid and hex records painted on: the memo holds only for them.
    uint32_t layersSerial = 0, gridSerial = 0;
    const void* hexes = nullptr;
    int width = -1, height = -1;
    std::vector<QMRCTroopAreas> troops[kSides];  // by side, then troop index
    // What the troops' areas were worked out from: while these hold, a troop whose record did
    // not change keeps its areas.
    bool inputsKnown = false;
    QMRCAreaInputs inputs;
    QMRCAreaRecords records;
    // Which slots of each side the last comparison found changed; kept so that no update
    // allocates them again.
    std::vector<char> changedSlots[kSides];
};
