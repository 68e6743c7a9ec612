// Main of every test executable: the application object as a program would have it, and
// no prompt that could wait for a person.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "framework/swApplication.h"
#include "framework/swPrompt.h"

namespace {
int FailUnexpectedPrompt(const swCPromptRequest& request) {
    std::fprintf(stderr, "unexpected prompt outside a test: %s\n",
                 request.text ? request.text : "(dialog)");
    ADD_FAILURE() << "unexpected prompt: " << (request.text ? request.text : "(dialog)");
    return IDCANCEL;
}
}  // namespace

int main(int argc, char** argv) {
    // No system error boxes either (a missing disk, a crash).
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    theApp.Init(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), SW_SHOWNORMAL);
    swSetPromptHook(&FailUnexpectedPrompt);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
