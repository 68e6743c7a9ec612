#include "game/panels/QMRCDetailPainters.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/panels/QMRCPanelCanvas.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponPictureNames.h"

namespace {

namespace Colour = QMRCPanelColour;
typedef QMRCPanelSheet Sheet;
const QMRCTextAlign Left = QMRCTextAlign::Left;
const QMRCTextAlign Centre = QMRCTextAlign::Centre;

template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

std::string FixedText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The category sheet's row of a side: 0 for no side and the civilians.
int IconRow(int side) { return side >= 0 && side < CountryCount ? side + 1 : 0; }

// Flag bits of the weapon: E of the high byte, F of the low byte, G of the supply byte.
bool FlagE(const WeaponRecord& w, int bit) { return (w.flags >> 8 & (1 << bit)) != 0; }
bool FlagF(const WeaponRecord& w, int bit) { return (w.flags & (1 << bit)) != 0; }
bool FlagG(const WeaponRecord& w, int bit) { return (w.supplyFlags & (1 << bit)) != 0; }

// A badge cell counted through the info sheet's rows of twelve 60 x 24 cells, taken as
// counted: a number past a badge's cells runs on into what follows on the sheet.
RECT LinearBadge(int n) { return CellAt(60 * (n % 12), 144 + 24 * (n / 12), 60, 24); }

// Terrain types of the movement panel, in display order.
const int kMoveTerrain[53] = {1,  2,  3,  4,  5,  8,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                              19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 52, 51, 50, 53, 31, 32,
                              33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};

}  // namespace

const char* GetTargetClassText(int targetClass) {
    static const char* const texts[9] = {"超高空", "航空機", "ヘリ", "装甲硬", "艦船",
                                         "潜水艦", "装甲軟", "弾道ミサイル", "巡航ミサイル"};
    return targetClass >= 0 && targetClass < 9 ? texts[targetClass] : "";
}

const char* GetCarryClassText(int carryClass) {
    static const char* const texts[8] = {"艦載機", "VTOL", "ヘリ", "重車両", "車両", "軽車両", "歩兵", "ホバークラフト"};
    return carryClass >= 0 && carryClass < 8 ? texts[carryClass] : "";
}

int FirstCarryClass(int mask) {
    for (int k = 0; k < 8; ++k)
        if (mask & (0x80 >> k)) return k;
    return -1;
}

void QMRCDetailPainter::DrawWeaponSpecPanel(const WeaponRecord& weapon, int side) {
    const int icon = weapon.GetClassIconIndex(state_);
    canvas_.Cell(Sheet::CategoryIcons, CellAt(16 * icon, 16 * IconRow(side), 16, 16), 76, 10, false);
    canvas_.Text(Box(96, 14, 288, 26), FixedText(weapon.name, sizeof weapon.name), Colour::White, Left);
    canvas_.Text(Box(72, 36, 168, 48), GetUnitClassName(weapon.unitClass), Colour::White, Left);
    canvas_.Text(Box(332, 14, 428, 26), GetTargetClassText(weapon.GetTargetClass()), Colour::White, Left);
    const int own = FirstCarryClass(weapon.carriedBy);
    if (own >= 0) canvas_.Cell(Sheet::InfoButtons, CellAt(240 + 56 * own, 0, 56, 18), 244, 30, false);
    canvas_.Text(Box(380, 36, 428, 48), GetMoveTypeShortName(weapon.moveType), Colour::White, Left);
    DrawWeaponPicture(weapon);
    canvas_.UnitIcon(390, 82, side, weapon.id);
    canvas_.Text(Box(400, 129, 412, 141), Format("%d", weapon.members), Colour::White, Centre);
    canvas_.Text(Box(388, 158, 424, 170), Format("%d", weapon.price * weapon.members), Colour::White, Centre);
    std::string production = "-";
    if (rules_.IsProductionRuleActive()) {
        if (!(weapon.flags & WeaponProducible))
            production = "不可";
        else if (rules_.IsProductionCountRuleActive())
            production = Format("%dターン", weapon.GetProductionTurns());
        else
            production = "○";
    }
    canvas_.Text(Box(382, 187, 430, 199), production, Colour::White, Centre);
    for (int i = 0; i < CarrySlotCount; ++i) {
        const int carry = FirstCarryClass(weapon.carryClass[i]);
        if (carry < 0) continue;
        const int x = 96 + 88 * (i % 4), y = 208 + 22 * (i / 4);
        canvas_.Cell(Sheet::InfoButtons, CellAt(240 + 56 * carry, 18, 56, 18), x, y, false);
        canvas_.Text(Box(x + 60, y + 6, x + 72, y + 18), Format("%2d", weapon.carryMembers[i]), Colour::White, Left);
    }
    const int largestSight = *std::max_element(weapon.sight, weapon.sight + AltitudeLayerCount);
    for (int i = 0; i < AltitudeLayerCount; ++i) {
        const int x = 120 + 60 * i;
        std::string sight = "-";
        if (rules_.IsSearchRuleActive())
            sight = Format("%2d", rules_.IsSearchLayeringActive() ? weapon.sight[i] : largestSight);
        canvas_.Text(Box(x, 258, x + 12, 270), sight, Colour::White, Centre);
        canvas_.Text(Box(x, 280, x + 12, 292), Format("%2d", weapon.defence[i]), Colour::White, Left);
        if (i == 3) canvas_.Text(Box(312, 280, 330, 292), Format(":%2d", weapon.defence[6]), Colour::White, Left);
        canvas_.Text(Box(x, 302, x + 12, 314),
                     rules_.IsInterceptRuleActive() ? Format("%2d", weapon.intercept[i]) : std::string("-"),
                     Colour::White, Centre);
    }
}

