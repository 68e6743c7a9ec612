// The rule information window: the active rule shown read-only, its name or "カスタム",
// shown again only when asked, and a close request posted to its owner by OK, the close
// box and a right click; the simple mode's form shows only its page's switches.
#include <gtest/gtest.h>
#include <windows.h>

#include "dialog_driver.h"
#include "framework/swSettings.h"
#include "game/dialogs/QMRCRuleInfoWindow.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"
#include "game/dialogs/QMRCRulePages.h"

namespace {

using W = QMRCRuleInfoWindow;

// The owner counts the close requests it receives (posted, so they arrive while messages run).
int closeRequests = 0;
LRESULT CALLBACK OwnerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == W::kCloseRequest) ++closeRequests;
    return DefWindowProcA(window, msg, wParam, lParam);
}

class RuleInfoTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WNDCLASSA owner = {};
        owner.lpfnWndProc = OwnerProc;
        owner.hInstance = GetModuleHandleA(nullptr);
        owner.lpszClassName = "RuleInfoTestOwner";
        RegisterClassA(&owner);  // fails harmlessly when registered by an earlier case
        owner_ = CreateWindowA("RuleInfoTestOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, owner.hInstance,
                               nullptr);
        closeRequests = 0;
        ASSERT_TRUE(owner_ != nullptr);
    }
    void TearDown() override {
        if (window_ && IsWindow(window_)) DestroyWindow(window_);
        DestroyWindow(owner_);
        DialogTest::TearDown();
    }
    W* Open(bool reduced) {
        W* window = reduced ? new QMRCReducedRuleInfoWindow(nullptr, *state, owner_) : new W(nullptr, *state, owner_);
        EXPECT_TRUE(window->ShowModeless());
        window_ = window->hwnd;
        driver::Pump();
        return window;
    }
    // Whether the owner got a close request since the last look.
    bool CloseRequested() {
        driver::Pump();
        const bool requested = closeRequests > 0;
        closeRequests = 0;
        return requested;
    }
    RuleSwitchId FirstShown(bool reduced) {
        for (int n = 0; n < RuleSwitchCount; ++n)
            if (RuleSwitchShown(static_cast<RuleSwitchId>(n), reduced)) return static_cast<RuleSwitchId>(n);
        return static_cast<RuleSwitchId>(0);
    }

    HWND owner_ = nullptr, window_ = nullptr;
};

TEST_F(RuleInfoTest, TheActiveRuleIsShownReadOnlyWithItsName) {
    const struct {
        const char* name;
        int preset;
        std::string expected;
    } cases[] = {
        {"a stored set", 0, state->GetRuleSet(0).name},
        {"a user set", 5, state->GetRuleSet(5).name},
        {"a custom rule", 24, "カスタム"},
    };
    const RuleSwitchId id = FirstShown(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RuleRecord& active = state->GetActiveRules();
        active.preset = static_cast<uint8_t>(c.preset);
        active.Set(id, 1);
        W* window = Open(false);
        HWND d = window->hwnd;
        EXPECT_EQ(c.expected, driver::Text(d, W::NameEdit));
        EXPECT_FALSE(driver::Enabled(d, W::NameEdit));
        EXPECT_TRUE(driver::Checked(d, RuleRadioId(id, 1)));
        EXPECT_FALSE(driver::Checked(d, RuleRadioId(id, 0)));
        EXPECT_FALSE(driver::Enabled(d, RuleRadioId(id, 1)));
        RECT client;
        GetClientRect(d, &client);
        EXPECT_EQ(W::kWidth, client.right);
        EXPECT_EQ(W::kFullHeight, client.bottom);
        DestroyWindow(d);
        window_ = nullptr;
    }
}

