// When play starts, the windows the user had open come back in one fixed order, each
// opened above the ones before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/QMRCRuleInfoWindow.h"
#include "game/info/QMRCBattleResultsWindow.h"
#include "game/info/QMRCConditionInfoWindow.h"
#include "game/info/QMRCCountryInfoWindow.h"
#include "game/info/QMRCHistoryWindow.h"
#include "game/info/QMRCTroopListWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "shell_fixture.h"

namespace {

std::vector<HWND> g_created;
LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) g_created.push_back(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ShellTest, PlayStartReopensTheWindowsOfTheSettingsInTheirOrder) {
    OpenMainWindow();
    QMRCGameOptions& o = state->options;
    o.showTroopList = o.showCountryInfo = o.showConditionInfo = o.showSenkaInfo = o.showRuleInfo = o.showTool =
        o.showActionHistory = o.showWinInfo = true;
    g_created.clear();
    HHOOK hook = SetWindowsHookExA(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId());
    ASSERT_NE(nullptr, hook);
    StartScenario();
    EXPECT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    UnhookWindowsHookEx(hook);

    QMRCInfoListWindows& lists = main->InfoLists();
    auto handle = [](const swCWindow* w) { return w ? w->hwnd : nullptr; };
    const std::vector<std::pair<const char*, HWND>> known = {
        {"troop list", handle(lists.TroopList())},
        {"country information", handle(main->DetailWindows().CountryInfo())},
        {"condition table", handle(lists.ConditionInfo())},
        {"battle results", handle(lists.BattleResults())},
        {"rule information", handle(main->RuleInfo())},
        {"tool window", handle(main->toolWindow)},
        {"history", handle(lists.History())},
    };
    std::vector<std::string> order;
    for (HWND w : g_created) {
        if (!IsWindow(w)) continue;
        for (const auto& k : known)
            if (k.second == w) order.push_back(k.first);
        char name[64] = {};
        GetClassNameA(w, name, sizeof name);
        // The victory conditions: the one dialog of the main window that is not the rules'.
        if (std::string(name) == "#32770" && !(GetWindowLongA(w, GWL_STYLE) & WS_CHILD) &&
            GetWindow(w, GW_OWNER) == mainHwnd && w != handle(main->RuleInfo()))
            order.push_back("victory conditions");
    }
    EXPECT_EQ((std::vector<std::string>{"troop list", "country information", "condition table", "battle results",
                                        "rule information", "tool window", "history", "victory conditions"}),
              order);
}

}  // namespace
