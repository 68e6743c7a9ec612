// The detail painters: what they write for weapons of a few kinds, and the rule switches
// that hide values while a game runs.
#include <cstdio>
#include <cstring>
#include <map>

#include "framework/swError.h"
#include "game/panels/QMRCDetailPainters.h"
#include "panel_support.h"

namespace {

class PaintersTest : public LoadedGameTest {
protected:
    void TearDown() override {
        state->gameRunning = false;
        LoadedGameTest::TearDown();
    }
    void SetRule(RuleSwitchId id, bool on) { state->GetActiveRules().switches[RuleSwitchIndex(id)] = on ? 1 : 0; }
    // The first weapon of each of a few unit classes, so that several kinds are painted.
    std::map<int, const WeaponRecord*> WeaponsByClass(size_t count) const {
        std::map<int, const WeaponRecord*> found;
        for (int i = 0; i < state->GetWeaponCount() && found.size() < count; ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            if (!found.count(w.unitClass)) found[w.unitClass] = &w;
        }
        return found;
    }
};

TEST_F(PaintersTest, SpecPanelNamesTheWeaponItsClassAndItsMembers) {
    const auto weapons = WeaponsByClass(5);
    ASSERT_GE(weapons.size(), 3u);
    for (const auto& entry : weapons) {
        const WeaponRecord& weapon = *entry.second;
        SCOPED_TRACE(weapon.name);
        RecordingCanvas canvas;
        QMRCDetailPainter(canvas, *state).DrawWeaponSpecPanel(weapon, 0);
        ASSERT_NE(canvas.At(96, 14), nullptr);
        EXPECT_EQ(std::string(weapon.name, strnlen(weapon.name, sizeof weapon.name)), canvas.At(96, 14)->text);
        ASSERT_NE(canvas.At(72, 36), nullptr);
        EXPECT_STREQ(GetUnitClassName(weapon.unitClass), canvas.At(72, 36)->text.c_str());
        ASSERT_NE(canvas.At(332, 14), nullptr);
        EXPECT_STREQ(GetTargetClassText(weapon.GetTargetClass()), canvas.At(332, 14)->text.c_str());
        char members[8];
        std::snprintf(members, sizeof members, "%d", weapon.members);
        ASSERT_NE(canvas.At(400, 129), nullptr);
        EXPECT_EQ(members, canvas.At(400, 129)->text);
        EXPECT_EQ(1, canvas.icons);
        // The class icon is copied one to one (only the weapon's picture is keyed).
        const RecordingCanvas::DrawnCell* icon = canvas.CellAt(76, 10);
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->keyed);
    }
}

TEST_F(PaintersTest, ProductionTextFollowsTheRulesOnlyWhileAGameRuns) {
    WeaponRecord weapon = *WeaponsByClass(1).begin()->second;
    weapon.productionTurns = 3;
    struct Case {
        bool running, production, count, producible;
        const char* text;
    } const cases[] = {
        {false, false, false, true, "3ターン"},  // before play every value is shown
        {true, false, true, true, "-"},
        {true, true, false, false, "不可"},
        {true, true, true, true, "3ターン"},
        {true, true, false, true, "○"},
    };
    for (const Case& c : cases) {
        state->gameRunning = c.running;
        SetRule(RuleSwitchId::Production, c.production);
        SetRule(RuleSwitchId::ProductionCount, c.count);
        weapon.flags = c.producible ? (weapon.flags | WeaponProducible) : (weapon.flags & ~WeaponProducible);
        RecordingCanvas canvas;
        QMRCDetailPainter(canvas, *state).DrawWeaponSpecPanel(weapon, -1);
        ASSERT_NE(canvas.At(382, 187), nullptr) << c.text;
        EXPECT_EQ(c.text, canvas.At(382, 187)->text);
    }
}

