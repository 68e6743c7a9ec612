// Merging: a troop worn down to half its members or fewer joins an own troop of its kind that
// has acted this turn, moving beside it and merging through the merge command.
#include <gtest/gtest.h>

#include "action_fixture.h"

namespace {

const int kTank = 191;
const int kKindMergeFar = 35, kKindMergeNear = 36;
const int kRuleMerge = 18;

struct MergeCase {
    const char* name;
    int kind;
    int members;        // the weakened troop's live members (the partner has 3)
    int distance;       // columns between them
    bool partnerActed;
    int ruleOn;
    enum { Stays, MovesNearer, Merges } outcome;
};

class MergeActions : public AiActionTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeActions, AWeakenedTroopJoinsAPartnerThatHasActed) {
    const MergeCase& c = GetParam();
    SetRule(kRuleMerge, c.ruleOn);
    const int partner = AddTroop(0, kTank, 3 + c.distance, 6, 3);
    if (c.partnerActed) state->GetTroop(0, partner)->flags |= TroopRecord::kActed;
    const int weak = AddTroop(0, kTank, 3, 6, c.members);
    RunKind(c.kind, weak);
    const TroopRecord* after = state->GetTroop(0, weak);
    const bool merged = !after || !after->IsOnMap();
    EXPECT_EQ(c.outcome == MergeCase::Merges, merged);
    EXPECT_EQ(merged ? 3 + c.members : 3, state->GetTroop(0, partner)->CountMembers());
    if (!merged) EXPECT_EQ(c.outcome == MergeCase::MovesNearer, At(weak).column > 3);
}

INSTANTIATE_TEST_SUITE_P(
    MergeActions, MergeActions,
    ::testing::Values(MergeCase{"NearPartner", kKindMergeNear, 2, 3, true, 1, MergeCase::Merges},
                      MergeCase{"FarPartnerApproachedByTheFarKind", kKindMergeFar, 2, 12, true, 1, MergeCase::MovesNearer},
                      MergeCase{"FarPartnerBeyondTheNearKind", kKindMergeNear, 2, 12, true, 1, MergeCase::Stays},
                      MergeCase{"TooManyMembersLeft", kKindMergeNear, 6, 3, true, 1, MergeCase::Stays},
                      MergeCase{"PartnerNotYetActed", kKindMergeNear, 2, 3, false, 1, MergeCase::Stays},
                      MergeCase{"RuleOff", kKindMergeNear, 2, 3, true, 0, MergeCase::Stays}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

}  // namespace
