// The environment settings dialog: every box and radio pair stores its option on OK and
// nothing on cancel, the options survive the settings file, the volume trackbars are heard
// while dragged, and the display-method notice appears only for a real change.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "dialog_driver.h"
#include "game/dialogs/QMRCEnvironmentDialog.h"
#include "game/dialogs/QMRCEnvironmentSettings.h"

namespace {

using E = QMRCEnvironmentDialog;
const char* const kRestartStart = "「表示方法の変更」の設定を有効にするためには";

struct HeardVolumes : QMRCVolumePreview {
    std::vector<int> music, effects;
    int chimes = 0;
    void SetMusicVolume(int v) override { music.push_back(v); }
    void SetEffectVolume(int v) override { effects.push_back(v); }
    void PlayChime() override { ++chimes; }
};

class EnvironmentTest : public DialogTest {
protected:
    // Runs the dialog, handing its window to `drive`, which ends it; returns the result.
    // `messages` message boxes shown meanwhile are answered with OK.
    int Run(std::function<int(HWND)> drive, std::function<bool(HWND)> colours = nullptr, int messages = 0) {
        prompts.Push([drive](const swCPromptRequest& request) { return drive(request.dialog); });
        for (int i = 0; i < messages; ++i) prompts.Push(IDOK);
        E dialog(nullptr, *state, heard, colours);
        EXPECT_TRUE(dialog.ShowModal());
        coloursChanged = dialog.CustomColoursChanged();
        return dialog.result;
    }
    static void SetTrack(HWND d, int id, int position, int request) {
        HWND bar = GetDlgItem(d, id);
        SendMessageA(bar, TBM_SETPOS, TRUE, position);
        SendMessageA(d, WM_HSCROLL, MAKEWPARAM(request, position), reinterpret_cast<LPARAM>(bar));
    }

