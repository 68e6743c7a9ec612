#include "game/dialogs/QMRCProductTypeListWindow.h"

#include <cstdio>
#include <cstring>

#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "framework/swStripButtonFamily.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCPictureWindow.h"
#include "game/dialogs/QMRCProductTypeEditWindow.h"
#include "game/dialogs/QMRCProductTypeExchange.h"
#include "game/uikit/QMRCFileDialog.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const char* const kPlacement = "ProductList";
const char* const kExchangeFilter = "ユーザ定義生産タイプ(*.upd)";
const int kRowWidth = 468, kRowHeight = 20;
const int kListX = 8, kListY = 36;

std::unique_ptr<swCBitmap> LoadPicture(const char* file) {
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    try {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        picture->LoadFile(path.c_str(), 0);
        return picture;
    } catch (const swCError&) {  // the window works without it
        return nullptr;
    }
}

std::string TypeName(const ProductionTypeRecord& type) {
    return std::string(type.name, strnlen(type.name, sizeof type.name));
}

// The "data" folder of the program's folder, or the program's folder when there is none.
std::string DataFolder() {
    std::string folder;
    QMRCGameState::MakeDataPath(folder, "data", DataKindRoot);
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return GetDataFolder();
    return folder + "\\";
}
}  // namespace

bool CommitUserProductType(QMRCGameState& state, int slot, const ProductionTypeRecord& record, HWND owner) {
    ProductionTypeRecord* current = state.GetProductionType(FirstUserProductionType + slot);
    if (!current) return false;
    const ProductionTypeRecord old = *current;
    state.SetUserProductionType(slot, record);
    try {
        state.SaveUserProductionTypes();
        return true;
    } catch (const swCError&) {
        state.SetUserProductionType(slot, old);
        std::string path;
        QMRCGameState::MakeDataPath(path, "productutype.dat", DataKindRoot);
        char text[MAX_PATH + 96];
        std::snprintf(text, sizeof text, "生産タイプファイル %s に書き込めませんでした。", path.c_str());
        swMessageBox(owner, text, "エラー", MB_OK | MB_ICONERROR);
        return false;
    }
}

QMRCProductTypeListWindow::QMRCProductTypeListWindow(swCWindow* parent, QMRCGameState& state,
                                                     ProductTypeListMode mode)
    : swCDialog(kTemplate, parent), state_(state), mode_(mode), background_(LoadPicture("slot_type.bmp")),
      strip_(LoadPicture("edit_btn.bmp")) {
    for (int slot = 0; slot < kSlots; ++slot) UpdateSummary(slot);
}

QMRCProductTypeListWindow::~QMRCProductTypeListWindow() = default;

const ProductionTypeRecord& QMRCProductTypeListWindow::SlotType(int slot) const {
    static const ProductionTypeRecord empty = {};
    const ProductionTypeRecord* type = state_.GetProductionType(FirstUserProductionType + slot);
    return type ? *type : empty;
}

bool QMRCProductTypeListWindow::SlotUsed(int slot) const { return IsUsedProductType(SlotType(slot)); }

void QMRCProductTypeListWindow::UpdateSummary(int slot) {
    if (!SlotUsed(slot)) {
        std::memset(&summaries_[slot], 0, sizeof summaries_[slot]);
        return;
    }
    summaries_[slot] = SummariseProductType(state_, SlotType(slot));
}

void QMRCProductTypeListWindow::FormatRow(const ProductTypeSummaryRecord& row, std::string columns[9]) {
    const bool used = row.name[0] != '\0';
    columns[0] = used ? std::string(row.name, strnlen(row.name, sizeof row.name)) : std::string(32, '-');
    char text[32];
    for (int i = 0; i < 7; ++i) {
        const int value = i == 0 ? row.count : row.perLayer[i - 1];
        if (used)
            std::snprintf(text, sizeof text, "%4d", value);
        else
            std::snprintf(text, sizeof text, "----");
        columns[1 + i] = text;
    }
    if (used)
        std::snprintf(text, sizeof text, "%8d", row.priceSum);
    else
        std::snprintf(text, sizeof text, "--------");
    columns[8] = text;
}

