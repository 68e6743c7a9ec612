// The history window and its option window.
#include "game/info/QMRCHistoryWindow.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdio>

#include "framework/swControlListView.h"
#include "framework/swControlTypes.h"
#include "game/info/QMRCHistoryExport.h"
#include "game/info/QMRCHistoryListView.h"
#include "game/info/QMRCHistoryRowPainter.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/history/QMRCHistoryFormat.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/HistoryKind.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCHistoryWindow::kClassName = "QMRC_HISTORYWINDOW_CNAME";
const char* const QMRCHistoryOptionWindow::kClassName = "QMRC_HISTORYOPTIONWINDOW_CNAME";

namespace {

const int kFont12 = 6;
const int kFont12Bold = 7;
const int kBar = 20;
const int kRow = 18;
const int kPhaseAction = 5;
enum { kListId = 1000, kOptionButtonId = 1001, kLabelId = 1003, kRangesId = 1032, kExportId = 1033 };
// The option window's check boxes, one per group, in a range of their own.
const int kCheckFirst = 1100, kCheckLast = 1199;
static_assert(kCheckFirst + kHistoryGroupCount - 1 <= kCheckLast, "too many history groups for their ids");

void SetFont(swCWindow* control, HFONT font) {
    if (control && control->hwnd && font) SendMessageA(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace

std::vector<std::string> HistoryTurnRanges(int currentTurn) {
    std::vector<std::string> ranges;
    for (int i = 0; i <= std::max(currentTurn, 0) / 10; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%03d-%03dターン", i == 0 ? 1 : 10 * i, std::min(10 * i + 9, currentTurn));
        ranges.push_back(text);
    }
    return ranges;
}

int SnapHistoryHeight(int proposed, int frameHeight) {
    return frameHeight + kBar + kRow * ((proposed - frameHeight - kBar) / kRow);
}

void SplitHistoryLine(const std::string& line, std::string cells[4]) {
    // turn, hex, event word, participants, result: the word and the participants share a cell.
    size_t at = 0;
    std::string fields[5];
    for (int f = 0; f < 4; ++f) {
        const size_t comma = line.find(',', at);
        if (comma == std::string::npos) {
            fields[f] = line.substr(std::min(at, line.size()));
            at = line.size();
            break;
        }
        fields[f] = line.substr(at, comma - at);
        at = comma + 1;
    }
    fields[4] = at < line.size() ? line.substr(at) : std::string();
    cells[0] = fields[0];
    cells[1] = fields[1];
    cells[2] = fields[3].empty() ? fields[2] : fields[2] + " " + fields[3];
    cells[3] = fields[4];
}

QMRCHistoryWindow::QMRCHistoryWindow(QMRCInfoWindowHost& host)
    : QMRCListWindow(kClassName, host.MainWindow()), host_(host) {
    page_ = host.Board().GetTurn() / 10;
}

int QMRCHistoryWindow::RecordAtRow(int row) const {
    return row >= 0 && row < RowCount() ? listed_[listed_.size() - 1 - row] : -1;
}

bool QMRCHistoryWindow::Create() {
    QMRCGameState& state = host_.State();
    if (!CreateFrame("履歴")) return false;
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    PlaceRemembered({topLeft.x, topLeft.y, topLeft.x + 548 + GetSystemMetrics(SM_CXVSCROLL) + frameWidth_,
                     topLeft.y + 378 + frameHeight_},
                    1);
    RECT client;
    GetClientRect(hwnd, &client);

    const HFONT font = QMRCGamePictures::Current()->fonts[kFont12];
    // The top bar is the window's own grey face: a static under the controls there would
    // paint over them.
    ranges_ = new swCComboBox(this, kRangesId, CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
    ranges_->exStyle |= WS_EX_CLIENTEDGE;
    ranges_->CreateAt(0, 0, 106, 128);
    SetFont(ranges_, font);
    exportButton_ = new swCButton(this, kExportId, BS_PUSHBUTTON | WS_TABSTOP);
    exportButton_->CreateWithText("ﾃｷｽﾄ出力", client.right - 106, 0, 80, 20);
    SetFont(exportButton_, font);
    optionButton_ = new swCButton(this, kOptionButtonId, BS_PUSHBUTTON);
    optionButton_->CreateWithText(">>", client.right - 16, 0, 16, 16);
    SetFont(optionButton_, font);
    FillTurnRanges();

    swEnsureCommonControls();
    auto* list = new QMRCHistoryListView(this, kListId,
                                         LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER |
                                             LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_TABSTOP);
    list->drawRow = [this](const DRAWITEMSTRUCT& item) { DrawRow(item); };
    list_ = list;
    list_->CreateAt(0, kBar, client.right, std::max<LONG>(client.bottom - kBar, 0));
    SetFont(list_, font);
    list_->SetHeaderFont(QMRCGamePictures::Current()->fonts[kFont12Bold]);
    SendMessageA(list_->hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    const QMRCGameOptions& o = state.options;
    const int widths[4] = {o.historyWinTimeWidth, o.historyWinPosWidth, o.historyWinActionWidth,
                           o.historyWinResultWidth};
    const char* captions[4] = {"ターン", "座標", "出来事", "結果"};
    for (int c = 0; c < 4; ++c) list_->InsertColumn(c, captions[c], std::max(widths[c], 10));
    if (HWND header = list_->FindHeader()) {
        RECT r;
        GetWindowRect(header, &r);
        frameHeight_ += r.bottom - r.top;
    }
    FillList();
    return true;
}

void QMRCHistoryWindow::FillTurnRanges() {
    rangeTurn_ = host_.Board().GetTurn();
    if (!ranges_ || !ranges_->hwnd) return;
    SendMessageA(ranges_->hwnd, CB_RESETCONTENT, 0, 0);
    for (const std::string& range : HistoryTurnRanges(rangeTurn_))
        SendMessageA(ranges_->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(range.c_str()));
    SendMessageA(ranges_->hwnd, CB_SETCURSEL, page_, 0);
}

void QMRCHistoryWindow::FillList() {
    QMRCGameState& state = host_.State();
    const int mask = HistoryViewerMask(host_.Board().GetViewingCountry());
    const int options = state.options.historyOption;
    const int turn = host_.Board().GetTurn();
    if (turn != rangeTurn_) {
        page_ = turn / 10;
        FillTurnRanges();
        viewerMask_ = 0;
    }
    if (mask != viewerMask_ || options != optionMask_) {
        viewerMask_ = mask;
        nextRecord_ = 0;
        listed_.clear();
    }
    optionMask_ = options;
    const int first = page_ == 0 ? 1 : 10 * page_;
    const int last = std::min(10 * page_ + 9, turn);
    state.loadedGame.history.Read([&](const QMRCHistoryLog& log) {
        for (int i = nextRecord_; i < log.Count(); ++i) {
            const HistoryRecord* r = log.Get(i);
            if (r && r->turn >= first && r->turn <= last && IsHistoryRecordListed(*r, viewerMask_, optionMask_))
                listed_.push_back(i);
        }
        nextRecord_ = log.Count();
    });
    if (list_ && list_->hwnd) {
        SendMessageA(list_->hwnd, LVM_SETITEMCOUNT, listed_.size(), LVSICF_NOINVALIDATEALL);
        InvalidateRect(list_->hwnd, nullptr, FALSE);
    }
}

void QMRCHistoryWindow::UpdateExportButton() {
    const bool enable = host_.State().waitingForUser && host_.Board().GetPhase() == kPhaseAction;
    if (exportButton_ && exportButton_->hwnd) EnableWindow(exportButton_->hwnd, enable);
}

void QMRCHistoryWindow::PlaceOptionWindow() { DockBeside(optionWindow_, true); }

void QMRCHistoryWindow::SetOptionButtonText(bool optionVisible) {
    if (optionButton_ && optionButton_->hwnd) SetWindowTextA(optionButton_->hwnd, optionVisible ? "<<" : ">>");
}

void QMRCHistoryWindow::ExportText() {
    QMRCGameState& state = host_.State();
    char file[MAX_PATH] = {};
    const MapHeaderRecord& header = state.loadedGame.mapHeader;
    std::snprintf(file, sizeof file, "%s",
                  HistoryExportFileName(header.mapName, sizeof header.mapName, host_.Board().GetTurn()).c_str());
    std::string folder;
    QMRCGameState::MakeDataPath(folder, "data", DataKindRoot);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = host_.MainWindow() ? host_.MainWindow()->hwnd : hwnd;
    dialog.hInstance = GetModuleHandleA(nullptr);
    dialog.lpstrFilter = "ﾃｷｽﾄﾌｧｲﾙ(*.txt)\0*.txt\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = "履歴テキストの出力";
    dialog.Flags = OFN_EXPLORER | OFN_NOTESTFILECREATE | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    dialog.lpstrDefExt = "txt";
    if (!GetSaveFileNameA(&dialog)) return;
    const DWORD attributes = GetFileAttributesA(file);
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
        ShowMessageBox(hwnd, "同じ名前のファイルが存在しています。\n上書きしますか？", "確認",
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    std::vector<std::string> lines;
    CollectHistoryExportLines(state.loadedGame.history, host_.Board().GetViewingCountry(), viewerMask_, optionMask_, state,
                              lines);
    std::string error;
    if (!WriteHistoryTextFile(file, lines, error)) ShowMessageBox(hwnd, error.c_str(), "エラー", MB_OK | MB_ICONERROR);
}

int QMRCHistoryWindow::OnCommand(swCMessage& message, int id, int code) {
    switch (id) {
    case kOptionButtonId:
        if (HWND first = GetDlgItem(hwnd, 1)) SetFocus(first);
        host_.PostMain(QMRCMainMsg::ToggleHistoryOption);
        return 1;
    case kRangesId:
        if (code == CBN_SELCHANGE) {
            const int chosen = static_cast<int>(SendMessageA(ranges_->hwnd, CB_GETCURSEL, 0, 0));
            if (chosen != -1 && chosen != page_) {
                page_ = chosen;
                viewerMask_ = 0;
                FillList();
            }
        }
        return 1;
    case IDOK:
    case IDCANCEL:
        return 1;
    case kExportId:
        ExportText();
        return 1;
    }
    return swCWindow::OnCommand(message, id, code);
}

int QMRCHistoryWindow::OnNotify(swCMessage& message, int id, NMHDR* header) {
    if (header && header->idFrom == kListId && header->code == LVN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMLVDISPINFOA*>(header);
        if (!(info->item.mask & LVIF_TEXT)) return 0;
        const int record = RecordAtRow(info->item.iItem);
        const int column = std::min(std::max(info->item.iSubItem, 0), 3);
        if (record < 0) {
            info->item.pszText[0] = 0;
            return 1;
        }
        // The rows are drawn with icons; the texts are estimates of the drawn widths, which
        // the list view measures when a divider is double-clicked.
        std::string text;
        host_.State().loadedGame.history.Read([&](const QMRCHistoryLog& log) {
            if (const HistoryRecord* r = log.Get(record))
                text = HistoryPlaceholderText(*r, column, host_.Board().GetViewingCountry());
        });
        lstrcpynA(info->item.pszText, text.c_str(), info->item.cchTextMax);
        return 1;
    }
    // The list view has sized a column to its texts: the drawn rows follow at once. Left
    // unhandled, so the list view's own sizing stands.
    if (header && header->idFrom == 0 && (header->code == HDN_DIVIDERDBLCLICKA || header->code == HDN_DIVIDERDBLCLICKW) &&
        list_ && list_->hwnd) {
        InvalidateRect(list_->hwnd, nullptr, TRUE);
        UpdateWindow(list_->hwnd);
    }
    return swCWindow::OnNotify(message, id, header);
}

void QMRCHistoryWindow::DrawRow(const DRAWITEMSTRUCT& item) {
    const int row = static_cast<int>(item.itemID);
    const int record = RecordAtRow(row), below = RecordAtRow(row + 1);
    if (record < 0 || !list_ || !list_->hwnd) return;
    // Drawn off screen first, in the list's client coordinates, so a row never flickers.
    const int width = std::max<LONG>(item.rcItem.right, 1);
    HDC buffer = CreateCompatibleDC(item.hDC);
    HBITMAP picture = CreateCompatibleBitmap(item.hDC, width, kRow);
    HGDIOBJ old = SelectObject(buffer, picture);
    QMRCHistoryRowCells cells;
    for (int c = 0; c < 4; ++c) {
        RECT& cell = cells.cell[c];
        cell = RECT{c == 0 ? LVIR_LABEL : LVIR_BOUNDS, c, 0, 0};  // what to measure, which column
        SendMessageA(list_->hwnd, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
        cell.top = 0;
        cell.bottom = kRow;
    }
    QMRCGameState& state = host_.State();
    state.loadedGame.history.Read([&](const QMRCHistoryLog& log) {
        const HistoryRecord* r = log.Get(record);
        if (!r) return;
        const HistoryRecord* next = below >= 0 ? log.Get(below) : nullptr;
        QMRCHistoryRowPainter(buffer, state, *r, host_.Board().GetViewingCountry())
            .DrawRow(cells, width, next && next->turn != r->turn);
    });
    const int left = std::max<LONG>(item.rcItem.left, 0);
    BitBlt(item.hDC, left, item.rcItem.top, width - left, kRow, buffer, left, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(picture);
    DeleteDC(buffer);
}

int QMRCHistoryWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_MEASUREITEM: {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(m.lParam);
        if (measure->CtlID != kListId) return 0;
        measure->itemHeight = kRow;
        m.result = TRUE;
        return 1;
    }
    case WM_DESTROY:
        if (list_ && list_->hwnd) {
            QMRCGameOptions& o = host_.State().options;
            int* widths[4] = {&o.historyWinTimeWidth, &o.historyWinPosWidth, &o.historyWinActionWidth,
                              &o.historyWinResultWidth};
            for (int c = 0; c < 4; ++c)
                *widths[c] = static_cast<int>(SendMessageA(list_->hwnd, LVM_GETCOLUMNWIDTH, c, 0));
        }
        break;  // the placement too
    case WM_MOVE:
        PlaceOptionWindow();
        return 0;
    case WM_SIZE: {
        const int cx = LOWORD(m.lParam), cy = HIWORD(m.lParam);
        if (optionButton_ && optionButton_->hwnd) MoveWindow(optionButton_->hwnd, cx - 16, 0, 16, 16, TRUE);
        if (exportButton_ && exportButton_->hwnd) MoveWindow(exportButton_->hwnd, cx - 106, 0, 80, 20, TRUE);
        if (list_ && list_->hwnd) MoveWindow(list_->hwnd, 0, kBar, cx, std::max(cy - kBar, 0), TRUE);
        PlaceOptionWindow();
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(m.lParam);
        if (!(pos->flags & SWP_NOZORDER) && pos->hwndInsertAfter == nullptr) PlaceOptionWindow();
        return 0;
    }
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(m.lParam)->ptMinTrackSize.x = 220;
        return 1;
    case WM_SIZING: {
        RECT* r = reinterpret_cast<RECT*>(m.lParam);
        const int h = SnapHistoryHeight(r->bottom - r->top, frameHeight_);
        if (m.wParam == WMSZ_TOP || m.wParam == WMSZ_TOPLEFT || m.wParam == WMSZ_TOPRIGHT) r->top = r->bottom - h;
        else r->bottom = r->top + h;
        m.result = TRUE;
        return 1;
    }
    case Refill:
        FillList();
        return 1;
    case UpdateExport:
        UpdateExportButton();
        return 1;
    }
    return QMRCListWindow::OnMessage(m);
}

void QMRCHistoryWindow::CloseRequested() { host_.PostMain(QMRCMainMsg::CloseHistory); }

namespace {

// Two columns of boxes in a fixed client area.
QMRCDisplayItemsLayout HistoryOptionLayout() {
    QMRCDisplayItemsLayout layout;
    layout.captionId = kLabelId;
    layout.columns = 2;
    layout.columnStep = 72;
    layout.boxWidth = 66;
    layout.clientWidth = 142;
    layout.clientHeight = 242;
    layout.changedMessage = QMRCHistoryWindow::Refill;
    layout.openInWorkArea = true;
    return layout;
}

}  // namespace

QMRCHistoryOptionWindow::QMRCHistoryOptionWindow(QMRCInfoWindowHost& host, QMRCHistoryWindow& history)
    : QMRCDisplayItemsWindow(kClassName, host.MainWindow(), history, HistoryOptionLayout()),
      host_(host), history_(history) {}

bool QMRCHistoryOptionWindow::Create() {
    if (!QMRCDisplayItemsWindow::Create()) return false;
    history_.SetOptionWindow(this);
    return true;
}

std::vector<QMRCDisplayItem> QMRCHistoryOptionWindow::OfferedItems() const {
    std::vector<QMRCDisplayItem> items;
    for (int g = 0; g < kHistoryGroupCount; ++g)
        items.push_back({kCheckFirst + g, kHistoryGroupLabels[g], HistoryGroupOptionBits(g)});
    return items;
}

HFONT QMRCHistoryOptionWindow::Font() const { return QMRCGamePictures::Current()->fonts[kFont12]; }

unsigned QMRCHistoryOptionWindow::Remembered() const { return static_cast<unsigned>(host_.State().options.historyOption); }

void QMRCHistoryOptionWindow::Remember(unsigned option) { host_.State().options.historyOption = static_cast<int>(option); }
