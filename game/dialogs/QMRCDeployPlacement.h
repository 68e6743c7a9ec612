// The developer's placement: a new troop of any weapon of a country's production type put
// onto one hex at no cost, outside the turn order. No window; the deployment dialog uses it.
#pragma once
#include <vector>

class QMRCGameState;

// Every weapon of the country's production type that exists, in ascending id order; no
// producible, production-bit or altitude test applies.
std::vector<int> DeployCandidates(const QMRCGameState& state, int country);

// Puts a full troop of the weapon at the hex: its default weapon mode, the lowest free
// serial, entered in the stack slot of its altitude layer. No funds are spent, nothing is
// logged. Refused (-1) when the country has reached its troop limit, when the weapon cannot
// move on the cell's own land type, or when its layer at the hex already holds a troop
// (the troop there would be lost from the hex). The new troop's index otherwise.
int PlaceNewTroop(QMRCGameState& state, int column, int row, int country, int weaponId);
