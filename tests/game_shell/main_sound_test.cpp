// Which music tracks the music switch silences: every track but the title's, which plays
// whatever the switch says because the title ends when its music ends.
#include <gtest/gtest.h>

#include "game/shell/QMRCMainSound.h"

namespace {

TEST(MainSound, TheMusicSwitchSilencesEveryTrackButTheTitles) {
    struct Case {
        int track;
        bool musicOn;
        bool heard;
    } cases[] = {
        {TrackOpening, true, true},   {TrackOpening, false, true},  // the title's music
        {TrackStart, true, true},     {TrackStart, false, false},
        {1, false, false},            {8, true, true},              // the anthems
        {TrackVictory, false, false}, {TrackDefeat, false, false},
        {TrackEnding, false, false},  {TrackEnding, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QMRCMainSound::IsTrackHeard(c.track, c.musicOn), c.heard)
            << "track " << c.track << (c.musicOn ? " with music on" : " with music off");
}

}  // namespace
