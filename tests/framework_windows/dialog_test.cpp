// Dialogs: modal results and data exchange, the control table, handled and unhandled
// messages, and modeless dialogs in the application's chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_ids.h"
#include "framework/swApplication.h"
#include "framework/swControlEdit.h"
#include "framework/swDialog.h"
#include "framework/swDualModeDialog.h"
#include "support/prompt_answers.h"
#include "test_windows.h"

namespace {
void MakeEdit(swCDialog* dialog, int id) { new swCEdit(dialog, id); }

const swCDialogControl numberControls[] = {{&MakeEdit, IDC_FIRST}, {&MakeEdit, IDC_SECOND}, {nullptr, 0}};

std::string ItemText(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// A modal dialog that shows a fixed-point number in its first edit and reads it back on OK.
class NumberDialog : public swCDialog {
public:
    explicit NumberDialog(const swCDialogControl* table = numberControls)
        : swCDialog(IDD_NUMBER, nullptr, table) {}
    ~NumberDialog() override { ++destroyedObjects; }
    int ExchangeData(int direction) override {
        directions.push_back(direction);
        swCWindow* edit = FromHandle(GetDlgItem(hwnd, IDC_FIRST));
        if (!edit) return 0;
        if (direction == 0)
            edit->SetTextAsNumber(value, 1000);
        else
            value = edit->GetTextAsNumber(1000);
        swCDialog::ExchangeData(direction);
        return exchangeAnswer;
    }
    int value = 1250;
    int exchangeAnswer = 1;
    std::vector<int> directions;
};

// What a person would do: type into the first edit, then press a button.
std::function<int(const swCPromptRequest&)> Answer(const char* typed, int button, int answer) {
    return [=](const swCPromptRequest& request) {
        if (typed) SetDlgItemTextA(request.dialog, IDC_FIRST, typed);
        if (button)
            SendMessageA(request.dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(request.dialog, button)));
        return answer;
    };
}

TEST(ModalDialog, ResultsAndDataExchange) {
    const struct {
        const char* what;
        const char* typed;
        int button, answer, exchangeAnswer;
        int result, value;
        BOOL applied;
        std::vector<int> directions;
    } cases[] = {
        {"OK reads the controls back", "2.500", IDOK, IDOK, 1, 1, 2500, TRUE, {0, 1}},
        {"OK closes even when the exchange refuses", "3.000", IDOK, IDOK, 0, 1, 3000, TRUE, {0, 1}},
        {"Cancel reads nothing", "9.000", IDCANCEL, 0, 1, 0, 1250, FALSE, {0}},
        {"an answer alone ends the run with it", nullptr, 0, 7, 1, 7, 1250, FALSE, {0}},
    };
    for (const auto& c : cases) {
        PromptAnswers answers;
        NumberDialog dialog;
        dialog.exchangeAnswer = c.exchangeAnswer;
        std::string shownText;
        answers.Push([&, c](const swCPromptRequest& request) {
            shownText = ItemText(request.dialog, IDC_FIRST);
            return Answer(c.typed, c.button, c.answer)(request);
        });
        EXPECT_TRUE(dialog.ShowModal()) << c.what;
        EXPECT_EQ(shownText, "1.250") << c.what << ": the controls are filled before the hook";
        EXPECT_EQ(dialog.result, c.result) << c.what;
        EXPECT_EQ(dialog.value, c.value) << c.what;
        EXPECT_EQ(dialog.applied, c.applied) << c.what;
        EXPECT_EQ(dialog.directions, c.directions) << c.what;
        EXPECT_EQ(dialog.hwnd, nullptr) << c.what << ": detached when the run ends";
        ASSERT_EQ(answers.Prompts().size(), 1u);
        EXPECT_EQ(answers.Prompts()[0].kind, swPromptModalDialog);
        EXPECT_EQ(answers.Prompts()[0].templateId, IDD_NUMBER);
    }
}

TEST(ModalDialog, HookSeesTheBoundAndInitialisedWindow) {
    PromptAnswers answers;
    NumberDialog dialog;
    answers.Push([&](const swCPromptRequest& request) {
        EXPECT_EQ(request.dialog, dialog.hwnd);
        EXPECT_EQ(swCWindow::FromHandle(request.dialog), &dialog);
        EXPECT_TRUE(dialog.IsModalRun());
        EXPECT_EQ(dialog.applied, FALSE);
        return 0;
    });
    EXPECT_TRUE(dialog.ShowModal());
    answers.Push(5);
    EXPECT_TRUE(dialog.Create()) << "a plain dialog shows modally";
    EXPECT_EQ(dialog.result, 5);
    EXPECT_EQ(answers.Prompts().size(), 2u);
}

TEST(ModalDialog, MissingTemplateFails) {
    PromptAnswers answers;  // no prompt may come
    swCDialog dialog(IDD_MISSING_TEMPLATE, nullptr, nullptr);
    EXPECT_FALSE(dialog.ShowModal());
    EXPECT_EQ(dialog.result, -1);
    EXPECT_TRUE(answers.Prompts().empty());
}

TEST(ModalDialog, SelfOwnedModalDialogIsDeletedAfterItsRun) {
    PromptAnswers answers;
    destroyedObjects = 0;
    auto* dialog = new NumberDialog();
    EXPECT_TRUE(dialog->IsSelfOwned());
    answers.Push(Answer("1.000", IDOK, IDOK));
    EXPECT_TRUE(dialog->ShowModal());
    EXPECT_EQ(destroyedObjects, 1);
}

// The table's first present entry is noted and focused, and the dialog is then left to give
// the focus to its first tab stop, as a dialog without a table does.
TEST(DialogControls, TableMakesObjectsAndTheDialogManagerSetsTheFocus) {
    const swCDialogControl table[] = {
        {&MakeEdit, IDC_MISSING}, {&MakeEdit, IDC_SECOND}, {&MakeEdit, IDC_FIRST}, {nullptr, 0}};
    PromptAnswers answers;
    NumberDialog dialog(table);
    HWND focused = nullptr, first = nullptr;
    bool firstHasObject = false, okHasObject = true;
    answers.Push([&](const swCPromptRequest& request) {
        focused = GetFocus();
        first = GetDlgItem(request.dialog, IDC_FIRST);
        firstHasObject = swCWindow::FromHandle(GetDlgItem(request.dialog, IDC_FIRST)) != nullptr;
        okHasObject = swCWindow::FromHandle(GetDlgItem(request.dialog, IDOK)) != nullptr;
        return 0;
    });
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(dialog.firstControl, IDC_SECOND);
    EXPECT_EQ(focused, first) << "the template's first tab stop, not the table's first entry";
    EXPECT_TRUE(firstHasObject);
    EXPECT_FALSE(okHasObject) << "items outside the table get no object";
}

// Answers chosen messages with a chosen handler value.
class ProbeDialog : public swCDialog {
public:
    ProbeDialog() : swCDialog(IDD_NUMBER, nullptr, nullptr) {}
    int OnMessage(swCMessage& m) override {
        switch (m.msg) {
        case WM_APP: m.result = 77; return answer;
        case WM_CTLCOLORSTATIC: m.result = reinterpret_cast<LRESULT>(brush); return answer;
        case DM_GETDEFID: m.result = 0x1234; return answer;
        default: return 0;
        }
    }
    int answer = 0;
    HBRUSH brush = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
};

TEST(DialogMessages, OnlyExactlyOneCountsAsHandled) {
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.ShowModeless());
    const LRESULT defaultId = SendMessageA(dialog.hwnd, DM_GETDEFID, 0, 0);
    for (int answer : {1, 2, 0, -1}) {
        dialog.answer = answer;
        const bool handled = answer == 1;
        EXPECT_EQ(SendMessageA(dialog.hwnd, WM_APP, 0, 0), handled ? 77 : 0) << answer;
        LRESULT brush = SendMessageA(dialog.hwnd, WM_CTLCOLORSTATIC, 0, 0);
        EXPECT_EQ(brush == reinterpret_cast<LRESULT>(dialog.brush), handled) << answer;
        EXPECT_EQ(SendMessageA(dialog.hwnd, DM_GETDEFID, 0, 0), handled ? 0x1234 : defaultId)
            << answer;
    }
    EXPECT_EQ(LOWORD(defaultId), IDOK);
    DestroyWindow(dialog.hwnd);
    EXPECT_EQ(dialog.hwnd, nullptr);
}

