#include "game/rules/commands/CommandTarget.h"

#include <cstdint>

namespace {

TroopRef UnpackTroop(int value) { return TroopRef{static_cast<int16_t>(value & 0xFFFF), (value >> 16) & 0xFFFF}; }

}  // namespace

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

CommandTarget CommandTarget::FromValues(CommandKind kind, int value1, int value2) {
    switch (kind) {
    case kCommandAttack: return Attack(UnpackTroop(value1), value2);
    case kCommandSelfDestruct: return Strike(UnpackTroop(value1));
    case kCommandFire: return Fire(UnpackHex(value1), value2);
    case kCommandMerge: return Merge(UnpackTroop(value1), value2);
    case kCommandSplit: return Split(UnpackHex(value1), value2);
    case kCommandLoad: return Carrier(TroopRef{value1, value2});
    case kCommandExchangeArms: return ExchangeArms(value1, UnpackTroop(value2));
    case kCommandBridge: return Bridge(UnpackHex(value1), value2 == -1 ? HexPos{-1, -1} : UnpackHex(value2));
    case kCommandSupply: return value1 == 1 ? SupplyFrom(UnpackTroop(value2)) : None();
    case kCommandDestroy:
    case kCommandRepair:
    case kCommandReinforce: return AtHex(HexPos{value1, value2});
    case kCommandTakeInCivilians:
    case kCommandReleaseCivilians:
    case kCommandClearMines:
    case kCommandSweepMines: return AtHex(UnpackHex(value1));
    default: return None();
    }
}
