// The detail windows' paging, what they show of another country's cargo, and the rule that
// decides whether an arm change may run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "details_fixture.h"
#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCArmChangeDialog.h"
#include "game/info/QMRCArmChangeRules.h"
#include "game/info/QMRCDetailPaging.h"
#include "game/info/QMRCTroopDetailPanels.h"
#include "game/info/QMRCTroopListWindow.h"
#include "game/info/QMRCTroopSorting.h"

namespace {

TEST(WeaponPaging, NeighboursOfTheBaseWeaponOrItsLinkedWeapon) {
    const std::vector<int> list = {10, 20, 30, 40};
    struct Case {
        int base, linked, previous, next;
    } cases[] = {
        {10, -1, -1, 20},  // first: only a next
        {40, -1, 30, -1},  // last: only a previous
        {20, -1, 10, 30},
        {99, 30, 20, 40},  // not listed itself, but its linked weapon is
        {99, -1, -1, -1},  // neither listed (a warhead): no paging
    };
    for (const Case& c : cases) {
        const QMRCNeighbours n = FindWeaponNeighbours(list, c.base, c.linked);
        EXPECT_EQ(n.previous, c.previous) << c.base;
        EXPECT_EQ(n.next, c.next) << c.base;
    }
}

class TroopPagingTest : public DetailsTest {
protected:
    void SetUp() override {
        DetailsTest::SetUp();
        ground = FindWeapon([](const WeaponRecord& w) { return w.GetAltitude() == 3; });
        ASSERT_GE(ground, 0);
        for (int i = 0; i < 4; ++i) {
            TroopRecord t = MakeTroop(ground, 2 + i, 2);
            t.serial = static_cast<uint16_t>(i + 1);
            std::snprintf(t.name, sizeof t.name, "第%d中隊", i + 1);
            state->mapContents.troops.AddTroop(0, t);
        }
    }
    int ground = -1;
    QMRCListSort listOrder{TroopSortSerial, false};
};

TEST_F(TroopPagingTest, OwnAndAlliedTroopsPageInListOrderSkippingTroopsOutOfPlay) {
    TroopRecord* gone = state->mapContents.troops.GetTroop(0, 2);
    gone->stateLow = 0;  // no longer in play
    gone->stateHigh = 0;
    struct Case {
        int viewer, index, previous, next;
        bool allied;
    } cases[] = {
        {0, 1, 0, 3, false},   // skips troop 2, out of play
        {0, 0, -1, 1, false},  // the first has no previous
        {0, 3, 1, -1, false},
        {1, 1, -1, -1, false}, // another country: no paging
        {1, 1, 0, 3, true},    // an ally pages as the owner does
        {8, 1, 0, 3, false},   // the civilian side's view sees all
    };
    for (const Case& c : cases) {
        state->GetCountry(0).allianceMask = c.allied ? 0x02 : 0;
        state->GetCountry(1).allianceMask = c.allied ? 0x01 : 0;
        const QMRCNeighbours n = FindTroopNeighbours(*state, 0, c.index, c.viewer, listOrder);
        EXPECT_EQ(n.previous, c.previous) << "viewer " << c.viewer << " troop " << c.index << " allied " << c.allied;
        EXPECT_EQ(n.next, c.next) << "viewer " << c.viewer << " troop " << c.index << " allied " << c.allied;
    }
}

TEST_F(TroopPagingTest, PagingFollowsTheTroopListsSortOrder) {
    listOrder = QMRCListSort{TroopSortSerial, true};
    const QMRCNeighbours n = FindTroopNeighbours(*state, 0, 1, 0, listOrder);
    EXPECT_EQ(n.previous, 2);
    EXPECT_EQ(n.next, 0);
}

// The troop list's order lasts as long as the host that opened it: the next list of the same
// host, and the details paged from it, take it up; a list of another host starts afresh.
TEST_F(TroopPagingTest, TheTroopListsOrderLastsAsLongAsItsHost) {
    auto* first = new QMRCTroopListWindow(host);  // self-owned: deleted with its window
    ASSERT_TRUE(first->Create());
    first->SortBy(TroopSortSerial);  // the header already down: turned round
    ASSERT_TRUE(first->Descending());
    DestroyWindow(first->hwnd);

    auto* again = new QMRCTroopListWindow(host);
    ASSERT_TRUE(again->Create());
    EXPECT_TRUE(again->Descending());
    const QMRCNeighbours n = FindTroopNeighbours(*state, 0, 1, 0, host.Remembered().troopList);
    EXPECT_EQ(n.previous, 2);
    EXPECT_EQ(n.next, 0);
    DestroyWindow(again->hwnd);

    TestInfoHost other(*state);
    auto* fresh = new QMRCTroopListWindow(other);
    ASSERT_TRUE(fresh->Create());
    EXPECT_FALSE(fresh->Descending());
    DestroyWindow(fresh->hwnd);
}

// The troop list's headers and commands are strip buttons whose pictures carry their words,
// each from its strip file and cell; the sorted column's header stays held down.
TEST_F(TroopPagingTest, TheTroopListsButtonsAreStripButtonsAndTheSortedHeaderIsHeld) {
    auto* window = new QMRCTroopListWindow(host);  // self-owned: deleted with its window
    ASSERT_TRUE(window->Create());
    auto strip = [&](int id) { return dynamic_cast<swCStripButton*>(swCWindow::FromHandle(GetDlgItem(window->hwnd, id))); };
    const struct {
        int id;
        bool (*ofItsStrip)(swCStripButton*);
    } buttons[] = {
        {1001, [](swCStripButton* b) { return dynamic_cast<swCButton24x20*>(b) != nullptr; }},
        {1002, [](swCStripButton* b) { return dynamic_cast<swCButton24x20*>(b) != nullptr; }},
        {1003, [](swCStripButton* b) { return dynamic_cast<swCButton48x20*>(b) != nullptr; }},
        {1004, [](swCStripButton* b) { return dynamic_cast<swCButton48x20*>(b) != nullptr; }},
        {1005, [](swCStripButton* b) { return dynamic_cast<swCButton228x20*>(b) != nullptr; }},
        {1006, [](swCStripButton* b) { return dynamic_cast<swCButton228x20*>(b) != nullptr; }},
        {1007, [](swCStripButton* b) { return dynamic_cast<swCButton32x20*>(b) != nullptr; }},
        {1008, [](swCStripButton* b) { return dynamic_cast<swCButton28x20*>(b) != nullptr; }},
        {1009, [](swCStripButton* b) { return dynamic_cast<swCButton32x20*>(b) != nullptr; }},
        {1010, [](swCStripButton* b) { return dynamic_cast<swCButton32x20*>(b) != nullptr; }},
        {1011, [](swCStripButton* b) { return dynamic_cast<swCButton48x16*>(b) != nullptr; }},
        {1012, [](swCStripButton* b) { return dynamic_cast<swCButton48x16*>(b) != nullptr; }},
        {1013, [](swCStripButton* b) { return dynamic_cast<swCButton48x16*>(b) != nullptr; }},
        {1014, [](swCStripButton* b) { return dynamic_cast<swCButton48x16*>(b) != nullptr; }},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        ASSERT_NE(nullptr, strip(b.id));
        EXPECT_TRUE(b.ofItsStrip(strip(b.id)));
    }
    window->SortBy(TroopSortState);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(c == 2, strip(1001 + c)->alwaysPushed) << c;
    DestroyWindow(window->hwnd);
}

TEST_F(TroopPagingTest, CargoRowsAreQuestionMarksForCountriesThatMayNotSeeThem) {
    const int carrier = FindWeapon([](const WeaponRecord& w) { return w.CountCarrySlots() > 0 && w.GetAltitude() == 3; });
    ASSERT_GE(carrier, 0);
    TroopRecord c = MakeTroop(carrier, 6, 6);
    c.SetCargo(2, 1);  // an earlier slot empty: the carried troop still takes the first row
    const int index = state->mapContents.troops.AddTroop(0, c);
    const TroopRecord& truck = *state->mapContents.troops.GetTroop(0, index);
    const std::string carriedName(state->mapContents.troops.GetTroop(0, 1)->name);
    struct Case {
        int viewer;
        bool allied;
        bool visible;
    } cases[] = {{0, false, true}, {1, false, false}, {1, true, true}, {8, false, true}};
    for (const Case& k : cases) {
        state->GetCountry(0).allianceMask = k.allied ? 0x02 : 0;
        state->GetCountry(1).allianceMask = k.allied ? 0x01 : 0;
        RecordingCanvas canvas;
        DrawCargoPanel(canvas, *state, 0, truck, k.viewer);
        const std::vector<std::string> first = canvas.At(476, 268);
        ASSERT_EQ(first.size(), 1u) << "viewer " << k.viewer;
        EXPECT_EQ(first[0] == "？？？？？？？？？？？？？？？？", !k.visible) << "viewer " << k.viewer;
        EXPECT_EQ(first[0] == carriedName, k.visible) << "viewer " << k.viewer;
        EXPECT_EQ(canvas.At(476, 268 + 20 * 7).size(), k.visible ? 0u : 1u) << "viewer " << k.viewer;
    }
}

TEST_F(TroopPagingTest, ExperienceBandShowsDashesWithTheRuleOffOrAtTheTopRank) {
    struct Case {
        bool rule;
        int experience;
        const char* band;
    } cases[] = {{true, 0, "  0/ 20"}, {false, 0, "---/---"}, {true, 2550, "---/---"}};
    for (const Case& c : cases) {
        SetRule(RuleSwitchId::Experience, c.rule);
        TroopRecord t = *state->mapContents.troops.GetTroop(0, 0);
        t.experience = static_cast<uint16_t>(c.experience);
        RecordingCanvas canvas;
        DrawTroopPanel(canvas, *state, 0, t, *state->FindWeapon(t.weaponId));
        const std::vector<std::string> band = canvas.At(580, 68);
        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(band[0], c.band) << c.rule << " " << c.experience;
    }
}

// The member count reads against the troop's recorded complement (10 when none is recorded),
// whatever its weapon's members per troop, both for the troop and for the troops it carries.
TEST_F(TroopPagingTest, MembersCountAgainstTheTroopsComplement) {
    const int carrier = FindWeapon([](const WeaponRecord& w) { return w.CountCarrySlots() > 0 && w.GetAltitude() == 3; });
    ASSERT_GE(carrier, 0);
    const int perTroop = state->FindWeapon(state->mapContents.troops.GetTroop(0, 1)->weaponId)->members;
    const int other = perTroop % 9 + 1;  // 1 to 10, never the weapon's own count
    char otherShown[8];
    std::snprintf(otherShown, sizeof otherShown, "/%2d", other);
    struct Case {
        int complement, live;
        std::string shown;
    } cases[] = {{other, other - 1, otherShown}, {other, other, otherShown}, {0, 1, "/10"}};
    for (const Case& c : cases) {
        TroopRecord carried = *state->mapContents.troops.GetTroop(0, 1);
        std::fill(std::begin(carried.members), std::end(carried.members), 0);
        for (int i = 0; i < c.live; ++i) carried.members[i] = 5;
        carried.memberComplement = static_cast<uint8_t>(c.complement);
        *state->mapContents.troops.GetTroop(0, 1) = carried;
        RecordingCanvas panel;
        DrawTroopPanel(panel, *state, 0, carried, *state->FindWeapon(carried.weaponId));
        ASSERT_EQ(panel.At(496, 90).size(), 1u);
        EXPECT_EQ(panel.At(496, 90)[0], c.shown) << c.complement;

        TroopRecord truck = MakeTroop(carrier, 6, 6);
        truck.SetCargo(0, 1);
        RecordingCanvas cargo;
        DrawCargoPanel(cargo, *state, 0, truck, 0);
        ASSERT_EQ(cargo.At(686, 268).size(), 1u);
        EXPECT_EQ(cargo.At(686, 268)[0], c.shown) << c.complement;
    }
}

// The altitude layer is the info_btn.bmp plate of that layer in the mark's 56 x 18 place, not a
// loose word that spills over the frame beside it.
TEST_F(TroopPagingTest, AltitudeMarkIsThePlateOfTheWeaponsLayer) {
    const TroopRecord& t = *state->mapContents.troops.GetTroop(0, 0);
    for (int layer = 0; layer < 6; ++layer) {
        WeaponRecord shown = *state->FindWeapon(t.weaponId);
        shown.altitude = static_cast<decltype(shown.altitude)>(layer);
        RecordingCanvas canvas;
        DrawTroopPanel(canvas, *state, 0, t, shown);
        const std::vector<RECT> mark = canvas.CellsAt(632, 106);
        ASSERT_EQ(mark.size(), 1u) << "layer " << layer;
        EXPECT_EQ(mark[0].left, 352 + 56 * layer) << "layer " << layer;
        EXPECT_EQ(mark[0].top, 36) << "layer " << layer;
        EXPECT_EQ(mark[0].right - mark[0].left, 56) << "layer " << layer;
        EXPECT_EQ(mark[0].bottom - mark[0].top, 18) << "layer " << layer;
        for (const RecordingCanvas::Item& text : canvas.texts)
            EXPECT_FALSE(text.box.right > 632 && text.box.left < 688 && text.box.bottom > 106 && text.box.top < 124)
                << "\"" << text.text << "\" drawn over the altitude mark, layer " << layer;
    }
}

class ArmChangeRulesTest : public DetailsTest {
protected:
    void SetUp() override {
        DetailsTest::SetUp();
        weapon = FindWeapon([](const WeaponRecord& w) { return w.HasSeveralModes() && w.HasMode(0) && w.HasMode(1); });
        ASSERT_GE(weapon, 0) << "the bundled data has a weapon with two modes";
        TroopRecord t = MakeTroop(weapon, 4, 4);
        t.weaponMode = 0;
        troop = state->mapContents.troops.AddTroop(0, t);
    }
    int weapon = -1, troop = -1;
};

// The arm change dialog's rows stand 60 pixels higher than the detail windows' and each armed
// row lies on its bar of the plates sheet, from row 384 down.
TEST_F(ArmChangeRulesTest, ArmChangeRowsLieOnThePlatesHighlightBars) {
    const WeaponRecord& w = *state->FindWeapon(weapon);
    for (int mode = 0; mode < 2; ++mode) {
        RecordingCanvas canvas;
        DrawArmChangeRows(canvas, *state, mode, w);
        int armed = 0;
        for (int i = 0; i < ArmamentSlotCount; ++i)
            if (w.HasArmament(*state, i) && w.modes[mode].ammunition[i] > 0) {
                ++armed;
                bool found = false;
                for (const RecordingCanvas::DrawnCell& cell : canvas.cells)
                    if (cell.x == 8 && cell.y == 448 + 16 * i) {
                        found = true;
                        EXPECT_EQ(cell.source.top, kPlateHighlights + 16 * i) << "mode " << mode << " row " << i;
                        EXPECT_EQ(cell.source.left, 0);
                        EXPECT_EQ(cell.source.right, 704);
                    }
                EXPECT_TRUE(found) << "mode " << mode << " row " << i;
            }
        EXPECT_EQ(static_cast<size_t>(armed), canvas.cells.size()) << "mode " << mode;
    }
}

// A mode's plate carries its name in the picture: the figures written over it start at the
// armament rows, and no numbered armament label is written over the plate's name.
TEST_F(ArmChangeRulesTest, NothingIsWrittenOverAPlatesName) {
    const WeaponRecord& w = *state->FindWeapon(weapon);
    for (int mode = 0; mode < 4; ++mode) {
        if (!w.HasMode(mode)) continue;
        SCOPED_TRACE(mode);
        const int left = 272 * (mode % 2), top = 8 + 200 * (mode / 2);
        RecordingCanvas canvas;
        DrawArmChangePlateTexts(canvas, *state, w, mode);
        EXPECT_EQ(1u, canvas.At(left + 84, top + 132).size()) << "the members are written on the plate";
        for (const RecordingCanvas::Item& text : canvas.texts) {
            EXPECT_GE(text.box.top, top + 50) << "\"" << text.text << "\" over the plate's name";
            EXPECT_EQ(std::string::npos, text.text.find("武装")) << text.text;
        }
    }
}

TEST_F(ArmChangeRulesTest, ExchangesRunOnlyWhenTheRulesAllowThem) {
    const WeaponRecord* w = state->FindWeapon(weapon);
    int missing = -1;
    for (int m = 0; m < WeaponModeCount && missing < 0; ++m)
        if (!w->HasMode(m)) missing = m;
    struct Case {
        const char* what;
        bool running;
        int mode, source, funds, cost;
        QMRCArmChangeVerdict verdict;
    } cases[] = {
        {"own mode again", true, 0, 200, 1000, 10, QMRCArmChangeVerdict::Unchanged},
        {"building, funds enough", true, 1, 200, 1000, 1000, QMRCArmChangeVerdict::Accepted},
        {"building, funds short", true, 1, 200, 999, 1000, QMRCArmChangeVerdict::NoFunds},
        {"supplying troop, funds short", true, 1, 0, 0, 1000, QMRCArmChangeVerdict::Accepted},
        {"free supply", true, 1, 200, 0, 0, QMRCArmChangeVerdict::Accepted},
        {"mode the weapon lacks", true, missing, 200, 1000, 0, QMRCArmChangeVerdict::NoSuchMode},
        {"mode out of range", true, 7, 200, 1000, 0, QMRCArmChangeVerdict::NoSuchMode},
        {"game stopped", false, 1, 200, 1000, 0, QMRCArmChangeVerdict::NotRunning},
    };
    for (const Case& c : cases) {
        if (c.mode < 0) continue;  // every mode present: nothing to refuse there
        state->gameRunning = c.running;
        state->GetCountry(0).funds = c.funds;
        EXPECT_EQ(DecideArmChange(*state, 0, troop, c.mode, c.source, c.cost), c.verdict) << c.what;
    }
    EXPECT_STREQ(ArmChangeRefusalText(QMRCArmChangeVerdict::NoFunds), "軍資金が不足しています。");
    EXPECT_EQ(ArmChangeRefusalText(QMRCArmChangeVerdict::Unchanged), nullptr);
    state->gameRunning = true;
    EXPECT_EQ(DecideArmChange(*state, 0, troop + 1, 1, 200, 0), QMRCArmChangeVerdict::NoTroop);
}

}  // namespace
