#include "game/uikit/QMRCSaveDialog.h"

#include <commdlg.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "framework/swWindow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/LevelStars.h"
#include "game/uikit/QMRCFacilityCountPanel.h"
#include "gamedata/QMRCGameState.h"
#include "game/uikit/QMRCMapPreviewPanel.h"
#include "gamedata/QMRCSaveGameFile.h"
#include "gamedata/QMRCScenarioReader.h"

int g_previewMode = 0;

namespace {

QMRCSaveImage* g_currentImage = nullptr;
const char kPreviewProperty[] = "QMRCSavePreview";
const int kDialogWidth = 510, kDialogHeight = 170;
const UINT_PTR kIdleTimer = 1;

// The panels of one preview dialog, kept on the dialog while it lives.
struct SavePreviewPanels {
    QMRCMapPreviewPanel thumbnail;
    QMRCFacilityCountPanel counts;
    MapHeaderRecord header = {};  // the map shown when no save image is current
    std::vector<ScenarioCellRecord> cells;
};

SavePreviewPanels* PanelsOf(HWND dialog) {
    return static_cast<SavePreviewPanels*>(GetPropA(dialog, kPreviewProperty));
}

HWND OwnerWindow() { return theApp.mainWindow ? theApp.mainWindow->hwnd : nullptr; }

void CreatePreviewControls(HWND dialog) {
    struct Control {
        int id;
        const char* className;
        DWORD style;
        const char* text;
        int x, y, w, h;
    };
    const DWORD label = WS_CHILD | WS_VISIBLE | SS_LEFT;
    const DWORD radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
    const Control controls[] = {
        {SavePreviewMapName, "STATIC", label, "マップ名：", 8, 0, 300, 12},
        {SavePreviewModeLabel, "STATIC", label, "表示切替：", 157, 16, 60, 12},
        {SavePreviewTerrainMode, "BUTTON", radio | WS_GROUP | WS_TABSTOP, "ｲﾒｰｼﾞ", 217, 16, 48, 12},
        {SavePreviewOwnerMode, "BUTTON", radio, "建物", 217, 31, 48, 12},
        {SavePreviewLevelLabel, "STATIC", label, "難易度：", 157, 46, 60, 12},
        {SavePreviewLevel, "STATIC", label, "", 217, 46, 60, 12},
        {SavePreviewLimitLabel, "STATIC", label, "ﾀｰﾝ制限：", 157, 60, 60, 12},
        {SavePreviewTurnLimit, "STATIC", label, "", 217, 60, 60, 12},
        {SavePreviewFileLabel, "STATIC", label, "ファイル情報：", 157, 94, 84, 12},
        {SavePreviewFileInfo, "EDIT", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, "", 157, 108, 103, 52},
        {SavePreviewSize, "STATIC", label, "サイズ：", 293, 16, 96, 12},
        {SavePreviewCountLabel, "STATIC", label, "建物数：", 293, 40, 48, 12},
    };
    const QMRCGamePictures* pictures = QMRCGamePictures::Current();
    const int kTextFont = 6;  // the game's 12-pixel font, the height the controls are laid out for
    HFONT font = pictures ? pictures->fonts[kTextFont] : nullptr;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const Control& c : controls) {
        HWND item = CreateWindowExA(0, c.className, c.text, c.style, c.x, c.y, c.w, c.h, dialog,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
        if (item && font) SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    SavePreviewPanels* panels = new SavePreviewPanels;
    panels->thumbnail.Create(dialog, SavePreviewThumbnail, 8, 16);
    panels->counts.Create(dialog, SavePreviewBuildings, 293, 54);
    SetPropA(dialog, kPreviewProperty, panels);
}

void FitDialog(HWND dialog) {
    SetWindowPos(dialog, nullptr, 0, 0, kDialogWidth, kDialogHeight, SWP_NOMOVE | SWP_NOZORDER);
    HWND parent = GetParent(dialog);
    RECT r;
    if (parent && GetWindowRect(parent, &r) && r.right - r.left < kDialogWidth)
        SetWindowPos(parent, nullptr, 0, 0, kDialogWidth, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
}

void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }

// A name of the kind this mode saves and loads: ".v2?" / ".v4?" (".sm?" / ".s4?" in
// simple mode).
bool HasPreviewExtension(const char* path) {
    size_t n = std::strlen(path);
    if (n < 4 || path[n - 4] != '.') return false;
    QMRCGameState* state = QMRCGameState::Current();
    bool simple = state && state->IsSimpleMode();
    char a = static_cast<char>(std::tolower(static_cast<unsigned char>(path[n - 3])));
    char b = static_cast<char>(std::tolower(static_cast<unsigned char>(path[n - 2])));
    if (simple) return (a == 's' && b == 'm') || (a == 's' && b == '4');
    return a == 'v' && (b == '2' || b == '4');
}

void AppendDefaultExtension(char* file, size_t size, const char* extension) {
    const char* name = std::strrchr(file, '\\');
    name = name ? name + 1 : file;
    if (std::strchr(name, '.')) return;
    size_t n = std::strlen(file);
    std::snprintf(file + n, size - n, ".%s", extension);
}

}  // namespace

// ---- The save image -----------------------------------------------------------------------

QMRCSaveImage::QMRCSaveImage(int a, int b)
    : cells(QMRCGameState::HexCapacity), labels(QMRCGameState::MapLabelSlotCount * sizeof(MapLabelRecord)),
      valueA(a), valueB(b), previous_(g_currentImage) {
    slots_[SlotScenarioHeader] = scenarioHeader.get();
    slots_[SlotMapHeader] = &mapHeader;
    slots_[SlotSides] = sides;
    slots_[SlotRules] = &rules;
    slots_[SlotCells] = cells.data();
    slots_[SlotLabels] = labels.data();
    g_currentImage = this;
}

QMRCSaveImage::~QMRCSaveImage() {
    g_currentImage = previous_;
}

QMRCSaveImage* QMRCSaveImage::Current() { return g_currentImage; }

// ---- The dialog ---------------------------------------------------------------------------

bool AskSaveGameFileName(QMRCSaveImage& image, const char* initialFolder, const char* initialName) {
    QMRCGameState* state = QMRCGameState::Current();
    const bool simple = state && state->IsSimpleMode();
    const char* extension = state ? state->GetSaveExtension() : SaveGameFile::GetSaveExtension(0, false);
    std::string filter = std::string("vhgame") + (simple ? "ｼﾝﾌﾟﾙﾓｰﾄﾞ" : "") + "(*." + extension + ")";
    filter.push_back('\0');
    filter += std::string("*.") + extension;
    filter.push_back('\0');
    filter.push_back('\0');

    char file[MAX_PATH] = {};
    if (initialName) std::snprintf(file, sizeof file, "%s", initialName);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = OwnerWindow();
    ofn.hInstance = GetModuleHandleA(nullptr);
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = initialFolder;
    ofn.lpstrTitle = "名前を付けてｹﾞｰﾑを保存";
    ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST | OFN_NOTESTFILECREATE |
                OFN_HIDEREADONLY;
    ofn.lpstrDefExt = extension;
    ofn.lpfnHook = OpenFilePreviewHook;
    ofn.lpTemplateName = MAKEINTRESOURCEA(SavePreviewTemplate);
    g_previewMode = 1;

    bool chosen = false;
    if (swPromptHook hook = swGetPromptHook()) {
        swCPromptRequest request{swPromptModalDialog, ofn.hwndOwner, file, ofn.lpstrTitle, 0,
                                 SavePreviewTemplate, nullptr};
        chosen = hook(request) == IDOK;
        file[MAX_PATH - 1] = '\0';
        if (chosen && file[0]) AppendDefaultExtension(file, sizeof file, extension);
        chosen = chosen && file[0];
    } else {
        chosen = GetSaveFileNameA(&ofn) != 0;
    }
    if (!chosen) return false;
    if (FileExists(file) &&
        swMessageBox(ofn.hwndOwner, "同じ名前のファイルが存在しています。\n上書きしますか？", "確認",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    image.path = file;
    const char* slash = std::strrchr(file, '\\');
    image.folder = slash ? std::string(file, static_cast<size_t>(slash + 1 - file)) : std::string();
    return true;
}

UINT_PTR CALLBACK OpenFilePreviewHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        CreatePreviewControls(dialog);
        FitDialog(dialog);
        CheckRadioButton(dialog, SavePreviewTerrainMode, SavePreviewOwnerMode, SavePreviewTerrainMode);
        SetTimer(dialog, kIdleTimer, 100, nullptr);
        return 1;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!header || header->code != CDN_SELCHANGE) return 0;
        char path[MAX_PATH] = {};
        LRESULT n = SendMessageA(GetParent(dialog), CDM_GETFILEPATH, MAX_PATH, reinterpret_cast<LPARAM>(path));
        if (n > 0 && n <= MAX_PATH)
            UpdateSavePreview(dialog, path);
        else
            ClearSavePreview(dialog);
        return 1;
    }
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        SavePreviewPanels* panels = PanelsOf(dialog);
        if (!panels || HIWORD(wParam) != BN_CLICKED) return 0;
        if (id != SavePreviewTerrainMode && id != SavePreviewOwnerMode) return 0;
        panels->thumbnail.SetMode(id == SavePreviewOwnerMode ? QMRCMapPreviewPanel::ModeOwners
                                                             : QMRCMapPreviewPanel::ModeTerrain);
        panels->thumbnail.DrawMap();
        return 1;
    }
    case WM_DRAWITEM: {
        SavePreviewPanels* panels = PanelsOf(dialog);
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (!panels || !item) return 0;
        if (item->CtlID == SavePreviewThumbnail) panels->thumbnail.Draw(*item);
        else if (item->CtlID == SavePreviewBuildings) panels->counts.Draw(*item);
        else return 0;
        return 1;
    }
    case WM_TIMER:
        return wParam == kIdleTimer ? 1 : 0;
    case WM_DESTROY:
        KillTimer(dialog, kIdleTimer);
        delete PanelsOf(dialog);
        RemovePropA(dialog, kPreviewProperty);
        return 0;
    }
    return 0;
}

