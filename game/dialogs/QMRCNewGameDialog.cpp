#include "game/dialogs/QMRCNewGameDialog.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/swSettings.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCSetupSounds.h"
#include "game/dialogs/QMRCTextStripPanel.h"
#include "game/dialogs/QMRCWindowCorner.h"
#include "game/uikit/QMRCFolderChooser.h"
#include "gamedata/LevelStars.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCRememberedFolder.h"
#include "gamedata/QMRCSaveGameFile.h"
#include "gamedata/QMRCScenarioReader.h"

namespace {

const int kHeight = 488;

std::string WithBackslash(const std::string& folder) {
    if (!folder.empty() && folder.back() == '\\') return folder;
    return folder + "\\";
}

// A fixed-size text field of a file, as a string (it may lack its terminator).
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// Texts of a file keep their CR LF pairs; a lone LF becomes CR LF for the edit control.
std::string EditText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

std::vector<std::string> ScanGameFolder(const std::string& folder, const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((WithBackslash(folder) + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lstrcmpA(a.c_str(), b.c_str()) < 0; });
    return names;
}

QMRCNewGameDialog::QMRCNewGameDialog(swCWindow* parent, QMRCGameState& state, bool resume, int kind)
    : swCDialog(kTemplate, parent), state_(state), resume_(resume),
      kind_(state.IsSimpleMode() ? NewGameKindScenario : std::min(std::max(kind, 0), 2)),
      width_(resume ? 500 : 598), cells_(QMRCGameState::HexCapacity), turnBlock_(TurnState::kSize) {
    std::string fallback;
    if (resume)
        QMRCGameState::MakeDataPath(fallback, "save\\", DataKindRoot);
    else
        QMRCGameState::MakeDataPath(fallback, "", DataKindMap);
    folder_ = fallback;
    ReadRememberedFolder(resume ? "SaveGamePath" : "NewGamePath", folder_);
}

QMRCNewGameDialog::~QMRCNewGameDialog() = default;

const char* QMRCNewGameDialog::Pattern() const {
    static char pattern[16];
    const bool simple = state_.IsSimpleMode();
    if (!resume_) {
        if (simple) return "*.smp";
        return kind_ == NewGameKindMap ? "*.v2m" : kind_ == NewGameKindCampaign ? "*.v2c" : "*.v2s";
    }
    // The dialog's scenario and campaign kinds are the saved games' kinds 2 and 1.
    const int gameKind = kind_ == NewGameKindScenario ? TurnState::kKindScenario
                         : kind_ == NewGameKindCampaign ? TurnState::kKindCampaign : TurnState::kKindMap;
    std::snprintf(pattern, sizeof pattern, "*.%s", SaveGameFile::GetSaveExtension(gameKind, simple));
    return pattern;
}

int QMRCNewGameDialog::GetPageCount() const {
    const int files = static_cast<int>(ScanGameFolder(folder_, Pattern()).size());
    return std::max(1, (files + kEntriesPerPage - 1) / kEntriesPerPage);
}

int QMRCNewGameDialog::OnInitDialog() {
    HWND d = hwnd;
    HWND owner = parent ? parent->hwnd : nullptr;
    POINT origin = {0, 0};
    if (owner) ClientToScreen(owner, &origin);
    // The frame's corner, not the client area's, meets the owner's client origin: the
    // owner's menu bar stays in sight.
    PlaceWindowAt(d, width_, kHeight, origin);
    SetWindowTextA(d, resume_ ? "ゲーム再開" : "新規ゲーム");

    const int W = width_;
    AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", WS_TABSTOP | BS_PUSHBUTTON, 0, CancelButton, W - 88, 458, 80, 22);
    const DWORD kindStyle = WS_TABSTOP | BS_AUTORADIOBUTTON | BS_PUSHLIKE;
    AddControl(d, "BUTTON", "シナリオ", kindStyle | WS_GROUP, 0, KindScenario, 8, 8, 80, 22);
    AddControl(d, "BUTTON", "キャンペーン", kindStyle, 0, KindCampaign, 96, 8, 80, 22);
    AddControl(d, "BUTTON", "ノーマル", kindStyle, 0, KindMap, 184, 8, 80, 22);
    SetChecked(d, kind_ == NewGameKindMap ? KindMap : kind_ == NewGameKindCampaign ? KindCampaign : KindScenario, true);
    if (state_.IsSimpleMode())
        for (int id : {KindScenario, KindCampaign, KindMap}) ShowWindow(GetDlgItem(d, id), SW_HIDE);
    // The 12-pixel font draws no underscore, and file names often have one.
    AddControl(d, "STATIC", resume_ ? "ﾏｯﾌﾟ名：" : "ﾌｧｲﾙ名：", WS_GROUP, 0, NameLabel, 8, 36, 276, 14, 14);

    thumbnail_.Create(d, Thumbnail, 8, 50);
    thumbnail_.SetMap(&mapHeader_, cells_.data());
    new QMRCDrawRelay(this, Thumbnail, [this](const DRAWITEMSTRUCT& item) { thumbnail_.Draw(item); });
    EnableWindow(thumbnail_.Handle(), FALSE);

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
    EnableWindow(facilities_.Handle(), FALSE);

    AddControl(d, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, Details, 8,
               319, 268, 160);

    if (!resume_) {
        AddControl(d, "BUTTON", "<<", WS_TABSTOP | BS_PUSHBUTTON, 0, PreviousPage, 292, 8, 149, 26, 16);
        AddControl(d, "BUTTON", ">>", WS_TABSTOP | BS_PUSHBUTTON, 0, NextPage, 441, 8, 149, 26, 16);
        EnableItem(d, PreviousPage, false);
        for (int i = 0; i < kEntriesPerPage; ++i)
            entries_[i] = new QMRCTextStripPanel(this, FirstEntry + i, 292, 34 + 26 * i);
        AddControl(d, "STATIC", "", SS_CENTER, 0, PageNumber, 292, 398, 298, 26, 16);
        AddControl(d, "BUTTON", "参照", WS_TABSTOP | BS_PUSHBUTTON, 0, Browse, 510, 424, 80, 22);
    } else {
        // Saved games' file names in the 14-pixel font, as the label above: they often have an
        // underscore.
        HWND list = AddControl(d, "LISTBOX", "",
                               LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER |
                                   WS_TABSTOP,
                               WS_EX_CLIENTEDGE, FileList, 292, 50, 200, 345, 14);
        SendMessageA(list, LB_SETITEMHEIGHT, 0, 15);
        AddControl(d, "BUTTON", "参照", WS_TABSTOP | BS_PUSHBUTTON, 0, Browse, 412, 404, 80, 22);
    }
    AddControl(d, "BUTTON", resume_ ? "ｹﾞｰﾑ再開" : "ｹﾞｰﾑ開始", WS_TABSTOP | BS_PUSHBUTTON, 0, StartButton, W - 176,
               458, 80, 22);
    EnableItem(d, StartButton, false);

    if (resume_) {
        RefreshFileList();
    } else {
        FillFilePage();
        UpdatePageButtons();
        ShowPageNumber();
    }
    ClearFileInfo();
    return 1;
}

int QMRCNewGameDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case WM_CLOSE:
        result = 0;
        EndModal();
        return 1;
    case swControlFocusGotMessage: {
        auto* control = reinterpret_cast<swCControl*>(m.lParam);
        for (QMRCTextStripPanel* entry : entries_)
            if (entry && entry == control) {
                char name[MAX_PATH] = "";
                GetWindowTextA(entry->hwnd, name, sizeof name);
                if (name[0]) ShowFileDetails(name);
                return 1;
            }
        return 1;
    }
    default:
        return 0;
    }
}

