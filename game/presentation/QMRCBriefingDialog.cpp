#include "game/presentation/QMRCBriefingDialog.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/presentation/QMRCDataPicture.h"

#include <cstdio>

#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swStripButtonFamily.h"
#include "game/presentation/QMRCBriefingBitmapWindow.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/presentation/QMRCScenarioText.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/LevelStars.h"
#include "gamedata/QMRCGameState.h"

namespace {

const COLORREF kBlack = 0x2000000;

HFONT MakeFont(int pixels, int weight) {
    return CreateFontA(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "ＭＳ ゴシック");
}


SIZE SizeOf(HBITMAP bitmap) {
    BITMAP info;
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

// Text onto a memory DC: black, transparent, single line, no prefix.
void DrawLine(HDC dc, const std::string& text, RECT rect, HFONT font) {
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kBlack);
    DrawTextA(dc, text.c_str(), -1, &rect, DT_LEFT | DT_NOPREFIX | DT_SINGLELINE);
    if (old) SelectObject(dc, old);
}

}  // namespace

QMRCOverviewScale OverviewScaleFor(int w, int h) {
    return {w <= 96 && h <= 96 ? 2 : 1, w > 128 || h > 128 ? 2 : 1};
}

POINT OverviewMarkerAt(HexPos hex, QMRCOverviewScale scale, int width, int height) {
    int x = scale.e * hex.column / scale.m - 2, y = scale.e * hex.row / scale.m - 2;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x + 2 >= width) x = width - 3;
    if (y + 2 >= height) y = height - 3;
    return POINT{x, y};
}

int BriefingBlinkGrey(int counter) {
    const int r = counter % 25;
    const int v = r <= 12 ? 3 * (17 - r) : 3 * r - 21;
    return (5 * v) % 256;
}


QMRCBriefingDialog::QMRCBriefingDialog(swCWindow* parent, QMRCBriefingHost& host, const ScenarioHeader& header,
                                       const std::vector<uint8_t>& photo, int difficulty, bool review, bool lockFirst)
    : QMRCPictureDialog(kPhaseWindowTemplate, parent, "news.bmp", 640, 480, false), host_(host),
      pages_(header, review, lockFirst), difficulty_(difficulty), review_(review) {
    news_ = LoadDataPicture("news.bmp");
    photo_.reset(QMRCGamePictures::MakeBriefingBitmap(photo));
    mission1_ = LoadDataPicture("mission1.bmp");
    mission2_ = LoadDataPicture("mission2.bmp");
    headlineFont_ = MakeFont(48, FW_NORMAL);
    titleFont_ = MakeFont(18, FW_BOLD);
    if (state_) {
        state_->CollectObjectiveHexes(objectives_);
        state_->CollectGoalHexes(goals_);
    }
}

QMRCBriefingDialog::~QMRCBriefingDialog() {
    if (headlineFont_) DeleteObject(headlineFont_);
    if (titleFont_) DeleteObject(titleFont_);
}

void QMRCBriefingDialog::DrawBackground(const swCBitmap* background) {
    if (!HasCanvas()) return;
    if (!background || !background->Handle()) {
        // Without its picture the page is plain paper.
        HDC dc = CanvasDC();
        PatBlt(dc, 0, 0, CanvasWidth(), CanvasHeight(), WHITENESS);
        ReleaseCanvasDC(dc);
        return;
    }
    DrawChip(background->Handle(), RECT{0, 0, CanvasWidth(), CanvasHeight()}, 0, 0);
}

