// Main of every test executable: the application object as a program would have it, and
// no prompt that could wait for a person.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "framework/swApplication.h"
#include "framework/swPrompt.h"

namespace {
int FailUnexpectedPrompt(const swCPromptRequest& request) {
    std::fprintf(stderr, "unexpected prompt outside a test: %s\n",
                 request.text ? request.text : "(dialog)");
    ADD_FAILURE() << "unexpected prompt: " << (request.text ? request.text : "(dialog)");
    return IDCANCEL;
}
// Wine starts the session's desktop process with the first window a program makes and waits
// ten seconds for it; on a loaded machine that start takes longer, and then every window of
// the program fails to be made. Trying again once the desktop has come up succeeds, so the
// tests begin only when a window can be made (or say why not after a long while).
bool WaitForTheDesktop() {
    const DWORD limitMs = 300000;
    const DWORD start = GetTickCount();
    int tries = 0;
    for (;;) {
        ++tries;
        HWND probe = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        if (probe) {
            DestroyWindow(probe);
            if (tries > 1) {
                std::fprintf(stderr, "test: the desktop came up after %d tries (%lu ms)\n", tries,
                             static_cast<unsigned long>(GetTickCount() - start));
            }
            return true;
        }
        if (GetTickCount() - start > limitMs) {
            std::fprintf(stderr, "test: no window could be made for %lu s (error %lu): "
                                 "the Wine desktop did not start\n",
                         static_cast<unsigned long>(limitMs / 1000),
                         static_cast<unsigned long>(GetLastError()));
            return false;
        }
        Sleep(500);
    }
}
}  // namespace

int main(int argc, char** argv) {
    // No system error boxes either (a missing disk, a crash).
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    if (!WaitForTheDesktop()) return EXIT_FAILURE;
    theApp.Init(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), SW_SHOWNORMAL);
    swSetPromptHook(&FailUnexpectedPrompt);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
