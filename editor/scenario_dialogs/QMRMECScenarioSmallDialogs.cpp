#include "editor/scenario_dialogs/QMRMECScenarioSmallDialogs.h"

#include <cstring>

#include "editor/document/EditorText.h"
#include "editor/document/QMRMECDocument.h"
#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCTextStripPanel.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/CountryRecord.h"

namespace {
const DWORD kChild = WS_CHILD | WS_VISIBLE;
const int kSizes[] = {48, 64, 128, 256};
const int kMaxComment = 512;

POINT CentreOnOwner(swCWindow* owner, HWND dialog, int w, int h) {
    return CentreOver(owner ? owner->hwnd : nullptr, dialog, w, h);
}
HWND AddButton(HWND dialog, int id, const char* text, int x, int y, int w, int h, DWORD style = 0) {
    return AddControl(dialog, "BUTTON", text, kChild | WS_TABSTOP | style, 0, id, x, y, w, h, 14);
}
HWND AddDropList(HWND dialog, int id, int x, int y, int w, int h) {
    return AddControl(dialog, "COMBOBOX", "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, WS_EX_CLIENTEDGE, id,
                      x, y, w, h);
}
int AddItem(HWND dialog, int id, const char* text, int data) {
    const int at = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    SendDlgItemMessageA(dialog, id, CB_SETITEMDATA, at, data);
    return at;
}
int SelectedData(HWND dialog, int id, int none) {
    const int at = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
    return at < 0 ? none : static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETITEMDATA, at, 0));
}
}  // namespace

void OffsetDialog(HWND dialog, int clientWidth, int clientHeight) {
    RECT own;
    GetWindowRect(dialog, &own);
    PlaceDialog(dialog, clientWidth, clientHeight, POINT{own.left + 80, own.top + 40});
}

// ---- Map comment -------------------------------------------------------------------------

QMRMECMapCommentDialog::QMRMECMapCommentDialog(swCWindow* owner, QMRMECDocument& doc)
    : swCDialog(kTemplate, owner), doc_(doc) {}

int QMRMECMapCommentDialog::OnInitDialog() {
    PlaceDialog(hwnd, 218, 130, CentreOnOwner(parent, hwnd, 218, 130));
    const MapHeaderRecord& map = doc_.mapHeader;
    const std::string text(map.comment, strnlen(map.comment, sizeof map.comment));
    HWND edit = AddControl(hwnd, "EDIT", text.c_str(),
                           kChild | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                           WS_EX_CLIENTEDGE, CommentEdit, 0, 0, 218, 90, 14);  // 12 pixels draw no underscore
    SendMessageA(edit, EM_LIMITTEXT, kMaxComment, 0);
    AddButton(hwnd, OkButton, "OK", 19, 98, 80, 24, BS_DEFPUSHBUTTON);
    AddButton(hwnd, CancelButton, "ｷｬﾝｾﾙ", 119, 98, 80, 24);
    return 1;
}

int QMRMECMapCommentDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
    case OkButton: case IDOK: {
        char text[kMaxComment + 2] = {};
        GetDlgItemTextA(hwnd, CommentEdit, text, sizeof text);
        MapHeaderRecord& map = doc_.mapHeader;
        std::string comment(text);
        TruncateSjis(comment, kMaxComment);
        std::memset(map.comment, 0, sizeof map.comment);
        std::memcpy(map.comment, comment.data(), comment.size());  // all 512 bytes may be text
        map.commentEnd = 0;
        result = 1;
        EndModal();
        return 1;
    }
    case CancelButton: case IDCANCEL:
        result = 0;
        EndModal();
        return 1;
    default:
        return swCDialog::OnCommand(m, id, code);
    }
}

// ---- Headline colours ----------------------------------------------------------------------

QMRMECHeadlineSettingsDialog::QMRMECHeadlineSettingsDialog(swCWindow* owner, const char* sample, int textColour,
                                                           int backColour)
    : swCDialog(kTemplate, owner), sample_(sample ? sample : ""), text_(textColour), back_(backColour) {}

