// The doctrine table as data, and the target country choice as a table of cases.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "game/ai/QMRCTargetCountry.h"
#include "game/ai/QMRCThinkDoctrineTable.h"
#include "game/ai/QMRCThinkProcAction.h"

namespace {

TEST(DoctrineTable, EveryRowNamesKnownKindsWithItsEmptyEntriesLast) {
    for (int r = 0; r < kDoctrineRowCount; ++r) {
        const DoctrineRecord& row = ThinkDoctrineTable[r];
        EXPECT_GE(row.selector, 0) << "row " << r;
        EXPECT_LE(row.selector, kSelectSeaMines) << "row " << r;
        bool ended = false;
        int used = 0;
        for (int k = 0; k < 12; ++k) {
            const int kind = row.kinds[k];
            if (kind == 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "row " << r << ": an entry after an empty one";
            EXPECT_GE(kind, 1) << "row " << r;
            EXPECT_LE(kind, kLastActionKind) << "row " << r;
            ++used;
        }
        EXPECT_GT(used, 0) << "row " << r;
    }
    EXPECT_EQ(kSelectAny, ThinkCivilianDoctrine.selector);
    EXPECT_EQ(41, ThinkCivilianDoctrine.kinds[0]);
}

TEST(DoctrineTable, EveryWeaponClassHasRowsExceptWarheadsAndHeadquarters) {
    std::set<int> classes;
    for (int r = 0; r < kDoctrineRowCount; ++r)
        if (ThinkDoctrineTable[r].selector < kSelectAny) classes.insert(ThinkDoctrineTable[r].selector);
    for (int c = 0; c < kSelectAny; ++c) {
        const bool expected = c != 34 && c != 39;
        EXPECT_EQ(expected, classes.count(c) == 1) << "class " << c;
    }
}

TEST(DoctrineTable, KindsWithoutAnActionCreateNothing) {
    EXPECT_FALSE(HasThinkAction(kActionKindWithoutAction));
    EXPECT_FALSE(HasThinkAction(46));
    EXPECT_FALSE(HasThinkAction(0));
    for (int kind : {2, 7, 9, 12, 23}) EXPECT_TRUE(HasThinkAction(kind)) << kind;
}

TEST(DoctrineTable, EveryKindTheRowsUseHasAnAction) {
    for (int kind = 1; kind <= 45; ++kind)
        EXPECT_EQ(kind != kActionKindWithoutAction, HasThinkAction(kind)) << "kind " << kind;
}

// Scripted draws of the game's random pool; every draw is recorded.
struct ScriptedRandom {
    std::vector<int> values;
    std::vector<std::pair<int, int>> asked;
    size_t next = 0;
    int operator()(int lo, int hi) {
        asked.push_back({lo, hi});
        const int v = next < values.size() ? values[next++] : lo;
        return v < lo ? lo : v > hi ? hi : v;
    }
};

TEST(TargetCountry, ChoiceTable) {
    typedef QMRCTargetChoice T;
    struct Case {
        const char* name;
        T::Relation relation[4];
        int cost[4], nearest[4], hexDistance[4];
        std::vector<int> draws;
        int expected;
    };
    const int U = kUnreachableDistance;
    const Case cases[] = {
        {"one candidate, whatever its distance", {T::None, T::Hostile, T::None, T::None}, {0, U, 0, 0}, {}, {}, {}, 1},
        {"a pool below the threshold wins", {T::None, T::Hostile, T::Hostile, T::Hostile}, {0, 10, 30, 20}, {0, 50, 1, 1},
         {}, {9, 1}, 3},  // threshold 21: pool {1, 3}, pick 1 -> country 3
        {"the building score without a pool", {T::None, T::Hostile, T::Hostile, T::None}, {0, 40, 30, 0},
         {0, 5, 20, 0}, {}, {15}, 1},  // threshold 27; 5 + min(40, 10) = 15 beats 20 + 30 = 50
        {"equal building scores: the first country", {T::None, T::Hostile, T::Hostile, T::None}, {0, 40, 40, 0},
         {0, 5, 5, 0}, {}, {15}, 1},
        {"unreachable capitals: the nearest on the map", {T::None, T::Hostile, T::Hostile, T::None}, {0, U, U, 0},
         {0, 0, 0, 0}, {0, 20, 10, 0}, {}, 2},
        {"pact partners only", {T::None, T::None, T::None, T::Pact}, {0, 0, 0, 90}, {}, {}, {}, 3},
        {"hostile before pact", {T::None, T::Pact, T::Hostile, T::None}, {0, 5, 90, 0}, {}, {}, {}, 2},
        {"nobody", {T::None, T::None, T::None, T::None}, {}, {}, {}, {}, kNoTargetCountry},
    };
    for (const Case& c : cases) {
        QMRCTargetChoice choice;
        for (int i = 0; i < 4; ++i) {
            choice.relation[i] = c.relation[i];
            choice.capitalCost[i] = c.cost[i];
            choice.nearestBuildingCost[i] = c.nearest[i];
            choice.capitalHexDistance[i] = c.hexDistance[i];
        }
        ScriptedRandom random;
        random.values = c.draws;
        EXPECT_EQ(c.expected, PickTargetCountry(choice, std::ref(random))) << c.name;
        for (const auto& range : random.asked) EXPECT_LE(range.first, range.second) << c.name << ": an empty pick";
    }
}

}  // namespace
