// Merging: a troop worn down to half its members or fewer joins an own troop of its kind that
// has acted this turn, moving beside it and merging through the merge command.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"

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
    // A troop that merged or walked toward its partner is done for the turn, as the runner counts it.
    EXPECT_EQ(c.outcome != MergeCase::Stays, lastFinished);
    EXPECT_EQ(merged ? 3 + c.members : 3, state->GetTroop(0, partner)->CountMembers());
    if (!merged) {
        EXPECT_EQ(c.outcome == MergeCase::MovesNearer, At(weak).column > 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MergeActions, MergeActions,
    ::testing::Values(MergeCase{"NearPartner", kKindMergeNear, 2, 3, true, 1, MergeCase::Merges},
                      MergeCase{"FarPartnerApproachedByTheFarKind", kKindMergeFar, 2, 12, true, 1, MergeCase::MovesNearer},
                      MergeCase{"NearPartnerJoinedByTheFarKind", kKindMergeFar, 2, 3, true, 1, MergeCase::Merges},
                      MergeCase{"FarPartnerBeyondTheNearKind", kKindMergeNear, 2, 12, true, 1, MergeCase::Stays},
                      MergeCase{"TooManyMembersLeft", kKindMergeNear, 6, 3, true, 1, MergeCase::Stays},
                      MergeCase{"PartnerNotYetActed", kKindMergeNear, 2, 3, false, 1, MergeCase::Stays},
                      MergeCase{"RuleOff", kKindMergeNear, 2, 3, true, 0, MergeCase::Stays}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

// A troop short of half its weapon's members merges only while it is also short of its own
// full member count: one that gave members away in a merge counts what it kept as whole.
TEST_F(AiActionTest, AWeakenedTroopMergesOnlyBelowItsFullMemberCount) {
    struct Case {
        const char* name;
        int complement;  // recorded; 0 for a troop made during the game
        int members;
        bool merges;
    } cases[] = {
        {"made during the game", 0, 4, true},
        {"below its complement", 5, 4, true},
        {"at its complement", 4, 4, false},
        {"above half its weapon's members", 10, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleMerge, 1);
        const int partner = AddTroop(0, kTank, 6, 6, 3);
        state->GetTroop(0, partner)->flags |= TroopRecord::kActed;
        const int weak = AddTroop(0, kTank, 3, 6, c.members);
        state->GetTroop(0, weak)->memberComplement = static_cast<uint8_t>(c.complement);
        RunKind(kKindMergeNear, weak);
        const TroopRecord* after = state->GetTroop(0, weak);
        EXPECT_EQ(c.merges, !after || !after->IsOnMap());
        EXPECT_EQ(c.merges ? 3 + c.members : 3, state->GetTroop(0, partner)->CountMembers());
    }
}

// A partner at the edge of the kind's reach, or just beyond it, along the rows and the
// diagonals from an even and an odd row: the action looks for it exactly where the hex-by-hex
// partner search finds it.
struct ReachCase {
    const char* name;
    int kind;
    bool oddRow;      // the weakened troop's row
    int columnSteps;  // east (negative west) in whole hexes
    bool diagonal;    // down the south-east (columnSteps >= 0) or south-west diagonal
    int beyond;       // steps past the kind's reach
};

class MergeReach : public AiActionTest, public ::testing::WithParamInterface<ReachCase> {
protected:
    MergeReach() { mapSide = 48; }
};

TEST_P(MergeReach, APartnerIsSoughtExactlyWhereTheHexSearchFindsIt) {
    const ReachCase& c = GetParam();
    SetRule(kRuleMerge, 1);
    const HexPos start{20, c.oddRow ? 9 : 8};
    const int weak = AddTroop(0, kTank, start.column, start.row, 2);
    const int reach = host->Context().troopRules.GetMovePoints(0, weak) * (c.kind == kKindMergeFar ? 2 : 1);
    const int steps = reach + c.beyond;
    HexPos at = start;
    if (c.diagonal) {
        // Each step down a row slides half a hex: odd rows sit half a hex to the right.
        for (int s = 0; s < steps; ++s) {
            const bool odd = (at.row & 1) != 0;
            at.column += c.columnSteps >= 0 ? (odd ? 1 : 0) : (odd ? 0 : -1);
            ++at.row;
        }
    } else {
        at.column += c.columnSteps >= 0 ? steps : -steps;
    }
    ASSERT_TRUE(world->OnMap(at.column, at.row));
    const int partner = AddTroop(0, kTank, at.column, at.row, 3);
    state->GetTroop(0, partner)->flags |= TroopRecord::kActed;

    map->Update(0);
    int found;
    {
        QMRCThinkRanges ranges(*context, 0, weak);
        QMRCMergePartnerSearch search(host->Context(), 0, weak, &ranges.Planning());
        search.RunAt(start.column, start.row, reach);
        found = search.GetHitCount();
    }
    EXPECT_EQ(c.beyond == 0 ? 1 : 0, found);
    RunKind(c.kind, weak);
    const TroopRecord* after = state->GetTroop(0, weak);
    const bool acted = !after || !after->IsOnMap() || !(At(weak) == start);
    EXPECT_EQ(found > 0, acted);
}

INSTANTIATE_TEST_SUITE_P(
    MergeReach, MergeReach,
    ::testing::Values(ReachCase{"NearEast", kKindMergeNear, false, 1, false, 0},
                      ReachCase{"NearEastBeyond", kKindMergeNear, false, 1, false, 1},
                      ReachCase{"NearSouthEastFromEvenRow", kKindMergeNear, false, 1, true, 0},
                      ReachCase{"NearSouthEastFromOddRow", kKindMergeNear, true, 1, true, 0},
                      ReachCase{"NearSouthWestFromEvenRow", kKindMergeNear, false, -1, true, 0},
                      ReachCase{"NearSouthWestFromOddRow", kKindMergeNear, true, -1, true, 0},
                      ReachCase{"NearSouthWestBeyond", kKindMergeNear, true, -1, true, 1},
                      ReachCase{"FarWest", kKindMergeFar, true, -1, false, 0},
                      ReachCase{"FarSouthEastFromOddRow", kKindMergeFar, true, 1, true, 0},
                      ReachCase{"FarSouthEastBeyond", kKindMergeFar, false, 1, true, 1}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

}  // namespace
