#include "editor/scenario_dialogs/QMRMECConditionRules.h"

namespace ConditionMessages {
const char* const kTurnLimitZero = "ターン制限に０が設定されています。";
const char* const kTurnLimitBeforeReinforcement = "ターン制限に増援ターン数以下の数値が設定されています。";
const char* const kTroopLimitRange = "部隊数制限には1～999までを指定してください。";
const char* const kProductionLimitRange = "生産数制限には1～999までを指定してください。";
const char* const kDayNightUnset = "昼夜ターン数を設定してください。";
const char* const kDayNightPastTurnLimit = "昼夜ターン数に最大ターン数以上の値が設定されています。";
const char* const kEvacuationOutside = "民間人陣営の思考避難目標に\nマップ範囲外の座標が設定されています。";
const char* const kFundsCapBelowFunds = "資金上限には、資金以上の値を指定してください。";
}  // namespace ConditionMessages

namespace {
uint8_t Bit(int i) { return static_cast<uint8_t>(1u << i); }
int Count(uint8_t mask) {
    int n = 0;
    for (; mask; mask &= mask - 1) ++n;
    return n;
}
int Lowest(uint8_t mask) {
    for (int i = 0; i < kConditionCountries; ++i)
        if (mask & Bit(i)) return i;
    return -1;
}
}  // namespace

int AllianceRows::CountTaking() const {
    int n = 0;
    for (bool t : taking) n += t ? 1 : 0;
    return n;
}

int AllianceRows::LowestTaking() const {
    for (int i = 0; i < kConditionCountries; ++i)
        if (taking[i]) return i;
    return -1;
}

void ClickAllianceBox(AllianceRows& rows, int r, int c, bool checked) {
    if (r == c) return;
    if (checked) {
        uint8_t group = rows.row[r] | rows.row[c] | Bit(r) | Bit(c);
        // Everybody in one alliance would leave nobody to fight: the lowest other member leaves.
        if (Count(group) >= rows.CountTaking()) {
            for (int m = 0; m < kConditionCountries; ++m)
                if ((group & Bit(m)) && m != r && m != c) {
                    group = static_cast<uint8_t>(group & ~Bit(m));
                    rows.row[m] = Bit(m);
                    break;
                }
        }
        for (int m = 0; m < kConditionCountries; ++m)
            if (group & Bit(m)) rows.row[m] = group;
        return;
    }
    const uint8_t rest = static_cast<uint8_t>((rows.row[r] & ~Bit(c)) | Bit(r));
    rows.row[c] = Bit(c);
    for (int m = 0; m < kConditionCountries; ++m)
        if (rest & Bit(m)) rows.row[m] = rest;
}

void TakeCountryOut(AllianceRows& rows, int i) {
    for (int m = 0; m < kConditionCountries; ++m) rows.row[m] = static_cast<uint8_t>(rows.row[m] & ~Bit(i));
    rows.row[i] = Bit(i);
    const int lowest = rows.LowestTaking();
    if (rows.CountTaking() > 1) {
        bool holdsAll = true;
        for (int m = 0; m < kConditionCountries; ++m)
            if (rows.taking[m] && !rows.Allied(lowest, m)) holdsAll = false;
        if (holdsAll) {
            for (int m = 0; m < kConditionCountries; ++m) rows.row[m] = static_cast<uint8_t>(rows.row[m] & ~Bit(lowest));
            rows.row[lowest] = Bit(lowest);
        }
    }
}

bool AllianceBoxEnabled(const AllianceRows& rows, int i, int j) {
    return i != j && rows.taking[i] && rows.taking[j] && rows.CountTaking() > 2;
}

bool PactBoxEnabled(const AllianceRows& rows, int i, int j) {
    return rows.CountTaking() > 1 && i != j && rows.taking[i] && rows.taking[j] && !rows.Allied(i, j);
}

uint8_t SyncCivilians(const AllianceRows& rows, uint8_t civilians) {
    const int ticked = Lowest(civilians);
    if (ticked >= 0) return rows.row[ticked];
    const int lowest = rows.LowestTaking();
    return lowest >= 0 ? rows.row[lowest] : civilians;
}

uint8_t ClickCivilianBox(const AllianceRows& rows, uint8_t, int c, bool checked) {
    if (checked) return rows.row[c];
    for (int m = 0; m < kConditionCountries; ++m)
        if (rows.taking[m] && !rows.Allied(c, m)) return rows.row[m];
    return rows.row[c];
}

std::vector<std::string> CheckConditionForm(const ConditionForm& f) {
    using namespace ConditionMessages;
    std::vector<std::string> shown;
    int lowestTroops = 1000, highestTroops = 0, lowestProduction = 999;
    for (int i = 0; i < kConditionCountries; ++i) {
        if (!f.taking[i]) continue;
        if (f.troopLimit[i] < lowestTroops) lowestTroops = f.troopLimit[i];
        if (f.troopLimit[i] > highestTroops) highestTroops = f.troopLimit[i];
        if (f.productionLimitRule && f.productionLimit[i] < lowestProduction) lowestProduction = f.productionLimit[i];
    }
    if (f.turnLimit == 0)
        shown.push_back(kTurnLimitZero);
    else if (f.lastReinforcementTurn > 0 && f.turnLimit < f.lastReinforcementTurn)
        shown.push_back(kTurnLimitBeforeReinforcement);
    else if (highestTroops > 999 || lowestTroops == 0)
        shown.push_back(kTroopLimitRange);
    if (lowestProduction == 0) shown.push_back(kProductionLimitRange);
    // The period is checked whatever the day-and-night choice.
    if (f.dayNightPeriod <= 0) {
        shown.push_back(kDayNightUnset);
        return shown;
    }
    if (f.dayNightPeriod > f.turnLimit) {
        shown.push_back(kDayNightPastTurnLimit);
        return shown;
    }
    if (!shown.empty()) return shown;
    for (int k = 0; k < 2; ++k)
        if (f.evacuationCol[k] < 0 || f.evacuationCol[k] >= f.mapWidth || f.evacuationRow[k] < 0 ||
            f.evacuationRow[k] >= f.mapHeight) {
            shown.push_back(kEvacuationOutside);
            return shown;
        }
    for (int i = 0; i < kConditionCountries; ++i)
        if (f.taking[i] && f.fundsCap[i] < f.funds[i]) {
            shown.push_back(kFundsCapBelowFunds);
            return shown;
        }
    return shown;
}
