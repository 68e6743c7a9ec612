#include "game/rules/commands/QMRCAttackSequence.h"

#include <algorithm>
#include <cstring>

#include "game/rules/board/QMRCScopedTroopChange.h"
#include "game/rules/search/QMRCNeighbourTroops.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kMisfireOdds[kExperienceRanks] = {10, 20, 30, 50, 70, 100};
const int kAreaEffect = 0x04;
const int kArmamentTorpedo = 5;
const int kGroundLayer = 3;
const int kAreaHitExperience = 10;

}  // namespace

// Helpers -------------------------------------------------------------------------------------

int QMRCAttackSequence::RankOf(int n) const { return GetExperienceRank(state_.pair.side[n].experienceBefore); }

int QMRCAttackSequence::GainScaled(int amount) const {
    QMRCGameServices& game = values_.Game();
    return game.IsCampaignGame() ? ScaleByCampaignDivisor(amount, game.GetCampaignExperienceDivisor()) : amount;
}

bool QMRCAttackSequence::IsOwnOrAllied(int country, int other) const {
    return country == other || values_.Game().Board().IsAllied(country, other);
}

bool QMRCAttackSequence::IsAreaAttack() const {
    const CombatantRecord& a = state_.pair.side[0];
    TroopRecord* troop;
    TroopWeapon weapon;
    if (a.slot < 0 || a.slot >= kArmamentSlots || !values_.GetTroop(a.owner, a.index, troop, weapon)) return false;
    return (distance_ > 1 || weapon.unitClass == UnitClassWarhead) &&
           (weapon.slots[a.slot].flags & kAreaEffect) != 0;
}

// Fire ----------------------------------------------------------------------------------------

int QMRCAttackSequence::ResolveFire(int n, bool critical) {
    QMRCCombatantPair& pair = state_.pair;
    const CombatantRecord& s = pair.side[n];
    CombatantRecord& o = pair.side[1 - n];
    TroopRecord* target;
    TroopWeapon targetWeapon;
    const int p = values_.GetTroop(o.owner, o.index, target, targetWeapon) ? targetWeapon.strengthPerMember : 0;
    const int expected = values_.CalcExpectedSideDamage(n, pair);
    const int cap = expected + 2 * p;
    const int floor = expected - 2 * p;
    const int hit = values_.CalcHitChance(n, pair, true);
    const bool full = critical && state_.criticalHit[n];
    int total = 0, hits = 0;
    const int shots = s.shots * s.liveUnits;
    for (int j = 0; j < shots; ++j) {
        if (values_.Random(0, 99) >= hit) continue;
        ++hits;
        int damage = full ? s.hitDamage : values_.RollDamage(n, pair);
        int member = -1;
        for (int k = 0; k < 10 && member < 0; ++k)
            if (o.strength[(j + k) % 10] > 0) member = (j + k) % 10;
        if (member < 0) continue;
        damage = std::min<int>(damage, o.strength[member]);
        if (!full) damage = std::min(damage, cap - total);
        if (damage <= 0) continue;
        o.strength[member] = static_cast<int16_t>(o.strength[member] - damage);
        total += damage;
    }
    for (int m = 0; m < 10 && total < floor; ++m) {
        const int take = std::min<int>(o.strength[m], floor - total);
        o.strength[m] = static_cast<int16_t>(o.strength[m] - take);
        total += take;
    }
    return hits;
}

// The sequence --------------------------------------------------------------------------------

