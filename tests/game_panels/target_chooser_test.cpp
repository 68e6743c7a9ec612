// The target chooser: which rows each mode lets the user pick, its layout with one or two
// lists, the pick or nothing coming back, and a carrier's cargo chosen in a nested chooser.
#include <gtest/gtest.h>

#include <set>

#include "game/panels/QMRCProductionBar.h"
#include "game/panels/QMRCTargetChooser.h"
#include "panels_fixture.h"
#include "support/prompt_answers.h"

namespace {

class FakeContext : public QMRCTargetChooserContext {
public:
    int CurrentSide() const override { return 0; }
    bool IsInMultiSelection(int side, int index) const override { return selected.count(ChooserEntry(side, index)) != 0; }
    bool IsSettingAutoMove() const override { return settingAutoMove; }
    bool CanActingTroopBoard(int side, int index) const override { return boardable.count(ChooserEntry(side, index)) != 0; }
    bool IsMissileBuildingReady(int building) const override { return building == readyBuilding; }
    bool CarriesTroops(int side, int index) const override { return !ListCargo(side, index).empty(); }
    std::vector<uint32_t> ListCargo(int side, int index) const override {
        return side == 0 && index == carrier ? cargo : std::vector<uint32_t>();
    }
    bool WideStatusColumn() const override { return false; }
    QMRCChooserRowLook DescribeRow(uint32_t entry) const override {
        QMRCChooserRowLook look;
        look.name = "troop";
        look.number = ChooserValue(entry);
        return look;
    }
    HBITMAP CategoryPicture() const override { return nullptr; }
    HFONT RowFont() const override { return nullptr; }

    std::set<uint32_t> selected, boardable;
    bool settingAutoMove = false;
    int readyBuilding = 3;
    int carrier = -1;
    std::vector<uint32_t> cargo;
};

const uint32_t kPrompt = ChooserEntry(kChooserPrompt, 2);
const uint32_t kOwn = ChooserEntry(0, 5);
const uint32_t kEnemy = ChooserEntry(1, 6);
const uint32_t kCivilian = ChooserEntry(8, 7);
const uint32_t kReadyBuilding = ChooserEntry(kChooserMissileBuilding, 3);
const uint32_t kEmptyBuilding = ChooserEntry(kChooserMissileBuilding, 4);
const uint32_t kPillbox = ChooserEntry(kChooserPillbox, 1);
const uint32_t kHex = ChooserEntry(kChooserHex, 0x0203);

TEST(TargetChooser, EachModeEnablesItsOwnRows) {
    FakeContext context;
    context.selected = {kOwn};
    context.boardable = {kEnemy};
    struct Case {
        int mode;
        std::set<uint32_t> enabled;
    };
    const std::vector<uint32_t> rows = {kPrompt, kOwn, kEnemy, kCivilian, kReadyBuilding, kEmptyBuilding, kPillbox, kHex};
    const Case cases[] = {
        {0, {kOwn, kEnemy, kCivilian, kReadyBuilding}},
        {1, {kEnemy, kCivilian}},  // not the troops already selected
        {2, {kEnemy}},             // only what the acting troop may board
        {3, {kOwn, kEnemy, kCivilian, kReadyBuilding, kEmptyBuilding, kPillbox, kHex}},
        {5, {kOwn, kEnemy, kCivilian, kReadyBuilding, kEmptyBuilding, kPillbox, kHex}},
        {4, {kEnemy, kHex}},       // hexes and countries' troops not selected
        {6, {}},
        {-1, {}},
    };
    for (const Case& c : cases)
        for (uint32_t row : rows)
            EXPECT_EQ(c.enabled.count(row) != 0,
                      QMRCTargetChooserPopup::IsCandidateEnabled(context, c.mode, ChooserKind(row), ChooserValue(row)))
                << "mode " << c.mode << " row " << std::hex << row;
}

// Runs the chooser over the lists; `drive` acts on the open popup and gives the answer.
struct ChooserRun {
    FakeContext context;
    PromptAnswers prompts;
    int result = -1;
    uint32_t chosen = 0;

