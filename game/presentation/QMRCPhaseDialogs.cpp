#include "game/presentation/QMRCPhaseDialogs.h"

#include <cstdio>
#include <cstring>

#include "framework/swStripButtonFamily.h"
#include "game/rules/supply/QMRCRefillAmounts.h"
#include "gamedata/QMRCGameState.h"

namespace {

std::string Format(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Format2(const char* format, int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

const COLORREF kFundsAtCap = 0x2000000 | RGB(0, 200, 240);

void Push(HWND dialog, int id, bool pushed) {
    if (auto* button = dynamic_cast<swCBitmapButton*>(swCWindow::FromHandle(GetDlgItem(dialog, id)))) {
        button->alwaysPushed = pushed;
        InvalidateRect(button->hwnd, nullptr, FALSE);
    }
}

}  // namespace

// ---- Income -------------------------------------------------------------------------------

QMRCIncomePhaseDialog::QMRCIncomePhaseDialog(swCWindow* parent, const QMRCIncomeFigures& figures)
    : QMRCPictureDialog(kPhaseWindowTemplate, parent, "income.bmp", 264, 168, false), figures_(figures) {}

COLORREF QMRCIncomePhaseDialog::FundsColour(const QMRCIncomeFigures& figures) {
    return figures.funds == figures.fundsCap ? kFundsAtCap : 0x2FFFFFF;
}

int QMRCIncomePhaseDialog::OnInitDialog() {
    PlaceWindow(false);
    WriteText(Format("%d", figures_.income), RECT{216, 12, 252, 24}, DT_RIGHT);
    WriteText(Format("%d", figures_.funds), RECT{192, 36, 252, 48}, DT_RIGHT, FundsColour(figures_));
    WriteText(figures_.marketPrices ? Format("%d%%", figures_.priceFactor) : std::string("--"), RECT{228, 60, 252, 72},
              DT_RIGHT);
    new swCIncomeButton112x32(this, 0, PhaseAccept, 144, 128);
    return 1;
}

int QMRCIncomePhaseDialog::OnCommand(swCMessage&, int id, int) {
    if (id == PhaseAccept || id == IDOK) {
        result = 1;
        EndModal();
    }
    return 1;  // Escape does not close it
}

void QMRCIncomePhaseDialog::Decline() {
    result = 0;
    EndModal();
}

// ---- Supply -------------------------------------------------------------------------------

QMRCSupplyPhaseDialog::QMRCSupplyPhaseDialog(swCWindow* parent, SupplyRequest& request)
    : QMRCPictureDialog(kPhaseWindowTemplate, parent, "supplytroop.bmp", 288, 160, true), request_(request) {
    if (state_ && request.country >= 0 && request.country < CountryCount)
        funds_ = state_->GetCountry(request.country).funds;
}

int QMRCSupplyPhaseDialog::OnInitDialog() {
    PlaceWindow(false);
    if (state_) {
        if (const TroopRecord* troop = state_->GetTroop(request_.country, request_.troop)) {
            DrawUnitPicture(12, 20, request_.country, troop->weaponId);
            WriteText(std::string(troop->name, strnlen(troop->name, sizeof troop->name)), RECT{84, 16, 276, 28},
                      DT_LEFT);
            if (const WeaponRecord* weapon = state_->FindWeapon(troop->weaponId))
                WriteText(std::string(weapon->name, strnlen(weapon->name, sizeof weapon->name)),
                          RECT{84, 40, 276, 52}, DT_LEFT);
        }
    }
    new swCSupplyTroopButton72x24(this, 0, SupplyFuelButton, 16, 88);
    new swCSupplyTroopButton72x24(this, 1, SupplyAmmunitionButton, 96, 88);
    new swCSupplyTroopButton96x24(this, 0, SupplyBothButton, 176, 88);
    new swCSupplyTroopButton104x28(this, 0, PhaseAccept, 24, 126);
    new swCSupplyTroopButton104x28(this, 1, PhaseDecline, 160, 126);
    EnableWindow(GetDlgItem(hwnd, SupplyFuelButton), IsSupplyCombinationOffered(request_, funds_, SupplyFuelOnly));
    EnableWindow(GetDlgItem(hwnd, SupplyAmmunitionButton),
                 IsSupplyCombinationOffered(request_, funds_, SupplyAmmunitionOnly));
    EnableWindow(GetDlgItem(hwnd, SupplyBothButton), IsSupplyCombinationOffered(request_, funds_, SupplyBoth));
    ShowPreview();
    UpdateButtons();
    return 1;
}

void QMRCSupplyPhaseDialog::ShowPreview() {
    EraseRegion(RECT{40, 64, 276, 76});
    const int cost = ChosenSupplyCost(request_);
    WriteText(Format("%6d", cost), RECT{40, 64, 76, 76}, DT_LEFT);
    WriteText(Format("%9d", funds_ - cost), RECT{184, 64, 238, 76}, DT_LEFT);
}

void QMRCSupplyPhaseDialog::UpdateButtons() {
    const QMRCSupplyCombination chosen = ChosenSupplyCombination(request_);
    Push(hwnd, SupplyFuelButton, chosen == SupplyFuelOnly);
    Push(hwnd, SupplyAmmunitionButton, chosen == SupplyAmmunitionOnly);
    Push(hwnd, SupplyBothButton, chosen == SupplyBoth);
}

int QMRCSupplyPhaseDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case SupplyFuelButton:
    case SupplyAmmunitionButton:
    case SupplyBothButton: {
        const QMRCSupplyCombination combination = id == SupplyFuelButton         ? SupplyFuelOnly
                                                  : id == SupplyAmmunitionButton ? SupplyAmmunitionOnly
                                                                                 : SupplyBoth;
        // A greyed choice the funds cannot pay for is not taken, whatever sent it.
        if (!IsSupplyCombinationOffered(request_, funds_, combination)) return 1;
        ChooseSupply(request_, combination);
        ShowPreview();
        UpdateButtons();
        Repaint();
        return 1;
    }
    case PhaseAccept:
    case IDOK:
        result = 1;
        EndModal();
        return 1;
    case PhaseDecline:
    case IDCANCEL:
        Decline();
        return 1;
    default:
        return 1;
    }
}