void QMRCAttackSequence::ExecuteAttack() {
    QMRCCombatantPair& pair = state_.pair;
    state_.criticalHit[0] = state_.criticalHit[1] = 0;
    state_.attack.Begin();
    misfire_ = hiddenMisfire_ = firstStrike_ = false;
    hits_[0] = hits_[1] = 0;
    victims_.clear();
    destroyed_.clear();
    carrierEntry_ = -1;
    distance_ = GetHexDistance(HexPos{pair.side[0].column, pair.side[0].row},
                               HexPos{pair.side[1].column, pair.side[1].row});
    hexTarget_ = pair.IsHexTarget();
    targetColumn_ = pair.side[1].column;
    targetRow_ = pair.side[1].row;

    if (hexTarget_) TurnHexTargetIntoTroop();
    targetAltitude_ = kGroundLayer;
    if (!hexTarget_) targetAltitude_ = values_.Game().GetWeaponLayer(pair.side[1].weaponId);
    AskCounterWeapon();
    if (distance_ > 1 && values_.Rule(RuleSwitchId::Misfire)) RollMisfire();
    RollCriticalHits();

    const CombatantRecord& d = pair.side[1];
    const bool spared = misfire_ && !values_.Rule(RuleSwitchId::FriendlyFireDamage) && pair.IsSideValid(1) &&
                        IsOwnOrAllied(pair.side[0].country, d.country);
    if (!spared && pair.IsSideValid(1)) hits_[0] = ResolveFire(0, state_.criticalHit[0] != 0);
    if (IsAreaAttack()) FireAreaEffect();

    if (pair.IsSideValid(1) && !pair.missileStrike && pair.side[1].attack > 0) {
        if (values_.Rule(RuleSwitchId::FirstStrike) && distance_ > 1) {
            firstStrike_ = true;
            pair.UpdateUnitCount(1);
        } else {
            pair.side[1].liveUnits = static_cast<int16_t>(pair.CountUnitsAtStart(1));
        }
        hits_[1] = ResolveFire(1, state_.criticalHit[1] != 0);
    }
    if (pair.IsSideValid(1) && values_.Rule(RuleSwitchId::Experience)) ApplyExperience();
    WriteHistory();
    if (distance_ > 1 && values_.Rule(RuleSwitchId::IndirectGroundTarget) && pair.side[0].owner >= 0 &&
        pair.side[0].owner < 8)
        SetOffMines();

    const bool shown = ShouldShow();
    if (!destroyed_.empty()) DetachCarriedDefender();
    if (shown) Show();
    WriteBack();
    ApplyDiplomacy();
    FinishDeferredRequests();
}

void QMRCAttackSequence::TurnHexTargetIntoTroop() {
    QMRCCombatantPair& pair = state_.pair;
    QMRCGameServices& game = values_.Game();
    const int attacker = pair.side[0].country;
    const MapCellRecord* cell = values_.Map().planes.Cell(targetColumn_, targetRow_);
    const int owner = cell ? cell->territory - 1 : -1;
    if (owner >= 0 && owner < 8 && owner != attacker && attacker < 8 &&
        (game.Board().HasPact(attacker, owner) || game.Board().IsAllied(attacker, owner)))
        removal_.BreakPact(attacker, owner);
    HexStackEntry entry;
    if (!values_.Occupancy().GetHexTroop(targetColumn_, targetRow_, kGroundLayer, entry)) return;
    const TroopRecord* troop = values_.Occupancy().GetTroop(entry);
    if (!troop || game.GetWeaponLayer(troop->weaponId) != kGroundLayer) return;
    if (!values_.Rule(RuleSwitchId::FriendlyFireDamage) && IsOwnOrAllied(attacker, entry.owner)) return;
    const int slot = pair.side[0].slot;
    const uint8_t missileStrike = pair.missileStrike;  // setting a side clears it
    pair.SetDefender(values_, entry.code, entry.index);
    pair.ChooseWeapons(values_);
    pair.side[0].slot = static_cast<int16_t>(slot);
    pair.missileStrike = missileStrike;
    pair.EstimateResults(values_);
}

void QMRCAttackSequence::AskCounterWeapon() {
    QMRCCombatantPair& pair = state_.pair;
    QMRCCommandHost& host = values_.Host();
    const CombatantRecord& d = pair.side[1];
    if (!host.GetOption(kOptionSelArms) || !pair.IsSideValid(1) || d.slot < 0 || d.country >= 8 ||
        !host.Board().IsHumanSide(d.country))
        return;
    if (!host.Windows().RunAttackSelect(pair, false, kSelectCounter)) pair.side[1].slot = -1;
    pair.EstimateResults(values_);
}

