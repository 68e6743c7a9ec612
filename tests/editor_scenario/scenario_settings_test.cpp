// The scenario settings dialog: what OK stores, that a stored text that fits is never
// refused, and that previewing then cancelling leaves the scenario as it was.
#include <cstring>
#include <string>

#include "dialog_helpers.h"
#include "editor/scenario_dialogs/QMRMECScenarioSettingsDialog.h"
#include "editor_document/document_fixture.h"

namespace {
using D = QMRMECScenarioSettingsDialog;
const int kPictureWindow = 101;

class ScenarioSettingsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ScenarioHeader& h = doc->scenarioHeader;
        std::strcpy(h.briefingHeadline, "開戦");
        std::strcpy(h.orderName, "北風作戦");
        h.briefingDisplay = 2;
        h.orderDisplay = 1;
        h.endingShown = 1;
        // 100 lines of 47 bytes: 4799 bytes stored, 4898 as an edit shows them.
        std::string body;
        for (int i = 0; i < 100; ++i) body += (i ? "\n" : "") + std::string(47, 'b');
        std::strcpy(h.briefingBody, body.c_str());
    }
    template <class Drive>
    int Run(Drive drive) {
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, D::kTemplate);
            drive(r.dialog);
            return ResultOf(r.dialog);
        });
        D dialog(nullptr, *doc);
        dialog.ShowModal();
        EXPECT_EQ(prompts.Pending(), 0u);
        return dialog.result;
    }
    std::string Header() const {
        return std::string(reinterpret_cast<const char*>(&doc->scenarioHeader), sizeof doc->scenarioHeader);
    }
};

TEST_F(ScenarioSettingsTest, OkStoresTheTextsAndModes) {
    const int result = Run([&](HWND d) {
        EXPECT_TRUE(Ticked(d, D::BriefingScroll));
        EXPECT_TRUE(Ticked(d, D::OrderPages));
        EXPECT_EQ(Text(d, D::OrderNameEdit), "北風作戦");
        // A stored body that fits is accepted although its shown form is longer.
        EXPECT_GT(Text(d, D::BriefingEdit).size(), 4800u);
        SetDlgItemTextA(d, D::EndingEdit, "勝利\r\n終わり");
        Tick(d, D::OrderShown);  // unticked: the order is not shown, its texts are kept
        EXPECT_FALSE(Enabled(d, D::OrderNameEdit));
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    const ScenarioHeader& h = doc->scenarioHeader;
    EXPECT_EQ(h.briefingDisplay, 2);
    EXPECT_EQ(h.orderDisplay, 0);
    EXPECT_EQ(h.endingShown, 1);
    EXPECT_STREQ(h.orderName, "北風作戦");
    EXPECT_STREQ(h.endingBody, "勝利\n終わり");
    EXPECT_EQ(std::strlen(h.briefingBody), 4799u);
    EXPECT_EQ(doc->changesSaved, 0);
}

TEST_F(ScenarioSettingsTest, ATooLongTextIsRefusedAndNothingStored) {
    const std::string before = Header();
    const int result = Run([&](HWND d) {
        // Pasted text is not held back by the edit's typing limit.
        SetDlgItemTextA(d, D::ConditionsEdit, std::string(561, 'c').c_str());
        SetDlgItemTextA(d, D::OrderNameEdit, std::string(61, 'n').c_str());
        prompts.Push(IDOK);
        prompts.Push(IDOK);
        Click(d, D::OkButton);
        EXPECT_EQ(ResultOf(d), 0);
        Click(d, D::CancelButton);
    });
    EXPECT_EQ(result, 0);
    const auto& shown = prompts.Prompts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, "作戦指令書 作戦名文字数が長すぎます。(最大60byte、入力61byte)");
    EXPECT_EQ(shown[1].caption, "警告");
    EXPECT_EQ(shown[2].text, "勝敗条件文字数が長すぎます。(最大560byte、入力561byte)");
    EXPECT_EQ(Header(), before);
}

TEST_F(ScenarioSettingsTest, PreviewingThenCancellingLeavesTheScenarioAsItWas) {
    const std::string before = Header();
    doc->changesSaved = 1;
    bool previewed = false;
    const int result = Run([&](HWND d) {
        SetDlgItemTextA(d, D::HeadlineEdit, "新しい見出し");
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, kPictureWindow);
            // The preview shows what the dialog holds, stored for the preview's sake.
            EXPECT_STREQ(doc->scenarioHeader.briefingHeadline, "新しい見出し");
            previewed = true;
            return 1;
        });
        Click(d, D::BriefingPreview);
        Click(d, D::CancelButton);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(Header(), before);
    EXPECT_EQ(doc->changesSaved, 1);
}

}  // namespace