TEST(DialogMessages, DrawItemReachesTheItemsControl) {
    struct DrawnEdit : swCEdit {
        DrawnEdit(swCWindow* parent, int id) : swCEdit(parent, id) {}
        void DrawItem(DRAWITEMSTRUCT*) override { ++drawn; }
        int drawn = 0;
    };
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.ShowModeless());
    DrawnEdit edit(&dialog, IDC_FIRST);
    ASSERT_NE(edit.hwnd, nullptr) << "a control attaches to its template item at construction";
    for (UINT id : {static_cast<UINT>(IDC_FIRST), static_cast<UINT>(IDC_SECOND)}) {
        DRAWITEMSTRUCT item{};
        item.CtlID = id;
        SendMessageA(dialog.hwnd, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
    }
    EXPECT_EQ(edit.drawn, 1);
    DestroyWindow(dialog.hwnd);
}

// Owner-drawn buttons made at run time have no control object: their dialog draws them.
TEST(DialogMessages, DrawItemWithoutAControlObjectReachesTheDialog) {
    struct DrawingDialog : ProbeDialog {
        int OnMessage(swCMessage& m) override {
            if (m.msg != WM_DRAWITEM) return ProbeDialog::OnMessage(m);
            drawnIds.push_back(static_cast<int>(reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam)->CtlID));
            m.result = 1;
            return 1;
        }
        std::vector<int> drawnIds;
    };
    DrawingDialog dialog;
    ASSERT_TRUE(dialog.ShowModeless());
    DRAWITEMSTRUCT item{};
    item.CtlID = IDC_SECOND;
    EXPECT_EQ(SendMessageA(dialog.hwnd, WM_DRAWITEM, IDC_SECOND, reinterpret_cast<LPARAM>(&item)), TRUE);
    EXPECT_EQ(dialog.drawnIds, std::vector<int>{IDC_SECOND});
    DestroyWindow(dialog.hwnd);
}

