// The rules of the condition settings that need no window: alliance groups of the eight
// countries and the civilians, which relation boxes may be used, and the order in which
// the settings are checked before they are stored.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

const int kConditionCountries = 8;

// The alliance boxes as rows: bit j of row i is box (i, j); a row holds its group.
struct AllianceRows {
    uint8_t row[kConditionCountries] = {};
    bool taking[kConditionCountries] = {};  // which countries take part

    int CountTaking() const;
    int LowestTaking() const;  // -1 when none
    bool Allied(int i, int j) const { return (row[i] >> j) & 1; }
};

// A click on box (r, c) that left it `checked`: groups merge or the country leaves.
void ClickAllianceBox(AllianceRows& rows, int r, int c, bool checked);
// Country i no longer takes part (its `taking` flag already cleared).
void TakeCountryOut(AllianceRows& rows, int i);
// Box (i, i) is always ticked and never usable; others while more than two take part.
bool AllianceBoxEnabled(const AllianceRows& rows, int i, int j);
// A pact between two countries that take part and are not allied.
bool PactBoxEnabled(const AllianceRows& rows, int i, int j);
// The civilians follow one group: the lowest ticked country's, else the lowest taking part's.
uint8_t SyncCivilians(const AllianceRows& rows, uint8_t civilians);
// A click on the civilian box of country c that left it `checked`.
uint8_t ClickCivilianBox(const AllianceRows& rows, uint8_t civilians, int c, bool checked);

// What the dialog's fields hold when OK is pressed.
struct ConditionForm {
    int turnLimit = 0;
    int lastReinforcementTurn = 0;  // 0: no reinforcements
    bool taking[kConditionCountries] = {};
    int troopLimit[kConditionCountries] = {};
    int productionLimit[kConditionCountries] = {};
    bool productionLimitRule = false;
    int dayNightPeriod = 0;
    int evacuationCol[2] = {}, evacuationRow[2] = {};
    int mapWidth = 0, mapHeight = 0;
    int funds[kConditionCountries] = {};
    int fundsCap[kConditionCountries] = {};
};

// The cautions the form earns, in the order they are shown; empty when it may be stored.
std::vector<std::string> CheckConditionForm(const ConditionForm& form);

namespace ConditionMessages {
extern const char* const kTurnLimitZero;
extern const char* const kTurnLimitBeforeReinforcement;
extern const char* const kTroopLimitRange;
extern const char* const kProductionLimitRange;
extern const char* const kDayNightUnset;
extern const char* const kDayNightPastTurnLimit;
extern const char* const kEvacuationOutside;
extern const char* const kFundsCapBelowFunds;
}  // namespace ConditionMessages
