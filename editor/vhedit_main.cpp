#include <windows.h>

#include "editor/shell/QMRMECApplication.h"
#include "framework/swApplication.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    return swProgramEntry(instance, previous, commandLine, show, &QMRMECApplication::Run);
}
