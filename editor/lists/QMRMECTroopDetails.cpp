#include "editor/lists/QMRMECTroopDetails.h"

#include "editor/document/QMRMECDocument.h"
#include "editor/lists/QMRMECTroopListModel.h"
#include "game/info/QMRCArmChangeDialog.h"
#include "game/info/QMRCTroopDetailDialog.h"
#include "gamedata/QMRCGameState.h"

QMRCGameState& QMRMECInfoHost::State() { return doc_.Master(); }

const QMRCBoardQueries& QMRMECInfoBoard::Base() const { return doc_.Master().Board(); }

bool QMRMECInfoHost::SideTroopOrder(int side, std::vector<int>& entries) {
    const QMRCListSort bySlot;
    const QMRCListSort& sort = troopOrder ? *troopOrder : bySlot;
    BuildSideTroopList(doc_, side, sort.column, sort.descending, entries);
    return true;
}

void MirrorDocumentTroops(QMRMECDocument& doc) {
    QMRCTroopTables& troops = doc.Master().mapContents.troops;
    for (int side = 0; side < QMRMECDocument::kSides; ++side) {
        for (int slot = 0; slot < QMRMECDocument::kTroopSlots; ++slot)
            if (TroopRecord* t = troops.GetTroop(side, slot)) *t = *doc.Troop(side, slot);
        troops.SetUsedCount(side, doc.GetUsedTroopCount(side));
    }
}

void RunEditorTroopDetail(swCWindow* opener, QMRMECDocument& doc, int side, int slot, const QMRCListSort& order) {
    const TroopRecord* t = doc.Troop(side, slot);
    if (!t || t->IsEmpty()) return;
    MirrorDocumentTroops(doc);
    QMRMECInfoHost host(doc, opener);
    host.troopOrder = &order;
    QMRCTroopDetailDialog dialog(host, opener, side, slot, QMRCDialogBuild::Editor);
    dialog.ShowModal();
}

bool RunEditorArmChange(swCWindow* opener, QMRMECDocument& doc, int side, int slot) {
    const TroopRecord* t = doc.Troop(side, slot);
    if (!t || t->IsEmpty()) return false;
    MirrorDocumentTroops(doc);
    QMRCArmChangeDialog dialog(opener, doc.Master(), side, slot, -1, QMRCDialogBuild::Editor);
    dialog.ShowModal();
    if (dialog.result != 1 || dialog.CurrentMode() == t->weaponMode) return false;
    // An arm change is no undo step: the step before it stays the one Ctrl+Z takes back.
    doc.SetWeaponMode(*doc.Troop(side, slot), dialog.CurrentMode());
    doc.MarkChanged();
    doc.troopsChanged = 1;
    return true;
}
