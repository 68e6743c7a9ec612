// The troop counters of a country record that the evaluation of a won game reads: the live
// members on the map when play began (kept in the record's bytes 106-109, so that a saved
// game carries them), and the counter at 114, cleared when play begins.
#pragma once
#include <cstdint>
#include <cstring>

#include "gamedata/CountryRecord.h"

inline int32_t GetMembersAtStart(const CountryRecord& country) {
    int32_t members;
    std::memcpy(&members, country.zero106, sizeof members);
    return members;
}
inline void SetMembersAtStart(CountryRecord& country, int32_t members) {
    std::memcpy(country.zero106, &members, sizeof members);
}
