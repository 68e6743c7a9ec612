#include "game/panels/QMRCProductionBar.h"

#include <cstdio>

#include "framework/swBitmap.h"
#include "framework/swDC.h"
#include "framework/swError.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "game/panels/QMRCRuleDisplay.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

swCBitmap* QMRCProductionBar::arrow_ = nullptr;

namespace {

const COLORREF kBlack = PALETTERGB(0, 0, 0);
const COLORREF kGrey = PALETTERGB(128, 128, 128);
const COLORREF kGreen = PALETTERGB(0, 128, 0);
const COLORREF kRed = PALETTERGB(255, 0, 0);
const int kFont14 = 4;  // the game's 14-pixel normal font

}  // namespace

QMRCProductionBarFace DescribeProductionBar(const QMRCGameState& state, int currentSide, int side, int index,
                                            bool autoMoveSetting, bool inAutoMoveSelection) {
    QMRCProductionBarFace face;
    if (side < 0 || side > CivilianSide) return face;
    const TroopRecord* troop = state.mapContents.troops.GetTroop(side, index);
    if (!troop) return face;
    if (troop->HasFlag(TroopRecord::kProducing)) {
        char text[16];
        std::snprintf(text, sizeof text, "生産%3dt", troop->productionCountdown);
        face.text = text;
        face.colour = kGrey;
        face.box = RECT{2, 2, 58, 16};
        return face;
    }
    if (side != currentSide) return face;  // other sides' rows say nothing of their turn
    COLORREF colour = kBlack;
    if (troop->autoMove || (autoMoveSetting && inAutoMoveSelection)) colour = kGreen;
    const bool acted = troop->HasFlag(TroopRecord::kActed);
    face.text = acted ? "済" : "未";
    face.colour = acted ? kRed : colour;
    face.box = RECT{2, 2, 16, 16};
    return face;
}

QMRCProductionBar::QMRCProductionBar(swCWindow* popup, int id, int x, int y, int side, int index, bool promptRow)
    : swCControl("Button", popup, id, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW),
      promptRow_(promptRow),
      side_(side),
      index_(index) {
    const QMRCGameState* state = QMRCGameState::Current();
    CreateAt(x, y, state ? GetProductionBarSize(*state) : 25, Height);
}

int QMRCProductionBar::GetProductionBarSize(const QMRCGameState& state) {
    return state.GetRuleOption(RuleSwitchId::ProductionCount) ? 67 : 25;
}

void QMRCProductionBar::LoadArrowBitmap() {
    std::string path;
    QMRCGameState::MakeDataPath(path, "stparrow.bmp", DataKindBitmap);
    swCBitmap* arrow = new swCBitmap;
    try {
        arrow->LoadFile(path.c_str(), 0);
    } catch (const swCBitmapError& error) {
        delete arrow;
        throw swCBitmapError(error.Code(), path.c_str());  // its message names the picture
    } catch (...) {
        delete arrow;
        throw;
    }
    ReleaseArrowBitmap();
    arrow_ = arrow;
}

void QMRCProductionBar::ReleaseArrowBitmap() {
    delete arrow_;
    arrow_ = nullptr;
}

bool QMRCProductionBar::HasArrowBitmap() { return arrow_ && arrow_->Handle(); }

void QMRCProductionBar::DrawArrow(HDC dc, int x, int y) {
    if (!HasArrowBitmap()) return;
    swCDC(dc).DrawBitmap(x, y, arrow_->Handle(), RECT{0, 0, 9, 18});
}

int QMRCProductionBar::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_KILLFOCUS:
        lastX_ = lastY_ = -1;
        break;
    case WM_MOUSEMOVE: {
        const int x = static_cast<short>(LOWORD(m.lParam)), y = static_cast<short>(HIWORD(m.lParam));
        // The first movement after the focus was lost only tells where the mouse is.
        if (lastX_ != -1 && (x != lastX_ || y != lastY_) && parent && parent->hwnd)
            PostMessageA(parent->hwnd, OpenCargoMessage, 0, reinterpret_cast<LPARAM>(this));
        lastX_ = x;
        lastY_ = y;
        break;
    }
    default:
        break;
    }
    return swCControl::OnMessage(m);
}

void QMRCProductionBar::DrawItem(DRAWITEMSTRUCT* item) {
    QMRCGameState* state = QMRCGameState::Current();
    const RECT r = item->rcItem;
    swCDC dc(item->hDC);
    FillRect(item->hDC, &r, promptRow_ ? GetSysColorBrush(COLOR_MENU) : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (state) {
        const int current = state->currentSide;
        const QMRCProductionBarFace face =
            DescribeProductionBar(*state, current, side_, index_, autoMoveSetting, inAutoMoveSelection);
        if (!face.text.empty()) {
            QMRCDCPanelCanvas canvas(item->hDC, *state, QMRCGamePictures::Current()->fonts[kFont14]);
            canvas.Text(RECT{r.left + face.box.left, r.top + face.box.top, r.left + face.box.right, r.top + face.box.bottom},
                        face.text, face.colour, QMRCTextAlign::Left);
        }
    }
    if (!(item->itemState & ODS_DISABLED)) {
        DrawArrow(item->hDC, r.left + (state && GetProductionBarSize(*state) == 67 ? 58 : 16), r.top);
        if (item->itemState & ODS_FOCUS) InvertRect(item->hDC, &r);
    }
}
