// The relations the map settings edit between the taking-part countries: alliances form
// groups whose members share one mask, at least one enemy always remains, a pact joins
// only countries that are not allied (and always both ways), and while the civilian side
// has troops it is allied with exactly one alliance group.
#pragma once
#include <cstdint>

class QMRCGameState;

class QMRCCountryRelations {
public:
    uint8_t alliance[8] = {};  // bit j: allied with country j; the country's own bit set
    uint8_t pact[8] = {};      // bit j: non-aggression pact with country j
    uint8_t civilian = 0;      // bit c: country c allied with the civilian side
    bool takesPart[8] = {};
    int listedCount = 0;       // countries the dialog lists
    bool civilianTroops = false;

    void Load(const QMRCGameState& state, int listedCount, bool civilianTroops);
    // Writes the masks into the country records and the civilian record.
    void Store(QMRCGameState& state) const;

    int TakingPartCount() const;
    bool HasAlly(int country) const;
    bool CanHavePact(int a, int b) const;
    // Whether the user may change the alliance between s and j.
    bool CanChangeAlliance(int s, int j) const;

    // s and j join (their groups merge; when that would ally every listed country, the
    // lowest other member leaves) or j leaves s's group. Pacts between allies end.
    void SetAlliance(int s, int j, bool allied);
    // Both ways; refused (false) between allies or countries that do not take part.
    bool SetPact(int s, int j, bool on);
    // Moves the civilian alliance to s's group, or away from it to the lowest group that
    // s is not allied with (none: it stays with s).
    void SetCivilian(int s, bool on);
    // The civilian alliance made whole: the group of its lowest member (or of the lowest
    // taking-part country) holds it, nobody else.
    void SyncCivilian();
    // After `country` stopped taking part: when every remaining country is allied with the
    // lowest of them, that one leaves, so that an enemy remains.
    void KeepEnemyAfterDropOut();

private:
    void SyncCivilianFrom(int country);
};
