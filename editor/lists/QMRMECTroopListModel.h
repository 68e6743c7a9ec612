// What the editor's troop list shows of a side: its entries (slot << 16 | side) sorted by
// one of the ten columns, the state word of each troop and the rank the state column sorts
// by. Sorting is the game's troop sorting over the document's troop tables; the editor
// breaks ties by slot and ranks reinforcements by their arrival turn.
#pragma once
#include <vector>

#include "game/info/QMRCTroopSorting.h"

class QMRMECDocument;
struct TroopRecord;

// The document's troops as the sort sees them: used slots of the side's table.
class QMRMECTroopSortView : public QMRCTroopSortView {
public:
    explicit QMRMECTroopSortView(const QMRMECDocument& doc);
    const TroopRecord* Present(int id) const override;
    int StateRank(const TroopRecord& troop) const override;
    int TieBreak(int id, const TroopRecord& troop) const override;

private:
    const QMRMECDocument& doc_;
};

// The troop an entry names when its slot is below the side's used count and in use.
const TroopRecord* ResolveTroopListPair(const QMRMECDocument& doc, int entry);
int TroopListEntry(int side, int slot);
int TroopListEntrySide(int entry);
int TroopListEntrySlot(int entry);

// The side's entries sorted by the key (0-9). There are at least as many entries as the
// side's troop limit; entries past the used slots resolve to nothing and stay last.
void BuildSideTroopList(const QMRMECDocument& doc, int side, int key, bool descending, std::vector<int>& out);

// The editor's state rank: 2 stored, 4 aboard, 6 carrying, else 0; plus ten times the
// arrival turn of a reinforcement.
int EditorTroopStateRank(const TroopRecord& troop);
// The state word: for a troop placed at the start aboard, stored, carrying, acted or
// "オート" with an auto-move order; "増援%03d" with the turn for a reinforcement.
void EditorTroopStateText(const TroopRecord& troop, char* text, int size);
// The number of used troop slots of the side.
int CountSideTroops(const QMRMECDocument& doc, int side);
