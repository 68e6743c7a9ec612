#include "gamedata/TroopExperience.h"

namespace {

// Threshold of each rank; rank 0 starts at 0.
const int kRankThresholds[kExperienceRanks] = {0, 200, 500, 1000, 1700, 2500};
const char* const kRankMarks[kExperienceRanks] = {"Ｅ", "Ｄ", "Ｃ", "Ｂ", "Ａ", "★"};

}  // namespace

int GetExperienceRank(int experience) {
    int rank = 0;
    for (int r = 1; r < kExperienceRanks; ++r)
        if (experience >= kRankThresholds[r]) rank = r;
    return rank;
}

const char* GetExperienceMark(int rank) {
    return rank >= 0 && rank < kExperienceRanks ? kRankMarks[rank] : "";
}

int GetExperiencePercent(int experience) {
    const int rank = GetExperienceRank(experience);
    if (rank == kExperienceRanks - 1) return 100;
    const int low = kRankThresholds[rank];
    return (experience - low) * 100 / (kRankThresholds[rank + 1] - low);
}

void GetExperienceBand(int experience, int& current, int& width) {
    const int rank = GetExperienceRank(experience);
    if (rank == kExperienceRanks - 1) {
        current = width = 100;
        return;
    }
    const int low = kRankThresholds[rank];
    current = (experience - low) / 10;
    width = (kRankThresholds[rank + 1] - low) / 10;
}

int ScaleByCampaignDivisor(int value, int divisor) {
    if (value <= 0) return value;
    if (divisor <= 0) divisor = 1;  // a damaged campaign record must not divide by zero
    const int scaled = (value + divisor - 1) / divisor;
    return scaled < 1 ? 1 : scaled;
}

int ExperienceSupportGain(int liveMembers) { return (liveMembers + 1) / 2 * 10; }
int ExperienceBaseGain() { return 10; }
int ExperienceHalfGain(int liveMembers) { return (liveMembers + 1) / 2; }
int ExperienceLargeGain() { return 50; }
