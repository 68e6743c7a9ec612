// The troop list's disband: the box it shows first. A command under way on the map stops it
// with a notice; otherwise the user confirms, warned when it is the side's last troop or one
// the victory conditions name.
#pragma once
#include <windows.h>

struct QMRCDisbandPrompt {
    const char* text;
    const char* caption;
    UINT style;
    bool confirms;  // a yes/no question whose yes disbands; else a notice that stops it
};

// `busy`: a map command is under way; `acting`: the troop is the one acting in it.
// `sideTroops`: the side's troops in play; `conditionBits`: the troop's victory-condition byte.
QMRCDisbandPrompt DisbandPromptFor(bool busy, bool acting, int sideTroops, int conditionBits);
