#include "game/battle/QMRCAttackSelectDialog.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/swDC.h"
#include "framework/swStripButtonFamily.h"
#include "game/battle/QMRCAttackSlots.h"
#include "game/battle/QMRCCombatantNumbers.h"
#include "game/battle/QMRCFirstStrikeEstimate.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/combat/QMRCCombatantPair.h"
#include "game/rules/board/QMRCScopedTroopChange.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/RuleSwitchId.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kTemplate = 113;
const char* const kPlacement = "SelAttackArms";
const COLORREF kWhite = 0x2FFFFFF, kLightBlue = 0x2FFC896, kRed = 0x20000FF, kGreen = 0x240FF40,
               kDarkGreen = 0x2208020;

std::string Format(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FixedName(const char* name, size_t size) { return std::string(name, strnlen(name, size)); }

RECT Box(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

}  // namespace

const char* QMRCAttackSelectDialog::PromptOf(int kind) {
    switch (kind) {
    case AttackSelectIntercept: return "迎撃を行いますか？";
    case AttackSelectDelegated: return "攻撃を行いますか？";
    case AttackSelectCounter: return "反撃を行いますか？";
    default: return "";
    }
}

QMRCAttackSelectDialog::QMRCAttackSelectDialog(swCWindow* parent, QMRCCombatantPair& pair,
                                               const QMRCCombatValues& values, bool movesFirst, int kind)
    : QMRCPictureDialog(kTemplate, parent, "panel_fig1.bmp", kWidth, kHeight, true),
      pair_(pair),
      values_(values),
      movesFirst_(movesFirst),
      kind_(kind),
      choosing_(kind == AttackSelectCounter ? 1 : 0) {}

QMRCAttackSelectDialog::~QMRCAttackSelectDialog() = default;

bool QMRCAttackSelectDialog::IsSlotUsable(int side, int slot) const {
    return IsAttackSlotUsable(values_, pair_, movesFirst_, side, slot);
}

HWND QMRCAttackSelectDialog::SlotButton(int slot) const {
    return hwnd ? GetDlgItem(hwnd, AttackSelectFirstSlot + slot) : nullptr;
}

int QMRCAttackSelectDialog::OnInitDialog() {
    SetWindowTextA(hwnd, "攻撃兵装選択");
    PlaceWindow(false);
    for (int side = 0; side < 2; ++side) DrawHalf(side);
    DrawPredictedLosses(1);
    DrawPredictedLosses(0);
    const int b = choosing_ * 300;
    for (int slot = 0; slot < kArmamentSlots; ++slot) {
        if (!IsSlotUsable(choosing_, slot)) continue;
        new swCPanelButton20x20(this, 0, AttackSelectFirstSlot + slot, b + 12, 148 + 22 * slot);
        if (slot == pair_.side[choosing_].slot) EnableWindow(SlotButton(slot), FALSE);
    }
    // The prompt is written onto the panel (white on its picture); its control keeps the
    // text for whoever reads the dialog's controls.
    CreateWindowExA(0, "STATIC", PromptOf(kind_), WS_CHILD | SS_RIGHT, 0, 375, 400, 14, hwnd,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(AttackSelectPrompt)), nullptr, nullptr);
    WriteText(PromptOf(kind_), RECT{0, 375, 400, 389}, DT_RIGHT, 0x2FFFFFF, QMRCGamePictures::Current() ? QMRCGamePictures::Current()->fonts[5] : nullptr);
    new swCPanelButton80x24(this, 0, AttackSelectConfirm, 412, 370);
    new swCPanelButton80x24(this, 1, AttackSelectCancel, 504, 370);
    RestorePlacement(kPlacement, false, false);
    SetFocus(hwnd);
    return 0;
}

