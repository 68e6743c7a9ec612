// Owner codes of a combat side and of stack entries.
#pragma once

const int kCivilianSide = 8;
const int kMissileCodeBase = 100;
const int kHexTargetCode = 250;
const int kNoUnitCode = -1;

// The country of a side code: a missile's table belongs to country code - 100.
inline int CountryOfCode(int code) { return code >= kMissileCodeBase ? code - kMissileCodeBase : code; }
