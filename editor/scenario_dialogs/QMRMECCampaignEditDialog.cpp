#include "editor/scenario_dialogs/QMRMECCampaignEditDialog.h"

#include <cstdio>
#include <cstring>

#include "editor/document/EditorText.h"
#include "editor/scenario_dialogs/QMRMECCampaignFileDialogs.h"
#include "editor/scenario_dialogs/QMRMECScenarioSmallDialogs.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/uikit/QMRCFileDialog.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCScenarioReader.h"

using namespace CampaignFile;

namespace {
const DWORD kChild = WS_CHILD | WS_VISIBLE;
const int kWidth = 576, kHeight = 326;

std::string Name(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
std::string SlotName(const CampaignRecord& r, int slot) { return Name(r.maps[slot].name, sizeof r.maps[slot].name); }

std::string CampaignFolder() {
    std::string folder;
    swCSettings("CampaignPath").ReadString(folder);
    return folder;
}
}  // namespace

const int QMRMECCampaignEditDialog::kLinkLists[3] = {WinList, DrawList, LossList};

QMRMECCampaignEditDialog::QMRMECCampaignEditDialog(swCWindow* owner, const char* path, QMRMECAskMapFile askMapFile)
    : swCDialog(kTemplate, owner), askMapFile_(std::move(askMapFile)), cells_(ScenarioFile::kMaxCells) {
    std::string refusal, notice;
    if (path && *path && !campaign_.Open(path, &refusal, &notice)) {
        openRefused_ = true;
        swMessageBox(owner ? owner->hwnd : nullptr, refusal.c_str(), "注意", MB_OK | MB_ICONWARNING);
    } else if (!notice.empty()) {
        swMessageBox(owner ? owner->hwnd : nullptr, notice.c_str(), "注意", MB_OK | MB_ICONWARNING);
    }
}

QMRMECCampaignEditDialog::~QMRMECCampaignEditDialog() = default;

HWND QMRMECCampaignEditDialog::LinkWindow() const { return links_ ? links_->hwnd : nullptr; }

int QMRMECCampaignEditDialog::OnInitDialog() {
    SetWindowTextA(hwnd, "キャンペーン編集");
    OffsetDialog(hwnd, kWidth, kHeight);
    AddControl(hwnd, "STATIC", "キャンペーン名：", kChild, 0, NameLabel, 8, 12, 96, 12);
    HWND name = AddControl(hwnd, "EDIT", "", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, NameEdit, 106, 8,
                           212, 20);
    SendMessageA(name, EM_LIMITTEXT, 32, 0);
    AddControl(hwnd, "STATIC", "リンク元マップ：", kChild, 0, SourcesLabel, 8, 36, 96, 12);
    HWND list = AddControl(hwnd, "LISTBOX", "", kChild | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                           WS_EX_CLIENTEDGE, SourcesList, 8, 50, 200, 128);
    SendMessageA(list, LB_SETITEMHEIGHT, 0, 16);
    preview_.Create(hwnd, Preview, 216, 34);
    new QMRCDrawRelay(this, Preview, [this](const DRAWITEMSTRUCT& item) { preview_.Draw(item); });  // goes with it
    const char* const labels[] = {"勝利リンク：", "引分リンク：", "敗北リンク："};
    for (int k = 0; k < 3; ++k) {
        AddControl(hwnd, "STATIC", labels[k], kChild, 0, kLinkLists[k] - 1, 368, 36 + 54 * k, 72, 12);
        AddControl(hwnd, "COMBOBOX", "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, kLinkLists[k], 368,
                   50 + 54 * k, 200, 256);
    }
    AddControl(hwnd, "STATIC", "マップ名：", kChild, 0, MapName, 8, 182, 312, 12);
    AddControl(hwnd, "EDIT", "", kChild | WS_VSCROLL | ES_MULTILINE | ES_READONLY, WS_EX_CLIENTEDGE, Comment, 8, 196, 560,
               94);
    AddControl(hwnd, "BUTTON", "マップ読込", kChild | WS_TABSTOP, 0, LoadButton, 8, 298, 80, 20, 14);
    AddControl(hwnd, "BUTTON", "見出し設定", kChild | WS_TABSTOP, 0, HeadlineButton, 96, 298, 80, 20, 14);
    AddControl(hwnd, "BUTTON", "保存", kChild | WS_TABSTOP, 0, SaveButton, 404, 298, 80, 20, 14);
    AddControl(hwnd, "BUTTON", "閉じる", kChild | WS_TABSTOP, 0, CloseButton, 488, 298, 80, 20, 14);
    UpdateSaveButton();
    FillLinkLists();
    HWND frame = parent ? parent->hwnd : GetWindow(hwnd, GW_OWNER);
    links_ = new QMRMECCampaignMapLinkWindow(frame, *this, campaign_);  // goes with its window
    return 1;
}

int QMRMECCampaignEditDialog::ExchangeData(int direction) {
    if (direction != 0) return 1;
    writingName_ = true;
    SetDlgItemTextA(hwnd, NameEdit, Name(campaign_.record.name, sizeof campaign_.record.name).c_str());
    if (!campaign_.sourcePath.empty() && campaign_.slots[0].inUse) SelectMap(0);
    writingName_ = false;
    return 1;
}

void QMRMECCampaignEditDialog::SelectMap(int slot) {
    if (slot < 0 || slot >= QMRMECCampaign::kMaps || !campaign_.slots[slot].inUse) return;
    current_ = slot;
    ShowCurrent();
}

void QMRMECCampaignEditDialog::ShowCurrent() {
    std::memset(&header_, 0, sizeof header_);
    const std::vector<uint8_t> image = campaign_.MapImage(current_);
    QMRCScenarioReader::Table table = {};
    table.slots[QMRCScenarioReader::kSlotMapHeader] = &header_;
    table.slots[QMRCScenarioReader::kSlotCells] = cells_.data();
    const bool read = !image.empty() && QMRCScenarioReader(table).ReadMemory(image.data(), image.size());
    preview_.SetMap(read ? &header_ : nullptr, read ? cells_.data() : nullptr);
    preview_.SetOn(read);
    preview_.DrawMap();
    TerminateSjisField(header_.mapName, sizeof header_.mapName);
    TerminateSjisField(header_.comment, sizeof header_.comment);
    char text[80];
    std::snprintf(text, sizeof text, "マップ名：%s", read ? header_.mapName : "");
    SetDlgItemTextA(hwnd, MapName, text);
    SetDlgItemTextA(hwnd, Comment, read ? header_.comment : "");
    SendDlgItemMessageA(hwnd, SourcesList, LB_RESETCONTENT, 0, 0);
    for (int source : campaign_.LinkSources(current_)) {
        const int at = static_cast<int>(SendDlgItemMessageA(hwnd, SourcesList, LB_ADDSTRING, 0,
                                                            reinterpret_cast<LPARAM>(SlotName(campaign_.record, source).c_str())));
        SendDlgItemMessageA(hwnd, SourcesList, LB_SETITEMDATA, at, source);
    }
    FillLinkLists();
    UpdateSaveButton();
}

void QMRMECCampaignEditDialog::FillLinkLists() {
    const std::vector<QMRMECCampaign::LinkChoice> choices = campaign_.LinkChoices(current_);
    for (int k = 0; k < 3; ++k) {
        const int id = kLinkLists[k];
        SendDlgItemMessageA(hwnd, id, CB_RESETCONTENT, 0, 0);
        int chosen = 0;
        for (const QMRMECCampaign::LinkChoice& c : choices) {
            const int at =
                static_cast<int>(SendDlgItemMessageA(hwnd, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.text.c_str())));
            SendDlgItemMessageA(hwnd, id, CB_SETITEMDATA, at, c.data);
            if (current_ < 0) continue;
            const CampaignMapRecord& map = campaign_.record.maps[current_];
            const bool plain = map.linkKind[k] != kGoTo && c.data == map.linkKind[k];
            const bool target = map.linkKind[k] == kGoTo && c.data == QMRMECCampaign::kLinkBase + map.linkTarget[k];
            if (plain || target) chosen = at;
        }
        SendDlgItemMessageA(hwnd, id, CB_SETCURSEL, chosen, 0);
    }
}

