// Merging and splitting in a game: the dialog asks how many members go where, within what
// the troops hold; OK hands the count to the rules, which move members, fuel, experience and
// ammunition; cancel changes nothing.
#include "panels_fixture.h"

#include <cstdio>
#include <string>

#include "game/info/QMRCTroopListBox.h"
#include "game/panels/QMRCMemberTransferDialog.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "game/panels/QMRCPanelReadouts.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/rules/turn/QMRCPhaseWindows.h"
#include "gamedata/RuleSwitchId.h"

namespace {

// The texts the info panel's troop readout draws, by their top-left corner.
class TextCanvas : public QMRCPanelCanvas {
public:
    void Text(const RECT& box, const std::string& text, COLORREF colour, QMRCTextAlign) override {
        if (box.left == x && box.top == y) found = text, foundColour = colour;
    }
    void Cell(QMRCPanelSheet, const RECT&, int, int, bool) override {}
    void UnitIcon(int, int, int, int) override {}
    void HexPicture(int, int, int, int) override {}
    void Picture(const std::string&, const RECT&) override {}
    void FolderPicture(const char*, const RECT&, int, int) override {}

    int x = 0, y = 0;
    std::string found;
    COLORREF foundColour = 0;
};

void ClickControl(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class MergeSplitTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        state->GetActiveRules().switches[RuleSwitchIndex(RuleSwitchId::Merge)] = 1;
        state->GetActiveRules().switches[RuleSwitchIndex(RuleSwitchId::Split)] = 1;
        ASSERT_TRUE(state->GetTroopWeapon(kTank, tank));
        ASSERT_GE(tank.membersPerTroop, 3);
    }
    // A tank of country 0 with that many members and values.
    int AddTank(int column, int row, int members, int fuel, int experience, int ammo) {
        const int index = AddTroop(0, kTank, column, row);
        TroopRecord* t = state->GetTroop(0, index);
        for (int m = members; m < TroopRecord::kMaxMembers; ++m) t->members[m] = 0;
        t->fuel = static_cast<uint16_t>(fuel);
        t->experience = static_cast<uint16_t>(experience);
        t->ammo[0] = static_cast<uint8_t>(ammo);
        return index;
    }
    // The tank at (4, 4) keeps its hex and picks the command's target at (5, 4).
    void StartCommand(int kind, MapCommandMode mode) {
        Click(4, 4);
        Click(4, 4);
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        Command(kind);
        ASSERT_EQ(mode, map->CommandMode());
        ASSERT_TRUE(MarkAt(5, 4) & 0x0400);
    }
    // Answers the member dialog: `presses` of its buttons, then OK (1) or cancel (0).
    void AnswerDialog(std::vector<int> presses, int answer, std::function<void(QMRCMemberTransferDialog&)> check = {}) {
        prompts.Push([=](const swCPromptRequest& request) {
            EXPECT_EQ(QMRCMemberTransferDialog::kTemplate, request.templateId);
            EXPECT_FALSE(state->inputAllowed);
            for (int id : presses) ClickControl(request.dialog, id);
            auto* dialog = static_cast<QMRCMemberTransferDialog*>(swCWindow::FromHandle(request.dialog));
            if (check) check(*dialog);
            if (answer == 1) ClickControl(request.dialog, QMRCMemberTransferDialog::kOk);
            return answer;
        });
    }

    TroopWeapon tank;
};

TEST_F(MergeSplitTest, MergingMovesTheChosenMembersWithTheirExperienceAndAmmunition) {
    const int full = tank.membersPerTroop;
    const int acting = AddTank(4, 4, 2, 100, 1000, 4);
    const int partner = AddTank(5, 4, full - 1, 100, 0, 8);
    ActionPhase();
    StartCommand(kCommandMerge, MapTargetMode(kCommandMerge));
    // Three presses, but the partner has room for one member only.
    AnswerDialog({QMRCMemberTransferDialog::kToRight, QMRCMemberTransferDialog::kToRight,
                  QMRCMemberTransferDialog::kToRight},
                 1, [&](QMRCMemberTransferDialog& dialog) {
                     EXPECT_EQ(full, dialog.RightMembers());
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog.hwnd, QMRCMemberTransferDialog::kToRight)));
                     EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog.hwnd, QMRCMemberTransferDialog::kOk)));
                 });
    Click(5, 4);
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_TRUE(state->inputAllowed);
    EXPECT_FALSE(map->IsCommandActive());
    const TroopRecord* merged = state->GetTroop(0, partner);
    EXPECT_EQ(full, merged->CountMembers());
    EXPECT_EQ(1, state->GetTroop(0, acting)->CountMembers()) << "one member stays behind";
    EXPECT_EQ(1000 / full, merged->experience);
    EXPECT_EQ((4 * 1 + 8 * (full - 1)) / full, merged->ammo[0]);
}

