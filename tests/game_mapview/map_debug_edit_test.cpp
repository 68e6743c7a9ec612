// The developer's editing popup of the map: offered only with the developer switch on, Shift
// held and a game waiting for the user; its edits act on the hex under the popup's point
// through the rules (placing by the deployment dialog, strength, fuel, building ruin).
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "framework/swSettings.h"
#include "game/dialogs/QMRCDeployDialog.h"
#include "game/rules/commands/QMRCDebugEdits.h"
#include "game/shell/QMRCDebugSwitch.h"
#include "map_window_fixture.h"

namespace {

class DebugEditTest : public MapWindowTest {
protected:
    void SetUp() override {
        swCSettings("DREAMS_COME").ReadString(savedSwitch_);
        SetSwitch(swCSettings::DeveloperCodeWord);
        MapWindowTest::SetUp();
    }
    void TearDown() override {
        MapWindowTest::TearDown();
        SetSwitch(savedSwitch_.c_str());
    }
    static void SetSwitch(const char* value) { swCSettings("DREAMS_COME").WriteString(value); }

    // A weapon standing on the plain land of the test map that passes the test.
    int FindWeapon(const std::function<bool(const TroopWeapon&)>& test) const {
        LandTraits plain;
        EXPECT_TRUE(state->GetLandTraits(1, plain));
        for (int i = 0; i < state->GetWeaponCount(); ++i) {
            TroopWeapon w;
            if (!state->GetTroopWeapon(state->GetWeaponAt(i).id, w) || plain.moveCost[w.moveType] == 0) continue;
            if (test(w)) return w.id;
        }
        return -1;
    }
    TroopWeapon WeaponOf(int id) const {
        TroopWeapon w;
        EXPECT_TRUE(state->GetTroopWeapon(id, w)) << id;
        return w;
    }

    // Shift + right click on the hex (or at a client point); the popup is answered with `id`.
    void ChooseAt(int x, int y, int id) {
        prompts.Push([this, id](const swCPromptRequest& request) {
            EXPECT_EQ(swPromptPopupMenu, request.kind);
            EXPECT_EQ(map->hwnd, request.owner);
            return id;
        });
        SendMessageA(map->hwnd, WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, MAKELPARAM(x, y));
        SendMessageA(map->hwnd, WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(x, y));
    }
    void Choose(int column, int row, int id) {
        const POINT p = map->View().Geometry().HexToPoint(column, row);
        const int half = map->View().Cell() / 2;
        ChooseAt(p.x + half, p.y + half, id);
    }
    size_t PopupsOffered() const {
        size_t n = 0;
        for (const RecordedPrompt& p : prompts.Prompts()) n += p.kind == swPromptPopupMenu;
        return n;
    }