class ChainDialog : public swCModelessDialog {
public:
    ChainDialog() : swCModelessDialog(IDD_CHAIN, nullptr, nullptr) {}
    ~ChainDialog() override { ++destroyedObjects; }
    int ExchangeData(int direction) override {
        if (direction == 1) ++readBack;
        return swCDialog::ExchangeData(direction);
    }
    int readBack = 0;
};

std::vector<swCDialog*> Chain() {
    std::vector<swCDialog*> chain;
    for (swCDialog* d = theApp.modelessChain; d; d = d->nextModeless) chain.push_back(d);
    return chain;
}

TEST(ModelessDialog, SelfOwnedDialogLeavesTheChainWhenItsWindowGoes) {
    destroyedObjects = 0;
    auto* first = new ChainDialog();
    auto* second = new ChainDialog();
    EXPECT_EQ(Chain(), (std::vector<swCDialog*>{second, first})) << "newest first";
    ASSERT_TRUE(first->Create());
    ASSERT_TRUE(second->ShowModeless());

    // OK reads back and closes the window, which deletes the object.
    SendMessageA(first->hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(destroyedObjects, 1);
    EXPECT_EQ(Chain(), std::vector<swCDialog*>{second});

    SendMessageA(second->hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(destroyedObjects, 2);
    EXPECT_TRUE(Chain().empty());
}

TEST(ModelessDialog, MemberDialogStaysInTheChainUntilItsObjectGoes) {
    destroyedObjects = 0;
    {
        ChainDialog dialog;
        EXPECT_EQ(Chain(), std::vector<swCDialog*>{&dialog});
        ASSERT_TRUE(dialog.Create());
        SendMessageA(dialog.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_EQ(dialog.readBack, 1);
        EXPECT_EQ(dialog.result, 1);
        EXPECT_EQ(dialog.hwnd, nullptr) << "only detached";
        EXPECT_EQ(destroyedObjects, 0);
        EXPECT_EQ(Chain(), std::vector<swCDialog*>{&dialog}) << "skipped by the loop, still linked";
    }
    EXPECT_EQ(destroyedObjects, 1);
    EXPECT_TRUE(Chain().empty());
}

TEST(DualModeDialog, ModeChosenAtConstruction) {
    {
        swCDualModeDialog modeless(IDD_CHAIN, nullptr, TRUE, nullptr);
        EXPECT_EQ(Chain(), std::vector<swCDialog*>{&modeless});
        ASSERT_TRUE(modeless.Show());
        HWND window = modeless.hwnd;
        ASSERT_NE(window, nullptr);
        modeless.Close();
        EXPECT_FALSE(IsWindow(window));
    }
    EXPECT_TRUE(Chain().empty());

    PromptAnswers answers;
    swCDualModeDialog modal(IDD_NUMBER, nullptr, FALSE, nullptr);
    EXPECT_TRUE(Chain().empty());
    answers.Push(Answer(nullptr, IDOK, IDOK));
    EXPECT_TRUE(modal.Create());
    EXPECT_EQ(modal.result, 1);
    EXPECT_EQ(modal.applied, TRUE);
}
}  // namespace
