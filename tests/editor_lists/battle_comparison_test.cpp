// The battle comparison's figures: for pairs of the bundled weapons on different terrain
// its attack and defence values equal what the game's combat values give two such troops on
// the map; its own loss arithmetic and edge cases; the dialog's weapon choice from the
// settings, and the strip under its panel painted from the picture.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "command_world.h"
#include "editor/lists/QMRMECAttackPreview.h"
#include "editor/lists/QMRMECBattleComparisonDialog.h"
#include "editor_lists_fixture.h"

namespace {
const int kForestLand = 4;
const int kGuided = 0x40;

int BestEvasionMode(const TroopWeapon& w) {
    int best = 0;
    for (int m = 0; m < kWeaponModes; ++m)
        if (w.modes[m].ecmEvasion > w.modes[best].ecmEvasion) best = m;
    return best;
}
}  // namespace

TEST_F(EditorListsTest, ComparisonFiguresEqualTheGamesCombatValues) {
    // A weapon with a guided armament that can hit a tank, from the bundled data.
    TroopWeapon tank;
    ASSERT_TRUE(state->GetTroopWeapon(kTankWeapon, tank));
    int guided = -1;
    for (int id = 11; id < 5000 && guided < 0; ++id) {
        TroopWeapon w;
        if (!doc->Weapon(id) || !state->GetTroopWeapon(id, w)) continue;
        for (int s = 0; s < kArmamentSlots; ++s)
            if ((w.slots[s].flags & kGuided) && PreviewSlotUsable(w, s, tank)) guided = id;
    }
    ASSERT_GE(guided, 0);
    struct Pair {
        int attacker, defender, attackerLand, defenderLand;
        int evasion;  // given to the defender's last mode: guided armaments lose the best one
    };
    const Pair pairs[] = {
        {kTankWeapon, kInfantryWeapon, kPlainLand, kPlainLand, 0},
        {kTankWeapon, kInfantryWeapon, kPlainLand, kForestLand, 0},
        {kInfantryWeapon, kTankWeapon, kForestLand, kPlainLand, 0},
        {kTankWeapon, kTankWeapon, kPlainLand, kForestLand, 0},
        {guided, kTankWeapon, kPlainLand, kPlainLand, 0},
        {guided, kTankWeapon, kPlainLand, kForestLand, 35},
        {kTankWeapon, guided, kPlainLand, kForestLand, 0},
    };
    int compared = 0;
    for (const Pair& p : pairs) {
        TroopWeapon a, b;
        LandTraits landA, landB;
        ASSERT_TRUE(state->GetTroopWeapon(p.attacker, a));
        ASSERT_TRUE(state->GetTroopWeapon(p.defender, b));
        ASSERT_TRUE(state->GetLandTraits(p.attackerLand, landA));
        ASSERT_TRUE(state->GetLandTraits(p.defenderLand, landB));
        if (p.evasion) b.modes[kWeaponModes - 1].ecmEvasion = p.evasion;
        for (int slot = 0; slot < kArmamentSlots; ++slot) {
            if (!PreviewSlotUsable(a, slot, b)) continue;
            std::unique_ptr<CommandWorld> w = MakeWorld();
            w->W(p.attacker) = a;
            w->W(p.defender) = b;
            w->game.lands[p.attackerLand] = landA;
            w->game.lands[p.defenderLand] = landB;
            w->Cell(2, 2).landType = static_cast<uint8_t>(p.attackerLand);
            w->Cell(3, 2).landType = static_cast<uint8_t>(p.defenderLand);
            const int ia = w->Add(0, p.attacker, 2, 2, a.membersPerTroop, a.strengthPerMember);
            const int ib = w->Add(1, p.defender, 3, 2, b.membersPerTroop, b.strengthPerMember);
            w->T(1, ib).weaponMode = static_cast<uint8_t>(BestEvasionMode(b));

            AttackPreviewSide sa, sb;
            sa.weapon = &a;
            sa.slot = slot;
            std::copy(std::begin(landA.defence), std::end(landA.defence), std::begin(sa.terrainDefence));
            sb.weapon = &b;
            std::copy(std::begin(landB.defence), std::end(landB.defence), std::begin(sb.terrainDefence));
            const AttackPreviewRecord r = ComputeAttackPreview(sa, sb);
            const AttackPreviewRecord own = ComputeAttackPreview(sb, sa);

            const int attack = w->values.CalcAttackStrength(0, ia, 1, ib, 3, 2, slot);
            const int defence = w->values.CalcDefenceStrength(1, ib, 3, 2, 0, ia, a.basicTargetClass);
            const std::string what = std::to_string(p.attacker) + " slot " + std::to_string(slot) + " on " +
                                     std::to_string(p.defender);
            EXPECT_EQ(r.attack, attack) << what;
            EXPECT_EQ(r.otherDefence, std::min(defence, 100)) << what;
            EXPECT_EQ(own.defenceWithTerrain, defence) << what;
            EXPECT_EQ(r.hitValue, (100 - std::min(defence, 100)) * attack / 100) << what;
            ++compared;
        }
    }
    EXPECT_GE(compared, 6);
}

