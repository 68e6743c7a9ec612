// Rule sets: 51 switches with a preset number, and the named sets of the rule files.
#pragma once
#include <cstdint>
#include <string>

#include "gamedata/RuleSwitchId.h"

const int RuleSwitchCount = 51;
const int RuleSetCount = 24;
const int CustomRulePreset = 24;

#pragma pack(push, 1)
struct RuleRecord {
    uint8_t preset;  // rule file number 0-23, 24 for a set that is no preset
    uint8_t switches[RuleSwitchCount];  // indexed by RuleSwitchId; files store this order

    uint8_t Get(RuleSwitchId id) const { return switches[RuleSwitchIndex(id)]; }
    void Set(RuleSwitchId id, uint8_t value) { switches[RuleSwitchIndex(id)] = value; }
    bool On(RuleSwitchId id) const { return Get(id) != 0; }
};
#pragma pack(pop)
static_assert(sizeof(RuleRecord) == 52, "RuleRecord is stored as 52 bytes");
static_assert(RuleSwitchIndex(RuleSwitchId::ProductionLimit) == RuleSwitchCount - 1, "every switch is named");

struct RuleSetRecord {
    std::string name;
    std::string date;
    std::string time;
    RuleRecord rules{};
};

// Keys of the switches in the rule files, in switch order.
extern const char* const RuleSwitchKeys[RuleSwitchCount];

// Fills a set from the lines of a rule file held in memory (keys matched as the file
// reader does); the set keeps what the text does not name.
void ParseRuleText(const char* data, int size, RuleSetRecord& set);
// The text of a rule file for the set (CR LF line ends).
std::string FormatRuleText(const RuleSetRecord& set);
