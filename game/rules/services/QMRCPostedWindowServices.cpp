#include "game/rules/services/QMRCPostedWindowServices.h"

#include "framework/swPrompt.h"
#include "game/rules/services/QMRCGameWindows.h"

bool QMRCPostedWindowServices::IsMainWindowShown() const {
    Count("IsMainWindowShown");
    return windows_ && windows_->IsMainWindowShown();
}

void QMRCPostedWindowServices::PostCommandRefreshes(bool, bool) {
    Count("PostCommandRefreshes");
    // The panel and list windows do not exist yet; the map view is told to redraw.
    RequestMapRefresh();
}

void QMRCPostedWindowServices::RequestMapRefresh() {
    Count("RequestMapRefresh");
    if (windows_) windows_->PostMap(MapRefresh, 0, 0);
}

void QMRCPostedWindowServices::ReportError(const std::string& text) {
    QMRCHeadlessWindowServices::ReportError(text);
    swMessageBox(nullptr, text.c_str(), "Hexfront", MB_OK | MB_ICONEXCLAMATION);
}
