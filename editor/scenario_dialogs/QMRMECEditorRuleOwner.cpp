#include "editor/scenario_dialogs/QMRMECEditorRuleOwner.h"

#include <map>
#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "framework/swPrompt.h"

RuleTroopLocks QMRMECEditorRuleOwner::Locks() const {
    RuleTroopLocks locks;
    for (int side = 0; side < QMRMECDocument::kSides; ++side)
        for (int slot = 0; slot < doc_.troopCounts[side]; ++slot) {
            const TroopRecord& t = doc_.troopTables[side][slot];
            if (!t.IsEmpty() && t.HasFlag(TroopRecord::kStored)) locks.troopStored = true;
        }
    return locks;  // stacking is never locked here: the troops are re-seated on OK
}

namespace {
bool AnyTroopStandsOnTheMap(const QMRMECDocument& doc) {
    for (int side = 0; side < QMRMECDocument::kSides; ++side)
        for (int slot = 0; slot < doc.troopCounts[side]; ++slot) {
            const TroopRecord& t = doc.troopTables[side][slot];
            if (!t.IsEmpty() && t.GetState() == TroopRecord::kOnMap && !(t.flags & TroopRecord::kNotOnOwnHex))
                return true;
        }
    return false;
}
}  // namespace

void QMRMECEditorRuleOwner::ReseatTroops(QMRMECDocument& doc, bool on) {
    if (!on) {
        // Read with the old seating: every slot of the cell may hold a troop.
        for (int row = 0; row < doc.Height(); ++row)
            for (int col = 0; col < doc.Width(); ++col) {
                const std::vector<TroopRef> troops = doc.CollectCellTroops(col, row);
                for (size_t k = 1; k < troops.size(); ++k) doc.DeleteTroopTree(troops[k].code, troops[k].index);
            }
        // The reinforcements of the shown turn are treated the same way while they are shown.
        if (doc.tool.placementMode == kPlaceReinforcement) {
            std::map<int, TroopRef> first;  // by cell: the troop of the lowest slot
            std::vector<TroopRef> extra;
            for (int side = 0; side < QMRMECDocument::kSides; ++side)
                for (int slot = 0; slot < doc.troopCounts[side]; ++slot) {
                    const TroopRecord& t = doc.troopTables[side][slot];
                    if (t.IsEmpty() || t.GetState() != doc.tool.reinforcementTurn || (t.flags & TroopRecord::kNotOnOwnHex) ||
                        !doc.IsInside(t.column, t.row))
                        continue;
                    const int cell = doc.CellIndex(t.column, t.row);
                    auto found = first.find(cell);
                    if (found == first.end()) {
                        first[cell] = {side, slot};
                        continue;
                    }
                    const TroopRecord& held = doc.troopTables[found->second.code][found->second.index];
                    if (doc.AltitudeSlot(t.weaponId) < doc.AltitudeSlot(held.weaponId)) {
                        extra.push_back(found->second);
                        found->second = {side, slot};
                    } else {
                        extra.push_back({side, slot});
                    }
                }
            for (const TroopRef& ref : extra) doc.DeleteTroopTree(ref.code, ref.index);
        }
    }
    doc.rules.Set(RuleSwitchId::Stacking, on ? 1 : 0);
    for (int i = 0; i < doc.Width() * doc.Height(); ++i)
        for (int s = 0; s < 6; ++s) {
            doc.planeB[i].slotSide[s] = doc.planeB[i].slotTroop[s] = 0;
            doc.planeR[i].slotSide[s] = doc.planeR[i].slotTroop[s] = 0;
        }
    doc.RebuildTroopIndex();
    if (doc.redrawGrid) doc.redrawGrid->SetAll();
    if (doc.onTroopsChanged) doc.onTroopsChanged();
}

bool QMRMECEditorRuleOwner::Confirm(const RuleRecord& opened, const RuleRecord& chosen) {
    const bool was = opened.On(RuleSwitchId::Stacking), now = chosen.On(RuleSwitchId::Stacking);
    if (was == now) return true;
    if (was && AnyTroopStandsOnTheMap(doc_) &&
        swMessageBox(owner_,
                     "スタックなしルールに切り替わるため、一部部隊が削除される可能性があります。\nルールを変更してよろしいですか？",
                     "確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    ReseatTroops(doc_, now);
    return true;
}
