// The computer player's doctrine: rows of (selector, action kinds to try in order). The
// runner walks the rows in order and, for each, the side's troops that match the selector.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "game/ai/ThinkActionKind.h"

// Selectors: 0-56 a weapon unit class; above them the troop kinds below.
enum QMRCDoctrineSelector : int16_t {
    kSelectAny = 57,
    kSelectCaptures = 58,     // weapon flag 0x0080
    kSelectRepairs = 59,      // weapon flag 0x0100
    kSelectEngineers = 60,    // weapon flag 0x1000
    kSelectArmed = 61,        // an armament slot usable now
    kSelectMineClearers = 62, // weapon flag 0x0001 or 0x0002
    kSelectLandMines = 63,    // weapon flag 0x0001
    kSelectSeaMines = 64,     // weapon flag 0x0002
};

struct DoctrineRecord {
    constexpr DoctrineRecord(int16_t rowSelector, std::initializer_list<ThinkActionKind> rowKinds)
        : selector(rowSelector), kinds() {
        int k = 0;
        for (ThinkActionKind kind : rowKinds) kinds[k++] = static_cast<int16_t>(kind);
    }
    int16_t selector;
    int16_t kinds[12];  // action kinds, 0 an empty entry; the empty entries come last
};

const int kDoctrineRowCount = 130;

extern const DoctrineRecord ThinkDoctrineTable[kDoctrineRowCount];
// The civilian side's one row.
extern const DoctrineRecord ThinkCivilianDoctrine;
