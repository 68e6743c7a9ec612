#include "game/dialogs/QMRCCustomColorDialog.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/swColorFilter.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const COLORREF kMagenta = RGB(255, 0, 255);
const int kCell = 48;
const int kMaxHue = 360;
const int kPageX = 4, kPageY = 24, kPageWidth = 296, kPageHeight = 180;

const char* const kTabNames[2] = {"部隊/建物/国境線", "迎撃/ECM"};
const char* const kOverlayNames[4] = {"迎撃：味方", "迎撃：敵", "ECM：味方", "ECM：敵"};
const char* const kSideNames[8] = {"BLUE", "RED", "GREEN", "YELLOW", "PURPLE", "CYAN", "ORANGE", "MAGENTA"};

// Entries 0 to 3 tint the range overlays, 4 to 11 the sides.
bool IsOverlayEntry(int entry) { return entry < 4; }
const char* SampleFile(int entry) { return IsOverlayEntry(entry) ? "ecmcc.bmp" : "unit48.bmp"; }

std::string BitmapFile(const char* name) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
    return path;
}

RECT Cell(int left, int top) { return RECT{left, top, left + kCell, top + kCell}; }

void MakeCanvas(swCBitmap& bitmap, int width, int height) {
    HDC screen = GetDC(nullptr);
    bitmap.CreateCompatible(screen, width, height);
    ReleaseDC(nullptr, screen);
}

// The picture decoded through the hue turn of the entry's values.
void Recolour(swCColorFilter& out, const std::vector<uint8_t>& image) {
    out.LoadImage(image.data(), image.size(), swCBitmap::NoColour, swCBitmap::NoColour);
}

swCColorFilter Filter(const int16_t* values) {
    return swCColorFilter(values[0], values[1], values[2], swCColorFilter::RotateHueKeyed);
}
}  // namespace

// ---- Preview button ---------------------------------------------------------------------

QMRCColorPreviewButton::QMRCColorPreviewButton(swCWindow* parent, int id, int x, int y)
    : swCControl("Button", parent, id, BS_OWNERDRAW | WS_TABSTOP) {
    CreateAt(x, y, kSize, kSize);
}

void QMRCColorPreviewButton::SetPictures(const swCBitmap* base, const swCBitmap* overlay) {
    base_ = base;
    overlay_ = overlay;
}

void QMRCColorPreviewButton::SetSelected(bool selected) { selected_ = selected; }

void QMRCColorPreviewButton::Redraw() {
    if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
}

void QMRCColorPreviewButton::DrawItem(DRAWITEMSTRUCT* item) {
    // Drawn off screen first, so the button never shows its frame without the pictures.
    swCBitmap buffer;
    buffer.CreateCompatible(item->hDC, kSize, kSize);
    {
        swCMemoryDC memory(item->hDC);
        HGDIOBJ old = SelectObject(memory.Handle(), buffer.Handle());
        RECT all = {0, 0, kSize, kSize};
        UINT state = DFCS_BUTTONPUSH;
        if (item->itemState & ODS_DISABLED)
            state |= DFCS_INACTIVE | DFCS_FLAT;
        else if ((item->itemState & ODS_SELECTED) || selected_)
            state |= DFCS_PUSHED;
        DrawFrameControl(memory.Handle(), &all, DFC_BUTTON, state);
        if (base_ && base_->Handle()) memory.DrawBitmapKeyed(8, 8, base_->Handle(), Cell(kCell, 0), kMagenta);
        if (overlay_ && overlay_->Handle()) memory.DrawBitmapKeyed(8, 8, overlay_->Handle(), Cell(0, 0), kMagenta);
        SelectObject(memory.Handle(), old);
    }
    swCDC target(item->hDC);
    target.DrawBitmap(0, 0, buffer.Handle(), RECT{0, 0, kSize, kSize});
}

// ---- Page -------------------------------------------------------------------------------

QMRCCustomColorPage::QMRCCustomColorPage(swCWindow* dialog)
    : swCWindow("QMRC_CUSTOMCOLORWINDOW_CNAME", dialog) {
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    x = kPageX;
    y = kPageY;
    width = kPageWidth;
    height = kPageHeight;
}

int QMRCCustomColorPage::OnCommand(swCMessage& message, int, int) {
    if (parent && parent->hwnd) PostMessageA(parent->hwnd, kCommandMessage, message.wParam, message.lParam);
    return 1;
}

// ---- Dialog -----------------------------------------------------------------------------

