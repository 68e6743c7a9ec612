#include "game/panels/QMRCPanelReadouts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/mapview/QMRCMapViewBoard.h"
#include "gamedata/QMRCBoardQueries.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "game/panels/QMRCRuleDisplay.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

namespace {

namespace Colour = QMRCPanelColour;
typedef QMRCPanelSheet Sheet;
const QMRCTextAlign Left = QMRCTextAlign::Left;
const QMRCTextAlign Centre = QMRCTextAlign::Centre;
const QMRCTextAlign Right = QMRCTextAlign::Right;

template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

const int kMissileSideBase = 100;
const int kBarWidth = 64;

// The bar of a value over its maximum: the filled cell row, then the empty rest.
void DrawBar(QMRCPanelCanvas& canvas, int x, int y, int filledRow, int value, int maximum) {
    int filled = maximum > 0 ? value * kBarWidth / maximum : 0;
    filled = std::max(0, std::min(kBarWidth, filled));
    if (filled > 0) canvas.Cell(Sheet::PanelButtons, Box(444, filledRow, 444 + filled, filledRow + 10), x, y, false);
    if (filled < kBarWidth) canvas.Cell(Sheet::PanelButtons, Box(444 + filled, 52, 508, 62), x + filled, y, false);
}

}  // namespace

QMRCPanelLayout::QMRCPanelLayout(bool isSimple) : simple(isSimple) {
    statusTop = simple ? 172 : 196;
    statusBottom = simple ? 240 : 260;
    troopTop = simple ? 249 : 265;
    troopBottom = simple ? 536 : 540;
    hexTop = 546;
    hexBottom = simple ? 636 : 672;
    iconX = simple ? 14 : 20;
    iconY = simple ? 296 : 312;
}

bool QMRCPanelReadouts::Simple() const { return state_.IsSimpleMode(); }

// ---- Status ---------------------------------------------------------------------------------

bool QMRCPanelReadouts::DrawStatus(QMRCPanelCanvas& canvas) const {
    const QMRCBoardQueries& board = board_.Queries();
    const int side = board.GetCurrentSide();
    const bool simple = Simple();
    if (!state_.gameRunning) return false;
    if (side < 0 || side > CivilianSide) return true;  // nobody's turn: no user's troop or hex to show
    const int dy = simple ? -26 : 0;  // the simple layout sits higher
    canvas.Text(Box(52, 206 + dy, 94, 218 + dy), Format("%03d/%03d", ShownTurn(board.GetTurn(), turn_.turnLimit), turn_.turnLimit), Colour::White,
                Right);
    if (state_.GetRuleOption(RuleSwitchId::DayNight))
        canvas.Cell(Sheet::PanelButtons, CellAt(state_.IsNight() ? 542 : 524, 32, 18, 18), 98, simple ? 176 : 200,
                    false);
    const int phase = board.GetPhase();
    if (phase >= 1 && phase <= 6) {
        const int x = side == CivilianSide ? 500 : 40 * side;
        canvas.Cell(Sheet::PanelButtons, CellAt(x, 58 + 14 * phase, 40, 14), 164, simple ? 180 : 204, false);
    }
    const int viewer = board.GetViewingCountry();
    if (viewer >= 0 && viewer < CountryCount) {
        const RECT funds = simple ? Box(52, 200, 112, 212) : Box(52, 226, 112, 238);
        const RECT price = Box(168, 226, 192, 238);
        if (side >= CountryCount) {
            canvas.Text(funds, "--", Colour::White, Right);
            if (!simple) canvas.Text(price, "--", Colour::White, Right);
        } else {
            const CountryRecord& country = state_.GetCountry(side);
            const bool open = state_.GetRuleOption(RuleSwitchId::OpenCountryInfo) != 0 || viewer == side;
            const bool alarm = state_.options.playMoneyAlarm && country.funds < state_.options.moneyAlarm &&
                               country.player == PlayerUser;
            canvas.Text(funds, open ? Format("%d", country.funds) : std::string("?????????"),
                        alarm ? Colour::Red : Colour::White, Right);
            if (!simple) {
                std::string text = "--";
                if (state_.GetRuleOption(RuleSwitchId::MarketPrices))
                    text = open ? Format("%d%%", country.priceFactor) : std::string("???%");
                canvas.Text(price, text, Colour::White, Right);
            }
        }
    }
    for (int i = 0; i < CountryCount; ++i) {
        const CountryRecord& country = state_.GetCountry(i);
        if (country.player == PlayerNone || country.inGame != 1) continue;
        canvas.Cell(Sheet::PanelButtons, CellAt(24 * i, i == side ? 60 : 48, 24, 12), 12 + 24 * i,
                    simple ? 222 : 244, false);
    }
    return side == CivilianSide || !state_.IsHumanSide(side);
}