TEST_F(PaintersTest, MovePanelShowsDashesForAWeaponThatCannotMove) {
    WeaponRecord weapon = *WeaponsByClass(1).begin()->second;
    weapon.modes[0].move = 0;
    weapon.modes[1].move = 5;  // only the first mode counts
    RecordingCanvas canvas;
    QMRCDetailPainter(canvas, *state).DrawWeaponMovePanel(weapon);
    ASSERT_EQ(53u, canvas.texts.size());
    for (const DrawnText& t : canvas.texts) EXPECT_EQ(" -", t.text);
    // The terrain captions: the whole picture of the bitmap folder, one to one.
    ASSERT_EQ(1u, canvas.folderPictures.size());
    const RecordingCanvas::FolderCopy& captions = canvas.folderPictures[0];
    EXPECT_EQ("info_move.bmp", captions.file);
    EXPECT_EQ(0, captions.source.left);
    EXPECT_EQ(0, captions.source.top);
    EXPECT_EQ(432, captions.source.right);
    EXPECT_EQ(104, captions.source.bottom);
    EXPECT_EQ(8, captions.x);
    EXPECT_EQ(348, captions.y);
    EXPECT_EQ(0, canvas.pictures);
}

// The captions picture is found in the bitmap folder and drawn; a picture that cannot be
// loaded raises the framework's bitmap error instead of being passed over.
TEST_F(PaintersTest, TheCaptionsPictureComesFromTheBitmapFolderAndAFailureIsRaised) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 480, 480);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, target);
    RECT all = {0, 0, 480, 480};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    QMRCDCPanelCanvas canvas(dc, *state, nullptr);
    EXPECT_NO_THROW(canvas.FolderPicture("info_move.bmp", CellAt(0, 0, 432, 104), 8, 348));
    int painted = 0;
    for (int y = 348; y < 452; y += 4)
        for (int x = 8; x < 440; x += 4) painted += (GetPixel(dc, x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(painted, 100) << "the captions are drawn";
    EXPECT_EQ(0u, GetPixel(dc, 4, 340) & 0xFFFFFF) << "nothing outside their place";
    EXPECT_THROW(canvas.FolderPicture("no_such_move.bmp", CellAt(0, 0, 432, 104), 8, 348), swCBitmapError);
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}

// The armament rows' shot column is the armament's own shot count, not the slot's.
TEST_F(PaintersTest, ArmamentRowsShowTheArmamentsShotCount) {
    WeaponRecord weapon = {};
    int slot = -1;
    for (int i = 0; i < state->GetWeaponCount() && slot < 0; ++i) {
        const WeaponRecord& w = state->GetWeaponAt(i);
        for (int s = 0; s < ArmamentSlotCount && slot < 0; ++s)
            if (w.HasArmament(*state, s) && w.modes[0].ammunition[s] > 0) {
                weapon = w;
                slot = s;
            }
    }
    ASSERT_GE(slot, 0);
    const ArmamentRecord* armament = weapon.GetSlotArmament(*state, slot);
    ASSERT_NE(nullptr, armament);
    weapon.slots[slot].shots = static_cast<uint8_t>(armament->hitDamage + 7);  // the slot's differs
    RecordingCanvas canvas;
    QMRCDetailPainter(canvas, *state).DrawArmamentRows(0, weapon, 0, 264, 0);
    const DrawnText* shots = canvas.At(228, 522 + 16 * slot - 12);
    ASSERT_NE(nullptr, shots);
    char expected[8];
    std::snprintf(expected, sizeof expected, "%2d", armament->hitDamage);
    EXPECT_EQ(expected, shots->text);
}

TEST_F(PaintersTest, AmmunitionOfATroopIsColouredAgainstTheMode) {
    const WeaponRecord* armed = nullptr;
    int slot = -1;
    for (int i = 0; i < state->GetWeaponCount() && !armed; ++i) {
        const WeaponRecord& w = state->GetWeaponAt(i);
        for (int s = 0; s < ArmamentSlotCount; ++s)
            if (w.HasArmament(*state, s) && w.modes[0].ammunition[s] >= 8) {
                armed = &w;
                slot = s;
                break;
            }
    }
    ASSERT_NE(armed, nullptr);
    const int full = armed->modes[0].ammunition[slot];
    struct Case {
        int ammo;
        COLORREF colour;
    } const cases[] = {{full / 4, QMRCPanelColour::Red}, {full / 2, QMRCPanelColour::Orange}, {full, QMRCPanelColour::White}};
    for (const Case& c : cases) {
        TroopRecord troop{};
        troop.ammo[slot] = static_cast<uint8_t>(c.ammo);
        RecordingCanvas canvas;
        QMRCDetailPainter(canvas, *state).DrawAmmunitionPanel(0, *armed, &troop);
        const DrawnText* text = canvas.At(674, 268 + 20 * slot);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(c.colour, text->colour) << c.ammo << " of " << full;
    }
}

TEST(CarryClassTest, TheHighestBitOfAMaskNamesThePlate) {
    EXPECT_EQ(0, FirstCarryClass(0x80 | 0x01));
    EXPECT_EQ(6, FirstCarryClass(0x02));
    EXPECT_EQ(-1, FirstCarryClass(0));
    EXPECT_STREQ("歩兵", GetCarryClassText(FirstCarryClass(0x03)));
}

}  // namespace

