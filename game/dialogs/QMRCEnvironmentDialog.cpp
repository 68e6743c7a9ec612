#include "game/dialogs/QMRCEnvironmentDialog.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/swControl.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "framework/swRegion.h"
#include "framework/swSelfClippedControls.h"
#include "framework/swStripButtonFamily.h"
#include "framework/swToolTip.h"
#include "game/dialogs/QMRCEnvironmentSettings.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const char* const kRestartNotice =
    "「表示方法の変更」の設定を有効にするためには、【OK】ボタンをクリックした後、\n"
    "お客様の操作により【ファイル】＞【終了】メニューを実行して本ゲームを終了し、 \n"
    "再度、ゲームを起動し直す必要があります。";
const char* const kDisplayMethodTip = "環境によって表示速度が速くなる";
const int kMoveAnimIds[3] = {1022, 1023, 1024};
const int kMoveAnimX[3] = {248, 312, 376}, kMoveAnimW[3] = {53, 52, 62};
const int kMoveAnimY = 264;

// Boxes whose check decides whether the listed controls can be used.
struct Enabling {
    int box;
    int controls[4];
};
const Enabling kEnablings[] = {
    {1002, {1003, 1004, 1005, 1006}}, {1009, {1010, 1011}}, {1019, {1020, 1021}},
    {1028, {1029}},                   {1035, {1036}},
};

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
}  // namespace

QMRCEnvironmentDialog::QMRCEnvironmentDialog(swCWindow* parent, QMRCGameState& state, QMRCVolumePreview& preview,
                                             std::function<bool(HWND)> customColours)
    : swCDialog(kTemplate, parent), state_(state), preview_(preview), customColours_(std::move(customColours)) {
    std::string path;
    QMRCGameState::MakeDataPath(path, "env.bmp", DataKindBitmap);
    try {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        picture->LoadFile(path.c_str(), 0);
        picture_ = std::move(picture);
    } catch (const swCError&) {  // without its picture the dialog still works, on a plain face
    }
}

QMRCEnvironmentDialog::~QMRCEnvironmentDialog() {
    if (trackBrush_) DeleteObject(trackBrush_);
}

int QMRCEnvironmentDialog::OnInitDialog() {
    HWND d = hwnd;
    PlaceDialog(d, kWidth, kHeight, CentreOver(parent ? parent->hwnd : nullptr, d, kWidth, kHeight));

    if (picture_ && picture_->Handle()) {
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(memory, picture_->Handle());
        trackBrush_ = CreateSolidBrush(GetPixel(memory, 0, 0));
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }

    swEnsureCommonControls();
    const bool simple = state_.IsSimpleMode();
    int count = 0;
    const EnvironmentBox* boxes = EnvironmentBoxes(count);
    for (int i = 0; i < count; ++i)
        AddControl(d, "BUTTON", "", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 0, boxes[i].id, boxes[i].x, boxes[i].y,
                   boxes[i].width, 14);
    const EnvironmentPair* pairs = EnvironmentPairs(count);
    for (int i = 0; i < count; ++i) {
        const EnvironmentBox& first = pairs[i].onFirst ? pairs[i].on : pairs[i].off;
        const EnvironmentBox& second = pairs[i].onFirst ? pairs[i].off : pairs[i].on;
        AddControl(d, "BUTTON", "", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 0, first.id, first.x, first.y,
                   first.width, 14);
        AddControl(d, "BUTTON", "", BS_AUTORADIOBUTTON | WS_TABSTOP, 0, second.id, second.x, second.y, second.width, 14);
    }
    for (int i = 0; i < 3; ++i)
        AddControl(d, "BUTTON", "", BS_AUTORADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0), 0, kMoveAnimIds[i],
                   kMoveAnimX[i], kMoveAnimY, kMoveAnimW[i], 14);
    if (simple)
        for (int id : {1037, 1038, 1045}) EnableWindow(Item(d, id), FALSE);

    HWND field = AddControl(d, "EDIT", "", ES_AUTOHSCROLL | ES_RIGHT | ES_NUMBER | WS_BORDER | WS_TABSTOP | WS_GROUP, 0,
                            MoneyAlarmField, 312, 106, 72, 20, 16);
    SendMessageA(field, EM_LIMITTEXT, 8, 0);

    struct Track {
        int id, y, max, position;
    };
    for (const Track& t : {Track{MusicVolume, 152, kVolumeTrackMax, kVolumeTrackMax},
                           Track{EffectVolume, 170, kVolumeTrackMax, kVolumeTrackMax}, Track{QuickInfoTime, 500, 999, 0}}) {
        HWND bar = AddControl(d, TRACKBAR_CLASSA, "", TBS_HORZ | TBS_NOTICKS | WS_TABSTOP | WS_GROUP, 0, t.id, 288, t.y,
                              138, 18, 0);
        SendMessageA(bar, TBM_SETRANGE, FALSE, MAKELPARAM(0, t.max));
        SendMessageA(bar, TBM_SETPOS, TRUE, t.position);
    }

    auto* tip = new swCToolTip(this);
    if (tip->Create()) tip->AddTool(Item(d, DisplayMethod), kDisplayMethodTip);

    new swCEnvButton172x24(this, 0, CustomColourButton, 252, 522);
    new swCEnvButton80x24(this, 0, OkButton, 252, 560);
    new swCEnvButton80x24(this, 1, CancelButton, 344, 560);
    if (!customColours_) EnableWindow(Item(d, CustomColourButton), FALSE);

    // Inside the shadow's region of some 4,000 rectangles a control painting on the dialog's
    // device context took a quarter second under Wine, so that every full repaint (the dialog
    // uncovered) showed the bare picture for many seconds: the controls paint on their own.
    selfClipped_.reset(new swCSelfClippedControls(d));
    // The region is cut once the dialog and its controls have been painted (see WM_PAINT).
    regionPending_ = true;
    return 1;
}

