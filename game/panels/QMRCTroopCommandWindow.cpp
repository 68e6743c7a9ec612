#include "game/panels/QMRCTroopCommandWindow.h"

#include <commctrl.h>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "framework/swSettings.h"
#include "framework/swStripButtonFamily.h"
#include "framework/swToolTip.h"
#include "game/uikit/QMRCWorkArea.h"

const char* const QMRCTroopCommandWindow::kClassName = "QMRC_TROOPCOMMANDWINDOW_CNAME";

QMRCTroopCommandWindow::QMRCTroopCommandWindow(swCWindow* owner, QMRCTroopCommandSink& sink,
                                               const QMRCTroopCommandOffer& offer)
    : swCWindow(kClassName, owner, 0), sink_(sink), offer_(offer) {
    windowClass.hbrBackground = nullptr;
    style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    exStyle = WS_EX_TOOLWINDOW;
    text = "行動";
    x = y = 0;
    width = height = 40;
    menuOrId = nullptr;
}

QMRCTroopCommandWindow::~QMRCTroopCommandWindow() = default;

QMRCTroopCommandWindow* QMRCTroopCommandWindow::Open(swCWindow* owner, QMRCTroopCommandSink& sink, POINT at,
                                                     const QMRCTroopCommandOffer& offer, bool fixedPlace,
                                                     const char* backgroundPath) {
    QMRCTroopCommandWindow* window = new QMRCTroopCommandWindow(owner, sink, offer);
    if (!window->Create()) {
        delete window;
        return nullptr;
    }
    if (owner && owner->hwnd) ClientToScreen(owner->hwnd, &at);
    if (fixedPlace) {
        // The saved corner, or the asked place when none was saved yet.
        at.x = swCSettings("WindowInfo", "QMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosLeft").ReadInt(at.x);
        at.y = swCSettings("WindowInfo", "QMRC_TROOPCOMMANDWINDOW_CNAMEWindowPosTop").ReadInt(at.y);
    }
    window->Build(at, backgroundPath);
    return window;
}

void QMRCTroopCommandWindow::Build(POINT screenAt, const char* backgroundPath) {
    if (backgroundPath) {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        try {
            picture->LoadFile(backgroundPath, 0);
            background_ = std::move(picture);
        } catch (const swCError& error) {
            error.Show(hwnd, nullptr);  // the buttons work without the face
        }
    }
    RECT frame = {0, 0, kCommandPaletteWidth, kCommandPaletteHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    MoveInWorkArea(screenAt.x, screenAt.y, frame.right - frame.left, frame.bottom - frame.top, FALSE, 1);

    tooltip_ = new swCToolTip(this);
    if (tooltip_->Create()) {
        SendMessageA(tooltip_->hwnd, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    } else {
        delete tooltip_;
        tooltip_ = nullptr;
    }

    buttons_ = LayOutCommandButtons(offer_.rules, offer_.mask);
    for (const QMRCCommandButtonSpec& spec : buttons_) {
        swCStripButton* button;
        if (spec.wide) {
            button = new swCCommandButton72x24(this, spec.cell, spec.id, spec.x, spec.y);
        } else {
            swCCommandButton24x24* small = new swCCommandButton24x24(this, spec.cell, spec.id, spec.x, spec.y);
            if (spec.id == kButtonFire && offer_.fireCount != 0) {
                small->showCount = true;
                small->count = offer_.fireCount;
                small->countFont = offer_.countFont;
            }
            button = small;
        }
        EnableWindow(button->hwnd, spec.enabled);
        buttonWindows_.push_back(button);
        if (tooltip_) tooltip_->AddTool(button->hwnd, spec.caption);
    }

    SetWindowRgn(hwnd, CreateShadowRegion(kCommandPaletteWidth, kCommandPaletteHeight), FALSE);
    ShowWindow(hwnd, SW_SHOWNA);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(hwnd);
}

HRGN QMRCTroopCommandWindow::CreateShadowRegion(int width, int height) {
    std::vector<RECT> upper, lower;
    upper.push_back(RECT{0, 0, width - 8, 8});
    for (int y = 8; y <= height - 9; ++y) {
        upper.push_back(RECT{0, y, width - 8, y + 1});
        for (int x = width - 8; x <= width - 1; ++x)
            if ((x + y) % 2 == 0) upper.push_back(RECT{x, y, x + 1, y + 1});
    }
    for (int y = height - 8; y <= height - 1; ++y)
        for (int x = 8; x <= width - 1; ++x)
            if ((x + y) % 2 == 0) lower.push_back(RECT{x, y, x + 1, y + 1});
    auto make = [](const std::vector<RECT>& rects, int width, int height) {
        std::vector<unsigned char> data(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
        RGNDATA* region = reinterpret_cast<RGNDATA*>(data.data());
        region->rdh.dwSize = sizeof(RGNDATAHEADER);
        region->rdh.iType = RDH_RECTANGLES;
        region->rdh.nCount = static_cast<DWORD>(rects.size());
        region->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
        region->rdh.rcBound = RECT{0, 0, width, height};
        std::copy(rects.begin(), rects.end(), reinterpret_cast<RECT*>(region->Buffer));
        return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), region);
    };
    HRGN body = make(upper, width, height);
    HRGN shadow = make(lower, width, height);
    if (body && shadow) CombineRgn(body, body, shadow, RGN_OR);
    if (shadow) DeleteObject(shadow);
    return body;
}

void QMRCTroopCommandWindow::Paint(HDC dc, const RECT& area) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = nullptr;
    if (background_ && background_->Handle()) {
        old = SelectObject(source, background_->Handle());
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source, area.left, area.top,
               SRCCOPY);
    }
    for (size_t i = 0; i < buttonWindows_.size() && i < buttons_.size(); ++i) {
        const swCStripButton* button = buttonWindows_[i];
        swCBitmap* face = buttons_[i].enabled || !button->DisabledImage() ? button->NormalImage()
                                                                          : button->DisabledImage();
        if (!face || !face->Handle()) continue;
        const SIZE size = face->GetSize();
        const RECT place = {buttons_[i].x, buttons_[i].y, buttons_[i].x + size.cx, buttons_[i].y + size.cy};
        RECT overlap;
        if (!IntersectRect(&overlap, &place, &area)) continue;
        HGDIOBJ previous = SelectObject(source, face->Handle());
        if (!old) old = previous;
        BitBlt(dc, place.left, place.top, size.cx, size.cy, source, 0, 0, SRCCOPY);
    }
    if (old) SelectObject(source, old);
    DeleteDC(source);
}