// ---- Troop ----------------------------------------------------------------------------------

bool QMRCPanelReadouts::IsTroopInPlay(int side, int index) const {
    const TroopRecord* troop = state_.mapContents.troops.GetTroop(side, index);
    return troop && troop->IsOnMap() && index < state_.mapContents.troops.GetUsedCount(side);
}

bool QMRCPanelReadouts::DrawTroop(QMRCPanelCanvas& canvas, int side, int index) const {
    if (side < 0 || !IsTroopInPlay(side, index)) return false;
    const TroopRecord& troop = *state_.mapContents.troops.GetTroop(side, index);
    const bool simple = Simple();
    const int d = simple ? -16 : 0;
    const int drawSide = side >= kMissileSideBase ? side - kMissileSideBase : side;
    canvas.Text(Box(12, 272 + d, 204, 284 + d), std::string(troop.name, strnlen(troop.name, sizeof troop.name)),
                Colour::White, Left);
    const WeaponRecord* weapon = state_.FindWeapon(troop.weaponId);
    if (!weapon) return true;
    const QMRCPanelLayout layout(simple);
    const int altitude = std::min<int>(weapon->altitude, AltitudeLayerCount - 1);
    const int mode = troop.weaponMode < WeaponModeCount ? troop.weaponMode : 0;
    const WeaponMode& modeRow = weapon->modes[mode];

    canvas.Cell(Sheet::PanelButtons, altitude == 0 ? CellAt(540, 112, 36, 36) : CellAt(504 + 36 * altitude, 76, 36, 36),
                layout.iconX - 2, layout.iconY - 2, true);
    canvas.UnitIcon(layout.iconX, layout.iconY, side, troop.weaponId);
    canvas.Cell(Sheet::PanelButtons, CellAt(468 + 20 * drawSide, 0, 20, 12), 12, 306 + d, true);
    const int live = troop.CountMembers();
    if (live >= 1 && live <= TroopRecord::kMaxMembers)
        canvas.Cell(Sheet::ExperienceNumbers, CellAt(10 * live - 10, 0, 10, 10), layout.iconX, layout.iconY + 14, true);
    canvas.Cell(Sheet::PanelButtons, CellAt(576 + 24 * altitude, 112, 24, 13), 44, simple ? 318 : 333, true);

    const int icon = weapon->GetClassIconIndex(state_);
    const int iconRow = drawSide >= CountryCount ? 0 : drawSide + 1;
    canvas.Cell(Sheet::CategoryIcons, CellAt(16 * icon, 16 * iconRow, 16, 16), 12, 288 + d, true);
    canvas.Text(Box(32, 292 + d, 128, 304 + d), GetUnitClassName(weapon->unitClass), Colour::White, Left);

    // Against the troop's own full count, which a merge or split changes, not the weapon's.
    const int full = troop.GetMemberComplement();
    canvas.Text(Box(172, 292 + d, 184, 304 + d), Format("%2d", live), StockColour(live, full, Colour::White), Left);
    canvas.Text(Box(184, 292 + d, 202, 304 + d), Format("/%2d", full), Colour::White, Left);

    const int fullFuel = modeRow.fuel;
    canvas.Text(Box(108, 312 + d, 126, 324 + d), Format("%3d", troop.fuel),
                fullFuel != 0 ? StockColour(troop.fuel, fullFuel, Colour::White) : Colour::White, Left);
    canvas.Text(Box(126, 312 + d, 150, 324 + d), Format("/%3d", fullFuel), Colour::White, Left);
    if (!simple) {
        if (state_.GetRuleOption(RuleSwitchId::Fatigue))
            canvas.Text(Box(190, 312, 202, 324), Format("%2d", troop.fatigue),
                        troop.IsWornOut() ? Colour::Red : Colour::White, Left);
        else
            canvas.Text(Box(190, 312, 202, 324), "--", Colour::White, Left);
        canvas.Cell(Sheet::PanelButtons, CellAt(372, 16, 28, 15), 108, 329, false);
    }
    canvas.Text(Box(138, 332 + d, 150, 344 + d), Format("%2d", modeRow.move), Colour::White, Left);
    if (!simple && state_.GetRuleOption(RuleSwitchId::FastMove) && modeRow.move < modeRow.fastMove) {
        canvas.Cell(Sheet::PanelButtons, CellAt(400, 16, 28, 15), 160, 329, false);
        canvas.Text(Box(190, 332, 202, 344), Format("%2d", modeRow.fastMove), Colour::White, Left);
    }

    canvas.Cell(Sheet::CategoryIcons, CellAt(16 * icon, 0, 16, 16), 12, 368 + d, true);
    canvas.Text(Box(29, 372 + d, 41, 384 + d), Format("%2d", weapon->memberStrength), Colour::White, Left);
    for (int p = 0; p < TroopRecord::kMaxMembers; ++p) {
        if (troop.members[p] == 0) continue;
        const int x = 49 + 31 * (p % 5), y = 348 + 20 * (p / 5) + d;
        canvas.Cell(Sheet::CategoryIcons, CellAt(16 * icon, 16 * iconRow, 16, 16), x, y, true);
        canvas.Text(Box(x + 17, y + 4, x + 29, y + 16), Format("%2d", troop.members[p]), Colour::White, Left);
    }

    const int rank = std::max(0, std::min(kExperienceRanks - 1, GetExperienceRank(troop.experience)));
    canvas.Cell(Sheet::PanelButtons, CellAt(544 - 16 * rank, 16, 16, 16), 32, 388 + d, false);
    if (state_.GetRuleOption(RuleSwitchId::Experience)) {
        const int k = std::max(0, std::min(kBarWidth, GetExperiencePercent(troop.experience) * kBarWidth / 100));
        if (k > 0) canvas.Cell(Sheet::PanelButtons, Box(444, 42, 444 + k, 52), 50, 390 + d, false);
        if (k < kBarWidth) canvas.Cell(Sheet::PanelButtons, Box(444 + k, 52, 508, 62), 50 + k, 390 + d, false);
    } else {
        canvas.Cell(Sheet::PanelButtons, Box(444, 52, 508, 62), 50, 390 + d, false);
    }
    canvas.Cell(Sheet::PanelButtons, CellAt(troop.jammedBy ? 420 : 372, 0, 48, 16), 154, 388 + d, false);

    DrawArmamentRows(canvas, side, index, simple ? 432 : 440);
    for (int i = 0; i < WeaponModeCount; ++i)
        if (weapon->HasMode(i))
            canvas.Cell(Sheet::PanelButtons, CellAt(192 + 40 * i, i == mode ? 56 : 40, 40, 16), 16 + 48 * i,
                        simple ? 516 : 520, false);
    return true;
}