void QMRCDetailPainter::DrawWeaponStats(const WeaponRecord& weapon) {
    const int xs[7] = {14, 74, 134, 194, 254, 314, 374};
    const int ys[4] = {354, 378, 402, 426};
    auto badge = [&](int column, int row, const RECT& cell) { canvas_.Cell(Sheet::InfoButtons, cell, xs[column], ys[row], false); };
    // The four level badges: night sight in tens of percent, then three levels counted on
    // through the sheet (a value past its nine cells runs into the next badge's).
    if (weapon.nightPercent > 0) badge(0, 0, CellAt(60 * std::max(weapon.nightPercent / 10 - 1, 0), 144, 60, 24));
    if (weapon.detectRadius > 0) badge(1, 0, LinearBadge(9 + weapon.detectRadius));
    if (weapon.concealedDetectRadius > 0) badge(2, 0, LinearBadge(18 + weapon.concealedDetectRadius));
    if (weapon.secondDetectRadius > 0) badge(3, 0, LinearBadge(27 + weapon.secondDetectRadius));
    if (weapon.GetAltitude() == 3)
        badge(4, 0, CellAt(FlagE(weapon, 5) ? 60 : 120, 216, 60, 24));
    bool carries = false;
    for (int i = 0; i < CarrySlotCount; ++i) carries |= weapon.carryClass[i] != 0 && weapon.carryMembers[i] != 0;
    if (carries) badge(5, 0, CellAt(180, 216, 60, 24));
    if (FlagE(weapon, 6)) badge(6, 0, CellAt(240, 216, 60, 24));
    if (rules_.IsInterceptRuleActive() && weapon.CanAttackAnyLayer(state_)) badge(0, 1, CellAt(300, 216, 60, 24));
    if (weapon.HasSupportRange()) badge(1, 1, LinearBadge(41 + weapon.ecmRadius));
    if (weapon.HasEcmArmament(state_)) badge(2, 1, CellAt(180, 240, 60, 24));
    if (weapon.HasActiveArmament(state_)) badge(3, 1, CellAt(240, 240, 60, 24));
    if (weapon.HasSelfDestructArmament(state_)) badge(4, 1, CellAt(300, 240, 60, 24));
    if (weapon.transformTarget != 0) badge(5, 1, CellAt(360, 240, 60, 24));
    if (FlagE(weapon, 2)) badge(6, 1, CellAt(420, 240, 60, 24));
    if (weapon.HasSupplyArmament(state_)) badge(0, 2, CellAt(480, 240, 60, 24));
    if (FlagF(weapon, 7)) badge(1, 2, CellAt(540, 240, 60, 24));
    if (FlagE(weapon, 0) || FlagE(weapon, 4)) badge(2, 2, CellAt(600, 240, 60, 24));
    if (rules_.IsBombingRuleActive() && (weapon.HasDirectArmament(state_) || FlagE(weapon, 0) || FlagE(weapon, 4)))
        badge(3, 2, CellAt(660, 240, 60, 24));
    if (FlagE(weapon, 4)) {
        badge(4, 2, CellAt(540, 72, 60, 24));
        badge(5, 2, CellAt(600, 72, 60, 24));
        badge(6, 2, CellAt(660, 72, 60, 24));
        badge(0, 3, CellAt(540, 96, 60, 24));
    }
    if (FlagF(weapon, 0)) badge(1, 3, CellAt(600, 96, 60, 24));
    if (FlagF(weapon, 1)) badge(2, 3, CellAt(660, 96, 60, 24));
    if (FlagG(weapon, 1)) badge(3, 3, CellAt(540, 120, 60, 24));
    if (FlagG(weapon, 0)) badge(4, 3, CellAt(600, 120, 60, 24));
    if (FlagG(weapon, 2)) badge(5, 3, CellAt(660, 120, 60, 24));
}

