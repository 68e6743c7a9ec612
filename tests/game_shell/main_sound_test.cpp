// Which music tracks the music switch silences: every track but the title's, which plays
// whatever the switch says because the title ends when its music ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/shell/QMRCMainSound.h"
#include "support/temp_folder.h"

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

namespace {

// A standard MIDI file of one track: a long note on channel 1.
void WriteMidiFile(const std::string& path) {
    const unsigned char bytes[] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,                  // format 0, one track, 96 ticks
        'M', 'T', 'r', 'k', 0, 0, 0, 13,                                    // the track, 13 bytes
        0x00, 0x90, 60, 100,                                                // note on
        0x83, 0x60, 0x80, 60, 0,                                            // 480 ticks later: note off
        0x00, 0xFF, 0x2F, 0x00,                                             // end of track
    };
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file != nullptr);
    std::fwrite(bytes, 1, sizeof bytes, file);
    std::fclose(file);
}

}  // namespace

// The map settings' music preview of a MIDI tune is heard on the sequencer even when the
// window has no other music player; a new preview or StopBgm ends it.
TEST(MainSound, AMidiPreviewPlaysWithoutAMusicPlayer) {
    TempFolder folder;
    const std::string tune = folder.Path("anthem.mid");
    WriteMidiFile(tune);
    QMRCMainSound sound;  // never loaded: neither music player nor sound list
    ASSERT_FALSE(sound.HasPlayer());
    sound.PreviewMusic(tune);
    EXPECT_TRUE(sound.IsBgmPlaying());
    sound.StopBgm();
    EXPECT_FALSE(sound.IsBgmPlaying());
}
