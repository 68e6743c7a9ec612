// A troop by name: its side (a country code 0-8; the rules also use 100 + country for a
// missile and the ground-point code 250, whose index is row * 256 + column) and its index in
// that side's table.
#pragma once

struct TroopRef {
    int code = -1;
    int index = -1;
};

inline bool operator==(const TroopRef& a, const TroopRef& b) { return a.code == b.code && a.index == b.index; }
inline bool operator!=(const TroopRef& a, const TroopRef& b) { return !(a == b); }