void QMRCSupplyPhaseDialog::Decline() {
    ClearSupplyChoices(request_);
    result = 0;
    EndModal();
}

// ---- Fill ---------------------------------------------------------------------------------

QMRCFillFigures QMRCFillPhaseDialog::FiguresOf(const QMRCGameState& state, const QMRCFillRequest& request) {
    QMRCFillFigures figures;
    figures.repairPoints = request.repairPoints;
    figures.replenishCount = request.replenishCount;
    const TroopRecord* troop = const_cast<QMRCGameState&>(state).GetTroop(request.country, request.troop);
    const WeaponRecord* weapon = troop ? state.FindWeapon(troop->weaponId) : nullptr;
    if (!troop || !weapon) return figures;
    const int live = troop->CountMembers();
    for (int i = 0; i < live && i < TroopRecord::kMaxMembers; ++i) figures.strengths.push_back(troop->members[i]);
    figures.maxStrength = weapon->memberStrength > 0 ? weapon->memberStrength : 1;
    figures.fullMembers = troop->GetMemberComplement();
    const bool country = request.country >= 0 && request.country < CountryCount;
    const int factor = country ? state.GetCountry(request.country).priceFactor : 100;
    figures.funds = country ? state.GetCountry(request.country).funds : 0;
    // A carried troop is repaired from its carrier's stock, which costs no funds.
    figures.repairPointCost = request.carried ? 0 : CalcProductionCost(weapon->members, weapon->price, factor, 1, 10);
    figures.memberCost = CalcProductionCost(weapon->members, weapon->price, factor, 1, weapon->members);
    return figures;
}

QMRCFillPhaseDialog::QMRCFillPhaseDialog(swCWindow* parent, QMRCFillRequest& request)
    : QMRCPictureDialog(kPhaseWindowTemplate, parent, "filltroop.bmp", 288, 264, true), request_(request) {
    if (state_) figures_ = FiguresOf(*state_, request);
    if (request_.repairPoints > 0) request_.doRepair = 1;
    if (request_.replenishCount > 0) request_.doReplenish = 1;
}

void QMRCFillPhaseDialog::DrawMembers(const std::vector<int>& strengths, int top) {
    for (size_t i = 0; i < strengths.size(); ++i) {
        const int x = 84 + static_cast<int>(i % 5) * 40, y = top + static_cast<int>(i / 5) * 24;
        DrawClassIcon(x, y, iconIndex_, request_.country);
        WriteText(Format("%2d", strengths[i]), RECT{x + 20, y + 4, x + 32, y + 16}, DT_LEFT);
    }
}

