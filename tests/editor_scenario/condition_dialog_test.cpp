// The condition settings dialog driven through the prompt seam: what OK stores, what it
// refuses, and what Cancel puts back.
#include <cstring>
#include <string>

#include "dialog_helpers.h"
#include "editor/scenario_dialogs/QMRMECConditionSettingsDialog.h"
#include "editor/scenario_dialogs/QMRMECScenarioSmallDialogs.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "editor_document/document_fixture.h"
#include "support/font_check.h"

namespace {
using D = QMRMECConditionSettingsDialog;

class ConditionDialogTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        for (int s = 0; s < 3; ++s) {
            doc->sides[s].player = static_cast<uint8_t>(s == 0 ? 1 : 2);
            doc->sides[s].troopLimit = 100;
            doc->sides[s].productionLimit = 5;
            doc->sides[s].funds = 1000;
            doc->sides[s].fundsCap = 9000;
            doc->sides[s].allianceMask = static_cast<uint8_t>(1u << s);
        }
        doc->sides[0].allianceMask = doc->sides[1].allianceMask = 0x3;  // BLUE and RED allied
        doc->mapHeader.turnLimit = 20;
        doc->rules.Set(RuleSwitchId::DayNight, 1);
        doc->rules.Set(RuleSwitchId::ProductionLimit, 1);
    }
    // Opens the dialog, lets `drive` work in it, and returns the dialog's result.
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
};

// Escape and Return in a field neither drop nor commit what was typed: only the buttons and
// the close box end the dialog.
TEST_F(ConditionDialogTest, EscapeAndReturnKeepTheFormOpen) {
    const int result = Run([&](HWND d) {
        SetDlgItemTextA(d, D::NameEdit, "湾岸の戦い");
        for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
            PressKey(d, D::NameEdit, key);
            EXPECT_TRUE(StillOpen(d)) << key;
            EXPECT_EQ(Text(d, D::NameEdit), "湾岸の戦い") << key;
            EXPECT_STRNE(doc->mapHeader.mapName, "湾岸の戦い") << key;  // not committed
        }
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(doc->mapHeader.mapName, "湾岸の戦い");
    EXPECT_EQ(doc->changesSaved, 0);
}

// The texts the author types keep their underscores on screen: the map's name, the countries'
// names and the map comment ("north_sea" must not read "north sea").
TEST_F(ConditionDialogTest, TypedNamesAndTheCommentShowTheirUnderscores) {
    Run([&](HWND d) {
        EXPECT_TRUE(ControlDrawsAnUnderscore(GetDlgItem(d, D::NameEdit)));
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(ControlDrawsAnUnderscore(GetDlgItem(d, D::CountryNameFirst + i))) << "country " << i;
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_TRUE(ControlDrawsAnUnderscore(GetDlgItem(r.dialog, QMRMECMapCommentDialog::CommentEdit)));
            Click(r.dialog, QMRMECMapCommentDialog::CancelButton);
            return ResultOf(r.dialog);
        });
        Click(d, D::CommentButton);
        Click(d, D::CancelButton);
    });
}

// The settings touch no cell and no troop: the comment and the form's OK leave the last
// stroke undoable.
TEST_F(ConditionDialogTest, TheCommentAndOkKeepTheLastStrokesUndo) {
    doc->BeginUndoGroup();
    doc->PushUndoCell(0, 0);  // the last stroke
    const int result = Run([&](HWND d) {
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, QMRMECMapCommentDialog::kTemplate);
            SetDlgItemTextA(r.dialog, QMRMECMapCommentDialog::CommentEdit, "北の海");
            Click(r.dialog, QMRMECMapCommentDialog::OkButton);
            return ResultOf(r.dialog);
        });
        Click(d, D::CommentButton);
        EXPECT_STREQ(doc->mapHeader.comment, "北の海");
        EXPECT_TRUE(doc->CanUndo());
        SetDlgItemTextA(d, D::NameEdit, "北の海戦");
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(doc->mapHeader.mapName, "北の海戦");
    EXPECT_EQ(doc->changesSaved, 0);
    EXPECT_TRUE(doc->CanUndo());
}

