// The placement choice: when a click on the map could mean several things, a small modal
// popup of the candidates (troops of the cell, the building, "place here", ...) lets the
// author pick one. Entries are 32-bit values: a troop as side | troop index << 16, or a
// code in the low half. A building or a carrier has an arrow that opens a nested popup of
// the troops inside it, so that stored and carried troops can be picked too.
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

// The popup's controls: one entry button per row, its expand button beside it, and the
// hidden default button that takes the focus while a nested popup is open.
enum QMRMECChoiceControl { kChoiceFirstEntry = 1100, kChoiceFirstExpand = 1303, kChoiceFocusSink = 1505 };

// Whether an entry may be chosen in the mode.
bool IsChoiceEnabled(const QMRMECDocument& doc, uint32_t entry, int mode);
// Whether an entry has entries below it (its expand button is enabled).
bool IsChoiceExpandable(const QMRMECDocument& doc, uint32_t entry, int mode);
// The entries below an expandable one: a building's stored troops (and "store here" where
// the mode allows), a carrier's cargo (and "load here" when placing a troop it can take).
std::vector<uint32_t> ExpandChoice(const QMRMECDocument& doc, uint32_t entry, int mode);
// The production column's text of an entry: "生産%3dt" for a troop being produced.
std::string ChoiceProductionText(const QMRMECDocument& doc, uint32_t entry);
// The colour of a troop's name: grey while produced, green with an auto-move order.
COLORREF ChoiceNameColour(const QMRMECDocument& doc, uint32_t entry);
// The entry's line in the list.
std::string ChoiceText(const QMRMECDocument& doc, uint32_t entry);
// Runs the list modally with its top-left at `at` (screen); the chosen entry, or -1.
int64_t RunPlacementChoice(HWND owner, const QMRMECDocument& doc, const std::vector<uint32_t>& entries, int mode,
                           POINT at);
