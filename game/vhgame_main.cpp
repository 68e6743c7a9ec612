#include <windows.h>

#include "framework/swApplication.h"
#include "game/shell/QMRCApplication.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    return swProgramEntry(instance, previous, commandLine, show, &QMRCApplication::Run);
}
