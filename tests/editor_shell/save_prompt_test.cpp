// The save-changes prompt before every command that replaces the document or ends the
// editor: yes saves first (and a cancelled file dialog stops the command), no goes on,
// cancel keeps the document and the editor.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/shell/QMRMECMapCheckDialog.h"
#include "framework/swFile.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

enum class Way { NewCommand, OpenCommand, ExitCommand, CloseBox };

const char* Name(Way way) {
    switch (way) {
    case Way::NewCommand: return "new";
    case Way::OpenCommand: return "open";
    case Way::ExitCommand: return "exit";
    default: return "close box";
    }
}

class SavePromptTest : public EditorShellTest {
protected:
    void Run(Way way) {
        switch (way) {
        case Way::NewCommand: Command(IDM_ED_NEW); break;
        case Way::OpenCommand: Command(IDM_ED_OPEN); break;
        case Way::ExitCommand: Command(IDM_ED_EXIT); break;
        case Way::CloseBox:
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
            Pump();
            break;
        }
    }
    // What the command does once it may go on: the open dialog (cancelled here) or nothing.
    void PushWhatFollows(Way way) {
        if (way == Way::OpenCommand) prompts.Push(0);
    }
    // True when the command went through: a new map, or the editor gone.
    bool WentOn(Way way) {
        if (way == Way::ExitCommand || way == Way::CloseBox) return !IsWindow(hwnd);
        if (way == Way::NewCommand) return !StillEdited() && doc->changesSaved == 1;
        return prompts.Prompts().back().templateId == IDD_EDITOR_MAP_OPEN;  // the dialog came
    }
};

const Way kWays[] = {Way::NewCommand, Way::OpenCommand, Way::ExitCommand, Way::CloseBox};

TEST_F(SavePromptTest, CancelKeepsTheDocumentAndTheEditorOnEveryPath) {
    for (Way way : kWays) {
        SCOPED_TRACE(Name(way));
        Edit();
        prompts.Push(IDCANCEL);
        Run(way);
        EXPECT_TRUE(IsWindow(hwnd));
        EXPECT_TRUE(StillEdited());
        EXPECT_EQ(0, doc->changesSaved);
        ASSERT_FALSE(prompts.Prompts().empty());
        EXPECT_EQ(IDD_EDITOR_SAVE_CHANGES, prompts.Prompts().back().templateId);
        EXPECT_EQ(0u, prompts.Pending());
    }
}

TEST_F(SavePromptTest, YesWithTheFileDialogCancelledStopsTheCommand) {
    for (Way way : kWays) {
        SCOPED_TRACE(Name(way));
        Edit();
        prompts.Push(IDYES);
        prompts.Push(IDCANCEL);  // the intermediate save dialog
        Run(way);
        EXPECT_TRUE(IsWindow(hwnd));
        EXPECT_TRUE(StillEdited());
        EXPECT_EQ(0u, prompts.Pending());
    }
}

TEST_F(SavePromptTest, NoGoesOnWithoutSaving) {
    for (Way way : kWays) {
        SCOPED_TRACE(Name(way));
        if (!IsWindow(hwnd)) break;  // the editor has ended: the other paths were tested before
        Edit();
        prompts.Push(IDNO);
        PushWhatFollows(way);
        Run(way);
        EXPECT_TRUE(WentOn(way));
        EXPECT_EQ(0u, prompts.Pending());
    }
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(SavePromptTest, YesSavesTheIntermediateFileFirstThenGoesOn) {
    int n = 0;
    for (Way way : kWays) {
        SCOPED_TRACE(Name(way));
        if (!IsWindow(hwnd)) break;
        Edit();
        const std::string path = folder.Path(("work" + std::to_string(++n)).c_str());
        prompts.Push(IDYES);
        prompts.Push(FileName(path));  // typed without an extension
        PushWhatFollows(way);
        Run(way);
        EXPECT_TRUE(FileExists((path + ".v2t").c_str()));
        EXPECT_TRUE(WentOn(way));
        EXPECT_EQ(0u, prompts.Pending());
        if (way == Way::OpenCommand) {
            // The open dialog was cancelled: the saved document stays, under its new name.
            EXPECT_EQ(path + ".v2t", doc->fileName);
            EXPECT_EQ(1, doc->changesSaved);
        }
    }
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(SavePromptTest, NothingIsAskedWhenNothingChanged) {
    Command(IDM_ED_NEW);  // no prompt queued: a question would fail the test
    prompts.Push(0);      // the open dialog only
    Command(IDM_ED_OPEN);
    ASSERT_EQ(1u, prompts.Prompts().size());
    EXPECT_EQ(IDD_EDITOR_MAP_OPEN, prompts.Prompts()[0].templateId);
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
}

// The map check's dialog as the prompt seam meets it: its text, its button's focus, closed by OK.
struct MapCheckSeen {
    std::string text;
    bool okFocused = false;
};
std::function<int(const swCPromptRequest&)> ReadMapCheck(MapCheckSeen& seen) {
    return [&seen](const swCPromptRequest& r) {
        EXPECT_EQ(QMRMECMapCheckDialog::kTemplate, r.templateId);
        char text[4096] = {};
        GetDlgItemTextA(r.dialog, QMRMECMapCheckDialog::FindingsText, text, sizeof text);
        seen.text = text;
        seen.okFocused = GetFocus() == GetDlgItem(r.dialog, QMRMECMapCheckDialog::OkButton);
        SendDlgItemMessageA(r.dialog, QMRMECMapCheckDialog::OkButton, BM_CLICK, 0, 0);
        return 0;
    };
}

TEST_F(SavePromptTest, AMapWithFindingsIsNotSavedAsAMapFile) {
    Edit();  // a fresh map has no country taking part: the map check finds that
    MapCheckSeen seen;
    prompts.Push(ReadMapCheck(seen));
    Command(IDM_ED_SAVE_MAP);
    ASSERT_EQ(1u, prompts.Prompts().size()) << "the map check only, no file dialog";
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_EQ("参戦陣営がありません。", seen.text);
    EXPECT_TRUE(seen.okFocused);
    EXPECT_EQ(0, doc->changesSaved);
    EXPECT_TRUE(doc->fileName.empty());
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(SavePromptTest, TheMapCheckCommandShowsTheFindingsAndChangesNothing) {
    Edit();
    MapCheckSeen seen;
    prompts.Push(ReadMapCheck(seen));
    Command(IDM_ED_MAP_CHECK);
    ASSERT_EQ(1u, prompts.Prompts().size());
    EXPECT_EQ("参戦陣営がありません。", seen.text);
    EXPECT_TRUE(StillEdited());
    EXPECT_EQ(0, doc->changesSaved);
}

}  // namespace
