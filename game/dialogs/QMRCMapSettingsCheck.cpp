#include "game/dialogs/QMRCMapSettingsCheck.h"

#include <cstdio>

#include "gamedata/QMRCGameState.h"

namespace {
MapSettingsProblem Problem(const std::string& message, int country, MapSettingsField field) {
    MapSettingsProblem p;
    p.message = message;
    p.country = country;
    p.field = field;
    return p;
}

bool TakesPart(const CountryRecord& c) { return c.player != PlayerNone && c.inGame == 1; }
}  // namespace

MapSettingsProblem CheckCountrySettings(const QMRCGameState& state, unsigned scope) {
    const bool productionLimited = state.GetRuleOption(RuleSwitchId::ProductionLimit) != 0;
    int largest = -1, smallest = 1000, largestCountry = -1, smallestCountry = -1;
    int tooFew = -1, tooFewCount = 0;
    int smallestProduction = 999, productionCountry = -1;
    for (int c = 0; c < CountryCount; ++c) {
        const CountryRecord& record = state.GetCountry(c);
        if (!TakesPart(record) || !(scope & (1u << c))) continue;
        if (record.troopLimit > largest) largest = record.troopLimit, largestCountry = c;
        if (record.troopLimit < smallest) smallest = record.troopLimit, smallestCountry = c;
        const int troops = state.mapContents.troops.CountTroops(c);
        if (tooFew < 0 && record.troopLimit < troops) tooFew = c, tooFewCount = troops;
        if (productionLimited && record.productionLimit < smallestProduction)
            smallestProduction = record.productionLimit, productionCountry = c;
    }

    // Alliances over every taking-part country.
    unsigned takingPart = 0, allied = 0;
    int highest = -1;
    for (int c = 0; c < CountryCount; ++c)
        if (TakesPart(state.GetCountry(c))) {
            takingPart |= 1u << c;
            allied |= state.GetCountry(c).allianceMask;
            highest = c;
        }
    if (highest >= 0) {
        const unsigned mask = state.GetCountry(highest).allianceMask | (1u << highest);
        if ((mask & takingPart) == takingPart)
            return Problem("敵対国が存在していません。", highest, MapSettingsField::Alliance);
    }
    for (int c = 0; c < CountryCount; ++c)
        if ((allied & (1u << c)) && !(takingPart & (1u << c))) {
            int holder = -1;
            for (int h = 0; h < CountryCount && holder < 0; ++h)
                if ((takingPart & (1u << h)) && (state.GetCountry(h).allianceMask & (1u << c))) holder = h;
            return Problem("不参戦の陣営と同盟を結んでいます。", holder, MapSettingsField::Alliance);
        }

    if (largest > 999) return Problem("部隊数制限には1～999までを指定してください。", largestCountry, MapSettingsField::TroopLimit);
    if (largest >= 0 && smallest == 0)
        return Problem("部隊数制限には1～999までを指定してください。", smallestCountry, MapSettingsField::TroopLimit);
    if (tooFew >= 0) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "%sは初期部隊、増援部隊で%d部隊保有しています。%d以上の部隊数を設定してください。",
                      GetSideColorName(tooFew), tooFewCount, tooFewCount);
        return Problem(text, tooFew, MapSettingsField::TroopLimit);
    }
    if (productionCountry >= 0 && smallestProduction == 0)
        return Problem("生産数制限には1～999までを指定してください。", productionCountry,
                       MapSettingsField::ProductionLimit);
    for (int c = 0; c < CountryCount; ++c) {
        const CountryRecord& record = state.GetCountry(c);
        if (TakesPart(record) && (scope & (1u << c)) && record.funds > record.fundsLimit)
            return Problem("軍資金上限には資金より大きい金額を設定してください。", c, MapSettingsField::FundsCap);
    }
    return MapSettingsProblem();
}

MapSettingsProblem CheckMapFields(int turnLimit, bool alternating, int period) {
    if (turnLimit <= 0 || turnLimit > 999)
        return Problem("ターン制限には1～999までを指定してください。", -1, MapSettingsField::TurnLimit);
    if (alternating) {
        if (period <= 0) return Problem("昼夜ターン数を設定してください。", -1, MapSettingsField::DayNightPeriod);
        if (period >= turnLimit)
            return Problem("昼夜ターン数に最大ターン数以上の値が設定されています。", -1,
                           MapSettingsField::DayNightPeriod);
    }
    return MapSettingsProblem();
}
