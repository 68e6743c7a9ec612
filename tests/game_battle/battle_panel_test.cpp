// The simple battle panel as it is drawn: numbers of three digits shown whole, and the parts
// pictures drawn even while the main window's panels hold the shared copies.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/swBitmap.h"
#include "game/battle/QMRCBattlePanel.h"
#include "gamedata/QMRCDataFiles.h"
#include "rules_commands/command_world.h"
#include "support/game_state_fixture.h"

namespace {

// A tank with a member of strength 100 attacked by a tank; the defender's gun attacks and
// damages at 100 and holds 100 shells, and it does not fire back (its armament row is drawn
// on the bare picture).
std::unique_ptr<CommandWorld> HundredsOnTheDefender() {
    std::unique_ptr<CommandWorld> v = MakeWorld();
    const int a = v->Add(0, kTank, 2, 2);
    const int t = v->Add(1, kTank, 3, 2, 1, 100);
    v->PrepareAttack(0, a, 1, t);
    TroopArmament& gun = v->W(kTank).slots[0];
    for (int& value : gun.targetValue) value = 100;
    gun.hitDamage = 100;
    v->T(1, t).ammo[0] = 100;
    v->state.pair.side[1].slot = -1;
    return v;
}

class BattlePanelTest : public LoadedGameTest {
protected:
    // Opens the panel on the world's pair, both sides seen, and runs `look` on it while it is open.
    void Open(CommandWorld& v, const std::function<void(QMRCBattlePanel&)>& look) {
        BattleDisplaySide sides[2];
        sides[0].countryShown = 0;
        sides[1].countryShown = 1;
        QMRCBattlePanel panel(nullptr, v.state.pair, v.values, sides);
        ASSERT_TRUE(panel.HasCanvas());
        prompts.Push([&](const swCPromptRequest&) {
            look(panel);
            return 0;
        });
        panel.ShowModal();
        EXPECT_EQ(0u, prompts.Pending());
    }

    // The panel's picture as it is before anything is written on it.
    std::unique_ptr<swCBitmap> CleanPicture() {
        std::string path;
        QMRCGameState::MakeDataPath(path, "panel_fig2.bmp", DataKindBitmap);
        std::unique_ptr<swCBitmap> clean(new swCBitmap);
        clean->LoadFilePart(path.c_str(), 0, 0, QMRCBattlePanel::kWidth, QMRCBattlePanel::kHeight, 0);
        return clean;
    }

    // The width from the first to the last column of [left, right) x [top, top + 12) in
    // which the panel differs from its bare picture: how wide the text written there is.
    static int InkWidth(QMRCBattlePanel& panel, HDC clean, int left, int right, int top) {
        int first = -1, last = -1;
        for (int x = left; x < right; ++x)
            for (int y = top; y < top + 12; ++y)
                if (panel.CanvasPixel(x, y) != GetPixel(clean, x, y)) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return first < 0 ? 0 : last - first + 1;
    }

    int DigitWidth() {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, pictures->fonts[6]);
        SIZE size = {0, 0};
        GetTextExtentPoint32A(dc, "0", 1, &size);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return size.cx;
    }
};

TEST_F(BattlePanelTest, NumbersOfThreeDigitsAreShownWhole) {
    std::unique_ptr<CommandWorld> v = HundredsOnTheDefender();
    std::unique_ptr<swCBitmap> clean = CleanPicture();
    ASSERT_TRUE(clean && clean->Handle());
    const int digit = DigitWidth();
    ASSERT_GT(digit, 3);
    // Three digits spread over two advances and the ink of the last; two over less.
    const int threeDigits = 2 * digit + 1;
    struct Place {
        const char* name;
        int left, right, top;  // the stretch of the defender's half the number may take
    };
    const int b = 300, row = 152;  // the first armament row's text
    const Place places[] = {
        {"the member's strength", b + 84, b + 112, 76},
        {"the attack value", b + 229, b + 249, row},
        {"the damage", b + 249, b + 269, row},
        {"the ammunition", b + 269, b + 289, row},
    };
    Open(*v, [&](QMRCBattlePanel& panel) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, clean->Handle());
        for (const Place& p : places)
            EXPECT_GE(InkWidth(panel, dc, p.left, p.right, p.top), threeDigits) << p.name << " reads 100";
        SelectObject(dc, old);
        DeleteDC(dc);
    });
}