void QMRCTroopCommandWindow::PaintWaitingButtons() {
    // Under the shadow region every window's own paint is slow (each drawing context is
    // clipped to the region's many one-pixel rectangles), so buttons painting themselves one
    // by one left blank boxes on the palette for seconds as it opened. The buttons still
    // waiting for their paint are drawn with the palette's face (its erase as it appears, and
    // its paint) through one context of the palette that does not leave out its children,
    // exactly as they draw themselves, and are then done.
    HDC dc = nullptr;
    for (swCStripButton* button : buttonWindows_) {
        if (!button->hwnd || !IsWindowVisible(button->hwnd) || !GetUpdateRect(button->hwnd, nullptr, FALSE)) continue;
        if (!dc) dc = GetDCEx(hwnd, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
        if (!dc) return;
        RECT place;
        GetWindowRect(button->hwnd, &place);
        MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&place), 2);
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(button->hwnd));
        item.itemAction = ODA_DRAWENTIRE;
        if (!IsWindowEnabled(button->hwnd)) item.itemState |= ODS_DISABLED;
        if (GetFocus() == button->hwnd) item.itemState |= ODS_FOCUS;
        if (SendMessageA(button->hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) item.itemState |= ODS_SELECTED;
        item.hwndItem = button->hwnd;
        item.hDC = dc;
        GetClientRect(button->hwnd, &item.rcItem);
        const int saved = SaveDC(dc);
        SetViewportOrgEx(dc, place.left, place.top, nullptr);
        IntersectClipRect(dc, 0, 0, item.rcItem.right, item.rcItem.bottom);
        button->DrawItem(&item);
        RestoreDC(dc, saved);
        ValidateRect(button->hwnd, nullptr);
    }
    if (dc) ReleaseDC(hwnd, dc);
}

int QMRCTroopCommandWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_NCHITTEST:
            m.result = HTCAPTION;  // the whole face drags the window
            return 1;
        case WM_MOUSEACTIVATE:
            // The main window keeps the activation (and its keys) while the palette is used.
            m.result = MA_NOACTIVATE;
            return 1;
        case WM_NCLBUTTONDOWN:
            // The default handling of a press on the caption activates the window before it
            // starts the move; the move alone is wanted. A greyed button hands its presses to
            // the face, so they end here too.
            if (m.wParam != HTCAPTION) return 0;
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, m.lParam);
            return 1;
        case WM_WINDOWPOSCHANGING:
            // The move places the window without asking to leave the activation alone.
            reinterpret_cast<WINDOWPOS*>(m.lParam)->flags |= SWP_NOACTIVATE;
            return 0;
        case WM_CLOSE:
        case WM_RBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            sink_.SendTroopCommand(kCommandNoCommand);
            return 1;
        case WM_PARENTNOTIFY:
            if (LOWORD(m.wParam) == WM_RBUTTONDOWN) sink_.SendTroopCommand(kCommandNoCommand);
            return 0;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        case WM_DESTROY:
            SavePlacement(kClassName);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            RECT all = {0, 0, kCommandPaletteWidth, kCommandPaletteHeight};
            Paint(dc, all);
            EndPaint(hwnd, &paint);
            PaintWaitingButtons();
            return 1;
        }
        case WM_PRINTCLIENT: {
            RECT all = {0, 0, kCommandPaletteWidth, kCommandPaletteHeight};
            Paint(reinterpret_cast<HDC>(m.wParam), all);
            return 1;
        }
        case WM_CTLCOLORBTN:
            // A button not yet painted erases with this brush: nothing, so the face the
            // palette painted under it stays until the button paints the same face.
            m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
            return 1;
        case WM_ERASEBKGND: {
            RECT area;
            if (!GetUpdateRect(hwnd, &area, FALSE)) return 0;
            Paint(reinterpret_cast<HDC>(m.wParam), area);
            InvalidateRect(hwnd, &area, FALSE);
            PaintWaitingButtons();  // the face is shown now, when the window appears
            m.result = 1;
            return 1;
        }
        default:
            return 0;
    }
}

int QMRCTroopCommandWindow::OnCommand(swCMessage&, int id, int code) {
    if (code != BN_CLICKED) return 0;
    for (const QMRCCommandButtonSpec& spec : buttons_) {
        if (spec.id != id) continue;
        if (spec.kind == kCommandEndAction)
            sink_.EndTroopAction();
        else
            sink_.SendTroopCommand(spec.kind);
        return 1;
    }
    return 0;
}