void QMRCBriefingDialog::DrawMiniMap(int boxX, int boxY, int row, bool withMarkers) {
    overview_.reset();
    markers_.clear();
    if (!state_) return;
    const QMRCMapPlanes& planes = state_->mapContents.planes;
    const int w = planes.Width(), h = planes.Height();
    if (w <= 0 || h <= 0) return;
    const QMRCOverviewScale scale = OverviewScaleFor(w, h);
    const int e = scale.e, m = scale.m;
    const int ow = w * e / m, oh = h * e / m;
    if (ow <= 0 || oh <= 0) return;
    overviewAt_ = POINT{boxX + (192 - ow) / 2, boxY + (192 - oh) / 2};
    HDC screen = GetDC(nullptr);
    overview_.reset(new swCBitmap(screen, ow, oh));
    HDC dc = CreateCompatibleDC(screen);
    HDC source = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldOverview = SelectObject(dc, overview_->Handle());
    PatBlt(dc, 0, 0, ow, oh, BLACKNESS);
    swCBitmap* chips = QMRCGamePictures::Current()->sharedBitmaps[e == 2 ? QMRCGamePictures::Overview2 : QMRCGamePictures::Overview1].get();
    swCBitmap* owners =
        QMRCGamePictures::Current()->sharedBitmaps[e == 2 ? QMRCGamePictures::OverviewColours2 : QMRCGamePictures::OverviewColours1].get();
    HGDIOBJ oldSource = nullptr;
    for (int r = 0; r < h / m; ++r) {
        for (int c = 0; c < w / m; ++c) {
            HexPos hex = {c * m, r * m};
            int building = state_->GetHexBuildingIndex(hex);
            // In a block of four hexes a building wins over the terrain.
            if (m == 2 && building < 0) {
                for (HexPos other : {HexPos{c * m + 1, r * m}, HexPos{c * m, r * m + 1}, HexPos{c * m + 1, r * m + 1}}) {
                    building = state_->GetHexBuildingIndex(other);
                    if (building >= 0) break;
                }
            }
            HBITMAP picture = nullptr;
            RECT cell = {0, 0, 0, 0};
            if (building >= 0 && building < static_cast<int>(state_->mapContents.buildings.size())) {
                const int owner = state_->mapContents.buildings[building].owner;
                const int column = owner >= 1 && owner <= 8 ? owner - 1 : 8;
                if (owners) picture = owners->Handle();
                cell = RECT{column * e, 0, column * e + e, e};
            } else {
                const MapCellRecord* record = planes.Cell(hex.column, hex.row);
                // A river hex shows its river, as the map does.
                const LandRecord* land = record ? state_->FindLand(state_->GetEffectiveLandType(*record)) : nullptr;
                if (!land || land->kind > 11) continue;
                if (chips) picture = chips->Handle();
                cell = RECT{land->image * e, row * e, land->image * e + e, row * e + e};
            }
            if (!picture) continue;
            HGDIOBJ previous = SelectObject(source, picture);
            if (!oldSource) oldSource = previous;
            BitBlt(dc, c * e, r * e, e, e, source, cell.left, cell.top, SRCCOPY);
        }
    }
    if (oldSource) SelectObject(source, oldSource);
    if (withMarkers) {
        for (HexPos hex : objectives_) markers_.push_back(OverviewMarkerAt(hex, scale, ow, oh));
        for (HexPos hex : goals_) {
            const POINT at = OverviewMarkerAt(hex, scale, ow, oh);
            swCDC(dc).FrameRect(at.x, at.y, at.x + 4, at.y + 4, 0x2FFFFFF);
        }
    }
    SelectObject(dc, oldOverview);
    DeleteDC(source);
    DeleteDC(dc);
    if (!pages_.ScrollDisplay(pages_.Part())) DrawChip(overview_->Handle(), RECT{0, 0, ow, oh}, overviewAt_.x, overviewAt_.y);
}

void QMRCBriefingDialog::BuildTextLayer() {
    textLayer_.reset();
    const ScenarioHeader& h = pages_.Header();
    const int part = pages_.Part();
    const QMRCContinuation& rest = pages_.Continuation(part);
    const int height = 20 * rest.lines + 350;
    HDC screen = GetDC(nullptr);
    textLayer_.reset(new swCBitmap(screen, QMRCBriefingBitmapWindow::kBufferWidth, height));
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, textLayer_->Handle());
    PatBlt(dc, 0, 0, QMRCBriefingBitmapWindow::kBufferWidth, height, WHITENESS);
    const QMRCGamePictures* pictures = QMRCGamePictures::Current();
    HFONT body = pictures ? pictures->fonts[2] : nullptr;  // 16 pixels
    const char* text = part == BriefingPart ? h.briefingBody : h.orderBody;
    const int length = part == BriefingPart ? sizeof h.briefingBody : sizeof h.orderBody;
    const std::vector<std::string> first = PageLines(text, length, 0, part == BriefingPart ? kNewsPage : kOrderPage);
    const int left = part == BriefingPart ? 0 : 2;
    if (part == BriefingPart) {
        for (size_t k = 0; k < first.size(); ++k) {
            const int i = static_cast<int>(k);
            DrawLine(dc, first[k], k < 8 ? RECT{0, 1 + 20 * i, 400, 17 + 20 * i} : RECT{218, 193 + 20 * (i - 8), 602, 209 + 20 * (i - 8)},
                     body);
        }
    } else {
        DrawLine(dc, h.orderName, RECT{0, 0, 620, 18}, titleFont_);
        for (size_t k = 0; k < first.size(); ++k) {
            const int i = static_cast<int>(k);
            DrawLine(dc, first[k], k < 7 ? RECT{2, 32 + 20 * i, 594, 48 + 20 * i} : RECT{215, 188 + 20 * (i - 7), 599, 204 + 20 * (i - 7)},
                     body);
        }
    }
    const std::vector<std::string> lines = ContinuationLines(text, length, rest.start);
    for (size_t k = 0; k < lines.size() && static_cast<int>(k) < rest.lines; ++k) {
        const int y = 350 + 20 * static_cast<int>(k);
        DrawLine(dc, lines[k], RECT{left, y, left + 592, y + 16}, body);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
}