int QMRCFillPhaseDialog::OnInitDialog() {
    PlaceWindow(false);
    if (state_) {
        if (const TroopRecord* troop = state_->GetTroop(request_.country, request_.troop)) {
            DrawUnitPicture(12, 14, request_.country, troop->weaponId);
            WriteText(std::string(troop->name, strnlen(troop->name, sizeof troop->name)), RECT{84, 12, 276, 24},
                      DT_LEFT);
            if (const WeaponRecord* weapon = state_->FindWeapon(troop->weaponId)) {
                WriteText(std::string(weapon->name, strnlen(weapon->name, sizeof weapon->name)),
                          RECT{84, 32, 276, 44}, DT_LEFT);
                iconIndex_ = weapon->GetClassIconIndex(*state_);
            }
        }
    }
    WriteText(Format2("%2d/%2d", static_cast<int>(figures_.strengths.size()), figures_.fullMembers), RECT{40, 56, 70, 68},
              DT_RIGHT);
    DrawMembers(figures_.strengths, 52);
    new swCFillTroopButton72x24(this, 0, FillRepairOnly, 16, 192);
    new swCFillTroopButton72x24(this, 1, FillReplenishOnly, 96, 192);
    new swCFillTroopButton96x24(this, 0, FillBoth, 176, 192);
    new swCFillTroopButton104x28(this, 0, PhaseAccept, 24, 230);
    new swCFillTroopButton104x28(this, 1, PhaseDecline, 160, 230);
    EnableWindow(GetDlgItem(hwnd, FillRepairOnly), request_.repairPoints > 0);
    EnableWindow(GetDlgItem(hwnd, FillReplenishOnly), request_.replenishCount > 0);
    EnableWindow(GetDlgItem(hwnd, FillBoth), request_.repairPoints > 0 && request_.replenishCount > 0);
    ShowPreview();
    UpdateButtons();
    return 1;
}

void QMRCFillPhaseDialog::ShowPreview() {
    EraseRegion(RECT{40, 116, 276, 180});
    const QMRCFillPreview preview = ComputeFillPreview(figures_, request_.doRepair == 1, request_.doReplenish == 1);
    DrawMembers(preview.strengths, 116);
    WriteText(Format2("%2d/%2d", static_cast<int>(preview.strengths.size()), figures_.fullMembers), RECT{40, 120, 70, 132},
              DT_LEFT);
    WriteText(Format("%6d", preview.cost), RECT{40, 168, 76, 180}, DT_LEFT);
    WriteText(Format("%9d", preview.FundsLeft(figures_.funds)), RECT{184, 168, 238, 180}, DT_LEFT);
}

void QMRCFillPhaseDialog::UpdateButtons() {
    const bool repair = request_.doRepair == 1, replenish = request_.doReplenish == 1;
    Push(hwnd, FillRepairOnly, repair && !replenish);
    Push(hwnd, FillReplenishOnly, replenish && !repair);
    Push(hwnd, FillBoth, repair && replenish);
}

int QMRCFillPhaseDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case FillRepairOnly:
    case FillReplenishOnly:
    case FillBoth: {
        const bool repair = id != FillReplenishOnly, replenish = id != FillRepairOnly;
        // Nothing to choose where the troop has nothing of that kind coming.
        if ((repair && request_.repairPoints <= 0) || (replenish && request_.replenishCount <= 0)) return 1;
        request_.doRepair = repair ? 1 : 0;
        request_.doReplenish = replenish ? 1 : 0;
        ShowPreview();
        UpdateButtons();
        Repaint();
        return 1;
    }
    case PhaseAccept:
    case IDOK:
        result = 1;
        EndModal();
        return 1;
    case PhaseDecline:
    case IDCANCEL:
        Decline();
        return 1;
    default:
        return 1;
    }
}

void QMRCFillPhaseDialog::Decline() {
    request_.doRepair = 0;
    request_.doReplenish = 0;
    result = 0;
    EndModal();
}

// ---- Running them -------------------------------------------------------------------------

void RunIncomeWindow(swCWindow* parent, const QMRCIncomeFigures& figures) {
    QMRCIncomePhaseDialog dialog(parent, figures);
    dialog.ShowModal();
}

void RunSupplyWindow(swCWindow* parent, SupplyRequest& request) {
    const QMRCGameState* state = QMRCGameState::Current();
    const int funds =
        state && request.country >= 0 && request.country < CountryCount ? state->GetCountry(request.country).funds : 0;
    ChooseInitialSupply(request, funds);
    QMRCSupplyPhaseDialog dialog(parent, request);
    dialog.ShowModal();  // a window that cannot be made leaves the initial choice
}

void RunFillWindow(swCWindow* parent, QMRCFillRequest& request) {
    QMRCFillPhaseDialog dialog(parent, request);
    dialog.ShowModal();  // a window that cannot be made leaves the rules' proposal
}