TEST(AttackPreview, EdgeCasesOfTheComparison) {
    auto weapon = [](int defence, int damage, int value) {
        TroopWeapon w;
        w.membersPerTroop = 4;
        w.strengthPerMember = 10;
        w.moveType = 1;
        for (int& d : w.defence) d = defence;
        w.slots[0].present = true;
        w.slots[0].targetValue[3] = value;
        w.slots[0].hitDamage = damage;
        w.slots[0].shots = 2;
        return w;
    };
    struct Case {
        const char* name;
        int defence, terrain, damage, value, slot;
        int hitValue;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"no slot: nothing lost", 20, 0, 8, 60, -1, 0, {10, 10, 10, 10}},
        {"defence raised to 100 by terrain stops every hit", 80, 25, 8, 60, 0, 0, {10, 10, 10, 10}},
        {"damage 1 still takes a point per hit", 0, 0, 1, 100, 0, 100, {2, 10, 10, 10}},
        {"losses fill machines in order", 50, 0, 8, 100, 0, 50, {0, 0, 6, 10}},
    };
    for (const Case& c : cases) {
        TroopWeapon a = weapon(0, c.damage, c.value), b = weapon(c.defence, 1, 1);
        AttackPreviewSide sa, sb;
        sa.weapon = &a;
        sa.slot = c.slot;
        sb.weapon = &b;
        sb.terrainDefence[1] = c.terrain;
        const AttackPreviewRecord r = ComputeAttackPreview(sa, sb);
        EXPECT_EQ(r.hitValue, c.hitValue) << c.name;
        EXPECT_EQ(SpreadPreviewDamage(ExpectedPreviewDamage(r, sa, b), b), c.left) << c.name;
    }
}

TEST(AttackPreview, LossArithmeticOfTheComparison) {
    struct Case {
        const char* name;
        int value, defence, evasion, damage, members, shots;
        int attack, hitValue, damageDone;
    };
    const Case cases[] = {
        // 99 x 19 / 100 = 18 first, then 18 x 200 / 100; not 200 x 99 x 19 / 10000 = 37.
        {"the hit value is whole before the shots count", 19, 1, 0, 1, 10, 20, 19, 18, 36},
        {"a full reduction leaves no attack", 60, 0, 100, 8, 4, 2, 0, 0, 0},
        {"a reduction takes its percentage", 60, 0, 50, 8, 4, 2, 30, 30, 2 * 6},
        {"damage per hit 0 still takes a point per hit", 100, 0, 0, 0, 4, 2, 100, 100, 8},
        {"three quarters of the damage per hit", 50, 0, 0, 8, 4, 2, 50, 50, 4 * 6},
        {"at most a member's strength per hit", 100, 0, 0, 40, 1, 1, 100, 100, 10},
    };
    for (const Case& c : cases) {
        TroopWeapon a, b;
        a.membersPerTroop = c.members;
        a.strengthPerMember = 10;
        a.slots[0].present = true;
        a.slots[0].targetValue[3] = c.value;
        a.slots[0].hitDamage = c.damage;
        a.slots[0].shots = c.shots;
        a.slots[0].flags = c.evasion ? kGuided : 0;
        b.membersPerTroop = 10;
        b.strengthPerMember = 10;
        b.targetClass = 3;
        for (int& d : b.defence) d = c.defence;
        b.modes[0].ecmEvasion = c.evasion;
        AttackPreviewSide sa, sb;
        sa.weapon = &a;
        sa.slot = 0;
        sb.weapon = &b;
        const AttackPreviewRecord r = ComputeAttackPreview(sa, sb);
        EXPECT_EQ(r.attack, c.attack) << c.name;
        EXPECT_EQ(r.hitValue, c.hitValue) << c.name;
        EXPECT_EQ(ExpectedPreviewDamage(r, sa, b), c.damageDone) << c.name;
    }
}

