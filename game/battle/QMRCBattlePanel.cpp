#include "game/battle/QMRCBattlePanel.h"

#include <cstdio>
#include <cstring>

#include "framework/swDC.h"
#include "framework/swStripButtonFamily.h"
#include "game/battle/QMRCCombatantNumbers.h"
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/combat/QMRCCombatantPair.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kTemplate = 113;
const int kConfirm = 1000;
const char* const kPlacement = "ClashreelEasy";
const COLORREF kWhite = 0x2FFFFFF, kLightBlue = 0x2FFC896, kBlue = 0x2C87828;

std::string Format(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FixedName(const char* name, size_t size) { return std::string(name, strnlen(name, size)); }

}  // namespace

QMRCBattlePanel::QMRCBattlePanel(swCWindow* parent, const QMRCCombatantPair& pair, const QMRCCombatValues& values,
                                 const BattleDisplaySide (&sides)[2])
    : QMRCPictureDialog(kTemplate, parent, "panel_fig2.bmp", kWidth, kHeight, true), pair_(pair), values_(values) {
    sides_[0] = sides[0];
    sides_[1] = sides[1];
}

QMRCBattlePanel::~QMRCBattlePanel() = default;

bool QMRCBattlePanel::IsShown(int side) const {
    if (side == 1 && !pair_.IsSideValid(1)) return false;  // a bare hex is never shown
    return pair_.IsSideValid(side) && sides_[side].countryShown != 9;
}

RECT QMRCBattlePanel::NumberBox(int side, int k) const { return MemberStrengthBox(300 * side, k); }

int QMRCBattlePanel::OnInitDialog() {
    SetWindowTextA(hwnd, "戦闘結果");
    PlaceWindow(false);
    DrawHalf(0);
    DrawHalf(1);
    new swCPanelButton80x24(this, 0, kConfirm, 412, 268);
    RestorePlacement(kPlacement, false, false);
    for (int side = 0; side < 2; ++side)
        if (pair_.IsSideValid(side) && sides_[side].valueNow != sides_[side].valueAtStart) hasLosses_ = true;
    if (hasLosses_) {
        SetTimer(hwnd, LossTimer, kLossStepMs, nullptr);
        lossTimer_ = true;
    } else {
        SetTimer(hwnd, CloseTimer, kCloseAfterMs, nullptr);
        closeTimer_ = true;
    }
    SetTimer(hwnd, CriticalTimer, kCriticalStepMs, nullptr);
    SetFocus(hwnd);
    return 0;
}

void QMRCBattlePanel::DrawHalf(int side) {
    const int b = 300 * side;
    if (!IsShown(side)) {
        WriteText("？？？？？？？？", RECT{b + 96, 12, b + 288, 24}, DT_LEFT);
        WriteText("？？？？？？？？", RECT{b + 96, 30, b + 288, 42}, DT_LEFT);
        WriteText("？？？？？？", RECT{b + 66, 52, b + 162, 64}, DT_LEFT);
        return;
    }
    const CombatantRecord& s = pair_.side[side];
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values_.GetTroop(s.owner, s.index, troop, weapon)) return;
    const WeaponRecord* record = state_ ? state_->GetWeapon(s.weaponId) : nullptr;
    DrawUnitPicture(b + 12, 12, s.country, s.weaponId);
    WriteText(FixedName(troop->name, sizeof troop->name), RECT{b + 96, 12, b + 288, 24}, DT_LEFT);
    if (record) {
        WriteText(FixedName(record->name, sizeof record->name), RECT{b + 96, 30, b + 288, 42}, DT_LEFT);
        WriteText(GetUnitClassName(record->unitClass), RECT{b + 66, 52, b + 162, 64}, DT_LEFT);
    }
    swCBitmap* parts = PartsPicture("panel_btn.bmp");
    if (parts && state_) {
        const int rank = state_->GetTroopExperienceRankAt(s.owner, s.index);
        DrawChip(parts->Handle(), RECT{544 - 16 * rank, 16, 560 - 16 * rank, 32}, b + 190, 48);
    }
    for (int k = 0; k < 10; ++k) {
        if (s.startStrength[k] <= 0) continue;
        WriteText(Format("%2d", s.startStrength[k]), NumberBox(side, k), DT_LEFT);
        if (record) DrawClassIcon(b + 68 + 44 * (k % 5), 72 + 24 * (k / 5), record->GetClassIconIndex(*state_), s.country);
    }
    for (int i = 0; i < kArmamentSlots; ++i) {
        if (!weapon.slots[i].present) continue;
        const int y = 152 + 22 * i;
        const bool chosen = i == s.slot;
        if (chosen && parts) {
            DrawChip(parts->Handle(), RECT{side * 284, 392 + 22 * i, side * 284 + 284, 414 + 22 * i}, b + 8, y - 5);
            DrawChip(parts->Handle(), RECT{480, 92, 500, 112}, b + 12, y - 4);
        }
        const COLORREF colour = chosen ? kLightBlue : kBlue;
        if (record) WriteText(FixedName(record->slots[i].name, sizeof record->slots[i].name), RECT{b + 36, y, b + 228, y + 12}, DT_LEFT, colour);
        WriteText(Format("%2d", ArmamentRowAttackValue(values_, pair_, side, i)), ArmamentValueBox(b, ArmamentAttackColumn, y), DT_RIGHT, colour);
        WriteText(Format("%2d", weapon.slots[i].hitDamage), ArmamentValueBox(b, ArmamentDamageColumn, y), DT_RIGHT, colour);
        WriteText(Format("%2d", troop->ammo[i]), ArmamentValueBox(b, ArmamentAmmunitionColumn, y), DT_RIGHT, colour);
    }
}

