#include "game/uikit/QMRCMessageBox.h"

#include "framework/swPrompt.h"
#include "game/uikit/QMRCModalInputGuard.h"

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    QMRCModalInputGuard modal;
    return swMessageBox(owner, text, caption, style);
}
