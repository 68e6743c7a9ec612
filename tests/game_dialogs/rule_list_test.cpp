// The rule list window: the user sets 4 to 23 in twenty slots; an edited set is stamped
// with the date and time, stored and written to its rule file, which reads back the same;
// a cancelled edit changes nothing; a failed write is reported with the file's name.
#include <gtest/gtest.h>
#include <windows.h>

#include "dialog_driver.h"
#include "game/dialogs/QMRCRuleListWindow.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "gamedata/QMRCDataFiles.h"
#include "support/temp_folder.h"

namespace {

using L = QMRCRuleListWindow;
using S = QMRCRuleSettingDialog;

void WINAPI FixedClock(SYSTEMTIME* t) {
    *t = SYSTEMTIME{};
    t->wYear = 2008;
    t->wMonth = 3;
    t->wDay = 5;
    t->wHour = 9;
    t->wMinute = 7;
    t->wSecond = 3;
}

class RuleListTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The rule files go to a folder of the test's own, with the window's pictures.
        folder_ = folder.Path() + "\\";
        CreateDirectoryA(folder.Path("bmp").c_str(), nullptr);
        for (const char* picture : {"edit_btn.bmp", "slot_rule.bmp"})
            ASSERT_TRUE(CopyFileA((GameFolder() + "bmp\\" + picture).c_str(),
                                  (folder.Path("bmp\\") + picture).c_str(), FALSE)) << picture;
        SetDataFolderOverride(folder_.c_str());
    }
    // Opens the list, picks `slot`, edits it; `edit` drives the rule setting dialog.
    int EditSlot(int slot, std::function<int(HWND)> edit, bool* highlightedFirst = nullptr, int messages = 0) {
        prompts.Push([&, slot](const swCPromptRequest& request) {
            EXPECT_EQ(L::kTemplate, request.templateId) << (request.text ? request.text : "");
            HWND d = request.dialog;
            auto* window = static_cast<L*>(swCWindow::FromHandle(d));
            if (!window) return 0;
            window->clock = &FixedClock;
            if (highlightedFirst) *highlightedFirst = window->Selected() == 0;
            for (int i = 0; i < kUserRuleSets; ++i) EXPECT_TRUE(GetDlgItem(d, L::FirstSlot + i)) << i;
            driver::Click(d, L::FirstSlot + slot);
            EXPECT_EQ(slot, window->Selected());
            driver::Click(d, L::EditButton);
            driver::Click(d, L::CloseButton);
            return 1;
        });
        prompts.Push([edit](const swCPromptRequest& request) {
            EXPECT_EQ(S::kTemplate, request.templateId);
            return edit(request.dialog);
        });
        for (int i = 0; i < messages; ++i) prompts.Push(IDOK);
        L window(nullptr, *state);
        EXPECT_TRUE(window.ShowModal());
        return window.result;
    }

    TempFolder folder;
    std::string folder_;
};

TEST(RuleStamp, DateAndTimeAreWrittenWithLeadingZeros) {
    RuleSetRecord set;
    SYSTEMTIME t;
    FixedClock(&t);
    StampRuleSet(set, t);
    EXPECT_EQ("2008/03/05", set.date);
    EXPECT_EQ("09:07:03", set.time);
    t.wYear = 2026, t.wMonth = 12, t.wDay = 31, t.wHour = 23, t.wMinute = 59, t.wSecond = 59;
    StampRuleSet(set, t);
    EXPECT_EQ("2026/12/31", set.date);
    EXPECT_EQ("23:59:59", set.time);
}

TEST_F(RuleListTest, AnEditedSetIsStampedStoredAndWrittenToItsFile) {
    CreateDirectoryA(folder.Path("rule").c_str(), nullptr);
    const int set = kFirstUserRuleSet + 3;
    state->GetRuleSet(set) = RuleSetRecord{};
    state->GetRuleSet(set).rules.preset = static_cast<uint8_t>(set);
    bool highlightedFirst = false;
    EditSlot(3, [&](HWND d) {
        driver::Type(d, S::NameEdit, "Desert");
        driver::Click(d, S::OkButton);
        return 1;
    }, &highlightedFirst);
    EXPECT_TRUE(highlightedFirst);
    const RuleSetRecord& stored = state->GetRuleSet(set);
    EXPECT_EQ("Desert", stored.name);
    EXPECT_EQ("2008/03/05", stored.date);
    EXPECT_EQ("09:07:03", stored.time);
    EXPECT_EQ(set, stored.rules.preset);

    const std::string text = folder.ReadFile("rule\\class7.rul");
    ASSERT_FALSE(text.empty());
    RuleSetRecord reread;
    ParseRuleText(text.data(), static_cast<int>(text.size()), reread);
    EXPECT_EQ(stored.name, reread.name);
    EXPECT_EQ(stored.date, reread.date);
    EXPECT_EQ(stored.time, reread.time);
    for (int i = 0; i < RuleSwitchCount; ++i) {
        const RuleSwitchId id = static_cast<RuleSwitchId>(i);
        EXPECT_EQ(stored.rules.Get(id), reread.rules.Get(id)) << RuleSwitchKeys[i];
    }
}

TEST_F(RuleListTest, ACancelledEditChangesNothing) {
    CreateDirectoryA(folder.Path("rule").c_str(), nullptr);
    const int set = kFirstUserRuleSet;
    const RuleSetRecord before = state->GetRuleSet(set);
    EditSlot(0, [&](HWND d) {
        driver::Type(d, S::NameEdit, "Changed");
        driver::Click(d, S::CancelButton);
        return 0;
    });
    EXPECT_EQ(before.name, state->GetRuleSet(set).name);
    EXPECT_EQ(before.date, state->GetRuleSet(set).date);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("rule\\class4.rul").c_str()));
}

TEST_F(RuleListTest, AFailedWriteIsReportedWithTheFileName) {
    // No rule folder: the file cannot be written.
    const int set = kFirstUserRuleSet + 1;
    state->GetRuleSet(set).rules.preset = static_cast<uint8_t>(set);
    EditSlot(1, [&](HWND d) {
        driver::Type(d, S::NameEdit, "Unwritten");
        driver::Click(d, S::OkButton);
        return 1;
    }, nullptr, 1);
    ASSERT_EQ(3u, prompts.Prompts().size());
    EXPECT_NE(std::string::npos, prompts.Prompts()[2].text.find("class5.rul")) << prompts.Prompts()[2].text;
}

}  // namespace

// The map behind takes no input while the list is open (the arrow keys would scroll it),
// and gets back what it had.
TEST_F(RuleListTest, TheMapTakesNoInputWhileTheListIsOpen) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "input on before" : "input off before");
        state->inputAllowed = before;
        bool seen = false;
        prompts.Push([&](const swCPromptRequest&) {
            seen = true;
            EXPECT_FALSE(state->inputAllowed);
            return 0;
        });
        {
            L window(nullptr, *state);
            window.ShowModal();
        }
        EXPECT_TRUE(seen);
        EXPECT_EQ(before, state->inputAllowed.load());
        state->inputAllowed = true;
    }
}
