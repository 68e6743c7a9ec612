// The troop property dialog, driven through the prompt seam: entries outside their bounds
// are refused with their message and change nothing; accepted entries are written as one
// undo step.
#include <string>

#include "editor/mapview/QMRMECTroopPropertyDialog.h"
#include "gamedata/WeaponRecord.h"
#include "editor_map_fixture.h"

namespace {
using D = QMRMECTroopPropertyDialog;

struct Entry {
    const char* name;
    const char* troopName;
    const char* experience;
    int condition;  // radio to choose
    const char* column;
    const char* row;
    const char* refusal;  // null: accepted
};

const Entry kEntries[] = {
    {"experience 251", "第1戦車隊", "251", D::ConditionNone, "0", "0", "経験値には0～250までを指定してください。"},
    {"negative experience", "第1戦車隊", "-1", D::ConditionNone, "0", "0", "経験値には0～250までを指定してください。"},
    {"empty name", "", "10", D::ConditionNone, "0", "0", "部隊名を入力してください。"},
    {"destination off the map", "第1戦車隊", "10", D::ConditionTransport, "64", "3",
     "輸送成功条件の輸送先の座標が正しく入力されていません。"},
    {"destination row off the map", "第1戦車隊", "10", D::ConditionTransport, "3", "64",
     "輸送成功条件の輸送先の座標が正しく入力されていません。"},
    {"experience 250", "第1戦車隊", "250", D::ConditionNone, "0", "0", nullptr},
    {"transport to the last cell", "輸送隊", "0", D::ConditionTransport, "63", "63", nullptr},
};
}  // namespace

TEST_F(EditorMapTest, ThePropertyDialogKeepsEveryEntryWithinItsBounds) {
    doc->sides[0].allianceMask = 1;  // so that the transport condition may be chosen
    doc->tool.side = 0;
    doc->tool.weaponId = kTank;
    const int slot = doc->PlaceToolTroop(5, 5, false);
    ASSERT_GE(slot, 0);
    for (const Entry& e : kEntries) {
        const TroopRecord before = *doc->Troop(0, slot);
        doc->changesSaved = 1;
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_EQ(request.templateId, D::kTemplate);
            HWND d = request.dialog;
            SetDlgItemTextA(d, D::NameEdit, e.troopName);
            SetDlgItemTextA(d, D::ExperienceEdit, e.experience);
            SendDlgItemMessageA(d, e.condition, BM_CLICK, 0, 0);
            SetDlgItemTextA(d, D::DestinationColumn, e.column);
            SetDlgItemTextA(d, D::DestinationRow, e.row);
            if (e.refusal) prompts.Push(IDOK);
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(D::OkButton, BN_CLICKED), 0);
            return e.refusal ? 0 : 1;
        });
        const size_t asked = prompts.Prompts().size();
        const bool accepted = map->EditTroopProperties(0, slot);
        const TroopRecord& after = *doc->Troop(0, slot);
        if (e.refusal) {
            EXPECT_FALSE(accepted) << e.name;
            ASSERT_EQ(prompts.Prompts().size(), asked + 2) << e.name;
            EXPECT_EQ(prompts.Prompts().back().text, e.refusal) << e.name;
            EXPECT_EQ(prompts.Prompts().back().caption, "注意") << e.name;
            EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before)) << e.name << ": nothing may change";
            EXPECT_EQ(doc->changesSaved, 1) << e.name;
        } else {
            EXPECT_TRUE(accepted) << e.name;
            EXPECT_EQ(std::string(after.name), e.troopName) << e.name;
            EXPECT_EQ(after.experience, 10 * std::atoi(e.experience)) << e.name;
            if (e.condition == D::ConditionTransport) {
                EXPECT_EQ(after.condition & 7, 2) << e.name;
                EXPECT_EQ(after.goalColumn, std::atoi(e.column)) << e.name;
                EXPECT_EQ(after.goalRow, std::atoi(e.row)) << e.name;
            }
            EXPECT_EQ(doc->changesSaved, 0) << e.name;
            // One undo step puts the troop back as it was.
            doc->Undo();
            EXPECT_EQ(0, std::memcmp(&before, doc->Troop(0, slot), sizeof before)) << e.name;
        }
    }
}

