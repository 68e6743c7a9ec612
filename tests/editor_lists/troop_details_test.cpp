// The editor's builds of the troop detail and arm change dialogs over the document: the
// detail pages through every troop of the side, reinforcements too, and the arm change
// works without a running game and is written into the document as one undo step.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/lists/QMRMECTroopDetails.h"
#include "editor/lists/QMRMECTroopListModel.h"
#include "editor_lists_fixture.h"
#include "game/info/QMRCArmChangeDialog.h"
#include "game/info/QMRCTroopDetailDialog.h"
#include "gamedata/WeaponRecord.h"

namespace {

void Press(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class EditorTroopDetails : public EditorListsTest {
protected:
    void SetUp() override {
        EditorListsTest::SetUp();
        ClearTroops();
    }
};

TEST_F(EditorTroopDetails, TheDetailPagesThroughEveryTroopOfTheSideReinforcementsToo) {
    const int placed = Place(0, 2, 2);
    const int soon = Place(0, 4, 2, 3);
    const int later = Place(0, 6, 2, 5);
    Place(1, 8, 2);
    std::set<int> visited;
    int templateId = -1;
    prompts.Push([&](const swCPromptRequest& request) {
        templateId = request.templateId;
        auto* dialog = static_cast<QMRCTroopDetailDialog*>(swCWindow::FromHandle(request.dialog));
        if (!dialog) return 0;
        visited.insert(dialog->Troop());
        for (int guard = 0; dialog->PreviousTroop() >= 0 && guard < 10; ++guard) {
            Press(request.dialog, QMRCTroopDetailDialog::kPrevious);
            visited.insert(dialog->Troop());
        }
        for (int guard = 0; dialog->NextTroop() >= 0 && guard < 10; ++guard) {
            Press(request.dialog, QMRCTroopDetailDialog::kNext);
            visited.insert(dialog->Troop());
        }
        return 0;
    });
    RunEditorTroopDetail(nullptr, *doc, 0, soon, QMRCListSort());
    EXPECT_EQ(+QMRCTroopDetailDialog::kEditorTemplate, templateId);
    EXPECT_EQ((std::set<int>{placed, soon, later}), visited);
    EXPECT_EQ(0u, prompts.Pending());
}

// The previous and next buttons follow the troop list as the author sorted it, on the
// civilians' page too: from the first troop of the list, next goes through the troops in the
// list's order and previous comes back the same way.
TEST_F(EditorTroopDetails, TheDetailPagesInTheTroopListsOrderCiviliansToo) {
    for (int col = 2; col <= 8; col += 2) Place(0, col, 2);
    for (int col = 2; col <= 6; col += 2) Place(QMRMECDocument::kCivilians, col, 6);
    const QMRCListSort bySlotTurnedRound{0, true};
    for (int side : {0, +QMRMECDocument::kCivilians}) {
        SCOPED_TRACE(side);
        std::vector<int> entries, listed;
        BuildSideTroopList(*doc, side, bySlotTurnedRound.column, bySlotTurnedRound.descending, entries);
        for (int entry : entries)
            if (ResolveTroopListPair(*doc, entry)) listed.push_back(TroopListEntrySlot(entry));
        ASSERT_GE(listed.size(), 3u);
        std::vector<int> forward, back;
        prompts.Push([&](const swCPromptRequest& request) {
            auto* dialog = static_cast<QMRCTroopDetailDialog*>(swCWindow::FromHandle(request.dialog));
            if (!dialog) return 0;
            forward.push_back(dialog->Troop());
            for (int guard = 0; dialog->NextTroop() >= 0 && guard < 10; ++guard) {
                Press(request.dialog, QMRCTroopDetailDialog::kNext);
                forward.push_back(dialog->Troop());
            }
            back.push_back(dialog->Troop());
            for (int guard = 0; dialog->PreviousTroop() >= 0 && guard < 10; ++guard) {
                Press(request.dialog, QMRCTroopDetailDialog::kPrevious);
                back.insert(back.begin(), dialog->Troop());
            }
            return 0;
        });
        RunEditorTroopDetail(nullptr, *doc, side, listed.front(), bySlotTurnedRound);
        EXPECT_EQ(listed, forward);
        EXPECT_EQ(listed, back);
        EXPECT_EQ(0u, prompts.Pending());
    }
}

TEST_F(EditorTroopDetails, TheArmChangeIsWrittenIntoTheDocumentWithoutAnUndoStep) {
    int weapon = -1;
    for (int id = 0; id < 1000 && weapon < 0; ++id) {
        const WeaponRecord* w = doc->Weapon(id);
        if (w && w->HasMode(0) && w->HasMode(1) && doc->GetMoveCost(1, 1, w->moveType) > 0) weapon = id;
    }
    ASSERT_GE(weapon, 0);
    const int slot = Place(0, 3, 3, 1, weapon);
    doc->SetWeaponMode(*doc->Troop(0, slot), 0);
    doc->Troop(0, slot)->fuel = 1;  // the new mode comes with its full load
    struct Case {
        const char* what;
        std::vector<int> presses;
        bool changed;
    };
    const Case cases[] = {
        {"cancelled", {QMRCArmChangeDialog::kModeFirst + 1, QMRCArmChangeDialog::kCancel}, false},
        {"own mode confirmed", {QMRCArmChangeDialog::kConfirm}, false},
        {"another mode confirmed", {QMRCArmChangeDialog::kModeFirst + 1, QMRCArmChangeDialog::kConfirm}, true},
    };
    for (const Case& c : cases) {
        std::string caption;
        int templateId = -1;
        prompts.Push([&](const swCPromptRequest& request) {
            templateId = request.templateId;
            char text[128] = {};
            GetWindowTextA(request.dialog, text, sizeof text);
            caption = text;
            for (int id : c.presses) Press(request.dialog, id);
            auto* dialog = static_cast<swCDialog*>(swCWindow::FromHandle(request.dialog));
            return dialog ? dialog->result : 0;
        });
        EXPECT_EQ(c.changed, RunEditorArmChange(nullptr, *doc, 0, slot)) << c.what;
        EXPECT_EQ(+QMRCArmChangeDialog::kEditorTemplate, templateId) << c.what;
        EXPECT_EQ(0u, caption.find("武装交換 - ")) << c.what << ": " << caption;
        EXPECT_EQ(c.changed ? 1 : 0, doc->Troop(0, slot)->weaponMode) << c.what;
    }
    TroopRecord expected = *doc->Troop(0, slot);
    doc->SetWeaponMode(expected, 1);
    EXPECT_EQ(expected.fuel, doc->Troop(0, slot)->fuel);
    EXPECT_EQ(0, doc->changesSaved);
    // Ctrl+Z takes back the step before the change, the troop's placing; redo brings the
    // troop back as it was changed.
    ASSERT_TRUE(doc->CanUndo());
    doc->Undo();
    EXPECT_TRUE(doc->Troop(0, slot)->IsEmpty());
    doc->Redo();
    EXPECT_EQ(1, doc->Troop(0, slot)->weaponMode);
}

}  // namespace
