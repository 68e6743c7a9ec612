#include "editor/shell/QMRMECLegacyPreview.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapThumbnail.h"
#include "framework/swError.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "gamedata/LevelStars.h"
#include "game/uikit/QMRCFacilityCountPanel.h"

namespace {
const char* const kPreviewProperty = "QMRMECLegacyPreview";
const int kWidth = 510, kHeight = 170;

struct LegacyPreview {
    QMRCGameState* master = nullptr;
    MapHeaderRecord header = {};
    std::vector<ScenarioCellRecord> cells;
    QMRMECMapThumbnail thumbnail;
    QMRCFacilityCountPanel facilities;
};

LegacyPreview* PreviewOf(HWND dialog) { return static_cast<LegacyPreview*>(GetPropA(dialog, kPreviewProperty)); }

// The system dialog's file view takes the dialog's small font, which rasterises an underscore
// as nothing; the 14-pixel font shows "five_rivers" as written. The view is made again for
// each folder.
void ShowUnderscoresInFileView(HWND fileDialog) {
    HWND view = FindWindowExA(fileDialog, nullptr, "SHELLDLL_DefView", nullptr);
    HWND list = view ? FindWindowExA(view, nullptr, "SysListView32", nullptr) : nullptr;
    if (list) SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(14)), TRUE);
}