// A rule changed in the rule dialog moves no troop and keeps the last stroke undoable; only
// a change of stacking, which re-seats or erases troops without undo images, empties the lists.
TEST_F(ConditionDialogTest, ARuleChangeKeepsTheLastStrokesUndoUnlessStackingChanges) {
    using Rules = QMRCRuleSettingDialog;
    const struct {
        RuleSwitchId rule;
        int value;
        bool undoable;
    } cases[] = {{RuleSwitchId::DayNight, 0, true}, {RuleSwitchId::Stacking, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        doc->rules.Set(RuleSwitchId::Stacking, 1);
        doc->rules.Set(RuleSwitchId::DayNight, 1);
        doc->BeginUndoGroup();
        doc->PushUndoCell(0, 0);  // the last stroke
        const int result = Run([&](HWND d) {
            prompts.Push([&](const swCPromptRequest& r) {
                EXPECT_EQ(r.templateId, Rules::kTemplate);
                SendDlgItemMessageA(r.dialog, Rules::RadioId(c.rule, c.value), BM_SETCHECK, BST_CHECKED, 0);
                SendDlgItemMessageA(r.dialog, Rules::RadioId(c.rule, 1 - c.value), BM_SETCHECK, BST_UNCHECKED, 0);
                Click(r.dialog, Rules::OkButton);
                return ResultOf(r.dialog);
            });
            Click(d, D::RulesButton);
            EXPECT_EQ(doc->RuleOn(c.rule), c.value == 1);
            EXPECT_EQ(doc->CanUndo(), c.undoable);
            Click(d, D::OkButton);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(doc->CanUndo(), c.undoable);
        EXPECT_EQ(doc->changesSaved, 0);
    }
}

TEST_F(ConditionDialogTest, OkStoresTheFormAndCancelPutsThePlayersBack) {
    const int result = Run([&](HWND d) {
        EXPECT_EQ(Text(d, D::TurnEdit), "20");
        EXPECT_TRUE(Ticked(d, D::AllianceBox(1, 0)));
        EXPECT_FALSE(Enabled(d, D::PactBox(0, 1)));  // allies make no pacts
        SetDlgItemTextA(d, D::NameEdit, "湾岸の戦い");
        SetDlgItemTextA(d, D::TurnEdit, "35");
        SetDlgItemTextA(d, D::FundsFirst + 2, "4000");
        Tick(d, D::DayAndNight);
        EXPECT_TRUE(Enabled(d, D::DayNightEdit));
        SetDlgItemTextA(d, D::DayNightEdit, "4");
        Tick(d, D::StartNight);
        Tick(d, D::PactBox(1, 2));
        EXPECT_TRUE(Ticked(d, D::PactBox(2, 1)));  // pacts bind both ways
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(doc->mapHeader.mapName, "湾岸の戦い");
    EXPECT_EQ(doc->mapHeader.turnLimit, 35);
    EXPECT_EQ(doc->mapHeader.dayNightPeriodLow | (doc->mapHeader.dayNightPeriodHigh << 8), 4);
    EXPECT_EQ(doc->mapHeader.startTime, 1);
    EXPECT_EQ(doc->sides[2].funds, 4000);
    EXPECT_EQ(doc->sides[0].allianceMask, 0x3);
    EXPECT_EQ(doc->sides[2].allianceMask, 0x4);
    EXPECT_TRUE(doc->HasPact(1, 2));
    EXPECT_TRUE(doc->HasPact(2, 1));
    EXPECT_EQ(doc->changesSaved, 0);

    // Taking GREEN out clears its boxes on screen; Cancel restores its player kind and
    // leaves the masks as they were.
    doc->changesSaved = 1;
    const int cancelled = Run([&](HWND d) {
        EXPECT_TRUE(Choose(d, D::PlayerListFirst + 2, 0));
        EXPECT_EQ(doc->sides[2].player, 0);  // written at once: the enabling rules read it
        EXPECT_FALSE(Ticked(d, D::PactBox(1, 2)));
        EXPECT_FALSE(Enabled(d, D::FundsFirst + 2));
        EXPECT_FALSE(Enabled(d, D::AllianceBox(0, 1)));  // two countries left: no alliance choice
        Click(d, D::CancelButton);
    });
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(doc->sides[2].player, 2);
    EXPECT_TRUE(doc->HasPact(1, 2));
    EXPECT_EQ(doc->changesSaved, 1);
}

TEST_F(ConditionDialogTest, RefusalsKeepTheDialogOpenWithItsContents) {
    struct Case {
        const char* name;
        int id;
        const char* value;
        std::vector<std::string> messages;
    } const cases[] = {
        {"turn limit 0", D::TurnEdit, "0", {"ターン制限に０が設定されています。", "昼夜ターン数に最大ターン数以上の値が設定されています。"}},
        {"troop limit 0", D::TroopLimitFirst + 1, "0", {"部隊数制限には1～999までを指定してください。"}},
        {"funds cap below the funds", D::FundsCapFirst + 0, "999", {"資金上限には、資金以上の値を指定してください。"}},
        // Unticked, the target still has to lie on the map.
        {"an evacuation target off the map", D::EvacuationColFirst + 1, "200",
         {"民間人陣営の思考避難目標に\nマップ範囲外の座標が設定されています。"}},
    };
    for (const Case& c : cases) {
        const std::string before(reinterpret_cast<const char*>(doc->sides), sizeof doc->sides);
        const size_t first = prompts.Prompts().size() + 1;
        const int result = Run([&](HWND d) {
            SetDlgItemTextA(d, c.id, c.value);
            for (size_t k = 0; k < c.messages.size(); ++k) prompts.Push(IDOK);
            Click(d, D::OkButton);
            EXPECT_EQ(ResultOf(d), 0) << c.name;
            EXPECT_EQ(Text(d, c.id), c.value) << c.name;
            Click(d, D::CancelButton);
        });
        EXPECT_EQ(result, 0) << c.name;
        ASSERT_EQ(prompts.Prompts().size(), first + c.messages.size()) << c.name;
        for (size_t k = 0; k < c.messages.size(); ++k) {
            EXPECT_EQ(prompts.Prompts()[first + k].text, c.messages[k]) << c.name;
            EXPECT_EQ(prompts.Prompts()[first + k].caption, "注意") << c.name;
        }
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc->sides), sizeof doc->sides), before) << c.name;
    }
}

TEST_F(ConditionDialogTest, WithoutTheDayNightRuleTheMapIsDayOnly) {
    doc->rules.Set(RuleSwitchId::DayNight, 0);
    doc->mapHeader.dayNightPeriodLow = 3;
    doc->mapHeader.startTime = 1;
    const int result = Run([&](HWND d) {
        EXPECT_TRUE(Ticked(d, D::DayOnly));
        EXPECT_FALSE(Enabled(d, D::DayAndNight));
        EXPECT_FALSE(Enabled(d, D::DayNightEdit));
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(doc->mapHeader.dayNightPeriodLow | (doc->mapHeader.dayNightPeriodHigh << 8), 1000);
    EXPECT_EQ(doc->mapHeader.startTime, 0);
}

TEST_F(ConditionDialogTest, AllianceClicksOnScreenFollowTheGroups) {
    doc->sides[3].player = 2;
    doc->sides[3].troopLimit = 100;
    doc->sides[3].fundsCap = 9000;
    doc->sides[3].funds = 0;
    doc->civilians.allianceMask = 0x3;
    const int result = Run([&](HWND d) {
        // GREEN joins BLUE and RED; then YELLOW joining would make everybody allies: BLUE leaves.
        Tick(d, D::AllianceBox(2, 0));
        EXPECT_TRUE(Ticked(d, D::AllianceBox(1, 2)));
        EXPECT_TRUE(Ticked(d, D::CivilianFirst + 2));  // the civilians stay with their group
        Tick(d, D::AllianceBox(3, 1));
        EXPECT_FALSE(Ticked(d, D::AllianceBox(0, 1)));
        EXPECT_TRUE(Ticked(d, D::AllianceBox(3, 2)));
        EXPECT_TRUE(Enabled(d, D::PactBox(0, 3)));
        EXPECT_FALSE(Enabled(d, D::PactBox(1, 3)));
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(doc->sides[0].allianceMask, 0x1);
    EXPECT_EQ(doc->sides[1].allianceMask, 0xE);
    EXPECT_EQ(doc->sides[3].allianceMask, 0xE);
    // The civilians follow their lowest ticked country, BLUE, which the new alliance pushed out.
    EXPECT_EQ(doc->civilians.allianceMask, 0x1);
}

// The civilians' alliance boxes show each colour name whole beside the box (not "MAGENT.").
TEST_F(ConditionDialogTest, EveryCivilianAllianceBoxShowsItsColourNameWhole) {
    Run([&](HWND d) {
        for (int j = 0; j < 8; ++j) {
            HWND box = GetDlgItem(d, D::CivilianFirst + j);
            ASSERT_TRUE(box != nullptr);
            char text[32] = {};
            GetWindowTextA(box, text, sizeof text);
            RECT client;
            GetClientRect(box, &client);
            HDC dc = GetDC(box);
            HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
            SIZE size = {};
            GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
            SelectObject(dc, old);
            ReleaseDC(box, dc);
            // The check mark and its gap stand before the text.
            EXPECT_LE(GetSystemMetrics(SM_CXMENUCHECK) + 4 + size.cx, client.right) << text;
            RECT placed;
            GetWindowRect(box, &placed);
            MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&placed), 2);
            EXPECT_LE(placed.right, 488) << text << " reaches the evacuation targets' label";
        }
        Click(d, D::CancelButton);
    });
}

}  // namespace