TEST_F(EditorMapTest, ThePropertyDialogSetsTheMembersToFullStrength) {
    doc->tool.side = 0;
    doc->tool.weaponId = kInfantry;
    const int slot = doc->PlaceToolTroop(5, 5, false);
    ASSERT_GE(slot, 0);
    const WeaponRecord* w = doc->Weapon(kInfantry);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->members, 3);
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(SendDlgItemMessageA(d, D::MembersList, CB_GETCOUNT, 0, 0), w->members);
        SendDlgItemMessageA(d, D::MembersList, CB_SETCURSEL, 2, 0);  // three members
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(D::OkButton, BN_CLICKED), 0);
        return 1;
    });
    ASSERT_TRUE(map->EditTroopProperties(0, slot));
    const TroopRecord& t = *doc->Troop(0, slot);
    EXPECT_EQ(t.CountMembers(), 3);
    EXPECT_EQ(t.members[0], w->memberStrength);
    EXPECT_EQ(t.members[3], 0);
}

// Return in the name field stores nothing and leaves the dialog open; only OK stores.
TEST_F(EditorMapTest, ReturnInThePropertyDialogStoresNothing) {
    doc->tool.side = 0;
    doc->tool.weaponId = kInfantry;
    const int slot = doc->PlaceToolTroop(5, 5, false);
    ASSERT_GE(slot, 0);
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        SetDlgItemTextA(d, D::NameEdit, "途中");
        ShowWindow(d, SW_SHOWNOACTIVATE);  // a dialog that ends is hidden
        SetFocus(GetDlgItem(d, D::NameEdit));
        MSG press = {GetFocus(), WM_KEYDOWN, VK_RETURN, 0x00010001, 0, {}};
        IsDialogMessageA(d, &press);
        EXPECT_TRUE(IsWindowVisible(d));
        EXPECT_STRNE(doc->Troop(0, slot)->name, "途中");
        SetDlgItemTextA(d, D::NameEdit, "第9中隊");
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(D::OkButton, BN_CLICKED), 0);
        return 1;
    });
    ASSERT_TRUE(map->EditTroopProperties(0, slot));
    EXPECT_STREQ(doc->Troop(0, slot)->name, "第9中隊");
}

// Who may have the transport goal: a lone country's troop that moves or carries the further
// flag, or one that turns into a weapon that does both; never a headquarters.
TEST(TransportGoal, ALoneCountrysMovingTroopMayHaveIt) {
    auto weapon = [](int move, int extra, int unitClass) {
        WeaponRecord w = {};
        w.defaultMode = 1;
        w.modes[1].move = static_cast<uint8_t>(move);
        w.extra = static_cast<uint8_t>(extra);
        w.unitClass = static_cast<uint8_t>(unitClass);
        return w;
    };
    const WeaponRecord mover = weapon(6, 0, 1), flagged = weapon(0, 1, 1), still = weapon(0, 0, 1);
    const WeaponRecord both = weapon(4, 2, 1), headquarters = weapon(6, 0, UnitClassHeadquarters);
    struct Case {
        const char* name;
        int mask;
        const WeaponRecord& w;
        const WeaponRecord* turnsInto;
        bool may;
    } const cases[] = {
        {"a mover", 1, mover, nullptr, true},
        {"the further flag", 1, flagged, nullptr, true},
        {"an allied side", 3, mover, nullptr, false},
        {"a headquarters", 1, headquarters, nullptr, false},
        {"neither, nothing to turn into", 1, still, nullptr, false},
        {"neither, turns into a mover only", 1, still, &mover, false},
        {"neither, turns into a weapon with both", 1, still, &both, true},
    };
    for (const Case& c : cases) EXPECT_EQ(MayBeTransportGoal(c.mask, c.w, c.turnsInto), c.may) << c.name;
}

TEST_F(EditorMapTest, TheTransportChoiceFollowsTheSideAndTheNumberFieldsTakeOnlyNumbers) {
    doc->tool.side = 0;
    doc->tool.weaponId = kTank;
    const int slot = doc->PlaceToolTroop(5, 5, false);
    ASSERT_GE(slot, 0);
    for (int mask : {1, 3}) {
        doc->sides[0].allianceMask = static_cast<uint8_t>(mask);
        prompts.Push([&](const swCPromptRequest& request) {
            HWND d = request.dialog;
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(d, D::ConditionTransport)) != 0, mask == 1) << mask;
            SetDlgItemTextA(d, D::ExperienceEdit, "");
            for (char c : std::string("1a.-x2")) SendDlgItemMessageA(d, D::ExperienceEdit, WM_CHAR, c, 1);
            char typed[16] = {};
            GetDlgItemTextA(d, D::ExperienceEdit, typed, sizeof typed);
            EXPECT_STREQ(typed, "1.-") << "letters are refused; the field holds three characters";
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(D::CancelButton, BN_CLICKED), 0);
            return 0;
        });
        EXPECT_FALSE(map->EditTroopProperties(0, slot));
    }
}