TEST_F(EditorListsTest, TheDialogStartsWithValidWeaponsAndKeepsTheChoice) {
    swCSettings("SimAttackUidA").WriteInt(4999999);  // names no weapon
    swCSettings("SimAttackUidB").WriteInt(kInfantryWeapon);
    int lowest = -1;
    for (int id = 0; id < 5000 && lowest < 0; ++id)
        if (doc->Weapon(id)) lowest = id;
    prompts.Push([&](const swCPromptRequest& request) {
        auto* d = static_cast<QMRMECBattleComparisonDialog*>(swCWindow::FromHandle(request.dialog));
        EXPECT_EQ(d->WeaponId(0), lowest);
        EXPECT_EQ(d->WeaponId(1), kInfantryWeapon);
        d->ChooseWeapon(0, kTankWeapon);
        // Slot buttons show only armaments that can hurt the other side.
        TroopWeapon tank, infantry;
        state->GetTroopWeapon(kTankWeapon, tank);
        state->GetTroopWeapon(kInfantryWeapon, infantry);
        int usable = -1;
        for (int j = 0; j < kArmamentSlots; ++j) {
            const bool shown =
                IsWindowVisible(GetDlgItem(request.dialog, QMRMECBattleComparisonDialog::SlotFirstA + j)) != 0;
            EXPECT_EQ(shown, PreviewSlotUsable(tank, j, infantry)) << j;
            if (shown && usable < 0) usable = j;
        }
        EXPECT_GE(usable, 0);
        SendMessageA(request.dialog, WM_COMMAND,
                     MAKEWPARAM(QMRMECBattleComparisonDialog::SlotFirstA + usable, BN_CLICKED), 0);
        EXPECT_EQ(d->Slot(0), usable);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(request.dialog, QMRMECBattleComparisonDialog::SlotFirstA + usable)));
        EXPECT_GT(d->Preview(0).hitValue, 0);
        const std::vector<int> left = d->Losses(1);
        EXPECT_EQ(static_cast<int>(left.size()), infantry.membersPerTroop);
        return 1;
    });
    RunBattleComparisonDialog(nullptr, *doc);
    EXPECT_EQ(swCSettings("SimAttackUidA").ReadInt(0), kTankWeapon);
    EXPECT_EQ(swCSettings("SimAttackUidB").ReadInt(0), kInfantryWeapon);
}

TEST_F(EditorListsTest, TheStripUnderThePanelShowsThePicturesGroundAroundTheCloseButton) {
    std::string path;
    QMRCGameState::MakeDataPath(path, "panel_fig1.bmp", DataKindBitmap);
    HBITMAP file = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(nullptr, file) << path;
    BITMAP size = {};
    GetObjectA(file, sizeof size, &size);
    ASSERT_GE(size.bmHeight, +QMRMECBattleComparisonDialog::kClientHeight);
    HDC picture = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(picture, file);
    // Below the panel, left of, right of and under the close button at (504, 370).
    const POINT points[] = {{4, 372}, {300, 385}, {500, 396}, {596, 380}};
    prompts.Push([&](const swCPromptRequest& request) {
        RedrawWindow(request.dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(request.dialog);
        for (POINT at : points)
            EXPECT_EQ(GetPixel(dc, at.x, at.y), GetPixel(picture, at.x, at.y)) << at.x << "," << at.y;
        ReleaseDC(request.dialog, dc);
        return 1;
    });
    RunBattleComparisonDialog(nullptr, *doc);
    SelectObject(picture, old);
    DeleteDC(picture);
    DeleteObject(file);
}

namespace {
// A picture file's pixel, for comparing the dialog with what it was drawn from.
class PictureFile {
public:
    explicit PictureFile(const std::string& path)
        : bitmap_(static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE))),
          dc_(CreateCompatibleDC(nullptr)), old_(bitmap_ ? SelectObject(dc_, bitmap_) : nullptr) {}
    ~PictureFile() {
        if (old_) SelectObject(dc_, old_);
        DeleteDC(dc_);
        if (bitmap_) DeleteObject(bitmap_);
    }
    bool Loaded() const { return bitmap_ != nullptr; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ old_;
};

std::string BitmapPath(const char* name) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
    return path;
}
}  // namespace