    HeardVolumes heard;
    bool coloursChanged = false;
};

TEST_F(EnvironmentTest, EveryBoxAndPairStoresItsOptionAndSurvivesTheSettingsFile) {
    int boxCount = 0, pairCount = 0;
    const EnvironmentBox* boxes = EnvironmentBoxes(boxCount);
    const EnvironmentPair* pairs = EnvironmentPairs(pairCount);
    // Everything on first, so that each click below has something to change.
    QMRCGameOptions& o = state->options;
    for (int i = 0; i < boxCount; ++i) o.*(boxes[i].field) = true;
    for (int i = 0; i < pairCount; ++i) o.*(pairs[i].field) = true;
    o.troopMoveAnim = 0;
    const QMRCGameOptions before = o;
    // The display method changes: the restart notice is the one message.
    const int result = Run([&](HWND d) {
        // Pairs and the field first: the main boxes, once off, disable them.
        for (int i = 0; i < pairCount; ++i) {
            EXPECT_TRUE(driver::Checked(d, pairs[i].on.id)) << pairs[i].on.id;
            driver::Click(d, pairs[i].off.id);
            EXPECT_FALSE(driver::Checked(d, pairs[i].on.id)) << pairs[i].on.id;
        }
        driver::Click(d, 1024);
        driver::Type(d, E::MoneyAlarmField, "123456789x");  // one digit too many, a letter
        SetTrack(d, E::QuickInfoTime, 999, TB_ENDTRACK);
        for (int i = boxCount - 1; i >= 0; --i) {  // a dependent box before its main box
            EXPECT_TRUE(driver::Checked(d, boxes[i].id)) << boxes[i].id;
            driver::Click(d, boxes[i].id);
        }
        driver::Click(d, E::OkButton);
        return 1;
    }, nullptr, 1);
    EXPECT_EQ(1, result);
    for (int i = 0; i < boxCount; ++i) EXPECT_FALSE(o.*(boxes[i].field)) << "box " << boxes[i].id;
    for (int i = 0; i < pairCount; ++i) EXPECT_FALSE(o.*(pairs[i].field)) << "pair " << pairs[i].on.id;
    EXPECT_EQ(2, o.troopMoveAnim);
    EXPECT_EQ(12345678, o.moneyAlarm);
    EXPECT_EQ(999, o.showTimeQuickInfo);
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ(0u, prompts.Prompts()[1].text.find(kRestartStart));
    EXPECT_EQ("注意", prompts.Prompts()[1].caption);

    // Written as the game state writes them when it goes, read back as at the next start.
    o.Write();
    QMRCGameOptions reread;
    reread.Read(std::string(GameFolder()) + "data\\", false);
    for (int i = 0; i < boxCount; ++i) EXPECT_FALSE(reread.*(boxes[i].field)) << "box " << boxes[i].id;
    for (int i = 0; i < pairCount; ++i) EXPECT_FALSE(reread.*(pairs[i].field)) << "pair " << pairs[i].on.id;
    EXPECT_EQ(2, reread.troopMoveAnim);
    EXPECT_EQ(12345678, reread.moneyAlarm);
    EXPECT_EQ(999, reread.showTimeQuickInfo);
    before.Write();  // the settings file as it was
}

TEST_F(EnvironmentTest, VolumeTrackbarsMapPositionsToVolumes) {
    struct Case {
        int position, volume;
    };
    for (const Case& c : {Case{3000, 0}, Case{1, -2999}, Case{0, -10000}, Case{1500, -1500}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(c.volume, VolumeOfTrackPosition(c.position));
        EXPECT_EQ(c.position, TrackPositionOfVolume(c.volume));
    }
    // The trackbar shows field + 3000 within its range: a volume at or below -3000 stands at
    // its silent end.
    for (int volume : {-3000, -3001, -5000, -9999, -10000, -20000}) EXPECT_EQ(0, TrackPositionOfVolume(volume)) << volume;
    EXPECT_EQ(3000, TrackPositionOfVolume(200));
    state->options.waveVolume = -10000;
    state->options.seVolume = -300;
    int shownMusic = -1, shownEffect = -1;
    Run([&](HWND d) {
        shownMusic = static_cast<int>(SendDlgItemMessageA(d, E::MusicVolume, TBM_GETPOS, 0, 0));
        shownEffect = static_cast<int>(SendDlgItemMessageA(d, E::EffectVolume, TBM_GETPOS, 0, 0));
        SetTrack(d, E::MusicVolume, 1, TB_ENDTRACK);
        SetTrack(d, E::EffectVolume, 0, TB_ENDTRACK);
        driver::Click(d, E::OkButton);
        return 1;
    });
    EXPECT_EQ(0, shownMusic);
    EXPECT_EQ(2700, shownEffect);
    EXPECT_EQ(-2999, state->options.waveVolume);
    EXPECT_EQ(-10000, state->options.seVolume);
}

TEST_F(EnvironmentTest, DraggingIsHeardAtOnceButCancelStoresNothing) {
    state->options.waveVolume = -500;
    state->options.seVolume = -700;
    const int result = Run([&](HWND d) {
        SetTrack(d, E::MusicVolume, 2000, TB_THUMBTRACK);
        SetTrack(d, E::EffectVolume, 100, TB_THUMBTRACK);
        SetTrack(d, E::EffectVolume, 200, TB_LINEDOWN);  // arrow keys are not previewed
        driver::Click(d, E::CancelButton);
        return 0;
    });
    EXPECT_EQ(0, result);
    EXPECT_EQ(std::vector<int>{-1000}, heard.music);
    EXPECT_EQ(std::vector<int>{-2900}, heard.effects);
    EXPECT_EQ(1, heard.chimes);
    EXPECT_EQ(-500, state->options.waveVolume);
    EXPECT_EQ(-700, state->options.seVolume);
}

TEST_F(EnvironmentTest, MainBoxesEnableTheirControlsWhichKeepTheirValues) {
    struct Case {
        int box;
        std::vector<int> controls;
    };
    const Case cases[] = {{1002, {1003, 1004, 1005, 1006}}, {1009, {1010, 1011}}, {1019, {1020, 1021}},
                          {1028, {1029}}, {1035, {1036}}};
    state->options.showFight = true;
    state->options.fightOnReal = false;
    Run([&](HWND d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            const bool on = driver::Checked(d, c.box);
            for (int id : c.controls) EXPECT_EQ(on, driver::Enabled(d, id)) << id;
            driver::Click(d, c.box);
            for (int id : c.controls) EXPECT_EQ(!on, driver::Enabled(d, id)) << id;
            if (!on) driver::Click(d, c.box);  // leave every main box off
        }
        driver::Click(d, E::OkButton);
        return 1;
    });
    EXPECT_FALSE(state->options.showFight);
    EXPECT_FALSE(state->options.fightOnReal);  // stored from the disabled radio as it stood
}

TEST_F(EnvironmentTest, DisplayMethodChangedAndBackShowsNoNotice) {
    const bool was = state->options.hel;
    Run([&](HWND d) {
        driver::Click(d, E::DisplayMethod);
        driver::Click(d, E::DisplayMethod);
        driver::Click(d, E::OkButton);
        return 1;
    });
    EXPECT_EQ(was, state->options.hel);
    EXPECT_EQ(1u, prompts.Prompts().size());
}

TEST_F(EnvironmentTest, SimpleModeDisablesUnitIconAndSupplyLineButKeepsThem) {
    state->simpleMode = 1;
    state->options.showUnitIcon = false;
    state->options.supplyLine = true;
    Run([&](HWND d) {
        for (int id : {1037, 1038, 1045}) EXPECT_FALSE(driver::Enabled(d, id)) << id;
        EXPECT_TRUE(driver::Checked(d, 1038));
        driver::Click(d, E::OkButton);
        return 1;
    });
    EXPECT_FALSE(state->options.showUnitIcon);
    EXPECT_TRUE(state->options.supplyLine);
}

// Return and Escape neither store nor drop what was set, from a box or from the field; the
// map shows no hover information meanwhile and gets it back afterwards.
TEST_F(EnvironmentTest, ReturnAndEscapeLeaveTheDialogOpenWithItsValues) {
    state->options.playBgm = true;
    state->options.moneyAlarm = 5;
    state->inputAllowed = true;
    bool inputWhileOpen = true;
    Run([&](HWND d) {
        inputWhileOpen = state->inputAllowed;
        driver::Click(d, 1012);
        driver::Type(d, E::MoneyAlarmField, "777");
        auto* dialog = static_cast<E*>(swCWindow::FromHandle(d));
        for (int focus : {1012, static_cast<int>(E::MoneyAlarmField)})
            for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
                SCOPED_TRACE(testing::Message() << "control " << focus << ", key " << key);
                dialog->result = 5;
                ShowWindow(d, SW_SHOW);
                driver::PressKey(d, GetDlgItem(d, focus), key);
                EXPECT_TRUE(IsWindowVisible(d));
                EXPECT_EQ(5, dialog->result);
                EXPECT_FALSE(driver::Checked(d, 1012));
                EXPECT_EQ("777", driver::Text(d, E::MoneyAlarmField));
                EXPECT_TRUE(state->options.playBgm);  // nothing stored by Return
            }
        driver::Click(d, E::OkButton);
        return 1;
    });
    EXPECT_FALSE(inputWhileOpen);
    EXPECT_TRUE(state->inputAllowed);
    EXPECT_FALSE(state->options.playBgm);
    EXPECT_EQ(777, state->options.moneyAlarm);
}

