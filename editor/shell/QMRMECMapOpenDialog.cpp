#include "editor/shell/QMRMECMapOpenDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/swSettings.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCNewGameDialog.h"
#include "game/uikit/QMRCFolderChooser.h"
#include "gamedata/LevelStars.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCScenarioReader.h"
#include "resource.h"

namespace {

const int kWidth = 500;
const int kHeight = 488;

std::string WithBackslash(const std::string& folder) {
    if (folder.empty() || folder.back() == '\\') return folder;
    return folder + "\\";
}

// Texts of a file keep their CR LF pairs; a lone LF becomes CR LF for the edit control.
std::string EditText(const char* text, size_t size) {
    std::string in(text, strnlen(text, size)), out;
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r')) out.push_back('\r');
        out.push_back(in[i]);
    }
    return out;
}

}  // namespace

QMRMECMapOpenDialog::QMRMECMapOpenDialog(swCWindow* owner, bool simple, int pickMode, bool campaignVariant,
                                         int fileKind)
    : swCDialog(IDD_EDITOR_MAP_OPEN, owner, nullptr), simple_(simple), pickMode_(pickMode),
      campaignVariant_(campaignVariant), fileKind_(std::min(std::max(fileKind, 0), 2)),
      cells_(QMRCGameState::HexCapacity) {
    if (simple_ && fileKind_ == MapFileKindMap) fileKind_ = MapFileKindScenario;  // no normal maps in simple mode
    if (campaignVariant_ && fileKind_ == MapFileKindIntermediate) fileKind_ = MapFileKindScenario;
    QMRCGameState::MakeDataPath(folder_, "", DataKindMap);
    swCSettings("MapPath").ReadString(folder_);
}

QMRMECMapOpenDialog::~QMRMECMapOpenDialog() = default;

const char* QMRMECMapOpenDialog::Pattern(int fileKind, bool simple) {
    if (simple) return fileKind == MapFileKindIntermediate ? "*.smt" : "*.smp";
    return fileKind == MapFileKindScenario ? "*.v2s" : fileKind == MapFileKindIntermediate ? "*.v2t" : "*.v2m";
}