void QMRMECCampaignEditDialog::Refuse(const std::string& text) {
    if (!text.empty()) swMessageBox(hwnd, text.c_str(), "注意", MB_OK | MB_ICONWARNING);
}

void QMRMECCampaignEditDialog::ChangeLink(int k) {
    if (current_ < 0) return;
    const int id = kLinkLists[k];
    const int at = static_cast<int>(SendDlgItemMessageA(hwnd, id, CB_GETCURSEL, 0, 0));
    if (at < 0) return;
    const int data = static_cast<int>(SendDlgItemMessageA(hwnd, id, CB_GETITEMDATA, at, 0));
    if (data == QMRMECCampaign::kAddMap)
        LoadMapFile(true, k);
    else
        Refuse(campaign_.ChooseLink(current_, k, data));
    AfterChange();
}

void QMRMECCampaignEditDialog::LoadMapFile(bool adding, int link) {
    const std::string path = askMapFile_ ? askMapFile_(this) : std::string();
    if (path.empty()) return;
    bool taken = false;
    std::string refusal;
    if (current_ < 0) {
        refusal = campaign_.LoadFirstMap(path.c_str(), taken);
        if (taken) current_ = 0;
    } else if (adding) {
        refusal = campaign_.AddMapBehind(current_, link, path.c_str(), taken);
    } else {
        refusal = campaign_.ReplaceMap(current_, path.c_str(), taken);
    }
    Refuse(refusal);
}

