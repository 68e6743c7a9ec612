// The scenario's victory conditions on the game state. Each condition a country has set
// starts unmet when its conditions are in force (all of them must then be met); a met
// condition wins once no set one is left unmet.
#include "game/rules/victory/QMRCGameStateVictoryHost.h"

#include "gamedata/QMRCGameState.h"

namespace {

enum ConditionState { kNotSet = 0, kUnmet = 1, kMet = 2 };

}  // namespace

int QMRCGameStateVictoryHost::DeliveredMembers(int side) const {
    // The members of the side's transport troops that reached their goals (the first of the
    // per-side counters); troops that merely left the map with a delivered carrier are not among them.
    return side >= 0 && side <= CivilianSide ? state_.sideCounters[0][side] : 0;
}

int QMRCGameStateVictoryHost::CalcVictoryThreshold(int country) const {
    const CountryRecord& c = state_.GetCountry(country & 7);
    int target = state_.goalMemberCount[country & 7];
    if (c.conditionFlags & VictoryCountsCivilians) target += state_.goalMemberCount[CivilianSide];
    return (target * c.transportPercent + 99) / 100;
}

bool QMRCGameStateVictoryHost::IsVictoryConditionMet(int country) const {
    const CountryRecord& c = state_.GetCountry(country & 7);
    int delivered = DeliveredMembers(country & 7);
    if (c.conditionFlags & VictoryCountsCivilians) delivered += DeliveredMembers(CivilianSide);
    return delivered >= 1 && delivered >= CalcVictoryThreshold(country);
}

int QMRCGameStateVictoryHost::MembersStillToDeliver(int side) const {
    int members = 0;
    const QMRCTroopTables& troops = state_.mapContents.troops;
    for (int i = 0; i < troops.GetUsedCount(side); ++i) {
        const TroopRecord* t = troops.GetTroop(side, i);
        if (t && !t->IsEmpty() && (t->condition & TroopRecord::kConditionTransport)) members += t->CountMembers();
    }
    return members;
}

bool QMRCGameStateVictoryHost::CanStillMeetTransportGoal(int country) {
    if (country == CivilianSide) {
        // The civilians' deliveries count for the first country that shares them.
        for (int c = 0; c < CountryCount; ++c) {
            const CountryRecord& r = state_.GetCountry(c);
            if (r.TakesPart() && r.transportPercent && (r.conditionFlags & VictoryCountsCivilians))
                return CanStillMeetTransportGoal(c);
        }
        return true;
    }
    if (country < 0 || country >= CountryCount) return true;
    const CountryRecord& c = state_.GetCountry(country);
    if (!c.transportPercent) return true;
    int reachable = DeliveredMembers(country) + MembersStillToDeliver(country);
    if (c.conditionFlags & VictoryCountsCivilians)
        reachable += DeliveredMembers(CivilianSide) + MembersStillToDeliver(CivilianSide);
    return reachable >= 1 && reachable >= CalcVictoryThreshold(country);
}

bool QMRCGameStateVictoryHost::IsOccupationMet(int country, int mode) {
    QMRCMapContents& map = state_.mapContents;
    for (int slot = 0; slot < map.planes.GetMapLabelCount(); ++slot) {
        const MapLabelRecord* label = map.planes.IsMapLabelUsed(slot) ? map.planes.GetMapLabel(slot) : nullptr;
        if (!label || !label->objective) continue;
        const BuildingRecord* b = map.GetHexBuilding(label->column, label->row);
        if (!b) continue;
        const int owner = b->owner - 1;
        if (mode == 2 && owner == country && b->ownerAtStart != country + 1) return true;
        if (mode == 1 && (b->owner == 0 || (owner != country && !state_.IsAllied(country, owner)))) return false;
    }
    // Mode 1: every target building is held, also when the map names none.
    return mode == 1;
}

bool QMRCGameStateVictoryHost::IsDestructionMet(int country, int mode) const {
    for (int enemy = 0; enemy < CountryCount; ++enemy) {
        if (state_.IsAllied(country, enemy)) continue;
        const int threshold = state_.conditionTroopCount[enemy];
        const int count = state_.CountConditionTroops(enemy);
        if (mode == 2 && count < threshold) return true;
        if (mode == 1 && threshold > 0 && count > 0) return false;
    }
    // Mode 1: no enemy has a troop left that was to be destroyed, also when none was marked.
    return mode == 1;
}

int QMRCGameStateVictoryHost::FindConditionWinner() {
    // The current country is examined first; country 0 takes its place in the order.
    int current = turn_.currentCountry;
    if (current < 0 || current >= CountryCount) current = 0;
    int winner = -1;
    for (int i = 0; i < CountryCount; ++i) {
        const int c = i == 0 ? current : i == current ? 0 : i;
        CountryRecord& country = state_.GetCountry(c);
        if (!country.TakesPart()) continue;
        const bool inForce = (country.conditionFlags & VictoryNeedsAll) != 0;
        int states[3];
        const int modes[3] = {country.occupationCondition, country.destructionCondition, country.transportPercent};
        for (int k = 0; k < 3; ++k) states[k] = inForce && modes[k] ? kUnmet : kNotSet;
        if (modes[0] && IsOccupationMet(c, modes[0])) states[0] = kMet;
        if (modes[1] && IsDestructionMet(c, modes[1])) states[1] = kMet;
        if (modes[2] && IsVictoryConditionMet(c)) states[2] = kMet;
        bool anyMet = false, anyUnmet = false;
        for (int st : states) {
            anyMet = anyMet || st == kMet;
            anyUnmet = anyUnmet || st == kUnmet;
        }
        if (!anyMet || anyUnmet) continue;
        country.result = ResultConditions;
        if (winner < 0) winner = c;
    }
    return winner;
}
