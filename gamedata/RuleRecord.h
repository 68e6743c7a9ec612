// Rule sets: 51 switches with a preset number, and the named sets of the rule files.
#pragma once
#include <cstdint>
#include <string>

const int RuleSwitchCount = 51;
const int RuleSetCount = 24;
const int CustomRulePreset = 24;

#pragma pack(push, 1)
struct RuleRecord {
    uint8_t preset;  // rule file number 0-23, 24 for a set that is no preset
    uint8_t switches[RuleSwitchCount];
};
#pragma pack(pop)
static_assert(sizeof(RuleRecord) == 52, "RuleRecord is stored as 52 bytes");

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
