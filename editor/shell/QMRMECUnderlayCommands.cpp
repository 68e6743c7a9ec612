// The underlay commands of the editor's frame: a picture file or the clipboard's bitmap, no
// larger than the map at 32-pixel cells, placed with the underlay position dialog and handed
// to the map window; and a new place for the picture the map window holds.
#include <cstdio>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECUnderlay.h"
#include "editor/scenario_dialogs/QMRMECCampaignFileDialogs.h"
#include "editor/shell/QMRMECEbauchePositionDialog.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "framework/swApplication.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "game/uikit/QMRCFileDialog.h"

namespace {
QMRMECMapWindow* MapOf(HWND window) { return dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(window)); }

// False (after saying so) when the picture is larger than the map at 32-pixel cells.
bool FitsTheMap(HWND owner, const QMRMECDocument& doc, int width, int height) {
    int maxWidth = 0, maxHeight = 0;
    doc.GetMapPixelSize(maxWidth, maxHeight);
    if (width <= maxWidth && height <= maxHeight) return true;
    char text[160];
    std::snprintf(text, sizeof text, "グラフィックが大きすぎます。\n最大サイズは%dx%dドットです。", maxWidth, maxHeight);
    swMessageBox(owner, text, "注意", MB_OK | MB_ICONWARNING);
    return false;
}

// The dialog's answer as the map window keeps it; false when the author cancelled.
bool AskPlacement(QMRMECMainWindow* owner, const QMRMECDocument& doc, int width, int height,
                  const QMRMECUnderlayPlacement& start, QMRMECUnderlayPlacement& placement) {
    QMRMECEbauchePositionDialog dialog(owner, doc, width, height, start.column, start.row, start.wholeMap);
    if (!dialog.ShowModal() || dialog.result != 1) return false;
    placement.wholeMap = dialog.WholeMap();
    placement.column = placement.wholeMap ? 0 : dialog.Column();
    placement.row = placement.wholeMap ? 0 : dialog.Row();
    return true;
}
}  // namespace

bool QMRMECMainWindow::HasUnderlay() const {
    const QMRMECMapWindow* map = MapOf(mapWindow_);
    return map && !map->Underlay().Empty();
}

void QMRMECMainWindow::OpenEbauche() {
    QMRMECMapWindow* map = MapOf(mapWindow_);
    if (!map) return;
    QMRCFileDialogRequest request;
    request.owner = hwnd;
    request.promptId = UnderlayOpenPrompt;
    request.title = "下絵を開く";
    char programFolder[MAX_PATH + 4] = {};
    theApp.GetModuleFolder(programFolder);
    request.folder = programFolder;
    swCSettings("EbauchePath").ReadString(request.folder);
    request.filter = MakeFileFilter("ビットマップ(*.bmp)", "*.bmp");
    request.filter.pop_back();  // one more entry follows
    request.filter += MakeFileFilter("JPEG(*.jpg;*.jpeg)", "*.jpg;*.jpeg");
    // The hook, not the system, refuses a missing file: its message names the path.
    request.flags = OFN_PATHMUSTEXIST | OFN_NOTESTFILECREATE | OFN_HIDEREADONLY;
    request.hook = FileMustExistHook;
    std::string path, folder;
    if (!RunFileDialog(request, path, &folder)) return;
    QMRMECUnderlayPicture picture;
    if (!LoadUnderlayPicture(path, picture)) {
        const std::string text = path + "\n下絵を読み込めませんでした。";
        swMessageBox(hwnd, text.c_str(), "注意", MB_OK | MB_ICONWARNING);
        return;
    }
    if (!FitsTheMap(hwnd, doc_, picture.width, picture.height)) return;
    QMRMECUnderlayPlacement placement;
    if (!AskPlacement(this, doc_, picture.width, picture.height, QMRMECUnderlayPlacement(), placement)) return;
    swCSettings("EbauchePath").WriteString(folder.c_str());
    map->SetUnderlay(std::move(picture), placement);
}

void QMRMECMainWindow::PasteEbauche() {
    QMRMECMapWindow* map = MapOf(mapWindow_);
    int width = 0, height = 0;
    if (!map || !ReadClipboardBitmapSize(hwnd, width, height)) return;
    if (!FitsTheMap(hwnd, doc_, width, height)) return;
    QMRMECUnderlayPlacement placement;
    if (!AskPlacement(this, doc_, width, height, QMRMECUnderlayPlacement(), placement)) return;
    QMRMECUnderlayPicture picture;
    if (!TakeClipboardPicture(hwnd, picture)) return;  // the clipboard changed meanwhile
    map->SetUnderlay(std::move(picture), placement);
}

void QMRMECMainWindow::MoveEbauche() {
    QMRMECMapWindow* map = MapOf(mapWindow_);
    if (!map || map->Underlay().Empty()) return;
    QMRMECUnderlayPlacement placement;
    if (!AskPlacement(this, doc_, map->Underlay().width, map->Underlay().height, map->UnderlayPlacement(), placement))
        return;
    map->PlaceUnderlay(placement);
}