int QMRCProductTypeListWindow::OnInitDialog() {
    HWND d = hwnd;
    PlaceDialog(d, kWidth, kHeight, CentreOver(parent ? parent->hwnd : nullptr, d, kWidth, kHeight));
    HWND list = AddControl(d, "LISTBOX", "", LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
                           0, SlotList, kListX, kListY, 484, 400, 12);
    SendMessageA(list, LB_SETITEMHEIGHT, 0, kRowHeight);
    for (int slot = 0; slot < kSlots; ++slot) SendMessageA(list, LB_ADDSTRING, 0, slot);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    new QMRCDrawRelay(this, SlotList, [this](const DRAWITEMSTRUCT& item) { DrawRow(item); });
    if (mode_ == ProductTypeListMode::Edit) {
        new swCEditButtonFixed96x24(this, 0, WeaponListButton, 8, 448);
        new swCEditButtonFixed72x24(this, 0, CopyButton, 136, 448);
        new swCEditButton72x24(this, 0, ActButton, 224, 448);
        new swCEditButton72x24(this, 1, DeleteButton, 312, 448);
    } else {
        new swCEditButton72x24(this, mode_ == ProductTypeListMode::Read ? 3 : 4, ActButton, 312, 448);
    }
    new swCEditButton72x24(this, 2, CloseButton, 400, 448);
    UpdateButtons();
    RestorePlacement(kPlacement, false, true);
    return 1;
}

void QMRCProductTypeListWindow::UpdateButtons() {
    const bool used = SlotUsed(selected_);
    switch (mode_) {
    case ProductTypeListMode::Edit:
        EnableItem(hwnd, DeleteButton, used);
        EnableItem(hwnd, WeaponListButton, used);
        EnableItem(hwnd, CopyButton, !used);
        break;
    case ProductTypeListMode::Read:
        break;
    case ProductTypeListMode::Write:
        EnableItem(hwnd, ActButton, used);
        break;
    }
}

void QMRCProductTypeListWindow::RedrawSlot(int slot) {
    HWND list = GetDlgItem(hwnd, SlotList);
    RECT rect;
    if (SendMessageA(list, LB_GETITEMRECT, slot, reinterpret_cast<LPARAM>(&rect)) != LB_ERR)
        InvalidateRect(list, &rect, FALSE);
    UpdateWindow(list);
}

void QMRCProductTypeListWindow::DrawRow(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1) || item.itemID >= static_cast<UINT>(kSlots)) return;
    const int slot = static_cast<int>(item.itemID);
    // Composed off screen, then copied to the row, so a row never flickers.
    HDC screen = item.hDC;
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP row = CreateCompatibleBitmap(screen, kRowWidth, kRowHeight);
    HGDIOBJ oldBitmap = SelectObject(dc, row);
    swCDC out(dc);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    if (selected && strip_) {
        out.DrawBitmap(0, 0, strip_->Handle(), RECT{0, 280, 464, 300});
        if (background_) out.DrawBitmap(464, 0, background_->Handle(), RECT{472, 36, 476, 56});
    } else if (background_) {
        out.DrawBitmap(0, 0, background_->Handle(), RECT{8, 36, 476, 56});
    } else {
        const RECT all = {0, 0, kRowWidth, kRowHeight};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(selected ? GRAY_BRUSH : DKGRAY_BRUSH)));
    }
    std::string columns[9];
    FormatRow(summaries_[slot], columns);
    HGDIOBJ oldFont = SelectObject(dc, DialogFont(12));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0x2FFFFFF);
    const UINT flags = DT_SINGLELINE | DT_NOPREFIX;
    RECT name = {8, 4, 92, 16};
    DrawTextA(dc, columns[0].c_str(), -1, &name, flags);
    static const int xs[7] = {128, 172, 212, 252, 292, 332, 372};
    for (int i = 0; i < 7; ++i) {
        RECT cell = {xs[i] - 3, 4, xs[i] + 21, 16};
        DrawTextA(dc, columns[1 + i].c_str(), -1, &cell, flags | DT_RIGHT);
    }
    RECT price = {408, 4, 456, 16};
    DrawTextA(dc, columns[8].c_str(), -1, &price, flags | DT_RIGHT);
    SelectObject(dc, oldFont);
    BitBlt(screen, item.rcItem.left, item.rcItem.top, kRowWidth, kRowHeight, dc, 0, 0, SRCCOPY);
    SelectObject(dc, oldBitmap);
    DeleteObject(row);
    DeleteDC(dc);
}

void QMRCProductTypeListWindow::ActOnSlot() {
    switch (mode_) {
    case ProductTypeListMode::Edit:
        EditType();
        break;
    case ProductTypeListMode::Read:
        ImportType();
        break;
    case ProductTypeListMode::Write:
        if (SlotUsed(selected_)) ExportType();
        break;
    }
}

