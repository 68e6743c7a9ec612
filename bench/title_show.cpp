// Shows the game's animated title on its own, without music, so that it runs through every
// stage and stays on its last picture: for looking at the title by hand and for the
// screenshots of tools/screens.sh. Usage: title_show.exe [game folder] [seconds, default 20]
// The game itself ends the title with its opening music; without a sound device it would end
// after a second, before its first stage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_game_folder.h"
#include "game/presentation/QMRCTitleScreen.h"
#include "gamedata/QMRCDataFiles.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : DefaultGameFolder();
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
    SetDataFolderOverride(folder.c_str());
    const UINT kEnded = WM_APP + 1;
    HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    HWND title = CreateTitleScreen(owner, kEnded);
    if (!title) return 1;
    std::printf("title shown\n");  // the screenshots time the title's stages from here
    std::fflush(stdout);
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    MSG msg;
    while (GetTickCount() < end) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == kEnded) {  // a left click ends the title, as in the game
                DestroyWindow(title);
                return 0;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    DestroyWindow(title);
    DestroyWindow(owner);
    return 0;
}