void QMRMECCampaignEditDialog::LoadMap() {
    bool storedMaps = false;
    for (const QMRMECCampaign::StoredMap& map : campaign_.stored) storedMaps |= !map.image.empty();
    if (storedMaps && current_ >= 0 &&
        swMessageBox(hwnd, "読み込み済みのマップが存在します。\nこれらのマップの中から選択しますか？", "確認",
                     MB_YESNO | MB_ICONQUESTION) == IDYES) {
        QMRMECCampaignMapSelectDialog choose(this, campaign_);
        choose.ShowModal();
        if (choose.result == 1) campaign_.TakeStoredMap(current_, choose.Chosen());
    } else {
        LoadMapFile(false, 0);
    }
    AfterChange();
}

void QMRMECCampaignEditDialog::AfterChange() {
    if (current_ >= 0 && !campaign_.slots[current_].inUse) current_ = 0;
    if (current_ >= 0) ShowCurrent();
    if (links_) links_->Rebuild(current_);
    UpdateSaveButton();
}

void QMRMECCampaignEditDialog::UpdateSaveButton() {
    EnableItem(hwnd, SaveButton, campaign_.modified && current_ >= 0);
}

void QMRMECCampaignEditDialog::Save() {
    char name[64] = {};
    GetDlgItemTextA(hwnd, NameEdit, name, sizeof name);
    std::string trimmed;
    TrimTrailingBlanks(trimmed, name);
    if (trimmed.empty()) {
        ShowCaution(hwnd, "キャンペーン名を入力してください。");
        return;
    }
    CopySjisField(campaign_.record.name, sizeof campaign_.record.name, trimmed);
    std::string path, folder;
    const std::string start = campaign_.sourcePath.empty() ? CampaignFolder() : campaign_.sourcePath;
    if (!AskCampaignSaveFile(hwnd, kSavePrompt, start, path, folder)) return;
    swCSettings("CampaignPath").WriteString(folder.c_str());
    std::string refusal;
    if (!campaign_.Save(path.c_str(), refusal)) Refuse(refusal);  // a write error is shown by the writer
    UpdateSaveButton();
}

bool QMRMECCampaignEditDialog::AskClose() {
    if (!campaign_.modified || current_ < 0) return true;
    return swMessageBox(hwnd, "保存されていないキャンペーンですが、編集を終了してよろしいですか？", "確認",
                        MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int QMRMECCampaignEditDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_DESTROY:
        if (links_ && links_->hwnd) DestroyWindow(links_->hwnd);
        links_ = nullptr;
        return swCDialog::OnMessage(m);
    case WM_CLOSE:
        if (AskClose()) {
            result = 0;
            EndModal();
        }
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    case kSelectMap:
        if (static_cast<int>(m.wParam) >= QMRMECCampaign::kLinkBase) SelectMap(static_cast<int>(m.wParam) - 100);
        return 1;
    default:
        return swCDialog::OnMessage(m);
    }
}

int QMRMECCampaignEditDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
    case IDOK: case IDCANCEL: case CloseButton:
        if (AskClose()) {
            result = 0;
            EndModal();
        }
        return 1;
    case NameEdit:
        if (code == EN_UPDATE && !writingName_) {
            char name[64] = {};
            GetDlgItemTextA(hwnd, NameEdit, name, sizeof name);
            campaign_.SetName(name);
            if (links_) links_->SetTitle(name);
            UpdateSaveButton();
        }
        return 1;
    case SourcesList:
        if (code == LBN_DBLCLK) {
            const int at = static_cast<int>(SendDlgItemMessageA(hwnd, SourcesList, LB_GETCURSEL, 0, 0));
            if (at >= 0) {
                SelectMap(static_cast<int>(SendDlgItemMessageA(hwnd, SourcesList, LB_GETITEMDATA, at, 0)));
                if (links_) links_->Rebuild(current_);
            }
        }
        return 1;
    case WinList: case DrawList: case LossList:
        if (code == CBN_SELCHANGE) ChangeLink(id == WinList ? 0 : id == DrawList ? 1 : 2);
        return 1;
    case LoadButton: LoadMap(); return 1;
    case HeadlineButton: {
        char name[64] = {};
        GetDlgItemTextA(hwnd, NameEdit, name, sizeof name);
        QMRMECHeadlineSettingsDialog dialog(this, name, campaign_.record.headlineTextColour,
                                            campaign_.record.headlineBackColour);
        dialog.ShowModal();
        if (dialog.result == 1) {
            campaign_.record.headlineTextColour = static_cast<uint8_t>(dialog.TextColour());
            campaign_.record.headlineBackColour = static_cast<uint8_t>(dialog.BackColour());
            campaign_.modified = true;
            UpdateSaveButton();
        }
        return 1;
    }
    case SaveButton: Save(); return 1;
    default: return swCDialog::OnCommand(m, id, code);
    }
}