void QMRCAttackSelectDialog::DrawHalf(int side) {
    const int b = 300 * side;
    const CombatantRecord& s = pair_.side[side];
    if (pair_.IsSpecial(side)) {
        if (state_ && HasCanvas()) {
            HDC dc = CanvasDC();
            QMRCGamePictures::Current()->DrawHex32(dc, b + 12, 12, s.column, s.row);
            ReleaseCanvasDC(dc);
        }
        const int land = values_.GetEffectiveLandType(s.column, s.row);
        if (state_ && land > 0 && land <= static_cast<int>(state_->lands.size()))
            WriteText(FixedName(state_->lands[land - 1].name, sizeof state_->lands[land - 1].name),
                      Box(b + 96, 12, b + 288, 24), DT_LEFT);
        // A hex target has no troop, members or armaments, but its half still shows the
        // combat's side values (its defence and terrain, the attacker's reductions).
        DrawSideValues(side);
        return;
    }
    if (!pair_.IsSideValid(side)) return;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(s.owner, s.index, troop, weapon)) return;
    const WeaponRecord* record = state_ ? state_->GetWeapon(s.weaponId) : nullptr;
    DrawUnitPicture(b + 12, 12, s.country, s.weaponId);
    WriteText(FixedName(troop->name, sizeof troop->name), Box(b + 96, 12, b + 288, 24), DT_LEFT);
    if (record) {
        WriteText(FixedName(record->name, sizeof record->name), Box(b + 96, 30, b + 288, 42), DT_LEFT);
        WriteText(GetUnitClassName(record->unitClass), Box(b + 66, 52, b + 162, 64), DT_LEFT);
    }
    // The experience rank's mark: rank 5 is the panel picture's leftmost cell.
    if (swCBitmap* parts = PartsPicture("panel_btn.bmp")) {
        const int rank = GetExperienceRank(troop->experience);
        DrawChip(parts->Handle(), Box(544 - 16 * rank, 16, 560 - 16 * rank, 32), b + 190, 48);
    }
    for (int k = 0; k < 10; ++k)
        if (s.strength[k] > 0)
            WriteText(Format("%2d", s.strength[k]), MemberStrengthBox(b, k), DT_LEFT);
    DrawArmamentRows(side);
    DrawSideValues(side);
}

void QMRCAttackSelectDialog::DrawArmamentRows(int side) {
    const int b = 300 * side;
    const CombatantRecord& s = pair_.side[side];
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(s.owner, s.index, troop, weapon)) return;
    const WeaponRecord* record = state_ ? state_->GetWeapon(s.weaponId) : nullptr;
    swCBitmap* parts = PartsPicture("panel_btn.bmp");
    for (int i = 0; i < kArmamentSlots; ++i) {
        if (!weapon.slots[i].present) continue;
        const int y = 152 + 22 * i;
        const bool usable = troop->ammo[i] > 0 && IsSlotUsable(side, i);
        if (usable && parts) DrawChip(parts->Handle(), Box(side * 284, 392 + 22 * i, side * 284 + 284, 414 + 22 * i), b + 8, 147 + 22 * i);
        // The side that does not choose shows which of its usable slots it fires with.
        if (side != choosing_ && usable && parts)
            DrawChip(parts->Handle(), i == s.slot ? Box(480, 92, 500, 112) : Box(480, 72, 500, 92), b + 12, 148 + 22 * i);
        const COLORREF colour = usable ? kGreen : kDarkGreen;
        if (record) WriteText(FixedName(record->slots[i].name, sizeof record->slots[i].name), Box(b + 36, y, b + 228, y + 12), DT_LEFT, colour);
        WriteText(Format("%2d", ArmamentAttackValue(side, i)), ArmamentValueBox(b, ArmamentAttackColumn, y), DT_RIGHT, colour);
        WriteText(Format("%2d", weapon.slots[i].hitDamage), ArmamentValueBox(b, ArmamentDamageColumn, y), DT_RIGHT, colour);
        WriteText(Format("%2d", troop->ammo[i]), ArmamentValueBox(b, ArmamentAmmunitionColumn, y), DT_RIGHT, colour);
    }
}

int QMRCAttackSelectDialog::ArmamentAttackValue(int side, int slot) const {
    return ArmamentRowAttackValue(values_, pair_, side, slot);
}

