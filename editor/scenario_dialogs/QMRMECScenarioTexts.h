// The nine texts of a scenario's header as the scenario settings edit them: where each is
// stored, how long it may be, and the two forms of its line breaks (one line feed stored,
// carriage return and line feed in an edit box).
#pragma once
#include <string>
#include <vector>

#include "gamedata/ScenarioFileFormat.h"

struct ScenarioTextField {
    int offset;
    int size;        // bytes in the header, terminator included
    int editLimit;   // bytes an edit box accepts
    int checkLimit;  // bytes the stored form may hold
    const char* tooLong;  // message with the limit and the length filled in
};

const int kScenarioTextCount = 9;
extern const ScenarioTextField kScenarioTextFields[kScenarioTextCount];

// The field's stored text (up to its terminator) with CR LF for each line feed.
std::string ShownScenarioText(const ScenarioHeader& header, int field);
// An edit's text as stored: each CR LF becomes one line feed; double-byte characters whole.
std::string StoredScenarioText(const std::string& shown);
// The refusals for the nine shown texts, in table order; the stored form is what is
// measured, so a text that fits its field is never refused.
std::vector<std::string> CheckScenarioTexts(const std::string shown[kScenarioTextCount]);
// Writes the nine texts into the header's fields (each cut to fit, never mid-character).
void StoreScenarioTexts(ScenarioHeader& header, const std::string shown[kScenarioTextCount]);