void QMRCAttackSequence::RollMisfire() {
    QMRCCombatantPair& pair = state_.pair;
    CombatantRecord& a = pair.side[0];
    TroopRecord* attacker;
    TroopWeapon weapon;
    if (!values_.GetTroop(a.owner, a.index, attacker, weapon)) return;
    const bool torpedo = a.slot >= 0 && a.slot < kArmamentSlots && weapon.slots[a.slot].kind == kArmamentTorpedo;
    if (torpedo) {
        bool water = false;
        for (int dir = 0; dir < kHexDirections && !water; ++dir) {
            HexPos n;
            values_.Map().planes.GetHexNeighbor(n, targetColumn_, targetRow_, dir);
            water = n.column >= 0 && values_.GetMoveCost(n.column, n.row, kMoveTypeShip) > 0;
        }
        if (!water) return;
    }
    if (attacker->misfireCooldown > 0) {
        --attacker->misfireCooldown;
        return;
    }
    const int odds = kMisfireOdds[RankOf(0)];
    if (values_.Random(0, odds - 1) != 0) return;
    attacker->misfireCooldown = static_cast<uint8_t>(odds / 2);
    int column, row;
    if (!FindStrayHex(column, row)) return;  // nowhere else to go: the shot lands as aimed
    misfire_ = true;

    QMRCGameServices& game = values_.Game();
    const int viewer = values_.Host().Board().GetViewingCountry();
    const CombatantRecord& d = pair.side[1];
    if (viewer < 8 && !game.IsTroopVisibleTo(viewer, a.owner, a.index) &&
        !(pair.IsSideValid(1) && game.IsTroopVisibleTo(viewer, d.owner, d.index)))
        hiddenMisfire_ = true;

    const int firstCode = d.owner, firstIndex = d.index;
    const bool wasTroop = pair.IsSideValid(1);
    HexStackEntry entry;
    if (values_.Occupancy().GetHexTroop(column, row, targetAltitude_, entry)) {
        const TroopRecord* troop = values_.Occupancy().GetTroop(entry);
        const bool first = wasTroop && entry.code == firstCode && entry.index == firstIndex;
        if (!first && troop && game.GetWeaponLayer(troop->weaponId) == targetAltitude_) {
            const uint8_t missileStrike = pair.missileStrike;
            pair.SetDefender(values_, entry.code, entry.index);
            pair.missileStrike = missileStrike;
            pair.side[1].slot = -1;  // a stray shot gets no answer
            pair.EstimateResults(values_);
        } else {
            pair.ClearSide(1);
        }
    } else if (pair.IsHexTarget()) {
        pair.side[1].index = static_cast<int16_t>(row * 256 + column);
        pair.side[1].column = column;
        pair.side[1].row = row;
    } else {
        pair.ClearSide(1);
    }
    // The stray hex is the target now, also when nobody stands there.
    pair.side[1].column = column;
    pair.side[1].row = row;
    targetColumn_ = column;
    targetRow_ = row;
    pair.side[1].known = 0;
}

bool QMRCAttackSequence::FindStrayHex(int& column, int& row) {
    const CombatantRecord& a = state_.pair.side[0];
    TroopRecord* attacker;
    TroopWeapon weapon;
    const bool torpedo = values_.GetTroop(a.owner, a.index, attacker, weapon) && a.slot >= 0 &&
                         a.slot < kArmamentSlots && weapon.slots[a.slot].kind == kArmamentTorpedo;
    const int start = values_.Random(0, 5);
    for (int k = 0; k < kHexDirections; ++k) {
        HexPos n;
        values_.Map().planes.GetHexNeighbor(n, targetColumn_, targetRow_, (start + k) % kHexDirections);
        if (n.column < 0 || values_.GetEffectiveLandType(n.column, n.row) == 0) continue;
        if (torpedo && values_.GetMoveCost(n.column, n.row, kMoveTypeShip) <= 0) continue;
        column = n.column;
        row = n.row;
        return true;
    }
    return false;
}

