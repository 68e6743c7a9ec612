// Checks and choices made when play starts: which country a loaded game resumes with, and
// the repair of cargo records that name troops which are gone or not aboard.
#pragma once

struct CountryRecord;
class QMRCTroopTables;

// A loaded game resumes with its current country when a user plays it, else with the next
// country in cyclic order that takes part, is alive and is played by a user; when there is
// none the current country stays.
int ChooseResumeCountry(const CountryRecord countries[8], int currentCountry);

// Empties the cargo entries of the side's carriers that name a troop which does not exist
// or is not marked as carried, and clears the carries-others flag of a carrier left with
// nothing aboard. Each repair is written to the debugger output.
void CheckCarriedTroops(QMRCTroopTables& troops);
void CheckCarriedTroop(QMRCTroopTables& troops, int side, int troop);