int QMRCNewGameDialog::OnCommand(swCMessage&, int id, int code) {
    HWND d = hwnd;
    switch (id) {
    case StartButton:
        Accept();
        return 1;
    case IDOK:
        if (IsWindowEnabled(GetDlgItem(d, StartButton))) Accept();
        return 1;
    case IDCANCEL:
    case CancelButton:
        result = 0;
        EndModal();
        return 1;
    case KindMap: case KindScenario: case KindCampaign:
        if (code == BN_CLICKED && IsChecked(d, id))
            ChangeKind(id == KindMap ? NewGameKindMap : id == KindScenario ? NewGameKindScenario : NewGameKindCampaign);
        return 1;
    case ModeTerrain: case ModeOwners:
        if (code == BN_CLICKED && IsChecked(d, id)) {
            thumbnail_.SetMode(id == ModeTerrain ? QMRCMapPreviewPanel::ModeTerrain : QMRCMapPreviewPanel::ModeOwners);
            thumbnail_.DrawMap();
        }
        return 1;
    case FileList:
        if (code == LBN_SELCHANGE) {
            int selected = static_cast<int>(SendDlgItemMessageA(d, FileList, LB_GETCURSEL, 0, 0));
            if (selected != LB_ERR) {
                char name[MAX_PATH] = "";
                if (SendDlgItemMessageA(d, FileList, LB_GETTEXTLEN, selected, 0) < MAX_PATH) {
                    SendDlgItemMessageA(d, FileList, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(name));
                    ShowFileDetails(name);
                }
            }
        } else if (code == LBN_DBLCLK) {
            if (IsWindowEnabled(GetDlgItem(d, StartButton))) Accept();
        }
        return 1;
    case Browse:
        BrowseFolder();
        return 1;
    case PreviousPage:
    case NextPage: {
        const int pages = GetPageCount();
        page_ = std::min(std::max(page_ + (id == NextPage ? 1 : -1), 0), pages - 1);
        if (QMRCSetupSounds* sounds = SetupSounds()) sounds->PlayPageTurn();
        FillFilePage();
        UpdatePageButtons();
        ShowPageNumber();
        return 1;
    }
    default:
        if (id >= FirstEntry && id <= LastEntry) {
            // A double click on an entry that holds a readable file starts it.
            if (code == BN_DOUBLECLICKED && IsWindowEnabled(GetDlgItem(d, id)) &&
                IsWindowEnabled(GetDlgItem(d, StartButton)))
                Accept();
            return 1;
        }
        return 0;
    }
}

