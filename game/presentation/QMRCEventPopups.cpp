#include "game/presentation/QMRCEventPopups.h"

#include <cstdio>

#include "framework/swDC.h"
#include "framework/swError.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const COLORREF kWhite = 0x2FFFFFF;
const int kFontRegular14 = 4, kFontRegular16 = 2;
const int kMessageWidth = 284, kMessageHeight = 56;
const int kNoticeWidth = 224, kNoticeHeight = 168;
const int kEndWidth = 336, kEndHeight = 268;
const RECT kGaugeRect = {88, 151, 216, 161};
const int kGaugeStripLeft = 264, kGaugeStripTop = 64;

struct MessageLine {
    const char* text;
    int left, right;
};
// Kinds 0 to 16; kinds 13 and 14 are formatted with country names.
const MessageLine kMessageLines[] = {
    {"燃料切れで墜落しました。", 48, 216},
    {"増援部隊が到着しました。", 48, 258},
    {"民間人を目標地点に輸送しました。", 46, 286},
    {"民間人を目標地点に輸送しました。", 46, 286},
    {"避難目標地点に到着しました。", 46, 286},
    {"誤射が発生しました。", 46, 286},
    {"敵部隊に遭遇しました。", 46, 286},
    {"敵部隊の迎撃に遇いました。", 46, 286},
    {"輸送目標地点に到着しました。", 46, 286},
    {"オート移動で移動できませんでした。", 46, 286},
    {"オート追尾目標部隊を見失いました。", 46, 286},
    {"地雷を除去しました。", 46, 286},
    {"機雷を除去しました。", 46, 286},
    {"%s陣営が", 12, 272},
    {"%s陣営のミサイルが", 12, 272},
    {"地雷原に進入しました。", 46, 286},
    {"機雷原に進入しました。", 46, 286},
};
const int kMessageKinds = sizeof kMessageLines / sizeof kMessageLines[0];
const int kPactKind = 13, kMissilePactKind = 14;

std::string Format(const char* pattern, const char* name) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, name);
    return buffer;
}

std::string CountryName(QMRCGameState& state, int country) {
    if (country < 0 || country >= CountryCount) return std::string();
    const CountryRecord& record = state.GetCountry(country);
    return std::string(record.name, strnlen(record.name, sizeof record.name));
}

void DrawLine(HDC dc, const std::string& text, int left, int top, int right, int bottom) {
    RECT r = {left, top, right, bottom};
    DrawTextA(dc, text.c_str(), -1, &r, DT_NOPREFIX);
}

}  // namespace

QMRCEventMessageText EventMessageText(QMRCGameState& state, int kind, int value1, int value2) {
    QMRCEventMessageText text;
    if (kind == kPactKind || kind == kMissilePactKind) {
        text.troopIcon = false;
        text.left = 12;
        text.right = 272;
        text.line1 = Format(kMessageLines[kind].text, CountryName(state, value1).c_str());
        text.line2 = Format(kind == kPactKind ? "%s陣営領に進入しました。" : "%s陣営領に着弾しました。",
                            CountryName(state, value2).c_str());
        return text;
    }
    if (kind < 0 || kind >= kMessageKinds) return text;  // a kind we do not know: the icon only
    text.line1 = kMessageLines[kind].text;
    text.left = kMessageLines[kind].left;
    text.right = kMessageLines[kind].right;
    if (const TroopRecord* troop = state.GetTroop(value1, value2))
        text.line2.assign(troop->name, strnlen(troop->name, sizeof troop->name));
    return text;
}

// ---- Common ground ---------------------------------------------------------------------

QMRCEventPopupBase::QMRCEventPopupBase(int templateId, swCWindow* parent, int width, int height)
    : swCDialog(templateId, parent, nullptr), state_(QMRCGameState::Current()), width_(width), height_(height) {}

