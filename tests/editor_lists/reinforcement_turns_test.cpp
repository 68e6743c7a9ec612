// The reinforcement-turn dialogs and the troop list's use of them: refused entries keep the
// dialog open with their message, the source turn steps between existing turns, a turn past
// the map's limit is cut back, and moving a turn onto cells of another refuses and moves
// nothing.
#include <windows.h>

#include <commctrl.h>

#include "editor/lists/QMRMECReinforcementTurnDialogs.h"
#include "editor/lists/QMRMECTroopListWindow.h"
#include "editor_lists_fixture.h"
#include "game/dialogs/QMRCDialogKit.h"

namespace {
using D = QMRMECReinforcementTurnDialog;

void Type(HWND dialog, int id, int value) { SetDlgItemInt(dialog, id, static_cast<UINT>(value), FALSE); }
void Click(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
int Read(HWND dialog, int id) { return ReadNumberField(dialog, id); }
void Step(HWND dialog, int spin, int delta) {
    NMUPDOWN step = {};
    step.hdr.hwndFrom = GetDlgItem(dialog, spin);
    step.hdr.idFrom = static_cast<UINT_PTR>(spin);
    step.hdr.code = UDN_DELTAPOS;
    step.iPos = static_cast<int>(SendDlgItemMessageA(dialog, spin, UDM_GETPOS32, 0, 0));
    step.iDelta = delta;
    SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&step));
}

struct Placed {
    int side, turn, col, row;
};

}  // namespace

TEST_F(EditorListsTest, TheChangeDialogRefusesBadTurnsAndStaysOpen) {
    Place(0, 2, 2, 3);
    Place(0, 3, 3, 7);
    struct Case {
        int source, target;
        const char* message;
    };
    const Case cases[] = {
        {1, 5, "変更元ターンに０または１ターンが設定されています。"},
        {3, 0, "変更先ターンに０または１ターンが設定されています。"},
        {5, 5, "変更先ターンと変更先ターンに同一ターンが設定されています。"},
        {4, 6, "増援部隊の存在しないターン数です。"},
    };
    for (const Case& c : cases) {
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_EQ(request.templateId, QMRMECReinforcementTurnChangeDialog::kTemplate);
            Type(request.dialog, D::SourceEdit, c.source);
            Type(request.dialog, D::TargetEdit, c.target);
            prompts.Push(IDOK);  // the refusal
            Click(request.dialog, D::ConfirmButton);
            EXPECT_TRUE(IsWindow(request.dialog)) << c.message;
            EXPECT_EQ(Read(request.dialog, D::SourceEdit), c.source) << "entries are kept";
            Click(request.dialog, D::CancelButton);
            return 0;
        });
        QMRMECReinforcementTurnChangeDialog dialog(nullptr, *doc, 0);
        dialog.ShowModal();
        EXPECT_EQ(dialog.result, 0) << c.message;
        ASSERT_FALSE(prompts.Prompts().empty());
        const RecordedPrompt& refusal = prompts.Prompts().back();
        EXPECT_EQ(refusal.text, c.message);
        EXPECT_EQ(refusal.caption, "注意");
    }
    EXPECT_EQ(prompts.Pending(), 0u);
}