void QMRCDetailPainter::DrawWeaponMovePanel(const WeaponRecord& weapon) {
    canvas_.FolderPicture("info_move.bmp", CellAt(0, 0, 432, 104), 8, 348);  // the terrain captions
    for (int e = 0; e < 53; ++e) {
        int x, y;
        if (e < 18) {
            x = 14 + 24 * e;
            y = 370;
        } else if (e < 35) {
            x = 24 * e - 406;
            y = 404;
        } else {
            x = 24 * e - 826;
            y = 438;
        }
        const LandRecord* land = state_.FindLand(kMoveTerrain[e]);
        const int cost = land && weapon.moveType < MoveTypeCount ? land->moveCost[weapon.moveType] : 0;
        const bool moves = weapon.modes[0].move != 0;
        canvas_.Text(Box(x, y, x + 12, y + 12), moves && cost != 0 ? Format("%2d", cost) : std::string(" -"),
                     Colour::White, Left);
    }
}

void QMRCDetailPainter::DrawAmmunitionPanel(int mode, const WeaponRecord& weapon, const TroopRecord* troop) {
    const WeaponMode& row = weapon.modes[std::max(0, std::min(mode, WeaponModeCount - 1))];
    for (int i = 0; i < ArmamentSlotCount; ++i) {
        if (!weapon.HasArmament(state_, i)) continue;
        const int y = 268 + 20 * i;
        const int full = row.ammunition[i];
        const COLORREF colour = full == 0 ? Colour::LightGrey : Colour::White;
        const ArmamentSlot& slot = weapon.GetArmamentSlot(i);
        canvas_.Text(Box(456, y, 648, y + 12), FixedText(slot.name, sizeof slot.name), colour, Left);
        canvas_.Text(Box(654, y, 666, y + 12), Format("%2d", slot.shots), colour, Left);
        if (troop) {
            const int ammo = troop->ammo[i];
            canvas_.Text(Box(674, y, 686, y + 12), Format("%2d", ammo),
                         full > 0 ? StockColour(ammo, full, colour) : colour, Left);
            canvas_.Text(Box(686, y, 704, y + 12), Format("/%2d", full), colour, Left);
        } else {
            canvas_.Text(Box(686, y, 698, y + 12), Format("%2d", full), colour, Left);
        }
    }
    canvas_.Text(Box(524, 368, 566, 380), Format("%2d", weapon.memberStrength), Colour::White, Left);
    if (troop) {
        canvas_.Text(Box(632, 368, 650, 380), Format("%3d", troop->fuel),
                     row.fuel > 0 ? StockColour(troop->fuel, row.fuel, Colour::White) : Colour::White, Left);
        canvas_.Text(Box(650, 368, 674, 380), Format("/%3d", row.fuel), Colour::White, Left);
    } else {
        canvas_.Text(Box(654, 368, 672, 380), Format("%3d", row.fuel), Colour::White, Left);
    }
    canvas_.Text(Box(524, 388, 536, 400), Format("%2d", row.move), Colour::White, Left);
    if (row.fastMove > 0 && rules_.IsFastMoveRuleActive())
        canvas_.Text(Box(660, 388, 672, 400), Format("%2d", row.fastMove), Colour::White, Left);
    if (row.ecmEvasion > 0) canvas_.Text(Box(524, 408, 536, 420), Format("%2d", row.ecmEvasion), Colour::White, Left);
}