void QMRCAttackSelectDialog::DrawSideValues(int side) {
    const int b = 300 * side;
    EraseRegion(Box(b + 52, 276, b + 280, 356));
    const CombatantRecord& s = pair_.side[side];
    WriteText(Format("%2d", s.hitDamage), Box(b + 52, 276, b + 70, 288), DT_RIGHT);
    WriteText(Format("%2d", s.shots), Box(b + 144, 276, b + 162, 288), DT_RIGHT);
    for (const QMRCAttackSelectCell& cell : SideValueCells(side))
        WriteText(cell.text, Box(b + cell.x, cell.y, b + cell.x + 44, cell.y + 12), DT_LEFT, cell.colour);
}

namespace {

// Above, below or equal to its base: light blue when the value the combat uses is below the
// base, red when above.
COLORREF Against(int value, int base) { return value < base ? kLightBlue : value > base ? kRed : kWhite; }

// A bonus or reduction cell; below 1 it shows a plain white nought.
QMRCAttackSelectCell Percent(int x, int y, char sign, int value, COLORREF colour) {
    if (value < 1) return QMRCAttackSelectCell{x, y, "  0", kWhite};
    char text[16];
    std::snprintf(text, sizeof text, "%c%2d%%", sign, value);
    return QMRCAttackSelectCell{x, y, text, colour};
}

}  // namespace

std::vector<QMRCAttackSelectCell> QMRCAttackSelectDialog::SideValueCells(int side) const {
    const CombatantRecord& s = pair_.side[side];
    const CombatantRecord& o = pair_.side[1 - side];
    std::vector<QMRCAttackSelectCell> cells;
    // The attack line: hit chance after the other side's defence, the attack value, the
    // experience bonus, the other side's countermeasures and cover.
    const int chance = std::max(0, s.attack * (100 - std::min<int>(o.defence, 100)) / 100);
    cells.push_back({52, kAttackLineY, Format("%3d", chance), Against(s.prediction[kPredictAttackValue], s.attack)});
    cells.push_back({100, kAttackLineY, Format("%4d", s.prediction[kPredictAttackValue]), kWhite});
    cells.push_back(Percent(144, kAttackLineY, '+', s.prediction[kPredictAttackBonus], kLightBlue));
    cells.push_back(Percent(192, kAttackLineY, '-', o.prediction[kPredictEcmEvasion], kRed));
    cells.push_back(Percent(240, kAttackLineY, '-', o.prediction[kPredictCover], kRed));
    // The defence line: defence percent, defence value, experience bonus, terrain and the
    // other side's encirclement (only where the rule is on).
    cells.push_back({52, kDefenceLineY, Format("%3d", s.defence), Against(s.prediction[kPredictDefenceValue], s.defence)});
    cells.push_back({100, kDefenceLineY, Format("%4d", s.prediction[kPredictDefenceValue]), kWhite});
    cells.push_back(Percent(144, kDefenceLineY, '+', s.prediction[kPredictDefenceBonus], kLightBlue));
    cells.push_back(Percent(192, kDefenceLineY, '+', s.prediction[kPredictTerrain], kLightBlue));
    if (values_.Rule(RuleSwitchId::Encirclement))
        cells.push_back(Percent(240, kDefenceLineY, '-', o.prediction[kPredictEncirclement], kRed));
    else
        cells.push_back({240, kDefenceLineY, " --", kWhite});
    return cells;
}