void QMRCBattlePanel::LossStep() {
    if (step_ >= 4) {
        KillTimer(hwnd, LossTimer);
        lossTimer_ = false;
        SetTimer(hwnd, CloseTimer, kCloseAfterLossesMs, nullptr);
        closeTimer_ = true;
        return;
    }
    swCBitmap* parts = PartsPicture("panel_btn.bmp");
    for (int side = 0; side < 2; ++side) {
        if (!IsShown(side)) continue;
        const CombatantRecord& s = pair_.side[side];
        for (int k = 0; k < 10; ++k) {
            if (s.startStrength[k] <= 0) continue;
            if (step_ == 3) {
                if (s.strength[k] == 0 && parts && HasCanvas()) {
                    HDC dc = CanvasDC();
                    swCDC(dc).DrawBitmapKeyed(300 * side + 68 + 44 * (k % 5), 72 + 24 * (k / 5), parts->Handle(),
                                              RECT{428, 56, 444, 72}, RGB(255, 0, 255));
                    ReleaseCanvasDC(dc);
                }
            } else {
                EraseRegion(NumberBox(side, k));
                WriteText(Format("%2d", step_ == 1 ? s.startStrength[k] : s.strength[k]), NumberBox(side, k), DT_LEFT);
            }
        }
    }
    Repaint();
    ++step_;
}

void QMRCBattlePanel::BlinkCritical() {
    ++blink_;
    swCBitmap* parts = PartsPicture("panel_btn.bmp");
    for (int side = 0; side < 2; ++side) {
        if (!sides_[side].critical || !IsShown(side)) continue;
        const int x = side == 0 ? 212 : 512;
        const RECT field = {x, 52, x + 76, 68};
        if (blink_ % 2 && parts)
            DrawChip(parts->Handle(), RECT{352, 56, 428, 72}, x, 52);
        else
            EraseRegion(field);
        InvalidateRect(hwnd, &field, FALSE);
    }
}

int QMRCBattlePanel::OnCommand(swCMessage&, int id, int) {
    // Escape (IDCANCEL) is answered and does nothing: the close box and a right click decline.
    if (id == kConfirm || id == IDOK) {
        result = 1;
        EndModal();
    }
    return 1;
}

int QMRCBattlePanel::OnMessage(swCMessage& message) {
    switch (message.msg) {
    case WM_TIMER:
        if (message.wParam == LossTimer) LossStep();
        if (message.wParam == CriticalTimer) BlinkCritical();
        if (message.wParam == CloseTimer) {
            KillTimer(hwnd, CloseTimer);
            closeTimer_ = false;
            result = 1;
            EndModal();
        }
        return 1;
    case WM_DESTROY:
        KillTimer(hwnd, CriticalTimer);
        if (closeTimer_) KillTimer(hwnd, CloseTimer);
        if (lossTimer_) KillTimer(hwnd, LossTimer);
        SavePlacement(kPlacement);
        break;
    default:
        break;
    }
    return QMRCPictureDialog::OnMessage(message);
}

void QMRCBattlePanel::Decline() {
    result = 0;
    EndModal();
}
