// Surprise fire on a moving troop. Interception: enemy troops whose interception zone
// covers a hex the mover enters fire at it one after the other. Ambush: an enemy the mover
// cannot see, next to the hex where it stops, attacks it after the move. Interceptor
// references are packed (index << 16) | side code.
#pragma once
#include <vector>

#include "game/rules/commands/QMRCAttackSequence.h"
#include "game/rules/commands/CommandKind.h"

struct PackedTroopList {
    static uint32_t Pack(int code, int index) { return (uint32_t(index) << 16) | uint32_t(code & 0xFFFF); }
    static int Code(uint32_t packed) { return static_cast<int16_t>(packed & 0xFFFF); }
    static int Index(uint32_t packed) { return static_cast<int>(packed >> 16); }
    static bool Contains(const std::vector<uint32_t>& list, int code, int index);
};

class QMRCInterception {
public:
    QMRCInterception(QMRCCombatValues& values, QMRCCommandState& state, QMRCAttackSequence& attack)
        : values_(values), state_(state), attack_(attack) {}

    bool FindInterceptors(int moverCode, int moverIndex, std::vector<uint32_t>& list);
    void FightInterceptors(int moverCode, int moverIndex, CommandKind commandKind, const std::vector<uint32_t>& list);
    void TryIntercept(int moverCode, int moverIndex, CommandKind commandKind);
    bool CanInterceptAt(int code, int index, int distance, int targetLayer, int targetClass) const;
    void RecordMovedTroop(int code, int index);
    // The ambush check for the acting troop stopping at the hex.
    void RunInterceptionAt(int column, int row);

private:
    bool MayAmbush(const HexStackEntry& entry, int column, int row, int moverColumn, int moverRow) const;
    bool IsHarmlessTerritory(int column, int row, int country) const;

    QMRCCombatValues& values_;
    QMRCCommandState& state_;
    QMRCAttackSequence& attack_;
};