QMRCCustomColorDialog::QMRCCustomColorDialog(swCWindow* parent, QMRCCustomColorTable& table)
    : swCDialog(kTemplate, parent), table_(table), page_(this) {
    ReadWholeFile(BitmapFile("land48_build.bmp").c_str(), buildImage_);
    ReadWholeFile(BitmapFile("border48.bmp").c_str(), borderImage_);
    for (int n = 0; n < QMRCCustomColorTable::EntryCount; ++n) std::memcpy(working_[n], table_.GetEntry(n), sizeof working_[n]);
    for (int n = 0; n < kShownEntries; ++n) MakePreview(n, previews_[n]);
    MakeCanvas(big_, kCell, kCell);
    big_.BlitFrom(0, 0, previews_[0].Handle(), Cell(0, 0));
    landBase_.LoadFile(BitmapFile("land48_base.bmp").c_str(), 0);
    buildClean_.LoadFile(BitmapFile("land48_build.bmp").c_str(), 0);
    MakeCanvas(building_, kCell, kCell);
    MakeCanvas(border_, 2 * kCell, kCell);
}

void QMRCCustomColorDialog::MakePreview(int entry, swCBitmap& out) {
    swCColorFilter filter = Filter(working_[entry]);
    filter.LoadFilePart(BitmapFile(SampleFile(entry)).c_str(), 0, 0, kCell, kCell, 0);
    MakeCanvas(out, kCell, kCell);
    out.BlitFrom(0, 0, filter.Handle(), Cell(0, 0));
}

int QMRCCustomColorDialog::OnInitDialog() {
    HWND d = hwnd;
    POINT origin = {50, 100};
    if (parent && parent->hwnd)
        ClientToScreen(parent->hwnd, &origin);
    else
        origin = CentreOver(nullptr, d, kWidth, kHeight);
    PlaceDialog(d, kWidth, kHeight, origin);

    swEnsureCommonControls();
    HWND tabs = AddControl(d, WC_TABCONTROLA, "", WS_CLIPSIBLINGS | WS_TABSTOP, 0, Tabs, 0, 0, 304, 208);
    for (int i = 0; i < 2; ++i) {
        TCITEMA tab = {};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<char*>(kTabNames[i]);
        SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&tab));
    }
    page_.Create();
    SetWindowPos(page_.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    for (int i = 0; i < 8; ++i) {
        AddControl(page_.hwnd, "STATIC", "", SS_CENTER, 0, FirstLabel + i, 0, 0, 64, 12, 12);
        pageButtons_[i] = new QMRCColorPreviewButton(&page_, FirstPreview + i, 0, 0);
        pageButtons_[i]->SetPictures(&landBase_, nullptr);
    }
    bigButton_ = new QMRCColorPreviewButton(this, BigPreview, 312, 24);
    bigButton_->SetPictures(&landBase_, &big_);
    buildingButton_ = new QMRCColorPreviewButton(this, BuildingPreview, 376, 24);
    buildingButton_->SetPictures(&landBase_, &building_);
    borderButton_ = new QMRCColorPreviewButton(this, BorderPreview, 440, 24);
    borderButton_->SetPictures(&border_, nullptr);

    HWND track = AddControl(d, TRACKBAR_CLASSA, "", TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP, 0, HueTrack, 312, 92, 180,
                            20, 0);
    SendMessageA(track, TBM_SETRANGE, FALSE, MAKELPARAM(0, kMaxHue));
    SendMessageA(track, TBM_SETTICFREQ, 15, 0);
    HWND field = AddControl(d, "EDIT", "", ES_NUMBER | ES_RIGHT | WS_BORDER | WS_TABSTOP, 0, HueField, 492, 92, 28, 20);
    SendMessageA(field, EM_LIMITTEXT, 3, 0);
    AddControl(d, "BUTTON", "初期化", BS_PUSHBUTTON | WS_TABSTOP, 0, ResetButton, 346, 120, 80, 20);
    AddControl(d, "BUTTON", "適用", BS_PUSHBUTTON | WS_TABSTOP, 0, ApplyButton, 442, 120, 80, 20);
    AddControl(d, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, OkButton, 346, 216, 80, 22);
    AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, CancelButton, 442, 216, 80, 22);
    LayoutPage();
    return 1;
}

QMRCColorPreviewButton* QMRCCustomColorDialog::PagePreview(int i) const {
    return i >= 0 && i < 8 ? pageButtons_[i] : nullptr;
}