TEST_F(MergeSplitTest, AMergeIsRefusedUntilAMemberMovesAndCancelChangesNothing) {
    const int acting = AddTank(4, 4, 2, 100, 500, 4);
    const int partner = AddTank(5, 4, 1, 100, 0, 8);
    ActionPhase();
    StartCommand(kCommandMerge, MapTargetMode(kCommandMerge));
    AnswerDialog({QMRCMemberTransferDialog::kOk}, 0, [](QMRCMemberTransferDialog& dialog) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog.hwnd, QMRCMemberTransferDialog::kOk)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog.hwnd, QMRCMemberTransferDialog::kToLeft)));
        EXPECT_EQ(0, dialog.result) << "OK did nothing";
        EXPECT_TRUE(IsWindow(dialog.hwnd));
    });
    Click(5, 4);
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_TRUE(map->IsCommandActive());
    EXPECT_EQ(2, state->GetTroop(0, acting)->CountMembers());
    EXPECT_EQ(1, state->GetTroop(0, partner)->CountMembers());
    EXPECT_EQ(0, state->GetTroop(0, partner)->experience);
    EXPECT_FALSE(state->GetTroop(0, acting)->HasFlag(TroopRecord::kActed));
}

TEST_F(MergeSplitTest, SplittingMakesANewTroopWithTheChosenMembers) {
    const int members = tank.membersPerTroop;
    const int acting = AddTank(4, 4, members, 100, 700, 6);
    const int before = state->mapContents.troops.GetUsedCount(0);
    ActionPhase();
    StartCommand(kCommandSplit, MapTargetMode(kCommandSplit));
    // The new troop opens with half (rounded up); one goes back to the left, and the
    // left arrow stops at one member.
    std::vector<int> presses(12, QMRCMemberTransferDialog::kToLeft);
    AnswerDialog(presses, 1, [](QMRCMemberTransferDialog& dialog) {
        EXPECT_EQ(1, dialog.RightMembers());
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog.hwnd, QMRCMemberTransferDialog::kToLeft)));
    });
    Click(5, 4);
    EXPECT_EQ(0u, prompts.Pending());
    ASSERT_EQ(before + 1, state->mapContents.troops.GetUsedCount(0));
    const TroopRecord* split = state->GetTroop(0, before);
    EXPECT_EQ(1, split->CountMembers());
    EXPECT_EQ(5, split->column);
    EXPECT_EQ(700, split->experience);
    EXPECT_EQ(members - 1, state->GetTroop(0, acting)->CountMembers());
}

// After a split each part's full member count is what it took along: the info panel's
// "/N" and colours, the troop list's colours and the fill window's "/N" all count against
// it, as the troop detail window does, and not against the weapon's members per troop.
TEST_F(MergeSplitTest, AfterASplitEveryReadoutCountsAgainstThePartsOwnFullCount) {
    const int members = tank.membersPerTroop;
    const int acting = AddTank(4, 4, members, 100, 0, 6);
    const int before = state->mapContents.troops.GetUsedCount(0);
    ActionPhase();
    StartCommand(kCommandSplit, MapTargetMode(kCommandSplit));
    AnswerDialog(std::vector<int>(12, QMRCMemberTransferDialog::kToLeft), 1);  // one member goes
    Click(5, 4);
    ASSERT_EQ(before + 1, state->mapContents.troops.GetUsedCount(0));
    QMRCGameMapBoard board(*state, *starter);
    const QMRCPanelReadouts readouts(*state, starter->Host().Turn(), board);
    struct Part {
        const char* name;
        int index, live;
    } const parts[] = {{"the part that stays", acting, members - 1}, {"the new part", before, 1}};
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        const TroopRecord& troop = *state->GetTroop(0, part.index);
        ASSERT_EQ(part.live, troop.CountMembers());
        ASSERT_EQ(part.live, troop.GetMemberComplement()) << "the full count the detail window shows";
        char full[8];
        std::snprintf(full, sizeof full, "/%2d", part.live);
        TextCanvas over;
        over.x = 184, over.y = 292;
        ASSERT_TRUE(readouts.DrawTroop(over, 0, part.index));
        EXPECT_EQ(full, over.found);
        TextCanvas live;
        live.x = 172, live.y = 292;
        ASSERT_TRUE(readouts.DrawTroop(live, 0, part.index));
        EXPECT_EQ(QMRCPanelColour::White, live.foundColour) << "a full troop";
        EXPECT_EQ(0, TroopListMembersLevel(troop)) << "black in the troop list";
        QMRCFillRequest request;
        request.country = 0;
        request.troop = part.index;
        EXPECT_EQ(part.live, QMRCFillPhaseDialog::FiguresOf(*state, request).fullMembers);
    }
}

}  // namespace