void QMRCBriefingDialog::ShowScrolling() {
    if (!viewport_ || !viewport_->hwnd) return;
    const int part = pages_.Part();
    BuildTextLayer();
    const swCBitmap* background = part == BriefingPart ? news_.get() : mission1_.get();
    viewport_->SetBackground(background ? background->Handle() : nullptr);
    viewport_->SetPhoto(part == BriefingPart && photo_ ? photo_->Handle() : nullptr);
    viewport_->SetMapBitmap(overview_ ? overview_->Handle() : nullptr);
    viewport_->SetTextLayer(textLayer_ ? textLayer_->Handle() : nullptr);
    viewport_->SetScrollHeight(20 * pages_.Continuation(part).lines + 350);
    viewport_->SetLayout(part == BriefingPart ? QMRCBriefingBitmapWindow::BriefingLayout
                                              : QMRCBriefingBitmapWindow::OrderLayout);
    viewport_->Compose();
    ShowWindow(viewport_->hwnd, SW_SHOW);
    InvalidateRect(viewport_->hwnd, nullptr, FALSE);
}

void QMRCBriefingDialog::ShowPage() {
    if (viewport_ && viewport_->hwnd) ShowWindow(viewport_->hwnd, SW_HIDE);
    const ScenarioHeader& h = pages_.Header();
    const QMRCGamePictures* pictures = QMRCGamePictures::Current();
    HFONT body = pictures ? pictures->fonts[2] : nullptr;  // 16 pixels
    const int page = pages_.Page();
    const bool scroll = pages_.ScrollDisplay(pages_.Part());
    if (pages_.Part() == BriefingPart) {
        DrawBackground(news_.get());
        if (std::unique_ptr<swCBitmap> banner = LoadDataPicture("news2.bmp")) {
            const SIZE size = SizeOf(banner->Handle());
            DrawChip(banner->Handle(), RECT{0, 0, size.cx, size.cy}, 17, 9);
        }
        WriteText(h.briefingHeadline, RECT{60, 19, 588, 67}, DT_LEFT, 0x2000000 | RGB(222, 222, 222), headlineFont_);
        WriteText(h.briefingHeadline, RECT{57, 16, 585, 64}, DT_LEFT, kBlack, headlineFont_);
        WriteText(h.briefingSubheading, RECT{20, 86, 400, 104}, DT_LEFT, kBlack, titleFont_);
        if (photo_ && !scroll) {
            HDC dc = CanvasDC();
            if (dc) DrawFittedPhoto(dc, photo_->Handle(), 18, 289);
            ReleaseCanvasDC(dc);
        }
        DrawMiniMap(433, 85, 1, false);
        if (!scroll) {
            const std::vector<std::string> lines =
                PageLines(h.briefingBody, sizeof h.briefingBody, pages_.BriefingPages()[page], kNewsPage);
            for (size_t k = 0; k < lines.size(); ++k) {
                const RECT rect = k < 8 ? RECT{18, 118 + 20 * int(k), 418, 134 + 20 * int(k)}
                                        : RECT{242, 310 + 20 * int(k - 8), 626, 326 + 20 * int(k - 8)};
                WriteText(lines[k], rect, DT_LEFT, kBlack, body);
            }
        }
    } else if (pages_.Part() == OrderPart) {
        DrawBackground(mission1_.get());
        if (!scroll) WriteText(h.orderName, RECT{18, 115, 638, 133}, DT_LEFT, kBlack, titleFont_);
        DrawMiniMap(25, 273, 0, true);
        if (!scroll) {
            const std::vector<std::string> lines =
                PageLines(h.orderBody, sizeof h.orderBody, pages_.OrderPages()[page], kOrderPage);
            for (size_t k = 0; k < lines.size(); ++k) {
                const RECT rect = k < 7 ? RECT{25, 149 + 20 * int(k), 617, 165 + 20 * int(k)}
                                        : RECT{233, 305 + 20 * int(k - 7), 617, 321 + 20 * int(k - 7)};
                WriteText(lines[k], rect, DT_LEFT, kBlack, body);
            }
        }
    } else {
        overview_.reset();
        markers_.clear();
        DrawBackground(mission2_.get());
        const auto& pages = pages_.ConditionPages();
        if (page < static_cast<int>(pages.size())) {
            for (size_t k = 0; k < pages[page].size(); ++k) {
                const int y = 115 + 20 * static_cast<int>(k);
                const QMRCConditionLine& line = pages[page][k];
                if (line.heading)
                    WriteText("参戦陣営", RECT{18, y, 98, y + 18}, DT_LEFT, kBlack, titleFont_);
                else
                    WriteText(line.text, RECT{18, y, 610, y + 16}, DT_LEFT, kBlack, body);
            }
        }
        WriteText(std::string("難易度 ") + GetLevelStars(difficulty_), RECT{33, 453, 193, 469}, DT_LEFT, kBlack, body);
    }
    if (scroll) ShowScrolling();
    Repaint();
}