void UpdateSavePreview(HWND dialog, const char* path) {
    if (path && FileExists(path) && HasPreviewExtension(path) && FillSavePreview(dialog, path)) {
        if (SavePreviewPanels* panels = PanelsOf(dialog)) {
            panels->thumbnail.SetOn(true);
            panels->thumbnail.DrawMap();
            panels->counts.Update();
        }
        return;
    }
    ClearSavePreview(dialog);
}

void ClearSavePreview(HWND dialog) {
    SetText(dialog, SavePreviewMapName, "マップ名：");
    SetText(dialog, SavePreviewTurnLimit, "");
    SetText(dialog, SavePreviewLevel, "");
    SetText(dialog, SavePreviewSize, "サイズ：");
    SetText(dialog, SavePreviewFileInfo, "");
    if (SavePreviewPanels* panels = PanelsOf(dialog)) {
        panels->thumbnail.SetOn(false);
        panels->thumbnail.DrawMap();
        panels->counts.Clear();
    }
}

namespace {

// A map or scenario file (the editor's save dialogs name those): its header and cells read
// into the preview's buffers; false, with the buffers as they were, for any other file.
bool ReadScenarioPreview(const char* path, MapHeaderRecord& header, std::vector<ScenarioCellRecord>& cells) {
    MapHeaderRecord readHeader = {};
    std::vector<ScenarioCellRecord> readCells(QMRCGameState::HexCapacity);
    QMRCScenarioReader::Table table = {};
    table.slots[QMRCScenarioReader::kSlotMapHeader] = &readHeader;
    table.slots[QMRCScenarioReader::kSlotCells] = readCells.data();
    if (!QMRCScenarioReader(table).ReadFile(path)) return false;
    header = readHeader;
    cells.swap(readCells);
    return true;
}

}  // namespace