void QMRCPanelReadouts::DrawArmamentRows(QMRCPanelCanvas& canvas, int side, int index, int top) const {
    const TroopRecord& troop = *state_.mapContents.troops.GetTroop(side, index);
    const WeaponRecord& weapon = *state_.FindWeapon(troop.weaponId);
    const WeaponMode& mode = weapon.modes[troop.weaponMode < WeaponModeCount ? troop.weaponMode : 0];
    for (int slot = 0; slot < ArmamentSlotCount; ++slot) {
        if (!weapon.HasArmament(state_, slot)) continue;
        const int y = top + 16 * slot;
        const int full = mode.ammunition[slot];
        const COLORREF row = full == 0 ? Colour::Grey : Colour::White;
        const ArmamentSlot& held = weapon.GetArmamentSlot(slot);
        canvas.Text(Box(12, y, 108, y + 12), std::string(held.name, strnlen(held.name, sizeof held.name)), row, Left);
        const int flags = weapon.GetArmamentFlags(state_, slot);
        const bool onAttack = (flags & ArmamentOnAttack) != 0, onCounter = (flags & ArmamentOnCounter) != 0;
        const char* fire = onAttack && onCounter ? "全" : onAttack ? "攻" : onCounter ? "防" : "";
        if (*fire) canvas.Text(Box(116, y, 128, y + 12), fire, row, Left);
        if (flags & ArmamentGuided) canvas.Text(Box(128, y, 140, y + 12), "Ｅ", row, Left);
        const int kind = weapon.GetArmamentKind(state_, slot);
        std::string range;
        if (kind == ArmamentCruiseMissile || kind == ArmamentBallisticMissile) {
            const WeaponRecord* missile = state_.FindWeapon(weapon.GetArmamentMissileWeapon(state_, slot));
            range = Format("%2d", missile ? missile->modes[0].fuel : 0);
        } else if (kind == ArmamentSupply || kind == ArmamentEngineering) {
            range = "--";
        } else {
            range = Format("%2d", weapon.GetArmamentRange(state_, slot));
        }
        canvas.Text(Box(156, y, 168, y + 12), range, row, Left);
        const int ammo = troop.ammo[slot];
        canvas.Text(Box(188, y, 200, y + 12), Format("%2d", ammo), full == 0 ? row : StockColour(ammo, full, row), Left);
    }
}