TEST_F(RuleInfoTest, AChangedRuleIsShownOnlyWhenAskedAgain) {
    const RuleSwitchId id = FirstShown(false);
    state->GetActiveRules().preset = 24;
    state->GetActiveRules().Set(id, 0);
    W* window = Open(false);
    HWND d = window->hwnd;
    state->GetActiveRules().Set(id, 1);
    state->GetActiveRules().preset = 0;
    driver::Pump();
    EXPECT_TRUE(driver::Checked(d, RuleRadioId(id, 0)));
    EXPECT_EQ("カスタム", driver::Text(d, W::NameEdit));
    SendMessageA(d, W::kShowAgain, 0, 0);
    EXPECT_TRUE(driver::Checked(d, RuleRadioId(id, 1)));
    EXPECT_EQ(state->GetRuleSet(0).name, driver::Text(d, W::NameEdit));
    EXPECT_EQ(1, window->Shown().Get(id));
}

TEST_F(RuleInfoTest, OkTheCloseBoxAndARightClickAskTheOwnerToClose) {
    W* window = Open(false);
    HWND d = window->hwnd;
    EXPECT_FALSE(CloseRequested());
    driver::Click(d, W::OkButton);
    EXPECT_TRUE(CloseRequested());
    EXPECT_TRUE(IsWindow(d));  // the owner closes it
    SendMessageA(d, WM_CLOSE, 0, 0);
    EXPECT_TRUE(CloseRequested());
    SendMessageA(d, WM_RBUTTONDOWN, 0, 0);
    EXPECT_TRUE(CloseRequested());
    EXPECT_FALSE(CloseRequested());
}

TEST_F(RuleInfoTest, TheSimpleFormShowsOnlyItsPage) {
    W* window = Open(true);
    HWND d = window->hwnd;
    RECT client;
    GetClientRect(d, &client);
    EXPECT_EQ(W::kReducedHeight, client.bottom);
    int shown = 0;
    for (int n = 0; n < RuleSwitchCount; ++n) {
        const RuleSwitchId id = static_cast<RuleSwitchId>(n);
        EXPECT_EQ(RuleSwitchShown(id, true), GetDlgItem(d, RuleRadioId(id, 0)) != nullptr) << n;
        shown += RuleSwitchShown(id, true) ? 1 : 0;
    }
    EXPECT_EQ(6, shown);
    EXPECT_EQ(nullptr, GetDlgItem(d, W::Tabs));
}

// Both information windows open, unless moved before, with their own outer top-left corner (the
// caption's) at the owner's client point (216, 0) beside a left info panel, or at the scroll
// bar's width without it: the owner's menu bar above that point stays in view.
TEST_F(RuleInfoTest, InformationWindowsOpenWithTheirCornerAtTheTopOfTheMap) {
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    const struct {
        const char* name;
        const char* placement;
        bool leftPanel;
        int x;
        POINT client;  // the screen point of the client corner it is placed from
    } cases[] = {
        // Opened here without a main window object, each takes the screen's corner.
        {"rule information, panel left", W::kPlacement, true, 216, {0, 0}},
        {"rule information, panel right", W::kPlacement, false, scrollBar, {0, 0}},
        {"victory conditions, panel left", QMRCVictoryConditionDialog::kPlacement, true, 216, {0, 0}},
    };
    VictoryConditionRecord block[CountryCount];
    GetVictoryConditions(*state, block);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        swCSettings("WindowInfo", (std::string(c.placement) + "WindowZoomed").c_str()).WriteInt(-1);  // never moved
        state->options.leftInfoPanel = c.leftPanel;
        swCDialog* window = std::string(c.placement) == W::kPlacement
                                ? static_cast<swCDialog*>(new W(nullptr, *state, owner_))
                                : new QMRCVictoryConditionDialog(nullptr, *state, block, owner_);
        ASSERT_TRUE(window->ShowModeless());
        window_ = window->hwnd;
        driver::Pump();
        RECT r;
        GetWindowRect(window_, &r);
        EXPECT_EQ(c.client.x + c.x, r.left);
        EXPECT_EQ(c.client.y, r.top);
        DestroyWindow(window_);
        window_ = nullptr;
    }
}

}  // namespace