// The money field, enabled or not, is drawn in the system's colours (readable on its own
// face); the bare boxes show the picture around them.
TEST_F(EnvironmentTest, TheMoneyFieldKeepsTheDefaultColoursWhenDisabled) {
    state->options.playMoneyAlarm = false;
    Run([&](HWND d) {
        HWND field = GetDlgItem(d, E::MoneyAlarmField);
        EXPECT_FALSE(IsWindowEnabled(field));
        HDC dc = GetDC(field);
        SetTextColor(dc, RGB(1, 2, 3));
        const LRESULT brush = SendMessageA(d, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(field));
        EXPECT_NE(reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)), brush);
        EXPECT_NE(RGB(255, 255, 255), GetTextColor(dc) & 0xFFFFFF);
        SetTextColor(dc, RGB(1, 2, 3));
        HWND box = GetDlgItem(d, 1012);
        EXPECT_EQ(reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)),
                  SendMessageA(d, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box)));
        ReleaseDC(field, dc);
        driver::Click(d, E::CancelButton);
        return 0;
    });
}

TEST_F(EnvironmentTest, RightClickOnThePictureCancelsAndTheColourButtonReportsOk) {
    state->options.playBgm = true;
    int colourRuns = 0, resultAfterClick = -1;
    const int result = Run(
        [&](HWND d) {
            driver::Click(d, 1012);
            driver::Click(d, E::CustomColourButton);
            auto* dialog = static_cast<E*>(swCWindow::FromHandle(d));
            dialog->result = 5;  // the right click must put 0 here
            SendMessageA(d, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(300, 590));
            driver::Pump();
            resultAfterClick = dialog->result;
            return 0;
        },
        [&](HWND) {
            ++colourRuns;
            return true;
        });
    EXPECT_EQ(0, result);
    EXPECT_EQ(0, resultAfterClick);
    EXPECT_EQ(1, colourRuns);
    EXPECT_TRUE(coloursChanged);
    EXPECT_TRUE(state->options.playBgm);
}

