// Experience ranks, their marks and the progress toward the next rank, and the gains
// that rule 12 grants.
#pragma once

const int kExperienceRanks = 6;  // ranks 0-5

// The number of thresholds (200, 500, 1000, 1700, 2500) the experience reaches.
int GetExperienceRank(int experience);
const char* GetExperienceMark(int rank);  // "Ｅ" ... "★"; "" outside 0-5
// Progress within the rank in percent; 100 at the top rank.
int GetExperiencePercent(int experience);
// Progress in tens of points: the points above the rank's threshold and the rank's width.
void GetExperienceBand(int experience, int& current, int& width);

// A campaign divides every gain: rounded up, at least 1; gains of 0 or less pass as they
// are. A divisor of 0 or below counts as 1.
int ScaleByCampaignDivisor(int value, int divisor);

// The four gains; `liveMembers` is the troop's live member count.
int ExperienceSupportGain(int liveMembers);  // (members + 1) / 2 x 10
int ExperienceBaseGain();                    // 10
int ExperienceHalfGain(int liveMembers);     // (members + 1) / 2
int ExperienceLargeGain();                   // 50
