// The checks of the map settings: each refused value with its message and the country
// and field the user must change.
#pragma once
#include "gamedata/RuleSwitchId.h"
#include <string>

class QMRCGameState;

enum class MapSettingsField {
    None, TroopLimit, ProductionLimit, FundsCap, Alliance, TurnLimit, DayNightPeriod,
};

struct MapSettingsProblem {
    std::string message;  // empty: nothing refused
    int country = -1;     // the country whose column holds the field, -1 for map-wide fields
    MapSettingsField field = MapSettingsField::None;
    bool Refused() const { return !message.empty(); }
};

// The countries' settings as the game state holds them, for the taking-part countries of
// `scope` (bit c: country c); the alliance checks always look at every country.
MapSettingsProblem CheckCountrySettings(const QMRCGameState& state, unsigned scope);

// The map-wide fields: the turn limit, and the day/night period when day and night
// alternate (`alternating`).
MapSettingsProblem CheckMapFields(int turnLimit, bool alternating, int period);