void QMRCCustomColorDialog::LayoutPage() {
    for (int i = 0; i < 8; ++i) {
        ShowWindow(GetDlgItem(page_.hwnd, FirstLabel + i), SW_HIDE);
        ShowWindow(pageButtons_[i]->hwnd, SW_HIDE);
        pageButtons_[i]->SetSelected(false);
    }
    const int show = tab_ == 0 ? SW_SHOW : SW_HIDE;
    ShowWindow(buildingButton_->hwnd, show);
    ShowWindow(borderButton_->hwnd, show);
    const int pairs = tab_ == 0 ? 8 : 4, across = tab_ == 0 ? 4 : 2;
    for (int i = 0; i < pairs; ++i) {
        const int entry = tab_ == 0 ? 4 + i : i;
        const int x = 8 + 72 * (i % across), y = 86 * (i / across);
        HWND label = GetDlgItem(page_.hwnd, FirstLabel + i);
        SetWindowPos(label, nullptr, x, 8 + y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetWindowTextA(label, tab_ == 0 ? kSideNames[i] : kOverlayNames[i]);
        ShowWindow(label, SW_SHOW);
        QMRCColorPreviewButton* button = pageButtons_[i];
        SetWindowPos(button->hwnd, nullptr, x, 22 + y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        button->SetPictures(&landBase_, &previews_[entry]);
        ShowWindow(button->hwnd, SW_SHOW);
    }
    SelectEntry(selected_);
}

void QMRCCustomColorDialog::SelectEntry(int n) {
    selected_ = n;
    std::memcpy(current_, working_[n], sizeof current_);
    for (int i = 0; i < 8; ++i) {
        pageButtons_[i]->SetSelected(i == PageIndexOf(n));
        pageButtons_[i]->Redraw();
    }
    big_.BlitFrom(0, 0, previews_[n].Handle(), Cell(0, 0));
    bigButton_->Redraw();
    BuildBuildingPreview();
    BuildBorderPreview();
    // A sample that cannot be read leaves the one before in use.
    const int kind = IsOverlayEntry(n) ? 0 : 1;
    if (kind != sampleOf_ && TryReadWholeFile(BitmapFile(SampleFile(n)).c_str(), sampleImage_)) sampleOf_ = kind;
    ShowHue();
}

void QMRCCustomColorDialog::BuildBuildingPreview() {
    swCColorFilter tinted = Filter(current_);
    try {
        Recolour(tinted, buildImage_);
    } catch (const swCError&) {  // checked when the dialog was made; a plain building then
    }
    building_.BlitFrom(0, 0, buildClean_.Handle(), Cell(0, 0));
    if (tinted.Handle()) building_.BlitKeyedFrom(0, 0, tinted.Handle(), Cell(0, kCell), kMagenta);
    buildingButton_->Redraw();
}

void QMRCCustomColorDialog::BuildBorderPreview() {
    // The base cell the button draws is (48, 0): the border lines are laid over it there.
    swCColorFilter tinted = Filter(current_);
    try {
        Recolour(tinted, borderImage_);
    } catch (const swCError&) {  // checked when the dialog was made; plain borders then
    }
    {
        swCMemoryDC memory;
        HGDIOBJ old = SelectObject(memory.Handle(), border_.Handle());
        memory.FillRect(0, 0, 2 * kCell, kCell, kMagenta);
        SelectObject(memory.Handle(), old);
    }
    border_.BlitFrom(kCell, 0, landBase_.Handle(), Cell(kCell, 0));
    if (tinted.Handle())
        for (int side = 0; side < 6; ++side)
            border_.BlitKeyedFrom(kCell, 0, tinted.Handle(), Cell(kCell * side, 3 * kCell), kMagenta);
    borderButton_->Redraw();
}

void QMRCCustomColorDialog::UpdatePreview() {
    if (sampleOf_ >= 0) {
        swCColorFilter tinted = Filter(current_);
        try {
            Recolour(tinted, sampleImage_);
            big_.BlitFrom(0, 0, tinted.Handle(), Cell(0, 0));
        } catch (const swCError&) {  // a damaged sample: the preview stays as it was
        }
    }
    bigButton_->Redraw();
    if (tab_ == 0) {
        BuildBuildingPreview();
        BuildBorderPreview();
    }
}

void QMRCCustomColorDialog::ShowHue() {
    guard_ = false;
    SendMessageA(GetDlgItem(hwnd, HueTrack), TBM_SETPOS, TRUE, current_[0]);
    WriteNumberField(hwnd, HueField, current_[0]);
    guard_ = true;
}

void QMRCCustomColorDialog::SetHueFromField() {
    const int typed = ReadNumberField(hwnd, HueField);
    const int hue = std::min(std::max(typed, 0), kMaxHue);
    guard_ = false;
    if (hue != typed) WriteNumberField(hwnd, HueField, hue);
    SendMessageA(GetDlgItem(hwnd, HueTrack), TBM_SETPOS, TRUE, hue);
    guard_ = true;
    current_[0] = static_cast<int16_t>(hue);
    UpdatePreview();
}

void QMRCCustomColorDialog::ApplyEntry() {
    std::memcpy(working_[selected_], current_, sizeof current_);
    previews_[selected_].BlitFrom(0, 0, big_.Handle(), Cell(0, 0));
    if (QMRCColorPreviewButton* button = PagePreview(PageIndexOf(selected_))) button->Redraw();
}

void QMRCCustomColorDialog::ResetEntry() {
    std::memcpy(current_, QMRCCustomColorTable::GetDefault(selected_), sizeof current_);
    UpdatePreview();
    ShowHue();
}

void QMRCCustomColorDialog::Confirm() {
    int16_t before[QMRCCustomColorTable::EntryCount][3];
    for (int n = 0; n < QMRCCustomColorTable::EntryCount; ++n) {
        std::memcpy(before[n], table_.GetEntry(n), sizeof before[n]);
        table_.SetEntry(n, working_[n]);
    }
    try {
        table_.Save();
    } catch (const swCError&) {
        // Not written: the colours in use stay as the file has them and the dialog stays
        // open with the user's choices.
        for (int n = 0; n < QMRCCustomColorTable::EntryCount; ++n) table_.SetEntry(n, before[n]);
        const std::string path = GetDataFolder() + QMRCCustomColorTable::FileName;
        char text[MAX_PATH + 96];
        std::snprintf(text, sizeof text, "色設定ファイル %s に書き込めませんでした。", path.c_str());
        swMessageBox(hwnd, text, "エラー", MB_OK | MB_ICONERROR);
        return;
    }
    result = 1;
    EndModal();
}

int QMRCCustomColorDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case QMRCCustomColorPage::kCommandMessage: {
        // A page preview: on the side tab preview i is side i, on the overlay tab entry i.
        const int i = LOWORD(m.wParam) - FirstPreview;
        if (HIWORD(m.wParam) == BN_CLICKED && i >= 0 && i < (tab_ == 0 ? 8 : 4)) SelectEntry(tab_ == 0 ? 4 + i : i);
        return 1;
    }
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(m.lParam) == GetDlgItem(hwnd, HueTrack) && LOWORD(m.wParam) != TB_ENDTRACK &&
            guard_) {
            current_[0] = static_cast<int16_t>(SendMessageA(GetDlgItem(hwnd, HueTrack), TBM_GETPOS, 0, 0));
            guard_ = false;
            WriteNumberField(hwnd, HueField, current_[0]);
            guard_ = true;
            UpdatePreview();
        }
        return 1;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_PARENTNOTIFY:
        // A right click on a control cancels as well, except one into the hue field: there it
        // opens the field's menu, and cancelling would drop the hues set so far.
        if (LOWORD(m.wParam) == WM_RBUTTONDOWN && !IsRightPressInATextField(hwnd, m)) {
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

int QMRCCustomColorDialog::OnCommand(swCMessage&, int id, int code) {
    switch (id) {
    case OkButton:
        Confirm();
        return 1;
    case CancelButton:
        result = 0;
        EndModal();
        return 1;
    case IDCANCEL:  // Escape would drop the hues set so far: only the buttons end the dialog
        return 1;
    case ResetButton:
        ResetEntry();
        return 1;
    case ApplyButton:
        ApplyEntry();
        return 1;
    case HueField:
        if (code == EN_UPDATE && guard_) SetHueFromField();
        return 1;
    case IDOK:
        return 1;  // Return alone does not confirm
    default:
        return 0;
    }
}

int QMRCCustomColorDialog::OnNotify(swCMessage&, int id, NMHDR* header) {
    if (id != Tabs || header->code != TCN_SELCHANGE) return 0;
    const int tab = static_cast<int>(SendMessageA(GetDlgItem(hwnd, Tabs), TCM_GETCURSEL, 0, 0));
    if (tab == tab_ || tab < 0 || tab > 1) return 1;
    tab_ = tab;
    selected_ = tab_ == 0 ? 4 : 0;
    LayoutPage();
    InvalidateRect(page_.hwnd, nullptr, TRUE);
    return 1;
}

COLORREF QMRCCustomColorDialog::PreviewPixel(int n, int x, int y) const {
    const swCBitmap& picture = n < 0 ? big_ : previews_[n];
    swCMemoryDC memory;
    HGDIOBJ old = SelectObject(memory.Handle(), picture.Handle());
    const COLORREF colour = GetPixel(memory.Handle(), x, y);
    SelectObject(memory.Handle(), old);
    return colour;
}
