// The income, supply and fill windows: what the user's clicks leave in the request, and that
// declining in any way takes nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/swBitmapButton.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "support/game_state_fixture.h"
#include "support/real_mouse.h"

namespace {

void Pump() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control != nullptr) << "no control " << id;
    ASSERT_TRUE(IsWindowEnabled(control)) << "control " << id << " is disabled";
    SendMessageA(control, BM_CLICK, 0, 0);
    Pump();
}

// A right click of the mouse itself at a point of the window's client area, as the system
// routes it (through the window's hit test), then the messages until the window is gone.
void RightClickWithTheMouse(HWND dialog, POINT client) {
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    UpdateWindow(dialog);
    POINT p = client;
    ClientToScreen(dialog, &p);
    ASSERT_EQ(dialog, WindowFromPoint(p)) << "the point is the window's own";
    ClickWithTheMouse(p, MouseButton::Right);
    for (DWORD start = GetTickCount(); IsWindowVisible(dialog) && GetTickCount() - start < 5000;) {
        Pump();
        Sleep(10);
    }
}

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// The choice button that shows its pushed face.
bool Pushed(HWND dialog, int id) {
    auto* button = dynamic_cast<swCBitmapButton*>(swCWindow::FromHandle(GetDlgItem(dialog, id)));
    return button && button->alwaysPushed;
}

class PhaseWindowTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        LoadMap("map\\bay32.v2m");
        troop = state->GetTroop(0, 0);
        ASSERT_TRUE(troop != nullptr) << "the map has a blue troop";
        state->GetCountry(0).funds = 100000;
    }
    QMRCFillRequest FillRequest(int repair, int replenish) {
        QMRCFillRequest r;
        r.country = 0;
        r.troop = 0;
        r.repairPoints = repair;
        r.replenishCount = replenish;
        r.doRepair = repair > 0;
        r.doReplenish = replenish > 0;
        return r;
    }
    TroopRecord* troop = nullptr;
};

// The repair of a carried troop is paid from its carrier's stock, not from the funds: the
// window prices it at nothing, while its replenishment keeps its price.
TEST_F(PhaseWindowTest, ACarriedTroopsRepairIsShownFree) {
    state->GetCountry(0).priceFactor = 100;
    const WeaponRecord& weapon = state->GetWeaponAt(0);
    troop->SetState(TroopRecord::kOnMap);
    troop->weaponId = static_cast<uint16_t>(weapon.id);
    troop->members[0] = 1;
    QMRCFillRequest request = FillRequest(5, 1);
    const QMRCFillFigures own = QMRCFillPhaseDialog::FiguresOf(*state, request);
    EXPECT_GT(own.repairPointCost, 0);
    EXPECT_GT(own.memberCost, 0);
    request.carried = 1;
    const QMRCFillFigures carried = QMRCFillPhaseDialog::FiguresOf(*state, request);
    EXPECT_EQ(0, carried.repairPointCost);
    EXPECT_EQ(own.memberCost, carried.memberCost);
}