// The file list at the current page, with nothing chosen.
void QMRCNewGameDialog::ShowFileList() {
    if (resume_) {
        RefreshFileList();
    } else {
        FillFilePage();
        UpdatePageButtons();
        ShowPageNumber();
    }
    ClearFileInfo();
}

void QMRCNewGameDialog::ChangeKind(int kind) {
    kind_ = kind;
    page_ = 0;
    ShowFileList();
}

bool QMRCNewGameDialog::ReadEntryTitle(const std::string& path, std::string& title, int& style,
                                       int& background) const {
    if (kind_ == NewGameKindCampaign && !resume_) {
        std::unique_ptr<CampaignRecord> record(new CampaignRecord());
        QMRCCampaignFileReader::Table table = {};
        table.record = record.get();
        if (!QMRCCampaignFileReader(&table).Read(path.c_str())) return false;
        title = FieldText(record->name);
        style = record->headlineTextColour;
        background = record->headlineBackColour;
        return true;
    }
    MapHeaderRecord header = {};
    QMRCScenarioReader::Table table = {};
    table.slots[QMRCScenarioReader::kSlotMapHeader] = &header;
    if (!QMRCScenarioReader(table).ReadFile(path.c_str())) return false;
    title = FieldText(header.mapName);
    style = header.headlineTextColour;
    background = header.headlineBackColour;
    return true;
}

void QMRCNewGameDialog::FillFilePage() {
    const std::vector<std::string> files = ScanGameFolder(folder_, Pattern());
    for (int i = 0; i < kEntriesPerPage; ++i) {
        QMRCTextStripPanel* entry = entries_[i];
        if (!entry) continue;
        entry->SetColors(0, 0);
        entry->SetText("");
        const size_t index = static_cast<size_t>(page_) * kEntriesPerPage + i;
        if (index < files.size()) {
            SetWindowTextA(entry->hwnd, files[index].c_str());
            std::string title;
            int style = 0, background = 0;
            if (ReadEntryTitle(WithBackslash(folder_) + files[index], title, style, background)) {
                entry->SetColors(style, background);
                entry->SetText(title.c_str());
            }
            EnableWindow(entry->hwnd, TRUE);
        } else {
            SetWindowTextA(entry->hwnd, "");
            EnableWindow(entry->hwnd, FALSE);
        }
        entry->Draw();
    }
}