void Build(HWND dialog, QMRCGameState& master) {
    SetWindowPos(dialog, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The whole file dialog is at least as wide as the preview.
    HWND frame = GetParent(dialog);
    RECT outer;
    if (frame && GetWindowRect(frame, &outer) && outer.right - outer.left < kWidth)
        SetWindowPos(frame, nullptr, 0, 0, kWidth, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto* preview = new LegacyPreview;
    preview->master = &master;
    SetPropA(dialog, kPreviewProperty, preview);
    AddControl(dialog, "STATIC", "マップ名：", SS_NOPREFIX, 0, LegacyPreviewName, 8, 0, 300, 12);
    preview->thumbnail.Create(dialog, LegacyPreviewThumbnail, 8, 16);
    preview->thumbnail.SetMap(&preview->header, nullptr);
    AddControl(dialog, "STATIC", "表示切替：", SS_RIGHT, 0, LegacyPreviewModeLabel, 157, 16, 60, 12);
    AddControl(dialog, "BUTTON", "ｲﾒｰｼﾞ", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, LegacyPreviewImage, 217, 16,
               48, 12);
    AddControl(dialog, "BUTTON", "建物", WS_TABSTOP | BS_AUTORADIOBUTTON, 0, LegacyPreviewBuildings, 217, 31, 48, 12);
    SetChecked(dialog, LegacyPreviewImage, true);
    AddControl(dialog, "STATIC", "難易度：", SS_RIGHT | WS_GROUP, 0, LegacyPreviewLevelLabel, 157, 46, 60, 12);
    AddControl(dialog, "STATIC", "", 0, 0, LegacyPreviewLevel, 217, 46, 60, 12);
    AddControl(dialog, "STATIC", "ﾀｰﾝ制限：", SS_RIGHT, 0, LegacyPreviewTurnsLabel, 157, 60, 60, 12);
    AddControl(dialog, "STATIC", "", 0, 0, LegacyPreviewTurns, 217, 60, 60, 12);
    AddControl(dialog, "STATIC", "サイズ：", 0, 0, LegacyPreviewSize, 293, 16, 96, 12);
    AddControl(dialog, "STATIC", "建物数：", 0, 0, LegacyPreviewFacilitiesLabel, 293, 40, 48, 12);
    preview->facilities.Create(dialog, LegacyPreviewFacilities, 293, 54);
    preview->facilities.SetMap(&preview->header, nullptr);
    preview->facilities.Clear();
}

void ShowEmpty(HWND dialog, LegacyPreview& preview) {
    SetDlgItemTextA(dialog, LegacyPreviewName, "マップ名：");
    SetDlgItemTextA(dialog, LegacyPreviewTurns, "");
    SetDlgItemTextA(dialog, LegacyPreviewLevel, "");
    SetDlgItemTextA(dialog, LegacyPreviewSize, "サイズ：");
    preview.thumbnail.SetOn(false);
    preview.thumbnail.Clear();
    preview.facilities.Clear();
}
}  // namespace

bool ShowLegacyPreview(HWND dialog, const char* path) {
    LegacyPreview* preview = PreviewOf(dialog);
    if (!preview) return false;
    preview->header = MapHeaderRecord();
    const DWORD attributes = path ? GetFileAttributesA(path) : INVALID_FILE_ATTRIBUTES;
    const bool isFile = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    bool read = false;
    try {
        read = isFile && QMRMECDocument::PreviewLegacyMap(*preview->master, path, preview->header, preview->cells);
    } catch (const swCError&) {  // a file that cannot be read has no preview; the import reports it
    }
    if (!read) {
        ShowEmpty(dialog, *preview);
        return false;
    }
    const MapHeaderRecord& header = preview->header;
    const std::string name(header.mapName, strnlen(header.mapName, sizeof header.mapName));
    SetDlgItemTextA(dialog, LegacyPreviewName, ("マップ名：" + name).c_str());
    char text[64];
    std::snprintf(text, sizeof text, "%d", header.turnLimit);
    SetDlgItemTextA(dialog, LegacyPreviewTurns, text);
    const int level = static_cast<int8_t>(header.difficulty);
    SetDlgItemTextA(dialog, LegacyPreviewLevel, GetLevelStars(std::min(std::max(level, 0), 5)));
    std::snprintf(text, sizeof text, "サイズ：%dx%d", header.width, header.height);
    SetDlgItemTextA(dialog, LegacyPreviewSize, text);
    preview->thumbnail.SetMap(&preview->header, preview->cells.data());
    preview->thumbnail.SetOn(true);
    preview->thumbnail.DrawMap();
    preview->facilities.SetMap(&preview->header, preview->cells.data());
    preview->facilities.Update();
    return true;
}

UINT_PTR CALLBACK LegacyPreviewHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto* ofn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        auto* master = ofn ? reinterpret_cast<QMRCGameState*>(ofn->lCustData) : nullptr;
        if (master) Build(dialog, *master);
        return 1;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const OFNOTIFYA*>(lParam);
        if (header && (header->hdr.code == CDN_INITDONE || header->hdr.code == CDN_FOLDERCHANGE))
            ShowUnderscoresInFileView(GetParent(dialog));
        if (!PreviewOf(dialog) || !header || header->hdr.code != CDN_SELCHANGE) return 0;
        char path[MAX_PATH] = "";
        const LRESULT n = SendMessageA(GetParent(dialog), CDM_GETFILEPATH, MAX_PATH, reinterpret_cast<LPARAM>(path));
        ShowLegacyPreview(dialog, n > 0 && n <= MAX_PATH ? path : nullptr);
        return 0;
    }
    case WM_COMMAND: {
        LegacyPreview* preview = PreviewOf(dialog);
        const int id = LOWORD(wParam);
        if (!preview || HIWORD(wParam) != BN_CLICKED || (id != LegacyPreviewImage && id != LegacyPreviewBuildings))
            return 0;
        preview->thumbnail.SetMode(id == LegacyPreviewBuildings ? QMRMECMapThumbnail::ModeOwners
                                                                : QMRMECMapThumbnail::ModeTerrain);
        preview->thumbnail.DrawMap();
        return 1;
    }
    case WM_DRAWITEM: {
        LegacyPreview* preview = PreviewOf(dialog);
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (!preview || !item) return 0;
        if (item->CtlID == LegacyPreviewThumbnail) preview->thumbnail.Draw(*item);
        else if (item->CtlID == LegacyPreviewFacilities) preview->facilities.Draw(*item);
        else return 0;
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

unsigned LegacyPreviewPixel(HWND dialog, int x, int y) {
    LegacyPreview* preview = PreviewOf(dialog);
    return preview ? preview->thumbnail.Pixel(x, y) : 0;
}