void QMRCDetailPainter::DrawArmamentRows(int mode, const WeaponRecord& weapon, int highlightX, int highlightY,
                                         int shift) {
    const WeaponMode& row = weapon.modes[std::max(0, std::min(mode, WeaponModeCount - 1))];
    static const int attackOrder[9] = {0, 1, 2, 3, 6, 4, 5, 7, 8};
    for (int i = 0; i < ArmamentSlotCount; ++i) {
        const ArmamentRecord* armament = weapon.HasArmament(state_, i) ? weapon.GetSlotArmament(state_, i) : nullptr;
        if (!armament) continue;
        const int b = shift + 522 + 16 * i, t = b - 12;
        COLORREF colour = Colour::White;
        if (row.ammunition[i] == 0)
            colour = Colour::LightGrey;
        else
            canvas_.Cell(Sheet::InfoButtons, CellAt(highlightX, highlightY + 16 * i, 704, 16), 8, b - 14, false);
        canvas_.Text(Box(16, t, 208, b), FixedText(armament->name, sizeof armament->name), colour, Left);
        canvas_.Text(Box(228, t, 240, b), Format("%2d", armament->hitDamage), colour, Left);  // its shot count
        const int kind = armament->kind;
        const bool longRange = kind == ArmamentCruiseMissile || kind == ArmamentBallisticMissile;
        std::string range;
        if (kind == ArmamentSupply || kind == ArmamentEngineering) {
            range = "--";
        } else if (longRange) {
            const WeaponRecord* missile = state_.FindWeapon(armament->missileWeapon);
            range = Format("%2d", missile ? missile->modes[0].fuel : 0);
        } else {
            range = Format("%2d", armament->range);
        }
        canvas_.Text(Box(264, t, 276, b), range, colour, Left);
        for (int k = 0; k < 9; ++k)
            canvas_.Text(Box(296 + 20 * k, t, 308 + 20 * k, b), Format("%2d", armament->attack[attackOrder[k]]), colour,
                         Left);
        const bool onAttack = (armament->flags & ArmamentOnAttack) != 0;
        const bool onCounter = (armament->flags & ArmamentOnCounter) != 0;
        const char* fire = onAttack && onCounter ? "全" : onAttack ? "攻" : onCounter ? "防" : "";
        if (*fire) canvas_.Text(Box(488, t, 500, b), fire, colour, Left);
        struct Mark {
            int bit, left;
            const char* text;
        } const marks[] = {{0x40, 500, "Ｅ"}, {0x01, 528, "直"}, {0x02, 540, "間"}, {0x80, 568, "○"}, {0x04, 596, "○"}};
        for (const Mark& mark : marks)
            if (armament->flags & mark.bit) canvas_.Text(Box(mark.left, t, mark.left + 12, b), mark.text, colour, Left);
        const bool bombing = rules_.IsBombingRuleActive() && !longRange && armament->buildingDamage > 0;
        canvas_.Text(Box(624, t, 636, b), bombing ? Format("%2d", armament->buildingDamage) : std::string("--"), colour,
                     Left);
        canvas_.Text(Box(652, t, 664, b), longRange ? Format("%2d", armament->buildingDamage) : std::string("--"),
                     colour, Left);
        canvas_.Text(Box(680, t, 704, b),
                     rules_.IsSupplyCostRuleActive() ? Format("%4d", armament->shotPrice) : std::string(" --"), colour,
                     Left);
    }
}

void QMRCDetailPainter::DrawWeaponPicture(const WeaponRecord& weapon) {
    const std::string name = GetWeaponBitmapFileName(weapon.id, weapon.unitPicture);
    if (name.empty()) return;
    std::string path;
    QMRCGameState::MakeDataPath(path, name.c_str(), DataKindUnit);
    canvas_.Picture(path, Box(16, 48, 376, 208));
}