// Return and Escape in a turn field are no commands: only the buttons, the close box and a
// right click end the dialog.
TEST_F(EditorListsTest, ReturnAndEscapeLeaveTheTurnDialogOpen) {
    Place(0, 3, 3, 3);
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        Type(d, D::SourceEdit, 3);
        Type(d, D::TargetEdit, 5);
        ShowWindow(d, SW_SHOWNOACTIVATE);  // a dialog that ends is hidden
        for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
            SetFocus(GetDlgItem(d, D::TargetEdit));
            MSG press = {GetFocus(), WM_KEYDOWN, key, 0x00010001, 0, {}};
            IsDialogMessageA(d, &press);
            EXPECT_TRUE(IsWindowVisible(d)) << key;
            EXPECT_EQ(Read(d, D::TargetEdit), 5) << key;
        }
        Click(d, D::CancelButton);
        return 0;
    });
    QMRMECReinforcementTurnChangeDialog dialog(nullptr, *doc, 0);
    dialog.ShowModal();
    EXPECT_EQ(dialog.result, 0);
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_F(EditorListsTest, TheSourceTurnStepsBetweenExistingTurnsAndTheLimitCutsTypedTurns) {
    Place(0, 1, 1, 1);  // on the map from the start: no reinforcement turn
    Place(0, 2, 2, 3);
    Place(0, 3, 3, 7);
    doc->mapHeader.turnLimit = 10;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(Read(d, D::SourceEdit), 3);
        const int steps[] = {+1, +1, -1, -1};
        const int expected[] = {7, 7, 3, 3};
        for (int i = 0; i < 4; ++i) {
            Step(d, D::SourceSpin, steps[i]);
            EXPECT_EQ(Read(d, D::SourceEdit), expected[i]) << "step " << i;
        }
        prompts.Push(IDOK);  // the limit message
        Type(d, D::TargetEdit, 12);
        EXPECT_EQ(Read(d, D::TargetEdit), 10);
        Type(d, D::TargetEdit, 9);  // within the limit: no message
        EXPECT_EQ(Read(d, D::TargetEdit), 9);
        Type(d, D::SourceEdit, 7);
        Click(d, D::ConfirmButton);
        return 1;
    });
    QMRMECReinforcementTurnChangeDialog dialog(nullptr, *doc, 0);
    dialog.ShowModal();
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(dialog.SourceTurn(), 7);
    EXPECT_EQ(dialog.TargetTurn(), 9);
    ASSERT_GE(prompts.Prompts().size(), 2u);
    EXPECT_EQ(prompts.Prompts()[1].text, "ターン制限数を超えています。");
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_F(EditorListsTest, MovingATurnOntoCellsOfAnotherIsRefusedAndMovesNothing) {
    struct Case {
        const char* name;
        std::vector<Placed> troops;
        int source, target;
        int overlaps;  // 0: moved
    };
    const Case cases[] = {
        {"free cells", {{0, 3, 2, 2}, {0, 5, 4, 4}}, 3, 5, 0},
        {"one shared cell", {{0, 3, 2, 2}, {0, 5, 2, 2}}, 3, 5, 1},
        {"two shared cells", {{0, 3, 2, 2}, {0, 3, 3, 3}, {0, 5, 2, 2}, {0, 5, 3, 3}, {0, 3, 6, 6}}, 3, 5, 2},
        {"another side's troop at the target turn", {{0, 3, 2, 2}, {1, 5, 2, 2}}, 3, 5, 1},
        {"back to an earlier turn", {{0, 3, 2, 2}, {0, 6, 2, 2}}, 6, 3, 1},
    };
    for (const Case& c : cases) {
        ClearTroops();
        std::vector<std::pair<int, int>> slots;
        for (const Placed& p : c.troops) slots.push_back({p.side, Place(p.side, p.col, p.row, p.turn)});
        RecordingListHost host;
        QMRMECTroopListWindow* list = new QMRMECTroopListWindow(host, *doc);
        ASSERT_TRUE(list->Create());
        prompts.Push([&](const swCPromptRequest& request) {
            Type(request.dialog, D::SourceEdit, c.source);
            Type(request.dialog, D::TargetEdit, c.target);
            Click(request.dialog, D::ConfirmButton);
            return 1;
        });
        if (c.overlaps) prompts.Push(IDOK);
        const size_t before = prompts.Prompts().size();
        Click(list->hwnd, QMRMECTroopListWindow::ChangeTurnButton);
        for (size_t i = 0; i < slots.size(); ++i) {
            const int turn = doc->Troop(slots[i].first, slots[i].second)->GetState();
            const bool moves = !c.overlaps && slots[i].first == 0 && c.troops[i].turn == c.source;
            EXPECT_EQ(turn, moves ? c.target : c.troops[i].turn) << c.name << " troop " << i;
        }
        if (c.overlaps) {
            ASSERT_EQ(prompts.Prompts().size(), before + 2) << c.name;
            const std::string expected = std::to_string(c.target) + "ターンの増援部隊と、座標が重なっています。(" +
                                         std::to_string(c.overlaps) + "部隊存在)";
            EXPECT_EQ(prompts.Prompts().back().text, expected) << c.name;
            EXPECT_EQ(prompts.Prompts().back().caption, "注意") << c.name;
        } else {
            EXPECT_EQ(doc->changesSaved, 0) << c.name;
        }
        DestroyWindow(list->hwnd);
    }
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_F(EditorListsTest, TheDeleteDialogAsksAndDeletesOnlyThatTurn) {
    const int three = Place(0, 2, 2, 3);
    const int five = Place(0, 3, 3, 5);
    const int start = Place(0, 4, 4, 1);
    RecordingListHost host;
    QMRMECTroopListWindow* list = new QMRMECTroopListWindow(host, *doc);
    ASSERT_TRUE(list->Create());
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(request.templateId, QMRMECReinforcementTurnDeleteDialog::kTemplate);
        struct Try {
            int turn;
            int answer;  // to the nested box
            const char* text;
        };
        const Try tries[] = {
            {1, IDOK, "ターンに０または１ターンが設定されています。"},
            {4, IDOK, "増援部隊の存在しないターン数です。"},
            {3, IDNO, "現在の陣営の3ターン増援部隊を全て削除しますか？"},
        };
        for (const Try& t : tries) {
            Type(d, D::SourceEdit, t.turn);
            prompts.Push(t.answer);
            Click(d, D::ConfirmButton);
            EXPECT_TRUE(IsWindow(d)) << t.text;
            EXPECT_EQ(prompts.Prompts().back().text, t.text);
        }
        prompts.Push(IDYES);
        Click(d, D::ConfirmButton);
        return 1;
    });
    Click(list->hwnd, QMRMECTroopListWindow::DeleteTurnButton);
    EXPECT_TRUE(doc->Troop(0, three)->IsEmpty());
    EXPECT_EQ(doc->Troop(0, five)->GetState(), 5);
    EXPECT_EQ(doc->Troop(0, start)->GetState(), 1);
    EXPECT_EQ(prompts.Pending(), 0u);
    DestroyWindow(list->hwnd);
}
