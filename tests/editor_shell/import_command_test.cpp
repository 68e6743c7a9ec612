// The import command of old maps: it asks about unsaved work, takes the file through its
// open dialog, replaces the document only with a whole import, and tells of troops that had
// no equivalent weapon.
#include <gtest/gtest.h>

#include "../editor_document/legacy_fixtures.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "framework/swSettings.h"
#include "game/uikit/QMRCFileDialog.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {
class ImportCommandTest : public EditorShellTest {};

std::function<int(const swCPromptRequest&)> ChooseFile(const std::string& path) {
    return [path](const swCPromptRequest& r) {
        EXPECT_EQ(r.templateId, LegacyOpenPrompt);
        std::snprintf(const_cast<char*>(r.text), MAX_PATH, "%s", path.c_str());
        return IDOK;
    };
}
}  // namespace

TEST_F(ImportCommandTest, AWholeImportReplacesTheDocumentAndTellsOfDroppedTroops) {
    folder.WriteFile("old.vfx", Vh3Scenario().Str());
    swCSettings("OtherPath").WriteString("");
    prompts.Push(ChooseFile(folder.Path("old.vfx")));
    prompts.Push(IDOK);  // the notice about the troops
    Command(IDM_ED_IMPORT_LEGACY);
    EXPECT_EQ(prompts.Pending(), 0u);
    EXPECT_STREQ(doc->mapHeader.mapName, "旧作戦");
    EXPECT_EQ(doc->changesSaved, 0) << "an imported map is unsaved";
    EXPECT_TRUE(doc->fileName.empty());
    EXPECT_EQ(doc->importDroppedTroops, 0) << "told once, then cleared";
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    // The troop of old number 999 has no weapon of ours: the notice says that troops changed.
    EXPECT_EQ(prompts.Prompts()[1].text, "仕様の変更に伴い、一部の初期配置部隊が変更されました。");
    std::string kept;
    swCSettings("OtherPath").ReadString(kept);
    EXPECT_EQ(kept + "old.vfx", folder.Path("old.vfx")) << "the folder is kept for the next import";
}

TEST_F(ImportCommandTest, AFileOfNoOldKindOrACancelLeavesTheDocument) {
    Edit();
    doc->changesSaved = 1;  // nothing to ask about
    folder.WriteFile("junk.zq2", "not an old map at all");
    prompts.Push(ChooseFile(folder.Path("junk.zq2")));
    prompts.Push(IDOK);  // the refusal
    Command(IDM_ED_IMPORT_LEGACY);
    EXPECT_TRUE(StillEdited());
    EXPECT_EQ(doc->changesSaved, 1);
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    EXPECT_NE(prompts.Prompts()[1].text.find("旧形式のマップ・シナリオファイルではありません（識別子が違います）。"), std::string::npos);
    prompts.Push(IDCANCEL);  // the dialog cancelled
    Command(IDM_ED_IMPORT_LEGACY);
    EXPECT_TRUE(StillEdited());
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_F(ImportCommandTest, UnsavedWorkIsAskedAboutFirst) {
    Edit();
    prompts.Push(IDCANCEL);  // the save-changes question: keep working
    Command(IDM_ED_IMPORT_LEGACY);
    EXPECT_TRUE(StillEdited());
    ASSERT_EQ(prompts.Prompts().size(), 1u) << "no file dialog after a cancel";
}

// The file type chosen in the dialog is remembered for the next import; an entry the list
// does not have starts the dialog on the first one.
TEST_F(ImportCommandTest, TheDialogStartsOnTheRememberedFileTypeAndKeepsTheConfirmedOne) {
    folder.WriteFile("junk.zq2", "not an old map at all");
    struct Case {
        int stored;
        bool confirmed;
        int startsOn, storedAfter;
    };
    const Case cases[] = {{9, true, 9, 9}, {40, true, 1, 1}, {0, true, 1, 1}, {14, false, 14, 14}, {-3, false, 1, -3}};
    for (const Case& c : cases) {
        swCSettings("FilterIndex").WriteInt(c.stored);
        doc->changesSaved = 1;
        if (c.confirmed) {
            prompts.Push(ChooseFile(folder.Path("junk.zq2")));
            prompts.Push(IDOK);  // not an old map
        } else {
            prompts.Push(IDCANCEL);
        }
        Command(IDM_ED_IMPORT_LEGACY);
        EXPECT_EQ(prompts.Pending(), 0u) << c.stored;
        EXPECT_EQ(swCSettings("FilterIndex").ReadInt(99), c.storedAfter) << c.stored;
    }
    // The starting entry reaches the system's dialog.
    for (const Case& c : cases) {
        QMRCFileDialogRequest request;
        request.filterIndex = c.startsOn;
        OPENFILENAMEA ofn;
        char file[MAX_PATH] = {};
        FillOpenFileName(ofn, request, file);
        EXPECT_EQ(static_cast<int>(ofn.nFilterIndex), c.startsOn);
    }
    swCSettings("FilterIndex").WriteInt(1);
}