void QMRCNewGameDialog::RefreshFileList() {
    SendDlgItemMessageA(hwnd, FileList, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : ScanGameFolder(folder_, Pattern()))
        SendDlgItemMessageA(hwnd, FileList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void QMRCNewGameDialog::UpdatePageButtons() {
    EnableItem(hwnd, PreviousPage, page_ > 0);
    EnableItem(hwnd, NextPage, page_ < GetPageCount() - 1);
}

void QMRCNewGameDialog::ShowPageNumber() {
    char text[16];
    std::snprintf(text, sizeof text, "-%d-", page_ + 1);
    SetDlgItemTextA(hwnd, PageNumber, text);
}

void QMRCNewGameDialog::ShowFileDetails(const std::string& name) {
    selectedPath_ = WithBackslash(folder_) + name;
    *scenarioHeader_ = ScenarioHeader();
    mapHeader_ = MapHeaderRecord();
    std::fill(cells_.begin(), cells_.end(), ScenarioCellRecord());

    if (resume_) {
        std::fill(turnBlock_.begin(), turnBlock_.end(), 0);
        campaignGame_ = false;
        SaveGamePreview preview;
        if (!ReadSaveGameHeader(selectedPath_.c_str(), preview) || preview.mapHeader.size() < sizeof mapHeader_) {
            ShowUnreadable(name);
            return;
        }
        std::memcpy(&mapHeader_, preview.mapHeader.data(), sizeof mapHeader_);
        std::copy_n(preview.cells.begin(), std::min(preview.cells.size(), cells_.size()), cells_.begin());
        std::copy_n(preview.turnState.begin(), std::min(preview.turnState.size(), turnBlock_.size()),
                    turnBlock_.begin());
        if (preview.gameHeader.size() > 1 && preview.gameHeader[0] == 1) {
            campaignGame_ = true;
            const char* text = reinterpret_cast<const char*>(preview.gameHeader.data() + 1);
            campaignName_.assign(text, strnlen(text, std::min<size_t>(33, preview.gameHeader.size() - 1)));
        }
        ShowDetailsText(name);
        if (campaignGame_) {
            std::string label = "ｷｬﾝﾍﾟｰﾝ名：" + campaignName_;
            SetDlgItemTextA(hwnd, NameLabel, label.c_str());
        }
        EnableItem(hwnd, StartButton, true);
        return;
    }

    QMRCScenarioReader::Table table = {};
    table.slots[QMRCScenarioReader::kSlotScenarioHeader] = scenarioHeader_.get();
    table.slots[QMRCScenarioReader::kSlotMapHeader] = &mapHeader_;
    table.slots[QMRCScenarioReader::kSlotCells] = cells_.data();
    if (kind_ == NewGameKindCampaign) {
        // The campaign record and the image of its first map, read from memory.
        *campaign_ = CampaignRecord();
        const int length = QMRCCampaignFileReader::GetMapLength(selectedPath_.c_str(), 0);
        std::vector<uint8_t> image(length > 0 ? static_cast<size_t>(length) : 0);
        QMRCCampaignFileReader::Table campaignTable = {};
        campaignTable.record = campaign_.get();
        campaignTable.maps[0] = image.empty() ? nullptr : image.data();
        campaignTable.mapLengths[0] = length;
        if (image.empty() || !QMRCCampaignFileReader(&campaignTable).Read(selectedPath_.c_str()) ||
            !QMRCScenarioReader(table).ReadMemory(image.data(), image.size())) {
            ShowUnreadable(name);
            return;
        }
        std::string label = "ﾌｧｲﾙ名：" + name;
        SetDlgItemTextA(hwnd, NameLabel, label.c_str());
    } else if (!QMRCScenarioReader(table).ReadFile(selectedPath_.c_str())) {
        ShowUnreadable(name);
        return;
    }
    ShowDetailsText(name);
    EnableItem(hwnd, StartButton, true);
}

void QMRCNewGameDialog::ShowUnreadable(const std::string& name) {
    // The user is still choosing: the preview says why this one cannot be started.
    ClearFileInfo();
    std::string text = name + "\r\nこのファイルは読み込めません。\r\n壊れているか、形式が違います。";
    SetDlgItemTextA(hwnd, Details, text.c_str());
}

void QMRCNewGameDialog::ShowDetailsText(const std::string& name) {
    HWND d = hwnd;
    char text[512];
    if (kind_ != NewGameKindCampaign || resume_) {
        if (!resume_)
            std::snprintf(text, sizeof text, "ﾌｧｲﾙ名：%s", name.c_str());
        else
            std::snprintf(text, sizeof text, kind_ == NewGameKindScenario ? "ｼﾅﾘｵ名：%s" : "ﾏｯﾌﾟ名：%s",
                          FieldText(mapHeader_.mapName).c_str());
        SetDlgItemTextA(d, NameLabel, text);
    }
    WriteNumberField(d, TurnLimit, mapHeader_.turnLimit);
    SetDlgItemTextA(d, Level, GetLevelStars(std::min<int>(mapHeader_.difficulty, 5)));
    std::snprintf(text, sizeof text, "%dx%d", mapHeader_.width, mapHeader_.height);
    SetDlgItemTextA(d, Size, text);
    thumbnail_.SetOn(true);
    thumbnail_.DrawMap();
    facilities_.Update();

    std::string details;
    if (resume_) {
        char date[16] = "", time[16] = "";
        WIN32_FILE_ATTRIBUTE_DATA attributes;
        FILETIME local;
        SYSTEMTIME when;
        if (GetFileAttributesExA(selectedPath_.c_str(), GetFileExInfoStandard, &attributes) &&
            FileTimeToLocalFileTime(&attributes.ftLastWriteTime, &local) && FileTimeToSystemTime(&local, &when)) {
            std::snprintf(date, sizeof date, "%02d/%02d/%02d", when.wYear % 100, when.wMonth, when.wDay);
            std::snprintf(time, sizeof time, "%02d:%02d:%02d", when.wHour, when.wMinute, when.wSecond);
        }
        int16_t turn, side;
        std::memcpy(&turn, turnBlock_.data() + TurnState::kTurn, 2);
        std::memcpy(&side, turnBlock_.data() + TurnState::kCurrentSide, 2);
        std::snprintf(text, sizeof text, "日　付：%s\r\n時　間：%s\r\nターン：%d\r\n担　当：%s", date, time, turn,
                      side >= 0 && side < CountryCount ? GetSideColorName(side) : "");
        details = text;
    } else if (kind_ == NewGameKindCampaign) {
        std::snprintf(text, sizeof text, "キャンペーン総枚数：%d枚\r\n\r\n", campaign_->mapCount);
        details = text;
        details += EditText(FieldText(scenarioHeader_->briefingHeadline)) + "\r\n";
        details += EditText(FieldText(scenarioHeader_->briefingSubheading)) + "\r\n";
        details += EditText(FieldText(scenarioHeader_->briefingBody));
    } else {
        details = EditText(FieldText(mapHeader_.comment));
    }
    SetDlgItemTextA(d, Details, details.c_str());
}

void QMRCNewGameDialog::ClearFileInfo() {
    HWND d = hwnd;
    SetDlgItemTextA(d, NameLabel, resume_ ? "ﾏｯﾌﾟ名：" : "ﾌｧｲﾙ名：");
    thumbnail_.SetOn(false);
    thumbnail_.Clear();
    for (int id : {Level, TurnLimit, Size, Details}) SetDlgItemTextA(d, id, "");
    facilities_.Clear();
    EnableItem(d, StartButton, false);
}

void QMRCNewGameDialog::BrowseFolder() {
    std::string path;
    if (!ChooseFolder(hwnd, folder_, path)) return;
    if (folder_ != path) {
        folder_ = path;
        page_ = 0;
    }
    ShowFileList();
}

void QMRCNewGameDialog::Accept() {
    swCSettings(resume_ ? "SaveGamePath" : "NewGamePath").WriteString(folder_.c_str());
    result = 1;
    EndModal();
}
