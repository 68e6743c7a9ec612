// Everything the troop rules ask of the game beyond the map: weapon data, money, the
// campaign, the statistics they feed and the hex tests of the occupancy rules. The game
// state answers; tests answer with small fixtures.
#pragma once
#include <cstdint>

#include "gamedata/QMRCMapRules.h"
#include "gamedata/TroopWeapon.h"

class QMRCGameServices : public QMRCMapRules {
public:
    // Null for an unknown id (ids come from files). The values stay where they are while the
    // weapon tables do: read them in place.
    virtual const TroopWeapon* FindTroopWeapon(int weaponId) const = 0;
    // A copy, for values kept; false for an unknown id.
    bool GetTroopWeapon(int weaponId, TroopWeapon& out) const {
        const TroopWeapon* values = FindTroopWeapon(weaponId);
        if (values) out = *values;
        return values != nullptr;
    }

    virtual bool IsNight() const = 0;
    virtual bool IsCampaignGame() const = 0;
    virtual int GetCampaignExperienceDivisor() const = 0;

    virtual uint32_t GetFunds(int country) const = 0;
    virtual uint32_t SpendFunds(int country, uint32_t amount) = 0;

    // A change of a troop's members: the counters of the countries and the statistics.
    virtual void OnMembersLost(int country, int members) = 0;  // counters and results flag
    virtual void OnTransportTroopChanged() = 0;                // change flag 4
    virtual void AddKills(int country, int members) = 0;
    virtual void AddLosses(int country, int weaponId, int members, int carrySize) = 0;
    virtual void OnTroopDestroyed(int byCountry, int ofCountry) = 0;  // -1: no country
    virtual void OnSupplied(int country, int troopIndex) = 0;  // the history's supply entry

    // Hex tests of the occupancy and movement rules (country -1: terrain only).
    virtual bool IsLandingHexForClass1(int column, int row, int country) const = 0;
    virtual bool IsLandingHexForClass2(int column, int row, int country) const = 0;
};
