#include "editor/shell/QMRMECSavePreview.h"

#include <commdlg.h>

#include <cstdio>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapThumbnail.h"
#include "game/dialogs/QMRCDialogKit.h"

namespace {
const char* const kPreviewProperty = "QMRMECSavePreview";
const int kWidth = 300, kHeight = 172;

const int kThumbnail = QMRMECMapThumbnail::kSize;

struct SavePreview {
    QMRMECMapThumbnail thumbnail;
};

SavePreview* PreviewOf(HWND dialog) { return static_cast<SavePreview*>(GetPropA(dialog, kPreviewProperty)); }

void Build(HWND dialog, const QMRMECDocument& doc, int style) {
    SetWindowPos(dialog, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const MapHeaderRecord& header = doc.mapHeader;
    const std::string name(header.mapName, strnlen(header.mapName, sizeof header.mapName));
    const std::string title = "ﾏｯﾌﾟ名：" + name;
    AddControl(dialog, "STATIC", title.c_str(), SS_NOPREFIX, 0, SavePreviewName, 8, 4, 284, 12);
    auto* preview = new SavePreview;
    SetPropA(dialog, kPreviewProperty, preview);
    preview->thumbnail.Create(dialog, SavePreviewThumbnail, 8, 20);
    if (doc.mapLoaded && !doc.planeA.empty()) preview->thumbnail.SetMap(&doc.mapHeader, doc.planeA.data());
    preview->thumbnail.SetOn(true);
    preview->thumbnail.SetMode(style);
    AddControl(dialog, "STATIC", "表示切替：", SS_RIGHT, 0, SavePreviewModeLabel, 160, 20, 60, 12);
    AddControl(dialog, "BUTTON", "通常", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, SavePreviewPlain, 224, 20,
               64, 12);
    AddControl(dialog, "BUTTON", "淡色", WS_TABSTOP | BS_AUTORADIOBUTTON, 0, SavePreviewMuted, 224, 35, 64, 12);
    SetChecked(dialog, style == 1 ? SavePreviewMuted : SavePreviewPlain, true);
    char text[32];
    std::snprintf(text, sizeof text, "%dx%d", doc.Width(), doc.Height());
    AddControl(dialog, "STATIC", "サイズ：", SS_RIGHT | WS_GROUP, 0, SavePreviewSizeLabel, 160, 56, 60, 12);
    AddControl(dialog, "STATIC", text, 0, 0, SavePreviewSize, 224, 56, 64, 12);
    std::snprintf(text, sizeof text, "%d", header.turnLimit);
    AddControl(dialog, "STATIC", "ﾀｰﾝ制限：", SS_RIGHT, 0, SavePreviewTurnsLabel, 160, 71, 60, 12);
    AddControl(dialog, "STATIC", text, 0, 0, SavePreviewTurns, 224, 71, 64, 12);
    preview->thumbnail.DrawMap();
}
}  // namespace

UINT_PTR CALLBACK SavePreviewHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto* ofn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        const auto* source = ofn ? reinterpret_cast<const QMRMECSavePreviewSource*>(ofn->lCustData) : nullptr;
        if (source && source->doc) Build(dialog, *source->doc, source->miniatureStyle);
        return 1;
    }
    case WM_COMMAND: {
        SavePreview* preview = PreviewOf(dialog);
        const int id = LOWORD(wParam);
        if (!preview || HIWORD(wParam) != BN_CLICKED || (id != SavePreviewPlain && id != SavePreviewMuted)) return 0;
        preview->thumbnail.SetMode(id == SavePreviewMuted ? QMRMECMapThumbnail::ModeOwners
                                                          : QMRMECMapThumbnail::ModeTerrain);
        preview->thumbnail.DrawMap();
        return 1;
    }
    case WM_DRAWITEM: {
        SavePreview* preview = PreviewOf(dialog);
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (!preview || !item || item->CtlID != SavePreviewThumbnail) return 0;
        preview->thumbnail.Draw(*item);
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
    return preview ? preview->thumbnail.Pixel(x, y) : 0;
}

std::vector<uint32_t> SavePreviewPicture(HWND dialog) {
    SavePreview* preview = PreviewOf(dialog);
    return preview ? preview->thumbnail.Pixels() : std::vector<uint32_t>(kThumbnail * kThumbnail, 0u);
}
