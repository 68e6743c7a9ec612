#include "framework/swPrompt.h"

#include <atomic>

namespace {
std::atomic<swPromptHook> promptHook{nullptr};
}

swPromptHook swSetPromptHook(swPromptHook hook) { return promptHook.exchange(hook); }

swPromptHook swGetPromptHook() { return promptHook.load(); }

int swMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    if (swPromptHook hook = promptHook.load()) {
        swCPromptRequest request{swPromptMessageBox, owner, text, caption, style, 0, nullptr, nullptr};
        return hook(request);
    }
    return MessageBoxA(owner, text, caption, style);
}

int swTrackPopupMenu(HWND owner, HMENU menu, int x, int y) {
    if (swPromptHook hook = promptHook.load()) {
        swCPromptRequest request{swPromptPopupMenu, owner, nullptr, nullptr, 0, 0, nullptr, menu};
        return hook(request);
    }
    return static_cast<int>(TrackPopupMenu(menu, TPM_LEFTBUTTON | TPM_RETURNCMD, x, y, 0, owner, nullptr));
}
