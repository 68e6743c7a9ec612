// Countries, relations between sides, and the national anthems.
#include <cstring>
#include <vector>

#include "framework/swError.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
bool IsCountry(int side) { return side >= 0 && side < CountryCount; }
}  // namespace

const char* GetSideColorName(int side) {
    static const char* const names[SideCount] = {"BLUE",   "RED",  "GREEN",  "YELLOW", "PURPLE",
                                                 "CYAN",   "ORANGE", "MAGENTA", "民間人"};
    return side >= 0 && side < SideCount ? names[side] : "";
}

unsigned long GetSideColor(int index) {
    static const unsigned char rgb[16][3] = {
        {198, 198, 198}, {0, 80, 240},  {224, 0, 0},   {0, 160, 80},  {200, 160, 0},
        {160, 0, 200},   {0, 200, 240}, {240, 144, 0}, {240, 48, 160}, {198, 198, 198},
        {255, 0, 0},     {239, 159, 0}, {255, 255, 0}, {0, 255, 0},   {0, 255, 255},
        {0, 0, 255},
    };
    if (index < 0 || index >= 16) index = 0;
    return PALETTERGB(rgb[index][0], rgb[index][1], rgb[index][2]);
}

// A country 0-7 played by a user; the civilian side and "none" never are.
bool QMRCGameState::IsHumanSide(int side) const { return IsCountry(side) && countries[side].player == PlayerUser; }

bool QMRCGameState::IsAllied(int a, int b) const {
    if (a == b) return true;
    if (IsCountry(a) && IsCountry(b)) return (countries[a].allianceMask >> b) & 1;
    int country = IsCountry(a) ? a : b;
    if (!IsCountry(country)) return false;  // neither side is a country
    return (neutralSide[0] >> country) & 1;
}

int QMRCGameState::GetAllianceMask(int side) const {
    if (IsCountry(side))
        return countries[side].allianceMask | (((neutralSide[0] >> side) & 1) << 8);
    return neutralSide[0] | 0x100;
}

bool QMRCGameState::HasPact(int a, int b) const {
    if (!IsCountry(a) || !IsCountry(b)) return false;
    return (countries[a].pactMask >> b) & 1;
}

int QMRCGameState::GetTroopLimit(int c) const { return IsCountry(c) ? countries[c].troopLimit : 200; }

void QMRCGameState::SaveCountryFlags(CountryConditionFlags* out) const {
    for (int c = 0; c < CountryCount; ++c) {
        std::memcpy(&out[c].conditions, &countries[c].occupationCondition, 4);
        out[c].turnLimitOutcome = countries[c].turnLimitOutcome;
    }
}

void QMRCGameState::RestoreCountryFlags(const CountryConditionFlags* saved) {
    for (int c = 0; c < CountryCount; ++c) {
        std::memcpy(&countries[c].occupationCondition, &saved[c].conditions, 4);
        countries[c].turnLimitOutcome = saved[c].turnLimitOutcome;
    }
}

void QMRCGameState::LoadAnthemList() {
    anthemNames.clear();
    anthemFiles.clear();
    std::string path;
    MakeDataPath(path, "anthem.lst", DataKindRoot);
    if (!FileExists(path.c_str())) return;
    QMRCCsvTextFile file;
    try {
        file.Load(path.c_str());
    } catch (const swCError&) {  // an unreadable list counts as missing: no anthems
        return;
    }
    char line[CsvLineBufferSize];
    std::vector<char*> fields;
    while (!file.AtEnd()) {
        file.ReadLine(line, sizeof line);
        fields.clear();
        if (SplitCommaList(line, fields) != 2) continue;
        anthemNames.push_back(fields[0]);
        ToLowerShiftJis(fields[1]);
        anthemFiles.push_back(fields[1]);
    }
}

void QMRCGameState::GetAnthemFileName(int index, std::string& out) const {
    if (anthemFiles.empty()) {
        out = "Japan1.wav";
        return;
    }
    if (index < 0) index = 0;
    if (index >= static_cast<int>(anthemFiles.size())) index = static_cast<int>(anthemFiles.size()) - 1;
    out = anthemFiles[index];
}

bool QMRCGameState::IsAnthemFile(const char* path) const {
    for (const std::string& file : anthemFiles)
        if (file == path) return true;
    return false;
}
