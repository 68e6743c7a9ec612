// What the two label lists show and in which order: the document's 1000 terrain-label
// slots, and the troops that carry a victory-condition mark or a transport target. A
// header click sorts by its column; clicking the sort column again turns the order round.
#pragma once
#include <vector>

class QMRMECDocument;

enum QMRMECLabelColumn {
    kLabelColumnSlot = 1001, kLabelColumnTerrain = 1002, kLabelColumnText = 1003, kLabelColumnOwner = 1004,
    kLabelColumnPlace = 1005, kLabelColumnVictory = 1006, kLabelColumnIcon = 1007, kLabelColumnName = 1008,
};

enum class QMRMECLabelListKind { Terrain, Troop };

// Troops as the troop label list holds them: side | slot << 16.
inline int PackLabelTroop(int side, int slot) { return side | (slot << 16); }
inline int LabelTroopSide(int entry) { return entry & 0xFFFF; }
inline int LabelTroopSlot(int entry) { return (entry >> 16) & 0xFFFF; }

// A troop's label flags: victory-condition troop (bits 0 and 2) and transport target (bit 1).
bool HasTroopLabel(const QMRMECDocument& doc, int side, int slot);
bool IsLabelUsed(const QMRMECDocument& doc, int slot);

class QMRMECLabelListOrder {
public:
    QMRMECLabelListOrder(const QMRMECDocument& doc, QMRMECLabelListKind kind);

    // Terrain: every slot 0-999; troop: the labelled troops of the document now.
    void Collect();
    // A header click (or, with clickedAgain false, a plain sort by the column).
    void Sort(int column, bool clickedAgain);
    // The remembered column and direction applied afresh (a reopened window).
    void Restore(int column, bool reversed);

    const std::vector<int>& Entries() const { return entries_; }
    int Column() const { return column_; }
    bool Reversed() const { return reversed_; }

private:
    bool Before(int a, int b, int column) const;
    void Reverse();

    const QMRMECDocument& doc_;
    QMRMECLabelListKind kind_;
    std::vector<int> entries_;
    int column_;
    bool reversed_ = false;
};