void QMRCAttackSelectDialog::DrawPredictedLosses(int side) {
    predicted_[side] = 0;
    if (!pair_.IsSideValid(side)) return;
    const int b = 300 * side;
    const CombatantRecord& s = pair_.side[side];
    const CombatantRecord& o = pair_.side[1 - side];
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(s.owner, s.index, troop, weapon)) return;
    int strength[10];
    std::copy(std::begin(s.strength), std::end(s.strength), strength);
    if (o.slot >= 0 && pair_.IsSideValid(1 - side)) {
        const int hits = ExpectedHitsOn(side);
        const int damage = values_.CalcSlotValueThreeQuarters(o.owner, o.index, o.slot);
        for (int h = 0; h < hits && damage > 0; ++h) {
            int* member = std::find_if(std::begin(strength), std::end(strength), [](int v) { return v > 0; });
            if (member == std::end(strength)) break;
            if (damage >= *member) {
                *member = 0;
                ++predicted_[side];
            } else {
                *member -= damage;
            }
        }
    }
    const WeaponRecord* record = state_ ? state_->GetWeapon(s.weaponId) : nullptr;
    swCBitmap* parts = PartsPicture("panel_btn.bmp");
    int marked = 0;
    for (int k = 0; k < std::min<int>(weapon.membersPerTroop, 10); ++k) {
        if (s.strength[k] == 0) continue;
        const int x = b + 68 + 44 * (k % 5), y = 72 + 24 * (k / 5);
        EraseRegion(Box(x, y, x + 16, y + 16));
        if (record) DrawClassIcon(x, y, record->GetClassIconIndex(*state_), s.country);
        if (marked < predicted_[side] && parts && HasCanvas()) {
            HDC dc = CanvasDC();
            swCDC(dc).DrawBitmapKeyed(x, y, parts->Handle(), Box(428, 56, 444, 72), RGB(255, 0, 255));
            ReleaseCanvasDC(dc);
            ++marked;
        }
        const RECT number = MemberStrengthBox(b, k);
        EraseRegion(number);
        WriteText(Format("%2d", strength[k]), number, DT_LEFT);
    }
}

int QMRCAttackSelectDialog::ExpectedHitsOn(int side) const {
    const CombatantRecord& s = pair_.side[side];
    const CombatantRecord& o = pair_.side[1 - side];
    // First strike: side 0 firing from afar hits first, and side 1 fires back with what the
    // estimate leaves of it (its own members are put back when the estimate is made).
    TroopRecord* defender;
    TroopWeapon defenderWeapon;
    const bool firstStrike = side == 0 && values_.Rule(RuleSwitchId::FirstStrike) && predicted_[1] >= 1 &&
                             GetHexDistance(HexPos{s.column, s.row}, HexPos{o.column, o.row}) >= 2 &&
                             values_.GetTroop(o.owner, o.index, defender, defenderWeapon);
    if (!firstStrike) return values_.CalcExpectedDamage(o.owner, o.index, s.owner, s.index, s.column, s.row, o.slot);
    int16_t reduced[10];
    FirstStrikeStrengths(*defender, defenderWeapon, predicted_[1], reduced);
    QMRCScopedTroopChange whatIf(*defender, reduced);
    return values_.CalcExpectedDamage(o.owner, o.index, s.owner, s.index, s.column, s.row, o.slot);
}

int QMRCAttackSelectDialog::OnCommand(swCMessage&, int id, int) {
    // Only the confirm button carries the attack out: Enter is not taken for it.
    if (id == AttackSelectConfirm) {
        result = 1;
        EndModal();
        return 1;
    }
    if (id == AttackSelectCancel || id == IDCANCEL) {
        Decline();
        return 1;
    }
    const int slot = id - AttackSelectFirstSlot;
    if (slot >= 0 && slot < kArmamentSlots && slot != pair_.side[choosing_].slot && IsSlotUsable(choosing_, slot)) {
        if (pair_.side[choosing_].slot >= 0) EnableWindow(SlotButton(pair_.side[choosing_].slot), TRUE);
        EnableWindow(SlotButton(slot), FALSE);
        pair_.side[choosing_].slot = static_cast<int16_t>(slot);
        pair_.EstimateResults(values_);
        for (int side = 0; side < 2; ++side)
            if (pair_.IsSideValid(side)) DrawSideValues(side);
        DrawPredictedLosses(1);
        DrawPredictedLosses(0);
        Repaint();
    }
    return 1;
}

int QMRCAttackSelectDialog::OnMessage(swCMessage& message) {
    if (message.msg == WM_DESTROY) SavePlacement(kPlacement);
    return QMRCPictureDialog::OnMessage(message);
}

void QMRCAttackSelectDialog::Decline() {
    result = 0;
    EndModal();
}
