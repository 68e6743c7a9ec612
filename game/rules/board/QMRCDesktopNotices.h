// The warnings the rules give a user who acts in person, and the game thread's reports. The
// windows show them through the window services (QMRCWindowServices::ShowWarning, ReportError,
// ReportGhostTroops); where no window answers them (the headless services, the services over
// bare handles, a supply step whose sources name no window) they go to the desktop through the
// two calls below: a user who acts in person is told even before a window took over. The rules
// open no box themselves: the calls are defined by the window helpers above them, which every
// program that links the rules links too (the desktop_prompts library).
#pragma once
#include <string>

enum class QMRCUserWarning {
    NoFundsForSupply,  // the supply command, when the country cannot pay for any of it
    NoFundsForArms,    // an arms exchange paid from the country's funds
};

enum class QMRCDesktopReport {
    Error,        // a failed automatic save and the like
    GhostTroops,  // the developer's consistency report after a computer turn
};

// The warning's or the report's box on the desktop, over the main window where the warning
// asks for it; answered through the prompt seam like any other box.
void ShowWarningOnDesktop(QMRCUserWarning warning);
void ShowReportOnDesktop(QMRCDesktopReport report, const std::string& text);
