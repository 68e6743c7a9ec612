// Countries, sides and their relations.
#pragma once
#include <cstdint>

const int CountryCount = 8;
const int SideCount = 9;  // the eight countries and the civilian side
const int CivilianSide = 8;

enum PlayerKind { PlayerNone = 0, PlayerUser = 1, PlayerComputer = 2 };

#pragma pack(push, 1)
struct CountryRecord {
    char name[42];
    uint8_t attitude;
    uint8_t player;        // PlayerKind
    uint8_t allianceMask;  // bit c: allied with country c
    uint8_t productionType;
    uint8_t anthem;  // below 50 an anthem, from 50 a background-music entry
    uint8_t zero47;
    uint16_t troopLimit;
    int32_t funds;
    uint16_t inGame;  // 1 taking part, 2 eliminated, 0 never took part
    uint16_t result;
    uint8_t priceFactor;
    uint8_t zero59;
    uint8_t rulesEngine60[16];
    uint16_t state76;
    uint16_t hqColumn;
    uint16_t hqRow;
    uint16_t targetCountry;  // the computer player's chosen enemy, 0xFFFF none
    uint16_t zero84;
    int32_t removedMembers;
    int32_t productionSpending;
    int32_t enemiesDestroyed;
    int32_t troopsLost;
    int32_t buildingsCaptured;
    uint8_t zero106[4];
    uint16_t producedThisTurn;
    uint16_t productionLimit;
    int32_t zero114;
    uint8_t occupationCondition;
    uint8_t destructionCondition;
    uint8_t transportPercent;
    uint8_t conditionFlags;
    uint8_t turnLimitOutcome;
    uint8_t zero123;
    int64_t incomeTotal;
    int64_t spendingTotal;
    int32_t membersFielded;
    int32_t membersLost;
    int32_t startingFunds;
    uint8_t pactMask;
    uint8_t zero153;
    int32_t fundsLimit;

    // A player kind is set and the country is still in the game.
    bool TakesPart() const { return player != PlayerNone && inGame == 1; }
};
#pragma pack(pop)
static_assert(sizeof(CountryRecord) == 158, "CountryRecord is stored as 158 bytes");

// The bits of a country's victory-condition flags: the civilians' deliveries count towards
// its transport goal; every condition it has set must be met, not just one of them.
enum VictoryFlag : uint8_t { VictoryCountsCivilians = 1, VictoryNeedsAll = 2 };

// A country's victory-condition bytes (118-121) and turn-limit outcome, saved aside.
struct CountryConditionFlags {
    int32_t conditions;
    uint8_t turnLimitOutcome;
};

// Colour names and colours of the sides (colour index = side + 1).
const char* GetSideColorName(int side);
unsigned long GetSideColor(int index);  // a palette-relative COLORREF