    void Run(int mode, const std::vector<uint32_t>& first, const std::vector<uint32_t>& second,
             std::function<int(QMRCTargetChooserPopup&)> drive) {
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_EQ(QMRCTargetChooserPopup::kTemplate, request.templateId);
            return drive(*static_cast<QMRCTargetChooserPopup*>(swCWindow::FromHandle(request.dialog)));
        });
        QMRCTargetChooserPopup popup(nullptr, context, mode, 100, 100, &first, &second);
        ASSERT_TRUE(popup.ShowModal());
        result = popup.result;
        chosen = popup.ChosenEntry();
        EXPECT_EQ(0u, prompts.Pending());
    }
};

void ClickControl(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

RECT ClientRectOf(HWND dialog, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST(TargetChooser, AClickOnARowChoosesItAndADisabledRowIsIgnored) {
    ChooserRun run;
    run.Run(3, {kPrompt, kEnemy, kPillbox}, {}, [](QMRCTargetChooserPopup& popup) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(popup.hwnd, 1100))) << "the prompt row";
        ClickControl(popup.hwnd, 1100);  // ignored: still open
        EXPECT_TRUE(IsWindow(popup.hwnd));
        EXPECT_EQ(0, popup.result);
        ClickControl(popup.hwnd, 1102);
        EXPECT_EQ(1, popup.result);
        return 1;
    });
    EXPECT_EQ(1, run.result);
    EXPECT_EQ(kPillbox, run.chosen);
}

TEST(TargetChooser, ClosingOrARightClickChoosesNothing) {
    for (UINT message : {static_cast<UINT>(WM_CLOSE), static_cast<UINT>(QMRCTargetChooserPopup::kCloseMessage)}) {
        ChooserRun run;
        run.Run(0, {kOwn, kEnemy}, {}, [message](QMRCTargetChooserPopup& popup) {
            SendMessageA(popup.hwnd, message, 0, 0);
            return popup.result;
        });
        EXPECT_EQ(0, run.result) << message;
    }
}

TEST(TargetChooser, TwoListsAreSeparatedAndOneListHasNoSeparator) {
    ChooserRun run;
    run.Run(0, {kPrompt, kOwn, kEnemy}, {kCivilian}, [](QMRCTargetChooserPopup& popup) -> int {
        EXPECT_NE(nullptr, GetDlgItem(popup.hwnd, 1302)) << "the separator";
        EXPECT_EQ(54, ClientRectOf(popup.hwnd, 1302).top);
        EXPECT_EQ(58, ClientRectOf(popup.hwnd, 1201).top) << "the second list starts 4 pixels lower";
        EXPECT_EQ(36, ClientRectOf(popup.hwnd, 1102).top);
        RECT client;
        GetClientRect(popup.hwnd, &client);
        EXPECT_EQ(18 * 4 + 4, client.bottom);
        EXPECT_EQ(260 + 25, client.right);
        return 0;
    });
    ChooserRun single;
    single.Run(0, {kOwn, kEnemy}, {}, [](QMRCTargetChooserPopup& popup) {
        EXPECT_EQ(nullptr, GetDlgItem(popup.hwnd, 1302));
        RECT client;
        GetClientRect(popup.hwnd, &client);
        EXPECT_EQ(36, client.bottom);
        return 0;
    });
}

// A selected troop's row shows green exactly while an auto-move order is being set, in
// whichever mode the chooser opened (a stack's own troops, or an attack during the order).
TEST(TargetChooser, TheSelectionsGreenFollowsTheOrderBeingSetNotTheChoosersMode) {
    struct Case {
        int mode;
        bool setting;
    } const cases[] = {{0, true}, {3, true}, {1, false}, {4, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.setting ? ", setting an order" : ""));
        ChooserRun run;
        run.context.selected = {kOwn};
        run.context.settingAutoMove = c.setting;
        run.Run(c.mode, {kOwn, kEnemy}, {}, [&](QMRCTargetChooserPopup& popup) {
            const auto* bar = dynamic_cast<const QMRCProductionBar*>(swCWindow::FromHandle(GetDlgItem(popup.hwnd, 1303)));
            EXPECT_NE(nullptr, bar);
            if (bar) EXPECT_EQ(c.setting, bar->autoMoveSetting);
            return 0;
        });
    }
}

