// What the environment settings dialog edits, as tables: each check box, radio pair or
// triple, with the option field it stands for; and the volume trackbar's scale.
#pragma once
#include "gamedata/QMRCGameOptions.h"

struct EnvironmentBox {
    int id;
    bool QMRCGameOptions::*field;
    int x, y, width;
};

// A radio pair: `on` stores true, `off` false; `first` is the one that starts the group.
struct EnvironmentPair {
    bool QMRCGameOptions::*field;
    EnvironmentBox on, off;
    bool onFirst;
};

const EnvironmentBox* EnvironmentBoxes(int& count);
const EnvironmentPair* EnvironmentPairs(int& count);

// The music and effect volumes (hundredths of a decibel, 0 loudest, -10000 silent) on the
// trackbars' 0..3000 scale: position p is p - 3000, and 0 is silence.
const int kVolumeTrackMax = 3000;
int VolumeOfTrackPosition(int position);
int TrackPositionOfVolume(int volume);