int QMRCEnvironmentDialog::ExchangeData(int direction) {
    HWND d = hwnd;
    QMRCGameOptions& o = state_.options;
    int count = 0;
    const EnvironmentBox* boxes = EnvironmentBoxes(count);
    const EnvironmentPair* pairs = nullptr;
    if (direction == 0) {
        for (int i = 0; i < count; ++i) SetChecked(d, boxes[i].id, o.*(boxes[i].field));
        pairs = EnvironmentPairs(count);
        for (int i = 0; i < count; ++i) {
            SetChecked(d, pairs[i].on.id, o.*(pairs[i].field));
            SetChecked(d, pairs[i].off.id, !(o.*(pairs[i].field)));
        }
        for (int i = 0; i < 3; ++i) SetChecked(d, kMoveAnimIds[i], o.troopMoveAnim == i);
        SendDlgItemMessageA(d, MusicVolume, TBM_SETPOS, TRUE, TrackPositionOfVolume(o.waveVolume));
        SendDlgItemMessageA(d, EffectVolume, TBM_SETPOS, TRUE, TrackPositionOfVolume(o.seVolume));
        SendDlgItemMessageA(d, QuickInfoTime, TBM_SETPOS, TRUE, o.showTimeQuickInfo);
        WriteNumberField(d, MoneyAlarmField, o.moneyAlarm);
        UpdateEnabling();
        return 1;
    }
    const bool oldDisplayMethod = o.hel;
    for (int i = 0; i < count; ++i) o.*(boxes[i].field) = IsChecked(d, boxes[i].id);
    pairs = EnvironmentPairs(count);
    for (int i = 0; i < count; ++i) o.*(pairs[i].field) = IsChecked(d, pairs[i].on.id);
    o.troopMoveAnim = IsChecked(d, kMoveAnimIds[0]) ? 0 : IsChecked(d, kMoveAnimIds[1]) ? 1 : 2;
    o.waveVolume = VolumeOfTrackPosition(static_cast<int>(SendDlgItemMessageA(d, MusicVolume, TBM_GETPOS, 0, 0)));
    o.seVolume = VolumeOfTrackPosition(static_cast<int>(SendDlgItemMessageA(d, EffectVolume, TBM_GETPOS, 0, 0)));
    o.showTimeQuickInfo = static_cast<int>(SendDlgItemMessageA(d, QuickInfoTime, TBM_GETPOS, 0, 0));
    o.moneyAlarm = ReadNumberField(d, MoneyAlarmField);
    if (o.hel != oldDisplayMethod) swMessageBox(d, kRestartNotice, "注意", MB_OK | MB_ICONWARNING);
    applied = TRUE;
    return 1;
}