void QMRCEventPopupBase::LoadPicture(const char* file, int top) {
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    try {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        picture->LoadFilePart(path.c_str(), 0, top, width_, top + height_, 0);
        picture_ = std::move(picture);
    } catch (const swCError&) {  // shown empty; it still closes by itself
        picture_.reset();
    }
}

void QMRCEventPopupBase::PlaceOverParent() {
    // Centred over the parent's client area as it is, even where that pushes it off the
    // screen; only dragging is kept within the work area.
    RECT client = {0, 0, 0, 0};
    HWND owner = parent ? parent->hwnd : nullptr;
    if (owner && IsWindow(owner)) GetClientRect(owner, &client);
    POINT at = {(client.right - width_) / 2, (client.bottom - height_) / 2};
    if (owner && IsWindow(owner)) ClientToScreen(owner, &at);
    MoveInWorkArea(at.x, at.y, width_, height_, TRUE, 0);
}

HDC QMRCEventPopupBase::PictureDC() {
    if (!picture_) return nullptr;
    HDC screen = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(hwnd, screen);
    SelectObject(dc, picture_->Handle());
    return dc;
}

void QMRCEventPopupBase::Arm(int id, UINT milliseconds) {
    if (!hwnd) return;
    SetTimer(hwnd, id, milliseconds, nullptr);
    (id == kPopupCloseTimer ? closeArmed_ : animationArmed_) = true;
}

void QMRCEventPopupBase::Disarm(int id) {
    bool& armed = id == kPopupCloseTimer ? closeArmed_ : animationArmed_;
    if (armed && hwnd) KillTimer(hwnd, id);
    armed = false;
}

void QMRCEventPopupBase::CloseWith(int value) {
    if (closedWith_ < 0) closedWith_ = value;
    result = value;
    Destroy();
}

int QMRCEventPopupBase::OnMessage(swCMessage& message) {
    switch (message.msg) {
    case WM_PAINT:
        if (!picture_) break;
        {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            swCDC(dc).DrawBitmap(0, 0, picture_->Handle(), RECT{0, 0, width_, height_});
            EndPaint(hwnd, &paint);
        }
        message.result = 0;
        return 1;
    case WM_ERASEBKGND: {
        RECT update;
        if (!picture_ || !GetUpdateRect(hwnd, &update, FALSE) || IsRectEmpty(&update)) break;
        swCDC(reinterpret_cast<HDC>(message.wParam)).DrawBitmap(update.left, update.top, picture_->Handle(), update);
        InvalidateRect(hwnd, &update, FALSE);
        message.result = 1;
        return 1;
    }
    case WM_TIMER:
        OnTimerTick(static_cast<int>(message.wParam));
        return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnClick();
        return 1;
    case WM_CLOSE:
        CloseWith(0);
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(message.lParam));
        break;
    case WM_DESTROY:
        Disarm(kPopupCloseTimer);
        Disarm(kPopupAnimationTimer);
        break;
    default:
        break;
    }
    return swCDialog::OnMessage(message);
}

// ---- Event message -----------------------------------------------------------------------

QMRCEventMessageDialog::QMRCEventMessageDialog(swCWindow* parent, int kind, int value1, int value2)
    : QMRCEventPopupBase(kEventMessageTemplate, parent, kMessageWidth, kMessageHeight),
      kind_(kind), value1_(value1), value2_(value2) {
    LoadPicture("event_s.bmp", 0);
}

int QMRCEventMessageDialog::OnInitDialog() {
    HDC dc = state_ ? PictureDC() : nullptr;
    if (dc) {
        const QMRCEventMessageText text = EventMessageText(*state_, kind_, value1_, value2_);
        if (text.troopIcon) {
            if (const TroopRecord* troop = state_->GetTroop(value1_, value2_))
                QMRCGamePictures::Current()->DrawUnitIcon(dc, 12, 12, value1_, troop->weaponId, true);
        }
        HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFontRegular14);
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        const COLORREF oldColour = SetTextColor(dc, kWhite);
        if (!text.line1.empty()) DrawLine(dc, text.line1, text.left, 14, text.right, 28);
        if (!text.line2.empty()) DrawLine(dc, text.line2, text.left, 29, 272, 43);
        SetTextColor(dc, oldColour);
        SetBkMode(dc, oldMode);
        if (oldFont) SelectObject(dc, oldFont);
        DeleteDC(dc);
    }
    PlaceOverParent();
    Arm(kPopupCloseTimer, 3000);
    return 1;
}