void QMRCBriefingDialog::UpdateButtons() {
    const bool last = pages_.OnLastPage();
    ShowWindow(GetDlgItem(hwnd, BriefingNext), last ? SW_HIDE : SW_SHOW);
    ShowWindow(GetDlgItem(hwnd, BriefingFinish), last ? SW_SHOW : SW_HIDE);
    const bool settings = last && !review_ && host_.OffersMapSettings();
    ShowWindow(GetDlgItem(hwnd, BriefingMapSettings), settings ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(hwnd, BriefingBack), keepBack_ || pages_.BackOffered() ? SW_SHOW : SW_HIDE);
}

void QMRCBriefingDialog::StartBlink() {
    if (blinking_ || !hwnd) return;
    SetTimer(hwnd, BlinkTimer, BlinkMilliseconds, nullptr);
    blinking_ = true;
}

void QMRCBriefingDialog::StopBlink() {
    if (!blinking_) return;
    if (hwnd) KillTimer(hwnd, BlinkTimer);
    blinking_ = false;
}

void QMRCBriefingDialog::OnBlinkTimer() {
    if (pages_.Part() != OrderPart || !overview_ || !overview_->Handle()) return;
    const int grey = BriefingBlinkGrey(blinkCounter_);
    const SIZE size = SizeOf(overview_->Handle());
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, overview_->Handle());
    for (const POINT& at : markers_) swCDC(dc).FillRect(at.x, at.y, at.x + 4, at.y + 4, 0x2000000 | RGB(grey, grey, grey));
    SelectObject(dc, old);
    DeleteDC(dc);
    if (pages_.ScrollDisplay(OrderPart) && viewport_ && viewport_->hwnd) {
        viewport_->RedrawMap();
        InvalidateRect(viewport_->hwnd, nullptr, FALSE);
    } else {
        DrawChip(overview_->Handle(), RECT{0, 0, size.cx, size.cy}, overviewAt_.x, overviewAt_.y);
        RECT area = {overviewAt_.x, overviewAt_.y, overviewAt_.x + size.cx, overviewAt_.y + size.cy};
        InvalidateRect(hwnd, &area, FALSE);
    }
    UpdateWindow(hwnd);
    ++blinkCounter_;
}

int QMRCBriefingDialog::OnInitDialog() {
    PlaceWindow(false);
    new swCButton100x26(this, 0, BriefingBack, 409, 451);
    new swCButton100x26(this, 1, BriefingNext, 525, 451);
    new swCButton100x26(this, review_ ? 5 : 2, BriefingFinish, 525, 451);
    new swCButton100x26(this, 3, BriefingMapSettings, 177, 451);
    viewport_ = new QMRCBriefingBitmapWindow(this);
    if (!viewport_->Create()) {
        delete viewport_;  // the pages are shown without scrolling
        viewport_ = nullptr;
    }
    ShowPage();
    UpdateButtons();
    if (pages_.Part() == OrderPart) StartBlink();
    // No button holds the focus, so Enter is the dialog's own OK.
    SetFocus(hwnd);
    return 0;
}

void QMRCBriefingDialog::Navigate(int id) {
    if (id == BriefingNext) {
        if (!pages_.Next()) return;  // the last page ends with the finish button
    } else if (!pages_.Back()) {
        Decline();
        return;
    }
    // The objectives blink while the order is shown.
    if (pages_.Part() == OrderPart)
        StartBlink();
    else
        StopBlink();
    ShowPage();
    UpdateButtons();
}

int QMRCBriefingDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case BriefingNext:
    case BriefingBack:
        host_.PlayPageSound(10);
        Navigate(id);
        return 1;
    case IDOK:
        // Enter starts the game at once; the order sheet stays open.
        if (!review_) {
            result = 1;
            EndModal();
        }
        return 1;
    case BriefingFinish:
        host_.PlayPageSound(11);
        result = 1;
        EndModal();
        return 1;
    case BriefingMapSettings:
        if (!review_ && host_.OffersMapSettings()) host_.RunMapSettings(this);
        return 1;
    default:
        // Escape among them: before play it would go back to the choice of game and drop the
        // map settings made here; the close box and a right click decline.
        return 1;
    }
}

int QMRCBriefingDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_TIMER:
        if (m.wParam == BlinkTimer) {
            OnBlinkTimer();
            return 1;
        }
        break;
    case WM_DESTROY: StopBlink(); break;
    default: break;
    }
    return QMRCPictureDialog::OnMessage(m);
}

void QMRCBriefingDialog::Decline() {
    result = 0;
    EndModal();
}
