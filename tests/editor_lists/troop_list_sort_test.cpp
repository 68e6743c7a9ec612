// The troop list's order: every column's key with the slot breaking ties, the reversal of
// a second click on the same column, empty slots last either way, and the header rules of
// the window (a new column sorts ascending, the same column turns the order around).
#include <algorithm>
#include <cstring>
#include <functional>

#include "editor/lists/QMRMECTroopListModel.h"
#include "editor/lists/QMRMECTroopListWindow.h"
#include "editor_lists_fixture.h"
#include "gamedata/WeaponRecord.h"

namespace {

struct SortCase {
    const char* name;
    int key;
    std::function<void(TroopRecord&, int)> set;  // gives troop i (slots 0-2) its value
    std::vector<int> ascending;                   // slot order
};

std::vector<int> Slots(const std::vector<int>& entries, size_t count) {
    std::vector<int> slots;
    for (size_t i = 0; i < count && i < entries.size(); ++i) slots.push_back(TroopListEntrySlot(entries[i]));
    return slots;
}

}  // namespace

class TroopListSort : public EditorListsTest {
protected:
    void SetUp() override {
        EditorListsTest::SetUp();
        doc->sides[0].troopLimit = 6;
        for (int i = 0; i < 4; ++i) Place(0, 2 + i, 2);
        doc->DeleteTroop(0, 3, false, false);  // a hole inside the used slots
        ASSERT_EQ(doc->troopCounts[0], 4);
        pristine = doc->troopTables[0];
    }
    std::vector<TroopRecord> pristine;
};

TEST_F(TroopListSort, EveryKeySortsWithTheSlotAsTieBreakAndReversesTheTroopsOnlyBeyondTheSlotKey) {
    const bool infantryFirst =
        doc->Weapon(kInfantryWeapon)->unitClass < doc->Weapon(kTankWeapon)->unitClass;
    ASSERT_NE(doc->Weapon(kInfantryWeapon)->unitClass, doc->Weapon(kTankWeapon)->unitClass);
    auto members = [](TroopRecord& t, int live) {
        for (int m = 0; m < TroopRecord::kMaxMembers; ++m) t.members[m] = m < live ? 10 : 0;
    };
    const SortCase cases[] = {
        {"slot", 0, [](TroopRecord&, int) {}, {0, 1, 2}},
        {"weapon class, equal classes by slot", 1,
         [](TroopRecord& t, int i) { t.weaponId = i == 1 ? kInfantryWeapon : kTankWeapon; },
         infantryFirst ? std::vector<int>{1, 0, 2} : std::vector<int>{0, 2, 1}},
        {"state: reinforcement turn over carrying over plain", 2,
         [](TroopRecord& t, int i) {
             if (i == 0) t.SetState(3);
             if (i == 1) t.flags |= TroopRecord::kCarries;
         },
         {2, 1, 0}},
        {"state: a later turn ranks after an earlier one", 2,
         [](TroopRecord& t, int i) { t.SetState(i == 0 ? 9 : i == 1 ? 2 : 5); }, {1, 2, 0}},
        {"position: column before row", 3,
         [](TroopRecord& t, int i) {
             const int col[3] = {5, 1, 1}, row[3] = {0, 7, 3};
             t.column = static_cast<uint8_t>(col[i]);
             t.row = static_cast<uint8_t>(row[i]);
         },
         {2, 1, 0}},
        {"name", 4,
         [](TroopRecord& t, int i) {
             const char* names[3] = {"charlie", "alpha", "bravo"};
             std::memset(t.name, 0, sizeof t.name);
             std::strcpy(t.name, names[i]);
         },
         {1, 2, 0}},
        {"live members, ties by slot", 6, [&](TroopRecord& t, int i) { members(t, i == 1 ? 3 : 8); }, {1, 0, 2}},
        {"experience rank, not points", 7,
         [](TroopRecord& t, int i) { t.experience = static_cast<uint16_t>(i == 0 ? 1800 : i == 1 ? 150 : 190); },
         {1, 2, 0}},
        {"fatigue", 8, [](TroopRecord& t, int i) { t.fatigue = static_cast<uint16_t>(30 - 10 * i); }, {2, 1, 0}},
        {"fuel as unsigned", 9,
         [](TroopRecord& t, int i) { t.fuel = static_cast<uint16_t>(i == 0 ? 0xFFFF : i == 1 ? 40 : 5); },
         {2, 1, 0}},
    };
    for (const SortCase& c : cases) {
        doc->troopTables[0] = pristine;
        for (int i = 0; i < 3; ++i) c.set(*doc->Troop(0, i), i);
        std::vector<int> up, down;
        BuildSideTroopList(*doc, 0, c.key, false, up);
        BuildSideTroopList(*doc, 0, c.key, true, down);
        ASSERT_EQ(up.size(), 6u) << c.name;  // a row per slot up to the troop limit
        EXPECT_EQ(Slots(up, 3), c.ascending) << c.name;
        if (c.key == 0) {  // by slot the whole list turns round, the empty rows with it
            EXPECT_EQ(std::vector<int>(up.rbegin(), up.rend()), down) << c.name;
            continue;
        }
        std::vector<int> reversed(c.ascending.rbegin(), c.ascending.rend());
        EXPECT_EQ(Slots(down, 3), reversed) << c.name;
        for (size_t i = 3; i < 6; ++i) {
            EXPECT_EQ(ResolveTroopListPair(*doc, up[i]), nullptr) << c.name << " row " << i;
            EXPECT_EQ(ResolveTroopListPair(*doc, down[i]), nullptr) << c.name << " row " << i;
        }
    }
}

