#include "game/panels/QMRCTroopCommandLayout.h"

#include "game/rules/commands/QMRCCommandAvailability.h"

#include "gamedata/RuleSwitchId.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopRecord.h"

namespace {

const int kCell = 24;

}  // namespace

QMRCCommandPaletteRules QMRCCommandPaletteRules::FromGame(const QMRCGameState& state) {
    QMRCCommandPaletteRules rules;
    rules.bombing = state.GetRuleOption(RuleSwitchId::BuildingDestruction) != 0;
    rules.reinforce = state.GetRuleOption(RuleSwitchId::Reinforce) != 0;
    rules.store = state.GetRuleOption(RuleSwitchId::Storage) != 0;
    rules.supplyPhase = state.GetRuleOption(RuleSwitchId::SupplyPhase) != 0;
    rules.merge = state.GetRuleOption(RuleSwitchId::Merge) != 0;
    rules.split = state.GetRuleOption(RuleSwitchId::Split) != 0;
    rules.simpleMode = state.IsSimpleMode();
    return rules;
}

std::vector<QMRCCommandButtonSpec> LayOutCommandButtons(const QMRCCommandPaletteRules& rules, CommandMask mask) {
    std::vector<QMRCCommandButtonSpec> buttons;
    auto add = [&](int id, int cell, int x, int y, CommandKind kind) {
        const int bit = kind == kCommandNoCommand ? -1 : static_cast<int>(kind);
        const bool enabled = bit < 0 || (mask >> bit & 1) != 0;
        const char* caption = kind == kCommandNoCommand ? "ｷｬﾝｾﾙ" : QMRCCommandAvailability::GetCommandName(kind);
        buttons.push_back(QMRCCommandButtonSpec{id, cell, false, x, y, caption, kind, enabled});
    };
    // First row: fighting.
    add(kButtonAttack, 0, 36, 12, kCommandAttack);
    add(kButtonFire, 1, 60, 12, kCommandFire);
    add(kButtonSelfDestruct, 3, 84, 12, kCommandSelfDestruct);
    if (rules.bombing) add(kButtonDestroy, 2, 108, 12, kCommandDestroy);
    add(kButtonExchangeArms, 4, rules.bombing ? 132 : 108, 12, kCommandExchangeArms);
    // Second row: buildings and troops nearby; the optional buttons close up.
    add(kButtonOccupy, 5, 36, 47, kCommandOccupy);
    int x = 60;
    if (rules.bombing) add(kButtonRepair, 6, x, 47, kCommandRepair), x += kCell;
    if (rules.reinforce) add(kButtonReinforce, 7, x, 47, kCommandReinforce), x += kCell;
    if (rules.store) add(kButtonStore, 8, x, 47, kCommandStore);
    // Third row: carrying and the troop itself.
    add(kButtonLoad, 17, 36, 82, kCommandLoad);
    add(kButtonTransform, 9, 60, 82, kCommandTransform);
    add(kButtonJam, 14, 84, 82, kCommandJam);
    add(kButtonAirDrop, 18, 108, 82, kCommandAirDrop);
    if (!rules.supplyPhase) add(kButtonSupply, 13, 132, 82, kCommandSupply);
    // Fourth row: engineering.
    add(kButtonBridge, 11, 36, 106, kCommandBridge);
    add(kButtonPillbox, 10, 60, 106, kCommandPillbox);
    add(kButtonRoad, 12, 84, 106, kCommandRoad);
    add(kButtonClearMines, 15, 108, 106, kCommandClearMines);
    add(kButtonSweepMines, 16, 132, 106, kCommandSweepMines);
    // Civilians exist only in the normal mode.
    if (!rules.simpleMode) {
        add(kButtonTakeInCivilians, 19, 36, 130, kCommandTakeInCivilians);
        add(kButtonReleaseCivilians, 20, 60, 130, kCommandReleaseCivilians);
    }
    // Merging, splitting and disbanding.
    x = 36;
    if (rules.merge) add(kButtonMerge, 21, x, 165, kCommandMerge), x += kCell;
    if (rules.split) add(kButtonSplit, 22, x, 165, kCommandSplit), x += kCell;
    add(kButtonDisband, 23, x, 165, kCommandDisband);
    // The two wide buttons.
    add(kButtonEndAction, 0, 8, 196, kCommandEndAction);
    add(kButtonCancel, 1, 88, 196, kCommandNoCommand);
    buttons[buttons.size() - 2].wide = buttons.back().wide = true;
    return buttons;
}

CommandMask GetPaletteMask(const QMRCCommandAvailability& availability, int side, int index, int column, int row,
                           bool moved, bool inPlace) {
    if (inPlace) return availability.GetCommandMaskInPlace(side, index, column, row);
    if (availability.CanTroopAct(side, index, false))
        return availability.GetCommandMask(side, index, column, row, moved);
    return CommandMask(1) << kCommandLoad;
}

int GetFireButtonCount(const TroopRecord& troop) {
    int count = 0;
    for (int slot = 0; slot < 5; ++slot)
        if (troop.ammo[slot] > 0 && troop.reloadCountdown[slot] != 0) count = troop.reloadCountdown[slot];
    return count;
}