// ---- Choosing a stored map ----------------------------------------------------------------

QMRMECCampaignMapSelectDialog::QMRMECCampaignMapSelectDialog(swCWindow* owner, const QMRMECCampaign& campaign)
    : swCDialog(kTemplate, owner), campaign_(campaign) {}

int QMRMECCampaignMapSelectDialog::OnInitDialog() {
    SetWindowTextA(hwnd, "マップ選択");
    OffsetDialog(hwnd, 152, 140);
    HWND list = AddControl(hwnd, "LISTBOX", "", kChild | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                           WS_EX_CLIENTEDGE, MapList, 4, 4, 144, 108);
    SendMessageA(list, LB_SETITEMHEIGHT, 0, 16);
    for (int i = 0; i < QMRMECCampaign::kMaps; ++i) {
        if (campaign_.stored[i].image.empty()) continue;
        const int at = static_cast<int>(
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(campaign_.stored[i].name.c_str())));
        SendMessageA(list, LB_SETITEMDATA, at, i);
    }
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    AddControl(hwnd, "BUTTON", "選択", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, ChooseButton, 4, 116, 60, 20, 14);
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", kChild | WS_TABSTOP, 0, CancelButton, 88, 116, 60, 20, 14);
    return 1;
}

int QMRMECCampaignMapSelectDialog::OnCommand(swCMessage& m, int id, int code) {
    const bool choose = id == ChooseButton || id == IDOK || (id == MapList && code == LBN_DBLCLK);
    if (choose) {
        const int at = static_cast<int>(SendDlgItemMessageA(hwnd, MapList, LB_GETCURSEL, 0, 0));
        if (at < 0) return 1;
        chosen_ = static_cast<int>(SendDlgItemMessageA(hwnd, MapList, LB_GETITEMDATA, at, 0));
        result = 1;
        EndModal();
        return 1;
    }
    if (id == CancelButton || id == IDCANCEL) {
        result = 0;
        EndModal();
        return 1;
    }
    return id == MapList ? 1 : swCDialog::OnCommand(m, id, code);
}

// ---- The link window -------------------------------------------------------------------------

QMRMECCampaignMapLinkWindow::QMRMECCampaignMapLinkWindow(HWND frame, QMRMECCampaignEditDialog& dialog,
                                                         const QMRMECCampaign& campaign)
    : swCWindow("QMRC_CAMPAIGNMAPLINKWINDOW_CNAME", nullptr, 0), dialog_(dialog), campaign_(campaign) {
    text = "マップリンク図";
    style = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_SYSMENU;
    exStyle = WS_EX_TOOLWINDOW;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
    RECT client = {0, 0, 400, 335};
    AdjustWindowRectEx(&client, style, FALSE, exStyle);
    RECT owner, ownerClient;
    GetWindowRect(dialog.hwnd, &owner);
    GetClientRect(dialog.hwnd, &ownerClient);
    MapWindowPoints(dialog.hwnd, nullptr, reinterpret_cast<POINT*>(&ownerClient), 2);
    x = owner.right;
    y = ownerClient.top;
    width = client.right - client.left;
    height = client.bottom - client.top;
    Create();
    if (!hwnd) return;
    SetWindowLongPtrA(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(frame ? frame : dialog.hwnd));
    tree_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                            WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            0, 0, 400, 335, hwnd, reinterpret_cast<HMENU>(kTree), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(tree_, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(12)), FALSE);
    MoveInWorkArea(x, y, width, height, TRUE, 1);
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    Rebuild(dialog.CurrentMap());
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd);
}