TEST_F(TroopListSort, TheWindowReversesOnTheSameHeaderAndStartsAscendingOnAnother) {
    RecordingListHost host;
    doc->Troop(0, 0)->fuel = 50;
    doc->Troop(0, 1)->fuel = 10;
    doc->Troop(0, 2)->fuel = 30;
    QMRMECTroopListWindow* list = new QMRMECTroopListWindow(host, *doc);  // goes with its window
    ASSERT_TRUE(list->Create());
    const int fuel = QMRMECTroopListWindow::HeaderFirst + 9, slot = QMRMECTroopListWindow::HeaderFirst;
    struct Click {
        int header;
        bool descending;
        std::vector<int> order;
    };
    const Click clicks[] = {
        {fuel, false, {1, 2, 0}}, {fuel, true, {0, 2, 1}}, {fuel, false, {1, 2, 0}},
        {slot, false, {0, 1, 2}}, {fuel, false, {1, 2, 0}},
    };
    for (const Click& click : clicks) {
        SendMessageA(list->hwnd, WM_COMMAND, MAKEWPARAM(click.header, BN_CLICKED), 0);
        EXPECT_EQ(list->Descending(), click.descending);
        EXPECT_EQ(Slots(list->Entries(), 3), click.order);
    }
    char count[64] = {};
    GetDlgItemTextA(list->hwnd, QMRMECTroopListWindow::CountLine, count, sizeof count);
    EXPECT_STREQ(count, "部隊数   3/  6");
    DestroyWindow(list->hwnd);
}

