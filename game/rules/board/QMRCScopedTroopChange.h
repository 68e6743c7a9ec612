// A temporary change of a troop's member strengths for a "what if" evaluation: the
// troop's own strengths come back when the change goes out of scope, on every path
// (return, early return or exception), so no evaluation can leave a live record altered.
#pragma once
#include <cstdint>
#include <cstring>

#include "gamedata/TroopRecord.h"

class QMRCScopedTroopChange {
public:
    // Sets the troop's members to the low bytes of strengths[0..9].
    QMRCScopedTroopChange(TroopRecord& troop, const int16_t* strengths) : troop_(troop) {
        std::memcpy(saved_, troop.members, sizeof saved_);
        for (int i = 0; i < 10; ++i) troop.members[i] = static_cast<uint8_t>(strengths[i] & 0xFF);
    }
    // Keeps the members as they are now: whatever the scope writes into them is undone.
    explicit QMRCScopedTroopChange(TroopRecord& troop) : troop_(troop) {
        std::memcpy(saved_, troop.members, sizeof saved_);
    }
    ~QMRCScopedTroopChange() { std::memcpy(troop_.members, saved_, sizeof saved_); }

    QMRCScopedTroopChange(const QMRCScopedTroopChange&) = delete;
    QMRCScopedTroopChange& operator=(const QMRCScopedTroopChange&) = delete;

private:
    static_assert(sizeof(TroopRecord::members) == 10, "a troop has ten members");
    TroopRecord& troop_;
    uint8_t saved_[10];
};
