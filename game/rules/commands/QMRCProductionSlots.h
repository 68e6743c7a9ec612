// Where a produced troop goes: its record slot, its serial number, and the altitude layers
// a building can produce into.
#pragma once
#include <vector>

class QMRCTroopTables;

// The first record of the country whose state is 0 (below its used count), -1 when none.
int FindFreeTroopSlot(const QMRCTroopTables& troops, int country);
// The lowest serial 1 ... limit that no troop of the country uses; -1 when all are used.
int FindFreeSerial(const QMRCTroopTables& troops, int country, int limit);
// Appends every serial 1 ... limit that no troop of the country uses, in increasing order.
void AssignFreeSerials(const QMRCTroopTables& troops, int country, int limit,
                       std::vector<int>& out);

// Layer bits (1 << layer) that a building on land with this production word offers.
// storage: troops are stored in the building (rule 6); otherwise layerFree(layer) says
// whether the hex's stack and pending slots of the layer are both free. classMask 0 = any.
template <class LayerFree>
int ProductionLayers(int productionWord, bool storage, int classMask, LayerFree layerFree) {
    int mask = 0;
    if (storage) {
        if (productionWord & 0x03) mask |= 0x03;
        if (productionWord & 0x04) mask |= 0x04;
        if (productionWord & 0x08) mask |= 0x08;
        if (productionWord & 0x10) mask |= 0x30;
    } else {
        static const int layersOfBit[5][2] = {{0, 1}, {0, 1}, {2, -1}, {3, -1}, {4, 5}};
        for (int bit = 0; bit < 5; ++bit) {
            if (!(productionWord >> bit & 1)) continue;
            for (int layer : layersOfBit[bit])
                if (layer >= 0 && layerFree(layer)) mask |= 1 << layer;
        }
    }
    if (classMask != 0) mask &= classMask;
    return mask;
}
