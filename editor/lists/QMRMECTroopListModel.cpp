#include "editor/lists/QMRMECTroopListModel.h"

#include <algorithm>
#include <cstdio>

#include "editor/document/QMRMECDocument.h"
#include "gamedata/QMRCGameState.h"

QMRMECTroopSortView::QMRMECTroopSortView(const QMRMECDocument& doc)
    : QMRCTroopSortView([&doc](int id) { return doc.Weapon(id); }), doc_(doc) {}

const TroopRecord* QMRMECTroopSortView::Present(int id) const { return ResolveTroopListPair(doc_, id); }

int QMRMECTroopSortView::StateRank(const TroopRecord& troop) const { return EditorTroopStateRank(troop); }

int QMRMECTroopSortView::TieBreak(int id, const TroopRecord&) const { return TroopListEntrySlot(id); }

int TroopListEntry(int side, int slot) { return slot << 16 | side; }
int TroopListEntrySide(int entry) { return entry & 0xFFFF; }
int TroopListEntrySlot(int entry) { return (entry >> 16) & 0xFFFF; }

const TroopRecord* ResolveTroopListPair(const QMRMECDocument& doc, int entry) {
    const int side = TroopListEntrySide(entry), slot = TroopListEntrySlot(entry);
    if (side < 0 || side >= QMRMECDocument::kSides || slot >= doc.troopCounts[side]) return nullptr;
    const TroopRecord* troop = doc.Troop(side, slot);
    return troop && !troop->IsEmpty() ? troop : nullptr;
}

void BuildSideTroopList(const QMRMECDocument& doc, int side, int key, bool descending, std::vector<int>& out) {
    out.clear();
    if (side < 0 || side >= QMRMECDocument::kSides) return;
    const int rows = std::min(std::max(doc.GetTroopLimit(side), doc.troopCounts[side]), +QMRMECDocument::kTroopSlots);
    for (int slot = 0; slot < rows; ++slot) out.push_back(TroopListEntry(side, slot));
    const QMRMECTroopSortView view(doc);
    SortTroopIds(view, key, false, out);
    if (!descending) return;
    // By slot the whole list turns round; by any other key only the troops do, and the rows
    // past them (the list holds a row for every slot up to the troop limit) stay last.
    if (key == 0) {
        std::reverse(out.begin(), out.end());
        return;
    }
    size_t run = 0;
    while (run < out.size() && view.Present(out[run])) ++run;
    std::reverse(out.begin(), out.begin() + run);
}

int EditorTroopStateRank(const TroopRecord& troop) {
    int rank = 0;
    if (troop.HasFlag(TroopRecord::kStored)) rank = 2;
    else if (troop.HasFlag(TroopRecord::kCarried)) rank = 4;
    else if (troop.HasFlag(TroopRecord::kCarries)) rank = 6;
    const int state = troop.GetState();
    if (state > TroopRecord::kOnMap) rank += 10 * state;
    return rank;
}

void EditorTroopStateText(const TroopRecord& troop, char* text, int size) {
    const int state = troop.GetState();
    const char* word = "";
    if (state > TroopRecord::kOnMap) {
        std::snprintf(text, size, "増援%03d", state);
        return;
    }
    if (troop.HasFlag(TroopRecord::kCarried)) word = "搭乗中";
    else if (troop.HasFlag(TroopRecord::kStored)) word = "収納中";
    else if (troop.HasFlag(TroopRecord::kCarries)) word = "搭載中";
    else if (troop.HasFlag(TroopRecord::kActed)) word = "行動済";
    else if (troop.autoMove) word = "オート";
    std::snprintf(text, size, "%s", word);
}

int CountSideTroops(const QMRMECDocument& doc, int side) {
    if (side < 0 || side >= QMRMECDocument::kSides) return 0;
    int count = 0;
    for (int slot = 0; slot < doc.troopCounts[side]; ++slot)
        if (!doc.Troop(side, slot)->IsEmpty()) ++count;
    return count;
}