bool FillSavePreview(HWND dialog, const char* path) {
    if (!path) return false;
    SavePreviewPanels* panels = PanelsOf(dialog);
    QMRCSaveImage* image = QMRCSaveImage::Current();
    MapHeaderRecord* header = image ? &image->mapHeader : panels ? &panels->header : nullptr;
    std::vector<ScenarioCellRecord>* cells = image ? &image->cells : panels ? &panels->cells : nullptr;
    MapHeaderRecord scratchHeader;
    std::vector<ScenarioCellRecord> scratchCells;
    if (!header) header = &scratchHeader;
    if (!cells) cells = &scratchCells;

    // A file that cannot be opened (another program holds it, no right to read it) is told,
    // captioned with its path; a damaged one only leaves the preview empty.
    try {
        swCFile probe(path, swCFile::ModeRead);
    } catch (const swCError& error) {
        error.Show(dialog, nullptr);
        return false;
    }
    // A saved game tells its turn and the side to act; a map or scenario only its file's time.
    SaveGamePreview preview;
    const bool savedGame = ReadSaveGameHeader(path, preview);
    if (savedGame) {
        std::memcpy(header, preview.mapHeader.data(), sizeof *header);
        cells->assign(QMRCGameState::HexCapacity, ScenarioCellRecord{});
        std::copy(preview.cells.begin(), preview.cells.end(), cells->begin());
    } else if (!ReadScenarioPreview(path, *header, *cells)) {
        return false;  // a damaged file only leaves the preview empty: the user is still choosing
    }
    if (panels) {
        panels->thumbnail.SetMap(header, cells->data());
        panels->counts.SetMap(header, cells->data());
    }

    char text[256];
    char mapName[sizeof header->mapName + 1] = {};
    std::memcpy(mapName, header->mapName, sizeof header->mapName);
    std::snprintf(text, sizeof text, "マップ名：%s", mapName);
    SetText(dialog, SavePreviewMapName, text);

    char date[16] = "", time[16] = "";
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    FILETIME local;
    SYSTEMTIME when;
    if (GetFileAttributesExA(path, GetFileExInfoStandard, &attributes) &&
        FileTimeToLocalFileTime(&attributes.ftLastWriteTime, &local) && FileTimeToSystemTime(&local, &when)) {
        std::snprintf(date, sizeof date, "%02d/%02d/%02d", when.wYear % 100, when.wMonth, when.wDay);
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", when.wHour, when.wMinute, when.wSecond);
    }
    if (savedGame) {
        int16_t turn, side;
        std::memcpy(&turn, preview.turnState.data() + TurnState::kTurn, 2);
        std::memcpy(&side, preview.turnState.data() + TurnState::kCurrentSide, 2);
        std::snprintf(text, sizeof text, "日　付：%s\r\n時　間：%s\r\nターン：%d\r\n担　当：%s", date, time, turn,
                      GetSideColorName(side));
    } else {
        std::snprintf(text, sizeof text, "日　付：%s\r\n時　間：%s", date, time);
    }
    SetText(dialog, SavePreviewFileInfo, text);
    SetText(dialog, SavePreviewLevel, GetLevelStars(header->difficulty));
    std::snprintf(text, sizeof text, "%d", header->turnLimit);
    SetText(dialog, SavePreviewTurnLimit, text);
    return true;
}

const QMRCMapPreviewPanel* GetSavePreviewThumbnail(HWND dialog) {
    SavePreviewPanels* panels = PanelsOf(dialog);
    return panels ? &panels->thumbnail : nullptr;
}

const QMRCFacilityCountPanel* GetSavePreviewCounts(HWND dialog) {
    SavePreviewPanels* panels = PanelsOf(dialog);
    return panels ? &panels->counts : nullptr;
}