// ---- Hex ------------------------------------------------------------------------------------

bool QMRCPanelReadouts::DrawHex(QMRCPanelCanvas& canvas, int column, int row) const {
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
    if (column < 0 || !cell) return false;
    const bool simple = Simple();
    const int landType = state_.GetEffectiveLandType(*cell);
    const LandRecord* land = state_.FindLand(landType);
    const int buildingIndex = state_.mapContents.GetHexBuildingIndex(column, row);
    const BuildingRecord* building = buildingIndex >= 0 ? &state_.mapContents.buildings[buildingIndex] : nullptr;
    std::string name = land ? std::string(land->name, strnlen(land->name, sizeof land->name)) : std::string();
    if (building && building->owner != 0)
        name = Format("%s(%c)", name.c_str(), GetSideColorName(building->owner - 1)[0]);
    else if (!building && cell->HasRoad())
        name += "（道路）";
    canvas.Text(Box(40, 552, 136, 564), name, Colour::White, Centre);
    canvas.Text(Box(176, 552, 200, 564), building && land ? Format("%4d", land->income) : std::string(" --"),
                Colour::White, Left);
    canvas.HexPicture(12, 574, column, row);

    const QMRCRuleDisplay rules(state_);
    std::string sight = "-";
    if (rules.IsSearchRuleActive()) {
        const bool layered = rules.IsSearchLayeringActive();
        if (building && land) {
            if (layered) {
                const uint8_t* s = land->searchRange;
                sight = Format("%d/%d/%d/%d/%d/%d", s[0], s[1], s[2], s[3], s[4], s[5]);
            } else {
                sight = Format("%d", *std::max_element(land->searchRange, land->searchRange + AltitudeLayerCount));
            }
        } else {
            sight = layered ? "-/-/-/-/-/-" : "-";
        }
    }
    canvas.Text(Box(104, 572, 170, 584), sight, Colour::White, Centre);

    if (!simple) {
        DrawDurability(canvas, column, row);
        if (building && land) {
            if (state_.GetRuleOption(RuleSwitchId::CaptureDurability)) {
                canvas.Text(Box(76, 612, 118, 624),
                            Format("%3d/%3d", building->captureDurability, land->captureDurability), Colour::White,
                            Centre);
                DrawBar(canvas, 124, 613, 32, building->captureDurability, land->captureDurability);
            } else {
                canvas.Text(Box(76, 612, 118, 624), "---/---", Colour::White, Centre);
                canvas.Cell(Sheet::PanelButtons, Box(444, 32, 508, 42), 124, 613, false);
            }
        }
    }
    canvas.Text(simple ? Box(56, 612, 128, 624) : Box(56, 652, 128, 664), Format("X:%03d，Y:%03d", column, row),
                Colour::White, Left);
    return true;
}

