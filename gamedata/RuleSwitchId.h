// The 51 rule switches of a game, named after what they switch. The values are the
// switches' places in a rule record, which rule files, scenarios and saved games store.
#pragma once

enum class RuleSwitchId : int {
    LowIdleFuel = 0,               // off: an idle troop burns 1/2 of its fuel use, on: 1/4
    Zoc = 1,                       // zones of control
    ZocNeedsWeapon = 2,            // only troops able to attack exert a zone of control
    Search = 3,                    // fog of war and searching
    LayeredSearch = 4,             // searching by altitude layer
    CaptureDurability = 5,         // buildings have durability to wear down before capture
    Storage = 6,                   // troops may be stored in buildings
    SupplyPhase = 7,               // supply runs in a phase of its own
    SupplyCosts = 8,               // supplying spends war funds
    MarketPrices = 9,              // income and prices follow a market
    Concealment = 10,              // troops may hide from searching
    Fatigue = 11,
    Experience = 12,
    UnlimitedProductionDistance = 13,  // off: producing buildings within 8 hexes of the capital
    ProductionNextToCapital = 14,  // production on the hexes next to a capital or headquarters
    BuildingDestruction = 15,      // buildings may be destroyed
    MissilePhase = 16,
    Stacking = 17,
    Merge = 18,
    FastMove = 19,
    Misfire = 20,
    Encirclement = 21,
    CriticalHit = 22,
    AttackAllies = 23,             // allied countries may be attacked and captured
    RuinsUnowned = 24,             // a destroyed building falls to the neutral side
    DefeatedBuildingsUnowned = 25, // a defeated country's buildings fall to the neutral side
    CarryAtAnyBuilding = 26,       // off: loading and launching only at own or allied buildings
    CarrySizeLimit = 27,           // carriers hold a limited number of aircraft
    Split = 28,
    Replenish = 29,
    FriendlyFireDamage = 30,       // misfires on own troops do damage
    Interception = 31,
    OpenCountryInfo = 32,          // countries' figures are shown to all
    Production = 33,
    CapitalDestroyable = 34,
    DayNight = 35,
    TroopActionSetting = 36,       // kept in rule files; no dialog shows it
    InitialProduction = 37,        // production ordered on the first turn takes one turn
    SupplyLine = 38,
    ProduceAtAllies = 39,
    ReplenishAtAllies = 40,
    RepairAtAllies = 41,
    AmmunitionAtAllies = 42,
    RandomCountryOrder = 43,       // countries act in a random order every turn
    FirstStrike = 44,              // indirect fire strikes first
    ProductionCount = 45,          // production takes turns; new troops wait pending
    IndirectGroundTarget = 46,     // indirect fire at a hex
    Reinforce = 47,                // buildings may be reinforced
    Repair = 48,
    RepeatCountryPhase = 49,       // with a random order, a country may act twice running
    ProductionLimit = 50,          // a country produces a limited number of troops a turn
};

constexpr int RuleSwitchIndex(RuleSwitchId id) { return static_cast<int>(id); }