// A member's strength of two digits stands where its 12-pixel box from b + 88 puts it, as the
// attack selection dialog shows it too: its ink starts and ends in the same columns as the
// text drawn alone in that box.
TEST_F(BattlePanelTest, AMembersStrengthOfTwoDigitsStandsInItsBox) {
    std::unique_ptr<CommandWorld> v = HundredsOnTheDefender();  // the attacker's members are 10 each
    std::unique_ptr<swCBitmap> clean = CleanPicture();
    ASSERT_TRUE(clean && clean->Handle());
    // "10" alone, white on black, in a 12 x 12 box.
    int first = -1, last = -1;
    {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP box = CreateCompatibleBitmap(screen, 12, 12);
        ReleaseDC(nullptr, screen);
        HGDIOBJ oldBitmap = SelectObject(dc, box);
        HGDIOBJ oldFont = SelectObject(dc, pictures->fonts[6]);
        RECT all = {0, 0, 12, 12};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        DrawTextA(dc, "10", -1, &all, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        for (int x = 0; x < 12; ++x)
            for (int y = 0; y < 12; ++y)
                if (GetPixel(dc, x, y) != RGB(0, 0, 0)) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBitmap);
        DeleteObject(box);
        DeleteDC(dc);
    }
    ASSERT_GE(first, 0);
    const int b = 0, top = 76;
    Open(*v, [&](QMRCBattlePanel& panel) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, clean->Handle());
        int inkFirst = -1, inkLast = -1;
        for (int x = b + 84; x < b + 112; ++x)
            for (int y = top; y < top + 12; ++y)
                if (panel.CanvasPixel(x, y) != GetPixel(dc, x, y)) {
                    if (inkFirst < 0) inkFirst = x;
                    inkLast = x;
                    break;
                }
        EXPECT_EQ(inkFirst, b + 88 + first);
        EXPECT_EQ(inkLast, b + 88 + last);
        SelectObject(dc, old);
        DeleteDC(dc);
    });
}

// The battle panel of a computer turn is drawn on the game thread while the info panel may be
// drawing from the program's parts pictures; a picture is selected into one device context
// at a time. Here the shared copies are held selected while the panel opens.
TEST_F(BattlePanelTest, PartsAreDrawnWhileTheSharedPicturesAreInUse) {
    std::unique_ptr<CommandWorld> v = MakeWorld();
    const int a = v->Add(0, kTank, 2, 2);
    const int t = v->Add(1, kTank, 3, 2);
    v->PrepareAttack(0, a, 1, t);
    ASSERT_EQ(0, v->state.pair.side[0].slot);
    swCBitmap* parts = pictures->sharedBitmaps[QMRCGamePictures::PanelButtons].get();
    swCBitmap* icons = pictures->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    ASSERT_TRUE(parts && parts->Handle() && icons && icons->Handle());
    HDC partsDc = CreateCompatibleDC(nullptr), iconsDc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldParts = SelectObject(partsDc, parts->Handle());
    HGDIOBJ oldIcons = SelectObject(iconsDc, icons->Handle());
    const WeaponRecord* record = state->GetWeapon(kTank);
    ASSERT_TRUE(record != nullptr);
    const int icon = record->GetClassIconIndex(*state);
    Open(*v, [&](QMRCBattlePanel& panel) {
        // The chosen armament's row bar of side 0 (panel_btn.bmp (0, 392), 284 x 22) at (8, 147),
        // at its ends, where no text or marker covers it.
        for (POINT at : {POINT{1, 1}, POINT{282, 1}, POINT{282, 20}, POINT{200, 20}})
            EXPECT_EQ(GetPixel(partsDc, at.x, 392 + at.y), panel.CanvasPixel(8 + at.x, 147 + at.y))
                << "the row bar at " << at.x << "," << at.y;
        // Side 1's first member icon (category.bmp, its class column, country 1's row) at (368, 72).
        int drawn = 0, wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const COLORREF want = GetPixel(iconsDc, icon * 16 + x, 2 * 16 + y);
                if (want == RGB(255, 0, 255)) continue;
                ++drawn;
                if (panel.CanvasPixel(368 + x, 72 + y) != want) ++wrong;
            }
        EXPECT_GT(drawn, 20) << "the icon has a figure";
        EXPECT_EQ(0, wrong) << "the member's class icon";
    });
    SelectObject(partsDc, oldParts);
    SelectObject(iconsDc, oldIcons);
    DeleteDC(partsDc);
    DeleteDC(iconsDc);
}

// Escape does not close the panel: only its button, Enter, the close box, a right click or its
// own timer do.
TEST_F(BattlePanelTest, EscapeLeavesThePanelOpenAndTheCloseBoxDeclines) {
    std::unique_ptr<CommandWorld> v = MakeWorld();
    const int a = v->Add(0, kTank, 2, 2);
    const int t = v->Add(1, kTank, 3, 2);
    v->PrepareAttack(0, a, 1, t);
    Open(*v, [&](QMRCBattlePanel& panel) {
        panel.result = 7;
        SendMessageA(panel.hwnd, WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(7, panel.result) << "Escape declined the panel";
        SendMessageA(panel.hwnd, WM_CLOSE, 0, 0);
        EXPECT_EQ(0, panel.result) << "the close box declines";
    });
}

}  // namespace
