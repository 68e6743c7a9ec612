#include "game/info/QMRCDetailPicture.h"

#include <cstdio>
#include <set>
#include <string>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "game/panels/QMRCDetailPainters.h"
#include "game/uikit/QMRCMessageBox.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

// The face of a window whose picture is missing: dark, so that the white values read.
const COLORREF kPlainFace = RGB(44, 52, 62);

std::set<std::string>& ReportedFiles() {
    static std::set<std::string> files;
    return files;
}

void ReportMissing(HWND owner, const char* fileName) {
    if (!ReportedFiles().insert(fileName).second) return;
    char text[256];
    std::snprintf(text, sizeof text, "画像ファイル %s を読み込めません。\n画像なしで表示します。", fileName);
    ShowMessageBox(owner, text, "注意", MB_OK | MB_ICONWARNING);
}

void FillPlain(HDC dc, const RECT& area) {
    HBRUSH brush = CreateSolidBrush(kPlainFace);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

}  // namespace

std::unique_ptr<swCBitmap> LoadBitmapFolderPicture(const char* fileName) {
    std::string path;
    QMRCGameState::MakeDataPath(path, fileName, DataKindBitmap);
    if (!FileExists(path.c_str())) return nullptr;
    try {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        picture->LoadFile(path.c_str(), 0);
        if (picture->Handle()) return picture;
    } catch (const swCError&) {  // unreadable: as if missing
    }
    return nullptr;
}

std::unique_ptr<swCBitmap> MakeDetailCanvas(HWND owner, const char* fileName, int width, int height) {
    std::unique_ptr<swCBitmap> canvas(new swCBitmap);
    HDC screen = GetDC(nullptr);
    canvas->CreateCompatible(screen, width, height);
    ReleaseDC(nullptr, screen);
    if (!canvas->Handle()) return nullptr;
    if (!LoadBitmapFolderPicture(fileName)) ReportMissing(owner, fileName);
    RestoreDetailCanvas(*canvas, fileName, RECT{0, 0, width, height});
    return canvas;
}

void RestoreDetailCanvas(swCBitmap& canvas, const char* fileName, const RECT& area) {
    QMRCCanvasDC dc(canvas);
    std::unique_ptr<swCBitmap> picture = LoadBitmapFolderPicture(fileName);
    if (!picture) {
        FillPlain(dc.Handle(), area);
        return;
    }
    HDC source = CreateCompatibleDC(dc.Handle());
    HGDIOBJ old = SelectObject(source, picture->Handle());
    BitBlt(dc.Handle(), area.left, area.top, area.right - area.left, area.bottom - area.top, source, area.left,
           area.top, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void DrawMoveTableTelling(QMRCDetailPainter& painter, const WeaponRecord& weapon, HWND window) {
    try {
        painter.DrawWeaponMovePanel(weapon);
    } catch (const swCError& error) {
        error.Show(window, nullptr);
    }
}

void ResetMissingPictureReports() { ReportedFiles().clear(); }

void PaintCanvas(HWND window, swCBitmap* canvas) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (canvas && canvas->Handle()) {
        const SIZE size = canvas->GetSize();
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, canvas->Handle());
        BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    EndPaint(window, &paint);
}

bool EraseFromCanvas(HWND window, HDC dc, swCBitmap* canvas) {
    RECT update;
    if (!canvas || !canvas->Handle() || !GetUpdateRect(window, &update, FALSE) || IsRectEmpty(&update)) return false;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, canvas->Handle());
    BitBlt(dc, update.left, update.top, update.right - update.left, update.bottom - update.top, source, update.left,
           update.top, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    InvalidateRect(window, &update, FALSE);
    return true;
}

bool AnswerCanvasMessage(HWND window, swCMessage& m, swCBitmap* canvas) {
    if (m.msg == WM_PAINT && canvas) {
        PaintCanvas(window, canvas);
        return true;
    }
    if (m.msg == WM_ERASEBKGND && EraseFromCanvas(window, reinterpret_cast<HDC>(m.wParam), canvas)) {
        m.result = 1;
        return true;
    }
    return false;
}

QMRCCanvasDC::QMRCCanvasDC(swCBitmap& canvas) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, canvas.Handle());
    SetBkMode(dc_, TRANSPARENT);
}

QMRCCanvasDC::~QMRCCanvasDC() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
}