void QMRCAttackSequence::RollCriticalHits() {
    if (!values_.Rule(RuleSwitchId::CriticalHit)) return;
    for (int n = 0; n < 2; ++n)
        if (state_.pair.IsSideValid(n) && values_.Random(0, 99) < (RankOf(n) + 1) * 5) state_.criticalHit[n] = 1;
}

void QMRCAttackSequence::FireAreaEffect() {
    const QMRCCombatantPair& pair = state_.pair;
    const CombatantRecord& a = pair.side[0];
    QMRCGameServices& game = values_.Game();
    const bool friendlyFire = values_.Rule(RuleSwitchId::FriendlyFireDamage);
    ForEachNeighbourTroop(values_.Occupancy(), values_.Map().planes, targetColumn_, targetRow_,
                          [&](HexPos, const HexStackEntry& e) {
        if (pair.IsSideValid(1) && e.code == pair.side[1].owner && e.index == pair.side[1].index) return true;
        TroopRecord* troop = values_.Occupancy().GetTroop(e);
        if (!troop || game.GetWeaponLayer(troop->weaponId) != targetAltitude_) return true;
        if (!friendlyFire && IsOwnOrAllied(a.country, e.owner)) return true;

        QMRCCombatantPair area = pair;
        area.SetDefender(values_, e.code, e.index);
        area.side[0] = a;
        area.EstimateDefenderResults(values_);
        CombatantRecord& v = area.side[1];
        if (area.side[0].attack > 0) {
            const int hit = values_.CalcHitChance(0, area, true);
            const int shots = area.side[0].shots * area.side[0].liveUnits;
            for (int j = 0; j < shots; ++j) {
                if (values_.Random(0, 99) >= hit) continue;
                ++hits_[0];
                for (int k = 0; k < 10; ++k) {
                    int16_t& member = v.strength[(j + k) % 10];
                    if (member <= 0) continue;
                    member = static_cast<int16_t>(std::max(0, member - area.side[0].hitDamage));
                    break;
                }
            }
        }
        AreaVictim victim{e.code, e.index, {}, v.experienceBefore, v.experienceBefore, false};
        if (area.CountUnitsNow(1) == 0) {
            victim.destroyed = true;
            destroyed_.push_back({e.code, e.index});
            if (misfire_ && game.Board().IsAllied(a.country, e.owner) && e.owner < 16)
                state_.friendlyKillMask |= static_cast<uint16_t>(1 << e.owner);
        }
        if (values_.Rule(RuleSwitchId::Experience))
            v.experience = static_cast<int16_t>(
                std::min(+TroopRecord::kMaxExperience, v.experience + GainScaled(kAreaHitExperience)));
        victim.experienceAfter = v.experience;
        if (!victim.destroyed) {
            // Written now for the statistics; the map keeps the old strengths until
            // the display is over.
            const QMRCScopedTroopChange keepStrengths(*troop);
            area.ApplyToTroop(values_, 1);
            for (int i = 0; i < 10; ++i) victim.strength[i] = troop->members[i];
        }
        victims_.push_back(victim);
        values_.Host().AddBattle(area, true, misfire_);
        return true;
    });
}

void QMRCAttackSequence::ApplyExperience() {
    QMRCCombatantPair& pair = state_.pair;
    const int r0 = RankOf(0), r1 = RankOf(1);
    const int lost1 = pair.CountUnitsAtStart(1) - pair.CountUnitsNow(1);
    const int lost0 = pair.CountUnitsAtStart(0) - pair.CountUnitsNow(0);
    const int wiped1 = pair.CountUnitsNow(1) == 0 ? 1 : 0;
    const int wiped0 = pair.CountUnitsNow(0) == 0 ? 1 : 0;
    auto add = [&](CombatantRecord& s, int gain) {
        s.experience = static_cast<int16_t>(std::min(+TroopRecord::kMaxExperience, s.experience + GainScaled(gain)));
    };
    if (!hexTarget_) add(pair.side[0], (5 * wiped1 + lost1 * (std::max(0, r1 - r0) + 1) + 5) * 10);
    add(pair.side[1], (5 * wiped0 + lost0 * (std::max(0, r0 - r1) + 1) + 5) * 10);
}

