// The whole-map buffers of a movement range, kept from one range to the next. A hex's
// values count only where its stamp equals the current generation; a new range starts a
// new generation instead of clearing the arrays.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/movement/QMRCMoveRangeSteps.h"
#include "game/rules/board/QMRCRulesAccess.h"

// What the troops mark for a range: the rule switches and each side's marks as the mover
// sees it.
struct QMRCMoveRange::TroopRules {
    bool zoc;
    bool zocNeedsWeapon;
    bool interception;
    struct Side {
        bool takesPart;
        bool enemy;
        uint32_t presence;
        uint32_t layerBase;
    } sides[9];
};

// An allocator that leaves the elements a vector grows by unset: the buffers' values count
// only where a hex's stamp says so, so a new set need not be filled.
template <class T>
struct QMRCUnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = QMRCUnsetAllocator<U>;
    };
    QMRCUnsetAllocator() = default;
    template <class U>
    QMRCUnsetAllocator(const QMRCUnsetAllocator<U>&) {}
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct QMRCMoveRange::Buffers {
    static const uint16_t kMineBlocked = 0x100;  // entryCost: a known mine closes the hex

    int hexes = 0;
    uint32_t generation = 0;
    std::vector<uint32_t> stamp;
    // What the passes read of a neighbour, side by side so that one hex is one record.
    struct Hex {
        uint32_t flags;
        uint16_t entryCost;   // low byte: the cost before mines
        uint8_t sideMask;
        uint8_t closedSides;  // bit d (0-5): the hex's own border across d is closed; and its place:
        static const uint8_t kOddRow = 0x40;   // in closedSides
        static const uint8_t kMapEdge = 0x80;  // in closedSides: a neighbour may lie off the map
        // The entry cost, side mask and closed sides in one word, read with one load.
        static const uint32_t kSideInWord = 1u << 16;    // << side
        static const uint32_t kClosedInWord = 1u << 24;  // << side
        uint32_t EntryWord() const {
            uint32_t word;
            std::memcpy(&word, reinterpret_cast<const char*>(this) + offsetof(Hex, entryCost), sizeof word);
            return word;
        }
    };
    static_assert(offsetof(Hex, sideMask) == offsetof(Hex, entryCost) + 2 &&
                      offsetof(Hex, closedSides) == offsetof(Hex, entryCost) + 3,
                  "EntryWord reads the three side by side");
    using CostGrid = std::vector<int32_t, QMRCUnsetAllocator<int32_t>>;
    std::vector<Hex, QMRCUnsetAllocator<Hex>> hex;
    uint32_t rowReciprocal = 0;  // of the map's width, set by Begin
    int RowOf(int index) const { return movesteps::RowOf(index, rowReciprocal); }
    CostGrid cost;  // set where a hex is set up
    CostGrid safeCost;
    std::vector<int32_t> queue;    // the pass's FIFO of hex indexes
    std::vector<std::vector<int32_t>> buckets[2];  // or each pass's hexes by cost modulo 256
    bool bucketsLeft[2] = {false, false};  // a pass may have left entries in its buckets
    std::vector<int32_t> reached;  // hexes given a cost, in the order first reached
    // A hex's destination mark is decided for the marking round its stamp holds.
    std::vector<uint32_t> markStamp;
    uint32_t markRound = 0;
    // The buildings one stage of the set-up applies, with their land's kind.
    struct StagedBuilding {
        const BuildingRecord* building;
        bool landKnown;
        int landKind;
    };
    std::vector<StagedBuilding> stagedBuildings;
    std::optional<rules::MoveCostTable> terrain;

    // What the troops near the start mark, read by Compute.
    TroopRules troopRules = {};
    // The troops that bear on the part of the map Compute sets up, in the order read, and
    // filed under every block of 8 x 8 hexes their marks reach (nearRefs: their numbers, each
    // block's from nearFirst[block] to nearFirst[block + 1]). A block carries their marks once
    // its stamp holds the generation.
    static const int kBlockShift = 3;
    struct NearTroop {
        int16_t column, row, code, index;
        int16_t zone;  // as StageOf tells
        int8_t read;   // 0 marks not read yet, 1 read, -1 marks nothing
        TroopMarks marks;
    };
    std::vector<NearTroop> nearTroops;
    std::vector<int32_t> nearRefs;
    std::vector<int> nearFirst;
    int nearMargin = 1;  // the farthest a near troop's marks reach from its hex
    // Or, given the board's troops filed by hex, the troops are read from that filing block by
    // block instead, each the first time a block it may bear on is marked: entryNear[n] holds
    // what entry n gave (read -1: it marks nothing) once entryStamp[n] holds the generation.
    const QMRCHexTroopIndex* nearIndex = nullptr;
    std::vector<uint32_t> entryStamp;
    std::vector<NearTroop> entryNear;
    int blocksWide = 0;
    int blocksHigh = 0;
    std::vector<uint32_t> blockStamp;
    int BlockOf(int column, int row) const { return (column >> kBlockShift) + (row >> kBlockShift) * blocksWide; }
    // Interception radius of each weapon against the range's layer, read once a range.
    std::vector<uint32_t> zoneStamp;
    std::vector<int> zone;

    int ZoneOf(const QMRCRulesContext& game, int weaponId, int layer) {
        // Most calls find the weapon read already: kept short so that it is inlined.
        if (static_cast<size_t>(weaponId) < zoneStamp.size() && zoneStamp[weaponId] == generation)
            return zone[weaponId];
        return LookUpZone(game, weaponId, layer);
    }
    int LookUpZone(const QMRCRulesContext& game, int weaponId, int layer) {
        if (weaponId < 0) return 0;
        if (weaponId >= static_cast<int>(zone.size())) {
            zone.resize(weaponId + 1, 0);
            zoneStamp.resize(weaponId + 1, 0);
        }
        if (zoneStamp[weaponId] != generation) {
            zoneStamp[weaponId] = generation;
            zone[weaponId] = rules::WeaponSearch(game, weaponId).intercept[layer];
        }
        return zone[weaponId];
    }

    // The steered search's values per hex: blank between searches, so that a search sets back
    // only the hexes it wrote instead of clearing the map.
    struct GuidedScratch {
        std::vector<int32_t> g;        // blank -1
        std::vector<int32_t> lower;    // blank -2
        std::vector<uint8_t> closed;   // blank 0
        std::vector<uint8_t> isGoal;   // blank 0
        std::vector<int32_t> written;  // the hexes to set back

        void Fit(int mapHexes) {
            if (static_cast<int>(g.size()) == mapHexes) return;
            g.assign(mapHexes, -1);
            lower.assign(mapHexes, -2);
            closed.assign(mapHexes, 0);
            isGoal.assign(mapHexes, 0);
            written.clear();
        }
        void Blank() {
            for (const int32_t i : written) {
                g[i] = -1;
                lower[i] = -2;
                closed[i] = 0;
                isGoal[i] = 0;
            }
            written.clear();
        }
    } guided;

    // Starts a range over a map of this size.
    void Begin(int width, int height) {
        const int mapHexes = width * height;
        rowReciprocal = movesteps::RowReciprocal(width);
        if (mapHexes != hexes) {
            hexes = mapHexes;
            stamp.assign(hexes, 0);
            // Read only where a hex's stamp holds the generation, which none does yet.
            hex.resize(hexes);
            cost.resize(hexes);
            safeCost.resize(hexes);
            markStamp.clear();  // filled by the first marking round: most ranges mark none
            generation = 0;
            blocksWide = 0;  // the blocks' stamps start again too
        }
        if (blocksWide != ((width + (1 << kBlockShift) - 1) >> kBlockShift) ||
            blocksHigh != ((height + (1 << kBlockShift) - 1) >> kBlockShift)) {
            blocksWide = (width + (1 << kBlockShift) - 1) >> kBlockShift;
            blocksHigh = (height + (1 << kBlockShift) - 1) >> kBlockShift;
            blockStamp.assign(blocksWide * blocksHigh, 0);
            nearFirst.assign(blocksWide * blocksHigh + 1, 0);
        }
        if (++generation == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            std::fill(zoneStamp.begin(), zoneStamp.end(), 0);
            std::fill(blockStamp.begin(), blockStamp.end(), 0);
            std::fill(entryStamp.begin(), entryStamp.end(), 0);
            generation = 1;
        }
        reached.clear();
    }

    // A new round of destination marks, one no hex's stamp holds yet.
    uint32_t NextMarkRound() {
        if (markStamp.size() != static_cast<size_t>(hexes)) {
            markStamp.assign(hexes, 0);
            markRound = 0;
        }
        if (++markRound == 0) {
            std::fill(markStamp.begin(), markStamp.end(), 0);
            markRound = 1;
        }
        return markRound;
    }

    // Buffers are handed on between range objects through spare slots: enough for the
    // ranges a computer turn keeps at once, so that a new range seldom clears a new set.
    static Buffers* Take();
    static void Give(Buffers* buffers);
    static int Kept();

private:
    struct Spares {
        std::atomic<Buffers*> slots[kSpareBuffers] = {};
        ~Spares();
    };
    static Spares& SpareSlots();
};
