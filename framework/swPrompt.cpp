#include "framework/swPrompt.h"

#include <atomic>

namespace {
std::atomic<swPromptHook> promptHook{nullptr};
}

swPromptHook swSetPromptHook(swPromptHook hook) { return promptHook.exchange(hook); }

swPromptHook swGetPromptHook() { return promptHook.load(); }

int swMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    if (swPromptHook hook = promptHook.load()) {
        swCPromptRequest request{swPromptMessageBox, owner, text, caption, style, 0, nullptr};
        return hook(request);
    }
    return MessageBoxA(owner, text, caption, style);
}
