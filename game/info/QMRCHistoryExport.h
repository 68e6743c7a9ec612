// Which history entries the history window lists, and their text export: one line per
// entry, in log order, Shift-JIS with CR LF line ends, written whole or not at all.
#pragma once
#include <string>
#include <vector>

#include "gamedata/QMRCHistoryLog.h"

class QMRCGameState;

// Bit v for viewing country v; every country (255) for a viewer above 7.
int HistoryViewerMask(int viewer);
// An entry belongs to a listed country and its kind's group is switched on.
bool IsHistoryRecordListed(const HistoryRecord& record, int viewerMask, int optionMask);

// The file name the export proposes: "<map name>_<turn>.txt" ("_<turn>.txt" for a map
// without a name), the characters a file name cannot hold replaced by '_'.
std::string HistoryExportFileName(const char* mapName, size_t size, int turn);

// The lines of every listed entry of the log (all turns), oldest first.
void CollectHistoryExportLines(const QMRCHistoryLog& log, int viewer, int viewerMask, int optionMask,
                               const QMRCGameState& game, std::vector<std::string>& lines);

// Writes the lines, each ended by CR LF, through a temporary file that replaces the old
// one only when everything was written. False with the reason when it could not.
bool WriteHistoryTextFile(const std::string& path, const std::vector<std::string>& lines, std::string& error);