void QMRCPanelReadouts::DrawDurability(QMRCPanelCanvas& canvas, int column, int row) const {
    const MapCellRecord& cell = *state_.mapContents.planes.Cell(column, row);
    const LandRecord* land = state_.FindLand(state_.GetEffectiveLandType(cell));
    if (!land) return;
    const int buildingIndex = state_.mapContents.GetHexBuildingIndex(column, row);
    const BuildingRecord* building = buildingIndex >= 0 ? &state_.mapContents.buildings[buildingIndex] : nullptr;
    if (!building && land->kind != LandKindPillbox && land->kind != LandKindTemporaryBridge) return;
    if (!state_.GetRuleOption(RuleSwitchId::BuildingDestruction)) {
        canvas.Text(Box(76, 632, 118, 644), "---/---", Colour::White, Centre);
        const bool destroyed = building && !building->IsIntact();
        canvas.Cell(Sheet::PanelButtons, destroyed ? Box(444, 52, 508, 62) : Box(444, 42, 508, 52), 124, 633, false);
        return;
    }
    int value = 0;
    if (building) {
        value = building->durability;
    } else if (land->kind == LandKindPillbox) {
        for (const PillboxRecord& pillbox : state_.mapContents.pillboxes)
            if (pillbox.column == column && pillbox.row == row) value = pillbox.durability;
    } else {
        for (const ChangeMarkerRecord& bridge : state_.mapContents.changeMarkers)
            if (bridge.column == column && bridge.row == row) value = bridge.durability;
    }
    const bool reinforce = state_.GetRuleOption(RuleSwitchId::Reinforce) != 0;
    const int maximum = reinforce ? land->reinforcedDurability : land->durability;
    COLORREF colour = Colour::White;
    if (value == 0)
        colour = Colour::Red;
    else if (value < land->durability)
        colour = Colour::Orange;
    else if (reinforce && value > land->durability)
        colour = Colour::LightBlue;
    canvas.Text(Box(76, 632, 94, 644), Format("%3d", value), colour, Centre);
    canvas.Text(Box(94, 632, 118, 644), Format("/%3d", maximum), Colour::White, Centre);
    DrawBar(canvas, 124, 633, 42, value, maximum);
}

bool QMRCPanelReadouts::DrawTerrainEffect(QMRCPanelCanvas& canvas, int side, int index, int column, int row,
                                          bool onlyOnHex) const {
    const TroopRecord* shown = side >= 0 && index < state_.mapContents.troops.GetUsedCount(side)
                                   ? state_.mapContents.troops.GetTroop(side, index)
                                   : nullptr;
    if (!shown || column < 0) return false;
    const TroopRecord& troop = *shown;
    if (onlyOnHex && (troop.column != column || troop.row != row)) return false;
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
    const WeaponRecord* weapon = state_.FindWeapon(troop.weaponId);
    if (!cell || !weapon) return false;
    const LandRecord* land = state_.FindLand(state_.GetEffectiveLandType(*cell));
    if (!land || weapon->moveType >= MoveTypeCount) return false;
    canvas.Text(Box(104, 592, 176, 604), GetMoveTypeName(weapon->moveType), Colour::White, Left);
    canvas.Text(Box(176, 592, 200, 604), Format("%3d%%", land->defence[weapon->moveType]), Colour::White, Left);
    return true;
}
