// The export of the whole map as a 16-bit bitmap file at the current zoom. The file is
// written whole or not at all: a failure leaves no partial file and says so.
#include <string>
#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECBitmapExport.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "game/uikit/QMRCFileDialog.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const char* const kExportFailed = "ビットマップの作成に失敗しました。";

// The map drawn into a 16-bit section; empty when the picture could not be made.
std::vector<uint8_t> DrawMapPicture(QMRMECMapWindow& map, const QMRMECExportSize& size) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = size.height;  // bottom row first, as the file keeps it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 16;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP section = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<uint8_t> rows;
    if (section && bits) {
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(dc, section);
        const RECT all = {0, 0, size.width, size.height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const bool drawn = map.RenderWholeMap(dc);
        GdiFlush();
        if (drawn) rows.assign(static_cast<uint8_t*>(bits), static_cast<uint8_t*>(bits) + size.ImageBytes());
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    if (section) DeleteObject(section);
    ReleaseDC(nullptr, screen);
    return rows;
}
}  // namespace

void QMRMECMainWindow::ExportBitmap() {
    auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(mapWindow_));
    if (!map || !doc_.mapLoaded) return;
    QMRCFileDialogRequest request;
    request.owner = hwnd;
    request.promptId = BitmapExportPrompt;
    request.title = "ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙへの出力";
    QMRCGameState::MakeDataPath(request.folder, "", DataKindRoot);
    request.filter = MakeFileFilter("ﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)", "*.bmp");
    request.defaultExtension = "bmp";
    request.save = true;
    request.flags = OFN_PATHMUSTEXIST | OFN_NOTESTFILECREATE | OFN_HIDEREADONLY;
    std::string path;
    if (!RunFileDialog(request, path)) return;
    if (FileExists(path.c_str()) &&
        swMessageBox(hwnd, "同じ名前のファイルが存在しています。\n上書きしますか？", "確認", MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
        return;
    const QMRMECExportSize size = BitmapExportSize(doc_.zoom, doc_.Width(), doc_.Height());
    const std::vector<uint8_t> rows = DrawMapPicture(*map, size);
    try {
        if (rows.size() != size.ImageBytes()) throw swCError(0);
        const std::vector<uint8_t> file = MakeBitmapFile(size, rows.data());
        WriteWholeFile(path.c_str(), file.data(), file.size());
    } catch (const swCError&) {
        swMessageBox(hwnd, kExportFailed, "注意", MB_OK | MB_ICONWARNING);
    }
}