int QMRMECHeadlineSettingsDialog::OnInitDialog() {
    PlaceDialog(hwnd, 314, 96, CentreOnOwner(parent, hwnd, 314, 96));
    preview_ = new QMRCTextStripPanel(this, Preview, 8, 8);
    // The strip only shows the colours: it takes no focus and no click.
    SetWindowLongA(preview_->hwnd, GWL_STYLE, GetWindowLongA(preview_->hwnd, GWL_STYLE) & ~WS_TABSTOP);
    EnableWindow(preview_->hwnd, FALSE);
    preview_->SetColors(text_, back_);
    preview_->SetText(sample_.c_str());
    preview_->Draw();
    AddControl(hwnd, "STATIC", "文字:", kChild, 0, TextLabel, 8, 40, 30, 12);
    AddDropList(hwnd, TextList, 40, 36, 38, 256);
    AddControl(hwnd, "STATIC", "背景:", kChild, 0, BackLabel, 84, 40, 30, 12);
    AddDropList(hwnd, BackList, 116, 36, 38, 256);
    const char* const numbers[] = {"1", "2", "3", "4", "5"};
    for (int k = 0; k < 5; ++k) {
        AddItem(hwnd, TextList, numbers[k], k);
        AddItem(hwnd, BackList, numbers[k], k);
    }
    if (text_ >= 0 && text_ < 5) SendDlgItemMessageA(hwnd, TextList, CB_SETCURSEL, text_, 0);
    if (back_ >= 0 && back_ < 5) SendDlgItemMessageA(hwnd, BackList, CB_SETCURSEL, back_, 0);
    AddButton(hwnd, OkButton, "OK", 67, 64, 80, 24, BS_DEFPUSHBUTTON);
    AddButton(hwnd, CancelButton, "ｷｬﾝｾﾙ", 167, 64, 80, 24);
    return 1;
}

int QMRMECHeadlineSettingsDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
    case TextList: case BackList: {
        if (code != CBN_SELCHANGE) return 1;
        const int text = static_cast<int>(SendDlgItemMessageA(hwnd, TextList, CB_GETCURSEL, 0, 0));
        const int back = static_cast<int>(SendDlgItemMessageA(hwnd, BackList, CB_GETCURSEL, 0, 0));
        if (text < 0 || back < 0) return 1;
        preview_->SetColors(text, back);
        preview_->Draw();
        InvalidateRect(GetDlgItem(hwnd, Preview), nullptr, FALSE);
        UpdateWindow(GetDlgItem(hwnd, Preview));
        return 1;
    }
    case OkButton: case IDOK: {
        const int text = static_cast<int>(SendDlgItemMessageA(hwnd, TextList, CB_GETCURSEL, 0, 0));
        const int back = static_cast<int>(SendDlgItemMessageA(hwnd, BackList, CB_GETCURSEL, 0, 0));
        text_ = text < 0 ? 0 : text;
        back_ = back < 0 ? 0 : back;
        result = 1;
        EndModal();
        return 1;
    }
    case CancelButton: case IDCANCEL:
        result = 0;
        EndModal();
        return 1;
    default:
        return swCDialog::OnCommand(m, id, code);
    }
}

// ---- Map size ----------------------------------------------------------------------------------

QMRMECMapSizeDialog::QMRMECMapSizeDialog(swCWindow* owner, QMRMECDocument& doc)
    : swCDialog(kTemplate, owner), doc_(doc) {}

int QMRMECMapSizeDialog::OnInitDialog() {
    SetWindowTextA(hwnd, "ﾏｯﾌﾟｻｲｽﾞの変更");
    OffsetDialog(hwnd, 208, 164);
    const struct { int label, list, y; const char* text; int current; } rows[] = {
        {WidthLabel, WidthList, 8, "横幅：", doc_.Width()},
        {HeightLabel, HeightList, 36, "縦幅：", doc_.Height()},
    };
    for (const auto& r : rows) {
        AddControl(hwnd, "STATIC", r.text, kChild | SS_RIGHT, 0, r.label, 8, r.y + 3, 70, 14, 14);
        AddDropList(hwnd, r.list, 80, r.y, 60, 100);
        for (int size : kSizes) {
            const int at = AddItem(hwnd, r.list, std::to_string(size).c_str(), size);
            if (size == r.current) SendDlgItemMessageA(hwnd, r.list, CB_SETCURSEL, at, 0);
        }
    }
    AddControl(hwnd, "STATIC", "アンカー：", kChild | SS_RIGHT, 0, AnchorLabel, 8, 64, 70, 14, 14);
    for (int i = 0; i < 9; ++i)
        AddControl(hwnd, "BUTTON", "", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON | BS_PUSHLIKE | (i == 0 ? WS_GROUP : 0), 0,
                   AnchorFirst + i, 80 + 20 * (i % 3), 64 + 20 * (i / 3), 20, 20);
    SetChecked(hwnd, AnchorFirst, true);
    AddButton(hwnd, OkButton, "OK", 4, 132, 96, 24);
    AddButton(hwnd, CancelButton, "ｷｬﾝｾﾙ", 108, 132, 96, 24);
    return 1;
}

