// The task a troop of the computer player keeps between turns, in its record's order bytes:
// its kind, the hex it works toward, and three words each kind reads in its own way.
#pragma once
#include "gamedata/HexGeometry.h"

struct TroopRecord;

// Every task kind, by the number kept in the record. Each comment says what the kind keeps in
// its key, value and third word.
enum QMRCThinkTaskKind : int {
    kTaskNone = 0,
    kTaskScoutBlock = 1,        // key: block x, value: block y
    kTaskWatchBuilding = 2,     // key: building + 1, value: the turn of the last sighting (0 before arrival)
    kTaskCapture = 3,           // key: building + 1
    kTaskRideFerry = 4,         // key: the ferry, value: 1 once at the drop hex, third: building + 1
    kTaskFerryPassenger = 5,    // key: the passenger
    kTaskEscortInfantry = 6,    // key: the infantry troop
    kTaskReinforce = 7,         // key: the block (a task hex word of block x and y)
    kTaskSupplyBuilding = 8,    // key: the building index
    kTaskGarrison = 10,         // key: building + 1; value: the post, 0xFFFF until one is chosen
    kTaskBomb = 11,             // key: building + 1
    kTaskApproach = 12,         // key: building + 1, value: the turn the task was set
    kTaskNavalAdvance = 13,
    kTaskEscortShip = 14,       // key: the escorted ship
    kTaskEscortAircraft = 15,   // key: the escorted aircraft
    kTaskFollow = 16,           // key: the leader
    kTaskReturnToBase = 17,     // key: building + 1
    kTaskReplenish = 18,        // key: building + 1
    kTaskRadarPost = 19,
    kTaskEmplace = 20,
    kTaskBuildBridge = 21,      // key: the bridge's hex, value: the bank it leads to (task hex words)
    kTaskLanding = 22,          // key: the landing hex (a task hex word)
    kTaskBoardTransport = 23,   // key: the transport, value: its hex (a task hex word) when chosen
    kTaskJam = 24,
    kTaskSupplyRun = 25,
    kTaskDropNearBuilding = 26, // key: the drop hex (a task hex word), value: building + 1, or 1 for none
    kTaskDemolish = 27,
    kTaskRepair = 28,
    kTaskLinkSupplyLine = 29,
    kTaskClearMine = 30,
    kTaskArrived = 31,
    kTaskSupplier = 32,         // key: the supplier's side, value: its index, third: 2 carrier, 3 supplier
};

// The troop's computer-player task, kept whole in its record between turns.
struct QMRCThinkTask {
    QMRCThinkTaskKind kind = kTaskNone;
    int column = 0, row = 0;
    int key = 0, value = 0, third = 0;
    static QMRCThinkTask Read(const TroopRecord& troop);
    void Write(TroopRecord& troop) const;

    // A hex kept in one 16-bit word: the row in the high byte, the column in the low one.
    static int HexWord(HexPos hex) { return hex.row * 256 + hex.column; }
    static HexPos WordHex(int word) { return HexPos{word & 0xFF, (word >> 8) & 0xFF}; }
    HexPos KeyHex() const { return WordHex(key); }
    HexPos ValueHex() const { return WordHex(value); }
};