void QMRCAttackSequence::WriteHistory() {
    QMRCCombatantPair& pair = state_.pair;
    QMRCCommandHost& host = values_.Host();
    if (pair.missileStrike)
        host.AddMissileHit(pair);
    else if (pair.IsSideValid(1))
        host.AddBattle(pair, false, misfire_);
    else if (pair.IsHexTarget())
        host.AddGroundAttack(pair, false);
    else if (misfire_)
        host.AddGroundAttack(pair, true);
}

void QMRCAttackSequence::SetOffMines() {
    const int acting = state_.pair.side[0].country;
    std::vector<HexPos> hexes{HexPos{targetColumn_, targetRow_}};
    if (IsAreaAttack())
        for (int dir = 0; dir < kHexDirections; ++dir) {
            HexPos n;
            values_.Map().planes.GetHexNeighbor(n, targetColumn_, targetRow_, dir);
            if (n.column >= 0) hexes.push_back(n);
        }
    for (const HexPos& h : hexes) {
        MapCellRecord* cell = values_.Map().planes.Cell(h.column, h.row);
        if (!cell || cell->mineKind != MapCellRecord::kLandMine || cell->mineCount == 0) continue;
        const bool known = acting >= 0 && acting < 8 && (cell->mineKnownBy >> acting & 1);
        cell->DetonateMines(values_.RandomPool());
        if (known && cell->mineKind == MapCellRecord::kNoMine)
            values_.Host().AddMineRemoval(state_.pair.side[0].owner, state_.pair.side[0].index, h.column,
                                          h.row, true);
    }
}

// Display -------------------------------------------------------------------------------------

bool QMRCAttackSequence::ShouldShow() const {
    const QMRCCombatantPair& pair = state_.pair;
    QMRCCommandHost& host = values_.Host();
    const int attacker = pair.side[0].country, defender = pair.side[1].country;
    const bool involved = host.GetOption(kOptionFightOfAll) || (attacker < 8 && host.Board().IsHumanSide(attacker)) ||
                          (pair.IsSideValid(1) && defender < 8 && host.Board().IsHumanSide(defender));
    return involved && host.Windows().IsMainWindowShown() && !hiddenMisfire_;
}

void QMRCAttackSequence::Show() {
    const QMRCCombatantPair& pair = state_.pair;
    QMRCCommandHost& host = values_.Host();
    const int viewer = host.Board().GetViewingCountry();
    if (viewer >= 8) return;
    const CombatantRecord& a = pair.side[0];
    const CombatantRecord& d = pair.side[1];
    const bool seeAttacker = host.IsTroopSeenAt(viewer, a.owner, a.index, a.column, a.row);
    bool seeDefender = false;
    if (pair.IsSideValid(1))
        seeDefender = host.IsTroopSeenAt(viewer, d.owner, d.index, d.column, d.row) ||
                      (d.known && values_.Game().Board().IsAllied(viewer, a.country));
    else if (pair.IsHexTarget())
        seeDefender = seeAttacker;
    if (!seeAttacker && !seeDefender) return;

    const bool bombAnim = host.GetOption(kOptionMapOnBombAnim) != 0;
    if (bombAnim || host.GetOption(kOptionMovingFight))
        host.Windows().PlayLineEffect(a.column, a.row, misfire_ ? -1 : targetColumn_, misfire_ ? -1 : targetRow_);
    if (misfire_ && seeAttacker && host.GetOption(kOptionShowSwerve))
        host.Windows().ShowEventNotice(kNoticeMisfire, a.owner, a.index);
    if (host.GetOption(kOptionShowFight) && (pair.IsHexTarget() || pair.IsSideValid(1))) ShowBattle();
    if (!bombAnim) return;
    const bool area = IsAreaAttack();
    if (area) host.Windows().PlayAreaExplosion(targetColumn_, targetRow_);
    if (pair.IsSideValid(1)) host.Windows().RedrawHex(d.column, d.row);
    for (const AreaVictim& v : victims_) {
        const TroopRecord* troop = values_.Map().troops.GetTroop(v.code, v.index);
        if (troop) host.Windows().RedrawHex(troop->column, troop->row);
    }
    if (seeAttacker && (pair.CountUnitsNow(0) == 0 || pair.missileStrike))
        host.Windows().PlayExplosion(a.column, a.row, a.owner, a.index);
    if (seeDefender && pair.IsSideValid(1) && pair.CountUnitsNow(1) == 0)
        host.Windows().PlayExplosion(d.column, d.row, d.owner, d.index);
    if (misfire_ && !area) host.Windows().PlayBombardment(targetColumn_, targetRow_);
    for (const AreaVictim& v : victims_) {
        if (!v.destroyed) continue;
        const TroopRecord* troop = values_.Map().troops.GetTroop(v.code, v.index);
        if (!troop || troop->IsEmpty() ||
            !host.IsTroopSeenAt(viewer, v.code, v.index, troop->column, troop->row))
            continue;
        host.Windows().PlayExplosion(troop->column, troop->row, v.code, v.index);
        removal_.ClearHexSlotOf(v.code, v.index);
        removal_.DestroyTroop(v.code, v.index);
    }
}

