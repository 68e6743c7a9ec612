#include "game/dialogs/QMRCEnvironmentSettings.h"

#include <algorithm>

namespace {
using O = QMRCGameOptions;

const EnvironmentBox kBoxes[] = {
    {1002, &O::showFight, 14, 382, 163},      {1007, &O::mapOnTroopNum, 24, 67, 109},
    {1008, &O::mapOnBombAnim, 24, 85, 146},   {1009, &O::mapOnLabel, 24, 103, 145},
    {1019, &O::mapOnWinLabel, 24, 137, 174},  {1045, &O::supplyLine, 24, 171, 109},
    {1027, &O::stageNight, 24, 189, 109},     {1042, &O::movingFight, 24, 207, 167},
    {1046, &O::levelEffect, 24, 225, 118},    {1015, &O::showIncome, 24, 278, 138},
    {1040, &O::showBuildDialog, 24, 296, 138}, {1041, &O::showSwerve, 24, 314, 138},
    {1016, &O::showTurnEnd, 24, 332, 138},    {1054, &O::askSupply, 24, 350, 110},
    {1030, &O::selArms, 14, 508, 184},        {1044, &O::askIntercept, 14, 532, 154},
    {1012, &O::playBgm, 232, 31, 125},        {1013, &O::playSe, 232, 49, 125},
    {1014, &O::playChime, 232, 67, 125},      {1035, &O::playMoneyAlarm, 232, 87, 166},
    {1039, &O::hel, 222, 286, 128},           {1028, &O::autoSave, 232, 339, 90},
    {1029, &O::autoSaveCountry, 338, 339, 72}, {1034, &O::writeHistory, 232, 359, 110},
    {1051, &O::showQuickTroop, 232, 460, 150}, {1052, &O::showQuickLand, 232, 480, 150},
};

const EnvironmentPair kPairs[] = {
    {&O::fightOnReal, {1003, nullptr, 52, 415, 92}, {1004, nullptr, 52, 433, 74}, true},
    {&O::fightOfAll, {1006, nullptr, 52, 487, 97}, {1005, nullptr, 52, 469, 100}, false},
    {&O::mapOnLabelSize, {1011, nullptr, 172, 119, 27}, {1010, nullptr, 124, 119, 29}, false},
    {&O::mapOnWinLabelSize, {1021, nullptr, 172, 153, 27}, {1020, nullptr, 124, 153, 29}, false},
    {&O::showUnitIcon, {1037, nullptr, 52, 49, 59}, {1038, nullptr, 124, 49, 73}, true},
    {&O::troopCommandFix, {1018, nullptr, 312, 224, 40}, {1017, nullptr, 248, 224, 40}, false},
    {&O::fixedInfoPanel, {1047, nullptr, 248, 398, 44}, {1048, nullptr, 312, 398, 44}, true},
    {&O::leftInfoPanel, {1049, nullptr, 248, 438, 44}, {1050, nullptr, 312, 438, 44}, true},
};
}  // namespace

const EnvironmentBox* EnvironmentBoxes(int& count) {
    count = static_cast<int>(sizeof kBoxes / sizeof kBoxes[0]);
    return kBoxes;
}

const EnvironmentPair* EnvironmentPairs(int& count) {
    count = static_cast<int>(sizeof kPairs / sizeof kPairs[0]);
    return kPairs;
}

int VolumeOfTrackPosition(int position) {
    position = std::clamp(position, 0, kVolumeTrackMax);
    return position > 0 ? position - kVolumeTrackMax : kSilentVolume;
}

int TrackPositionOfVolume(int volume) {
    // field + 3000, held within the trackbar's range as the trackbar itself holds it.
    return std::clamp(volume + kVolumeTrackMax, 0, kVolumeTrackMax);
}