// The panel shows a weapon's name in its name fields (a short name leaves the second empty),
// each armament row over the row strip of the panel sheet, and the panel sheet's wreck mark
// over each machine lost.
TEST_F(EditorListsTest, TheComparisonPanelDrawsFromThePanelPictures) {
    PictureFile panel(BitmapPath("panel_fig1.bmp")), sheet(BitmapPath("panel_btn.bmp"));
    ASSERT_TRUE(panel.Loaded());
    ASSERT_TRUE(sheet.Loaded());
    swCSettings("SimAttackUidA").WriteInt(kTankWeapon);
    swCSettings("SimAttackUidB").WriteInt(kInfantryWeapon);
    prompts.Push([&](const swCPromptRequest& request) {
        auto* d = static_cast<QMRMECBattleComparisonDialog*>(swCWindow::FromHandle(request.dialog));
        RedrawWindow(request.dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(request.dialog);
        for (int s = 0; s < 2; ++s) {
            const int a = 300 * s;
            const WeaponRecord* w = doc->Weapon(d->WeaponId(s));
            EXPECT_NE(nullptr, w);
            if (!w) continue;
            EXPECT_LT(strnlen(w->name, sizeof w->name), 24u) << "a name that fits the first field";
            int differing = 0;  // the second name field: the panel as it is
            for (int y = 30; y < 42; ++y)
                for (int x = a + 96; x < a + 288; ++x) differing += GetPixel(dc, x, y) != panel.At(x, y);
            EXPECT_EQ(0, differing) << "side " << s;
            for (int j = 0; j < kArmamentSlots; ++j) {
                if (!w->slots[j].armament) continue;
                const int top = 147 + 22 * j;  // the strip's left edge, clear of the slot button
                for (int y : {top, top + 11, top + 21})
                    EXPECT_EQ(sheet.At(284 * s, 392 + 22 * j + (y - top)), GetPixel(dc, a + 8, y))
                        << "side " << s << " slot " << j << " row " << y - top;
            }
        }
        ReleaseDC(request.dialog, dc);
        // A machine lost: the wreck mark's own pixels lie over its icon. The first of our
        // weapons that destroys an infantry machine in one attack is chosen for side A.
        std::vector<int> left = d->Losses(1);
        TroopWeapon infantry;
        state->GetTroopWeapon(kInfantryWeapon, infantry);
        for (int id = 1; id < 1000 && std::find(left.begin(), left.end(), 0) == left.end(); ++id) {
            TroopWeapon weapon;
            if (!doc->Weapon(id) || !state->GetTroopWeapon(id, weapon)) continue;
            d->ChooseWeapon(0, id);
            for (int j = 0; j < kArmamentSlots && std::find(left.begin(), left.end(), 0) == left.end(); ++j)
                if (PreviewSlotUsable(weapon, j, infantry)) {
                    d->ChooseSlot(0, j);
                    left = d->Losses(1);
                }
        }
        RedrawWindow(request.dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        dc = GetDC(request.dialog);
        const auto lost = std::find(left.begin(), left.end(), 0);
        if (lost != left.end()) {
            const int m = static_cast<int>(lost - left.begin());
            const int x = 300 + 68 + 44 * (m % 5), y = 72 + 24 * (m / 5);
            int marked = 0, covered = 0;
            for (int dy = 0; dy < 16; ++dy)
                for (int dx = 0; dx < 16; ++dx) {
                    const COLORREF mark = sheet.At(428 + dx, 56 + dy);
                    if (mark == RGB(255, 0, 255)) continue;
                    ++marked;
                    covered += GetPixel(dc, x + dx, y + dy) == mark;
                }
            EXPECT_GT(marked, 0);
            EXPECT_GE(covered * 10, marked * 9) << covered << " of " << marked << " pixels of the mark";
            // Its " 0" is the panel's white text, as every machine's figure is.
            int white = 0, reddish = 0;
            for (int ty = y + 4; ty < y + 16; ++ty)
                for (int tx = x + 20; tx < x + 32; ++tx) {
                    const COLORREF c = GetPixel(dc, tx, ty);
                    white += c == RGB(255, 255, 255);
                    reddish += GetRValue(c) > 200 && GetGValue(c) < 160 && GetBValue(c) < 160;
                }
            EXPECT_GT(white, 0);
            EXPECT_EQ(0, reddish);
        } else {
            ADD_FAILURE() << "no pairing of our weapons loses a machine in one attack: the mark cannot show";
        }
        ReleaseDC(request.dialog, dc);
        return 1;
    });
    RunBattleComparisonDialog(nullptr, *doc);
}

// Without its panel picture the dialog opens bare, and its buttons still work.
TEST_F(EditorListsTest, WithoutItsPanelPictureTheComparisonOpensBare) {
    const std::string picture = BitmapPath("panel_fig1.bmp"), aside = picture + ".aside";
    ASSERT_TRUE(MoveFileA(picture.c_str(), aside.c_str()));
    prompts.Push([&](const swCPromptRequest& request) {
        RedrawWindow(request.dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(request.dialog);
        for (POINT at : {POINT{100, 20}, POINT{400, 200}, POINT{150, 300}})
            EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, at.x, at.y)) << at.x << "," << at.y;
        ReleaseDC(request.dialog, dc);
        EXPECT_NE(nullptr, GetDlgItem(request.dialog, QMRMECBattleComparisonDialog::CloseButton));
        SendMessageA(request.dialog, WM_COMMAND, MAKEWPARAM(QMRMECBattleComparisonDialog::CloseButton, BN_CLICKED), 0);
        auto* d = static_cast<swCDialog*>(swCWindow::FromHandle(request.dialog));
        return d ? d->result : 0;
    });
    RunBattleComparisonDialog(nullptr, *doc);
    MoveFileA(aside.c_str(), picture.c_str());
    EXPECT_EQ(0u, prompts.Pending());
}

// A "▼" button opens its list with the focus, not dropped, and hides itself; a choice is taken
// at once and the list stays showing it; the list goes, and its button comes back, when the
// focus leaves it.
TEST_F(EditorListsTest, AComparisonListStaysUntilItLosesTheFocus) {
    swCSettings("SimAttackUidA").WriteInt(kTankWeapon);
    swCSettings("SimAttackUidB").WriteInt(kInfantryWeapon);
    using Dialog = QMRMECBattleComparisonDialog;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND dialog = request.dialog;
        auto* d = static_cast<Dialog*>(swCWindow::FromHandle(dialog));
        auto pump = [] {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        };
        const struct {
            int drop, list, side;
        } lists[] = {{Dialog::WeaponDropB, Dialog::WeaponList, 1}, {Dialog::TerrainDropA, Dialog::TerrainList, 0}};
        for (const auto& l : lists) {
            SCOPED_TRACE(l.list);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(l.drop, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, l.drop)));
            pump();
            HWND list = GetDlgItem(dialog, l.list);
            EXPECT_NE(nullptr, list);
            if (!list) continue;
            EXPECT_EQ(0, SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) << "opened, not dropped";
            EXPECT_EQ(list, GetFocus());
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, l.drop)));
            const int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
            const int now = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
            EXPECT_GT(count, 1);
            const int pick = (now + 1) % count;
            SendMessageA(list, CB_SETCURSEL, pick, 0);
            const int value = static_cast<int>(SendMessageA(list, CB_GETITEMDATA, pick, 0));
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(l.list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(l.list, CBN_CLOSEUP), reinterpret_cast<LPARAM>(list));
            pump();
            EXPECT_EQ(value, l.list == Dialog::WeaponList ? d->WeaponId(l.side) : d->Terrain(l.side));
            EXPECT_EQ(list, GetDlgItem(dialog, l.list)) << "the list stays after the choice";
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, l.drop)));
            SetFocus(GetDlgItem(dialog, Dialog::CloseButton));
            pump();
            EXPECT_EQ(nullptr, GetDlgItem(dialog, l.list)) << "gone with the focus";
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, l.drop)));
        }
        return 1;
    });
    RunBattleComparisonDialog(nullptr, *doc);
    EXPECT_EQ(0u, prompts.Pending());
}