HTREEITEM QMRMECCampaignMapLinkWindow::Insert(HTREEITEM parent, const std::string& label, int value) {
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(label.c_str());
    insert.item.lParam = value;
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void QMRMECCampaignMapLinkWindow::Build(HTREEITEM parent, int slot, bool built[]) {
    built[slot] = true;
    HTREEITEM item = Insert(parent, SlotName(campaign_.record, slot), QMRMECCampaign::kLinkBase + slot);
    items_[slot] = item;
    const CampaignMapRecord& map = campaign_.record.maps[slot];
    const char* const labels[] = {"終了", "ｴﾝﾃﾞｨﾝｸﾞ", "ﾘﾄﾗｲ"};
    for (int k = 0; k < 3; ++k) {
        if (map.linkKind[k] != kGoTo) {
            Insert(item, labels[map.linkKind[k] < 3 ? map.linkKind[k] : 0], map.linkKind[k]);
            continue;
        }
        const int next = map.linkTarget[k];
        if (next < QMRMECCampaign::kMaps && campaign_.record.maps[next].linkSource == slot && !built[next] &&
            campaign_.slots[next].inUse)
            Build(item, next, built);
        else
            Insert(item, next < QMRMECCampaign::kMaps ? SlotName(campaign_.record, next) : "", QMRMECCampaign::kLinkBase + next);
    }
    SendMessageA(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

void QMRMECCampaignMapLinkWindow::Rebuild(int current) {
    if (!tree_) return;
    rebuilding_ = true;
    // What the author collapsed stays collapsed; a map new to the tree opens expanded.
    const auto collapsed = [&](HTREEITEM item) {
        return item && !(SendMessageA(tree_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) &
                         TVIS_EXPANDED);
    };
    bool wasCollapsed[QMRMECCampaign::kMaps] = {};
    for (int slot = 0; slot < QMRMECCampaign::kMaps; ++slot) wasCollapsed[slot] = collapsed(items_[slot]);
    const bool rootWasCollapsed = collapsed(root_);
    SendMessageA(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    for (HTREEITEM& item : items_) item = nullptr;
    root_ = Insert(nullptr, Name(campaign_.record.name, sizeof campaign_.record.name), 0);
    bool built[QMRMECCampaign::kMaps] = {};
    if (campaign_.slots[0].inUse) Build(root_, 0, built);
    SendMessageA(tree_, TVM_EXPAND, rootWasCollapsed ? TVE_COLLAPSE : TVE_EXPAND, reinterpret_cast<LPARAM>(root_));
    for (int slot = 0; slot < QMRMECCampaign::kMaps; ++slot)
        if (wasCollapsed[slot] && items_[slot])
            SendMessageA(tree_, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(items_[slot]));
    if (HTREEITEM item = MapItem(current)) {
        SendMessageA(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
        SendMessageA(tree_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    }
    rebuilding_ = false;
}

void QMRMECCampaignMapLinkWindow::SetTitle(const std::string& title) {
    if (!root_) return;
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = root_;
    item.pszText = const_cast<char*>(title.c_str());
    SendMessageA(tree_, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

int QMRMECCampaignMapLinkWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_SIZE:
        if (tree_) MoveWindow(tree_, 0, 0, LOWORD(m.lParam), HIWORD(m.lParam), TRUE);
        return 0;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    case WM_CLOSE:
        return 1;  // lives as long as the campaign editor
    default:
        return swCWindow::OnMessage(m);
    }
}

int QMRMECCampaignMapLinkWindow::OnNotify(swCMessage& m, int id, NMHDR* header) {
    if (id != kTree || header->code != TVN_SELCHANGEDA || rebuilding_) return swCWindow::OnNotify(m, id, header);
    const NMTREEVIEWA* change = reinterpret_cast<const NMTREEVIEWA*>(header);
    const int value = static_cast<int>(change->itemNew.lParam);
    if (value >= QMRMECCampaign::kLinkBase)
        PostMessageA(dialog_.hwnd, QMRMECCampaignEditDialog::kSelectMap, value, reinterpret_cast<LPARAM>(change->itemNew.hItem));
    return 1;
}

void RunCampaignEditor(swCWindow* frame, bool open, QMRMECAskMapFile askMapFile) {
    std::string path;
    if (open) {
        std::string folder;
        if (!AskCampaignOpenFile(frame ? frame->hwnd : nullptr, QMRMECCampaignEditDialog::kOpenPrompt, CampaignFolder(),
                                 path, folder))
            return;
        swCSettings("CampaignPath").WriteString(folder.c_str());
    }
    QMRMECCampaignEditDialog dialog(frame, path.c_str(), std::move(askMapFile));
    if (dialog.OpenRefused()) return;  // nothing of a refused file is shown or written
    dialog.ShowModal();
}