void QMRCAttackSequence::ShowBattle() {
    const QMRCCombatantPair& pair = state_.pair;
    const bool night = values_.Game().IsNight();
    const int viewer = values_.Host().Board().GetViewingCountry();
    BattleDisplaySide sides[2];
    for (int n = 0; n < 2; ++n) {
        const CombatantRecord& s = pair.side[(n == 1 && pair.IsHexTarget()) ? 0 : n];
        BattleDisplaySide& out = sides[n];
        const bool shown = !(n == 1 && pair.IsHexTarget()) &&
                           values_.Host().IsTroopSeenAt(viewer, s.owner, s.index, s.column, s.row);
        out.countryShown = shown ? s.country : 9;  // a hex target is never shown
        out.weaponId = s.weaponId;
        out.slot = s.slot;
        out.landType = values_.GetEffectiveLandType(s.column, s.row);
        const int from = (n == 1 && pair.IsHexTarget()) ? 0 : n;
        out.unitsAtStart = pair.CountUnitsAtStart(from);
        out.unitsNow = pair.CountUnitsNow(from);
        out.valueAtStart = pair.EvaluateAtStart(values_, from);
        out.valueNow = pair.EvaluateNow(values_, from);
        out.critical = state_.criticalHit[n] != 0;
        out.hits = hits_[n];
        out.firstStrike = n == 0 && firstStrike_;
        out.night = night;
    }
    QMRCCommandHost& host = values_.Host();
    host.Windows().ShowBattle(sides[0], sides[1], state_.battleByMessage != 0);
    // Without the animation the simple panel ran modally on this thread: a battle shown for a
    // computer's move, an interception or a missile leaves the main window in front after it.
    if (state_.battleByMessage && !host.GetOption(kOptionFightOnReal)) host.Windows().BringMainWindowToFront();
}

// Write-back ----------------------------------------------------------------------------------

void QMRCAttackSequence::DetachCarriedDefender() {
    const CombatantRecord& d = state_.pair.side[1];
    if (!state_.pair.IsSideValid(1)) return;
    const TroopRecord* defender = values_.Map().troops.GetTroop(d.owner, d.index);
    if (!defender || !defender->HasFlag(TroopRecord::kCarried)) return;
    TroopRecord* carrier = values_.Map().troops.GetTroop(defender->carrierSide - 1, defender->carrierRef - 1);
    if (!carrier) return;
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int side = defender->carrierSide - 1;
        if (carrier->GetCargo(e, side) == d.index + 1 && side == d.owner) {
            carrier->ClearCargo(e);
            carrierCode_ = defender->carrierSide - 1;
            carrierIndex_ = defender->carrierRef - 1;
            carrierEntry_ = e;
            return;
        }
    }
}

