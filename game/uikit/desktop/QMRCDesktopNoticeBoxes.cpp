// The desktop boxes of the rules' warnings and reports that no window answers. The rules only
// declare them (game/rules/board/QMRCDesktopNotices.h): the box is a window, which the rules
// never open themselves, so its text, caption and style live here with the call that shows it.
#include "game/rules/board/QMRCDesktopNotices.h"

#include "framework/swApplication.h"
#include "framework/swPrompt.h"
#include "framework/swWindow.h"

namespace {

struct NoticeBox {
    const char* text;     // null: the report's own text
    const char* caption;
    UINT style;
    bool overMainWindow;  // owned by the application's main window, when there is one
};

const NoticeBox& BoxOf(QMRCUserWarning warning) {
    static const NoticeBox kNoFundsForSupply{"軍資金が不足しているため、補給を行うことができません。", "注意", MB_OK,
                                             true};
    static const NoticeBox kNoFundsForArms{"軍資金が不足しています。", "警告", MB_OK | MB_ICONWARNING, false};
    return warning == QMRCUserWarning::NoFundsForSupply ? kNoFundsForSupply : kNoFundsForArms;
}

const NoticeBox& BoxOf(QMRCDesktopReport report) {
    static const NoticeBox kError{nullptr, "Hexfront", MB_OK | MB_ICONEXCLAMATION, false};
    static const NoticeBox kGhostTroops{nullptr, "幽霊部隊発生！", MB_OK, false};
    return report == QMRCDesktopReport::Error ? kError : kGhostTroops;
}

// Through the prompt seam like any other box, so that a test answers it.
void Show(const NoticeBox& box, const char* text) {
    HWND owner = box.overMainWindow && theApp.mainWindow ? theApp.mainWindow->hwnd : nullptr;
    swMessageBox(owner, text, box.caption, box.style);
}

}  // namespace

void ShowWarningOnDesktop(QMRCUserWarning warning) {
    const NoticeBox& box = BoxOf(warning);
    Show(box, box.text);
}

void ShowReportOnDesktop(QMRCDesktopReport report, const std::string& text) {
    Show(BoxOf(report), text.c_str());
}