TEST_F(TroopListSort, ASideWithoutTroopsShowsDashedRowsAndDisablesItsButtons) {
    RecordingListHost host;
    doc->sides[2].troopLimit = 4;
    QMRMECTroopListWindow* list = new QMRMECTroopListWindow(host, *doc);
    ASSERT_TRUE(list->Create());
    SendMessageA(list->hwnd, QMRMECTroopListWindow::ShowSide, 2, 0);
    EXPECT_EQ(list->Entries().size(), 4u);
    for (int e : list->Entries()) EXPECT_EQ(ResolveTroopListPair(*doc, e), nullptr);
    char count[64] = {};
    GetDlgItemTextA(list->hwnd, QMRMECTroopListWindow::CountLine, count, sizeof count);
    EXPECT_STREQ(count, "部隊数   0/  4");
    list->SelectRow(0);
    for (int id : {QMRMECTroopListWindow::DeleteAllButton, QMRMECTroopListWindow::ChangeTurnButton,
                   QMRMECTroopListWindow::DeleteTurnButton, QMRMECTroopListWindow::DetailButton,
                   QMRMECTroopListWindow::PropertyButton, QMRMECTroopListWindow::ShowButton,
                   QMRMECTroopListWindow::DisbandButton})
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(list->hwnd, id))) << id;
    // Side 0 has troops: selecting one enables what works on it.
    SendMessageA(list->hwnd, QMRMECTroopListWindow::ShowSide, 0, 0);
    list->SelectRow(0);
    for (int id : {QMRMECTroopListWindow::DeleteAllButton, QMRMECTroopListWindow::PropertyButton,
                   QMRMECTroopListWindow::ShowButton, QMRMECTroopListWindow::DisbandButton})
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(list->hwnd, id))) << id;
    SendMessageA(list->hwnd, WM_COMMAND, MAKEWPARAM(QMRMECTroopListWindow::ShowButton, BN_CLICKED), 0);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "show 0:" + std::to_string(TroopListEntrySlot(list->Entries()[0])));
    DestroyWindow(list->hwnd);
}

// While the map moves a troop or an auto-move route is marked, the buttons that change troops
// are off; looking at a troop (詳細, 表示) stays possible.
TEST_F(TroopListSort, TheButtonsThatChangeTroopsWaitWhileTheMapIsBusy) {
    RecordingListHost host;
    QMRMECTroopListWindow* list = new QMRMECTroopListWindow(host, *doc);
    ASSERT_TRUE(list->Create());
    SendMessageA(list->hwnd, QMRMECTroopListWindow::ShowSide, 0, 0);
    list->SelectRow(0);
    struct Case {
        const char* name;
        bool picked, marking;
    } const cases[] = {{"a troop being moved", true, false}, {"a route being marked", false, true}};
    for (const Case& c : cases) {
        doc->tool.troopPicked = c.picked ? 1 : 0;
        if (c.marking) doc->BeginAutoMoveSelection();
        SendMessageA(list->hwnd, QMRMECTroopListWindow::UpdateButtonsMsg, 0, 0);
        for (int id : {QMRMECTroopListWindow::DeleteAllButton, QMRMECTroopListWindow::PropertyButton,
                       QMRMECTroopListWindow::DisbandButton})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(list->hwnd, id))) << c.name << " " << id;
        for (int id : {QMRMECTroopListWindow::DetailButton, QMRMECTroopListWindow::ShowButton})
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(list->hwnd, id))) << c.name << " " << id;
        doc->tool.troopPicked = 0;
        doc->ClearAutoMoveSelection();
        SendMessageA(list->hwnd, QMRMECTroopListWindow::UpdateButtonsMsg, 0, 0);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(list->hwnd, QMRMECTroopListWindow::PropertyButton))) << c.name;
    }
    DestroyWindow(list->hwnd);
}

TEST_F(TroopListSort, HidingEveryColumnButTheNameLeavesTheNarrowestWidth) {
    RecordingListHost host;
    doc->troopListOption = 1 << 4;
    QMRMECTroopListWindow* list = new QMRMECTroopListWindow(host, *doc);
    ASSERT_TRUE(list->Create());
    RECT window, client;
    GetWindowRect(list->hwnd, &window);
    GetClientRect(list->hwnd, &client);
    EXPECT_EQ(client.right, QMRMECTroopListWindow::kMinColumnsWidth + 18);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(list->hwnd, QMRMECTroopListWindow::HeaderFirst)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(list->hwnd, QMRMECTroopListWindow::HeaderFirst + 4)));
    DestroyWindow(list->hwnd);
}
