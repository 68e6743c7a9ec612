// The armament and weapon tables a weapon record's derived values read (a slot holds an
// armament id, a transforming weapon the id of its target). The game state implements it;
// records are handed the tables instead of reaching for the game in play.
#pragma once

struct ArmamentRecord;
struct WeaponRecord;

class QMRCWeaponTables {
public:
    // Null for an id the tables do not hold.
    virtual const ArmamentRecord* FindArmament(int id) const = 0;
    virtual const WeaponRecord* FindWeapon(int id) const = 0;

protected:
    ~QMRCWeaponTables() = default;
};