namespace {

// The four level badges of the ability grid take their cells by value, counted on through
// the sheet's rows of twelve, literally: a value past its badge's cells takes what follows.
TEST_F(PaintersTest, LevelBadgesPickTheirCellsByValue) {
    struct Case {
        const char* name;
        int night, search, conceal, detect;
        int x;               // the badge's place in the first row
        int sourceX, sourceY;  // -1: no badge there
    } const cases[] = {
        {"night sight 10 %", 10, 0, 0, 0, 14, 0, 144},
        {"night sight 5 % shows the first cell", 5, 0, 0, 0, 14, 0, 144},
        {"night sight 100 %", 100, 0, 0, 0, 14, 540, 144},
        {"no night sight", 0, 0, 0, 0, 14, -1, -1},
        {"search 1", 0, 1, 0, 0, 74, 600, 144},
        {"search 3 on the next row", 0, 3, 0, 0, 74, 0, 168},
        {"concealment 9", 0, 0, 9, 0, 134, 180, 192},
        {"detection 9", 0, 0, 0, 9, 194, 0, 216},
        {"detection 11 runs on into the next badge's cells", 0, 0, 0, 11, 194, 120, 216},
        {"search 60 runs on past the badge rows", 0, 60, 0, 0, 74, 540, 264},
        {"night sight 250 runs on along the first row", 250, 0, 0, 0, 14, 1440, 144},
    };
    WeaponRecord weapon = *WeaponsByClass(1).begin()->second;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        weapon.nightPercent = static_cast<uint8_t>(c.night);
        weapon.detectRadius = static_cast<uint8_t>(c.search);
        weapon.concealedDetectRadius = static_cast<uint8_t>(c.conceal);
        weapon.secondDetectRadius = static_cast<uint8_t>(c.detect);
        RecordingCanvas canvas;
        QMRCDetailPainter(canvas, *state).DrawWeaponStats(weapon);
        for (int x : {14, 74, 134, 194}) {
            const RecordingCanvas::DrawnCell* cell = canvas.CellAt(x, 354);
            if (x != c.x || c.sourceX < 0) {
                EXPECT_EQ(nullptr, cell) << "at " << x;
                continue;
            }
            ASSERT_NE(nullptr, cell);
            EXPECT_EQ(c.sourceX, cell->source.left);
            EXPECT_EQ(c.sourceY, cell->source.top);
            EXPECT_EQ(60, cell->source.right - cell->source.left);
            EXPECT_EQ(24, cell->source.bottom - cell->source.top);
        }
    }
}

}  // namespace