void QMRCEventMessageDialog::OnTimerTick(int id) {
    if (id == kPopupCloseTimer) CloseWith(1);
}

// ---- Gauge notices -------------------------------------------------------------------------

QMRCEventNoticePopup::QMRCEventNoticePopup(swCWindow* parent, const QMRCNoticeLook& look)
    : QMRCEventPopupBase(kEventNoticeTemplate, parent, kNoticeWidth, kNoticeHeight),
      look_(look), run_(look.start, look.final) {
    LoadPicture(look.file, look.cell * kNoticeHeight);
    std::string path;
    try {
        QMRCGameState::MakeDataPath(path, "income.bmp", DataKindBitmap);
        std::unique_ptr<swCBitmap> strip(new swCBitmap);
        strip->LoadFilePart(path.c_str(), kGaugeStripLeft, kGaugeStripTop, kGaugeStripLeft + 128,
                            kGaugeStripTop + 90, 0);
        gaugeStrip_ = std::move(strip);
        QMRCGameState::MakeDataPath(path, look.file, DataKindBitmap);
        std::unique_ptr<swCBitmap> track(new swCBitmap);
        track->LoadFilePart(path.c_str(), kGaugeRect.left, kGaugeRect.top, kGaugeRect.right, kGaugeRect.bottom, 0);
        gaugeTrack_ = std::move(track);
    } catch (const swCError&) {  // the gauge is left out
    }
}

void QMRCEventNoticePopup::DrawGauge(int value) {
    HDC dc = PictureDC();
    if (!dc) return;
    const RECT all = {0, 0, 128, 10};
    if (gaugeTrack_) swCDC(dc).DrawBitmap(kGaugeRect.left, kGaugeRect.top, gaugeTrack_->Handle(), all);
    const int width = look_.BarWidth(value);
    if (gaugeStrip_ && width > 0) {
        const int row = look_.gaugeRow >= 0 && look_.gaugeRow <= CountryCount ? look_.gaugeRow : 0;
        swCDC(dc).DrawBitmap(kGaugeRect.left, kGaugeRect.top, gaugeStrip_->Handle(),
                             RECT{0, 10 * row, width, 10 * row + 10});
    }
    DeleteDC(dc);
}

int QMRCEventNoticePopup::OnInitDialog() {
    DrawGauge(run_.Shown());
    PlaceOverParent();
    StartTimers();
    return 1;
}

void QMRCEventNoticePopup::StartTimers() {
    if (look_.Animates())
        Arm(kPopupAnimationTimer, 40);
    else
        Arm(kPopupCloseTimer, 3000);
}

void QMRCEventNoticePopup::StepGauge(bool jump) {
    if (jump)
        run_.Jump();
    else
        run_.Step();
    DrawGauge(run_.Shown());
    if (hwnd) {
        InvalidateRect(hwnd, &kGaugeRect, FALSE);
        UpdateWindow(hwnd);
    }
    if (run_.Done()) {
        Disarm(kPopupAnimationTimer);
        Arm(kPopupCloseTimer, 3000);
    }
}

void QMRCEventNoticePopup::OnTimerTick(int id) {
    if (id == kPopupCloseTimer) {
        Disarm(kPopupCloseTimer);
        CloseWith(1);
    } else if (id == kPopupAnimationTimer && TimerArmed(kPopupAnimationTimer)) {
        StepGauge(false);
    }
}

void QMRCEventNoticePopup::OnClick() {
    // A click while the gauge runs shows its end; a click while it holds closes.
    if (TimerArmed(kPopupCloseTimer))
        CloseWith(1);
    else if (TimerArmed(kPopupAnimationTimer))
        StepGauge(true);
}

