// The placement choice: when a click on the map could mean several things, a small modal
// list of the candidates (troops of the cell, the building, "place here", ...) lets the
// author pick one. Entries are 32-bit values: a troop as side | troop index << 16, or a
// code in the low half.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class QMRMECDocument;

enum QMRMECChoiceCode : uint32_t {
    QMRMECChoiceCell = 250,        // the target cell itself
    QMRMECChoiceBuilding = 1000,   // the building of a cell (column, row in the high bytes)
    QMRMECChoicePlaceHere = 1001,
    QMRMECChoiceLoadHere = 1002,   // high half: the carrier's troop index
    QMRMECChoiceStoreHere = 1003,
    QMRMECChoiceHeading = 1004,
};

enum QMRMECChoiceMode {
    QMRMECChoiceModeTroops = 0,      // troops of a cell
    QMRMECChoiceModeAutoMove = 1,
    QMRMECChoiceModeRouteTarget = 4,
    QMRMECChoiceModePlace = 6,       // placing the tool's troop
    QMRMECChoiceModeMoveTarget = 7,  // where a picked troop goes
};

// The dialog's template (an empty one; the list is made in code).
const int kPlacementChoiceTemplate = 183;

// Whether an entry may be chosen in the mode.
bool IsChoiceEnabled(const QMRMECDocument& doc, uint32_t entry, int mode);
// The entry's line in the list.
std::string ChoiceText(const QMRMECDocument& doc, uint32_t entry);
// Runs the list modally with its top-left at `at` (screen); the chosen entry, or -1.
int64_t RunPlacementChoice(HWND owner, const QMRMECDocument& doc, const std::vector<uint32_t>& entries, int mode,
                           POINT at);
