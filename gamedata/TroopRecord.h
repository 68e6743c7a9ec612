// One troop (or missile) as the tables hold it and the map files store it.
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct TroopRecord {
    uint8_t stateLow;            // state = stateLow + 256 * stateHigh
    char name[32];
    uint16_t value33;            // copied into the destroyed-troop record
    uint8_t zero35;
    uint16_t weaponId;
    uint8_t productionCountdown;
    uint8_t column;
    uint8_t row;
    uint8_t weaponMode;          // 0-3
    uint8_t ammo[5];
    uint8_t zero47;
    uint16_t fuel;
    uint16_t flags;
    uint16_t experience;
    uint16_t fatigue;
    uint16_t cargo[8];           // troop index + 1; bit 15: the troop is of side 8
    uint16_t carrierRef;         // carrier's troop index + 1
    uint8_t startColumn;
    uint8_t startRow;
    uint8_t zero76[2];
    uint16_t carrierStrengthAtBoarding;
    uint16_t missileTargetColumn;
    uint16_t missileTargetRow;
    uint16_t leftFromIndex;
    uint16_t leftFromKind;       // 1 a carrier, 2 a building
    uint8_t misfireCooldown;
    uint8_t jammedBy;            // bit c: country c's jamming blinds the troop
    uint8_t condition;           // victory-condition bits; bit 1 transport troop
    uint8_t goalColumn;
    uint8_t goalRow;
    uint8_t carrierSide;         // side + 1 of the carrier
    uint8_t stateHigh;
    uint8_t members[10];         // strength of each member, 0 = lost
    uint8_t zero105;
    uint8_t orders[12];          // the computer player's standing order, written whole
    uint8_t autoMove;
    uint8_t zero119;
    uint8_t waypoints[16];
    uint8_t waypointCount;
    uint8_t autoTargetKind;
    uint16_t autoTargetColumn;
    uint16_t autoTargetRow;
    uint16_t followValue;
    uint8_t memberComplement;    // live members at map start; 10 when 0
    uint8_t reloadCountdown[5];
    uint16_t zero150;
    uint16_t serial;             // 1-based within its country, 0 none

    enum Flag : uint16_t {
        kActed = 0x0001,
        kCarried = 0x0002,
        kCarries = 0x0004,
        kStored = 0x0008,
        kFought = 0x0020,
        kProducing = 0x0040,
        kSupplyPhaseFlag = 0x0100,
        kHeld = 0x4000,
        kMissile = 0x8000,
        kNotOnOwnHex = kCarried | kStored | kHeld,  // 0x400A
    };
    enum State { kEmpty = 0, kOnMap = 1, kInCampaignPool = 1000 };
    enum { kConditionTransport = 0x02, kNeutralCargo = 0x8000, kCargoEntries = 8 };
    static constexpr int kMaxMembers = 10;
    static const int kMaxExperience = 2550;
    // Fatigue that stops a troop's weapons while the fatigue rule is on. Fatigue grows to
    // this at most, but a map or save may hold more: more counts as worn out too.
    static const int kFullFatigue = 50;

    int GetState() const { return stateLow | (stateHigh << 8); }
    void SetState(int state) {
        stateLow = static_cast<uint8_t>(state & 0xFF);
        stateHigh = static_cast<uint8_t>((state >> 8) & 0xFF);
    }
    bool IsEmpty() const { return GetState() == kEmpty; }
    bool IsOnMap() const { return GetState() == kOnMap; }
    bool HasFlag(uint16_t f) const { return (flags & f) != 0; }
    bool IsWornOut() const { return fatigue >= kFullFatigue; }

    int SumMemberStrength() const;
    int CountMembers() const;
    int GetMemberComplement() const { return memberComplement ? memberComplement : 10; }
    // Load in tenths of a full troop.
    int GetCarrySize(int membersPerTroop, int strengthPerMember) const;

    int GetCargo(int entry, int& side) const;  // index + 1, 0 empty; side 8 when marked
    void SetCargo(int entry, int index);
    void SetNeutralCargo(int entry, int index);
    void ClearCargo(int entry);
    bool CarriesNeutralTroop() const;
    // Puts a troop into the first empty cargo entry (marked for side 8) and sets kCarries.
    bool PutCargo(int index, bool neutral);
    // Clears every entry holding that troop; kCarries goes when none is left.
    void UnloadTroop(int side, int index, int carrierSide);

    void ClearCounters();
    void ClearAutoMove();

    void AddExperience(int amount);  // kept within 0 and 2550
};
static_assert(sizeof(TroopRecord) == 154, "troop record is 154 bytes");

struct BuildingRecord {
    uint8_t landType;
    uint8_t owner;               // side + 1, 0 none
    int32_t column;
    int32_t row;
    uint8_t durability;
    uint8_t captureDurability;
    struct StorageSlot {
        uint16_t side;           // side + 1, 0 empty
        uint16_t index;
    } storage[6];
    uint8_t destroyed;
    uint8_t zero37;
    uint16_t weapon;             // weapon id + 1, 0 none
    uint8_t missileStock;
    uint8_t directionOrReload;   // bridge direction 1-9, or a missile base's countdown
    uint8_t reloadTime;
    uint8_t ownerAtStart;
    uint8_t layerMask;           // bit a: altitude layer a may be replenished
    uint8_t zero45;
    uint16_t flags;              // bit 0 on its owner's supply line, bit 1 on the player's

    static const int kStorageSlots = 6;
    enum { kOnOwnersSupplyLine = 0x0001, kOnPlayersSupplyLine = 0x0002 };

    bool IsIntact() const { return destroyed != 1; }
    int CountStoredTroops() const;
    bool HasFreeStorage(int capacity) const;
    bool StoreTroop(int side, int index, int capacity);
    void RemoveStoredTroop(int side, int index);
    int GetProductId() const;
};
static_assert(sizeof(BuildingRecord) == 48, "building record is 48 bytes");

struct PillboxRecord {
    int32_t column;
    int32_t row;
    uint8_t durability;
    uint8_t zero9;
};
static_assert(sizeof(PillboxRecord) == 10, "pillbox record is 10 bytes");

// A temporary bridge laid on a hex, with what the cell held before it.
struct ChangeMarkerRecord {
    int32_t column;
    int32_t row;
    uint8_t durability;
    uint8_t formerLandType;
    uint8_t formerImage;
    uint8_t formerRiver;
};
static_assert(sizeof(ChangeMarkerRecord) == 12, "change marker is 12 bytes");

struct DestroyedTroopRecord {
    uint8_t turn;                // low byte of the turn of the loss
    uint8_t serial;
    char name[32];
    uint16_t value33;
    uint16_t weaponId;
    uint8_t column;
    uint8_t row;
    uint8_t seenBy;              // bit j: country j could see the troop
    uint8_t inUse;               // 1 for a recorded loss; lists saved before it hold 0 here

    // A loss in turn 256, 512... has turn byte 0: only older lists rely on the turn alone.
    bool IsFree() const { return turn == 0 && inUse == 0; }
};
static_assert(sizeof(DestroyedTroopRecord) == 42, "destroyed-troop record is 42 bytes");

#pragma pack(pop)