// ---- Game-end notice ----------------------------------------------------------------------

namespace {
const char* const kReasonTexts[] = {
    "の首都が制圧されました。", "の部隊が全滅しました。", "が勝利条件を達成しました。", "が降伏しました。",
    "の司令部が制圧されました。", "は勝利条件を達成できません。", "は全ての重要拠点を制圧されました。",
    "は全ての重要部隊を撃破されました。",
};
const int kReasonCount = 8, kSharedReasonCell = 4;
}  // namespace

const char* QMRCGameEndNotice::ReasonText(int reason) {
    return reason >= 0 && reason < kReasonCount ? kReasonTexts[reason] : "";
}

QMRCGameEndNotice::QMRCGameEndNotice(swCWindow* parent, int country, int reason, std::function<bool()> jinglePlaying)
    : QMRCEventPopupBase(kEventNoticeTemplate, parent, kEndWidth, kEndHeight), country_(country), reason_(reason),
      jinglePlaying_(std::move(jinglePlaying)) {
    const int cell = reason >= 0 && reason < kSharedReasonCell ? reason : kSharedReasonCell;
    LoadPicture("end_s.bmp", cell * kEndHeight);
}

int QMRCGameEndNotice::OnInitDialog() {
    HDC dc = state_ ? PictureDC() : nullptr;
    if (dc) {
        HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFontRegular16);
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        const COLORREF oldColour = SetTextColor(dc, kWhite);
        DrawLine(dc, CountryName(*state_, country_), 12, 219, 268, 235);
        DrawLine(dc, ReasonText(reason_), 12, 241, 300, 257);
        SetTextColor(dc, oldColour);
        SetBkMode(dc, oldMode);
        if (oldFont) SelectObject(dc, oldFont);
        DeleteDC(dc);
    }
    PlaceOverParent();
    // The main window stops the music and plays the fanfare; it restarts the music when the
    // notice is gone.
    if (parent && parent->hwnd) PostMessageA(parent->hwnd, QMRCMainMsg::JingleStart, 0, 0);
    Arm(kPopupCloseTimer, 8000);
    return 1;
}

void QMRCGameEndNotice::OnTimerTick(int id) {
    if (id == kPopupCloseTimer) {
        // The least time is up; from now on it waits for the fanfare's end, checked each second.
        Disarm(kPopupCloseTimer);
        Arm(kPopupAnimationTimer, 1000);
    } else if (id == kPopupAnimationTimer) {
        if (jinglePlaying_ && jinglePlaying_()) return;
        Disarm(kPopupAnimationTimer);
        CloseWith(1);
    }
}

int QMRCGameEndNotice::OnMessage(swCMessage& message) {
    if (message.msg == WM_DESTROY && parent && parent->hwnd) PostMessageA(parent->hwnd, QMRCMainMsg::JingleEnd, 0, 0);
    return QMRCEventPopupBase::OnMessage(message);
}

// ---- Running them -----------------------------------------------------------------------------

void RunEventMessage(swCWindow* parent, int kind, int value1, int value2) {
    QMRCEventMessageDialog popup(parent, kind, value1, value2);
    popup.ShowModal();
}

void RunBuildingNotice(swCWindow* parent, int historyKind, int landType, int after, int before, int ownerBefore,
                       int actingCountry) {
    QMRCGameState* state = QMRCGameState::Current();
    QMRCNoticeLook look;
    if (!state ||
        !DescribeBuildingNotice(*state, historyKind, landType, after, before, ownerBefore, actingCountry, look))
        return;
    QMRCEventNoticePopup popup(parent, look);
    popup.ShowModal();
}

void RunGameEndNotice(swCWindow* parent, int country, int reason, std::function<bool()> jinglePlaying) {
    QMRCGameEndNotice popup(parent, country, reason, std::move(jinglePlaying));
    popup.ShowModal();
}
