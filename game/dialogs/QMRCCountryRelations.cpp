#include "game/dialogs/QMRCCountryRelations.h"

#include "gamedata/QMRCGameState.h"

namespace {
int Bits(unsigned mask) {
    int n = 0;
    for (; mask; mask &= mask - 1) ++n;
    return n;
}
uint8_t Bit(int c) { return static_cast<uint8_t>(1u << c); }
}  // namespace

void QMRCCountryRelations::Load(const QMRCGameState& state, int listed, bool troops) {
    for (int c = 0; c < CountryCount; ++c) {
        const CountryRecord& record = state.GetCountry(c);
        alliance[c] = static_cast<uint8_t>(record.allianceMask | Bit(c));
        pact[c] = record.pactMask;
        takesPart[c] = record.player != PlayerNone && record.inGame == 1;
    }
    civilian = state.neutralSide[0];
    listedCount = listed;
    civilianTroops = troops;
}

void QMRCCountryRelations::Store(QMRCGameState& state) const {
    for (int c = 0; c < CountryCount; ++c) {
        state.GetCountry(c).allianceMask = alliance[c];
        state.GetCountry(c).pactMask = pact[c];
    }
    state.neutralSide[0] = civilian;
}

int QMRCCountryRelations::TakingPartCount() const {
    int n = 0;
    for (bool part : takesPart) n += part;
    return n;
}

bool QMRCCountryRelations::HasAlly(int country) const { return Bits(alliance[country] & ~Bit(country)) > 0; }

bool QMRCCountryRelations::CanHavePact(int a, int b) const {
    if (a == b || a < 0 || b < 0 || a >= CountryCount || b >= CountryCount) return false;
    if (!takesPart[a] || !takesPart[b]) return false;
    return (alliance[a] & Bit(b)) == 0;
}

bool QMRCCountryRelations::CanChangeAlliance(int s, int j) const {
    return s != j && takesPart[s] && takesPart[j] && TakingPartCount() > 2;
}

void QMRCCountryRelations::SetAlliance(int s, int j, bool allied) {
    if (!CanChangeAlliance(s, j)) return;
    if (allied) {
        uint8_t u = static_cast<uint8_t>(alliance[s] | alliance[j]);
        if (Bits(u) >= listedCount) {
            // Everybody would be allied: the lowest other member leaves.
            for (int k = 0; k < CountryCount; ++k)
                if ((u & Bit(k)) && k != s && k != j) {
                    alliance[k] = Bit(k);
                    u = static_cast<uint8_t>(u & ~Bit(k));
                    break;
                }
        }
        for (int c = 0; c < CountryCount; ++c)
            if (u & Bit(c)) alliance[c] = u;
    } else {
        const uint8_t rest = static_cast<uint8_t>(alliance[s] & ~Bit(j));
        alliance[j] = Bit(j);
        for (int c = 0; c < CountryCount; ++c)
            if (rest & Bit(c)) alliance[c] = rest;
    }
    // Allies have no pacts.
    for (int a = 0; a < CountryCount; ++a)
        for (int b = 0; b < CountryCount; ++b)
            if (!CanHavePact(a, b)) pact[a] = static_cast<uint8_t>(pact[a] & ~Bit(b));
    SyncCivilian();
}

bool QMRCCountryRelations::SetPact(int s, int j, bool on) {
    if (on && !CanHavePact(s, j)) return false;
    if (on) {
        pact[s] |= Bit(j);
        pact[j] |= Bit(s);
    } else {
        pact[s] = static_cast<uint8_t>(pact[s] & ~Bit(j));
        pact[j] = static_cast<uint8_t>(pact[j] & ~Bit(s));
    }
    return true;
}

void QMRCCountryRelations::SyncCivilianFrom(int n) {
    civilian = 0;
    for (int c = 0; c < CountryCount; ++c)
        if (alliance[n] & Bit(c)) civilian |= Bit(c);
}

void QMRCCountryRelations::SyncCivilian() {
    if (!civilianTroops) return;
    int n = -1;
    for (int c = 0; c < CountryCount && n < 0; ++c)
        if ((civilian & Bit(c)) && takesPart[c]) n = c;
    for (int c = 0; c < CountryCount && n < 0; ++c)
        if (takesPart[c]) n = c;
    if (n >= 0) SyncCivilianFrom(n);
}

void QMRCCountryRelations::SetCivilian(int s, bool on) {
    if (!civilianTroops || !takesPart[s]) return;
    int n = s;
    if (!on)
        for (int t = 0; t < CountryCount; ++t)
            if (takesPart[t] && !(alliance[s] & Bit(t))) {
                n = t;
                break;
            }
    SyncCivilianFrom(n);
}

void QMRCCountryRelations::KeepEnemyAfterDropOut() {
    int f = -1;
    for (int c = 0; c < CountryCount && f < 0; ++c)
        if (takesPart[c]) f = c;
    const int n = TakingPartCount();
    if (f < 0 || n <= 1) return;
    int alliedTakingPart = 0;
    for (int c = 0; c < CountryCount; ++c) alliedTakingPart += takesPart[c] && (alliance[f] & Bit(c));
    if (alliedTakingPart != n) return;
    for (int c = 0; c < CountryCount; ++c)
        if (c != f) alliance[c] = static_cast<uint8_t>(alliance[c] & ~Bit(f));
    alliance[f] = Bit(f);
    SyncCivilian();
}
