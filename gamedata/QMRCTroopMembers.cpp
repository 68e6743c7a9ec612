// Member strengths and their effects on the troops aboard and on the statistics;
// experience gains.
#include <algorithm>

#include "gamedata/QMRCTroopRules.h"
#include "gamedata/TroopExperience.h"

void QMRCTroopRules::SetMembers(int side, int index, const int16_t* strengths, int byCountry) {
    SetMembersAt(side, index, strengths, byCountry, 0);
}

void QMRCTroopRules::SetMembersAt(int side, int index, const int16_t* strengths, int byCountry,
                                  int depth) {
    const Troop t = Find(side, index);
    if (!t) return;
    const int perTroop = t.weapon->membersPerTroop;
    const int full = t.weapon->strengthPerMember;
    const int sizeBefore = t.record->GetCarrySize(perTroop, full);
    const int membersBefore = t.record->CountMembers();

    int packed = 0;
    uint8_t members[TroopRecord::kMaxMembers] = {};
    for (int i = 0; strengths && i < TroopRecord::kMaxMembers; ++i)
        if (strengths[i] > 0) members[packed++] = static_cast<uint8_t>(strengths[i] & 0xFF);
    std::copy(members, members + TroopRecord::kMaxMembers, t.record->members);

    const int sizeAfter = t.record->GetCarrySize(perTroop, full);
    const int membersAfter = t.record->CountMembers();
    const int country = side;  // missiles (100 + c) feed no country's counters
    if (country < QMRCTroopTables::kCountries) game_.OnMembersLost(country, membersBefore - membersAfter);
    if (t.record->condition & TroopRecord::kConditionTransport) game_.OnTransportTroopChanged();

    // The troops aboard shrink with their carrier. Cargo chains hold at most 35 troops, so
    // a deeper one can only be a loop in damaged data.
    const bool sizeLimit = game_.Board().GetRuleOption(RuleSwitchId::CarrySizeLimit) != 0;
    for (int e = 0; e < TroopRecord::kCargoEntries && depth <= QMRCTroopTables::kMaxCarryChain; ++e) {
        int cargoSide = side;
        const int ref = t.record->GetCargo(e, cargoSide);
        if (ref == 0) continue;
        const Troop u = Find(cargoSide, ref - 1);
        if (!u) continue;
        const int size = u.record->GetCarrySize(u.weapon->membersPerTroop, u.weapon->strengthPerMember);
        int target;
        if (sizeLimit) {
            if (sizeAfter >= size) continue;
            target = sizeAfter;
        } else {
            if (sizeBefore <= 0) continue;  // nothing to scale by
            target = sizeAfter * size / sizeBefore;
            if (target == 0 && sizeAfter > 0) target = 1;
        }
        if (target >= size) continue;
        int16_t kept[TroopRecord::kMaxMembers] = {};
        if (u.weapon->membersPerTroop == 1) {
            int strength = target * u.weapon->strengthPerMember / 10;
            if (strength < 1 && target > 0) strength = 1;
            kept[0] = static_cast<int16_t>(strength);
        } else {
            const int keep = std::min((target * u.weapon->membersPerTroop + 9) / 10,
                                      TroopRecord::kMaxMembers);
            for (int i = 0; i < keep; ++i) kept[i] = u.record->members[i];
        }
        SetMembersAt(cargoSide, ref - 1, kept, byCountry, depth + 1);
    }

    if (sizeAfter < sizeBefore) {
        const int lost = membersBefore - membersAfter;
        if (byCountry >= 0 && byCountry < QMRCTroopTables::kCountries) game_.AddKills(byCountry, lost);
        game_.AddLosses(country, t.record->weaponId, lost, sizeBefore - sizeAfter);
        if (sizeAfter == 0) {
            game_.OnTroopDestroyed(byCountry < QMRCTroopTables::kCountries ? byCountry : -1,
                                   country < QMRCTroopTables::kCountries ? country : -1);
        }
    }
}

void QMRCTroopRules::GainExperience(int side, int index, int amount) {
    TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (!troop || game_.Board().GetRuleOption(RuleSwitchId::Experience) == 0) return;
    if (game_.IsCampaignGame()) amount = ScaleByCampaignDivisor(amount, game_.GetCampaignExperienceDivisor());
    troop->AddExperience(amount);
}

void QMRCTroopRules::GainExperienceSupport(int side, int index) {
    const TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (troop) GainExperience(side, index, ExperienceSupportGain(troop->CountMembers()));
}

void QMRCTroopRules::GainExperienceBase(int side, int index) {
    GainExperience(side, index, ExperienceBaseGain());
}

void QMRCTroopRules::GainExperienceHalf(int side, int index) {
    const TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (troop) GainExperience(side, index, ExperienceHalfGain(troop->CountMembers()));
}

void QMRCTroopRules::GainExperienceLarge(int side, int index) {
    GainExperience(side, index, ExperienceLargeGain());
}