void QMRCEnvironmentDialog::UpdateEnabling() {
    for (const Enabling& e : kEnablings) {
        const bool on = IsChecked(hwnd, e.box);
        for (int id : e.controls)
            if (id) EnableWindow(Item(hwnd, id), on);
    }
}

void QMRCEnvironmentDialog::ApplyWindowRegion() {
    // The face, plus every other pixel of the shadow bands at the right and bottom, so
    // that the picture's drop shadow shows as a checkerboard over what lies beneath.
    std::vector<RECT> rects;
    rects.push_back(RECT{0, 0, 448, 592});
    for (int y = 16; y < 592; ++y)
        for (int x = 448; x < 456; ++x)
            if ((x + y) % 2 == 0) rects.push_back(RECT{x, y, x + 1, y + 1});
    for (int y = 592; y < 600; ++y)
        for (int x = 8; x < 456; ++x)
            if ((x + y) % 2 == 0) rects.push_back(RECT{x, y, x + 1, y + 1});
    HRGN region = swRegionFromRects(rects);
    if (region && !SetWindowRgn(hwnd, region, FALSE)) DeleteObject(region);
}

void QMRCEnvironmentDialog::Preview(HWND trackbar, int request) {
    if (request != TB_PAGEUP && request != TB_PAGEDOWN && request != TB_THUMBTRACK) return;
    const int volume = VolumeOfTrackPosition(static_cast<int>(SendMessageA(trackbar, TBM_GETPOS, 0, 0)));
    if (trackbar == Item(hwnd, MusicVolume)) {
        preview_.SetMusicVolume(volume);
    } else if (trackbar == Item(hwnd, EffectVolume)) {
        preview_.SetEffectVolume(volume);
        preview_.PlayChime();
    }
}

int QMRCEnvironmentDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case OkButton:
        ExchangeData(1);
        result = 1;
        EndModal();
        return 1;
    case CancelButton:
        result = 0;
        EndModal();
        return 1;
    case CustomColourButton:
        if (customColours_ && customColours_(hwnd)) customColoursChanged_ = true;
        return 1;
    case IDOK:
    case IDCANCEL:
        return 1;  // Return stores nothing and Escape drops nothing: only the buttons end the dialog
    default:
        for (const Enabling& e : kEnablings)
            if (e.box == id) UpdateEnabling();
        return 1;
    }
}

int QMRCEnvironmentDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (picture_) swCDC(dc).DrawBitmap(0, 0, picture_->Handle(), RECT{0, 0, kWidth, kHeight});
        EndPaint(hwnd, &paint);
        if (regionPending_) {
            // The first paint is made whole before the region is cut, so that the dialog
            // shows at once with every control.
            regionPending_ = false;
            RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            ApplyWindowRegion();
        }
        m.result = 0;
        return 1;
    }
    case WM_ERASEBKGND: {
        if (!picture_) return 0;
        RECT update;
        if (!GetUpdateRect(hwnd, &update, FALSE)) GetClientRect(hwnd, &update);
        swCDC(reinterpret_cast<HDC>(m.wParam)).DrawBitmap(update.left, update.top, picture_->Handle(), update);
        InvalidateRect(hwnd, &update, FALSE);
        m.result = 1;
        return 1;
    }
    case WM_DESTROY:
        selfClipped_.reset();  // while the controls, through which their classes are reached, still exist
        return 0;
    case WM_NCHITTEST:
        m.result = HTCAPTION;  // dragged by any point
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        m.result = TRUE;
        return 1;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_HSCROLL:
        Preview(reinterpret_cast<HWND>(m.lParam), LOWORD(m.wParam));
        return 1;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        HWND control = reinterpret_cast<HWND>(m.lParam);
        const int id = GetDlgCtrlID(control);
        if (id == MoneyAlarmField) return 0;  // the field's own face, enabled or not
        SetBkMode(reinterpret_cast<HDC>(m.wParam), TRANSPARENT);
        if ((id == MusicVolume || id == EffectVolume || id == QuickInfoTime) && trackBrush_) {
            m.result = reinterpret_cast<LRESULT>(trackBrush_);
        } else {
            SetTextColor(reinterpret_cast<HDC>(m.wParam), RGB(255, 255, 255));
            m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        return 1;
    }
    default:
        return 0;
    }
}
