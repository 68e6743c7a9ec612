#include "game/panels/QMRCTroopCommandLayout.h"

#include <algorithm>

#include "game/rules/commands/CommandTable.h"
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

namespace {

bool IsShown(const QMRCCommandPaletteRules& rules, CommandButtonShown shown) {
    switch (shown) {
    case CommandButtonShown::Always: return true;
    case CommandButtonShown::Bombing: return rules.bombing;
    case CommandButtonShown::Reinforce: return rules.reinforce;
    case CommandButtonShown::Store: return rules.store;
    case CommandButtonShown::NoSupplyPhase: return !rules.supplyPhase;
    case CommandButtonShown::Merge: return rules.merge;
    case CommandButtonShown::Split: return rules.split;
    case CommandButtonShown::NormalMode: return !rules.simpleMode;
    }
    return false;
}

// The small buttons' lines, top to bottom; the last line holds the two wide buttons.
const int kLineY[] = {12, 47, 82, 106, 130, 165, 196};
const int kLines = sizeof kLineY / sizeof kLineY[0];
const int kLineX = 36;

}  // namespace

std::vector<QMRCCommandButtonSpec> LayOutCommandButtons(const QMRCCommandPaletteRules& rules, CommandMask mask) {
    std::vector<QMRCCommandButtonSpec> buttons;
    auto add = [&](const CommandButtonPlace& place, int x, int y, const char* caption, CommandKind kind, bool wide) {
        const bool enabled = kind == kCommandNoCommand || (mask >> kind & 1) != 0;
        buttons.push_back(QMRCCommandButtonSpec{place.id, place.cell, wide, x, y, caption, kind, enabled});
    };
    // Each line's shown buttons close up from the left in their order on the line.
    for (int line = 0; line + 1 < kLines; ++line) {
        std::vector<const CommandRow*> shown;
        for (int k = kFirstCommandKind; k <= kLastCommandKind; ++k) {
            const CommandRow& row = CommandRowOf(CommandKindFromNumber(k));
            if (row.button.line == line && IsShown(rules, row.button.shown)) shown.push_back(&row);
        }
        std::sort(shown.begin(), shown.end(),
                  [](const CommandRow* a, const CommandRow* b) { return a->button.order < b->button.order; });
        int x = kLineX;
        for (const CommandRow* row : shown) {
            add(row->button, x, kLineY[line], row->caption, row->kind, false);
            x += kCell;
        }
    }
    // The two wide buttons: ending the action, and cancelling.
    const CommandRow& end = CommandRowOf(kCommandEndAction);
    add(end.button, 8, kLineY[kLines - 1], end.caption, kCommandEndAction, true);
    add(CommandButtonPlace{kLines - 1, 1, 1, kButtonCancel, CommandButtonShown::Always}, 88, kLineY[kLines - 1], "ｷｬﾝｾﾙ",
        kCommandNoCommand, true);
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
