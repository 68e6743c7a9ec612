#include "game/rules/board/QMRCDesktopNotices.h"

#include "framework/swApplication.h"
#include "framework/swPrompt.h"
#include "framework/swWindow.h"

namespace {

void Show(const QMRCNoticeBox& box, const char* text) {
    HWND owner = box.overMainWindow && theApp.mainWindow ? theApp.mainWindow->hwnd : nullptr;
    swMessageBox(owner, text, box.caption, box.style);
}

}  // namespace

const QMRCNoticeBox& NoticeBox(QMRCUserWarning warning) {
    static const QMRCNoticeBox kNoFundsForSupply{"軍資金が不足しているため、補給を行うことができません。", "注意",
                                                 MB_OK, true};
    static const QMRCNoticeBox kNoFundsForArms{"軍資金が不足しています。", "警告", MB_OK | MB_ICONWARNING, false};
    return warning == QMRCUserWarning::NoFundsForSupply ? kNoFundsForSupply : kNoFundsForArms;
}

const QMRCNoticeBox& NoticeBox(QMRCDesktopReport report) {
    static const QMRCNoticeBox kError{nullptr, "Hexfront", MB_OK | MB_ICONEXCLAMATION, false};
    static const QMRCNoticeBox kGhostTroops{nullptr, "幽霊部隊発生！", MB_OK, false};
    return report == QMRCDesktopReport::Error ? kError : kGhostTroops;
}

void ShowWarningOnDesktop(QMRCUserWarning warning) {
    const QMRCNoticeBox& box = NoticeBox(warning);
    Show(box, box.text);
}

void ShowReportOnDesktop(QMRCDesktopReport report, const std::string& text) {
    Show(NoticeBox(report), text.c_str());
}
