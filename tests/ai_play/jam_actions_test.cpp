// Jamming: an electronic-warfare aircraft flies within its jamming range of the enemy aircraft
// that sees farthest and jams it; a target its country already jams is not chosen again.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "gamedata/HexGeometry.h"

namespace {

const int kFighter = 11;
const int kKindJam = 29;

class JamActions : public AiActionTest {
protected:
    int EcmSlotOf(const WeaponRecord& w) const {
        for (int i = 0; i < 5; ++i)
            if (w.HasArmament(*state, i) && w.GetArmamentKind(*state, i) == ArmamentEcm) return i;
        return 0;
    }
    int FindJammer() {
        for (int p = 0; p < state->GetWeaponCount(); ++p) {
            const WeaponRecord& w = state->GetWeaponAt(p);
            if (w.altitude <= 2 && w.HasEcmArmament(*state)) return w.id;
        }
        return -1;
    }
};

TEST_F(JamActions, JamsTheEnemyAircraftItCanReach) {
    struct Case {
        const char* name;
        bool alreadyJammed;
        bool jams;
    };
    const Case cases[] = {{"fresh target", false, true}, {"already jammed by us", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int jammerWeapon = FindJammer();
        ASSERT_GE(jammerWeapon, 0);
        const int enemy = AddTroop(1, kFighter, 11, 6, 3);
        if (c.alreadyJammed) state->GetTroop(1, enemy)->jammedBy = 1;
        // The bundled jamming armament reaches only its own hex; here it reaches three.
        const WeaponRecord* w = state->FindWeapon(jammerWeapon);
        state->EditArmament(w->slots[EcmSlotOf(*w)].armament)->range = 3;
        const int jammer = AddTroop(0, jammerWeapon, 3, 6, 1);
        RunKind(kKindJam, jammer);
        const QMRCThinkTask task = Task(jammer);
        EXPECT_EQ(c.jams ? kTaskJam : 0, task.kind);
        EXPECT_EQ(c.jams, (state->GetTroop(1, enemy)->jammedBy & 1) != 0 && !c.alreadyJammed);
        if (c.jams) {
            EXPECT_EQ(1, task.key);
            EXPECT_EQ(enemy, task.value);
            EXPECT_TRUE(At(jammer) == (HexPos{task.column, task.row}));
        }
    }
}

}  // namespace
