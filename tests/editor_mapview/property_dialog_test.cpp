// The troop property dialog, driven through the prompt seam: entries outside their bounds
// are refused with their message and change nothing; accepted entries are written as one
// undo step.
#include <string>

#include "editor/mapview/QMRMECTroopPropertyDialog.h"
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
