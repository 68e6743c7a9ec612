// The battle sounds play at the environment setting's effect volume, which is already in
// hundredths of a decibel: the default (0) is the loudest, not silence.
#include <gtest/gtest.h>

#include "game/battle/QMRCBattleSound.h"
#include "gamedata/QMRCGameOptions.h"

namespace {

struct VolumeCase {
    int setting;
    int played;
};

TEST(BattleSoundVolume, PlaysAtTheSettingAsStored) {
    const VolumeCase cases[] = {
        {0, 0},                          // the default: full volume
        {-300, -300},                    // a step down in the environment dialog
        {-2999, -2999},                  // no extra 30 dB taken off
        {kSilentVolume, kSilentVolume},  // the slider at its bottom: silent
        {-20000, kSilentVolume},         // below the device's range: silent, never an error
        {500, 0},                        // above the loudest: the loudest
    };
    for (const VolumeCase& c : cases) {
        QMRCGameOptions options;
        options.seVolume = c.setting;
        EXPECT_EQ(c.played, BattleSoundVolume(options)) << "setting " << c.setting;
    }
}

}  // namespace
