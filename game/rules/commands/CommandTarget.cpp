#include "game/rules/commands/CommandTarget.h"

CommandTarget CommandTarget::AtHex(HexPos hex) {
    CommandTarget t;
    t.hex = hex;
    return t;
}

CommandTarget CommandTarget::Attack(TroopRef target, int slot) {
    CommandTarget t;
    t.troop = target;
    t.slot = slot;
    return t;
}

CommandTarget CommandTarget::Strike(TroopRef target) {
    CommandTarget t;
    t.troop = target;
    return t;
}

CommandTarget CommandTarget::Fire(HexPos hex, int missileWeapon) {
    CommandTarget t;
    t.hex = hex;
    t.missileWeapon = missileWeapon;
    return t;
}

CommandTarget CommandTarget::Merge(TroopRef partner, int members) {
    CommandTarget t;
    t.troop = partner;
    t.members = members;
    return t;
}

CommandTarget CommandTarget::Split(HexPos hex, int members) {
    CommandTarget t;
    t.hex = hex;
    t.members = members;
    return t;
}

CommandTarget CommandTarget::Carrier(TroopRef carrier) {
    CommandTarget t;
    t.troop = carrier;
    return t;
}

CommandTarget CommandTarget::ExchangeArms(int mode, TroopRef supplier) {
    CommandTarget t;
    t.armsMode = mode;
    t.troop = supplier;
    return t;
}

CommandTarget CommandTarget::Bridge(HexPos hex, HexPos farHex) {
    CommandTarget t;
    t.hex = hex;
    t.farHex = farHex;
    return t;
}

CommandTarget CommandTarget::SupplyFrom(TroopRef supplier) {
    CommandTarget t;
    t.fromSupplier = true;
    t.troop = supplier;
    return t;
}
