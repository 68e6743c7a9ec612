// One computer action phase for a side: opens the progress window, picks the country's
// target country, lets the troops act through the doctrine runner, and answers a result
// code (QMRCThinkResult) that says whether the phase ended normally or was cut short.
#pragma once
#include "game/ai/QMRCThinkContext.h"

class QMRCThinkProc {
public:
    // Sets up the turn; returns once the progress window has shown 0 percent.
    QMRCThinkProc(QMRCThinkContext& context, int side);
    int Run();
    void ChooseTargetCountry();
    // With the developer switch on: reports the troops that hexes and buildings lose track of.
    void CheckConsistency();

    // The supply step of a side when the supply phase is off; set by the player.
    void (*runAutoSupply)(void* owner, int side) = nullptr;
    void* supplyOwner = nullptr;

private:

    QMRCThinkContext& context_;
    QMRCThinkWorld& world_;
    int side_;
    int attitude_;
};
