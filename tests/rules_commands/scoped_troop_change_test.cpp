#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "command_world.h"
#include "game/rules/board/QMRCScopedTroopChange.h"

namespace {

const uint8_t kOwn[10] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
const int16_t kTrial[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0x150};  // the high byte is dropped

TroopRecord MakeTroop() {
    TroopRecord t;
    std::memset(&t, 0, sizeof(t));
    std::memcpy(t.members, kOwn, sizeof kOwn);
    return t;
}

void ExpectOwnMembers(const TroopRecord& t) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(kOwn[i], t.members[i]) << "member " << i;
}

TEST(ScopedTroopChange, SetsTheTrialStrengthsWhileInScope) {
    TroopRecord t = MakeTroop();
    {
        const QMRCScopedTroopChange change(t, kTrial);
        EXPECT_EQ(1, t.members[0]);
        EXPECT_EQ(0, t.members[1]);
        EXPECT_EQ(0x50, t.members[9]);
    }
    ExpectOwnMembers(t);
}

int EvaluateWithEarlyReturn(TroopRecord& t, bool early) {
    const QMRCScopedTroopChange change(t, kTrial);
    if (early) return -1;
    return t.CountMembers();
}

TEST(ScopedTroopChange, RestoresAfterAnEarlyReturn) {
    TroopRecord t = MakeTroop();
    EXPECT_EQ(-1, EvaluateWithEarlyReturn(t, true));
    ExpectOwnMembers(t);
    EXPECT_EQ(2, EvaluateWithEarlyReturn(t, false));
    ExpectOwnMembers(t);
}

TEST(ScopedTroopChange, RestoresWhenTheEvaluationThrows) {
    TroopRecord t = MakeTroop();
    try {
        const QMRCScopedTroopChange change(t, kTrial);
        throw std::runtime_error("evaluation failed");
    } catch (const std::runtime_error&) {
    }
    ExpectOwnMembers(t);
}

// Keeping the members as they are undoes whatever the scope writes into them, as the
// area fire's statistics need when they read the strengths a hit would leave.
TEST(ScopedTroopChange, KeepingUndoesWhatTheScopeWrote) {
    TroopRecord t = MakeTroop();
    {
        const QMRCScopedTroopChange keep(t);
        ExpectOwnMembers(t);
        std::memset(t.members, 0, sizeof t.members);
        t.members[3] = 99;
    }
    ExpectOwnMembers(t);
}

// The combat's "value at start / value now" evaluations leave the live troop as it was.
TEST(ScopedTroopChange, CombatEvaluationLeavesTheTroopAsItWas) {
    std::unique_ptr<CommandWorld> w = MakeWorld();
    const int a = w->Add(0, kTank, 4, 4, 10, 10);
    const int d = w->Add(1, kTank, 5, 4, 10, 10);
    w->PrepareAttack(0, a, 1, d);
    QMRCCombatantPair& pair = w->state.pair;
    for (int i = 0; i < 10; ++i) pair.side[1].strength[i] = static_cast<int16_t>(i < 3 ? 4 : 0);
    uint8_t before[10];
    std::memcpy(before, w->T(1, d).members, 10);
    const int atStart = pair.EvaluateAtStart(w->values, 1);
    const int now = pair.EvaluateNow(w->values, 1);
    EXPECT_GT(atStart, now);  // the trial strengths were in effect while evaluating
    EXPECT_EQ(0, std::memcmp(before, w->T(1, d).members, 10));
}

}  // namespace
