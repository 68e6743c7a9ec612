// The order of a country's destroyed-troop list: by slot (the order of the losses), serial
// number, hex or name. Losses come before free slots in every order but the first; the
// reverse flag turns the whole list round, free slots first.
#pragma once
#include <functional>

#include "gamedata/QMRCGameState.h"

enum QMRCDestroyedSort { DestroyedBySlot = 0, DestroyedBySerial = 1, DestroyedByHex = 2, DestroyedByName = 3 };

// The record a reference names; null when it names no loss (free slot or out of range).
using QMRCDestroyedLookup = std::function<const DestroyedTroopRecord*(int country, int entry)>;

// True when a may stay before b in the order of `mode`.
bool DestroyedTroopMayStayBefore(int mode, const QMRCGameState::DestroyedTroopRef& a,
                                 const QMRCGameState::DestroyedTroopRef& b, const QMRCDestroyedLookup& lookup);

void SortDestroyedTroopList(QMRCGameState::DestroyedTroopRef (&list)[QMRCGameState::DestroyedTroopSlotCount],
                            int mode, bool reverse, const QMRCDestroyedLookup& lookup);

// The lookup over the game state's tables.
QMRCDestroyedLookup DestroyedLookupOf(QMRCGameState& state);
