// The phase windows the game thread asks the main window for: the income of the turn, and
// a troop's supply and fill. Each returns once the window has closed.
#pragma once
#include <windows.h>

#include "game/rules/services/QMRCPublishedWait.h"

class QMRCMainWindow;
struct QMRCFillRequest;

void ShowIncomeWindow(QMRCMainWindow& main);
// The fill step's window for a troop, whichever thread asks: the troop's hex flashes first;
// a null request shows nothing.
void ShowFillWindow(QMRCMainWindow& main, QMRCFillRequest* request);
// The game thread's fill or supply request, if it still waits: the troop's hex flashes, the
// window runs, and the waiting thread gets the choices.
void AnswerPhaseWindowRequest(QMRCMainWindow& main, UINT message);

// The screens at the game's end: the ending's newspaper page where the scenario has one and
// the outcome calls for it, then the results report, modal over the main window, with its
// music played by the main window.
void RunGameEndScreens(QMRCMainWindow& main);

// The scenario's briefing before it starts (false: the user went back), or with `review`
// the order sheet during play. True at once when the scenario holds no text.
bool RunBriefing(QMRCMainWindow& main, bool review);
// A campaign's next map, loaded by the game thread: its briefing (or map settings list) is
// shown, then the thread waiting on `slot` goes on.
void AnswerNextMapBriefing(QMRCMainWindow& main, QMRCEventSlot* slot);
