// Renaming a troop: trailing blanks go, an empty name is refused, and the name never runs
// past the record's field nor splits a double-byte character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/info/QMRCTroopNameDialog.h"
#include "game/info/QMRCTroopListWindow.h"

namespace {

std::string NameOf(const TroopRecord& t) { return std::string(t.name, strnlen(t.name, sizeof t.name)); }

TEST(TroopName, StoresTrimmedAndBoundedNames) {
    const std::string kanji = "漢";  // two bytes in code page 932
    ASSERT_EQ(kanji.size(), 2u);
    struct Case {
        std::string typed;
        bool stored;
        std::string name;  // what the record holds afterwards
    } cases[] = {
        {"abc  ", true, "abc"},
        {"  lead", true, "  lead"},
        {"名前　　", true, "名前"},             // full-width blanks at the end
        {"　　　", false, "old name"},          // full-width blanks only
        {"", false, "old name"},
        {"   ", false, "old name"},
        {std::string(40, 'x'), true, std::string(32, 'x')},
        {std::string(32, 'x'), true, std::string(32, 'x')},  // a full field keeps its last byte
        {std::string(30, 'x') + kanji, true, std::string(30, 'x') + kanji},
        {std::string(31, 'x') + kanji, true, std::string(31, 'x')},  // the character is not split
        {"\x81\x40" "a", true, "\x81\x40" "a"},                     // a leading full-width blank stays
    };
    for (const Case& c : cases) {
        TroopRecord t = {};
        std::memset(t.name, 'Z', sizeof t.name);
        std::strcpy(t.name, "old name");
        EXPECT_EQ(StoreTroopName(t, c.typed), c.stored) << c.typed;
        EXPECT_EQ(NameOf(t), c.name) << c.typed;
        if (c.stored)  // nothing of the old name is left behind the new one
            for (size_t i = c.name.size(); i < sizeof t.name; ++i) EXPECT_EQ(0, t.name[i]) << c.typed << " at " << i;
    }
    EXPECT_EQ(kTroopNameLimit, 32);
}

TEST(TroopSerialChooser, OwnSerialGoesBeforeTheFirstFreeNumberAboveIt) {
    struct Case {
        std::vector<int> free;
        int own;
        std::vector<int> choices;
        int selected;
    } cases[] = {
        {{2, 5, 9}, 4, {2, 4, 5, 9}, 1},
        {{2, 5, 9}, 12, {2, 5, 9, 12}, 3},
        {{}, 7, {7}, 0},
        {{3}, 1, {1, 3}, 0},
    };
    for (const Case& c : cases) {
        int selected = -1;
        EXPECT_EQ(SerialChoices(c.free, c.own, selected), c.choices);
        EXPECT_EQ(selected, c.selected);
    }
}

}  // namespace