TEST_F(PhaseWindowTest, FillWithRepairOnlyOffersRepairAndDecliningTakesNothing) {
    QMRCFillRequest request = FillRequest(5, 0);
    // Each way of declining: the decline button, Escape, the close box, a right click.
    const struct {
        const char* name;
        std::function<void(HWND)> decline;
    } ways[] = {
        {"decline button", [](HWND d) { Click(d, PhaseDecline); }},
        {"escape", [](HWND d) { SendMessageA(d, WM_COMMAND, IDCANCEL, 0); }},
        {"close box", [](HWND d) { SendMessageA(d, WM_CLOSE, 0, 0); }},
        {"right click", [](HWND d) { SendMessageA(d, WM_RBUTTONUP, 0, MAKELPARAM(10, 10)); }},
        {"right click of the mouse", [](HWND d) { RightClickWithTheMouse(d, POINT{6, 6}); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        request = FillRequest(5, 0);
        bool seen = false;
        prompts.Push([&](const swCPromptRequest& p) {
            HWND d = p.dialog;
            seen = true;
            EXPECT_TRUE(Enabled(d, FillRepairOnly));
            EXPECT_FALSE(Enabled(d, FillReplenishOnly));
            EXPECT_FALSE(Enabled(d, FillBoth));
            EXPECT_TRUE(Pushed(d, FillRepairOnly));
            EXPECT_FALSE(Pushed(d, FillBoth));
            EXPECT_FALSE(state->inputAllowed) << "the map takes no input under the window";
            way.decline(d);
            EXPECT_EQ(0, request.doRepair);
            return 0;
        });
        RunFillWindow(nullptr, request);
        EXPECT_TRUE(seen);
        EXPECT_EQ(0, request.doRepair);
        EXPECT_EQ(0, request.doReplenish);
        EXPECT_TRUE(state->inputAllowed) << "the map's input comes back";
    }
}

TEST_F(PhaseWindowTest, FillChoicesAreLeftInTheRequest) {
    const struct {
        int button;
        uint8_t repair, replenish;
    } cases[] = {{FillRepairOnly, 1, 0}, {FillReplenishOnly, 0, 1}, {FillBoth, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QMRCFillRequest request = FillRequest(4, 2);
        prompts.Push([&](const swCPromptRequest& p) {
            HWND d = p.dialog;
            EXPECT_TRUE(Pushed(d, FillBoth)) << "both are chosen at the start";
            Click(d, c.button);
            EXPECT_TRUE(Pushed(d, c.button));
            for (int other : {FillRepairOnly, FillReplenishOnly, FillBoth})
                if (other != c.button) { EXPECT_FALSE(Pushed(d, other)); }
            Click(d, PhaseAccept);
            return 1;
        });
        RunFillWindow(nullptr, request);
        EXPECT_EQ(c.repair, request.doRepair);
        EXPECT_EQ(c.replenish, request.doReplenish);
    }
}

TEST_F(PhaseWindowTest, SupplyStartsWithWhatTheFundsPayAndDecliningDropsAll) {
    SupplyRequest request;
    request.country = 0;
    request.fuel = {true, 300, true, false};
    request.ammunition = {true, 500, true, false};
    state->GetCountry(0).funds = 600;  // each alone, not both
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        EXPECT_TRUE(Pushed(d, SupplyFuelButton));
        EXPECT_TRUE(Enabled(d, SupplyAmmunitionButton));
        EXPECT_FALSE(Enabled(d, SupplyBothButton));
        Click(d, SupplyAmmunitionButton);
        EXPECT_FALSE(request.fuel.chosen);
        EXPECT_TRUE(request.ammunition.chosen);
        EXPECT_TRUE(Pushed(d, SupplyAmmunitionButton));
        SendMessageA(d, WM_RBUTTONUP, 0, 0);
        return 0;
    });
    RunSupplyWindow(nullptr, request);
    EXPECT_FALSE(request.fuel.chosen);
    EXPECT_FALSE(request.ammunition.chosen);

    prompts.Push([&](const swCPromptRequest& p) {
        Click(p.dialog, SupplyAmmunitionButton);
        Click(p.dialog, PhaseAccept);
        return 1;
    });
    RunSupplyWindow(nullptr, request);
    EXPECT_FALSE(request.fuel.chosen);
    EXPECT_TRUE(request.ammunition.chosen);
}

TEST_F(PhaseWindowTest, TheIncomeWindowIgnoresEscapeAndTurnsTheFundsBlueAtTheCap) {
    QMRCIncomeFigures figures;
    figures.income = 1200;
    figures.funds = 5000;
    figures.fundsCap = 5000;
    EXPECT_NE(COLORREF(0x2FFFFFF), QMRCIncomePhaseDialog::FundsColour(figures));
    figures.funds = 4999;
    EXPECT_EQ(COLORREF(0x2FFFFFF), QMRCIncomePhaseDialog::FundsColour(figures));

    bool stayed = false, closed = false;
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        Pump();
        stayed = IsWindow(d) && IsWindowEnabled(d);
        RECT client;
        GetClientRect(d, &client);
        EXPECT_EQ(264, client.right);
        EXPECT_EQ(168, client.bottom);
        Click(d, PhaseAccept);
        closed = true;
        return 1;
    });
    RunIncomeWindow(nullptr, figures);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(closed);
}

// The class icons' colour rows of category.bmp: row 0 for the civilians and for no side, row
// 1 + s for country s.
TEST(ClassIcons, EachSideTakesItsColourRow) {
    const struct {
        int side, top;
    } cases[] = {{0, 16}, {3, 64}, {7, 128}, {8, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const RECT cell = ClassIconCell(5, c.side);
        EXPECT_EQ(80, cell.left);
        EXPECT_EQ(96, cell.right);
        EXPECT_EQ(c.top, cell.top);
        EXPECT_EQ(c.top + 16, cell.bottom);
    }
}

}  // namespace