// The dialog is not rectangular: once it has been painted, its region is the face with a
// checkered drop shadow along the right and bottom edges, the corners beyond it cut away. Its
// controls are painted before the region is cut, so that the dialog shows whole at once.
TEST_F(EnvironmentTest, OncePaintedTheDialogHasItsCheckeredShadowRegion) {
    struct Point {
        int x, y;
        bool inside;
    };
    const Point points[] = {
        {0, 0, true},     {447, 591, true},  // the face
        {448, 16, true},  {449, 16, false},  // the right band's checkerboard
        {455, 10, false},                    // above the right band
        {8, 592, true},   {9, 592, false},   // the bottom band's
        {4, 596, false},                     // left of the bottom band
    };
    bool hadRegionBeforePaint = true;
    std::vector<Point> missed;
    bool controlsPainted = true;
    Run([&](HWND d) {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        hadRegionBeforePaint = GetWindowRgn(d, region) != ERROR;
        ShowWindow(d, SW_SHOW);
        UpdateWindow(d);
        if (GetWindowRgn(d, region) == ERROR) {
            ADD_FAILURE() << "no region after the first paint";
        } else {
            for (const Point& p : points)
                if ((PtInRegion(region, p.x, p.y) != FALSE) != p.inside) missed.push_back(p);
        }
        DeleteObject(region);
        // Nothing of a control is left to paint once the region is cut.
        for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) controlsPainted = false;
        driver::Click(d, E::CancelButton);
        return 0;
    });
    EXPECT_FALSE(hadRegionBeforePaint) << "the region was cut before the dialog was painted";
    EXPECT_TRUE(controlsPainted);
    for (const Point& p : missed)
        ADD_FAILURE() << "(" << p.x << ", " << p.y << ") should be " << (p.inside ? "inside" : "outside");
}

// Uncovered (after the custom colour dialog or a notice closed over it), the dialog is painted
// again whole, its region and every control included. That repaint finishes about as quickly
// as the first one: each control used to take a quarter second inside the region's thousands
// of rectangles, and the player saw the bare picture for some fifteen seconds.
// Buttons and edit fields of the system classes paint on their parent's device context, clipped
// by the dialog's checkered region of thousands of rectangles: each control then took a good
// part of a second to paint whenever the dialog was uncovered. While the dialog is open its
// controls paint on device contexts of their own; its region and picture stay as they are.
TEST_F(EnvironmentTest, WhileOpenItsControlsPaintOnTheirOwnDeviceContextsAndUncoveredItPaintsWhole) {
    // Runs the messages until neither the dialog nor any shown control has anything left to
    // paint; false after a minute.
    auto paintAll = [](HWND d) {
        auto leftToPaint = [d] {
            if (GetUpdateRect(d, nullptr, FALSE)) return true;
            for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) return true;
            return false;
        };
        const DWORD start = GetTickCount();
        MSG m;
        while (leftToPaint()) {
            if (GetTickCount() - start > 60000) return false;
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessageA(&m);
            }
        }
        return true;
    };
    bool firstPainted = false, repainted = false, regionKept = false;
    std::vector<std::string> sharingTheirParentsDc;
    int controls = 0;
    Run([&](HWND d) {
        ShowWindow(d, SW_SHOW);
        UpdateWindow(d);
        firstPainted = paintAll(d);
        for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            ++controls;
            if (GetClassLongA(child, GCL_STYLE) & CS_PARENTDC) {
                char name[64] = {};
                GetClassNameA(child, name, sizeof name);
                sharingTheirParentsDc.push_back(std::string(name) + " " + std::to_string(GetDlgCtrlID(child)));
            }
        }
        // What the system does to a window uncovered whose picture it did not keep.
        RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        repainted = paintAll(d);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        regionKept = GetWindowRgn(d, region) == COMPLEXREGION && PtInRegion(region, 448, 16) &&
                     !PtInRegion(region, 449, 16) && PtInRegion(region, 447, 591);
        DeleteObject(region);
        driver::Click(d, E::CancelButton);
        return 0;
    });
    EXPECT_TRUE(firstPainted) << "the first paint did not end within a minute";
    EXPECT_TRUE(repainted) << "the repaint did not end within a minute";
    EXPECT_GT(controls, 10);
    EXPECT_TRUE(sharingTheirParentsDc.empty()) << ::testing::PrintToString(sharingTheirParentsDc);
    EXPECT_TRUE(regionKept);
    // Only while it is open: a button made afterwards has its class's parent device context again.
    HWND button = CreateWindowExA(0, "BUTTON", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(button != nullptr);
    EXPECT_TRUE(GetClassLongA(button, GCL_STYLE) & CS_PARENTDC);
    DestroyWindow(button);
}

}  // namespace

