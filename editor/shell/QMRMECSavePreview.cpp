#include "editor/shell/QMRMECSavePreview.h"

#include <commdlg.h>

#include <cstdio>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECHqWindow.h"
#include "editor/mapview/QMRMECMapMiniature.h"
#include "framework/swBitmap.h"
#include "game/dialogs/QMRCDialogKit.h"

namespace {
const char* const kPreviewProperty = "QMRMECSavePreview";
const int kWidth = 300, kHeight = 172;

const int kThumbnail = QMRMECThumbnailLayout::kSize;

struct SavePreview {
    const QMRMECDocument* doc = nullptr;
    swCBitmap picture;
    int style = 0;  // the overview's colours: 0 terrain, 1 muted

    void Draw() {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, picture.Handle());
        const RECT all = {0, 0, kThumbnail, kThumbnail};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        if (doc->mapLoaded && !doc->planeA.empty())
            DrawMapThumbnail(dc, doc->Master(), doc->mapHeader, doc->planeA.data(), style);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
};

SavePreview* PreviewOf(HWND dialog) { return static_cast<SavePreview*>(GetPropA(dialog, kPreviewProperty)); }

void Build(HWND dialog, const QMRMECDocument& doc) {
    SetWindowPos(dialog, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const MapHeaderRecord& header = doc.mapHeader;
    const std::string name(header.mapName, strnlen(header.mapName, sizeof header.mapName));
    const std::string title = "ﾏｯﾌﾟ名：" + name;
    AddControl(dialog, "STATIC", title.c_str(), SS_NOPREFIX, 0, SavePreviewName, 8, 4, 284, 12);
    auto* preview = new SavePreview;
    preview->doc = &doc;
    preview->style = QMRMECHqWindow::Style();
    HDC screen = GetDC(nullptr);
    preview->picture.CreateCompatible(screen, kThumbnail, kThumbnail);
    ReleaseDC(nullptr, screen);
    SetPropA(dialog, kPreviewProperty, preview);
    AddControl(dialog, "STATIC", "", SS_OWNERDRAW, 0, SavePreviewThumbnail, 8, 20, kThumbnail, kThumbnail);
    AddControl(dialog, "STATIC", "表示切替：", SS_RIGHT, 0, SavePreviewModeLabel, 160, 20, 60, 12);
    AddControl(dialog, "BUTTON", "通常", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, SavePreviewPlain, 224, 20,
               64, 12);
    AddControl(dialog, "BUTTON", "淡色", WS_TABSTOP | BS_AUTORADIOBUTTON, 0, SavePreviewMuted, 224, 35, 64, 12);
    SetChecked(dialog, preview->style == 1 ? SavePreviewMuted : SavePreviewPlain, true);
    char text[32];
    std::snprintf(text, sizeof text, "%dx%d", doc.Width(), doc.Height());
    AddControl(dialog, "STATIC", "サイズ：", SS_RIGHT | WS_GROUP, 0, SavePreviewSizeLabel, 160, 56, 60, 12);
    AddControl(dialog, "STATIC", text, 0, 0, SavePreviewSize, 224, 56, 64, 12);
    std::snprintf(text, sizeof text, "%d", header.turnLimit);
    AddControl(dialog, "STATIC", "ﾀｰﾝ制限：", SS_RIGHT, 0, SavePreviewTurnsLabel, 160, 71, 60, 12);
    AddControl(dialog, "STATIC", text, 0, 0, SavePreviewTurns, 224, 71, 64, 12);
    preview->Draw();
}
}  // namespace

UINT_PTR CALLBACK SavePreviewHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto* ofn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        const auto* doc = ofn ? reinterpret_cast<const QMRMECDocument*>(ofn->lCustData) : nullptr;
        if (doc) Build(dialog, *doc);
        return 1;
    }
    case WM_COMMAND: {
        SavePreview* preview = PreviewOf(dialog);
        const int id = LOWORD(wParam);
        if (!preview || HIWORD(wParam) != BN_CLICKED || (id != SavePreviewPlain && id != SavePreviewMuted)) return 0;
        preview->style = id == SavePreviewMuted ? 1 : 0;
        preview->Draw();
        InvalidateRect(GetDlgItem(dialog, SavePreviewThumbnail), nullptr, FALSE);
        return 1;
    }
    case WM_DRAWITEM: {
        SavePreview* preview = PreviewOf(dialog);
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (!preview || !item || item->CtlID != SavePreviewThumbnail) return 0;
        HDC source = CreateCompatibleDC(item->hDC);
        HGDIOBJ old = SelectObject(source, preview->picture.Handle());
        BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, kThumbnail, kThumbnail, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        return 1;
    }
    case WM_DESTROY:
        delete PreviewOf(dialog);
        RemovePropA(dialog, kPreviewProperty);
        return 0;
    default:
        return 0;
    }
}

unsigned SavePreviewPixel(HWND dialog, int x, int y) {
    SavePreview* preview = PreviewOf(dialog);
    if (!preview) return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, preview->picture.Handle());
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
