#include "gamedata/QMRCGameStart.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCTroopTables.h"

int ChooseResumeCountry(const CountryRecord countries[8], int currentCountry) {
    if (currentCountry < 0 || currentCountry > 7) return currentCountry;
    if (countries[currentCountry].player == PlayerUser) return currentCountry;
    for (int step = 1; step <= 8; ++step) {
        int c = (currentCountry + step) % 8;
        const CountryRecord& country = countries[c];
        if (country.player == PlayerUser && country.inGame == 1) return c;
    }
    return currentCountry;
}

namespace {

void Trace(const char* format, int side, int troop, const TroopRecord& record, int cargo) {
    char name[sizeof record.name + 1] = {};
    std::memcpy(name, record.name, sizeof record.name);
    char line[256];
    std::snprintf(line, sizeof line, format, side, troop, name, cargo);
    OutputDebugStringA(line);
}

// Returns whether the troop still carries anything.
bool CheckCarrier(QMRCTroopTables& troops, int side, int troop, int depth) {
    TroopRecord* carrier = troops.GetTroop(side, troop);
    if (!carrier || !(carrier->flags & TroopRecord::kCarries)) return false;
    if (depth > QMRCTroopTables::kMaxCarryChain) return true;  // a loop: leave it alone
    int aboard = 0;
    for (int entry = 0; entry < 8; ++entry) {
        int cargoSide = side;
        int ref = carrier->GetCargo(entry, cargoSide);
        if (ref == 0) continue;
        if (cargoSide != side) {
            ++aboard;  // another side's troop: not ours to judge
            continue;
        }
        const TroopRecord* cargo = troops.GetTroop(side, ref - 1);
        if (!cargo || cargo->IsEmpty()) {
            Trace("%d国%d.%sの搭載部隊(%d)は存在しない。\n", side, troop, *carrier, ref - 1);
            carrier->cargo[entry] = 0;
        } else if (!(cargo->flags & TroopRecord::kCarried)) {
            Trace("%d国%d.%sの搭載部隊(%d)は搭載中でありません。\n", side, troop, *carrier, ref - 1);
            carrier->cargo[entry] = 0;
        } else {
            CheckCarrier(troops, side, ref - 1, depth + 1);
            ++aboard;
        }
    }
    if (aboard == 0) {
        Trace("%d国%d.%sの搭載は解除。\n", side, troop, *carrier, 0);
        carrier->flags &= ~TroopRecord::kCarries;
    }
    return aboard != 0;
}

}  // namespace

void CheckCarriedTroop(QMRCTroopTables& troops, int side, int troop) {
    CheckCarrier(troops, side, troop, 0);
}

void CheckCarriedTroops(QMRCTroopTables& troops) {
    for (int side = 0; side < QMRCTroopTables::kCountries; ++side)
        for (int i = 0; i < troops.GetUsedCount(side); ++i) {
            const TroopRecord* t = troops.GetTroop(side, i);
            if (t && !t->IsEmpty()) CheckCarriedTroop(troops, side, i);
        }
}