int QMRMECMapOpenDialog::OnInitDialog() {
    HWND d = hwnd;
    HWND owner = parent ? parent->hwnd : nullptr;
    POINT origin = {0, 0};
    if (owner) ClientToScreen(owner, &origin);
    PlaceDialog(d, kWidth, kHeight, origin);
    SetWindowTextA(d, campaignVariant_ ? (pickMode_ == 1 ? "マップ指定" : "マップ読込") : "マップを開く");

    AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", WS_TABSTOP | BS_PUSHBUTTON, 0, CancelButton, 412, 458, 80, 22);
    const DWORD kindStyle = WS_TABSTOP | BS_AUTORADIOBUTTON | BS_PUSHLIKE;
    AddControl(d, "BUTTON", simple_ ? "シンプル" : "シナリオ", kindStyle | WS_GROUP, 0, KindScenario, 8, 8, 80, 22);
    AddControl(d, "BUTTON", "ノーマル", kindStyle, 0, KindMap, 96, 8, 80, 22);
    AddControl(d, "BUTTON", "中間データ", kindStyle, 0, KindIntermediate, simple_ ? 96 : 184, 8, 80, 22);
    if (simple_) ShowWindow(GetDlgItem(d, KindMap), SW_HIDE);
    if (campaignVariant_) EnableItem(d, KindIntermediate, false);
    SetChecked(d, fileKind_ == MapFileKindMap ? KindMap : fileKind_ == MapFileKindIntermediate ? KindIntermediate
                                                                                                : KindScenario,
               true);
    AddControl(d, "STATIC", "ﾏｯﾌﾟ名：", WS_GROUP, 0, NameLabel, 8, 36, 276, 12);

    thumbnail_.Create(d, Thumbnail, 8, 50);
    thumbnail_.SetMap(&mapHeader_, cells_.data());
    new QMRCDrawRelay(this, Thumbnail, [this](const DRAWITEMSTRUCT& item) { thumbnail_.Draw(item); });

    AddControl(d, "STATIC", "表示切替：", SS_RIGHT, 0, ModeLabel, 156, 50, 60, 12);
    AddControl(d, "BUTTON", "ｲﾒｰｼﾞ", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, ModeTerrain, 216, 50, 48, 12);
    AddControl(d, "BUTTON", "建物", WS_TABSTOP | BS_AUTORADIOBUTTON, 0, ModeOwners, 216, 65, 48, 12);
    SetChecked(d, ModeTerrain, true);
    AddControl(d, "STATIC", "難易度：", SS_RIGHT | WS_GROUP, 0, LevelLabel, 156, 80, 60, 12);
    AddControl(d, "STATIC", "", 0, 0, Level, 216, 80, 60, 12);
    AddControl(d, "STATIC", "ﾀｰﾝ制限：", SS_RIGHT, 0, TurnLimitLabel, 156, 95, 60, 12);
    AddControl(d, "STATIC", "", 0, 0, TurnLimit, 216, 95, 60, 12);
    AddControl(d, "STATIC", "サイズ：", SS_RIGHT, 0, SizeLabel, 156, 110, 60, 12);
    AddControl(d, "STATIC", "", 0, 0, Size, 216, 110, 60, 12);

    facilities_.Create(d, Facilities, 8, 198);
    facilities_.SetMap(&mapHeader_, cells_.data());
    new QMRCDrawRelay(this, Facilities, [this](const DRAWITEMSTRUCT& item) { facilities_.Draw(item); });

    // The comment and the file names in the 14-pixel font: the 12-pixel one rasterises an
    // underscore as nothing.
    AddControl(d, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, Comment, 8, 319,
               268, 160, 14);
    HWND list = AddControl(d, "LISTBOX", "", LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER |
                                                 WS_TABSTOP,
                           0, FileList, 292, 50, 200, 350, 14);
    // File names in the 14-pixel font: the 12-pixel one rasterises an underscore as nothing.
    SendMessageA(list, LB_SETITEMHEIGHT, 0, 15);
    // The list's client area is 345 high, whatever its border takes.
    RECT outer, inner;
    GetWindowRect(list, &outer);
    GetClientRect(list, &inner);
    SetWindowPos(list, nullptr, 0, 0, outer.right - outer.left, 345 + (outer.bottom - outer.top) - inner.bottom,
                 SWP_NOMOVE | SWP_NOZORDER);
    AddControl(d, "BUTTON", "参照", WS_TABSTOP | BS_PUSHBUTTON, 0, Browse, 412, 404, 80, 22);
    FillFileList();
    AddControl(d, "BUTTON", "開く", WS_TABSTOP | BS_PUSHBUTTON, 0, OpenButton, 324, 458, 80, 22);
    ClearFileInfo();
    SetFocus(list);
    return 0;
}

int QMRMECMapOpenDialog::OnMessage(swCMessage& m) {
    if (m.msg == WM_CLOSE) {
        result = 0;
        EndModal();
        return 1;
    }
    return swCDialog::OnMessage(m);
}

int QMRMECMapOpenDialog::OnCommand(swCMessage&, int id, int code) {
    HWND d = hwnd;
    switch (id) {
    case IDOK:
        if (IsWindowEnabled(GetDlgItem(d, OpenButton))) Accept();
        return 1;
    case OpenButton:
        Accept();
        return 1;
    case IDCANCEL:
    case CancelButton:
        result = 0;
        EndModal();
        return 1;
    case KindMap:
    case KindScenario:
    case KindIntermediate:
        if (code == BN_CLICKED && IsChecked(d, id))
            ChangeKind(id == KindMap ? MapFileKindMap : id == KindScenario ? MapFileKindScenario
                                                                           : MapFileKindIntermediate);
        return 1;
    case ModeTerrain:
    case ModeOwners:
        if (code == BN_CLICKED && IsChecked(d, id)) {
            thumbnail_.SetMode(id == ModeOwners ? QMRMECMapThumbnail::ModeOwners : QMRMECMapThumbnail::ModeTerrain);
            thumbnail_.DrawMap();
        }
        return 1;
    case FileList:
        if (code == LBN_SELCHANGE) {
            const LRESULT index = SendDlgItemMessageA(d, FileList, LB_GETCURSEL, 0, 0);
            char name[MAX_PATH] = "";
            if (index != LB_ERR && SendDlgItemMessageA(d, FileList, LB_GETTEXTLEN, index, 0) < MAX_PATH) {
                SendDlgItemMessageA(d, FileList, LB_GETTEXT, index, reinterpret_cast<LPARAM>(name));
                ReadFileHeader(name);
            }
        } else if (code == LBN_DBLCLK) {
            // Opens as the button does, also a file the preview could not read: the load then
            // says what is wrong with it.
            Accept();
        }
        return 1;
    case Browse: {
        std::string chosen;
        if (ChooseFolder(d, folder_, chosen)) {
            folder_ = chosen;
            FillFileList();
            ClearFileInfo();
        }
        return 1;
    }
    default:
        return 0;
    }
}