void QMRCAttackSequence::PutBackCarriedDefender() {
    if (carrierEntry_ < 0) return;
    const int entry = carrierEntry_;
    carrierEntry_ = -1;
    const CombatantRecord& d = state_.pair.side[1];
    TroopRecord* carrier = values_.Map().troops.GetTroop(carrierCode_, carrierIndex_);
    TroopRecord* defender = values_.Map().troops.GetTroop(d.owner, d.index);
    if (!carrier || carrier->IsEmpty() || !defender || defender->IsEmpty()) return;
    if (d.owner == kCivilianSide && carrierCode_ != kCivilianSide)
        carrier->SetNeutralCargo(entry, d.index);
    else
        carrier->SetCargo(entry, d.index);
    carrier->flags |= TroopRecord::kCarries;
    defender->flags |= TroopRecord::kCarried;
    defender->carrierSide = static_cast<uint8_t>(carrierCode_ + 1);
    defender->carrierRef = static_cast<uint16_t>(carrierIndex_ + 1);
}

void QMRCAttackSequence::WriteBack() {
    QMRCCombatantPair& pair = state_.pair;
    QMRCCommandHost& host = values_.Host();
    for (const AreaVictim& v : victims_) {
        if (v.destroyed) continue;
        TroopRecord* troop = values_.Map().troops.GetTroop(v.code, v.index);
        if (troop)
            for (int i = 0; i < 10; ++i) troop->members[i] = static_cast<uint8_t>(v.strength[i]);
    }
    for (const auto& d : destroyed_) {
        removal_.ClearHexSlotOf(d.first, d.second);
        removal_.DestroyTroop(d.first, d.second);
    }
    PutBackCarriedDefender();
    for (const AreaVictim& v : victims_)
        if (!v.destroyed)
            host.Windows().ShowStrengthChange(v.code, v.index, v.experienceBefore, v.experienceAfter, host.GameThreadStop());

    if (pair.missileStrike) std::fill(pair.side[0].strength, pair.side[0].strength + 10, 0);
    for (int n = 0; n < 2; ++n) {
        if (!pair.IsSideValid(n)) continue;
        const CombatantRecord& s = pair.side[n];
        pair.ApplyToTroop(values_, n);
        host.Windows().ShowStrengthChange(s.owner, s.index, s.experienceBefore, s.experience, host.GameThreadStop());
        if (pair.CountUnitsNow(n) != 0) continue;
        if (n == 1) {
            const bool acting = s.owner == state_.actingCountry && s.index == state_.actingIndex;
            if (!acting) removal_.DetachAndDestroyTroop(s.owner, s.index);
            if (misfire_ && values_.Game().Board().IsAllied(pair.side[0].country, s.country) && s.country < 16)
                state_.friendlyKillMask |= static_cast<uint16_t>(1 << s.country);
        } else {
            state_.destroyerOfActing = static_cast<uint8_t>(pair.side[1].country);
        }
    }
}

void QMRCAttackSequence::ApplyDiplomacy() {
    const QMRCCombatantPair& pair = state_.pair;
    if (!pair.IsSideValid(1)) return;
    const int attacker = pair.side[0].country, defender = pair.side[1].country;
    if (defender >= 0 && defender < 16) state_.attackedCountries |= static_cast<uint16_t>(1 << defender);
    state_.lastAttacker = static_cast<uint8_t>(attacker);
    if (misfire_ || values_.Host().Board().GetPhase() == kPhaseMissile || attacker == defender) return;
    QMRCGameServices& game = values_.Game();
    if (game.Board().IsAllied(attacker, defender)) {
        if (defender == kCivilianSide)
            removal_.LeaveCivilianAlliance(attacker);
        else
            removal_.LeaveAlliances(attacker);
    }
    if (defender != kCivilianSide && game.Board().HasPact(attacker, defender)) removal_.BreakPact(attacker, defender);
}

void QMRCAttackSequence::FinishDeferredRequests() {
    const QMRCAttackRequests::Request request = state_.attack.End();
    if (request == QMRCAttackRequests::kNone) return;
    values_.Host().Windows().RunDeferredInterrupt();
    if (request == QMRCAttackRequests::kInterruptAndClose) values_.Host().Windows().RepostCloseRequest();
}