void QMRCProductTypeListWindow::EditType() {
    ProductTypeEditWindow window(this, state_, selected_);
    window.ShowModal();
    if (window.result != 1) return;
    UpdateSummary(selected_);
    UpdateButtons();
    RedrawSlot(selected_);
}

void QMRCProductTypeListWindow::DeleteType() {
    if (!SlotUsed(selected_)) return;
    char text[128];
    std::snprintf(text, sizeof text, "生産タイプ[ %s ]を削除しますか？", TypeName(SlotType(selected_)).c_str());
    if (swMessageBox(hwnd, text, "確認", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    if (!CommitUserProductType(state_, selected_, ProductionTypeRecord{}, hwnd)) return;
    UpdateSummary(selected_);
    UpdateButtons();
    RedrawSlot(selected_);
}

void QMRCProductTypeListWindow::CopyType() {
    if (SlotUsed(selected_)) return;
    ProductTypeCopyDialog dialog(this, state_);
    dialog.ShowModal();
    if (dialog.result != 1) return;
    const ProductionTypeRecord* source = state_.GetProductionType(dialog.Chosen());
    if (!source || !IsUsedProductType(*source)) return;
    if (!CommitUserProductType(state_, selected_, *source, hwnd)) return;
    UpdateSummary(selected_);
    UpdateButtons();
    RedrawSlot(selected_);
}

void QMRCProductTypeListWindow::ImportType() {
    if (SlotUsed(selected_) &&
        swMessageBox(hwnd, "既存の生産タイプに上書きしますか？", "確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QMRCFileDialogRequest request;
    request.owner = hwnd;
    request.promptId = ImportTypeFilePrompt;
    request.title = "ユーザ定義生産タイプ読込";
    request.folder = state_.options.userProductPath.empty() ? DataFolder() : state_.options.userProductPath;
    request.filter = MakeFileFilter(kExchangeFilter, "*.upd");
    request.defaultExtension = "upd";
    request.flags = OFN_NOTESTFILECREATE;
    request.hook = OpenFileHookProc;  // a missing file is named in the game's own words
    std::string path;
    if (!RunFileDialog(request, path)) return;
    RememberFolder(path);
    if (ImportUserProductType(hwnd, state_, selected_, path.c_str()) != ProductTypeImport::Stored) return;
    UpdateSummary(selected_);
    UpdateButtons();
    RedrawSlot(selected_);
}

// Kept at once: the editor, which shares this window, writes no game options when it ends.
void QMRCProductTypeListWindow::RememberFolder(const std::string& path) {
    state_.options.userProductPath = FolderOfPath(path);
    swCSettings("UserProductPath").WriteString(state_.options.userProductPath.c_str());
}

bool QMRCProductTypeListWindow::MayOverwrite(const std::string& path) {
    if (!FileExists(path.c_str())) return true;
    return swMessageBox(hwnd, "同じ名前のファイルが存在しています。\n上書きしますか？", "確認",
                        MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void QMRCProductTypeListWindow::ExportType() {
    QMRCFileDialogRequest request;
    request.owner = hwnd;
    request.promptId = ExportTypeFilePrompt;
    request.title = "ユーザ定義生産タイプ書出";
    request.folder = state_.options.userProductPath.empty() ? DataFolder() : state_.options.userProductPath;
    request.filter = MakeFileFilter(kExchangeFilter, "*.upd");
    request.defaultExtension = "upd";
    request.fileName = TypeName(SlotType(selected_));
    request.save = true;
    request.flags = OFN_NOTESTFILECREATE;
    std::string path;
    if (!RunFileDialog(request, path)) return;
    if (!MayOverwrite(path)) return;
    RememberFolder(path);
    ExportUserProductType(hwnd, state_, selected_, path.c_str());
}

void QMRCProductTypeListWindow::ExportWeaponList() {
    if (!SlotUsed(selected_)) return;
    QMRCFileDialogRequest request;
    request.owner = hwnd;
    request.promptId = WeaponListFilePrompt;
    request.title = "兵器リストの出力";
    request.folder = DataFolder();
    request.filter = MakeFileFilter("ﾃｷｽﾄﾌｧｲﾙ(*.txt)", "*.txt");
    request.defaultExtension = "txt";
    request.fileName = TypeName(SlotType(selected_)) + ".txt";
    request.save = true;
    request.flags = OFN_NOTESTFILECREATE;
    std::string path;
    if (!RunFileDialog(request, path)) return;
    if (!MayOverwrite(path)) return;
    if (WriteWeaponListFile(state_, FirstUserProductionType + selected_, path.c_str())) return;
    // A list that silently fails to appear would look written: the user is told.
    char text[MAX_PATH + 96];
    std::snprintf(text, sizeof text, "兵器リスト %s に書き込めませんでした。", path.c_str());
    swMessageBox(hwnd, text, "エラー", MB_OK | MB_ICONERROR);
}

int QMRCProductTypeListWindow::OnCommand(swCMessage&, int id, int code) {
    switch (id) {
    case CloseButton:
        result = 1;
        EndModal();
        return 1;
    case ActButton:
        ActOnSlot();
        return 1;
    case SlotList:
        if (code == LBN_SELCHANGE) {
            const int row = static_cast<int>(SendDlgItemMessageA(hwnd, SlotList, LB_GETCURSEL, 0, 0));
            if (row >= 0 && row < kSlots) selected_ = row;
            UpdateButtons();
        } else if (code == LBN_DBLCLK) {
            ActOnSlot();
        }
        return 1;
    case DeleteButton:
        if (mode_ == ProductTypeListMode::Edit) DeleteType();
        return 1;
    case CopyButton:
        if (mode_ == ProductTypeListMode::Edit) CopyType();
        return 1;
    case WeaponListButton:
        if (mode_ == ProductTypeListMode::Edit) ExportWeaponList();
        return 1;
    case IDCANCEL:
        result = 0;
        EndModal();
        return 1;
    default:
        return 1;  // Return does nothing here
    }
}

int QMRCProductTypeListWindow::OnMessage(swCMessage& m) {
    QMRCPictureWindowParts parts;
    parts.picture = background_.get();
    parts.placement = kPlacement;
    parts.closeOnRightClick = QMRCPictureWindowParts::RightClick::OnChild;
    parts.close = [this] {
        result = 0;
        EndModal();
    };
    return AnswerPictureWindowMessage(*this, m, parts) ? 1 : 0;
}

ProductTypeCopyDialog::ProductTypeCopyDialog(swCWindow* parent, QMRCGameState& state)
    : swCDialog(kTemplate, parent), state_(state) {}

int ProductTypeCopyDialog::OnInitDialog() {
    HWND d = hwnd;
    PlaceDialog(d, kWidth, kHeight, CentreOver(parent ? parent->hwnd : nullptr, d, kWidth, kHeight));
    AddControl(d, "STATIC", "複製元となる生産タイプを選択してください。", SS_LEFT, 0, Prompt, 8, 8, 252, 12, 12);
    HWND list = AddControl(d, "LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT,
                           WS_EX_CLIENTEDGE, TypeList, 8, 24, 252, 184, 12);
    auto add = [&](int index) {
        const ProductionTypeRecord* type = state_.GetProductionType(index);
        if (!type || !IsUsedProductType(*type)) return;
        const std::string name = TypeName(*type);
        const LRESULT row = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (row >= 0) SendMessageA(list, LB_SETITEMDATA, row, index);
    };
    for (int index = 0; index < state_.GetProductionTypeCount(); ++index) add(index);
    for (int slot = 0; slot < UserProductionTypeCount; ++slot) add(FirstUserProductionType + slot);
    if (SendMessageA(list, LB_GETCOUNT, 0, 0) > 0) {
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        chosen_ = static_cast<int>(SendMessageA(list, LB_GETITEMDATA, 0, 0));
    }
    AddControl(d, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, OkButton, 92, 216, 80, 22, 12);
    AddControl(d, "BUTTON", "CANCEL", BS_PUSHBUTTON | WS_TABSTOP, 0, CancelButton, 180, 216, 80, 22, 12);
    return 1;
}

void ProductTypeCopyDialog::Close(int value) {
    result = value;
    EndModal();
}

int ProductTypeCopyDialog::OnCommand(swCMessage&, int id, int code) {
    switch (id) {
    case TypeList: {
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            const LRESULT row = SendDlgItemMessageA(hwnd, TypeList, LB_GETCURSEL, 0, 0);
            if (row >= 0) chosen_ = static_cast<int>(SendDlgItemMessageA(hwnd, TypeList, LB_GETITEMDATA, row, 0));
        }
        if (code == LBN_DBLCLK) Close(1);
        return 1;
    }
    case OkButton:
    case IDOK:
        // Nothing listed: nothing to copy.
        Close(SendDlgItemMessageA(hwnd, TypeList, LB_GETCOUNT, 0, 0) > 0 ? 1 : 0);
        return 1;
    case CancelButton:
    case IDCANCEL:
        Close(0);
        return 1;
    default:
        return 1;
    }
}

int ProductTypeCopyDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        Close(0);
        return 1;
    default:
        return 0;
    }
}
