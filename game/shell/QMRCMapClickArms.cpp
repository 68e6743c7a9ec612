// The arm exchange step of the map window: the supply source on the clicked hex, then the
// arm change dialog for the acting troop, and the exchange command when the rules allow it.
#include <vector>

#include "game/info/QMRCArmChangeDialog.h"
#include "game/info/QMRCArmChangeRules.h"
#include "game/rules/QMRCGameCommands.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/uikit/QMRCMessageBox.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kBuildingSide = 200;
const int kGroundSlot = 3;  // the hex stack slot of ground troops
const uint16_t kTargetMarks = 0x0C04;

uint32_t SourceReference(int side, int index) {
    return static_cast<uint32_t>(side & 0xFFFF) | static_cast<uint32_t>(index) << 16;
}

}  // namespace

std::vector<uint32_t> QMRCMapWindow::ListArmSources(int column, int row) {
    std::vector<uint32_t> sources;
    QMRCGameCommands& commands = Commands();
    QMRCCombatValues& values = commands.Values();
    const int country = commands.State().actingCountry, index = commands.State().actingIndex;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values.GetTroop(country, index, troop, weapon)) return sources;
    if (column == commandColumn_ && row == commandRow_) {
        // The command hex: its building, and the own troops there with a supply stock.
        const int building = values.Map().GetHexBuildingIndex(column, row);
        LandTraits land;
        if (building >= 0 && values.Game().GetLandTraits(values.Map().buildings[building].landType, land) &&
            (land.ammunitionSupplyMask >> weapon.craftCategory & 1))
            sources.push_back(SourceReference(kBuildingSide, building));
        std::vector<HexStackEntry> entries;
        values.Occupancy().ListHexTroops(column, row, entries);
        values.Occupancy().ListBuildingTroops(column, row, entries);
        for (const HexStackEntry& e : entries)
            if (e.code == country && e.index != index && values.Troops().GetSupplyStock(e.code, e.index) > 0)
                sources.push_back(SourceReference(e.code, e.index));
    } else {
        HexStackEntry e;
        if (values.Occupancy().GetHexTroop(column, row, kGroundSlot, e) && e.code == country &&
            values.Troops().GetSupplyStock(e.code, e.index) > 0)
            sources.push_back(SourceReference(e.code, e.index));
    }
    return sources;
}

void QMRCMapWindow::PickArmSource(int column, int row) {
    const std::vector<uint32_t> sources = ListArmSources(column, row);
    if (sources.empty()) return;
    if (sources.size() == 1) {
        ConfirmArmExchange(static_cast<int16_t>(sources[0] & 0xFFFF), static_cast<int>(sources[0] >> 16));
        return;
    }
    const bool before = state_.inputAllowed;
    state_.inputAllowed = false;
    const int64_t choice = peers_.ChooseTarget(sources, 5);
    state_.inputAllowed = before;
    if (choice >= 0) ConfirmArmExchange(static_cast<int16_t>(choice & 0xFFFF), static_cast<int>(choice >> 16));
}

void QMRCMapWindow::ConfirmArmExchange(int sourceSide, int sourceIndex) {
    QMRCGameCommands& commands = Commands();
    const int country = commands.State().actingCountry, index = commands.State().actingIndex;
    bool ran = false;
    {
        QMRCArmChangeDialog dialog(this, state_, country, index, -1);
        dialog.ShowModal();
        if (dialog.result == 1 && state_.gameRunning) {
            const int mode = dialog.CurrentMode();
            const int cost = commands.Values().Host().GetModeSupplyCost(country, index, mode);
            const QMRCArmChangeVerdict verdict = DecideArmChange(state_, country, index, mode, sourceSide, cost);
            if (verdict == QMRCArmChangeVerdict::Accepted) {
                ExecuteCommand(kCommandExchangeArms, mode, SourceReference(sourceSide, sourceIndex));
                ran = true;
            } else if (const char* text = ArmChangeRefusalText(verdict)) {
                ShowMessageBox(hwnd, text, "警告", MB_OK | MB_ICONWARNING);
            }
        }
    }
    if (ran || !state_.gameRunning) return;
    ClearMarks(kTargetMarks);
    view_.MarkAllStale();
    RedrawView();
    peers_.ShowCommandWindow();
}
