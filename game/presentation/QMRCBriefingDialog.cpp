#include "game/presentation/QMRCBriefingDialog.h"

#include <cstdio>

#include "framework/swError.h"
#include "framework/swStripButtonFamily.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/presentation/QMRCScenarioText.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

const COLORREF kBlack = 0x2000000;

HFONT MakeFont(int pixels, int weight) {
    return CreateFontA(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "ＭＳ ゴシック");
}

const char* Stars(int level) {
    static const char* const stars[] = {"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    return stars[level < 0 ? 0 : level > 5 ? 5 : level];
}

}  // namespace

HBITMAP MakePictureFromImage(const std::vector<uint8_t>& image) {
    if (image.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) return nullptr;
    const auto* file = reinterpret_cast<const BITMAPFILEHEADER*>(image.data());
    const auto* info = reinterpret_cast<const BITMAPINFO*>(image.data() + sizeof(BITMAPFILEHEADER));
    if (file->bfType != 0x4D42 || file->bfOffBits >= image.size()) return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biWidth > 4096 || h.biHeight == 0 ||
        h.biHeight > 4096 || h.biHeight < -4096 || (h.biBitCount != 8 && h.biBitCount != 24) ||
        h.biCompression != BI_RGB)
        return nullptr;
    const size_t stride = ((size_t(h.biWidth) * h.biBitCount + 31) / 32) * 4;
    const size_t rows = size_t(h.biHeight < 0 ? -h.biHeight : h.biHeight);
    const size_t colours = h.biBitCount == 8 ? (h.biClrUsed ? h.biClrUsed : 256) : 0;
    // A damaged picture (rows or colour table past its end) is left out.
    if (colours > 256 || sizeof(BITMAPFILEHEADER) + h.biSize + colours * 4 > file->bfOffBits ||
        file->bfOffBits + stride * rows > image.size())
        return nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBitmap(screen, &h, CBM_INIT, image.data() + file->bfOffBits, info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

QMRCBriefingDialog::QMRCBriefingDialog(swCWindow* parent, const ScenarioHeader& header,
                                       const std::vector<uint8_t>& photo, int difficulty, bool review, bool lockFirst)
    : QMRCPictureDialog(kPhaseWindowTemplate, parent, "news.bmp", 640, 480, false),
      pages_(header, review, lockFirst), difficulty_(difficulty), review_(review) {
    headlineFont_ = MakeFont(48, FW_NORMAL);
    titleFont_ = MakeFont(18, FW_BOLD);
    photo_ = MakePictureFromImage(photo);
}

QMRCBriefingDialog::~QMRCBriefingDialog() {
    if (headlineFont_) DeleteObject(headlineFont_);
    if (titleFont_) DeleteObject(titleFont_);
    if (photo_) DeleteObject(photo_);
}

void QMRCBriefingDialog::DrawBackground(const char* file) {
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    swCBitmap background;
    try {
        background.LoadFile(path.c_str(), 0);
    } catch (swCError* error) {
        delete error;  // a missing background leaves the paper plain
        return;
    }
    DrawFitted(background.Handle(), RECT{0, 0, 640, 480});
}

void QMRCBriefingDialog::DrawMiniMap(int boxX, int boxY, int row) {
    if (!state_ || !HasCanvas()) return;
    const QMRCMapPlanes& planes = state_->mapContents.planes;
    const int w = planes.Width(), h = planes.Height();
    if (w <= 0 || h <= 0) return;
    const int e = w <= 96 && h <= 96 ? 2 : 1;  // chip size
    const int m = w > 128 || h > 128 ? 2 : 1;  // hexes a chip stands for
    swCBitmap* chips = state_->sharedBitmaps[e == 2 ? QMRCGameState::Overview2 : QMRCGameState::Overview1].get();
    swCBitmap* owners =
        state_->sharedBitmaps[e == 2 ? QMRCGameState::OverviewColours2 : QMRCGameState::OverviewColours1].get();
    const int x0 = boxX + (192 - w * e / m) / 2, y0 = boxY + (192 - h * e / m) / 2;
    HDC dc = CanvasDC();
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = nullptr;
    if (chips && chips->Handle()) {
        old = SelectObject(source, chips->Handle());
        for (int r = 0; r < h / m; ++r) {
            for (int c = 0; c < w / m; ++c) {
                const MapCellRecord* cell = planes.Cell(c * m, r * m);
                const LandRecord* land = cell ? state_->FindLand(cell->landType) : nullptr;
                if (land && land->kind <= 11) BitBlt(dc, x0 + c * e, y0 + r * e, e, e, source, land->image * e, row * e, SRCCOPY);
            }
        }
    }
    if (owners && owners->Handle()) {
        HGDIOBJ previous = SelectObject(source, owners->Handle());
        if (!old) old = previous;
        for (const BuildingRecord& b : state_->mapContents.buildings) {
            if (b.column < 0 || b.row < 0 || b.column >= w || b.row >= h) continue;
            const int owner = b.owner >= 1 && b.owner <= 8 ? b.owner - 1 : 8;
            BitBlt(dc, x0 + b.column / m * e, y0 + b.row / m * e, e, e, source, owner * e, 0, SRCCOPY);
        }
    }
    if (old) SelectObject(source, old);
    DeleteDC(source);
    ReleaseCanvasDC(dc);
}

void QMRCBriefingDialog::ShowPage() {
    const ScenarioHeader& h = pages_.Header();
    HFONT body = state_ ? state_->fonts[2] : nullptr;  // 16 pixels
    const int page = pages_.Page();
    if (pages_.Part() == BriefingPart) {
        DrawBackground("news.bmp");
        WriteText(h.briefingHeadline, RECT{60, 19, 588, 67}, DT_LEFT, 0x2000000 | RGB(222, 222, 222), headlineFont_);
        WriteText(h.briefingHeadline, RECT{57, 16, 585, 64}, DT_LEFT, kBlack, headlineFont_);
        WriteText(h.briefingSubheading, RECT{20, 86, 400, 104}, DT_LEFT, kBlack, titleFont_);
        if (photo_) DrawFitted(photo_, RECT{18, 289, 234, 449});
        DrawMiniMap(433, 85, 1);
        const std::vector<std::string> lines =
            PageLines(h.briefingBody, sizeof h.briefingBody, pages_.BriefingPages()[page], kNewsPage);
        for (size_t k = 0; k < lines.size(); ++k) {
            const RECT rect = k < 8 ? RECT{18, 118 + 20 * int(k), 418, 134 + 20 * int(k)}
                                    : RECT{242, 310 + 20 * int(k - 8), 626, 326 + 20 * int(k - 8)};
            WriteText(lines[k], rect, DT_LEFT, kBlack, body);
        }
    } else if (pages_.Part() == OrderPart) {
        DrawBackground("mission1.bmp");
        WriteText(h.orderName, RECT{18, 115, 638, 133}, DT_LEFT, kBlack, titleFont_);
        DrawMiniMap(425, 273, 0);
        const std::vector<std::string> lines =
            PageLines(h.orderBody, sizeof h.orderBody, pages_.OrderPages()[page], kOrderPage);
        for (size_t k = 0; k < lines.size(); ++k) {
            const RECT rect = k < 7 ? RECT{25, 149 + 20 * int(k), 617, 165 + 20 * int(k)}
                                    : RECT{233, 305 + 20 * int(k - 7), 617, 321 + 20 * int(k - 7)};
            WriteText(lines[k], rect, DT_LEFT, kBlack, body);
        }
    } else {
        DrawBackground("mission2.bmp");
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
        WriteText(std::string("難易度 ") + Stars(difficulty_), RECT{33, 453, 193, 469}, DT_LEFT, kBlack, body);
    }
    Repaint();
}

void QMRCBriefingDialog::UpdateButtons() {
    const bool last = pages_.OnLastPage();
    ShowWindow(GetDlgItem(hwnd, BriefingNext), last ? SW_HIDE : SW_SHOW);
    ShowWindow(GetDlgItem(hwnd, BriefingFinish), last ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(hwnd, BriefingBack), keepBack_ || pages_.BackOffered() ? SW_SHOW : SW_HIDE);
}

int QMRCBriefingDialog::OnInitDialog() {
    PlaceWindow(false);
    new swCButton100x26(this, 0, BriefingBack, 409, 451);
    new swCButton100x26(this, 1, BriefingNext, 525, 451);
    new swCButton100x26(this, review_ ? 5 : 2, BriefingFinish, 525, 451);
    ShowPage();
    UpdateButtons();
    // No button holds the focus, so Enter is the dialog's own OK.
    SetFocus(hwnd);
    return 0;
}

int QMRCBriefingDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case BriefingNext:
        if (!pages_.Next()) return 1;  // the last page ends with the finish button
        break;
    case IDOK:
        // Enter starts the game at once; the order sheet stays open.
        if (!review_) {
            result = 1;
            EndModal();
        }
        return 1;
    case BriefingBack:
        if (!pages_.Back()) {
            Decline();
            return 1;
        }
        break;
    case BriefingFinish:
        result = 1;
        EndModal();
        return 1;
    case IDCANCEL:
        Decline();
        return 1;
    default:
        return 1;
    }
    ShowPage();
    UpdateButtons();
    return 1;
}

void QMRCBriefingDialog::Decline() {
    result = 0;
    EndModal();
}