void QMRMECMapOpenDialog::ChangeKind(int kind) {
    fileKind_ = kind;
    FillFileList();
    ClearFileInfo();
}

void QMRMECMapOpenDialog::FillFileList() {
    SendDlgItemMessageA(hwnd, FileList, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : ScanGameFolder(folder_, Pattern(fileKind_, simple_)))
        SendDlgItemMessageA(hwnd, FileList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void QMRMECMapOpenDialog::ReadFileHeader(const std::string& name) {
    selectedPath_ = WithBackslash(folder_) + name;
    *scenarioHeader_ = ScenarioHeader();
    mapHeader_ = MapHeaderRecord();
    std::fill(cells_.begin(), cells_.end(), ScenarioCellRecord());
    QMRCScenarioReader::Table table = {};
    table.slots[QMRCScenarioReader::kSlotScenarioHeader] = scenarioHeader_.get();
    table.slots[QMRCScenarioReader::kSlotMapHeader] = &mapHeader_;
    table.slots[QMRCScenarioReader::kSlotCells] = cells_.data();
    if (!QMRCScenarioReader(table).ReadFile(selectedPath_.c_str())) {
        ClearFileInfo();
        return;
    }
    ShowFileInfo();
    EnableItem(hwnd, OpenButton, true);
}

void QMRMECMapOpenDialog::ShowFileInfo() {
    HWND d = hwnd;
    char text[512];
    const std::string name(mapHeader_.mapName, strnlen(mapHeader_.mapName, sizeof mapHeader_.mapName));
    if (fileKind_ == MapFileKindIntermediate) {
        SetDlgItemTextA(d, NameLabel, "ﾏｯﾌﾟ名：");
    } else {
        std::snprintf(text, sizeof text, fileKind_ == MapFileKindMap ? "ﾏｯﾌﾟ名：%s" : "ｼﾅﾘｵ名：%s", name.c_str());
        SetDlgItemTextA(d, NameLabel, text);
    }
    WriteNumberField(d, TurnLimit, mapHeader_.turnLimit);
    const int level = static_cast<int8_t>(mapHeader_.difficulty);
    SetDlgItemTextA(d, Level, GetLevelStars(std::min(std::max(level, 0), 5)));
    std::snprintf(text, sizeof text, "%dx%d", mapHeader_.width, mapHeader_.height);
    SetDlgItemTextA(d, Size, text);
    thumbnail_.SetOn(true);
    thumbnail_.DrawMap();
    facilities_.Update();
    SetDlgItemTextA(d, Comment, EditText(mapHeader_.comment, sizeof mapHeader_.comment).c_str());
}

void QMRMECMapOpenDialog::ClearFileInfo() {
    HWND d = hwnd;
    SetDlgItemTextA(d, NameLabel, "ﾏｯﾌﾟ名：");
    thumbnail_.SetOn(false);
    thumbnail_.Clear();
    for (int id : {Level, TurnLimit, Size, Comment}) SetDlgItemTextA(d, id, "");
    facilities_.Clear();
    EnableItem(d, OpenButton, false);
}

void QMRMECMapOpenDialog::Accept() {
    if (selectedPath_.empty()) return;
    swCSettings("MapPath").WriteString(folder_.c_str());
    result = 1;
    EndModal();
}