    std::string savedSwitch_;
};

std::string ItemText(HMENU menu, int position) {
    char text[64] = {};
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST_F(DebugEditTest, PopupHoldsTheFourEditsWithTheirCommands) {
    HMENU popup = DebugEditMenu();
    ASSERT_EQ(4, GetMenuItemCount(popup));
    const struct {
        const char* caption;
        int items;
        int firstId;
        const char* first;
        const char* last;
    } submenus[] = {
        {"部隊配置", 8, DebugPlaceFirst, "青国部隊", "桃国部隊"},
        {"部隊機数", 10, DebugStrengthFirst, "1機", "10機"},
        {"部隊燃料", 11, DebugFuelFirst, "0%", "100%"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(submenus[i].caption);
        EXPECT_EQ(submenus[i].caption, ItemText(popup, i));
        HMENU sub = GetSubMenu(popup, i);
        ASSERT_NE(nullptr, sub);
        ASSERT_EQ(submenus[i].items, GetMenuItemCount(sub));
        for (int k = 0; k < submenus[i].items; ++k)
            EXPECT_EQ(static_cast<UINT>(submenus[i].firstId + k), GetMenuItemID(sub, k));
        EXPECT_EQ(submenus[i].first, ItemText(sub, 0));
        EXPECT_EQ(submenus[i].last, ItemText(sub, submenus[i].items - 1));
    }
    EXPECT_EQ("建物破壊", ItemText(popup, 3));
    EXPECT_EQ(static_cast<UINT>(DebugDestroyBuilding), GetMenuItemID(popup, 3));
    DestroyMenu(popup);
}

TEST_F(DebugEditTest, PopupOpensOnlyWithTheSwitchShiftAndAWaitingGame) {
    const int tank = AddTroop(0, kTank, 4, 5);
    struct Case {
        const char* name;
        const char* switchValue;
        bool shift;
        bool waiting;
        bool commandActive;
        bool offered;
    };
    std::string lower = swCSettings::DeveloperCodeWord;
    for (char& ch : lower) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    const Case cases[] = {
        {"switch on, Shift, waiting", swCSettings::DeveloperCodeWord, true, true, false, true},
        {"switch in lower case", lower.c_str(), true, true, false, false},
        {"switch missing", "", true, true, false, false},
        {"no Shift", swCSettings::DeveloperCodeWord, false, true, false, false},
        {"the game thread is busy", swCSettings::DeveloperCodeWord, true, false, false, false},
        {"a command is under way", swCSettings::DeveloperCodeWord, true, true, true, false},
    };
    ActionPhase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSwitch(c.switchValue);
        state->waitingForUser = true;
        if (c.commandActive) {
            Click(4, 5);
            ASSERT_TRUE(map->IsCommandActive());
        }
        state->waitingForUser = c.waiting;
        const size_t before = PopupsOffered();
        if (c.offered) prompts.Push(0);  // the popup closed without a choice
        const POINT p = map->View().Geometry().HexToPoint(4, 5);
        const WPARAM keys = MK_RBUTTON | (c.shift ? MK_SHIFT : 0);
        SendMessageA(map->hwnd, WM_RBUTTONDOWN, keys, MAKELPARAM(p.x + 4, p.y + 4));
        SendMessageA(map->hwnd, WM_RBUTTONUP, keys & ~MK_RBUTTON, MAKELPARAM(p.x + 4, p.y + 4));
        EXPECT_EQ(c.offered ? before + 1 : before, PopupsOffered());
        EXPECT_FALSE(map->IsCommandActive()) << "a right click still steps back";
        EXPECT_EQ(0, peers.gameEdits);
    }
    EXPECT_EQ(4, state->GetTroop(0, tank)->column);
}

TEST_F(DebugEditTest, StrengthSetsFullMembersOrTenthsOfASingleMember) {
    const int ten = FindWeapon([](const TroopWeapon& w) { return w.membersPerTroop == 10 && w.altitude == 3; });
    const int single = FindWeapon([](const TroopWeapon& w) { return w.membersPerTroop == 1; });
    const int few = FindWeapon([](const TroopWeapon& w) {
        return w.membersPerTroop > 1 && w.membersPerTroop < 9 && w.altitude == 3;
    });
    ASSERT_GE(ten, 0);
    ASSERT_GE(single, 0);
    ASSERT_GE(few, 0);
    struct Case {
        const char* name;
        int weapon;
        int membersBefore;
        int chosen;
    };
    const Case cases[] = {
        {"three of ten: members 4 to 10 stay empty", ten, 3, 3},
        {"a worn troop filled up", ten, 2, 10},
        {"one member at three tenths", single, 1, 3},
        {"one member at full strength", single, 1, 10},
        {"never more members than the weapon fields", few, 1, 9},
    };
    ActionPhase();
    int edits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TroopWeapon w = WeaponOf(c.weapon);
        const int index = state->mapContents.troops.AddTroop(0, MakeTroop(c.weapon, 6, 6, c.membersBefore));
        starter->Host().Context().occupancy.SetHexTroop(6, 6, w.altitude, 1, index);
        Choose(6, 6, DebugStrengthFirst + c.chosen - 1);
        EXPECT_EQ(++edits, peers.gameEdits);
        const TroopRecord* t = state->GetTroop(0, index);
        for (int m = 0; m < TroopRecord::kMaxMembers; ++m) {
            int expected = 0;
            if (w.membersPerTroop == 1)
                expected = m == 0 ? c.chosen * w.strengthPerMember / 10 : 0;
            else
                expected = m < std::min(c.chosen, w.membersPerTroop) ? w.strengthPerMember : 0;
            EXPECT_EQ(expected, t->members[m]) << "member " << m + 1;
        }
        starter->Host().Context().occupancy.SetHexTroop(6, 6, w.altitude, 0, 0);
    }
}

TEST_F(DebugEditTest, FuelSetsTenthsOfTheModesCapacityForEveryTroopOnTheHex) {
    state->activeRules.Set(RuleSwitchId::Stacking, 1);  // a ground troop and an aircraft share the hex
    const int plane = FindWeapon([](const TroopWeapon& w) {
        return w.altitude < 3 && w.modes[w.defaultMode >= 0 && w.defaultMode < 4 ? w.defaultMode : 0].fuel >= 10;
    });
    ASSERT_GE(plane, 0);
    const int ground = AddTroop(0, kTank, 6, 6);
    const int air = AddTroop(1, plane, 6, 6);
    const int elsewhere = AddTroop(0, kTank, 8, 6);
    const uint16_t elsewhereFuel = state->GetTroop(0, elsewhere)->fuel;
    ActionPhase();
    for (int tenths : {0, 5, 10, 3}) {
        SCOPED_TRACE(tenths);
        Choose(6, 6, DebugFuelFirst + tenths);
        for (auto troop : {std::make_pair(0, ground), std::make_pair(1, air)}) {
            const TroopRecord* t = state->GetTroop(troop.first, troop.second);
            const int capacity = WeaponOf(t->weaponId).modes[t->weaponMode].fuel;
            EXPECT_EQ(tenths * capacity / 10, t->fuel) << "side " << troop.first;
        }
    }
    EXPECT_EQ(elsewhereFuel, state->GetTroop(0, elsewhere)->fuel);
}

TEST_F(DebugEditTest, DestroyingABuildingRuinsItAndWhatItStores) {
    const int capitalLand = FindLandOfKind(12);
    ASSERT_GE(capitalLand, 0);
    struct Case {
        const char* name;
        int column;
        bool capital;
        bool ruinsUnowned;
        int durability;
        bool destroyed;
        int owner;  // side + 1 afterwards
    };
    const Case cases[] = {
        {"a city", 5, false, false, 0, true, 2},
        {"a city under the ruins rule", 8, false, true, 0, true, 0},
        {"a capital keeps one point and loses its owner under the ruins rule", 11, true, true, 1, false, 0},
        {"a capital keeps one point and its owner without the ruins rule", 14, true, false, 1, false, 2},
    };
    const int count = static_cast<int>(sizeof cases / sizeof cases[0]);
    int buildings[count], stored[count];
    for (int i = 0; i < count; ++i) {
        const Case& c = cases[i];
        buildings[i] = AddBuilding(c.capital ? capitalLand : state->specialLands.largeCity, 1, c.column, 4);
        stored[i] = state->mapContents.troops.AddTroop(1, MakeTroop(kInfantry, c.column, 4));
        state->GetTroop(1, stored[i])->flags |= TroopRecord::kStored;
        ASSERT_TRUE(state->mapContents.buildings[buildings[i]].StoreTroop(1, stored[i], 6));
    }
    ActionPhase();
    for (int i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        state->activeRules.Set(RuleSwitchId::RuinsUnowned, c.ruinsUnowned ? 1 : 0);
        Choose(c.column, 4, DebugDestroyBuilding);
        const BuildingRecord& b = state->mapContents.buildings[buildings[i]];
        EXPECT_EQ(c.durability, b.durability);
        EXPECT_EQ(c.destroyed, !b.IsIntact());
        EXPECT_EQ(c.owner, b.owner);
        EXPECT_EQ(0, b.CountStoredTroops());
        EXPECT_TRUE(state->GetTroop(1, stored[i])->IsEmpty()) << "the stored troop is destroyed";
        EXPECT_EQ(i + 1, peers.gameEdits);
    }
}

TEST_F(DebugEditTest, EditsOffTheMapOrWithoutABuildingChangeNothing) {
    const int tank = AddTroop(0, kTank, 2, 2);
    const uint16_t fuel = state->GetTroop(0, tank)->fuel;
    ActionPhase();
    // Two cells right of the map's last column.
    const POINT last = map->View().Geometry().HexToPoint(15, 11);
    const int cell = map->View().Cell();
    ChooseAt(last.x + 2 * cell, last.y + cell / 2, DebugFuelFirst);
    Choose(3, 3, DebugDestroyBuilding);  // plain land
    Choose(3, 3, DebugStrengthFirst);    // nobody there
    EXPECT_EQ(fuel, state->GetTroop(0, tank)->fuel);
    EXPECT_EQ(3u, PopupsOffered());
    EXPECT_EQ(1, peers.gameEdits) << "only the strength edit on the empty hex ran";
}

TEST_F(DebugEditTest, PlacingATroopRunsTheDeploymentDialogForTheCountry) {
    const int weapon = FindWeapon([](const TroopWeapon& w) { return w.altitude == 3 && w.membersPerTroop > 1; });
    ASSERT_GE(weapon, 0);
    ProductionTypeRecord type = {};
    type.Set(weapon);
    state->SetCountryProductionType(1, type);
    ActionPhase();
    const int before = state->mapContents.troops.CountTroops(1);
    struct Case {
        const char* name;
        bool confirm;
    };
    const Case cases[] = {{"cancelled", false}, {"confirmed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int dialogTemplate = -1;
        prompts.Push([](const swCPromptRequest& request) {
            EXPECT_EQ(swPromptPopupMenu, request.kind);
            return DebugPlaceFirst + 1;  // red
        });
        prompts.Push([&, c](const swCPromptRequest& request) {
            dialogTemplate = request.templateId;
            if (!c.confirm) return 0;
            SendDlgItemMessageA(request.dialog, QMRCDeployDialog::WeaponList, LB_SETCURSEL, 0, 0);
            SendMessageA(request.dialog, WM_COMMAND, MAKEWPARAM(QMRCDeployDialog::OkButton, BN_CLICKED), 0);
            return 1;
        });
        const POINT p = map->View().Geometry().HexToPoint(9, 7);
        const int half = map->View().Cell() / 2;
        SendMessageA(map->hwnd, WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, MAKELPARAM(p.x + half, p.y + half));
        SendMessageA(map->hwnd, WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(p.x + half, p.y + half));
        EXPECT_EQ(QMRCDeployDialog::kTemplate, dialogTemplate);
        EXPECT_EQ(before + (c.confirm ? 1 : 0), state->mapContents.troops.CountTroops(1));
        EXPECT_EQ(c.confirm ? 1 : 0, peers.gameEdits);
    }
    HexStackEntry entry;
    ASSERT_TRUE(starter->Host().Context().occupancy.GetHexTroop(9, 7, WeaponOf(weapon).altitude, entry));
    EXPECT_EQ(1, entry.code);
    EXPECT_EQ(weapon, state->GetTroop(1, entry.index)->weaponId);
}

}  // namespace
