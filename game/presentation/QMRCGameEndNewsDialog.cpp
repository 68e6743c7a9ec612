#include "game/presentation/QMRCGameEndNewsDialog.h"

#include <cstring>

#include "framework/swError.h"
#include "framework/swStripButtonFamily.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/presentation/QMRCBriefingBitmapWindow.h"
#include "game/presentation/QMRCBriefingDialog.h"
#include "game/presentation/QMRCDataPicture.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/presentation/QMRCScenarioText.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kPageBannerHeight = 68;  // news.bmp's own banner, when news2.bmp is missing
const POINT kBannerAt = {17, 9};
const COLORREF kBlack = 0x2000000;

HFONT MakeFont(int pixels) {
    return CreateFontA(-pixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "ＭＳ ゴシック");
}

}  // namespace

QMRCGameEndNewsDialog::QMRCGameEndNewsDialog(swCWindow* parent, const ScenarioHeader& header,
                                             const std::vector<uint8_t>& photo)
    : QMRCPictureDialog(kPhaseWindowTemplate, parent, "news.bmp", 640, 480, true), header_(header) {
    header_.endingHeadline[sizeof header_.endingHeadline - 1] = '\0';
    header_.endingBody[sizeof header_.endingBody - 1] = '\0';
    pages_ = PaginateEnding(header_.endingBody, sizeof header_.endingBody);
    large_ = MakeFont(48);
    small_ = MakeFont(24);
    photo_.reset(QMRCGamePictures::MakeBriefingBitmap(photo));
    banner_ = LoadDataPicture("news2.bmp");
}

int QMRCGameEndNewsDialog::BannerHeight() const {
    return banner_ && banner_->Handle() ? static_cast<int>(banner_->GetSize().cy) : kPageBannerHeight;
}

QMRCGameEndNewsDialog::~QMRCGameEndNewsDialog() {
    if (large_) DeleteObject(large_);
    if (small_) DeleteObject(small_);
}

void QMRCGameEndNewsDialog::DrawPage() {
    EraseRegion(RECT{0, 0, 640, 480});
    if (banner_ && banner_->Handle()) {
        const SIZE size = banner_->GetSize();
        DrawChip(banner_->Handle(), RECT{0, 0, size.cx, size.cy}, kBannerAt.x, kBannerAt.y);
    }
    const std::string headline(header_.endingHeadline);
    // A headline too wide for the banner is set smaller.
    HFONT font = MeasureText(headline, large_) > 528 ? small_ : large_;
    const int size = font == large_ ? 48 : 24;
    const int y = (BannerHeight() - size) / 2;
    WriteText(headline, RECT{60, y + 11, 588, y + 11 + size}, DT_LEFT, 0x2000000 | RGB(222, 222, 222), font);
    WriteText(headline, RECT{57, y + 9, 585, y + 9 + size}, DT_LEFT, kBlack, font);
    if (photo_) {
        HDC dc = CanvasDC();
        if (dc) DrawFittedPhoto(dc, photo_->Handle(), 18, 302);
        ReleaseCanvasDC(dc);
    }
    DrawPageText();
}

void QMRCGameEndNewsDialog::DrawPageText() {
    EraseRegion(RECT{18, 118, 418, 278});
    EraseRegion(RECT{242, 310, 626, 450});
    const QMRCGamePictures* pictures = QMRCGamePictures::Current();
    HFONT font = pictures ? pictures->fonts[2] : nullptr;  // 16 pixels
    const std::vector<std::string> lines =
        PageLines(header_.endingBody, sizeof header_.endingBody, pages_[page_], kNewsPage);
    for (size_t k = 0; k < lines.size(); ++k) {
        const RECT rect = k < 8 ? RECT{18, 118 + 20 * int(k), 418, 134 + 20 * int(k)}
                                : RECT{242, 310 + 20 * int(k - 8), 626, 326 + 20 * int(k - 8)};
        WriteText(lines[k], rect, DT_LEFT, kBlack, font);
    }
}

void QMRCGameEndNewsDialog::UpdateButtons() {
    const bool last = page_ + 1 >= PageCount();
    ShowWindow(GetDlgItem(hwnd, NewsBack), keepBack_ || page_ > 0 ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(hwnd, NewsNext), last ? SW_HIDE : SW_SHOW);
    ShowWindow(GetDlgItem(hwnd, NewsFinish), last ? SW_SHOW : SW_HIDE);
}

int QMRCGameEndNewsDialog::OnInitDialog() {
    PlaceWindow(false);
    DrawPage();
    new swCButton100x26(this, 0, NewsBack, 409, 451);
    new swCButton100x26(this, 1, NewsNext, 525, 451);
    new swCButton100x26(this, 5, NewsFinish, 525, 451);
    UpdateButtons();
    // No button holds the focus, so Enter is the dialog's own OK.
    SetFocus(hwnd);
    return 0;
}

int QMRCGameEndNewsDialog::OnCommand(swCMessage&, int id, int) {
    if (id == NewsBack && page_ > 0) {
        --page_;
    } else if (id == NewsNext && page_ + 1 < PageCount()) {
        ++page_;
    } else if (id == NewsNext || id == NewsFinish) {
        result = 1;
        EndModal();
        return 1;
    } else {
        // Enter and Escape (IDOK, IDCANCEL) do nothing: the ending is left by its buttons, the
        // close box or a right click.
        return 1;
    }
    DrawPageText();
    UpdateButtons();
    Repaint();
    return 1;
}

void QMRCGameEndNewsDialog::Decline() {
    result = 0;
    EndModal();
}