void QMRMECMapSizeDialog::Accept() {
    const int width = SelectedData(hwnd, WidthList, 0), height = SelectedData(hwnd, HeightList, 0);
    if (width < 1 || width > 256) {
        ShowCaution(hwnd, "マップの横幅が範囲外です。(1～256)");
        return;
    }
    if (height < 1 || height > 256) {
        ShowCaution(hwnd, "マップの縦幅が範囲外です。(1～256)");
        return;
    }
    if ((width < doc_.Width() || height < doc_.Height()) &&
        swMessageBox(hwnd, "マップサイズが小さくなるため、一部地形が削除されます。\nサイズを変更してよろしいですか？", "確認",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    int anchor = 0;
    for (int i = 0; i < 9; ++i)
        if (IsChecked(hwnd, AnchorFirst + i)) {
            anchor = i;
            break;
        }
    doc_.ResizeMap(width, height, anchor);
    doc_.MarkChanged();
    result = 1;
    EndModal();
}

int QMRMECMapSizeDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
    case OkButton: Accept(); return 1;
    case CancelButton: result = 0; EndModal(); return 1;
    case IDOK: case IDCANCEL: return 1;  // Return and Escape resize nothing and close nothing: the buttons do
    default: return swCDialog::OnCommand(m, id, code);
    }
}

// ---- Side colour swap ------------------------------------------------------------------------

QMRMECFactionColourSwapDialog::QMRMECFactionColourSwapDialog(swCWindow* owner, QMRMECDocument& doc)
    : swCDialog(kTemplate, owner), doc_(doc) {}

int QMRMECFactionColourSwapDialog::OnInitDialog() {
    OffsetDialog(hwnd, 236, 80);
    const struct { int id, x, y, w, h; } places[] = {
        {Prompt, 8, 8, 220, 12}, {Arrow, 108, 28, 20, 12}, {SideAList, 44, 24, 64, 120},
        {SideBList, 128, 24, 64, 120}, {IDOK, 44, 52, 64, 20}, {IDCANCEL, 128, 52, 64, 20},
    };
    for (const auto& p : places) {
        HWND item = GetDlgItem(hwnd, p.id);
        if (!item) continue;
        MoveWindow(item, p.x, p.y, p.w, p.h, FALSE);
        SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(12)), FALSE);
    }
    FillLists();
    return 1;
}

void QMRMECFactionColourSwapDialog::FillLists() {
    const struct { int id, own, other; } lists[] = {{SideAList, a_, b_}, {SideBList, b_, a_}};
    for (const auto& l : lists) {
        SendDlgItemMessageA(hwnd, l.id, CB_RESETCONTENT, 0, 0);
        for (int side = 0; side < 8; ++side) {
            if (side == l.other) continue;
            const int at = AddItem(hwnd, l.id, GetSideColorName(side), side);
            if (side == l.own) SendDlgItemMessageA(hwnd, l.id, CB_SETCURSEL, at, 0);
        }
    }
}

int QMRMECFactionColourSwapDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
    case SideAList: case SideBList:
        if (code == CBN_SELCHANGE) {
            int& side = id == SideAList ? a_ : b_;
            side = SelectedData(hwnd, id, side);
            FillLists();
        }
        return 1;
    case IDOK:
        doc_.SwapSides(a_, b_);
        doc_.MarkChanged();
        result = 1;
        EndModal();
        return 1;
    case IDCANCEL:
        result = 0;
        EndModal();
        return 1;
    default:
        return swCDialog::OnCommand(m, id, code);
    }
}
