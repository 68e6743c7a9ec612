// The warnings the rules give a user who acts in person, and the game thread's reports, each
// with its text and its box. The windows show them through the window services
// (QMRCWindowServices::ShowWarning, ReportError, ReportGhostTroops); where no window answers
// them (the headless services, the services over bare handles, a supply step whose sources
// name no window) they are shown on the desktop here, the one place under the rules that opens
// a box: a user who acts in person is told even before a window took over.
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

struct QMRCNoticeBox {
    const char* text;     // null: the report's own text
    const char* caption;
    unsigned style;       // MB_* flags
    bool overMainWindow;  // owned by the application's main window, when there is one
};

const QMRCNoticeBox& NoticeBox(QMRCUserWarning warning);
const QMRCNoticeBox& NoticeBox(QMRCDesktopReport report);

// The box on the desktop, answered through the prompt seam like any other.
void ShowWarningOnDesktop(QMRCUserWarning warning);
void ShowReportOnDesktop(QMRCDesktopReport report, const std::string& text);
