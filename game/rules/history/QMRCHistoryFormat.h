// One action-history record as the comma-separated line the history window shows, as
// the viewing country may see it.
#pragma once
#include <string>

#include "gamedata/QMRCHistoryLog.h"

class QMRCGameState;

// The entry's event word by its kind's descriptor; null for a byte that names no kind.
const char* HistoryEventWord(const HistoryRecord& record);
void FormatHistoryLine(const HistoryRecord& record, int viewer, const QMRCGameState& game,
                       std::string& out);
// "[B]name" for a participant the viewer saw (or its own), else "Unknwon".
void FormatHistoryParticipant(const HistoryRecord& record, int slot, int viewer, std::string& out);
// A building's owner colour ("中立" for none) and its terrain name; other terrain by name.
void FormatHistoryLand(int landType, int ownerPlusOne, const QMRCGameState& game, std::string& out);
