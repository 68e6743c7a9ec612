#include "editor/shell/QMRMECApplication.h"

#include "framework/swApplication.h"

void QMRMECApplication::Run() {
    // The editor's main window arrives with its shell; until then the program ends at once.
}