TEST(TargetChooser, ACarriersCargoIsChosenInANestedChooser) {
    const uint32_t carrier = ChooserEntry(0, 9);
    const uint32_t aboard = ChooserEntry(0, 12), civilianAboard = ChooserEntry(8, 2);
    ChooserRun run;
    run.context.carrier = 9;
    run.context.cargo = {aboard, civilianAboard};
    run.Run(0, {kPrompt, kEnemy, carrier}, {}, [&](QMRCTargetChooserPopup& popup) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(popup.hwnd, 1304))) << "an enemy's cargo stays hidden";
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(popup.hwnd, 1305)));
        // The status column is the owner-drawn bar with the arrow picture, one per row.
        EXPECT_EQ(BS_OWNERDRAW, GetWindowLongA(GetDlgItem(popup.hwnd, 1305), GWL_STYLE) & BS_TYPEMASK);
        EXPECT_EQ(BS_OWNERDRAW, GetWindowLongA(GetDlgItem(popup.hwnd, 1303), GWL_STYLE) & BS_TYPEMASK);
        // The nested chooser closed without a choice: this one stays open.
        run.prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_NE(nullptr, GetDlgItem(request.dialog, 1202)) << "the cargo is the second list";
            EXPECT_EQ(nullptr, GetDlgItem(request.dialog, 1100)) << "an empty first list";
            SendMessageA(request.dialog, QMRCTargetChooserPopup::kCloseMessage, 0, 0);
            return 0;
        });
        ClickControl(popup.hwnd, 1305);
        EXPECT_TRUE(IsWindow(popup.hwnd));
        EXPECT_EQ(0, popup.result);
        // A choice in the nested chooser ends this one too.
        run.prompts.Push([&](const swCPromptRequest& request) {
            ClickControl(request.dialog, 1202);
            return 1;
        });
        ClickControl(popup.hwnd, 1305);
        EXPECT_EQ(1, popup.result);
        return 1;
    });
    EXPECT_EQ(civilianAboard, run.chosen);
}

// In the game: a carrier with a troop aboard asks which one acts; the cargo can also be
// picked from the carrier's nested chooser.
TEST_F(PanelsTest, ACarrierWithCargoAsksWhichOneActs) {
    const int infantry = AddTroop(0, kInfantry, 4, 5);
    const int carrier = AddTroop(0, kCarrier, 5, 5);
    QMRCGameCommands& commands = ActionPhase();
    Click(4, 5);
    Click(5, 5);
    Click(5, 5);
    Command(kCommandLoad);
    ASSERT_TRUE(state->GetTroop(0, infantry)->HasFlag(TroopRecord::kCarried));
    struct Case {
        const char* what;
        std::function<int(HWND)> pick;
        int acting;  // -1: nobody
    };
    const Case cases[] = {
        {"nothing chosen", [](HWND) { return 0; }, -1},
        {"the carrier's row", [](HWND popup) { ClickControl(popup, 1100); return 1; }, carrier},
        {"the cargo through the carrier's arrow",
         [&](HWND popup) {
             prompts.Push([&](const swCPromptRequest& nested) {
                 ClickControl(nested.dialog, 1201);
                 return 1;
             });
             EXPECT_TRUE(IsWindowEnabled(GetDlgItem(popup, 1303))) << "the carrier's arrow";
             ClickControl(popup, 1303);
             return 1;
         },
         infantry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->GetTroop(0, infantry)->flags &= static_cast<uint16_t>(~TroopRecord::kActed);
        state->GetTroop(0, carrier)->flags &= static_cast<uint16_t>(~TroopRecord::kActed);
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_EQ(QMRCTargetChooserPopup::kTemplate, request.templateId);
            EXPECT_FALSE(state->inputAllowed) << "no quick info while it is open";
            return c.pick(request.dialog);
        });
        Click(5, 5);
        EXPECT_EQ(2u, peers.offered.size());
        EXPECT_EQ(c.acting >= 0, map->IsCommandActive());
        if (c.acting >= 0) { EXPECT_EQ(c.acting, commands.State().actingIndex); }
        EXPECT_TRUE(state->inputAllowed);
        EXPECT_EQ(0u, prompts.Pending());
        if (map->IsCommandActive()) RightClick();
        ASSERT_FALSE(map->IsCommandActive());
    }
}

}  // namespace
